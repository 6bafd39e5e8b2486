// Numbers as text: the general number format, locale reading, leading-number reading, rounding.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The general number format: shortest text of the value rounded to `significant` digits
// (15 for doubles, 7 for single precision), `decimalSep` as separator, no grouping; fixed
// notation for 1E-4 <= |x| < 1E15 (1E-4 <= |x| < 1E7 for 7 digits), else mantissa, "E",
// sign and at least two exponent digits ("1E+20", "1,5E-07"). Non-finite values give "";
// `significant` is taken within 1..40.
std::string formatNumber(double x, char decimalSep = '.', int significant = 15);

// Single-precision values: seven significant digits.
std::string formatSingle(float x, char decimalSep = '.');

// The value in single precision; nothing when single precision has no such value: not finite,
// beyond its largest, or below its smallest normal value and not 0 (there it keeps a few
// digits or none: 1E-300 would show 0).
std::optional<float> asSingle(double x);

// A single-precision value in a field of at most `width` characters ("." separator), for
// fixed-width files: the general form when it fits and leading-number reading gives `x`
// back, else the shortest fixed or exponent form that does ("12345678", "1.2345678E9").
// Empty when no text that fits reads back to `x`, or for a non-finite value.
std::optional<std::string> formatSingleExact(float x, std::size_t width);
// As formatSingleExact when that has a text; else the form with the most digits that fits
// (the nearest value the field can hold).
std::string formatSingleFitting(float x, std::size_t width);

// A whole text in readNumber's forms rewritten plainly: "-" when negative, the digits with "."
// for the separator (kept as typed: "78." for "78,"), then "e", the exponent's sign if any and
// its digits ("-12.5e+3"). Empty when the text is not of those forms.
std::optional<std::string> plainNumberText(std::string_view text);

// Reads a whole text as a number: optional spaces, sign, digits with "," or "." as the
// decimal separator (never grouping), optional exponent ("1E-5", "1,5E+8"). "78," reads 78.
// Empty when the text is not a number (junk, empty, overflow to infinity).
std::optional<double> readNumber(std::string_view text);

// True for a text of nothing but blanks (spaces, tabs, line ends).
bool isBlankText(std::string_view text);

// readNumber for a box whose window gives an empty box a value: `whenBlank` for a blank text
// (empty when there is no such value), empty for any other text that is not a number.
std::optional<double> readNumberOr(std::string_view text, std::optional<double> whenBlank);

// Leading-number reading: the number at the start of the text, blanks ignored, "." as the
// only decimal point unless `commaToo` (then "," as well); what follows is ignored and a
// text without a number gives 0. Never fails.
double leadingNumber(std::string_view text, bool commaToo = false);
// The same number, empty when the text does not start with one (or it overflows).
std::optional<double> leadingNumberOf(std::string_view text, bool commaToo = false);

// True when `text` equals the general-number-format text of the number it starts with
// ("12", "-3", "0,5" with a comma separator), the test by which texts are left untranslated.
bool isPlainNumberText(std::string_view text, char decimalSep);

// Rounding to n decimals (n may be negative), halves to even.
double roundHalfEven(double x, int decimals);

// Rounding to n decimals, halves away from zero, on the value's 15-digit decimal text
// (the way a value formatted with n decimals and read back rounds: 2.675 gives 2.68).
double roundHalfAway(double x, int decimals);

// Fixed notation with exactly `decimals` decimals (0 to 30), halves away from zero as in
// roundHalfAway; "" for non-finite values.
std::string formatFixed(double x, int decimals, char decimalSep = '.');

}  // namespace platform
