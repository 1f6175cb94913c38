#pragma once

#include <string>
#include <vector>

#include "fielddef.h"

namespace store {

inline constexpr const char* kDestinationTableName = "Cds_DestinosExtras";
inline constexpr const char* kLabelTableName = "Cds_Rotulos";
inline constexpr int kSlotCount = 8;
inline constexpr int kTextFieldSize = 100;

// The destination table's fields in declared order; the project file keeps
// this column order. ROTULO is calculated and never stored.
std::vector<FieldDef> DestinationTableFields();

// The label table: NRO_DESTINO, one label column per panel position, EXTRA.
std::vector<FieldDef> LabelTableFields();

// "CONFIG_PAINEL" and 3 give "CONFIG_PAINEL3".
std::string NumberedField(const std::string& name, int number);

} // namespace store
