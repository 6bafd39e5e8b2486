// The surface and curve catalogues against evaluations of their captions in Python
// (check_catalogues.py, check_curves.py beside this file), through the shared runner: an
// absent Python skips as a missing reference, a broken one fails.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

// Runs tests/viewer3d/`script` on the grid dump tool; it ends with "N passed, M failed".
void checkCaptionScript(const std::string& script)
{
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    const std::string path = std::string(TOOLBOX_SOURCE_DIR) + "/tests/viewer3d/" + script;
    const auto out = reftool::run(std::string(reftool::kPython) + " '" + path + "' '" + TOOLBOX_GRID_DUMP + "'");
    ASSERT_TRUE(out);
    std::smatch m;
    static const std::regex tally(R"((\d+) passed, (\d+) failed\s*$)");
    ASSERT_TRUE(std::regex_search(*out, m, tally)) << *out;
    EXPECT_GT(std::stoi(m[1]), 0) << *out;
    EXPECT_EQ(m[2], "0") << *out;
}

}  // namespace

TEST(CaptionScripts, SurfaceCataloguesAgainstPython) { checkCaptionScript("check_catalogues.py"); }

TEST(CaptionScripts, CurveFormulasAgainstPython) { checkCaptionScript("check_curves.py"); }
