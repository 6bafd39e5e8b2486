// A saved sheet of visual properties, as the builder's rows set them, read by independent
// CSS parsers: every value one token, and no error from a validator.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "graphics/css_writer.h"
#include "platform/textfile.h"

namespace {

using namespace graphics;

std::filesystem::path writeVisualSheet()
{
    style_css a;
    a.nom = ".Title";
    a.at(1, 3) = {"12", "px"};         // font-size, a <length> with its unit
    a.at(1, 9) = {"1", "pt"};          // letter-spacing
    a.at(1, 12) = {"3", "cm"};         // text-indent
    a.at(1, 16) = {"1", "pc"};         // word-spacing
    a.at(1, 8) = {"bold", ""};         // font-weight
    a.at(1, 10) = {"center", ""};      // text-align
    a.at(1, 2) = {"Arial", " "};       // font-family, unit list left on its blank
    a.at(2, 5) = {"solid", ""};        // border-top-style
    a.at(2, 9) = {"2", "mm"};          // border-top-width
    a.at(3, 6) = {"1.5", "em"};        // margin-top
    a.at(3, 17) = {"0.25", "in"};      // padding-left
    a.at(4, 2) = {"#00FFFF", " "};     // background-color from the palette
    a.at(4, 6) = {"#FF0000", ""};      // color
    a.at(4, 8) = {"2", "ex"};          // line-height
    a.at(4, 13) = {"50", "%"};         // width, a <percentage>
    style_css b;
    b.nom = "a:hover";
    b.at(6, 2) = {"none", ""};         // display
    b.at(5, 8) = {"3", " "};           // z-index
    b.at(1, 11) = {"underline", ""};   // text-decoration
    const auto file = std::filesystem::temp_directory_path() /
                      ("visual_" + std::to_string(::getpid()) + ".css");
    EXPECT_TRUE(platform::writeTextLines(file, savedSheet({a, b})));
    return file;
}

TEST(CssValidation, EveryValueIsOneTokenForTinycss2)
{
    SKIP_IF_ABSENT(reftool::absentPython({"tinycss2"}, "python3-tinycss2"));
    const auto file = writeVisualSheet();
    const std::string script =
        "import sys, tinycss2\n"
        "bad = []\n"
        "rules = tinycss2.parse_stylesheet(open(sys.argv[1], newline='').read(), True, True)\n"
        "count = 0\n"
        "for r in rules:\n"
        " if r.type != 'qualified-rule': bad.append(r.type); continue\n"
        " for d in tinycss2.parse_declaration_list(r.content, True, True):\n"
        "  if d.type != 'declaration': bad.append(d.type); continue\n"
        "  count += 1\n"
        "  v = [t for t in d.value if t.type not in ('whitespace', 'comment')]\n"
        "  if len(v) != 1 or v[0].type not in ('dimension', 'percentage', 'ident', 'hash', 'number'):\n"
        "   bad.append(d.name + ':' + tinycss2.serialize(d.value))\n"
        "print(' '.join(bad) or 'OK %d' % count)\n";
    const auto out = reftool::run(std::string(reftool::kPython) + " -c \"" + script + "\" " + file.string());
    std::filesystem::remove(file);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, "OK 18\n");
}

TEST(CssValidation, CsstreeValidatorFindsNoError)
{
    SKIP_IF_ABSENT(reftool::absentNpm("csstree-validator"));
    const std::string validator = (reftool::npmRoot() / "node_modules/.bin/csstree-validator").string();
    const auto file = writeVisualSheet();
    // The validator exits with an error status when it reports anything (the test then fails).
    const auto out = reftool::run(validator + " " + file.string());
    std::filesystem::remove(file);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, "");
}

}  // namespace
