// The program's one copy of the element arrays and of the constant and unit tables, filled
// in the current language.
#pragma once

#include "calculator/constants.h"
#include "calculator/elements.h"

namespace calculator {

ElementTables& element_tables();
ConstantTables& constant_tables();

// Rebuilds the element arrays, names translated with shell::traduit (the main window at every
// activation; the periodic-table window at its load).
void charge_elements();

// Refills the constants and unit tables; unit and type names translated, factor texts in the
// locale's number format.
void charge_constantes();

}  // namespace calculator
