// The three forms the keypad shows its results in: "Stand", "Fixe" and "Scient".
#pragma once

#include <string>

namespace calculator {

enum class DisplayMode { Stand = 0, Fixe = 1, Scient = 2 };

// "Fixe": fixed notation, at least one integer digit, at most 15 significant digits and
// 20 decimals, no trailing zeros, the separator always shown ("8,", "0,25", "1E20" as
// "100000000000000000000,"). "" for non-finite values.
std::string formatFixe(double x, char decimalSep);

// "Scient": one integer digit, the separator, up to 14 decimals without trailing zeros,
// then "E", the exponent's sign and digits ("8,E+0", "1,5E-7"). "" for non-finite values.
std::string formatScient(double x, char decimalSep);

// The text of `x` in `mode` (Stand is the general number format).
std::string formatInMode(double x, DisplayMode mode, char decimalSep);

}  // namespace calculator
