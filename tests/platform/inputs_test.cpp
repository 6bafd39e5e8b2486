#include "platform/inputs.h"

#include <optional>

#include <gtest/gtest.h>

namespace inputs_test {

using platform::Domain;
using platform::InputRule;

struct TypedCase {
    const char* text;
    std::optional<double> value;
};

// Blanks between groups of three digits of the whole part read as French users write numbers;
// any other blank, and "." or "," as a grouping mark, is refused.
const TypedCase kTyped[] = {
    {"5 411 900", 5411900},
    {"6 378 137", 6378137},
    {"1 234,5", 1234.5},
    {"-1 234.25", -1234.25},
    {"  12 345  ", 12345},
    {"1\xC2\xA0" "000", 1000},             // no-break space
    {"1\xE2\x80\xAF" "000\xE2\x80\xAF" "000", 1000000},  // narrow no-break space
    {"12", 12},
    {"1,5E+8", 1.5e8},
    {"2 3", std::nullopt},
    {"12 34", std::nullopt},
    {"1234 567", std::nullopt},
    {"1 2345", std::nullopt},
    {"1  234", std::nullopt},
    {"1 234 5", std::nullopt},
    {"1 234,567 8", std::nullopt},
    {"1.234.567", std::nullopt},
    {"1,2,3", std::nullopt},
    {"abc", std::nullopt},
    {"1e", std::nullopt},
    {"--2", std::nullopt},
    {"12cm", std::nullopt},
    {"", std::nullopt},
    {"1E309", std::nullopt},
};

TEST(TypedNumbers, ReadGroupedDigitsAndRefuseTheRest)
{
    for (const TypedCase& c : kTyped) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::readTypedNumber(c.text), c.value);
    }
}

struct DomainCase {
    Domain domain;
    double x;
    bool inside;
};

TEST(Domains, HoldTheirEndsAsDeclared)
{
    const DomainCase cases[] = {
        {Domain::positive(), 0, false},        {Domain::positive(), 1e-300, true},
        {Domain::nonNegative(), 0, true},      {Domain::nonNegative(), -1e-300, false},
        {Domain::closed(-90, 90), 90, true},   {Domain::closed(-90, 90), 90.001, false},
        {Domain::closed(-90, 90), -90.001, false},
        {Domain::below(1), 1, false},          {Domain::atMost(1), 1, true},
        {Domain::count(), 1, true},            {Domain::count(), 0, false},
        {Domain::count(), 2.5, false},         {Domain::wholeRange(2, 36), 37, false},
        {Domain::any(), 1e308, true},          {Domain::any(), std::numeric_limits<double>::infinity(), false},
        {Domain::any(), std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const DomainCase& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(c.domain.contains(c.x), c.inside);
    }
}

// An empty box reads its declared value or nothing; junk is never that value.
TEST(Inputs, EmptyBoxReadsItsDeclaredValueAndJunkNothing)
{
    const InputRule required = InputRule::real(Domain::positive());
    const InputRule coefficient = InputRule::real().emptyMeans(0);
    EXPECT_EQ(platform::readInput("", required), std::nullopt);
    EXPECT_EQ(platform::readInput("  ", coefficient), 0.0);
    EXPECT_EQ(platform::readInput("abc", coefficient), std::nullopt);
    EXPECT_EQ(platform::readInput("-1", required), std::nullopt);
    EXPECT_EQ(platform::readInput("2 500,5", required), 2500.5);
    EXPECT_EQ(platform::readInput("3", InputRule::count()), 3.0);
    EXPECT_EQ(platform::readInput("3,5", InputRule::count()), std::nullopt);
    // A blank element not given is taken, and read as no value.
    const InputRule side = InputRule::real(Domain::positive()).blankMeansNotGiven();
    EXPECT_TRUE(platform::takes(" ", side));
    EXPECT_EQ(platform::readInput(" ", side), std::nullopt);
    EXPECT_FALSE(platform::takes("-1", side));
    EXPECT_FALSE(platform::takes(" ", required));
    // Text kinds are read by the window's own check, never as numbers here.
    EXPECT_EQ(platform::readInput("3", InputRule::text(platform::InputKind::Formula)), std::nullopt);
}

// A number past the top is told apart from junk, a blank with its default and a number below.
TEST(Inputs, ANumberPastTheTopIsToldApart)
{
    const InputRule decimals = InputRule::whole(Domain::wholeRange(0, 10000)).emptyMeans(0);
    const struct {
        const char* text;
        bool above;
    } cases[] = {{"12 000", true}, {"12000", true}, {"10000,5", true}, {"1E308", true}, {"10000", false},
                 {"", false},      {"abc", false},  {"12 00", false},   {"-1", false},   {"2,5", false}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::aboveDomain(c.text, decimals), c.above) << c.text;
    EXPECT_TRUE(platform::aboveDomain("1", InputRule::real(Domain::below(1))));
    EXPECT_FALSE(platform::aboveDomain("1E308", InputRule::real()));
}

TEST(Inputs, ResultsOutsideTheirDomainShowNothing)
{
    EXPECT_EQ(platform::within(-460.0, Domain::positive()), std::nullopt);
    EXPECT_EQ(platform::within(std::numeric_limits<double>::infinity(), Domain::any()), std::nullopt);
    EXPECT_EQ(platform::within(std::nullopt, Domain::any()), std::nullopt);
    EXPECT_EQ(platform::within(1.0, Domain::closed(0, 1)), 1.0);
}

}  // namespace inputs_test
