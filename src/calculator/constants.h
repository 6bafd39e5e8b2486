// Physical constants and the unit tables of the conversion page, and the conversion itself.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calculator {

inline constexpr int kConstantCount = 60;   // rows 1..60
inline constexpr int kUnitTypeCount = 9;    // rows 1..9
inline constexpr int kUnitCount = 44;       // rows 1..44
inline constexpr int kTemperatureType = 7;  // list position of "Température"

// The shared tables, row 0 unused. types_unites columns: 0 type number, 1 name.
// unites columns: 0 type number, 1 name, 2 abbreviation, 3 factor as locale text.
struct ConstantTables {
    std::array<std::string, 101> const_noms;
    std::array<double, 101> const_valeurs{};
    std::array<std::string, 101> const_unites;
    std::array<std::array<std::string, 4>, 21> types_unites;
    std::array<std::array<std::string, 5>, 51> unites;
};

using Translate = std::function<std::string(const std::string&)>;

// Fills the constants (names in French), the unit and type rows (names translated), then
// the factor texts in the general number format with `decimalSep`. Other cells are emptied.
void charge_constantes(ConstantTables& tables, const Translate& traduit, char decimalSep);

// The 60 entries of the constants list, position = row - 1: the name, or "name (unit)"
// when the row above has the same name.
std::vector<std::string> constant_entries(const ConstantTables& tables);

// The exact factor of unit row 1..44 (size of one unit in its type's base unit; for
// temperatures one degree in Celsius). Empty outside 1..44.
std::optional<double> unit_factor(int row);

// The unit page's "Ok": `x` from the source unit at list position `fromPos` to the target
// at `toPos`, within the type at list position `typePos`. Other types go through the factor
// texts (read with either decimal separator): x * f1 / f2. Temperatures use the positions
// (0 Celsius, 1 Fahrenheit, 2 Kelvin). The result is single precision; empty when a unit or
// the type is not chosen, a factor does not read, f2 is 0, a temperature lies below absolute
// zero, or the result is out of range.
std::optional<float> convert_units(int typePos, double x, int fromPos, int toPos,
                                   std::string_view f1Text, std::string_view f2Text);

// Temperature conversion alone; empty when a position is outside 0..2 or the temperature lies
// below absolute zero.
std::optional<float> convert_temperature(double x, int fromPos, int toPos);

}  // namespace calculator
