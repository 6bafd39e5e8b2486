/*
 * Checks that trimmed strips, from both ends, only the characters listed in its second argument
 * and keeps blanks inside the text, while trimSpaces strips the space character alone. An input
 * made only of blanks, or an empty one, comes back empty.
 */
#include "platform/text_util.h"

#include <gtest/gtest.h>

namespace {

struct TrimCase {
    std::string_view text;
    std::string_view blanks;
    std::string_view expected;
};

constexpr TrimCase kTrims[] = {
    {"  12/05/2020\t\r\n", " \t\r\n", "12/05/2020"},
    {"\tEUR 1,5 \t", " \t\r\n", "EUR 1,5"},   // blanks inside are kept
    {" \t\r\n ", " \t\r\n", ""},
    {"", " \t\r\n", ""},
    {"\tun ", " ", "\tun"},                    // only the listed characters go
    {"\v12:30\f", " \t\n\v\f\r", "12:30"},
    {"x", " ", "x"},
};

TEST(TextUtil, TrimmedRemovesOnlyTheListedBlanksAtBothEnds)
{
    for (const auto& c : kTrims) {
        SCOPED_TRACE(::testing::Message() << "[" << c.text << "]");
        EXPECT_EQ(platform::trimmed(c.text, c.blanks), c.expected);
    }
}

TEST(TextUtil, TrimSpacesKeepsTabsAndLineEnds)
{
    EXPECT_EQ(platform::trimSpaces("  vingt et un  "), "vingt et un");
    // The tab and the line end stay because only spaces are listed; the accented letter passes
    // through unchanged.
    EXPECT_EQ(platform::trimSpaces(" \tzéro\n "), "\tzéro\n");
    EXPECT_EQ(platform::trimSpaces("    "), "");
}

}  // namespace
