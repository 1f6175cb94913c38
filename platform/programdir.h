#pragma once

#include <string>

namespace platform {

// Directory of the running executable, with a trailing '/'. The font,
// language and grid files live there.
std::string ProgramDirectory();

// Points ProgramDirectory at another folder (tests use a fresh temporary
// folder each); an empty path goes back to the executable's own directory.
void SetProgramDirectory(const std::string& directory);

}  // namespace platform
