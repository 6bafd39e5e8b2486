// Whole-number, fraction and counting tools: worked examples, GNU factor as a reference and
// the bounded loops.
#include "calculator/integer_tools.h"

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "mathlib/eval_formules.h"
#include "platform/numtext.h"

namespace {

using calculator::KeyOutcome;

// Each row checks both directions, and the table pins the edge cases. The next prime is strictly
// above x (2 gives 3, 3 gives 5). The previous prime at 3 is 2, yet at 2 it is 2 itself. 7.9 acts
// as its whole part 7, giving 5 and 11. Nothing lies below 2, and nothing at all for negatives.
// 2^53 − 1 still has a previous prime, but its next would pass 2^53. -1e300 is refused for size
// rather than sign.
TEST(Primes, PreviousAndNextWorkedExamples)
{
    struct Case {
        double x;
        KeyOutcome prevOutcome;
        double prev;
        KeyOutcome nextOutcome;
        double next;
    };
    // Rows whose outcome is not Value hold 0 as a filler; the loop never compares it.
    const Case cases[] = {
        {10, KeyOutcome::Value, 7, KeyOutcome::Value, 11},
        {3, KeyOutcome::Value, 2, KeyOutcome::Value, 5},
        {2, KeyOutcome::Value, 2, KeyOutcome::Value, 3},
        {1, KeyOutcome::Nothing, 0, KeyOutcome::Value, 2},
        {0, KeyOutcome::Nothing, 0, KeyOutcome::Value, 2},
        {-1, KeyOutcome::Nothing, 0, KeyOutcome::Nothing, 0},
        {7.9, KeyOutcome::Value, 5, KeyOutcome::Value, 11},
        {1e15, KeyOutcome::Value, 999999999999989, KeyOutcome::Value, 1000000000000037},
        {9007199254740991, KeyOutcome::Value, 9007199254740881, KeyOutcome::TooLarge, 0},
        {9007199254740880, KeyOutcome::Value, 9007199254740847, KeyOutcome::Value, 9007199254740881},
        {9007199254740992, KeyOutcome::TooLarge, 0, KeyOutcome::TooLarge, 0},
        {-1e300, KeyOutcome::TooLarge, 0, KeyOutcome::TooLarge, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const auto p = calculator::previousPrime(c.x);
        EXPECT_EQ(p.outcome, c.prevOutcome);
        // Only a Value outcome carries a number worth comparing, so the value check is gated on
        // the expected outcome.
        if (c.prevOutcome == KeyOutcome::Value) {
            EXPECT_EQ(p.value, c.prev);
        }
        const auto n = calculator::nextPrime(c.x);
        EXPECT_EQ(n.outcome, c.nextOutcome);
        if (c.nextOutcome == KeyOutcome::Value) {
            EXPECT_EQ(n.value, c.next);
        }
    }
}

// 360 = 2^3·3^2·5 gives one line per prime power, with the exponent dropped when it is 1. A
// negative number starts with a "-1" line. 1 is a Value with no lines, while 0, non-whole and 2^53
// inputs are refusals that must also leave the lines empty.
TEST(Factorisation, LinesAndRefusals)
{
    struct Case {
        double x;
        KeyOutcome outcome;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {360, KeyOutcome::Value, {"2^3", "3^2", "5"}},
        {1, KeyOutcome::Value, {}},
        {97, KeyOutcome::Value, {"97"}},
        {-12, KeyOutcome::Value, {"-1", "2^2", "3"}},
        {9007199254740881, KeyOutcome::Value, {"9007199254740881"}},
        {2.5, KeyOutcome::NotWhole, {}},
        {0, KeyOutcome::Zero, {}},
        {9007199254740992, KeyOutcome::TooLarge, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // ',' is the decimal separator; none of these lines contains one, so it does not change
        // the text here.
        const auto f = calculator::factorLines(c.x, ',');
        EXPECT_EQ(f.outcome, c.outcome);
        EXPECT_EQ(f.lines, c.lines);
    }
}

// The primes and factorisations of random 15-digit numbers against GNU factor.
TEST(Factorisation, AgreesWithGnuFactor)
{
    // Skips the test when the factor program is not installed.
    SKIP_IF_ABSENT(reftool::absentProgram("factor", "coreutils"));
    // A fixed seed draws the same 60 numbers on every run, so a failure can be replayed.
    std::mt19937_64 rng(2024);
    // Fifteen-digit numbers stay below 2^53, so each is held exactly when converted to double.
    std::uniform_int_distribution<std::uint64_t> dist(100000000000000ULL, 999999999999999ULL);
    std::vector<std::uint64_t> numbers;
    std::string command = "factor";
    // All 60 numbers go on one command line, so factor runs once.
    for (int k = 0; k < 60; ++k) {
        numbers.push_back(dist(rng));
        command += " " + std::to_string(numbers.back());
    }
    // run yields no value when the command could not be run or read, which fails the test.
    const auto out = reftool::run(command);
    ASSERT_TRUE(out.has_value());
    std::istringstream lines(*out);
    for (std::uint64_t n : numbers) {
        SCOPED_TRACE(n);
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        // factor writes "n: p p q …" with repeated primes; only the text after the colon is
        // parsed.
        std::istringstream fields(line.substr(line.find(':') + 1));
        std::vector<std::uint64_t> expected;
        for (std::uint64_t p; fields >> p;)
            expected.push_back(p);
        std::vector<std::uint64_t> got;
        // factorise yields prime and exponent pairs, expanded here into factor's repeated form:
        // 360 becomes 2 2 2 3 3 5.
        for (const auto& f : calculator::factorise(n))
            for (int e = 0; e < f.exponent; ++e)
                got.push_back(f.prime);
        EXPECT_EQ(got, expected);
        // A number is prime exactly when factor lists a single prime for it.
        EXPECT_EQ(calculator::isPrime(n), expected.size() == 1);
    }
}

TEST(Primes, NextPrimeAgreesWithGnuFactor)
{
    SKIP_IF_ABSENT(reftool::absentProgram("factor", "coreutils"));
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<std::uint64_t> dist(100000000000000ULL, 999999999999999ULL);
    for (int k = 0; k < 10; ++k) {
        const std::uint64_t v = dist(rng);
        // The cast is exact because v is below 2^53.
        const auto next = calculator::nextPrime(static_cast<double>(v));
        const auto prev = calculator::previousPrime(static_cast<double>(v));
        ASSERT_EQ(next.outcome, KeyOutcome::Value);
        ASSERT_EQ(prev.outcome, KeyOutcome::Value);
        const auto lo = static_cast<std::uint64_t>(prev.value), hi = static_cast<std::uint64_t>(next.value);
        // Every number strictly between them is composite, and both ends are prime.
        std::string command = "factor";
        // Every number from lo to hi inclusive goes into one factor run.
        for (std::uint64_t c = lo; c <= hi; ++c)
            command += " " + std::to_string(c);
        const auto out = reftool::run(command);
        ASSERT_TRUE(out.has_value());
        std::istringstream lines(*out);
        std::string line;
        for (std::uint64_t c = lo; c <= hi; ++c) {
            ASSERT_TRUE(std::getline(lines, line));
            std::istringstream fields(line.substr(line.find(':') + 1));
            int count = 0;
            for (std::uint64_t p; fields >> p;)
                ++count;
            // A single listed prime means c is prime, which must hold at the two ends and nowhere
            // between them.
            EXPECT_EQ(count == 1, c == lo || c == hi) << c;
        }
    }
}

// Worst cases of the loops end with their answers (bench/calculator_bench times them).
TEST(Bounds, WorstCaseInputsEndWithTheirAnswers)
{
    // The largest semiprime below 2^53 with two nearly equal factors, and the largest prime.
    EXPECT_EQ(calculator::factorLines(94906249.0 * 94906247.0, '.').lines,
              (std::vector<std::string>{"94906247", "94906249"}));
    // 9007199254740881 is prime, so trial division runs its full course without finding a divisor.
    EXPECT_EQ(calculator::factorLines(9007199254740881, '.').lines, std::vector<std::string>{"9007199254740881"});
    EXPECT_EQ(calculator::previousPrime(9007199254740991).value, 9007199254740881);
    // A huge input is refused at once instead of searching downward.
    EXPECT_EQ(calculator::previousPrime(1e300).outcome, KeyOutcome::TooLarge);
    // 99733/31746 is the fraction the Fractions table expects for π; only its denominator is
    // pinned here.
    const auto pi = calculator::decimalToFraction(M_PI);
    ASSERT_TRUE(pi.has_value());
    EXPECT_EQ(pi->denominator, 31746);
    // Beyond the search: nothing rather than a long loop.
    EXPECT_FALSE(calculator::decimalToFraction(4.9e-324).has_value());
    EXPECT_FALSE(calculator::decimalToFraction(1.7e308).has_value());
    // Arguments near 2^53 must give no value rather than running a product loop trillions of steps
    // long.
    EXPECT_FALSE(calculator::combinations(9e15, 4e15).has_value());
    EXPECT_FALSE(calculator::arrangements(9e15, 9e15).has_value());
    const auto facts = calculator::numberFacts(9007199254740991);
    EXPECT_EQ(facts.outcome, KeyOutcome::Value);
    // 94906265 is the whole part of √(2^53 − 1), about 94906265.6, so its square is the largest
    // square not above the input.
    EXPECT_EQ(facts.squareBelow, 94906265.0 * 94906265.0);
}

TEST(Fractions, WorkedExamples)
{
    struct Case {
        double x;
        double numerator, denominator;
    };
    // Each row gives the lowest-terms fraction: -2.5 keeps its sign in the numerator as -5/2, and
    // whole numbers get denominator 1.
    const Case cases[] = {
        {0.5, 1, 2}, {0.75, 3, 4}, {1480, 1480, 1}, {-2.5, -5, 2}, {0.1, 1, 10}, {3, 3, 1},
        {1.0 / 3, 1, 3}, {0.125, 1, 8}, {M_PI, 99733, 31746},
        // Whole numbers whose digits the search's numerators cannot hold.
        {1234567, 1234567, 1}, {-123457, -123457, 1}, {9007199254740991, 9007199254740991, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const auto f = calculator::decimalToFraction(c.x);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->numerator, c.numerator);
        EXPECT_EQ(f->denominator, c.denominator);
    }
    // Zero gives no fraction at all.
    EXPECT_FALSE(calculator::decimalToFraction(0).has_value());
}

TEST(Roman, Numerals)
{
    struct Case {
        int n;
        const char* roman;
    };
    // 0 gives an empty string; 4, 9 and 40 use the subtractive pairs IV, IX and XL.
    const Case cases[] = {{0, ""}, {1, "I"}, {4, "IV"}, {9, "IX"}, {12, "XII"}, {40, "XL"},
                          {1994, "MCMXCIV"}, {2024, "MMXXIV"}, {3999, "MMMCMXCIX"}};
    for (const Case& c : cases)
        EXPECT_EQ(calculator::num2Roman(c.n), c.roman) << c.n;
}

TEST(Binomial, ExpansionTexts)
{
    struct Case {
        double n;
        KeyOutcome outcome;
        const char* text;
    };
    // Coefficient 1 and exponent 1 are left out ("x+y", "3*x^2*y"), and n = 0 is just "1".
    // Refusals leave the text empty.
    const Case cases[] = {
        {0, KeyOutcome::Value, "1"},
        {1, KeyOutcome::Value, "x+y"},
        {2, KeyOutcome::Value, "x^2+2*x*y+y^2"},
        {3, KeyOutcome::Value, "x^3+3*x^2*y+3*x*y^2+y^3"},
        {4, KeyOutcome::Value, "x^4+4*x^3*y+6*x^2*y^2+4*x*y^3+y^4"},
        {2.5, KeyOutcome::NotWhole, ""},
        {-2, KeyOutcome::Negative, ""},
        {171, KeyOutcome::TooLarge, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const auto e = calculator::binomialExpansion(c.n, ',');
        EXPECT_EQ(e.outcome, c.outcome);
        EXPECT_EQ(e.text, c.text);
    }
    // The middle coefficient of n = 20 is C(20, 10) = 184756.
    EXPECT_NE(calculator::binomialExpansion(20, ',').text.find("+184756*x^10*y^10+"), std::string::npos);
}

// The expansion written on the tape reads back, through the formula evaluator, as (x + y)^n:
// each power binds to its letter alone ("3*x^2*y" is 3x²y).
TEST(Binomial, ExpansionReadsAsThePowerOfTheSum)
{
    for (int n = 2; n <= 12; ++n) {
        const std::string text = calculator::binomialExpansion(n, ',').text;
        for (const auto& [x, y] : {std::pair{2.0, 3.0}, std::pair{0.5, -1.5}, std::pair{-3.0, 1.0}}) {
            SCOPED_TRACE(::testing::Message() << text << " at x = " << x << ", y = " << y);
            std::string withY;
            for (const char c : text)
                withY += c == 'y' ? "(" + platform::formatNumber(y, ',') + ")" : std::string(1, c);
            const auto r = mathlib::evalue_fx(withY, x, ',');
            ASSERT_TRUE(r.ok);
            // The comparison is exact: with these halves and whole numbers up to n = 12, every
            // term and sum is a fraction over a power of two small enough for a double.
            EXPECT_EQ(r.value, std::pow(x + y, n));
        }
    }
}

TEST(CircleAndSphere, Measures)
{
    EXPECT_DOUBLE_EQ(*calculator::circleMeasure(0, 1), 2 * M_PI);
    EXPECT_DOUBLE_EQ(*calculator::circleMeasure(1, 2), 4 * M_PI);
    EXPECT_DOUBLE_EQ(*calculator::circleMeasure(2, 1), 4 * M_PI);
    EXPECT_DOUBLE_EQ(*calculator::circleMeasure(3, 3), 36 * M_PI);
    // A radius of 0 gives exactly 0.
    EXPECT_EQ(*calculator::circleMeasure(3, 0), 0.0);
    // 1e120 cubed is 1e360, past the largest double, so no value.
    EXPECT_FALSE(calculator::circleMeasure(3, 1e120).has_value());
}

TEST(Combinatorics, ArrangementsAndCombinations)
{
    struct Case {
        double n, m;
        std::optional<double> anm, cnm;
    };
    // Arrangements are n!/(n−m)! and combinations divide that again by m!. For 52, 5:
    // 52·51·50·49·48 = 311875200, and dividing by 120 gives 2598960.
    const Case cases[] = {
        {5, 2, 20, 10},
        {200, 2, 39800, 19900},
        {10, 0, 1, 1},
        {10, 10, 3628800, 1},
        {52, 5, 311875200, 2598960},
        {1100, 550, std::nullopt, std::nullopt},  // overflow
        {2, 5, std::nullopt, std::nullopt},       // m > n
        {-1, 0, std::nullopt, std::nullopt},
        {5, -2, 1.0 / 42, std::nullopt},          // 5!/7!; m! of a negative fails
        {5, 2.5, 60, 30},                         // whole parts: 5!/2!, 5!/(2! 2!)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.m);
        const auto a = calculator::arrangements(c.n, c.m);
        // Both must agree on whether a value exists before the number is compared.
        ASSERT_EQ(a.has_value(), c.anm.has_value());
        if (c.anm) {
            EXPECT_DOUBLE_EQ(*a, *c.anm);
        }
        const auto k = calculator::combinations(c.n, c.m);
        ASSERT_EQ(k.has_value(), c.cnm.has_value());
        if (c.cnm) {
            EXPECT_DOUBLE_EQ(*k, *c.cnm);
        }
    }
}

TEST(Combinatorics, CombinationsMatchPascalsTriangle)
{
    // Far beyond the factorials' range, by products: C(1000, 500) = 2,70288240945437E+299.
    EXPECT_NEAR(*calculator::combinations(1000, 500) / 2.7028824094543655e299, 1.0, 1e-12);
    std::vector<double> row{1};
    for (int n = 1; n <= 60; ++n) {
        // Each row starts from 1s at both ends; the inner entries are sums of the two entries
        // above them.
        std::vector<double> next(row.size() + 1, 1);
        for (std::size_t i = 1; i < row.size(); ++i)
            next[i] = row[i - 1] + row[i];
        row = next;
        for (int m = 0; m <= n; ++m) {
            const double expected = row[static_cast<std::size_t>(m)];
            // Exact while doubles hold every whole number, then to rounding.
            if (expected < calculator::kExactLimit)
                ASSERT_EQ(*calculator::combinations(n, m), expected) << n << " " << m;
            else
                ASSERT_NEAR(*calculator::combinations(n, m) / expected, 1.0, 1e-14) << n << " " << m;
        }
    }
}

TEST(NumberFacts, SquaresCubesAndSums)
{
    struct Case {
        double n;
        double values[9];  // order of the boxes (1), (2), (6), (7), (5), (3), (4), (8), (9)
    };
    // n = 10 traced: 9 and 16 are the squares around it, 1+4+9 = 14 and 1+4+9+16 = 30. 10·11/2 =
    // 55. 8 and 27 are the cubes, with 1+8 = 9 and 1+8+27 = 36. At 16 the square below is 16
    // itself. For 10.5 the sum is 10.5·11.5/2 = 60.375, while the other boxes use the whole part.
    const Case cases[] = {
        {10, {9, 16, 14, 30, 55, 8, 27, 9, 36}},
        {1, {1, 4, 1, 5, 1, 1, 8, 1, 9}},
        {0, {0, 1, 0, 1, 0, 0, 1, 0, 1}},
        {16, {16, 25, 30, 55, 136, 8, 27, 9, 36}},
        {10.5, {9, 16, 14, 30, 60.375, 8, 27, 9, 36}},
        {999999999999999, {999999961946176, 1000000025191729, 0, 0, 499999999999999500000000000000.0,
                           999970000299999, 1000000000000000, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const auto f = calculator::numberFacts(c.n);
        ASSERT_EQ(f.outcome, KeyOutcome::Value);
        ASSERT_TRUE(f.squaresAndCubes);
        const double got[9] = {f.squareBelow, f.squareAbove, f.sumSquaresBelow, f.sumSquaresAbove, f.sumToN,
                               f.cubeBelow, f.cubeAbove, f.sumCubesBelow, f.sumCubesAbove};
        for (int k = 0; k < 9; ++k)
            if (c.values[k] != 0 || c.n < 100) {
                EXPECT_DOUBLE_EQ(got[k], c.values[k]) << "value " << k;
            }
    }
    const auto neg = calculator::numberFacts(-4);
    EXPECT_EQ(neg.outcome, KeyOutcome::Value);
    EXPECT_FALSE(neg.squaresAndCubes);
    // The sum still follows n(n+1)/2 for a negative n: -4·-3/2 = 6. The squares and cubes are
    // switched off.
    EXPECT_EQ(neg.sumToN, 6.0);
    // A huge magnitude is refused instead of computed.
    EXPECT_EQ(calculator::numberFacts(-1e300).outcome, KeyOutcome::TooLarge);
}

}  // namespace
