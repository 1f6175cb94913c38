#pragma once

#include <string>

#include "testsupport.h"

namespace desktoptest {

// Runs a shell command line; its status (124 after a minute), and what it
// printed on standard output and error.
testsupport::CliResult Shell(const std::string& command);

std::string Quote(const std::string& text);

// A real project with one destination, made by the build's letreiro-cli.
void MakeProject(const testsupport::TempDir& dir, const std::string& path);

} // namespace desktoptest
