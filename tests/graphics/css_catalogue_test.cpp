// The property catalogue: tab sizes, unique names, choice lists, and every name a CSS level 2
// property according to independent lists.
#include "graphics/css_catalogue.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

using graphics::choix_pr;
using graphics::propertyChoices;
using graphics::table_pr;

std::vector<std::string> allNames()
{
    std::vector<std::string> names;
    for (int t = 1; t <= graphics::kCssTabs; ++t)
        for (int p = 1; p <= graphics::kCssProperties; ++p)
            if (!table_pr(p, t).empty())
                names.push_back(table_pr(p, t));
    return names;
}

std::filesystem::path writeNames()
{
    const auto file = std::filesystem::temp_directory_path() / ("css_names_" + std::to_string(::getpid()) + ".txt");
    std::ofstream out(file);
    for (const auto& n : allNames())
        out << n << '\n';
    return file;
}

TEST(CssCatalogue, TabsHoldTheirPropertiesWithoutGaps)
{
    const int sizes[] = {16, 18, 17, 13, 16, 12, 19, 0, 0, 0};
    for (int t = 1; t <= graphics::kCssTabs; ++t) {
        SCOPED_TRACE(t);
        int count = 0;
        while (count < graphics::kCssProperties && !table_pr(count + 1, t).empty())
            ++count;
        EXPECT_EQ(count, sizes[t - 1]);
        for (int p = count + 1; p <= graphics::kCssProperties; ++p)
            EXPECT_EQ(table_pr(p, t), "");
    }
    EXPECT_EQ(allNames().size(), 111u);
    EXPECT_EQ(table_pr(0, 1), "");
    EXPECT_EQ(table_pr(1, 11), "");
}

TEST(CssCatalogue, NamesAreUnique)
{
    std::set<std::string> seen;
    for (const auto& n : allNames())
        EXPECT_TRUE(seen.insert(n).second) << n;
}

TEST(CssCatalogue, ChoiceLists)
{
    // list-style-type: the empty choice and 22 more, the longest list.
    const auto types = propertyChoices(4, 3);
    ASSERT_EQ(types.size(), 23u);
    EXPECT_EQ(types.front(), "");
    EXPECT_EQ(types[1], "disc");
    EXPECT_EQ(types[22], "inherit");
    std::size_t longest = 0;
    for (int t = 1; t <= 7; ++t)
        for (int p = 1; p <= graphics::kCssProperties; ++p) {
            const auto list = propertyChoices(p, t);
            longest = std::max(longest, list.size());
            if (list.empty())
                continue;
            SCOPED_TRACE(table_pr(p, t));
            EXPECT_EQ(choix_pr(1, p, t), "");
            // Every list but "page" ends with "inherit".
            EXPECT_EQ(list.back(), table_pr(p, t) == "page" ? "auto" : "inherit");
        }
    EXPECT_EQ(longest, 23u);
    // "page": the empty choice, "<identifier>", "auto".
    EXPECT_EQ(propertyChoices(11, 5), (std::vector<std::string>{"", "<identifier>", "auto"}));
    // "background-position" offers "center" twice.
    EXPECT_EQ(choix_pr(3, 4, 4), "center");
    EXPECT_EQ(choix_pr(6, 4, 4), "center");
    EXPECT_TRUE(propertyChoices(1, 8).empty());
}

TEST(CssCatalogue, FirstPlaceholder)
{
    struct Case {
        int p, t, expected;
    };
    // font-size: "<length>" is choice 11; line-height: "<number>" before "<length>";
    // font-weight has none.
    const Case cases[] = {{3, 1, 11}, {8, 4, 3}, {8, 1, 0}, {2, 1, 2}, {11, 5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(table_pr(c.p, c.t));
        EXPECT_EQ(graphics::firstPlaceholder(c.p, c.t), c.expected);
    }
}

TEST(CssCatalogue, EveryNameIsACssLevel2PropertyForCssutils)
{
    SKIP_IF_ABSENT(reftool::absentPython({"cssutils"}, "python3-cssutils"));
    const auto file = writeNames();
    // marker-offset and marks were dropped from CSS 2.1, which cssutils' profile follows.
    const auto out = reftool::run(std::string(reftool::kPython) + " -c \"import sys, cssutils\n"
                                      "known = set(cssutils.profile.knownNames) | {'marker-offset', 'marks'}\n"
                                      "print(' '.join(n for n in open(sys.argv[1]).read().split() if n not in known) or 'OK')\" " +
                                      file.string());
    std::filesystem::remove(file);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, "OK\n");
}

TEST(CssCatalogue, EveryNameIsAKnownCssProperty)
{
    SKIP_IF_ABSENT(reftool::absentNpm("known-css-properties"));
    const std::string modules = (reftool::npmRoot() / "node_modules").string();
    const auto file = writeNames();
    const auto out = reftool::run("node -e \"const k = new Set(require('" + modules +
                                      "/known-css-properties').all);"
                                      "const n = require('fs').readFileSync(process.argv[1], 'utf8').split(/\\s+/).filter(Boolean);"
                                      "console.log(n.filter(x => !k.has(x)).join(' ') || 'OK')\" " +
                                      file.string());
    std::filesystem::remove(file);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, "OK\n");
}

// The number a size row writes: "." whatever was typed, nothing for junk or a value the
// property does not take (no negative width), the unit a sheet read back carries kept.
// Property number and tab of a property name.
std::pair<int, int> rowOf(const std::string& name)
{
    for (int t = 1; t <= graphics::kCssTabs; ++t)
        for (int p = 1; p <= graphics::kCssProperties; ++p)
            if (graphics::table_pr(p, t) == name)
                return std::pair(p, t);
    ADD_FAILURE() << name;
    return std::pair(0, 0);
}

TEST(CssCatalogue, SizeRowsWriteNumbersTheSheetTakes)
{
    struct Case {
        const char* property;
        const char* choice;
        const char* typed;
        std::optional<std::string> written;
    };
    const Case cases[] = {
        {"font-size", "<length>", "12,5", "12.5"},
        {"font-size", "<length>", "12.5", "12.5"},
        {"font-size", "<length>", " 1 234 ", "1234"},
        {"font-size", "<length>", "0", "0"},
        {"font-size", "<length>", "3vw", "3vw"},
        {"font-size", "<length>", "1,5REM", "1.5REM"},
        {"font-size", "<percentage>", "150", "150"},
        {"font-size", "<length>", "-5", std::nullopt},
        {"font-size", "<length>", "abc", std::nullopt},
        {"font-size", "<length>", "abcpx", std::nullopt},
        {"font-size", "<length>", "12e", std::nullopt},
        {"font-size", "<length>", "1,2,3", std::nullopt},
        {"font-size", "<length>", "1E308", std::nullopt},
        {"font-size", "<length>", "", std::nullopt},
        {"width", "<length>", "-5", std::nullopt},
        {"padding-left", "<length>", "-0,5", std::nullopt},
        {"margin-left", "<length>", "-5", "-5"},
        {"text-indent", "<percentage>", "-10", "-10"},
        {"z-index", "<integer>", "-3", "-3"},
        {"z-index", "<integer>", "2,5", std::nullopt},
        {"orphans", "<integer>", "0", std::nullopt},
        {"elevation", "<angle>", "-90", "-90"},
        {"elevation", "<angle>", "91", std::nullopt},
        {"volume", "<number>", "101", std::nullopt},
        // A unit the property takes in none of its kinds is no value there; a percentage read
        // back from a sheet stands beside the length placeholder.
        {"font-size", "<length>", "12deg", std::nullopt},
        {"font-size", "<length>", "50%", "50%"},
        {"border-top-width", "<length>", "50%", std::nullopt},
        {"z-index", "<integer>", "3px", std::nullopt},
        {"line-height", "<number>", "1,5em", "1.5em"},
        {"elevation", "<angle>", "45deg", "45deg"},
        {"elevation", "<angle>", "45px", std::nullopt},
        {"pause", "<time>", "250ms", "250ms"},
        {"pitch", "<frequency>", "120Hz", "120Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " " + c.choice + " \"" + c.typed + "\"");
        const auto [p, t] = rowOf(c.property);
        const auto domain = graphics::cssNumberDomain(p, t, c.choice);
        ASSERT_TRUE(domain.has_value());
        EXPECT_EQ(graphics::cssNumber(c.typed, *domain, graphics::cssUnits(p, t)), c.written);
    }
    // Other choices hold free text: a colour, an address.
    const auto [p, t] = rowOf("color");
    EXPECT_FALSE(graphics::cssNumberDomain(p, t, "<color>").has_value());
    EXPECT_FALSE(graphics::cssNumberDomain(p, t, "inherit").has_value());
}

// What a row's value and unit lists take: keywords in any case, numbers its placeholders take,
// several of those, free text where a placeholder stands for it; units the property takes.
TEST(CssCatalogue, ValuesAndUnitsAPropertyTakes)
{
    const struct {
        const char* property;
        const char* typed;
        bool value;
    } values[] = {
        {"font-size", "LARGE", true},         {"font-size", "1,5em", true},       {"font-size", "12deg", false},
        {"font-size", "-5px", false},         {"font-size", "", true},            {"font-weight", "bold", true},
        {"font-weight", "heavy", false},      {"text-decoration", "underline overline", true},
        {"text-decoration", "underline abc", false},                              {"color", "rgb(1, 2, 3)", true},
    };
    for (const auto& c : values) {
        const auto [p, t] = rowOf(c.property);
        EXPECT_EQ(graphics::cssValueTaken(p, t, c.typed), c.value) << c.property << " \"" << c.typed << "\"";
    }
    const auto [p, t] = rowOf("font-size");
    for (const char* unit : {"px", "PX", "%", " "})
        EXPECT_TRUE(graphics::cssUnitTaken(p, t, unit)) << unit;
    for (const char* unit : {"deg", "abc"})
        EXPECT_FALSE(graphics::cssUnitTaken(p, t, unit)) << unit;
    EXPECT_EQ(graphics::cssNumberTaken(p, t, "1,5em"), "1.5em");
    EXPECT_TRUE(graphics::cssOffers(p, t, "Large"));
    const auto samples = graphics::cssValueSamples(rowOf("font-weight").first, rowOf("font-weight").second);
    ASSERT_TRUE(samples.has_value());
    EXPECT_NE(samples->first, samples->second);
}

}  // namespace
