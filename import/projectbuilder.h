#pragma once

#include <vector>

#include "routeline.h"

class TDtm_Destino;

namespace import {

// Stores typed lines into an empty destination table, one row per panel of
// each number, as "Salvar Destino" would store what the editor holds.
// Each line's content moves into the table, so a large list is held once.
// Returns the number of panels stored.
int BuildProject(TDtm_Destino& dados, std::vector<RouteLine>& lines, int tipoOnibus);

} // namespace import
