/*
 * Tests the number helpers in mathlib against three kinds of reference: worked tables, the text
 * route through platform formatting and reading, and digits written by a Python script. Each area
 * gets its own checks: the decimal count estimate, the 15-digit decomposition and its rounding,
 * base conversion through doubles and exactly through 64-bit whole numbers, reading decimal texts
 * as whole numbers, and fact. A large generated value set, with every value's negative appended,
 * drives the comparison of the fast 15-digit arithmetic with the text route. The Python check is
 * skipped when the interpreter is absent, and its output lines are matched to the inputs purely by
 * order.
 */
#include "mathlib/number_helpers.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mathlib/decimal15.h"
#include "decimal_reference.h"
#include "support/reference_tool.h"
#include "platform/numtext.h"

namespace {

// One row of the nb_decimales table: an input and the count it must return.
struct NbCase {
    double x;
    int decimals;
};

// From the worked examples; exponent forms below 1 count the decimals they stand for.
constexpr NbCase kNb[] = {
    {2, 1},    {123, 1},  {2.5, 3},   {0, 1},     {0.25, 4},    {-2.5, 4},     {1e20, 0},
    {1e-8, 8}, {1.5e-7, 8}, {-1e-8, 8}, {123.456, 5}, {1e-4, 6}, {-1.5e20, 0}, {0.1 + 0.2, 3},
};

TEST(NumberHelpers, DecimalLengthEstimate)
{
    for (const NbCase& c : kNb) {
        SCOPED_TRACE(c.x);
        // The table's own rows show that the sign counts: 2.5 expects 3 while -2.5 expects 4, and
        // 0.25 expects 4 as well.
        EXPECT_EQ(mathlib::nb_decimales(c.x), c.decimals);
    }
}

using testsupport::sameBits;

// Values that stress the 15-digit decomposition: ties at the 15th digit, neighbours of powers
// of ten, short decimals and their noisy sums, every magnitude.
std::vector<double> awkwardValues()
{
    // Fixed hard cases: 123456789012345.5 and 1234567890123455.0 have a 5 as their 16th
    // significant digit, 5e-324 is the smallest subnormal and 1.7976931348623157e308 the largest
    // finite double.
    std::vector<double> v = {0.5, 1, 0.1 + 0.2, 123456789012345.5, 123456789012344.5,
                             1234567890123455.0, 1234567890123445.0, 9.999999999999995,
                             0.30000000000000004, 1e15, 1e-5, 5e-324, 1.7976931348623157e308};
    // Each power of ten from 1e-30 to 1e30 is added with its neighbours toward zero and toward
    // 1e308, so the 61 powers give 183 values.
    for (int p = -30; p <= 30; ++p) {
        const double t = std::pow(10.0, p);
        v.push_back(t);
        v.push_back(std::nextafter(t, 0.0));
        v.push_back(std::nextafter(t, 1e308));
    }
    // The fixed seed makes every run generate the same values, so a failure repeats with the same
    // input.
    std::mt19937_64 gen(11);
    std::uniform_real_distribution<double> unit(0.1, 1);
    std::uniform_int_distribution<int> power(-48, 48);
    std::uniform_int_distribution<int> small(-99999, 99999);
    for (int i = 0; i < 20000; ++i) {
        // A significand in [0.1, 1) scaled by 10^-48 to 10^48 covers every decimal magnitude in
        // that span.
        v.push_back(unit(gen) * std::pow(10.0, power(gen)));
        // a has up to three decimals and b up to two; their sum and product carry binary noise in
        // the way 0.1 + 0.2 does.
        const double a = small(gen) / 1000.0;
        const double b = small(gen) / 100.0;
        v.push_back(a);
        v.push_back(a + b);
        v.push_back(a * b);
        // A random 64-bit pattern is copied into a double, so subnormals and every exponent
        // appear; NaNs and infinities are dropped.
        std::uint64_t bits = gen();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any))
            v.push_back(any);
    }
    // Halfway cases and their neighbours: at the 15th digit (exact for whole numbers, otherwise
    // one ulp either side) and at every count of decimals a sum can be rounded to.
    std::uniform_int_distribution<std::int64_t> digits15(100000000000000, 899999999999999);
    std::uniform_int_distribution<int> shift(-20, 20);
    std::uniform_int_distribution<int> places(0, 14);
    std::uniform_int_distribution<std::int64_t> whole(0, 99999999);
    for (int i = 0; i < 4000; ++i) {
        // A 15-digit whole number plus 0.5 has 16 significant digits ending in 5; scaling by a
        // power of ten makes it inexact, hence the neighbours added below.
        const double tie15 = (static_cast<double>(digits15(gen)) + 0.5) * std::pow(10.0, shift(gen));
        // digits15 * 10 + 5 is at most 8999999999999995, below 2^53, so this 16-digit tie is held
        // exactly.
        const double tie16 = static_cast<double>(digits15(gen) * 10 + 5);
        const int l = places(gen);
        // (w + 0.5) / 10^l has a 5 in decimal place l + 1, a tie when rounding to l decimals.
        const double tieL = (static_cast<double>(whole(gen)) + 0.5) / std::pow(10.0, l);
        // Each tie is added with its two neighbours: 9 values per pass, 36000 in all.
        for (double t : {tie15, tie16, tieL}) {
            v.push_back(t);
            v.push_back(std::nextafter(t, 0.0));
            v.push_back(std::nextafter(t, 1e308));
        }
    }
    // The size is taken before the loop, so the appended negatives are not negated again and the
    // loop ends.
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i)
        v.push_back(-v[i]);
    return v;
}

// The fast 15-digit arithmetic agrees with the text route (format, read back, round on text).
TEST(NumberHelpers, FastDecimalsMatchTheTextRoute)
{
    for (double x : awkwardValues()) {
        SCOPED_TRACE(platform::formatNumber(x));
        const mathlib::Decimal15 d = mathlib::decompose15(x);
        mathlib::Decimal15 r{};
        // round15 both returns the rounded double and fills r, and both must match decompose15
        // followed by value15.
        const double rounded = mathlib::round15(x, r);
        // sameBits compares bit patterns, so a sign of zero or a single ulp of difference fails.
        ASSERT_TRUE(sameBits(rounded, mathlib::value15(d))) << rounded << " vs " << mathlib::value15(d);
        ASSERT_EQ(r.mant, d.mant);
        ASSERT_EQ(r.exp, d.exp);
        ASSERT_EQ(r.negative, d.negative);
        const auto back = platform::readNumber(platform::formatNumber(x));
        // Only overflow may stop the read-back: near the largest double, 15 digits round up past
        // it, and value15 must then give infinity.
        if (!back) {  // 15 digits of the largest doubles overflow
            ASSERT_GT(std::fabs(x), 1.797693134862315e308);
            ASSERT_TRUE(std::isinf(mathlib::value15(d)));
            continue;
        }
        // Adding 0.0 turns a read-back -0 into +0, so value15 must give +0 for a zero of either
        // sign.
        ASSERT_TRUE(sameBits(mathlib::value15(d), *back + 0.0)) << mathlib::value15(d) << " vs " << *back;
        // The decimal count from the decomposition must match referenceNb, and decimalsBelow15
        // must agree with that count compared to 15.
        ASSERT_EQ(mathlib::decimals15(d, x), testsupport::referenceNb(x));
        ASSERT_EQ(mathlib::decimalsBelow15(d, x), testsupport::referenceNb(x) < 15);
        // Both overloads of roundAway15, from the decomposition and from the raw double, must
        // match the text rounding at each count from 0 to 14.
        for (int l = 0; l < 15; ++l) {
            const double expected = platform::roundHalfAway(x, l) + 0.0;  // the text gives +0
            ASSERT_TRUE(sameBits(mathlib::roundAway15(d, l), expected))
                << l << ": " << mathlib::roundAway15(d, l) << " vs " << expected;
            ASSERT_TRUE(sameBits(mathlib::roundAway15(x, l), expected))
                << l << ": " << mathlib::roundAway15(x, l) << " vs " << expected;
        }
    }
}

TEST(NumberHelpers, BaseToDecimal)
{
    struct Case {
        const char* digits;
        double base;
        double value;
    };
    // "12" in base 2 gives 1*2 + 2 = 4, and "9" in base 2 gives 9, so a digit at or above the base
    // is still weighted by position; an empty text gives 0.
    const Case cases[] = {
        {"FF", 16, 255}, {"ff", 16, 255}, {"", 16, 0},     {"12", 2, 4},  {"101", 2, 5},
        {"Z", 36, 35},   {"10", 36, 36},  {"-101", 2, -5}, {"777", 8, 511}, {"9", 2, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.digits) + " base " + std::to_string(c.base));
        const auto v = mathlib::base_vers_dec(c.digits, c.base);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, c.value);
    }
}

TEST(NumberHelpers, BaseToDecimalRefusesBadDigitsAndBases)
{
    struct Case {
        const char* digits;
        double base;
    };
    // Refused inputs: a separator, an inner or lone minus, a plus sign, a blank, a non-ASCII
    // letter, bases 0, 1 and 37, and the non-whole base 2.5.
    const Case cases[] = {{"1,5", 2}, {"1-0", 2}, {"-", 2},  {"12", 1},  {"12", 0},
                          {"12", 37}, {"12", 2.5}, {"é", 16}, {"+1", 10}, {"1 0", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        EXPECT_FALSE(mathlib::base_vers_dec(c.digits, c.base).has_value());
    }
    // 400 Z digits in base 36 lie far beyond the double range, so no value comes back.
    EXPECT_FALSE(mathlib::base_vers_dec(std::string(400, 'Z'), 36).has_value());  // overflow
}

TEST(NumberHelpers, DecimalToBase)
{
    struct Case {
        double number;
        double base;
        const char* digits;
    };
    // An invalid base gives an empty string; the fraction follows the given separator; the nullptr
    // row is checked by reading its digits back.
    const Case cases[] = {
        {255, 16, "FF"}, {0, 2, "0"},     {5, 2, "101"},   {35, 36, "Z"},   {36, 36, "10"},
        {-5, 2, "-101"}, {5.5, 2, "101,5"}, {12, 0, ""},   {12, 1, ""},     {12, 37, ""},
        {12, 2.5, ""},   {1e300, 2, nullptr}, {4294967295.0, 16, "FFFFFFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " base " + std::to_string(c.base));
        const std::string s = mathlib::dec_vers_base(c.number, c.base, ',');
        if (c.digits) {
            EXPECT_EQ(s, c.digits);
        } else {
            // Huge numbers end too; their digits read back to the number.
            const auto back = mathlib::base_vers_dec(s, c.base);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, c.number);
        }
    }
    EXPECT_EQ(mathlib::dec_vers_base(5.5, 2, '.'), "101.5");
}

TEST(NumberHelpers, RoundTripsThroughEveryBase)
{
    std::mt19937 gen(5);
    // Picks stay within ±2^52, so each is exact as a double and the round trip can be compared
    // with ==.
    std::uniform_int_distribution<long long> pick(-(1LL << 52), 1LL << 52);
    for (int base = 2; base <= 36; ++base) {
        for (int i = 0; i < 50; ++i) {
            const auto n = static_cast<double>(pick(gen));
            // dec_vers_base is called here without a separator argument.
            const auto back = mathlib::base_vers_dec(mathlib::dec_vers_base(n, base), base);
            ASSERT_TRUE(back.has_value());
            ASSERT_EQ(*back, n) << "base " << base;
        }
    }
}

// Whole numbers up to 2^63 - 1 in every base from 2 to 36, digit for digit, against the digits
// Python writes with its own integers (and reads back with int(digits, base)).
TEST(NumberHelpers, WholeNumbersConvertExactlyInEveryBase)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // 2^53 + 1 and 1234567890123456789 cannot be held by a double, so only an exact route gets
    // their digits right; -kMax is used rather than the minimum.
    const std::int64_t numbers[] = {0,
                                    1,
                                    -1,
                                    255,
                                    (std::int64_t{1} << 53) - 1,
                                    (std::int64_t{1} << 53) + 1,
                                    -((std::int64_t{1} << 53) + 1),
                                    0xFFFFFFFFFFFFF,
                                    1234567890123456789,
                                    -987654321987654321,
                                    kMax,
                                    -kMax};
    // One "n base" line per pair, in the order of the loops below, which pick the answers by the
    // same order.
    std::vector<std::string> input;
    for (std::int64_t n : numbers)
        for (int base = 2; base <= 36; ++base)
            input.push_back(std::to_string(n) + " " + std::to_string(base));
    // The script writes digits with Python's unbounded integers and asserts that int(text, base)
    // reads them back to n.
    const std::string script = R"(import sys
DIGITS = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'
for line in sys.stdin:
    n, base = (int(v) for v in line.split())
    m, text = abs(n), ''
    while True:
        m, r = divmod(m, base)
        text = DIGITS[r] + text
        if m == 0:
            break
    text = ('-' if n < 0 else '') + text
    assert int(text, base) == n
    print(text)
)";
    // Without python3 the test is skipped rather than failed.
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    const auto lines = reftool::runPython(script, input);
    ASSERT_TRUE(lines);
    // One output line per input line, or the index below would drift.
    ASSERT_EQ(lines->size(), input.size());
    std::size_t i = 0;
    for (std::int64_t n : numbers)
        for (int base = 2; base <= 36; ++base) {
            const std::string& digits = (*lines)[i++];
            SCOPED_TRACE(std::to_string(n) + " base " + std::to_string(base));
            EXPECT_EQ(mathlib::dec_vers_base_exact(n, base), digits);
            // A lower-case copy checks that letter digits read in either case.
            std::string lower = digits;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (const std::string& text : {digits, lower}) {
                const mathlib::WholeNumber back = mathlib::base_vers_dec_exact(text, base);
                EXPECT_EQ(back.kind, mathlib::WholeNumber::Kind::Whole) << text;
                EXPECT_EQ(back.value, n) << text;
            }
        }
}

TEST(NumberHelpers, WholeDigitsBeyondTheRangeOrNotDigits)
{
    using Kind = mathlib::WholeNumber::Kind;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::string digits;
        double base;
        Kind kind;
        std::int64_t value;
    };
    // 2^63 and beyond are TooLarge for either sign, so -2^63 is refused on reading even though it
    // fits an int64.
    const Case cases[] = {
        {"7FFFFFFFFFFFFFFF", 16, Kind::Whole, kMax},      // 2^63 - 1
        {"-7FFFFFFFFFFFFFFF", 16, Kind::Whole, -kMax},
        {std::string(63, '1'), 2, Kind::Whole, kMax},     // 2^63 - 1 again
        {"8000000000000000", 16, Kind::TooLarge, 0},      // 2^63
        {"-8000000000000000", 16, Kind::TooLarge, 0},
        {std::string(64, '1'), 2, Kind::TooLarge, 0},
        {std::string(13, 'Z'), 36, Kind::TooLarge, 0},    // 36^13 - 1, about 1,7E+20
        {std::string(40, '0') + "1", 2, Kind::Whole, 1},  // leading zeros cost nothing
        {"2", 2, Kind::NotANumber, 0},                    // a digit not below the base is no digit of it
        {"12", 2, Kind::NotANumber, 0},
        {"G", 16, Kind::NotANumber, 0},
        {"9", 8, Kind::NotANumber, 0},
        {"fF", 16, Kind::Whole, 255},                     // lower-case letters are digits
        {"z", 36, Kind::Whole, 35},
        {"", 16, Kind::Whole, 0},
        {" 101", 2, Kind::Whole, 5},                      // blanks around the digits are none of them
        {"FF ", 16, Kind::Whole, 255},
        {"\t-17 \t", 8, Kind::Whole, -15},
        {"1 01", 2, Kind::NotANumber, 0},                 // a blank between them is no digit
        {"F\tF", 16, Kind::NotANumber, 0},
        {"- 1", 2, Kind::NotANumber, 0},
        {"FFFFFFFFFFFFFFFFFFFF!", 16, Kind::NotANumber, 0},  // junk fails even past the range
        {"-", 16, Kind::NotANumber, 0},
        {"1,5", 2, Kind::NotANumber, 0},
        {"12", 37, Kind::NotANumber, 0},
        {"12", 2.5, Kind::NotANumber, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits + " base " + std::to_string(c.base));
        const mathlib::WholeNumber n = mathlib::base_vers_dec_exact(c.digits, c.base);
        EXPECT_EQ(n.kind, c.kind);
        if (c.kind == Kind::Whole) {
            EXPECT_EQ(n.value, c.value);
        }
    }
    EXPECT_EQ(mathlib::dec_vers_base_exact(12, 1), "");
    EXPECT_EQ(mathlib::dec_vers_base_exact(12, 37), "");
    EXPECT_EQ(mathlib::dec_vers_base_exact(12, 2.5), "");
    // Writing the int64 minimum still works, giving "-8000000000000000", though reading that text
    // back is TooLarge.
    EXPECT_EQ(mathlib::dec_vers_base_exact(std::numeric_limits<std::int64_t>::min(), 16), "-8000000000000000");
}

// The decimal box's texts, read without a double in between: 2^53 + 1 stays odd and a
// 15-digit exponent form keeps every digit it stands for.
TEST(NumberHelpers, DecimalTextsReadAsWholeNumbersExactly)
{
    using Kind = mathlib::WholeNumber::Kind;
    struct Case {
        const char* text;
        Kind kind;
        std::int64_t value;
    };
    // read_whole_number takes a comma or a dot as the decimal mark, and an exponent; "100E-2" is 1
    // and ",5E1" is 5, while a nonzero fraction is NotWhole.
    const Case cases[] = {
        {"9007199254740993", Kind::Whole, 9007199254740993},  // 2^53 + 1
        {"-9007199254740993", Kind::Whole, -9007199254740993},
        {"9223372036854775807", Kind::Whole, 9223372036854775807},  // 2^63 - 1
        {"9223372036854775808", Kind::TooLarge, 0},
        {"-9223372036854775808", Kind::TooLarge, 0},
        {"99999999999999999999999999999", Kind::TooLarge, 0},
        {"1,23456789012345E+18", Kind::Whole, 1234567890123450000},
        {"1.5e3", Kind::Whole, 1500},
        {"100E-2", Kind::Whole, 1},
        {"1E+19", Kind::TooLarge, 0},
        {"1E+400", Kind::TooLarge, 0},
        {"12,50", Kind::NotWhole, 0},
        {"0,5", Kind::NotWhole, 0},
        {"1E-400", Kind::NotWhole, 0},
        {"9007199254740993,5", Kind::NotWhole, 0},
        {" 78, ", Kind::Whole, 78},
        {"+0012", Kind::Whole, 12},
        {"-0", Kind::Whole, 0},
        {"0,000", Kind::Whole, 0},
        {",5E1", Kind::Whole, 5},
        {"", Kind::NotANumber, 0},
        {"abc", Kind::NotANumber, 0},
        {"1,2,3", Kind::NotANumber, 0},
        {"E5", Kind::NotANumber, 0},
        {"1E", Kind::NotANumber, 0},
        {"1 000", Kind::NotANumber, 0},
        {"FF", Kind::NotANumber, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const mathlib::WholeNumber n = mathlib::read_whole_number(c.text);
        EXPECT_EQ(n.kind, c.kind);
        if (c.kind == Kind::Whole) {
            EXPECT_EQ(n.value, c.value);
        }
        // The same texts are numbers for the locale reading, but for those beyond a double.
        const bool beyondDouble = std::string_view(c.text) == "1E+400";
        EXPECT_EQ(platform::readNumber(c.text).has_value(), c.kind != Kind::NotANumber && !beyondDouble);
    }
}

TEST(NumberHelpers, Factorial)
{
    EXPECT_EQ(mathlib::fact(0), 1);
    EXPECT_EQ(mathlib::fact(1), 1);
    // A negative argument gives 1, like 0.
    EXPECT_EQ(mathlib::fact(-3), 1);
    EXPECT_EQ(mathlib::fact(5), 120);
    // 5.5 gives the same as 5.
    EXPECT_EQ(mathlib::fact(5.5), 120);
    EXPECT_NEAR(mathlib::fact(170), 7.257415615307994e306, 1e293);
    // At 171 the result is the fixed 15-digit value 1.7976931348623E+308 rather than infinity.
    EXPECT_EQ(mathlib::fact(171), 1.7976931348623E+308);
}

}  // namespace
