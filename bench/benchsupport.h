#pragma once

#include <string>

// The program folder of a benchmark: a fresh temporary folder, so the font
// and language files it writes are its own.
const std::string& BenchProgramDirectory();

// Runs a shell command for a benchmark that times it. A command that ends
// with a signal or with an exit status above highestSuccess would be timed
// as a fast success, so the benchmark program stops there, naming it.
void RunTimedCommand(const std::string& command, int highestSuccess = 0);
