/*
 * Gives the symbol, relative atomic mass and grid place for an element index (atomic number minus
 * one), and recomputes the displayed states in the calculator's element tables. Every lookup first
 * passes hasCell, so an index outside the table yields an empty symbol, a mass of 0 or a {0, 0}
 * place instead of reading past kCells. cellPlace works from the atomic number alone, and
 * reclassifyStates reads and writes only the ElementTables passed to it, never kCells.
 */
#include "physics/periodic_table.h"

#include <array>

#include "platform/numtext.h"

namespace physics {

namespace {

// One entry of kCells; symbol points to a string literal, so the pointer cellSymbol returns stays
// valid for the whole program.
struct Cell {
    const char* symbol;
    double mass;
};

// Index = atomic number - 1.
constexpr std::array<Cell, kCellCount> kCells = {{
    {"H", 1.00794}, {"He", 4.002602}, {"Li", 6.941}, {"Be", 9.012182}, {"B", 10.811}, {"C", 12.0107},
    {"N", 14.0067}, {"O", 15.9994}, {"F", 18.9984032}, {"Ne", 20.1797}, {"Na", 22.98977}, {"Mg", 24.305},
    {"Al", 26.981538}, {"Si", 28.0855}, {"P", 30.973761}, {"S", 32.065}, {"Cl", 35.453}, {"Ar", 39.948},
    {"K", 39.0983}, {"Ca", 40.078}, {"Sc", 44.95591}, {"Ti", 47.867}, {"V", 50.9415}, {"Cr", 51.9961},
    {"Mn", 54.938049}, {"Fe", 55.845}, {"Co", 58.9332}, {"Ni", 58.6934}, {"Cu", 63.546}, {"Zn", 65.39},
    {"Ga", 69.723}, {"Ge", 72.64}, {"As", 74.9216}, {"Se", 78.96}, {"Br", 79.904}, {"Kr", 83.8},
    {"Rb", 85.4678}, {"Sr", 87.62}, {"Y", 88.90585}, {"Zr", 91.224}, {"Nb", 92.90638}, {"Mo", 95.94},
    {"Tc", 98}, {"Ru", 101.07}, {"Rh", 102.9055}, {"Pd", 106.42}, {"Ag", 107.8682}, {"Cd", 112.411},
    {"In", 114.818}, {"Sn", 118.71}, {"Sb", 121.76}, {"Te", 127.6}, {"I", 126.90447}, {"Xe", 131.293},
    {"Cs", 132.90545}, {"Ba", 137.327}, {"La", 138.9055}, {"Ce", 140.116}, {"Pr", 140.90765}, {"Nd", 144.24},
    {"Pm", 145}, {"Sm", 150.36}, {"Eu", 151.964}, {"Gd", 157.25}, {"Tb", 158.92534}, {"Dy", 162.5},
    {"Ho", 164.93032}, {"Er", 167.259}, {"Tm", 168.93421}, {"Yb", 173.04}, {"Lu", 174.967}, {"Hf", 178.49},
    {"Ta", 180.9479}, {"W", 183.84}, {"Re", 186.207}, {"Os", 190.23}, {"Ir", 192.217}, {"Pt", 195.078},
    {"Au", 196.96655}, {"Hg", 200.59}, {"Tl", 204.3833}, {"Pb", 207.2}, {"Bi", 208.98038}, {"Po", 209},
    {"At", 210}, {"Rn", 222}, {"Fr", 223}, {"Ra", 226}, {"Ac", 227}, {"Th", 232.0381},
    {"Pa", 231.03588}, {"U", 238.02891}, {"Np", 237}, {"Pu", 244}, {"Am", 243}, {"Cm", 247},
    {"Bk", 247}, {"Cf", 251}, {"Es", 252}, {"Fm", 257}, {"Md", 258}, {"No", 259},
    {"Lr", 262}, {"Rf", 261}, {"Db", 262}, {"Sg", 266}, {"Bh", 264}, {"Hs", 277},
    {"Mt", 268}, {"Ds", 281}, {"Rg", 272}, {"Cn", 285}, {"Nh", 286}, {"Fl", 289},
    {"Mc", 289}, {"Lv", 293}, {"Ts", 294}, {"Og", 294},
}};

}  // namespace

// The one bounds test shared by the three lookups; negative indices fail its first half.
bool hasCell(int e) { return e >= 0 && e < kCellCount; }

const char* cellSymbol(int e) { return hasCell(e) ? kCells[static_cast<std::size_t>(e)].symbol : ""; }

double cellMass(int e) { return hasCell(e) ? kCells[static_cast<std::size_t>(e)].mass : 0.0; }

GridPlace cellPlace(int e)
{
    if (!hasCell(e))
        return {};
    const int z = e + 1;
    if (z == 1)
        return {1, 1};
    if (z == 2)
        return {1, 18};
    // Periods 2 and 3 hold eight elements: the first two go to columns 1 and 2, the other six to
    // 13..18. Example: aluminium, z = 13, gives row 3, i = 2 and column 13.
    if (z <= 18) {
        const int row = z <= 10 ? 2 : 3;
        const int i = z - (row == 2 ? 3 : 11);  // 0..7 along the period
        return {row, i < 2 ? i + 1 : i + 11};
    }
    if (z >= 57 && z <= 71)
        return {8, z - 57 + 4};
    if (z >= 89 && z <= 103)
        return {9, z - 89 + 4};
    // Example: gold, z = 79, is in row 6 with first = 55, so i = 24; less 14 for the f block gives
    // 10 and column 11. Hafnium, z = 72, lands in column 4.
    const int row = z <= 36 ? 4 : z <= 54 ? 5 : z <= 86 ? 6 : 7;
    const int first = row == 4 ? 19 : row == 5 ? 37 : row == 6 ? 55 : 87;
    int i = z - first;
    if (row >= 6 && i >= 2)
        i -= 14;  // the f block stands in rows 8 and 9
    return {row, i + 1};
}

void reclassifyStates(calculator::ElementTables& t)
{
    // A synthetic state is reset to solid before the test, so an element that now has a nonzero
    // abundance sum leaves the artificial class. One whose sum is 0, including when all three
    // texts are unreadable, is set back to synthetic.
    for (int e = 0; e < calculator::kElementSlots; ++e) {
        auto& state = t.elem_etat[static_cast<std::size_t>(e)];
        if (state == calculator::kSynthetic)
            state = calculator::kSolid;
        double sum = 0;
        for (int p = 1; p <= 3; ++p)
            if (const auto v = platform::readNumber(t.prop_valeurs[static_cast<std::size_t>(p)][static_cast<std::size_t>(e)]))
                sum += *v;
        if (sum == 0)
            state = calculator::kSynthetic;
    }
}

}  // namespace physics
