#pragma once

#include <iosfwd>
#include <string>

#include "command.h"

// fonts --import FILE --font N [--chars CHARS] [--size PX] [--replace]
// [--dry-run]: takes the rest of the options from `args`.
int RunFontsImport(CliArgs& args, const std::string& file, std::ostream& out, std::ostream& err);

// Whether an option that goes only with --import was given (taken out of
// `args`).
bool ImportOnlyOptionsGiven(CliArgs& args);
