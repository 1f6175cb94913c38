#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Writes a zip file holding the files given (name, bytes), compressed as
// feeds are published.
void WriteZip(const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& files);

} // namespace testsupport
