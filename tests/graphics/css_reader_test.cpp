// The style-sheet reader: what the writer writes reads back unchanged, and the line-oriented
// reading of other layouts.
#include "graphics/css_reader.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "graphics/css_writer.h"
#include "graphics/named_style.h"

namespace {

using namespace graphics;

using graphics_test::named;

std::vector<style_css> readText(const std::vector<std::string>& lines) { return readCssLines(lines).styles; }

TEST(CssReader, ReadsBackWhatTheWriterWrites)
{
    std::vector<style_css> styles;
    style_css a = named(".Title");
    a.at(4, 6) = {"#FF0000", ""};
    a.at(1, 3) = {"12", "px"};
    a.at(1, 2) = {"Times", "New Roman"};
    a.at(3, 6) = {"-1.5", "em"};
    styles.push_back(a);
    style_css b = named("DIV.Box");
    b.at(6, 2) = {"none", ""};
    b.at(4, 3) = {"url(Images/Back.PNG)", ""};
    b.at(4, 13) = {"50%", ""};
    b.at(1, 11) = {"none", ""};
    styles.push_back(b);
    style_css c = named("A:hover");
    c.at(7, 19) = {"x-loud", ""};
    c.at(2, 9) = {"0.25", "in"};
    styles.push_back(c);
    styles.push_back(named("h1"));
    EXPECT_EQ(readText(savedSheet(styles)), styles);
}

TEST(CssReader, Declarations)
{
    struct Case {
        const char* line;
        int t, p;
        const char* valeur;
        const char* unite;
    };
    const Case cases[] = {
        {"margin-top: 12px;", 3, 6, "12", "px"},
        {"margin-top: 12 px;", 3, 6, "12", "px"},
        {"margin-top: 12PX;", 3, 6, "12", "px"},
        {"margin-top: 0px;", 3, 6, "0px", ""},
        {"margin-top: 1.50em", 3, 6, "1.5", "em"},
        {"width: 50%;", 4, 13, "50%", ""},
        {"border-top-width: thin;", 2, 9, "thin", ""},
        {"font-family: Arial, Helvetica;", 1, 2, "Arial", ""},
        {"font-family: Times New Roman;", 1, 2, "Times", "New Roman"},
        {"COLOR : Red ;", 4, 6, "Red", ""},
        {"display: none;", 6, 2, "none", ""},
        {"list-style-image: url(Some/File.PNG);", 3, 2, "url(Some/File.PNG)", ""},
        {"\tfont-size:\t2pt;", 1, 3, "2", "pt"},
        {"color: red; width: 5px;", 4, 6, "red;", "width: 5px"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto styles = readText({".s", "{", c.line, "}"});
        ASSERT_EQ(styles.size(), 1u);
        EXPECT_EQ(styles[0].at(c.t, c.p), (CssValue{c.valeur, c.unite}));
        // Nothing else is set.
        style_css only = named(".s");
        only.at(c.t, c.p) = {c.valeur, c.unite};
        EXPECT_EQ(styles[0], only);
    }
}

TEST(CssReader, DeclarationsOutsideTheCatalogueAreDropped)
{
    const auto styles = readText({".s", "{", "border-style: none;", "colour: red;", ": red;", "no colon", "}"});
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_EQ(styles[0], named(".s"));
}

TEST(CssReader, LineOrientedLayout)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"one-line rule", {"h1 { color: red; }"}, {}},
        {"declaration outside braces", {"color: red;"}, {"color: red;"}},
        {"comment outside braces", {"/* head */", "p", "{", "}"}, {"/* head */", "p"}},
        {"same selector twice", {"p", "{", "}", "p", "{", "}"}, {"p", "p"}},
        {"blank lines skipped", {"", "  ", "\t", "p", "{", "}"}, {"p"}},
        // A "}" with no block open is skipped and the depth stays at 0.
        {"unmatched brace", {"}", "q", "{", "r", "}", "s"}, {"q", "s"}},
        {"unmatched braces between rules", {"p", "{", "}", "}", "}", "q", "{", "}"}, {"p", "q"}},
        {"selector on its brace line", {"a", "{", "}", "p {", "}"}, {"a"}},
        {"no selector", {"{", "color: red;", "}"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> names;
        for (const auto& s : readText(c.lines))
            names.push_back(s.nom);
        EXPECT_EQ(names, c.names);
    }
    // The declarations after "p {" go to the style read before it.
    const auto styles = readText({"a", "{", "}", "p {", "color: red;", "}"});
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_EQ(styles[0].at(4, 6).valeur, "red");
}

// Saving what was read and reading it again gives the same styles, round after round.
TEST(CssReader, RoundTripsOfASheetWithStrayBracesKeepItsStyles)
{
    const std::vector<std::string> sheet = {"}", "p", "{", "color: red;", "}", "}", "h1", "{", "}", "} }"};
    std::vector<style_css> styles = readText(sheet);
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles[0].nom, "p");
    EXPECT_EQ(styles[0].at(4, 6).valeur, "red");
    EXPECT_EQ(styles[1].nom, "h1");
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        const auto again = readText(savedSheet(styles));
        EXPECT_EQ(again, styles);
        styles = again;
    }
}

TEST(CssReader, StopsAtTheThousandAndFirstSelector)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= 1001; ++i) {
        lines.push_back(".s" + std::to_string(i));
        lines.push_back("{");
        lines.push_back("color: red;");
        lines.push_back("}");
    }
    const CssReadResult r = readCssLines(lines);
    EXPECT_EQ(r.error, CssReadError::TooManyStyles);
    ASSERT_EQ(r.styles.size(), 1000u);
    EXPECT_EQ(r.styles.back().nom, ".s1000");
    EXPECT_EQ(r.styles.back().at(4, 6).valeur, "red");
    lines.resize(4000);
    EXPECT_EQ(readCssLines(lines).error, CssReadError::None);
}

TEST(CssReader, Files)
{
    const auto dir = std::filesystem::temp_directory_path() / ("css_reader_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    EXPECT_EQ(readCssFile(dir / "missing.css").error, CssReadError::CannotOpen);
    {
        // Line feeds alone, and a Windows-1252 "é".
        std::ofstream out(dir / "lf.css", std::ios::binary);
        out << ".caf\xe9\n{\nfont-size: 9pt;\n}\n";
    }
    const CssReadResult r = readCssFile(dir / "lf.css");
    EXPECT_EQ(r.error, CssReadError::None);
    ASSERT_EQ(r.styles.size(), 1u);
    EXPECT_EQ(r.styles[0].nom, ".caf\xc3\xa9");
    EXPECT_EQ(r.styles[0].at(1, 3), (CssValue{"9", "pt"}));
    std::filesystem::remove_all(dir);
}

}  // namespace
