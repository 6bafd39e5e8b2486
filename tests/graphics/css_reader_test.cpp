// The style-sheet reader: the builder's own layout reads as written, the common layouts of
// other programs land under their selectors, and a read sheet saved and read again is the same.
#include "graphics/css_reader.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "graphics/css_writer.h"
#include "graphics/named_style.h"

namespace {

using namespace graphics;

using graphics_test::named;
using graphics_test::summary;

// Keeps only the styles from readCssLines and drops the read error, so a test using this cannot
// see TooManyStyles or any other error.
std::vector<style_css> readText(const std::vector<std::string>& lines) { return readCssLines(lines).styles; }

// Turns each style into its one-line summary in reading order, so whole sheets compare as lists
// such as "p { color: red; }" and a failure shows the rule that differs.
std::vector<std::string> summaries(const std::vector<style_css>& styles)
{
    std::vector<std::string> out;
    for (const auto& s : styles)
        out.push_back(summary(s));
    return out;
}

TEST(CssReader, ReadsBackWhatTheWriterWrites)
{
    std::vector<style_css> styles;
    style_css a = named(".Title");
    // style_css::at takes the tab first and the property second, the reverse of table_pr(p, t); 4,
    // 6 is color, as the Declarations cases show.
    a.at(4, 6) = {"#FF0000", ""};
    a.at(1, 3) = {"12", "px"};
    // A font family of several words keeps its first word as the value and the rest in the unit;
    // the writer joins them with a blank and the reader splits them at the same place.
    a.at(1, 2) = {"Times", "New Roman"};
    a.at(3, 6) = {"-1.5", "em"};
    styles.push_back(a);
    style_css b = named("DIV.Box");
    b.at(6, 2) = {"none", ""};
    // The letter case inside url(...) must survive the round trip unchanged.
    b.at(4, 3) = {"url(Images/Back.PNG)", ""};
    b.at(4, 13) = {"50%", ""};
    b.at(1, 11) = {"none", ""};
    styles.push_back(b);
    style_css c = named("A:hover");
    c.at(7, 19) = {"x-loud", ""};
    c.at(2, 9) = {"0.25", "in"};
    styles.push_back(c);
    // A style with no value set must still come back, as an empty block.
    styles.push_back(named("h1"));
    // Styles compare whole, so a cell the reader sets wrongly or leaves out fails here, as well as
    // the name.
    EXPECT_EQ(readText(savedSheet(styles)), styles);
}

// A sheet in the builder's own layout, with the texts a user may type into names and values,
// reads to the styles it was written from, and is written again byte for byte.
TEST(CssReader, BuilderLayoutReadsAsWritten)
{
    // Written exactly as savedSheet lays out `expected`: selector line, "{", one declaration per
    // line, "}"; it includes quotes, an apostrophe, an attribute selector, @page and semicolons
    // inside url(...) and inside quotes.
    const std::vector<std::string> sheet = {
        ".Title", "{", "font-family: \"Comic Sans MS\";", "font-size: 12px;", "color: #FF0000;", "}",
        "a[href='x.htm'] > b", "{", "font-family: Child's Play;", "margin-top: -2px;", "}",
        "@page", "{", "margin-top: 1cm;", "}",
        "*", "{", "background-image: url(a;b/c.png);", "content: \"a;b\";", "}",
        "h1, h2", "{", "}",
    };
    std::vector<style_css> expected;
    style_css a = named(".Title");
    // The quoted family splits at its first blank like an unquoted one: the opening quote stays on
    // the value and the closing one ends up in the unit.
    a.at(1, 2) = {"\"Comic", "Sans MS\""};
    a.at(1, 3) = {"12", "px"};
    a.at(4, 6) = {"#FF0000", ""};
    expected.push_back(a);
    style_css b = named("a[href='x.htm'] > b");
    b.at(1, 2) = {"Child's", "Play"};
    b.at(3, 6) = {"-2", "px"};
    expected.push_back(b);
    style_css c = named("@page");
    c.at(3, 6) = {"1", "cm"};
    expected.push_back(c);
    style_css d = named("*");
    // The semicolons inside url(...) and inside the quotes do not end these declarations.
    d.at(4, 3) = {"url(a;b/c.png)", ""};
    d.at(6, 7) = {"\"a;b\"", ""};
    expected.push_back(d);
    // A selector list is kept as one style named "h1, h2".
    expected.push_back(named("h1, h2"));
    // Checked first and fatal: unless the sheet is the writer's exact output, reading it back
    // proves nothing about reading the builder's own layout.
    ASSERT_EQ(savedSheet(expected), sheet);
    EXPECT_EQ(readText(sheet), expected);
}

TEST(CssReader, Declarations)
{
    struct Case {
        const char* line;
        int t, p;
        const char* valeur;
        const char* unite;
    };
    // Traced rules: "12 px" gives value 12 and unit px; a zero keeps its unit stuck on ("0px", no
    // unit); "PX" is lowered; "1.50em" loses its trailing zero; a percent stays on its value; a
    // font list is cut at its first comma; the property name's case and the blanks around the
    // colon do not matter, while the value's case is kept.
    const Case cases[] = {
        {"margin-top: 12px;", 3, 6, "12", "px"},
        {"margin-top: 12 px;", 3, 6, "12", "px"},
        // A unit after a blank reads as the writer writes it back: stuck to its value.
        {"margin-top: 0 px;", 3, 6, "0px", ""},
        {"width: 50 %;", 4, 13, "50%", ""},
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
        // No value or unit holds a brace, even one inside quotes.
        {"content: \"{x}\";", 6, 7, "\"x\"", ""},
        {"font-family: 'a' '{b}';", 1, 2, "'a'", "'b'"},
    };
    // Each declaration is wrapped in a one-rule sheet ".s { ... }", so only the declaration's
    // parsing varies between cases.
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
    // Straight into a style, as the reader hands a declaration over.
    style_css s;
    // rempl parses one declaration into s; the closing " }" at the end of the line must not reach
    // the value.
    rempl("font-variant: small-caps }", s);
    EXPECT_EQ(s.at(1, 7), (CssValue{"small-caps", ""}));
}

TEST(CssReader, DeclarationsOutsideTheCatalogueAreDropped)
{
    // A misspelt name, an empty name and a line with no colon all leave the style equal to a bare
    // ".s".
    const auto styles = readText({".s", "{", "border-style: none;", "colour: red;", ": red;", "no colon", "}"});
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_EQ(styles[0], named(".s"));
}

// Sheets in each layout and what they read to. `css`: plain CSS, whose rules tinycss2 finds
// as well.
struct Sheet {
    // Label passed to SCOPED_TRACE so a failing row names its layout.
    const char* what;
    std::vector<std::string> lines;
    // Expected summaries; a "|" separates value from unit, so "5|px" is value 5 with unit px,
    // while "0px" and "50%" are one value with no unit.
    std::vector<std::string> styles;
    // Only rows with this set are fed to SameRulesAsTinycss2; the others are checked by Layouts
    // and ReadWriteReadIsStable alone.
    bool css;
};

// Built once in a function-local static and shared by Layouts, ReadWriteReadIsStable and
// SameRulesAsTinycss2.
const std::vector<Sheet>& sheets()
{
    // Notable rows: rules nested in @media are dropped, leaving "@media print { }"; @font-face
    // keeps font-family but not src; a summary lists properties in catalogue order, so
    // font-variant (tab 1) comes before color (tab 4); a comment between two characters becomes a
    // blank ("a/ *b"); a repeated selector stays as two styles; a declaration outside any braces
    // becomes a selector.
    static const std::vector<Sheet> all = {
        {"builder's layout",
         {".Title", "{", "font-family: Times New Roman;", "font-size: 12px;", "color: #FF0000;", "}", "A:hover", "{", "}"},
         {".Title { font-family: Times|New Roman; font-size: 12|px; color: #FF0000; }", "A:hover { }"},
         true},
        {"selector and brace on one line",
         {"p {", "  color: red;", "  width: 5px;", "}", "h1 {", "}"},
         {"p { color: red; width: 5|px; }", "h1 { }"},
         true},
        {"whole rules on one line",
         {"h1 { color: red; }", "h2 { color: blue; width: 5px }"},
         {"h1 { color: red; }", "h2 { color: blue; width: 5|px; }"},
         true},
        {"minified", {"a{color:red}b,i{width:5px;color:blue}.c>d{display:none}"},
         {"a { color: red; }", "b,i { color: blue; width: 5|px; }", ".c>d { display: none; }"},
         true},
        {"selector lists over several lines",
         {"h1,", "h2,", "h3 {", "color: red;", "}", "p,", "\tq", "{", "width: 5px;", "}"},
         {"h1, h2, h3 { color: red; }", "p, q { width: 5|px; }"},
         true},
        {"declaration followed by the closing brace",
         {"p.a", "{", "color: red;", "font-variant: small-caps }"},
         {"p.a { font-variant: small-caps; color: red; }"},
         true},
        {"declarations beside both braces", {"q { color: blue;", "width: 5px; }", "r", "{ color: red; }"},
         {"q { color: blue; width: 5|px; }", "r { color: red; }"},
         true},
        {"two declarations on one line",
         {".s", "{", "color: red; width: 5px;", "}"},
         {".s { color: red; width: 5|px; }"},
         true},
        {"braces inside quotes",
         {"a[title=\"{x}\"] { color: red }", "p { content: \"}\"; color: blue }"},
         {"a[title=\"{x}\"] { color: red; }", "p { color: blue; content: \"\"; }"},
         true},
        {"braces inside comments",
         {"/* p { color: green } */", "/* header", "   h1 { } */", "p { color: red } /* } */",
          "q /* { */ { width: 5px /* ; color: blue */ }"},
         {"p { color: red; }", "q { width: 5|px; }"},
         true},
        {"semicolon inside parentheses", {"p { background-image: url(a;b.png); color: red }"},
         {"p { background-image: url(a;b.png); color: red; }"},
         true},
        {"declaration over several lines",
         {"p {", "  font-family:", "    Arial,", "    sans-serif;", "  color:", "    red", "}"},
         {"p { font-family: Arial; color: red; }"},
         true},
        {"statements", {"@charset \"utf-8\";@import url(\"a.css\");", "p{color:red}", "@import \"b.css\";"},
         {"p { color: red; }"},
         true},
        {"blocks inside a block",
         {"@media print {", "  p { color: red }", "  q { width: 5px }", "}", "h1 { color: blue }",
          "@font-face { font-family: Foo; src: url(foo.woff) }"},
         {"@media print { }", "h1 { color: blue; }", "@font-face { font-family: Foo; }"},
         true},
        {"units after a blank", {"p { margin-top: 0 px; width: 50 %; font-size: 12 px; font-family: Arial Black }"},
         {"p { font-family: Arial|Black; font-size: 12|px; margin-top: 0px; width: 50%; }"},
         false},
        {"slash, comment, star", {"a//**/*b { color: red }", "c { color: blue }"},
         {"a/ *b { color: red; }", "c { color: blue; }"},
         false},
        {"quote left open before a comma", {"a'x,", "b'{y'", "{ color: red }"},
         {"a'x, { }", "b'{y' { color: red; }"},
         false},
        {"same selector twice", {"p", "{", "}", "p", "{", "}"}, {"p { }", "p { }"}, true},
        {"blank lines", {"", "  ", "\t", "p", "{", "}"}, {"p { }"}, true},
        // Layouts of the line-by-line reading, kept.
        {"declaration outside braces", {"color: red;"}, {"color: red; { }"}, false},
        {"lines of selectors", {"a", "b", "{", "color: red;", "}"}, {"a { }", "b { color: red; }"}, false},
        {"brace alone after a block", {"a", "{", "}", "{", "color: red;", "}"}, {"a { color: red; }"}, false},
        {"no selector", {"{", "color: red;", "}"}, {}, false},
        // A "}" with no block open is skipped with the text before it on its line.
        {"unmatched brace", {"}", "q", "{", "r", "}", "s"}, {"q { }", "s { }"}, false},
        {"unmatched braces between rules", {"p", "{", "}", "}", "color: red }", "q", "{", "}"}, {"p { }", "q { }"}, false},
        {"unmatched brace before a rule", {"} p { color: red } }", "q { width: 5px }"},
         {"p { color: red; }", "q { width: 5|px; }"},
         false},
    };
    return all;
}

TEST(CssReader, Layouts)
{
    for (const Sheet& sheet : sheets()) {
        SCOPED_TRACE(sheet.what);
        // Summaries are compared rather than styles, so a mismatch prints both sheets as readable
        // rule lines.
        EXPECT_EQ(summaries(readText(sheet.lines)), sheet.styles);
    }
}

// Saving what was read and reading it again gives the same styles and the same file.
TEST(CssReader, ReadWriteReadIsStable)
{
    for (const Sheet& sheet : sheets()) {
        SCOPED_TRACE(sheet.what);
        // The second read must equal the first, and the second save must repeat the first byte for
        // byte, so after one read the writer's layout reads back unchanged, even for the rows with
        // stray braces or declarations outside braces.
        const auto first = readText(sheet.lines);
        const auto saved = savedSheet(first);
        const auto second = readText(saved);
        EXPECT_EQ(second, first);
        EXPECT_EQ(savedSheet(second), saved);
    }
}

TEST(CssReader, RoundTripsOfASheetWithStrayBracesKeepItsStyles)
{
    // Stray "}" before the first rule, between rules and two at the end; only "p" (with its color)
    // and "h1" survive.
    const std::vector<std::string> sheet = {"}", "p", "{", "color: red;", "}", "}", "h1", "{", "}", "} }"};
    std::vector<style_css> styles = readText(sheet);
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles[0].nom, "p");
    EXPECT_EQ(styles[0].at(4, 6).valeur, "red");
    EXPECT_EQ(styles[1].nom, "h1");
    // Each round saves and reads the previous round's result, so any change that builds up over
    // repeated saves fails in some round.
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        const auto again = readText(savedSheet(styles));
        EXPECT_EQ(again, styles);
        styles = again;
    }
}

// tinycss2 finds the same selectors, and the same values for the properties the builder knows
// (cut at their first comma and without braces, as the builder keeps them).
TEST(CssReader, SameRulesAsTinycss2)
{
    // Skipped when the helper reports Python or the tinycss2 module absent.
    SKIP_IF_ABSENT(reftool::absentPython({"tinycss2"}, "python3-tinycss2"));
    // The process id in the directory name keeps concurrent runs from sharing files.
    const auto dir = std::filesystem::temp_directory_path() / ("css_tinycss2_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // Every catalogue name, one per line; the script keeps only declarations with these names,
        // as the reader drops all others.
        std::ofstream names(dir / "names.txt");
        for (int t = 1; t <= kCssTabs; ++t)
            for (int p = 1; p <= kCssProperties; ++p)
                if (!table_pr(p, t).empty())
                    names << table_pr(p, t) << '\n';
    }
    // For each qualified rule and each at-rule with a block, the script prints the blank-collapsed
    // prelude and its known declarations sorted by name; each value is cut at its first comma and
    // stripped of braces. At-rules without a block, such as @charset and @import, are skipped, and
    // a name declared twice keeps its last value.
    const std::string script =
        "import sys, tinycss2\n"
        "known = set(open(sys.argv[1]).read().split())\n"
        "def norm(s): return ' '.join(s.split())\n"
        "for r in tinycss2.parse_stylesheet(open(sys.argv[2], encoding='utf-8', newline='').read(), True, True):\n"
        " if r.type == 'at-rule' and r.content is not None:\n"
        "  name = '@' + r.at_keyword + ' ' + tinycss2.serialize(r.prelude)\n"
        " elif r.type == 'qualified-rule':\n"
        "  name = tinycss2.serialize(r.prelude)\n"
        " else:\n"
        "  continue\n"
        " values = {}\n"
        " for d in tinycss2.parse_declaration_list(r.content, True, True):\n"
        "  if d.type == 'declaration' and d.lower_name in known:\n"
        "   v = tinycss2.serialize(d.value).split(',')[0].replace('{', '').replace('}', '')\n"
        "   values[d.lower_name] = norm(v)\n"
        " print(norm(name) + ' {' + ''.join(' %s: %s;' % kv for kv in sorted(values.items())) + ' }')\n";
    {
        // The temporary stream is closed at the end of this statement, so the script is on disk
        // before Python runs it.
        std::ofstream(dir / "compare.py") << script;
    }
    for (const Sheet& sheet : sheets()) {
        if (!sheet.css)
            continue;
        SCOPED_TRACE(sheet.what);
        {
            // Binary mode with explicit CR LF puts the same line ends in the file on every
            // platform; the script opens it with newline='' so tinycss2 sees them untranslated
            // too.
            std::ofstream out(dir / "sheet.css", std::ios::binary);
            for (const auto& line : sheet.lines)
                out << line << "\r\n";
        }
        const auto out = reftool::run(std::string(reftool::kPython) + " " + (dir / "compare.py").string() + " " +
                                      (dir / "names.txt").string() + " " + (dir / "sheet.css").string());
        ASSERT_TRUE(out.has_value());
        std::string ours;
        // Rebuilds the script's line format from our styles: "name { prop: value; ... }" followed
        // by a newline.
        for (const style_css& s : readText(sheet.lines)) {
            std::vector<std::string> values;
            // The catalogue is walked tab by tab, but the pairs are sorted below, as the script
            // sorts its own, so the catalogue's order does not matter.
            for (int t = 1; t <= kCssTabs; ++t)
                for (int p = 1; p <= kCssProperties; ++p)
                    if (!s.at(t, p).valeur.empty())
                        values.push_back(" " + table_pr(p, t) + ": " + joinValue(s.at(t, p).valeur, s.at(t, p).unite) + ";");
            std::sort(values.begin(), values.end());
            std::string name;
            // Drops leading blanks and collapses each run of blanks to one, as the script's norm()
            // does to the prelude; e.g. "h1,  h2" becomes "h1, h2".
            for (char c : s.nom)
                if (c != ' ' || (!name.empty() && name.back() != ' '))
                    name += c;
            ours += name + " {";
            for (const auto& v : values)
                ours += v;
            ours += " }\n";
        }
        EXPECT_EQ(ours, *out);
    }
    std::filesystem::remove_all(dir);
}

TEST(CssReader, StopsAtTheThousandAndFirstSelector)
{
    std::vector<std::string> lines;
    // 1001 rules of four lines each: the reader must stop with TooManyStyles and keep the first
    // 1000, the last still holding its color.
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
    // Cutting to 4000 lines leaves exactly 1000 rules, which read with no error: the limit is hit
    // only by the 1001st selector.
    lines.resize(4000);
    EXPECT_EQ(readCssLines(lines).error, CssReadError::None);
    // One line of minified rules counts its selectors the same way.
    std::string minified;
    for (int i = 1; i <= 1001; ++i)
        minified += ".s" + std::to_string(i) + "{color:red}";
    const CssReadResult m = readCssLines({minified});
    EXPECT_EQ(m.error, CssReadError::TooManyStyles);
    EXPECT_EQ(m.styles.size(), 1000u);
}

TEST(CssReader, Files)
{
    // The gtest random seed names the directory so that separate runs with different seeds use
    // separate files.
    const auto dir = std::filesystem::temp_directory_path() / ("css_reader_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    EXPECT_EQ(readCssFile(dir / "missing.css").error, CssReadError::CannotOpen);
    {
        // Line feeds alone, and a Windows-1252 "é".
        std::ofstream out(dir / "lf.css", std::ios::binary);
        // The lone byte is not valid UTF-8; the name must come back as the UTF-8 bytes C3 A9, as
        // the reader converts Windows-1252 input.
        out << ".caf\xe9\n{\nfont-size: 9pt;\n}\n";
    }
    const CssReadResult r = readCssFile(dir / "lf.css");
    EXPECT_EQ(r.error, CssReadError::None);
    ASSERT_EQ(r.styles.size(), 1u);
    EXPECT_EQ(r.styles[0].nom, ".caf\xc3\xa9");
    EXPECT_EQ(r.styles[0].at(1, 3), (CssValue{"9", "pt"}));
    {
        // UTF-16 little-endian after its byte-order mark, CR LF line ends.
        const std::u16string text = u"p.caf\u00e9 {\r\n  color: red;\r\n}\r\n";
        std::ofstream out(dir / "utf16.css", std::ios::binary);
        out << "\xFF\xFE";
        for (char16_t c : text)
            out << static_cast<char>(c & 0xFF) << static_cast<char>(c >> 8);
    }
    const CssReadResult u = readCssFile(dir / "utf16.css");
    EXPECT_EQ(u.error, CssReadError::None);
    ASSERT_EQ(u.styles.size(), 1u);
    EXPECT_EQ(u.styles[0].nom, "p.caf\xc3\xa9");
    EXPECT_EQ(u.styles[0].at(4, 6), (CssValue{"red", ""}));
    std::filesystem::remove_all(dir);
}

}  // namespace
