// Digits of e and π against bc, mpmath and the shipped pi.txt; the small and negative counts.
#include "graphics/digits.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

// The decimals bc prints for `expression` at `scale` digits; empty when bc failed (the test
// then fails) or printed no decimals.
std::optional<std::string> bcDecimals(const std::string& expression, int scale)
{
    const auto printed = reftool::run("BC_LINE_LENGTH=0 bc -l",
                                      "scale=" + std::to_string(scale) + "; " + expression + "\n");
    if (!printed)
        return std::nullopt;
    const std::string& out = *printed;
    const auto dot = out.find('.');
    if (dot == std::string::npos)
        return std::nullopt;
    std::string digits;
    for (char ch : out.substr(dot + 1))
        if (ch >= '0' && ch <= '9')
            digits += ch;
    return digits;
}

// Splits "I , DDDD..." into the integer part and the decimals.
std::pair<std::string, std::string> parts(const std::string& text)
{
    const auto sep = text.find(" , ");
    if (sep == std::string::npos)
        return {text, "?"};
    return {text.substr(0, sep), text.substr(sep + 3)};
}

TEST(Digits, EMatchesBc)
{
    SKIP_IF_ABSENT(reftool::absentProgram("bc", "bc"));
    const auto bc = bcDecimals("e(1)", 320);
    ASSERT_TRUE(bc);
    for (int n : {100, 300}) {
        SCOPED_TRACE(n);
        const auto [whole, decimals] = parts(graphics::dec_e(n));
        EXPECT_EQ(whole, "2");
        const std::size_t shown = 4 * (static_cast<std::size_t>(n) / 4 - 1);
        ASSERT_EQ(decimals.size(), shown);
        EXPECT_EQ(decimals, bc->substr(0, shown));
    }
}

TEST(Digits, PiMatchesBcTo1000Decimals)
{
    SKIP_IF_ABSENT(reftool::absentProgram("bc", "bc"));
    const auto bc = bcDecimals("16*a(1/5) - 4*a(1/239)", 1010);
    ASSERT_TRUE(bc);
    for (int n : {8, 100, 1000, 1003}) {
        SCOPED_TRACE(n);
        const auto [whole, decimals] = parts(graphics::dec_pi(n));
        EXPECT_EQ(whole, "3");
        const std::size_t shown = 4 * (static_cast<std::size_t>(n) / 4 - 1);
        ASSERT_EQ(decimals.size(), shown);
        EXPECT_EQ(decimals, bc->substr(0, shown));
    }
}

TEST(Digits, PiTo10000DecimalsMatchesTheShippedFileAndMpmath)
{
    // pi.txt is written by tools/make_pi.sh with bc; every one of the 9996 decimals shown
    // must be right (the time it takes is measured in bench/).
    const auto [whole, decimals] = parts(graphics::dec_pi(10000));
    EXPECT_EQ(whole, "3");
    ASSERT_EQ(decimals.size(), 9996u);

    std::ifstream file(std::string(TOOLBOX_DATA_DIR) + "/pi.txt");
    ASSERT_TRUE(file.good());
    std::string line, fromFile;
    std::getline(file, line);
    EXPECT_EQ(line.rfind("Pi = 3.", 0), 0u);
    while (std::getline(file, line))
        for (char ch : line)
            if (ch >= '0' && ch <= '9')
                fromFile += ch;
    ASSERT_EQ(fromFile.size(), 10000u);
    EXPECT_EQ(decimals, fromFile.substr(0, 9996));

    SKIP_IF_ABSENT(reftool::absentPython({"mpmath"}, "python3-mpmath"));
    const auto mp = reftool::runPython(
        "import sys\nimport mpmath\n"
        "mpmath.mp.dps = 10020\nprint(mpmath.nstr(mpmath.pi, 10010, strip_zeros=False))\n",
        {});
    ASSERT_TRUE(mp);
    ASSERT_EQ(mp->size(), 1u);
    EXPECT_EQ(decimals, mp->front().substr(2, 9996));
}

TEST(Digits, SmallNegativeAndCappedCounts)
{
    struct Case {
        int n;
        const char* e;
        const char* pi;
    };
    const Case cases[] = {
        {-5, "2 , ", "3 , "},         {0, "2 , ", "3 , "},
        {3, "2 , ", "3 , "},          {7, "2 , ", "3 , "},
        {8, "2 , 7182", "3 , 1415"},  {12, "2 , 71828182", "3 , 14159265"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.n);
        EXPECT_EQ(graphics::dec_e(k.n), k.e);
        EXPECT_EQ(graphics::dec_pi(k.n), k.pi);
    }
    // Past the caps the engine stops at them.
    EXPECT_EQ(graphics::dec_e(1000), graphics::dec_e(300));
    EXPECT_EQ(graphics::dec_pi(20000).size(), graphics::dec_pi(10000).size());
}

}  // namespace
