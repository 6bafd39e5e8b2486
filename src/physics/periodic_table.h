// The periodic table window's own data: symbol, atomic mass and grid place of each cell, and
// the state shown by each cell's colour.
#pragma once

#include <string>

#include "calculator/elements.h"

namespace physics {

// Cells exist for element indices (atomic number - 1) 0..117.
inline constexpr int kCellCount = calculator::kElementCount;
bool hasCell(int e);

// Symbol ("" without a cell) and relative atomic mass (whole numbers for the radioactive
// elements: the mass number of the longest-lived isotope).
const char* cellSymbol(int e);
double cellMass(int e);

// Place in the grid: rows 1..7 are the periods in 18 columns; row 8 holds the lanthanides
// and row 9 the actinides, in columns 4..18. {0, 0} without a cell.
struct GridPlace {
    int row = 0, column = 0;
};
GridPlace cellPlace(int e);

// Rewrites elem_etat for elements 0..120: a synthetic state first becomes solid, then every
// element whose three abundances (air, crust, sea; properties 1..3) add up to 0 becomes
// artificial. Values that are not numbers ("-", notes) add nothing.
void reclassifyStates(calculator::ElementTables& tables);

}  // namespace physics
