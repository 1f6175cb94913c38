#pragma once

#include <string>
#include <vector>

#include "routeline.h"

namespace import {

// Stores typed lines into a destination table, one row per panel of each
// number, as "Salvar Destino" would store what the editor holds, and writes
// it as the project file `path`. Each slot's content text is made from its
// line's packed content only as its row is written, so the text of a large
// list is never held whole. Returns the number of panels stored.
int WriteProject(const std::vector<RouteLine>& lines, int tipoOnibus, const std::string& path);

} // namespace import
