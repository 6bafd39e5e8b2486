// Number bases, factorial and the decimal-length estimate that rounds sums.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mathlib {

// Value of a digit text in `base`: digits 0-9 then A-Z (a-z read as A-Z), one optional leading
// "-". A digit not below the base counts its own value ("12" in base 2 is 4). The empty text is 0.
// Empty result when the base is not a whole number from 2 to 36, on any other character, or
// when the value overflows.
std::optional<double> base_vers_dec(std::string_view digits, double base);

// Digits of `number` in `base`, most significant first ("FF" for 255 in base 16); a negative
// number gets "-" and the digits of its magnitude; a fraction stays in the lowest digit, written
// with `decimalSep` (5.5 in base 2 is "101,5" with a comma). "" when the base is not a whole
// number from 2 to 36 or the number is not finite.
std::string dec_vers_base(double number, double base, char decimalSep = '.');

// True for a whole number from 2 to 36.
bool valid_base(double base);

// A number read exactly as a whole number of magnitude up to 2^63 - 1, or why it is not one.
struct WholeNumber {
    enum class Kind {
        Whole,       // `value` holds it
        NotWhole,    // a number with a fraction, within the range
        TooLarge,    // magnitude above 2^63 - 1
        NotANumber,  // junk, a bad base
    };
    Kind kind = Kind::NotANumber;
    std::int64_t value = 0;
};

// The digits the number-bases page takes: as base_vers_dec, but without going through a double,
// every digit counting, up to 2^63 - 1 in magnitude (TooLarge beyond), and a digit not below the
// base is no digit of it ("12" in base 2, "G" in base 16). Spaces and tabs before and after the
// digits are taken away ("FF "), one between them is no digit. NotANumber for those and where
// base_vers_dec fails for another reason.
WholeNumber base_vers_dec_exact(std::string_view digits, double base);

// Digits of `number` in `base`, every one of them ("-" and the digits of the magnitude for a
// negative number). "" when the base is not a whole number from 2 to 36.
std::string dec_vers_base_exact(std::int64_t number, double base);

// A number text of platform::readNumber's forms ("1234", "-12,0", "1,5E+3", " 78,") read
// exactly: Whole when it stands for a whole number, whatever its form; TooLarge also where
// the value is beyond any double ("1E+400"). NotANumber for a text of any other form.
WholeNumber read_whole_number(std::string_view text);

// The digits in `base` of a decimal text as the number-bases page converts it: a whole number
// digit for digit (TooLarge beyond 2^63 - 1 in magnitude); a number with a fraction (NotWhole)
// through a double, which holds its whole part exactly only below 2^53 (TooLarge from there).
// NotANumber for junk. No digits when the base is not a whole number from 2 to 36.
struct BaseDigits {
    WholeNumber::Kind kind = WholeNumber::Kind::NotANumber;
    std::string digits;
};
BaseDigits decimal_text_in_base(std::string_view text, double base, char decimalSep);

// n! of the whole part of n; 1 below 2; 1.7976931348623E+308 above 170.
double fact(double n);

// Decimal-length estimate of x from its general-number-format text T (length L):
// x >= 1: L minus the exponent of T's first digit; exponent forms below 1: the decimals the
// form stands for (1E-08 gives 8, 1,5E-07 gives 8); other values below 1: L. Never negative.
// So 2 gives 1, 2,5 gives 3, 0 gives 1, 0,25 gives 4, -2,5 gives 4, 1E+20 gives 0.
int nb_decimales(double x);

}  // namespace mathlib
