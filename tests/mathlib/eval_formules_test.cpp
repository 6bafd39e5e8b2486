#include "mathlib/eval_formules.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decimal_reference.h"
#include "support/reference_tool.h"
#include "platform/numtext.h"
#include "mathlib/trigo.h"

namespace {

using mathlib::EvalResult;
using mathlib::evalue;
using mathlib::evalue_fx;

using mathlib::kPi;

std::string withPoints(std::string s)
{
    for (char& c : s)
        if (c == ',')
            c = '.';
    return s;
}

using testsupport::sameBits;

struct ValueCase {
    const char* text;  // written with the French decimal comma
    double value;
    bool exact;  // compared bit for bit, else to 1E-12 relative
};

// Worked examples and edge cases of the evaluator, with the mended rules: a sign after an
// operator belongs to the operand, signed exponents, no loss of small numbers in sums,
// a missing ")" closes at the end.
constexpr ValueCase kValues[] = {
    {"", 0, true},
    {"   ", 0, true},
    {"0,1+0,2", 0.3, true},
    {"1,1+2,2", 3.3, true},
    {"0,1*3", 0.3, true},
    {"7\\2", 3, true},
    {"2,5\\1", 2, true},
    {"3,5\\1", 4, true},
    {"-7\\2", -3, true},
    {"1E5", 100000, true},
    {"1E-5", 1e-5, true},
    {"1,5E+8", 1.5e8, true},
    {"2e3+1", 2001, true},
    {"0,00000001", 1e-8, true},
    {"0,00000001+1", 1.00000001, true},
    {"sin(cos(0))", 0.8414709848078965, false},
    {"(((2)))", 2, true},
    {"sin(30", -0.9880316240928618, false},
    {"(1+2", 3, true},
    {"2*3^2", 18, true},
    {"2^3^2", 64, true},
    {"-2^2", 4, true},
    {"2*-3", -6, true},
    {"2^-1", 0.5, true},
    {"2^(-1)", 0.5, true},
    {"5--1,5", 6.5, true},
    {"2+-3", -1, true},
    {"--3", 3, true},
    {"2*-3^2", 18, true},
    {"(2+3)", 5, true},
    {"SQRT(16)", 4, true},
    {"sqr(2)^2", 2, true},  // 2.0000000000000004 loses its noise in the sum
    {"f!(5)", 120, true},
    {"F!(0)", 1, true},
    {"1+2*3", 7, true},
    {"10-2-3", 5, true},
    {"8/2/2", 2, true},
    {" 1 + 2 ", 3, true},
    {"abs(-3)", 3, true},
    {"sgn(-2)", -1, true},
    {"int(-2,5)", -3, true},
    {"exp(0)", 1, true},
    {"log(exp(2))", 2, false},
    {"atn(1)*4", kPi, true},
    {"1/3", 1.0 / 3, true},
    {"1/3+1/3", 2.0 / 3, true},
    {"arcsec(2)", kPi / 3, false},
    {"harcsin(0)", 0, true},
    {"hcos(0)", 1, true},
    {"cotan(1)", 0.6420926159343306, false},
    {"2+", 2, true},
    {"1E-250+1E-270", 1e-250, true},  // estimates far above 15: the sum is not rounded
};

TEST(Evaluator, WorkedExamplesInBothLocales)
{
    for (const ValueCase& c : kValues) {
        for (const char sep : {',', '.'}) {
            const std::string text = sep == ',' ? std::string(c.text) : withPoints(c.text);
            SCOPED_TRACE(text + " with separator " + sep);
            const EvalResult r = evalue(text, sep);
            ASSERT_TRUE(r.ok);
            if (c.exact)
                EXPECT_TRUE(sameBits(r.value, c.value)) << r.value << " vs " << c.value;
            else
                EXPECT_NEAR(r.value, c.value, 1e-12 * std::max(1.0, std::fabs(c.value)));
        }
    }
}

// Everything the evaluator refuses: junk tokens, unknown names, a number before "(", operands
// without an operator, division by zero, domain errors, overflow, too deep nesting.
constexpr const char* kFailures[] = {
    "abc", "abc+2", "2+abc", "pi", "2)", "1E", "1E+", "1,2,3", "foo(2)", "sin (1)",
    "2(3)", "2 3", "1+2 3", "(1)(2)", "(3)2", "5/0", "1\\0", "3000000000\\1",
    "log(0)+1", "log(-1)", "sqr(-1)", "f!(171)", "exp(1000)", "(-8)^(1/3)", "0^-1",
    "1E308*10", "1E308+1E308", "1,7976931348623157E308", "htan(1000)", "harctan(1)", "hcosec(0)", "arccosec(0,5)",
    "arcsec(0,5)", "arcsin(2)", "cosec(0)", "£", "()", "sin(", "sin()", "2+()", "(()+1)",
};

TEST(Evaluator, FailuresAreReported)
{
    for (const char* text : kFailures) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(evalue(text, ',').ok);
        EXPECT_FALSE(evalue(withPoints(text), '.').ok);
    }
}

struct PowerCase {
    const char* text;
    double value;  // written as the rule reads the text
};

// "^" before "*", "/" and "\", left to right among powers; a sign at the start of a text or
// bracket, or right after an operator, belongs to the operand; sums keep their rounding.
const PowerCase kPowers[] = {
    {"2*3^2", 2 * 9},
    {"10-3^2", 10 - 9},
    {"4-12^2", 4 - 144},
    {"1-2^2", 1 - 4},
    {"2^3^2", 8 * 8},
    {"-2^2", 4},
    {"-2^3", -8},
    {"-2^2*3", 4 * 3},
    {"(-1^2)", 1},
    {"(-1^3)", -1},
    {"2*(-1^3)", -2},
    {"3-(-2^2)", 3 - 4},
    {"2*-3^2", 2 * 9},
    {"2/-2^2", 0.5},
    {"1--2^2", 1 - 4},
    {"1+-2^3", 1 - 8},
    {"2^-1", 0.5},
    {"2^-1^2", 0.25},
    {"2^2^-1", 0.25},
    {"3-2^2*3", 3 - 12},
    {"8/2^2", 2},
    {"2^3/2^2", 2},
    {"7\\2^2", 1},
    {"2^3\\3", 2},
    {"5-2^2-1", 0},
    {"(3*2^3)+(2*2^2)-(5*2)+3", 3 * 8 + 2 * 4 - 5 * 2 + 3},
    {"sqr(3^2*4^2)", 12},
    {"0,1+0,2^2", 0.14},  // the sum is rounded to the two decimals 0,04 shows
    {"1,1-0,1^2", 1.09},
};

TEST(Evaluator, PowersBindTighterThanProducts)
{
    for (const PowerCase& c : kPowers) {
        for (const char sep : {',', '.'}) {
            const std::string text = sep == ',' ? std::string(c.text) : withPoints(c.text);
            SCOPED_TRACE(text);
            const EvalResult r = evalue(text, sep);
            ASSERT_TRUE(r.ok);
            EXPECT_TRUE(sameBits(r.value, c.value)) << r.value << " vs " << c.value;
        }
    }
    // Formulas in x, on both routes: the plotter's example is 3x³ + 2x² - 5x + 3.
    const struct {
        const char* formula;
        double (*meant)(double);
    } formulas[] = {
        {"(3*x^3)+(2*x^2)-(5*x)+3", [](double x) { return 3 * x * x * x + 2 * x * x - 5 * x + 3; }},
        {"-x^2", [](double x) { return x * x; }},
        {"1-x^2", [](double x) { return 1 - x * x; }},
        {"2*x^2/4", [](double x) { return x * x / 2; }},
        {"x*-x^2", [](double x) { return x * x * x; }},
        {"(-1^x)*x", [](double x) { return (static_cast<long long>(x) % 2 == 0 ? 1 : -1) * x; }},
    };
    for (const auto& f : formulas) {
        const mathlib::FormulaFx compiled(f.formula, ',');
        for (const double x : {-3.0, -2.0, -1.0, 0.0, 1.0, 2.0, 5.0}) {
            SCOPED_TRACE(::testing::Message() << f.formula << " at " << x);
            mathlib::RandomSource rnd;
            const EvalResult fast = compiled.evaluate(x, rnd);
            const EvalResult plain = compiled.evaluate_plain(x, rnd);
            const EvalResult text = evalue(mathlib::substitue_x(f.formula, x, ','), ',');
            ASSERT_TRUE(fast.ok && plain.ok && text.ok);
            EXPECT_EQ(fast.value, f.meant(x));
            EXPECT_EQ(plain.value, f.meant(x));
            EXPECT_EQ(text.value, f.meant(x));
        }
    }
}

// Random texts without leading signs, signs after operators or chained powers, where Python's
// own arithmetic (with "**" for "^") reads them the same way the evaluator must.
TEST(Evaluator, PowersAgreeWithPythonArithmetic)
{
    std::mt19937_64 gen(62);
    auto pick = [&gen](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen); };
    const char* const numbers[] = {"2", "3", "4", "5", "7", "10", "0,5", "1,5", "2,5", "0,1", "12"};
    const char* const exponents[] = {"2", "3", "0,5", "1,5", "0"};
    // Powers of plain numbers take any exponent, powers of brackets whole ones (a bracket may be
    // negative); divisors are plain numbers or their powers, so nothing fails.
    std::function<std::string(int)> expression = [&](int depth) {
        std::string e;
        const std::size_t terms = 1 + pick(4);
        for (std::size_t t = 0; t < terms; ++t) {
            if (t > 0)
                e += pick(2) ? "+" : "-";
            const std::size_t factors = 1 + pick(3);
            for (std::size_t f = 0; f < factors; ++f) {
                const bool divisor = f > 0 && pick(2);
                if (f > 0)
                    e += divisor ? "/" : "*";
                if (!divisor && depth < 2 && pick(4) == 0) {
                    e += "(" + expression(depth + 1) + ")";
                    if (pick(2))
                        e += pick(2) ? "^2" : "^3";
                } else {
                    e += numbers[pick(std::size(numbers))];
                    if (pick(2))
                        e += std::string("^") + exponents[pick(std::size(exponents))];
                }
            }
        }
        return e;
    };
    std::vector<std::string> texts = {"2*3^2", "10-3^2", "4-12^2", "1-2^2", "(3*2^3)+(2*2^2)-(5*2)+3",
                                      "2*3^2*4", "100/10^2", "3^2/3^2", "0,5*2^3-1"};
    for (int i = 0; i < 400; ++i)
        texts.push_back(expression(0));
    std::vector<std::string> input;
    for (const std::string& t : texts) {
        std::string py;
        for (const char c : t)
            py += c == '^' ? std::string("**") : c == ',' ? std::string(".") : std::string(1, c);
        input.push_back(py);
    }
    const std::string script = R"(
import sys
for line in sys.stdin:
    print(repr(float(eval(line.strip(), {"__builtins__": {}}, {}))))
)";
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    const auto out = reftool::runPython(script, input);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k) {
        SCOPED_TRACE(texts[k] + " read by Python as " + input[k]);
        const double expected = std::stod((*out)[k]);
        const EvalResult r = evalue(texts[k], ',');
        ASSERT_TRUE(r.ok);
        EXPECT_NEAR(r.value, expected, 1e-9 * std::max(1.0, std::fabs(expected)));
    }
}

TEST(Evaluator, NestingIsBounded)
{
    const int limit = mathlib::kMaxNesting;
    const std::string ok = std::string(static_cast<std::size_t>(limit), '(') + "1+6" +
                           std::string(static_cast<std::size_t>(limit), ')');
    const EvalResult deepest = evalue(ok);
    ASSERT_TRUE(deepest.ok);
    EXPECT_EQ(deepest.value, 7);
    EXPECT_FALSE(evalue("(" + ok + ")").ok);
    EXPECT_FALSE(evalue(std::string(200000, '(')).ok);  // unclosed, far too deep
    EXPECT_FALSE(evalue(std::string(200000, ')')).ok);
}

// The formula as written counts: x written in as "(2)" or "(1,5/(10^7))" adds no level.
TEST(Evaluator, FormulaAndItsTextMeetTheNestingLimitTogether)
{
    const int limit = mathlib::kMaxNesting;
    for (const int depth : {limit, limit + 1}) {
        for (const double x : {2.0, -1.5, 1.5e-7, 2e20}) {
            const std::string formula = std::string(static_cast<std::size_t>(depth), '(') + "x";
            SCOPED_TRACE(::testing::Message() << depth << " levels, x = " << x);
            const EvalResult fast = mathlib::evalue_fx(formula, x, ',');
            const EvalResult text = evalue(mathlib::substitue_x(formula, x, ','), ',');
            EXPECT_EQ(fast.ok, depth <= limit);
            ASSERT_EQ(text.ok, fast.ok);
            if (fast.ok) {
                EXPECT_EQ(text.value, fast.value);
                EXPECT_EQ(fast.value, x);
            }
        }
    }
    // Tiny numbers are 0, not failures, in both routes.
    const EvalResult sum = evalue("2*1E-400+1", ',');
    ASSERT_TRUE(sum.ok);
    EXPECT_EQ(sum.value, 1);
    const EvalResult product = mathlib::evalue_fx("x*1E-330+x", 3, ',');
    ASSERT_TRUE(product.ok);
    EXPECT_EQ(product.value, 3);
}

struct FxCase {
    const char* formula;
    double x;
    double value;
};

// Formulas in X: free X and "£" stand for x; the X of EXP does not; exponent forms of x
// keep their whole exponent, and small values survive (1E-12 gives 1E-12).
constexpr FxCase kFx[] = {
    {"x^2", 3, 9},
    {"X*X", -0.5, 0.25},
    {"EXP(X)", 0, 1},
    {"£+1", 2, 3},
    {"X", 2e20, 2e20},
    {"X", 1e-12, 1e-12},
    {"X", -1.5e-7, -1.5e-7},
    {"2*X+EXP(X)", 1, 2 + std::numbers::e},
    {"x--1,5", 3, 4.5},
    {"sin(x)", kPi / 2, 1},
    {"x/3", 0.1, 0.1 / 3},
    {"f!(x)", 5.5, 120},
};

TEST(Evaluator, FormulasInX)
{
    for (const FxCase& c : kFx) {
        for (const char sep : {',', '.'}) {
            const std::string formula = sep == ',' ? std::string(c.formula) : withPoints(c.formula);
            SCOPED_TRACE(formula + " at " + std::to_string(c.x) + " separator " + sep);
            const EvalResult r = evalue_fx(formula, c.x, sep);
            ASSERT_TRUE(r.ok);
            EXPECT_NEAR(r.value, c.value, 1e-14 * std::max(1.0, std::fabs(c.value)));
        }
    }
}

TEST(Evaluator, FormulasInXFailWhereThereIsNoValue)
{
    const FxCase cases[] = {{"1/X", 0, 0},  {"LOG(X)", 0, 0}, {"XX", 1, 0}, {"2X", 1, 0},
                            {"MAX(X)", 1, 0}, {"X!", 3, 0},   {"sqr(x)", -1, 0}};
    for (const FxCase& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_FALSE(evalue_fx(c.formula, c.x).ok);
    }
    EXPECT_FALSE(evalue_fx("X", std::numeric_limits<double>::infinity()).ok);
    EXPECT_FALSE(evalue_fx("X", std::nan("")).ok);
}

TEST(Evaluator, SubstitutionWritesXAsTheEvaluatorReadsIt)
{
    EXPECT_EQ(mathlib::substitue_x("2*x+exp(x)", 1.5, ','), "2*(1,5)+EXP((1,5))");
    EXPECT_EQ(mathlib::substitue_x("X", 1.5e-7, ','), "(1,5/(10^7))");
    EXPECT_EQ(mathlib::substitue_x("X", 2e20, '.'), "(2*(10^20))");
    EXPECT_EQ(mathlib::substitue_x("XX+£", -1, '.'), "XX+(-1)");
}

// Formulas and points for the parse-once evaluator; it must give the text route's values bit
// for bit, failures included.
const char* const kFormulas[] = {
    "x^2", "sin(x)*exp(-x/5)", "sqr(abs(x))+3*x-1", "log(1+x^2)/(1+abs(x))-x\\3",
    "x+0,1", "X-x*2+£", "f!(abs(x))", "hsin(x)+harcsin(x)", "1/x", "(x+1", "sin(x",
    "2*-x", "x^-1", "int(x)+x", "arcsin(x/100)", "x 1", "exp(x)+1E-5", "0,00000001+x",
};

TEST(Evaluator, ParsedOnceMatchesTextSubstitutionBitForBit)
{
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> magnitude(-20, 20);
    std::vector<double> xs = {0, -0.0, 1, -1, 0.1, 1e-4, 9.99999999999999e-5, 1e15, 999999999999999.9,
                              -2.5e-7, 123456.789, 1e-12, 3e300};
    for (int i = 0; i < 400; ++i)
        xs.push_back(unit(gen) * std::pow(10.0, magnitude(gen)));
    for (int i = 0; i < 200; ++i)
        xs.push_back(std::round(unit(gen) * 1000) / 100);  // short decimals
    for (const char* f : kFormulas) {
        for (const char sep : {',', '.'}) {
            const mathlib::FormulaFx compiled(f, sep);
            for (double x : xs) {
                mathlib::RandomSource a(3), b(3);
                const EvalResult fast = compiled.evaluate(x, a);
                const EvalResult text = evalue(mathlib::substitue_x(f, x, sep), sep, b);
                SCOPED_TRACE(std::string(f) + " at " + mathlib::substitue_x("x", x, sep));
                ASSERT_EQ(fast.ok, text.ok);
                if (fast.ok) {
                    ASSERT_TRUE(sameBits(fast.value, text.value))
                        << fast.value << " vs " << text.value;
                }
            }
        }
    }
}

// Formulas that take the evaluator's shortcuts: a lone x or constant is not rounded again, the
// decimal lengths of constants, of x and of -x are counted once, sums are rounded in floating
// point unless near a half, a lone term is rounded without counting its digits.
const char* const kShortcutFormulas[] = {
    "(x)", "((x))+1", "-x", "-(x)", "abs(x)+x", "abs(-x)-1", "x-x", "1-x", "-x+0,1", "3-x*1",
    "x\\2+x", "0+x", "0*x+x", "-0+x", "x+0,005", "x*3+0,1", "x/7+x/3", "x-0,25", "-0,25+x",
    "x*-0,5+1", "x*x", "x^2-1", "(x+1)*(x-1)", "x+123456789,012345", "x+0,00001", "-x-x-x",
    "1E15+x", "x*1E20+1", "sqr(abs(x))+3*x-1", "2,675*x+x", "x+x+x+x+x",
};

std::vector<double> shortcutPoints()
{
    std::vector<double> xs = {
        0, -0.0, 1, -1, 10, 1.23456789012345, -1.23456789012345, 0.1234567890123455,
        123456789012345.5, 1234567890123455.0, 0.99999999999999994, 9.999999999999999e14,
        9.999999999999995, 1e-4, 9.99999999999999e-5, 1e-5, -1e-7, 1e-8, 1.4901161193847656e-8,
        1.49e-8, 1e36, 1.3e36, 1.33e36, 1e15, 1e16, 0.5, 0.125, 2.675, 1.005, 0.045,
    };
    std::mt19937_64 gen(99);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> magnitude(-12, 18);
    std::uniform_int_distribution<int> places(0, 14);
    std::uniform_int_distribution<std::int64_t> whole(-99999999, 99999999);
    for (int i = 0; i < 300; ++i) {
        xs.push_back(unit(gen) * std::pow(10.0, magnitude(gen)));
        const double half = (static_cast<double>(whole(gen)) + 0.5) / std::pow(10.0, places(gen));
        xs.push_back(half);  // a half at some decimal place, and its neighbours
        xs.push_back(std::nextafter(half, 0.0));
        xs.push_back(std::nextafter(half, 1e300));
        xs.push_back(std::round(unit(gen) * 1e6) / 1e3);
    }
    return xs;
}

TEST(Evaluator, ParsedOnceMatchesTextOnTheShortcuts)
{
    const std::vector<double> xs = shortcutPoints();
    for (const char* f : kShortcutFormulas) {
        for (const char sep : {',', '.'}) {
            const std::string formula = sep == ',' ? std::string(f) : withPoints(f);
            const mathlib::FormulaFx compiled(formula, sep);
            ASSERT_TRUE(compiled.valid()) << formula;
            for (double x : xs) {
                mathlib::RandomSource a(3), b(3);
                const EvalResult fast = compiled.evaluate(x, a);
                const std::string text = mathlib::substitue_x(formula, x, sep);
                const EvalResult slow = evalue(text, sep, b);
                SCOPED_TRACE(text);
                ASSERT_EQ(fast.ok, slow.ok);
                if (fast.ok) {
                    ASSERT_TRUE(sameBits(fast.value, slow.value)) << fast.value << " vs " << slow.value;
                }
            }
        }
    }
}

// Sums of numbers, x, multiples of x and square roots against the rounding rule written from its definition
// on the number texts (decimal_reference.h), for both evaluation routes.
TEST(Evaluator, SumsFollowTheRoundingRuleOnTheirTexts)
{
    std::mt19937_64 gen(314);
    std::uniform_int_distribution<int> termCount(1, 5);
    std::uniform_int_distribution<int> kind(0, 4);
    std::uniform_int_distribution<int> digitCount(1, 17);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> magnitude(-3, 12);  // x written without exponent
    auto numberText = [&] {
        std::string t;
        const int n = digitCount(gen);
        const int point = std::uniform_int_distribution<int>(1, n)(gen);
        for (int i = 0; i < n; ++i) {
            if (i == point)
                t += ',';
            t += static_cast<char>('0' + digit(gen));
        }
        const int exponent = digit(gen);
        if (exponent < 3)
            t += exponent == 0 ? "E-7" : exponent == 1 ? "E+3" : "E-270";
        return t;
    };
    for (int c = 0; c < 3000; ++c) {
        const double x = coin(gen) ? unit(gen) * std::pow(10.0, magnitude(gen))
                                   : std::round(unit(gen) * 1e5) / 100;
        const double x15 = testsupport::referenceClose(
            0, *platform::readNumber(platform::formatNumber(x, ',')));
        std::string formula;
        double expected = 0;
        const int n = termCount(gen);
        for (int i = 0; i < n; ++i) {
            const bool minus = coin(gen) != 0;
            formula += minus ? "-" : (i > 0 ? "+" : "");
            double v = 0;
            switch (kind(gen)) {
            case 0: formula += "x"; v = minus ? -x15 : x15; break;
            case 1: {
                const std::string t = numberText();
                formula += "x*" + t;
                v = (minus ? -x15 : x15) * *platform::readNumber(t);
                break;
            }
            case 2: {
                const std::string t = numberText();
                formula += "sqr(" + t + ")";  // a function's value is rounded as a term
                v = std::sqrt(testsupport::referenceClose(0, *platform::readNumber(t)));
                v = minus ? -v : v;
                break;
            }
            default: {
                const std::string t = numberText();
                formula += t;
                v = *platform::readNumber(t);
                v = minus ? -v : v;
                break;
            }
            }
            expected = testsupport::referenceClose(expected, v);
        }
        SCOPED_TRACE(formula + " at " + platform::formatNumber(x, ','));
        if (!std::isfinite(expected))
            continue;
        mathlib::RandomSource rnd;
        const EvalResult fast = mathlib::FormulaFx(formula, ',').evaluate(x, rnd);
        const EvalResult text = evalue(mathlib::substitue_x(formula, x, ','), ',', rnd);
        ASSERT_TRUE(fast.ok && text.ok);
        ASSERT_TRUE(sameBits(fast.value, expected)) << fast.value << " vs " << expected;
        ASSERT_TRUE(sameBits(text.value, expected)) << text.value << " vs " << expected;
    }
}

// Random formulas: numbers of every kind (short and long decimals, whole numbers, halves and
// quarters that are exact doubles, exponent forms), x, functions, "rnd", parentheses.
std::string randomFormula(std::mt19937_64& gen, int depth)
{
    const char* const numbers[] = {"1", "2", "0,5", "0,25", "3", "10", "0,1", "0,3", "1,5", "-2",
                                   "123456789,012345", "0,1234567890123456", "1E-5", "2,5E+12",
                                   "7,75", "0", "999999999999999", "1E-20", "0,001", "4096"};
    const char* const functions[] = {"sin", "abs", "sqr", "exp", "log", "int", "sgn", "rnd",
                                     "f!", "hcos", "", "tan", "cotan"};
    const char* const operators[] = {"+", "-", "*", "/", "^", "\\", "+", "-", "*-", "+-"};
    auto pick = [&gen](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen); };
    std::string f;
    const std::size_t terms = 1 + pick(4);
    for (std::size_t i = 0; i < terms; ++i) {
        if (i > 0)
            f += operators[pick(std::size(operators))];
        else if (pick(4) == 0)
            f += "-";
        const std::size_t kind = pick(depth > 2 ? 3 : 5);
        if (kind == 0)
            f += numbers[pick(std::size(numbers))];
        else if (kind <= 2)
            f += "x";
        else if (kind == 3)
            f += "(" + randomFormula(gen, depth + 1) + ")";
        else
            f += std::string(functions[pick(std::size(functions))]) + "(" + randomFormula(gen, depth + 1) + ")";
    }
    return f;
}

std::vector<double> comparisonPoints(std::mt19937_64& gen)
{
    std::vector<double> xs = {0, -0.0, 1, -1, 2, 0.5, -0.25, 3, 1e15, 0.1, 1e-25, -3e-9, 7e40, 0.3,
                              99999999999999.9, 9.99999999999999e-5, 1e-4, -123.456};
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> magnitude(-30, 30);
    for (int i = 0; i < 12; ++i) {
        xs.push_back(std::round(unit(gen) * 2e6) / 1e5);  // the plotter's short decimals
        xs.push_back(std::round(unit(gen) * 1000));       // whole numbers
        xs.push_back(unit(gen) * std::pow(10.0, magnitude(gen)));
    }
    return xs;
}

// The compiled route (constants folded, sums of clean values taken as they are when that is
// proven right) against the step-by-step route: the same bits, the same failures and the same
// use of "rnd".
TEST(Evaluator, CompiledRouteMatchesTheStepByStepRoute)
{
    std::mt19937_64 gen(49);
    const std::vector<double> xs = comparisonPoints(gen);
    for (int i = 0; i < 3000; ++i) {
        const std::string formula = randomFormula(gen, 0);
        const mathlib::FormulaFx compiled(formula, ',');
        for (double x : xs) {
            mathlib::RandomSource a(9), b(9);
            const EvalResult fast = compiled.evaluate(x, a);
            const EvalResult plain = compiled.evaluate_plain(x, b);
            SCOPED_TRACE(formula + " at " + platform::formatNumber(x, ','));
            ASSERT_EQ(fast.ok, plain.ok);
            if (fast.ok) {
                ASSERT_TRUE(sameBits(fast.value, plain.value)) << fast.value << " vs " << plain.value;
            }
            ASSERT_EQ(a.next(1), b.next(1));
        }
    }
}

// Parts without x are evaluated once when the text is read: the same values and failures as
// evaluating them step by step, and "rnd" drawn in the same order.
TEST(Evaluator, FoldedConstantsMatchTheUnfoldedText)
{
    std::mt19937_64 gen(50);
    const std::vector<double> xs = comparisonPoints(gen);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = mathlib::substitue_x(randomFormula(gen, 0), xs[static_cast<std::size_t>(i) % xs.size()], ',');
        mathlib::RandomSource a(4), b(4);
        const EvalResult folded = evalue(text, ',', a);
        const EvalResult plain = mathlib::detail::evalue_plain(text, b);
        SCOPED_TRACE(text);
        ASSERT_EQ(folded.ok, plain.ok);
        if (folded.ok) {
            ASSERT_TRUE(sameBits(folded.value, plain.value)) << folded.value << " vs " << plain.value;
        }
        ASSERT_EQ(a.next(1), b.next(1));
    }
}

TEST(Evaluator, RndIsSeedableAndFollowsItsArgument)
{
    mathlib::RandomSource a(42), b(42);
    const EvalResult first = evalue("rnd(1)", '.', a);
    const EvalResult second = evalue("rnd(1)", '.', a);
    const EvalResult again = evalue("rnd(0)", '.', a);
    ASSERT_TRUE(first.ok && second.ok && again.ok);
    EXPECT_GE(first.value, 0);
    EXPECT_LT(first.value, 1);
    EXPECT_NE(first.value, second.value);
    EXPECT_EQ(again.value, second.value);  // rnd(0) repeats the last number
    EXPECT_EQ(evalue("rnd(1)", '.', b).value, first.value);  // same seed, same sequence
    // A negative argument fixes the number, whatever came before.
    mathlib::RandomSource c(1), d(99);
    evalue("rnd(1)+rnd(1)", '.', d);
    EXPECT_EQ(evalue("rnd(-3)", '.', c).value, evalue("rnd(-3)", '.', d).value);
    EXPECT_NE(evalue("rnd(-3)", '.', c).value, evalue("rnd(-4)", '.', d).value);
}

// A formula is constant when it reads and holds neither x nor "rnd", at any depth.
TEST(Evaluator, ConstantFormulasHoldNeitherXNorRnd)
{
    const struct {
        const char* formula;
        bool constant;
    } cases[] = {
        {"1", true},
        {"(1+2)*3", true},
        {"sin(1)^2", true},
        {"2*exp(abs(-3))", true},
        {"x", false},
        {"2*(1+sin(x))", false},
        {"rnd(1)", false},
        {"1+(2*rnd(1))", false},
        {"abc", false},  // does not read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(mathlib::FormulaFx(c.formula).constant(), c.constant);
    }
}

// Random texts of digits, separators, operators, parentheses and names: every evaluation ends,
// a success is a finite number, and the parse-once route agrees with the text route.
TEST(Evaluator, FuzzedTextsEndWithoutCrash)
{
    const char* const pieces[] = {"0", "1", "2", "7", "9", ",", ".", "E", "e", "+", "-", "*",
                                  "/", "\\", "^", "(", ")", " ", "x", "X", "£", "sin", "log",
                                  "f!", "rnd", "sqr", "abc", "htan", "(", ")", "1E-", "harccos"};
    std::mt19937 gen(2024);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int n = length(gen);
        for (int k = 0; k < n; ++k)
            text += pieces[pick(gen)];
        mathlib::RandomSource a(5), b(5);
        const EvalResult plain = evalue(text, ',', a);
        if (plain.ok) {
            ASSERT_TRUE(std::isfinite(plain.value)) << text;
        }
        a.reseed(5);
        const mathlib::FormulaFx f(text, ',');
        const EvalResult fast = f.evaluate(0.75, a);
        const EvalResult slow = evalue(mathlib::substitue_x(text, 0.75, ','), ',', b);
        ASSERT_EQ(fast.ok, slow.ok) << text;
        if (fast.ok) {
            ASSERT_TRUE(sameBits(fast.value, slow.value)) << text;
        }
    }
    // Long texts stay linear: a megabyte of nested parentheses is refused at once.
    EXPECT_FALSE(evalue(std::string(500000, '(') + std::string(500000, ')')).ok);
}

}  // namespace
