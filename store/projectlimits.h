#pragma once

#include "usertext.h"
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace store {

// What a row of a project file may hold. The reader refuses a file that
// breaks these limits and the writer refuses to save one, so that every
// file the program writes opens again.

// The highest destination or extra number: route lists stop here too.
inline constexpr int kHighestNumber = 9999;
// The largest panel, rows and columns: as far as the editor's arrows go.
inline constexpr int kMaxPanelRows = 32;
inline constexpr int kMaxPanelColumns = 256;
// The longest text or content stream one field holds, in the file's bytes;
// far above the longest scrolling text a 16-row panel can have.
inline constexpr std::size_t kMaxValueBytes = 16 * 1024 * 1024;

// What is wrong with an integer of the field `name`, or nothing.
std::optional<platform::UserText> IntegerProblem(const std::string& name, std::int64_t value);

// What is wrong with a text or blob of `bytes` bytes in the file, or nothing.
std::optional<platform::UserText> SizeProblem(std::size_t bytes);

} // namespace store
