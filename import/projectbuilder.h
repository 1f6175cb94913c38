#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "routeline.h"
#include "usertext.h"

namespace import {

// Stores typed lines into a destination table, one row per panel of each
// number, as "Salvar Destino" would store what the editor holds, and writes
// it as the project file `path`. Each slot's content text is made from its
// line's packed content only as its row is written, so the text of a large
// list is never held whole. Returns the number of panels stored.
// The project is first held against the free space of the disk it goes to
// (EstimatedProjectBytes against the folder's free bytes): one that cannot
// fit is refused with both figures before anything is written.
int WriteProject(const std::vector<RouteLine>& lines, int tipoOnibus, const std::string& path);

// About how many bytes the project file of `lines` takes: each slot's
// content text, and the other fields and the database's own share of each
// row. A little above the file a save makes, never below.
std::uint64_t EstimatedProjectBytes(const std::vector<RouteLine>& lines);

// "12.2 GB", "830 MB": a size as a message gives it.
std::string DescribeBytes(std::uint64_t bytes);

// What an import's summary adds about the characters its fonts lack:
// "; 63 characters typed as their plain letter, 0 left out".
platform::UserText CharactersSummary(int plainLetters, int leftOut);

} // namespace import
