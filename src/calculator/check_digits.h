// Modulo-10 check digit of the GS1 identifiers (EAN-8, EAN-13 / GTIN, GLN, SSCC).
#pragma once

#include <optional>
#include <string_view>

namespace calculator {

inline constexpr int kCheckDigitMaxData = 17;  // data digits of an SSCC, the longest identifier

// The check digit of the data digits typed: the text is trimmed and its first 17 characters
// (UTF-8 code points) are weighted 3, 1, 3, 1 ... from the rightmost one; a character that is
// not a digit counts 0 and keeps its place. Empty when the trimmed text is empty.
std::optional<int> gs1CheckDigit(std::string_view data);

}  // namespace calculator
