// Constant-instalment loans (capital c, n instalments, rate t per instalment period as a
// fraction, instalment m, with m = c t (1+t)^n / ((1+t)^n - 1)) and nominal / effective rates.
// Each solver gives the value as the loan page shows it, or nothing when it cannot be
// computed or a quantity lies outside its domain (then the page empties the box): a capital
// and an instalment above 0, a whole count from 1, a rate above -100 % (0 included).
#pragma once

#include <optional>

namespace calculator {

// Instalment, rounded to cents halves up (c / n at t = 0). Nothing when it rounds to 0.
std::optional<double> loanInstalment(double capital, double ratePerPeriod, double count);

// Capital, rounded to cents halves up (m n at t = 0). Nothing when it rounds to 0.
std::optional<double> loanCapital(double instalment, double ratePerPeriod, double count);

// Number of instalments, rounded to the nearest whole number (halves up; c / m at t = 0).
// Nothing when the instalment does not exceed the interest t c (by more than the rounding of
// t c), or the count rounds to 0.
std::optional<double> loanCount(double capital, double ratePerPeriod, double instalment);

// Rate per period (fraction) solved by bisection on the instalment equation to |dt| < 1E-12,
// then rounded to 8 decimals halves to even. A total m n below the capital gives the negative
// rate that repays it, m n = c gives 0.
std::optional<double> loanRate(double capital, double count, double instalment);

// (1 + j/p)^p - 1 and p ((1+e)^(1/p) - 1), rounded to 8 decimals halves to even; nothing
// when the formula cannot be evaluated (p not a whole number from 1, 1 + j/p or 1 + e not
// above 0, a non-finite result).
std::optional<double> effectiveRate(double nominal, double periods);
std::optional<double> nominalRate(double effective, double periods);

}  // namespace calculator
