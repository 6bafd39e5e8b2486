// The style-sheet writer: declaration lines, the preview pair, the tab text and the saved sheet.
#include "graphics/css_writer.h"
#include "graphics/named_style.h"

#include <gtest/gtest.h>

namespace {

using namespace graphics;
using Lines = std::vector<std::string>;

using graphics_test::named;

// ".title": color #FF0000 (tab 4) and font-size 12 px (tab 1).
style_css title()
{
    // A style with only its name set, then color (tab 4, property 6) and font-size (tab 1,
    // property 3), given in reverse of catalogue order.
    style_css s = named(".title");
    s.at(4, 6) = {"#FF0000", ""};
    s.at(1, 3) = {"12", "px"};
    return s;
}

// The six lines every preview page starts with; the page imports css_builder.css instead of
// holding the sheet itself.
Lines head()
{
    return {"<HTML>", "<HEAD>", "<STYLE type=text/css>@import url(\"css_builder.css\");", "</STYLE>", "</HEAD>", "<BODY>"};
}

// The "try" paragraph that names l twice; preview pages write it twice, so l appears four times.
std::string trySample(const std::string& l)
{
    return "<P class=\"try\">Look at style! Look at style " + l + "! <BR>Look at this style! Look at style " + l + "!</P>";
}

// a is taken by value and appended to, so the vector from head() passed in is the only one
// changed.
Lines concat(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Traced: a unit of one blank adds nothing; a family's two words are joined by a blank; outer
// blanks are trimmed but inner ones kept ("a  b"); blanks between value and unit go ("12 " and "
// px" give "12px"); braces are removed from both parts.
TEST(CssWriter, JoinsValueAndUnit)
{
    struct Case {
        const char* valeur;
        const char* unite;
        const char* expected;
    };
    const Case cases[] = {
        {"12", "px", "12px"},          {"1.5", "em", "1.5em"},   {"50", "%", "50%"},
        {"45", "deg", "45deg"},        {"10", "Khz", "10Khz"},   {"bold", "", "bold"},
        {"12", " ", "12"},             {"Times", "New Roman", "Times New Roman"},
        {" a  b ", "", "a  b"},        {"12 ", " px", "12px"},
        // No brace is written: it would close the block when the sheet is read back.
        {"small-caps }", "", "small-caps"}, {"1{2}", "p}x", "12px"}, {"red", "{ }", "red"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.valeur) + "|" + c.unite);
        EXPECT_EQ(joinValue(c.valeur, c.unite), c.expected);
    }
}

TEST(CssWriter, DeclarationsInCatalogueOrderAndOnlyForCatalogueNames)
{
    style_css s = title();
    s.at(8, 1) = {"x", ""};    // the text tab holds no property
    s.at(1, 17) = {"y", ""};   // tab 1 has 16 properties
    s.at(7, 19) = {"loud", ""};
    s.at(6, 2) = {"{}", ""};   // nothing left to write
    s.at(6, 7) = {" ", " "};
    // Catalogue order puts font-size before color and volume last; tab 8, tab 1's property 17 and
    // the cells that join to nothing write no line.
    EXPECT_EQ(declarationLines(s), (Lines{"font-size: 12px;", "color: #FF0000;", "volume: loud;"}));
}

TEST(CssWriter, PreviewWithoutStyle)
{
    EXPECT_EQ(previewSheet({}, nullptr), (Lines{".try", "{", "}"}));
    EXPECT_EQ(loadStateSheet(), (Lines{".try", "{", "}"}));
    const std::string fixed =
        "<P class=\"try\">Look at this style! Look at this style! <BR>Look at this style! Look at this style!</P>";
    // With no styles, the load-state page holds two fixed sentences, while a later page's samples
    // name the typed text and add two empty paragraphs.
    EXPECT_EQ(loadStatePage(), concat(head(), {fixed, fixed, "</BODY>", "</HTML>"}));
    // Later pages name the style list's text, untrimmed.
    EXPECT_EQ(previewPage({}, " new"),
              concat(head(), {trySample(" new"), trySample(" new"), "<P></P>", "<P></P>", "</BODY>", "</HTML>"}));
}

TEST(CssWriter, PreviewOfOneStyle)
{
    const std::vector<style_css> styles = {title()};
    // The selected style's declarations fill the ".try" block first; each style's own block
    // follows.
    EXPECT_EQ(previewSheet(styles, &styles[0]),
              (Lines{".try", "{", "font-size: 12px;", "color: #FF0000;", "}", ".title", "{", "font-size: 12px;",
                     "color: #FF0000;", "}"}));
    // The style's paragraph uses the class name without its leading dot, and one empty paragraph
    // always follows the list of styles.
    EXPECT_EQ(previewPage(styles, ".title"),
              concat(head(), {trySample(".title"), trySample(".title"), "<P></P>", "<P></P>",
                              "<P class=\"title\">Look at style! Look at style title! <BR>Look at this style! Look at "
                              "style title!</P>",
                              "<P></P>", "</BODY>", "</HTML>"}));
}

TEST(CssWriter, LinkStylesGetNoSample)
{
    const std::vector<style_css> styles = {named("a:hover"), named(".a:link"), named("A:hover")};
    // Lower-case "a:hover" and ".a:link" get no paragraph at all while "A:hover" gets one, so the
    // match on those names is case-sensitive.
    const Lines page = previewPage(styles, "");
    const Lines expected = concat(head(), {trySample(""), trySample(""), "<P></P>", "<P></P>",
                                           "<P class=\"A:hover\">Look at style! Look at style A:hover! <BR>Look at "
                                           "this style! Look at style A:hover!</P>",
                                           "<P></P>", "</BODY>", "</HTML>"});
    EXPECT_EQ(page, expected);
    // All three stay in the sheet.
    EXPECT_EQ(previewSheet(styles, nullptr),
              (Lines{".try", "{", "}", "a:hover", "{", "}", ".a:link", "{", "}", "A:hover", "{", "}"}));
}

TEST(CssWriter, NamesAreEscapedInThePage)
{
    const std::vector<style_css> styles = {named(".x\" onmouseover=\"alert(1)")};
    const Lines page = previewPage(styles, "<script>&");
    // Index 6 is the first sample (after the six head lines) and index 10 the style's paragraph;
    // "<", ">", "&" and the double quote all become entities.
    EXPECT_EQ(page[6], trySample("&lt;script&gt;&amp;"));
    EXPECT_EQ(page[10], "<P class=\"x&quot; onmouseover=&quot;alert(1)\">Look at style! Look at style x&quot; "
                        "onmouseover=&quot;alert(1)! <BR>Look at this style! Look at style x&quot; "
                        "onmouseover=&quot;alert(1)!</P>");
}

TEST(CssWriter, TabTextEndsWithoutLineBreak)
{
    // Lines are joined with CR LF and nothing follows the closing brace; an empty name leaves the
    // text starting with a bare CR LF.
    EXPECT_EQ(cssTabText(title()), ".title\r\n{\r\nfont-size: 12px;\r\ncolor: #FF0000;\r\n}");
    EXPECT_EQ(cssTabText(named("")), "\r\n{\r\n}");
}

TEST(CssWriter, SavedSheetHoldsTheBlocksOnly)
{
    // The saved sheet has no ".try" block and no HTML, and an empty style list saves no lines at
    // all.
    EXPECT_EQ(savedSheet({title(), named("h1")}),
              (Lines{".title", "{", "font-size: 12px;", "color: #FF0000;", "}", "h1", "{", "}"}));
    EXPECT_TRUE(savedSheet({}).empty());
}

}  // namespace
