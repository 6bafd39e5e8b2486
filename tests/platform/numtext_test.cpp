/*
 * Tests the number-text helpers in both directions. It covers formatting doubles and floats in a
 * general form with a chosen decimal separator, and reading typed numbers with either separator
 * while refusing junk instead of reading zero. It also covers reading the leading number of a
 * text, rounding halves to even or away from zero, and fitting single-precision values into a
 * ten-character field.
 */
#include "platform/numtext.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    double value;
    char sep;
    const char* text;
};

// The general number format: 15 significant digits, locale separator, no grouping,
// exponent form outside 1E-4 <= |x| < 1E15.
constexpr FormatCase kFormat[] = {
    {0.1 + 0.2, ',', "0,3"},
    {0.1 + 0.2, '.', "0.3"},
    {1e20, ',', "1E+20"},
    {1.5e-7, ',', "1,5E-07"},
    {-1.5e-7, '.', "-1.5E-07"},
    {1e-4, '.', "0.0001"},
    {9.99e-5, '.', "9.99E-05"},
    {123456789012345.0, '.', "123456789012345"},
    {1e15, '.', "1E+15"},
    {1.21, ',', "1,21"},
    {78.5, ',', "78,5"},
    {-3.0, ',', "-3"},
    {0.0, ',', "0"},
    {-0.0, ',', "0"},
    {1e300, '.', "1E+300"},
    {2.0 / 3.0, '.', "0.666666666666667"},
    {1024.0, ',', "1024"},
    {3.14159265358979, '.', "3.14159265358979"},
    {999999999999999.9, '.', "1E+15"},  // rounds up into the exponent form
    {99999999999999.99, '.', "100000000000000"},
    {0.000123456789012345678, '.', "0.000123456789012346"},
    {-1e-300, ',', "-1E-300"},
    {5e-324, '.', "4.94065645841247E-324"},
    {123.456e-10, ',', "1,23456E-08"},
};

// 999999999999999.9 rounds at 15 digits to 1E15 and so takes the exponent form. The smallest
// subnormal, 5e-324, still shows 15 digits, and -0.0 shows no minus.
TEST(NumberText, GeneralFormat)
{
    for (const auto& c : kFormat) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::formatNumber(c.value, c.sep), c.text);
    }
}

TEST(NumberText, SinglePrecisionKeepsSevenDigits)
{
    // Floats keep 7 significant digits, so 1/3 stops after seven 3s and 12345678 becomes
    // 1.234568E+07.
    EXPECT_EQ(platform::formatSingle(0.1f, ','), "0,1");
    EXPECT_EQ(platform::formatSingle(1.0f / 3.0f, '.'), "0.3333333");
    EXPECT_EQ(platform::formatSingle(12345678.0f, '.'), "1.234568E+07");
}

TEST(NumberText, NonFiniteValuesHaveNoText)
{
    // Infinity and NaN format as an empty text, not as a word or digits.
    EXPECT_EQ(platform::formatNumber(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(platform::formatNumber(std::nan("")), "");
}

struct ReadCase {
    const char* text;
    double value;
};

// Either separator, never grouping; a trailing separator reads as the whole number.
constexpr ReadCase kReadable[] = {
    {"78,", 78.0},   {"78,5", 78.5},      {"78.5", 78.5},   {" -3 ", -3.0},
    {"+2", 2.0},     {"1E-5", 1e-5},      {"1,5E+8", 1.5e8}, {"1e20", 1e20},
    {",5", 0.5},     {"0,00000001", 1e-8}, {"007", 7.0},
};

TEST(NumberText, ReadsLocaleNumbers)
{
    for (const auto& c : kReadable) {
        SCOPED_TRACE(c.text);
        const auto v = platform::readNumber(c.text);
        ASSERT_TRUE(v.has_value());
        EXPECT_DOUBLE_EQ(*v, c.value);
    }
}

TEST(NumberText, JunkFailsInsteadOfReadingZero)
{
    // Grouping blanks, a second separator, a trailing letter, a lone exponent or an overflowing
    // exponent all give no value.
    for (const char* junk : {"", " ", "abc", "1,2,3", "1.234,5", "12a", "E5", "1E", "--1", ",", "1 000", "1E999"}) {
        SCOPED_TRACE(junk);
        EXPECT_FALSE(platform::readNumber(junk).has_value());
    }
}

TEST(NumberText, TooSmallReadsZeroTooLargeFails)
{
    // The text is 1E-11 × 1E-320 = 1E-331, far below the smallest subnormal, so it reads as zero
    // rather than failing.
    const std::string tiny = "0," + std::string(10, '0') + "1E-320";  // 1E-331
    for (const std::string& t : std::vector<std::string>{"1E-400", "1E-330", "2,4E-324", "-1,5e-999",
                                                          "1E-99999999999999999999", tiny}) {
        SCOPED_TRACE(t);
        const auto v = platform::readNumber(t);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, 0.0);
    }
    EXPECT_EQ(platform::readNumber("4,9E-324"), 4.9e-324);  // the smallest double reads as itself
    // 400 zeros make 1E+400, and E-1 only brings it to 1E+399, still above the largest double. The
    // reader must therefore weigh the mantissa digits, not the exponent alone.
    const std::string huge = "1" + std::string(400, '0') + "E-1";  // 1E+399 despite its exponent
    for (const std::string& t : std::vector<std::string>{"1E+400", "-2E309", huge}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(platform::readNumber(t).has_value());
    }
}

TEST(NumberText, LeadingNumberReadsWhatItCan)
{
    EXPECT_DOUBLE_EQ(platform::leadingNumber("12.5 cm"), 12.5);
    // By default a comma ends the number, giving 12. With the second argument true, the comma
    // reads as the decimal mark.
    EXPECT_DOUBLE_EQ(platform::leadingNumber("12,5"), 12.0);
    EXPECT_DOUBLE_EQ(platform::leadingNumber("12,5", true), 12.5);
    // Blanks inside the digits are skipped, so the three digits join into 123, and a text with no
    // leading number gives 0.
    EXPECT_DOUBLE_EQ(platform::leadingNumber(" 1 2 3"), 123.0);
    EXPECT_DOUBLE_EQ(platform::leadingNumber("-2E3x"), -2000.0);
    EXPECT_DOUBLE_EQ(platform::leadingNumber("abc"), 0.0);
    EXPECT_DOUBLE_EQ(platform::leadingNumber(""), 0.0);
    // The same reading that tells a text without a number from a 0.
    EXPECT_EQ(platform::leadingNumberOf("12,5 cm", true), 12.5);
    EXPECT_EQ(platform::leadingNumberOf("0 Kbit/s"), 0.0);
    // An underflowing exponent still counts as a number and gives 0. An overflowing one, like a
    // text with no digits, gives no value.
    EXPECT_EQ(platform::leadingNumberOf("1E-400"), 0.0);
    for (const char* t : {"", "abc", "-", ".", "E5", "1E999"})
        EXPECT_FALSE(platform::leadingNumberOf(t).has_value()) << t;
}

TEST(NumberText, PlainNumberTextsAreThoseTheFormatWrites)
{
    EXPECT_TRUE(platform::isPlainNumberText("12", ','));
    EXPECT_TRUE(platform::isPlainNumberText("-3", ','));
    EXPECT_TRUE(platform::isPlainNumberText("0,5", ','));
    // Only texts the general format would write count, so a leading zero, the other separator or a
    // trailing unit fail.
    EXPECT_FALSE(platform::isPlainNumberText("007", ','));
    EXPECT_FALSE(platform::isPlainNumberText("1.5", ','));
    EXPECT_FALSE(platform::isPlainNumberText("12 km", ','));
    EXPECT_FALSE(platform::isPlainNumberText("Radians", ','));
}

TEST(NumberText, RoundingRules)
{
    // Halves to even.
    EXPECT_DOUBLE_EQ(platform::roundHalfEven(2.5, 0), 2.0);
    EXPECT_DOUBLE_EQ(platform::roundHalfEven(3.5, 0), 4.0);
    EXPECT_DOUBLE_EQ(platform::roundHalfEven(-2.5, 0), -2.0);
    EXPECT_DOUBLE_EQ(platform::roundHalfEven(1234.5678, 2), 1234.57);
    // Halves away from zero, on the decimal text.
    EXPECT_DOUBLE_EQ(platform::roundHalfAway(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(platform::roundHalfAway(-2.5, 0), -3.0);
    // The double nearest 2.675 lies just below it, so rounding the binary value would give 2.67,
    // while the decimal text gives 2.68. A negative digit count rounds to hundreds here: 1250 is a
    // tie, taken away to 1300.
    EXPECT_DOUBLE_EQ(platform::roundHalfAway(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(platform::roundHalfAway(1250, -2), 1300);
    EXPECT_EQ(platform::formatFixed(2.675, 2, ','), "2,68");
    // 9.995 carries through every digit to 10.00, and -0.0004 rounds to zero and is shown without
    // its minus.
    EXPECT_EQ(platform::formatFixed(9.995, 2, '.'), "10.00");
    EXPECT_EQ(platform::formatFixed(-0.0004, 3, '.'), "0.000");
    EXPECT_EQ(platform::formatFixed(0.05, 1, '.'), "0.1");
    EXPECT_EQ(platform::formatFixed(123.0, 0, '.'), "123");
    EXPECT_EQ(platform::formatFixed(1e-7, 2, '.'), "0.00");
}

// Single-precision values in a field of 10 characters: the general form when it fits and
// reads back, else the shortest form that does; values no 10 characters hold get the nearest.
TEST(NumberText, SinglePrecisionInATenColumnField)
{
    const struct {
        float value;
        const char* exact;  // "" when no text of 10 characters reads back to the value
        const char* written;
    } cases[] = {
        {6000.5f, "6000.5", "6000.5"},
        {12345678.f, "12345678", "12345678"},
        {-12345678.f, "-12345678", "-12345678"},
        {1e20f, "1E+20", "1E+20"},
        {3.4e38f, "3.4E+38", "3.4E+38"},
        {0.1f, "0.1", "0.1"},
        {-0.0001234f, "-0.0001234", "-0.0001234"},
        {-1.2345e-5f, "-1.2345E-5", "-1.2345E-5"},  // the general form has 11 characters
        {123456789.f, "123456792", "123456792"},
        {3.4028235e38f, "", "3.40282E38"},
        {-1.2345678e-30f, "", "-1.235E-30"},
    };
    // Floats are 8 apart near 123456789, so the value held is 123456792. FLT_MAX needs
    // 3.4028235E38, 12 characters, so it has no exact text, and 3.40282E38 is the nearest that
    // fits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const auto exact = platform::formatSingleExact(c.value, 10);
        EXPECT_EQ(exact.value_or(""), c.exact);
        const std::string written = platform::formatSingleFitting(c.value, 10);
        EXPECT_EQ(written, c.written);
        EXPECT_LE(written.size(), 10u);
        // Only values with an exact text are checked to read back as the same float.
        if (*c.exact) {
            EXPECT_EQ(static_cast<float>(platform::leadingNumber(written)), c.value);
        }
    }
    EXPECT_FALSE(platform::formatSingleExact(std::numeric_limits<float>::infinity(), 10));
}

}  // namespace
