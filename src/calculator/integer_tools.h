// Whole numbers, fractions and counts: primes and factorisation by trial division, decimal to
// fraction, Roman numerals, the binomial expansion, circle and sphere measures, arrangements,
// combinations and the square and cube facts of a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calculator {

// 2^53: from here on doubles no longer hold every whole number, and the prime, factorisation
// and number-fact keys refuse to work.
inline constexpr double kExactLimit = 9007199254740992.0;

// A whole number below 2^53 with all its digits ("9007199254740881"), where the general number
// format keeps 15 and so names another number ("9.00719925474088E+15"); any other value in the
// general number format.
std::string wholeNumberText(double v, char decimalSep);

struct PrimeFactor {
    std::uint64_t prime = 0;
    int exponent = 0;
};

// Factors of m >= 1 in increasing order, equal factors gathered (1 gives none). m below 2^53
// keeps the trial division under about 3E7 steps.
std::vector<PrimeFactor> factorise(std::uint64_t m);
bool isPrime(std::uint64_t m);

enum class KeyOutcome {
    Value,      // the result is in `value`
    Nothing,    // the key does nothing for this input
    TooLarge,   // |x| >= 2^53: refused with a message
    NotWhole,   // "Nombres Entiers seulement !"
    Zero,       // "Rappeler un entier non nul !"
    Negative,   // "Nombre Positif !"
    Failed,     // overflow or no value: the target keeps its text
};

struct NumberAnswer {
    KeyOutcome outcome = KeyOutcome::Nothing;
    double value = 0.0;
};

// "< Prem": the largest prime <= the whole part of x (2 for 2; nothing for 1 and below).
NumberAnswer previousPrime(double x);
// "Prem >": the smallest prime above the whole part of x (2 for 0; nothing below 0).
NumberAnswer nextPrime(double x);

// "Fact": the lines written after the heading (p or p^e in the general number format; a
// negative number starts with the line "-1"). `outcome` is Value when `lines` is valid.
struct FactorLines {
    KeyOutcome outcome = KeyOutcome::Nothing;
    std::vector<std::string> lines;
};
FactorLines factorLines(double x, char decimalSep);

// "Fract": numerator and denominator in lowest terms, the numerator carrying the sign of x;
// empty for x = 0 or a value that is not finite. Searches numerators up to 100000 of x scaled
// into [1, 10].
struct Fraction {
    double numerator = 0.0;
    double denominator = 1.0;
};
std::optional<Fraction> decimalToFraction(double x);

// Roman numeral of 0 <= n < 4000 ("" for 0).
std::string num2Roman(int n);

// "(x+y)^n": the expansion text ("x^2+2*x*y+y^2"), or NotWhole, Negative, TooLarge (n > 170).
struct Expansion {
    KeyOutcome outcome = KeyOutcome::Nothing;
    std::string text;
};
Expansion binomialExpansion(double n, char decimalSep);

// Circle and sphere keys: which = 0 perimeter, 1 disc area, 2 sphere area, 3 sphere volume.
std::optional<double> circleMeasure(int which, double r);

// Arrangements n!/(n-m)! and combinations n!/(m!(n-m)!) of the whole parts, by products (so
// C(200, 2) = 19900). Fail when n, m or n - m is negative, on overflow, and from 2^53 on.
std::optional<double> arrangements(double n, double m);
std::optional<double> combinations(double n, double m);

// The number facts of N. With i the smallest whole number with i² > N and j the smallest with
// j³ > N: (i-1)², i², Σ k² for k < i, that sum + i², N(N+1)/2, (j-1)³, j³, Σ k³ for k < j,
// that sum + j³. For N < 0 only the sum of the whole numbers is set.
struct NumberFacts {
    KeyOutcome outcome = KeyOutcome::Nothing;
    double squareBelow = 0, squareAbove = 0, sumSquaresBelow = 0, sumSquaresAbove = 0;
    double sumToN = 0;
    double cubeBelow = 0, cubeAbove = 0, sumCubesBelow = 0, sumCubesAbove = 0;
    bool squaresAndCubes = false;  // false for N < 0
};
NumberFacts numberFacts(double n);

}  // namespace calculator
