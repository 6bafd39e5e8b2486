#include "calculator/check_digits.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(CheckDigit, KnownIdentifiers)
{
    struct Case {
        const char* what;
        const char* data;
        int digit;
    };
    const Case cases[] = {
        {"EAN-13", "400638133393", 1},
        {"EAN-8", "7351353", 7},
        {"SSCC", "10614141123456789", 7},
        {"GLN", "061414100001", 2},
        {"blanks around the digits", "  400638133393 ", 1},
        {"20 digits: the first 17 count", "10614141123456789999", 7},
        {"letters count 0 and keep their place", "4006381A3393", 0},  // as 400638103393
        {"all zeros", "000000000000", 0},
        {"an accented letter is one character", "é7351353", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto d = calculator::gs1CheckDigit(c.data);
        ASSERT_TRUE(d);
        EXPECT_EQ(*d, c.digit);
    }
}

TEST(CheckDigit, BlankInputHasNoDigit)
{
    EXPECT_FALSE(calculator::gs1CheckDigit(""));
    EXPECT_FALSE(calculator::gs1CheckDigit("   "));
}

// Random codes of every GS1 length, compared with python-stdnum's EAN check digit.
TEST(CheckDigit, AgreesWithPythonStdnum)
{
    const char* python = "/usr/bin/python3";
    if (!std::filesystem::exists(python) ||
        std::system("/usr/bin/python3 -c 'import stdnum.ean' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-stdnum not installed";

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
    std::string script = "import stdnum.ean\nfor c in [";
    for (const std::string& c : codes)
        script += "'" + c + "',";
    script += "]: print(stdnum.ean.calc_check_digit(c))\n";
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "check_digits_stdnum.py";
    {
        std::FILE* f = std::fopen(file.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(script.c_str(), f);
        std::fclose(f);
    }
    std::FILE* pipe = popen(("/usr/bin/python3 " + file.string()).c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, pipe))
        out += buf;
    pclose(pipe);
    std::filesystem::remove(file);

    std::istringstream lines(out);
    std::size_t i = 0;
    for (std::string line; std::getline(lines, line); ++i) {
        ASSERT_LT(i, codes.size());
        SCOPED_TRACE(codes[i]);
        EXPECT_EQ(calculator::gs1CheckDigit(codes[i]), std::stoi(line));
    }
    EXPECT_EQ(i, codes.size());
}

}  // namespace
