#pragma once

#include <string>

// The program folder of a benchmark: a fresh temporary folder, so the font
// and language files it writes are its own.
const std::string& BenchProgramDirectory();
