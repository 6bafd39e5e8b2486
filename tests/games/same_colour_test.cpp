// Same-colour groups: the deal's colours, group sizes against scipy.ndimage.label, the removal
// order, points, falling balls, closing columns and the cleared-grid bonus.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "games/same_colour.h"
#include "games/draws.h"

namespace {

using games::SameColourGame;

// A grid from columns given bottom row last ("..rrb" is rows 5 to 9 of a column; '.' empty);
// missing columns are empty.
SameColourGame grid(std::initializer_list<const char*> columns)
{
    SameColourGame g;
    int c = 0;
    for (const char* column : columns) {
        const std::string s(column);
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i] != '.')
                g.cells[c * games::kGroupRows + games::kGroupRows - static_cast<int>(s.size()) + static_cast<int>(i)] = s[i];
        ++c;
    }
    return g;
}

int cell(int column, int row) { return column * games::kGroupRows + row; }

TEST(SameColour, NewGridHolds84Red83Blue83Green)
{
    for (std::uint32_t seed : {1u, 2u, 77u}) {
        SameColourGame g;
        g.score = 12;
        g.new_grid(games_test::sourceDraw(seed));
        EXPECT_EQ(std::count(g.cells.begin(), g.cells.end(), 'r'), 84);
        EXPECT_EQ(std::count(g.cells.begin(), g.cells.end(), 'b'), 83);
        EXPECT_EQ(std::count(g.cells.begin(), g.cells.end(), 'v'), 83);
        EXPECT_EQ(g.score, 0);
    }
    // Every draw 0: the balls fill the cells in order, red, blue, green...
    SameColourGame g;
    g.new_grid([] { return 0.0f; });
    EXPECT_EQ(std::string(g.cells.begin(), g.cells.begin() + 4), "rbvr");
}

TEST(SameColour, GroupSizesAgreeWithScipy)
{
    SKIP_IF_ABSENT(reftool::absentPython({"numpy", "scipy"}, "python3-numpy python3-scipy"));
    std::vector<SameColourGame> grids;
    std::ostringstream in;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        SameColourGame g;
        g.new_grid(games_test::sourceDraw(seed));
        // Later grids after a few moves, with holes and closed columns.
        for (int move = 0; move < static_cast<int>(seed % 8) * 5; ++move)
            for (int k = (move * 53) % games::kGroupCells; k < games::kGroupCells; ++k)
                if (g.play(k) > 0)
                    break;
        grids.push_back(g);
        for (char c : g.cells)
            in << (c ? c : '.');
        in << '\n';
    }
    const auto out = reftool::run(std::string(reftool::kPython) + " " TOOLBOX_SOURCE_DIR "/tests/games/group_sizes.py", in.str());
    ASSERT_TRUE(out.has_value());
    std::istringstream lines(*out);
    for (std::size_t i = 0; i < grids.size(); ++i)
        for (int k = 0; k < games::kGroupCells; ++k) {
            int size = -1;
            ASSERT_TRUE(lines >> size);
            const std::vector<int> group = grids[i].group(k);
            // A lone ball is no group; otherwise the group holds k once and only its colour.
            EXPECT_EQ(static_cast<int>(group.size()), size > 1 ? size : 0) << "grid " << i << " cell " << k;
            if (!group.empty()) {
                EXPECT_EQ(group.front(), k);
            }
        }
}

TEST(SameColour, RemovalOrderAndPoints)
{
    // Column 1 holds r above r above b; column 2 r beside the middle one.
    SameColourGame g = grid({"rrb", ".r."});
    // Click the top red (row 7): then below it (row 8), then right of that one.
    EXPECT_EQ(g.group(cell(0, 7)), (std::vector<int>{cell(0, 7), cell(0, 8), cell(1, 8)}));
    EXPECT_TRUE(g.group(cell(0, 9)).empty());  // the blue ball is alone
    EXPECT_TRUE(g.group(cell(3, 3)).empty());  // empty cell

    EXPECT_EQ(games::group_points(2), 3);
    EXPECT_EQ(games::group_points(10), 55);
    SameColourGame two = grid({"rrb", "vvv"});
    EXPECT_EQ(two.play(cell(0, 8)), 2);
    EXPECT_EQ(two.score, 3);
    EXPECT_EQ(two.lastGroup, 2);
    // The blue ball stays at the bottom of column 1.
    EXPECT_EQ(two.cells[cell(0, 9)], 'b');
    EXPECT_EQ(two.cells[cell(0, 8)], 0);
}

TEST(SameColour, BallsFallAndEmptyColumnsClose)
{
    // Column 1: a green over two reds; removing the reds lets the green fall to the bottom.
    SameColourGame g = grid({"vrr", "bbv"});
    g.play(cell(0, 8));
    EXPECT_EQ(g.cells[cell(0, 9)], 'v');
    EXPECT_EQ(g.cells[cell(0, 8)], 0);

    // Column 2 emptied: columns 3 and 4 move one column left.
    SameColourGame c = grid({"bv", "rr", "vb", ".b"});
    EXPECT_EQ(c.play(cell(1, 8)), 2);
    EXPECT_EQ(c.cells[cell(1, 8)], 'v');
    EXPECT_EQ(c.cells[cell(1, 9)], 'b');
    EXPECT_EQ(c.cells[cell(2, 9)], 'b');
    EXPECT_EQ(c.cells[cell(3, 9)], 0);
    EXPECT_EQ(c.cells[cell(0, 9)], 'v');  // column 1 stays

    // Two empty columns at once.
    SameColourGame d = grid({"b", "r", "r", "v"});
    d.play(cell(1, 9));
    EXPECT_EQ(d.cells[cell(0, 9)], 'b');
    EXPECT_EQ(d.cells[cell(1, 9)], 'v');
    EXPECT_EQ(d.cells[cell(2, 9)], 0);
}

TEST(SameColour, ClearedGridAddsFiveHundred)
{
    SameColourGame g = grid({"rrrrrrrrrr"});
    g.score = 7;
    EXPECT_EQ(g.play(cell(0, 4)), 10);
    EXPECT_TRUE(g.empty());
    EXPECT_EQ(g.score, 7 + 55 + 500);
}

}  // namespace
