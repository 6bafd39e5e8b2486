// The data of the 47 crystal forms.
#pragma once

#include "crystals/crystal_table.h"

namespace crystals {

// Writes the forms into the table from row 1 on, and their names in table order.
void writeForms(CrystalTable& table);

}  // namespace crystals
