// Expression evaluator: + - * / \ ^ with parentheses and named functions, read left to right.
//
// "^" binds tighter than *, / and \ and applies left to right (2*3^2 = 18, 10-3^2 = 1,
// 2^3^2 = 64); "+" and "-" close the running term into the sum, and every sum is rounded to
// the decimals its two operands show (0,1+0,2 = 0,3). A sign at the start of a text or of a
// parenthesis, and a sign right after an operator, belong to the operand (-2^2 = 4,
// (-1^3) = -1, 2*-3 = -6, 2*-3^2 = 18, 2^-1 = 0,5). Numbers read with
// either "," or "." and may carry an exponent (1E-5, 1,5E+8). A missing ")" closes at the end.
// Failures: a token that is not a number, an unknown function name, a number before "(",
// two operands without an operator, nesting deeper than kMaxNesting, a division by zero,
// a function outside its domain, "f!" above 170, any overflow.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace mathlib {

struct EvalResult {
    double value = 0.0;
    bool ok = false;  // false: the expression failed (the value is then not to be shown)
};

inline constexpr int kMaxNesting = 100;  // parentheses deeper than this fail

// Source of "rnd": uniform numbers in [0, 1) in single precision.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 5489u);
    void reseed(std::uint32_t seed);
    // v > 0: the next number; v = 0: the last one again; v < 0: a number fixed by v, from
    // which the sequence goes on.
    float next(double v);

private:
    float draw();

    std::mt19937 m_gen;
    float m_last = 0;
};

// The generator "rnd" uses when the caller gives none; fixed seed until someone reseeds it
// (the calculator's random key does, from the clock).
RandomSource& default_random_source();

// `decimalSep` is the locale's separator, used in the texts sums are rounded on.
EvalResult evalue(std::string_view expression, char decimalSep = '.');
EvalResult evalue(std::string_view expression, char decimalSep, RandomSource& rnd);

// Formula in X at x: a free X (no letter A-Z beside it, any case) and "£" stand for x written
// in the general number format inside parentheses, its exponent spelt out (1,5E-07 becomes
// 1,5/(10^7)). Parses the formula on every call; FormulaFx parses it once.
EvalResult evalue_fx(std::string_view formula, double x, char decimalSep = '.');

// The text evalue_fx evaluates: the upper-cased formula with x written in.
std::string substitue_x(std::string_view formula, double x, char decimalSep = '.');

struct Program;

namespace detail {
// evalue without constant folding (tests).
EvalResult evalue_plain(std::string_view expression, RandomSource& rnd);
}  // namespace detail

// A formula in X parsed once, for plotting and series: the same values, bit for bit, as
// evalue_fx. Cheap to copy.
class FormulaFx {
public:
    explicit FormulaFx(std::string_view formula, char decimalSep = '.');

    EvalResult operator()(double x) const;  // "rnd" from default_random_source()
    EvalResult evaluate(double x, RandomSource& rnd) const;
    // The same value by the step-by-step route (tests compare both).
    EvalResult evaluate_plain(double x, RandomSource& rnd) const;

    // False when the formula fails whatever x is (unknown name, junk token...).
    bool valid() const;
    // True when the formula reads and holds neither x nor "rnd": one value whatever x is.
    bool constant() const;

private:
    std::shared_ptr<const Program> m_program;
    char m_decimalSep;
};

}  // namespace mathlib
