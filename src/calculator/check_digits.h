// Modulo-10 check digit of the GS1 identifiers (EAN-8, EAN-13 / GTIN, GLN, SSCC).
#pragma once

#include <optional>
#include <string_view>

namespace calculator {

inline constexpr int kCheckDigitMaxData = 17;  // data digits of an SSCC, the longest identifier

// The check digit of the data digits typed: the first 17 digits are weighted 3, 1, 3, 1 ...
// from the rightmost one; blanks between groups of digits are left out. Empty when the text
// holds no digit or any character that is neither a digit nor a blank.
std::optional<int> gs1CheckDigit(std::string_view data);

}  // namespace calculator
