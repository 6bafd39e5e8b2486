// The surface and curve catalogues against evaluations of their captions in Python
// (check_catalogues.py, check_curves.py beside this file), through the shared runner: an
// absent Python skips as a missing reference, a broken one fails.
#include <optional>
#include <regex>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

std::string captionScriptPath(const std::string& script)
{
    return std::string(TOOLBOX_SOURCE_DIR) + "/tests/viewer3d/" + script;
}

// The tally a script ends with, "N passed, M failed": {N, M}.
std::optional<std::pair<int, int>> captionScriptTally(const std::string& out)
{
    std::smatch m;
    static const std::regex tally(R"((\d+) passed, (\d+) failed\s*$)");
    if (!std::regex_search(out, m, tally))
        return std::nullopt;
    return std::pair(std::stoi(m[1]), std::stoi(m[2]));
}

// Runs tests/viewer3d/`script` on the grid dump tool.
void checkCaptionScript(const std::string& script)
{
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    const auto out = reftool::run(std::string(reftool::kPython) + " '" + captionScriptPath(script) + "' '" +
                                  TOOLBOX_GRID_DUMP + "'");
    ASSERT_TRUE(out);
    const auto tally = captionScriptTally(*out);
    ASSERT_TRUE(tally) << *out;
    EXPECT_GT(tally->first, 0) << *out;
    EXPECT_EQ(tally->second, 0) << *out;
}

}  // namespace

TEST(CaptionScripts, SurfaceCataloguesAgainstPython) { checkCaptionScript("check_catalogues.py"); }

// The surface check on a grid dump whose answers are forged (forged_dump.py): a point moved in
// one grid of an entry fails that grid, named, and the others still pass; a catalogue without
// captions fails the check with a word instead of comparing nothing.
TEST(CaptionScripts, SurfaceCheckFailsOnABrokenEntryOrAnEmptyCatalogue)
{
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    const auto runCheck = [](const std::string& dump) {
        return reftool::run(std::string(reftool::kPython) + " '" + captionScriptPath("check_catalogues.py") + "' " +
                            dump + "; echo \"exit status $?\"");
    };
    const auto plain = runCheck(std::string("'") + TOOLBOX_GRID_DUMP + "'");
    ASSERT_TRUE(plain);
    const auto all = captionScriptTally(plain->substr(0, plain->rfind("exit status")));
    ASSERT_TRUE(all) << *plain;
    ASSERT_EQ(all->second, 0) << *plain;

    const struct {
        const char* forgery;
        const char* reported;
        int failed;  // grids failed; 0 for a check that compares less
    } cases[] = {
        {"shift 'famsurf 5'", "famsurf 5 (1, 0.5, 2, -4) at i=0 j=0", 2},
        {"shift 'csurf4 2 46 1'", "csurf4 2/46 tx=1 at i=0 j=0", 1},
        {"empty 'captions csurf1'", "csurf1: no entry to compare", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forgery);
        const auto out = runCheck(std::string(reftool::kPython) + " '" + captionScriptPath("forged_dump.py") + "' '" +
                                  TOOLBOX_GRID_DUMP + "' " + c.forgery);
        ASSERT_TRUE(out);
        EXPECT_NE(out->find(c.reported), std::string::npos) << *out;
        EXPECT_NE(out->find("exit status 1"), std::string::npos) << *out;
        const auto tally = captionScriptTally(out->substr(0, out->rfind("exit status")));
        ASSERT_TRUE(tally) << *out;
        if (c.failed > 0) {
            EXPECT_EQ(tally->second, c.failed) << *out;
            EXPECT_EQ(tally->first, all->first - c.failed) << *out;
        } else {
            EXPECT_EQ(tally->second, 1) << *out;
            EXPECT_LT(tally->first, all->first) << *out;
        }
    }
}

TEST(CaptionScripts, CurveFormulasAgainstPython) { checkCaptionScript("check_curves.py"); }
