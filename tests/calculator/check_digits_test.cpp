/*
 * Checks gs1CheckDigit three ways: GS1 codes with a known check digit, texts it must refuse, and
 * random digit strings of each data length against python-stdnum's EAN digit.
 */
#include "calculator/check_digits.h"

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

TEST(CheckDigit, KnownIdentifiers)
{
    struct Case {
        const char* what;
        const char* data;
        int digit;
    };
    // Blanks around and between digit groups are dropped, and of 20 digits only the first 17
    // count. Those cases therefore share the digit of their plain form.
    const Case cases[] = {
        {"EAN-13", "400638133393", 1},
        {"EAN-8", "7351353", 7},
        {"SSCC", "10614141123456789", 7},
        {"GLN", "061414100001", 2},
        {"blanks around the digits", "  400638133393 ", 1},
        {"20 digits: the first 17 count", "10614141123456789999", 7},
        {"digits in groups", "4 006381 33393", 1},
        {"all zeros", "000000000000", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto d = calculator::gs1CheckDigit(c.data);
        ASSERT_TRUE(d);
        EXPECT_EQ(*d, c.digit);
    }
}

TEST(CheckDigit, NoDigitForABlankOrAnythingButDigits)
{
    // A letter is refused, not counted 0 ("4006381A3393" gave the digit of 400638103393).
    for (const char* text : {"", "   ", "4006381A3393", "é7351353", "abc", "1e", "--2", "1,2,3", "7351353."}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(calculator::gs1CheckDigit(text));
    }
}

// Random codes of every GS1 length, compared with python-stdnum's EAN check digit.
TEST(CheckDigit, AgreesWithPythonStdnum)
{
    SKIP_IF_ABSENT(reftool::absentPython({"stdnum"}, "python3-stdnum"));

    // A fixed seed, so every run sends the same 240 codes: 6 lengths of 40 codes each.
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> digit(0, 9);
    std::vector<std::string> codes;
    for (int length : {7, 11, 12, 13, 16, 17})
        for (int k = 0; k < 40; ++k) {
            std::string code;
            for (int i = 0; i < length; ++i)
                code += static_cast<char>('0' + digit(random));
            codes.push_back(code);
        }
    // All codes go into one Python list, so the interpreter runs once and prints one digit per
    // line in the order of codes.
    std::string script = "import stdnum.ean\nfor c in [";
    for (const std::string& c : codes)
        script += "'" + c + "',";
    script += "]: print(stdnum.ean.calc_check_digit(c))\n";
    const auto out = reftool::runPython(script);
    ASSERT_TRUE(out);
    // One line per code, or the pairing by index below would compare the wrong codes.
    ASSERT_EQ(out->size(), codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE(codes[i]);
        EXPECT_EQ(calculator::gs1CheckDigit(codes[i]), std::stoi((*out)[i]));
    }
}

}  // namespace
