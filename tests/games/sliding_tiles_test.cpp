// Sliding tiles: deals are solvable permutations (against the inversion rule in Python), the
// single and run slides, neighbours across a column end, the ordered layout and the colours.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "games/sliding_tiles.h"
#include "games/draws.h"

namespace {

using games::SlidingTiles;

// The tiles by position, as the Python check reads them.
std::string layoutLine(const SlidingTiles& b)
{
    std::string out;
    for (int p = 1; p <= games::kTileCount; ++p) {
        int tile = b.lequel(p);
        if (tile == 0)
            tile = games::kHoleTile;
        out += std::to_string(tile) + (p < games::kTileCount ? " " : "\n");
    }
    return out;
}

// The ordered layout with the hole exchanged with the tile at `hole`.
SlidingTiles holeAt(int hole)
{
    SlidingTiles b;  // in order
    const int tile = hole;
    b.pos_tuile[tile] = games::kTileCount;
    b.pos_tuile[games::kHoleTile] = hole;
    return b;
}

TEST(SlidingTiles, DealsAreSolvablePermutationsByAnOutsideCheck)
{
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    std::ostringstream in;
    std::vector<bool> ours;
    // Deals, then raw random layouts of both kinds to check our rule itself.
    for (std::uint32_t seed = 0; seed < 150; ++seed) {
        SlidingTiles b;
        b.melange(games_test::sourceDraw(seed));
        std::array<int, games::kTileCount + 1> seen{};
        for (int n = 1; n <= games::kTileCount; ++n)
            ++seen[static_cast<std::size_t>(b.pos_tuile[n])];
        for (int p = 1; p <= games::kTileCount; ++p)
            ASSERT_EQ(seen[static_cast<std::size_t>(p)], 1) << "seed " << seed << " position " << p;
        EXPECT_TRUE(b.solvable());
        ours.push_back(true);
        in << layoutLine(b);
    }
    std::mt19937 rng(3);
    for (int i = 0; i < 150; ++i) {
        SlidingTiles b;
        std::shuffle(b.pos_tuile.begin() + 1, b.pos_tuile.end(), rng);
        ours.push_back(b.solvable());
        in << layoutLine(b);
    }
    const auto out = reftool::run(std::string(reftool::kPython) + " " TOOLBOX_SOURCE_DIR "/tests/games/tiles_parity.py", in.str());
    ASSERT_TRUE(out.has_value());
    std::istringstream lines(*out);
    std::string line;
    int unsolvable = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line == "1", ours[i]) << "layout " << i;
        unsolvable += line == "0";
    }
    EXPECT_GT(unsolvable, 30);  // the raw layouts hold both kinds
}

TEST(SlidingTiles, ColourBaseModeAndOrderFromTheDraws)
{
    // base Int(0.5 * 192) = 96, mode Int(0.7 * 3) = 2, then tiles drawn for positions 1..64.
    std::vector<float> draws = {0.5f, 0.7f};
    for (int i = 0; i < games::kTileCount; ++i)
        draws.push_back(static_cast<float>((i * 37) % 64) / 64.0f);  // tiles 1, 38, 11...: all different
    std::size_t next = 0;
    SlidingTiles b;
    b.melange([&] { return draws[next++ % draws.size()]; });
    EXPECT_EQ(b.colourBase, 96);
    EXPECT_EQ(b.colourMode, 2);
    // Tile (i * 37) % 64 + 1 at position i + 1, unless tiles 1 and 2 had to be exchanged.
    const bool exchanged = b.pos_tuile[1] != 1;
    for (int i = 0; i < games::kTileCount; ++i) {
        const int tile = (i * 37) % 64 + 1;
        if (tile > 2 || !exchanged) {
            EXPECT_EQ(b.pos_tuile[tile], i + 1) << tile;
        }
    }
    EXPECT_TRUE(b.solvable());
}

TEST(SlidingTiles, SlidesTowardTheHole)
{
    // Hole at 10 (column 2, row 2): the tile at 9 moves down into it.
    SlidingTiles b = holeAt(10);
    const int above = b.lequel(9);
    EXPECT_EQ(b.click(above), std::vector<int>{above});
    EXPECT_EQ(b.pos_tuile[above], 10);
    EXPECT_EQ(b.pos_tuile[games::kHoleTile], 9);

    // The tile at 16 (column 2, row 8): the tiles at 11 to 16 move up, the nearest first.
    b = holeAt(10);
    std::vector<int> run;
    for (int p = 11; p <= 16; ++p)
        run.push_back(b.lequel(p));
    EXPECT_EQ(b.click(b.lequel(16)), run);
    for (std::size_t i = 0; i < run.size(); ++i)
        EXPECT_EQ(b.pos_tuile[run[i]], 10 + static_cast<int>(i));
    EXPECT_EQ(b.pos_tuile[games::kHoleTile], 16);

    // Along a screen row: the hole at 10, a click on the tile at 34 (column 5, row 2).
    b = holeAt(10);
    const std::vector<int> row = {b.lequel(18), b.lequel(26), b.lequel(34)};
    EXPECT_EQ(b.click(b.lequel(34)), row);
    EXPECT_EQ(b.pos_tuile[games::kHoleTile], 34);
    EXPECT_EQ(b.pos_tuile[row[0]], 10);
}

TEST(SlidingTiles, ClicksThatMoveNothing)
{
    // Hole at 8 (bottom of column 1): 9 (top of column 2) is no neighbour of it.
    SlidingTiles b = holeAt(8);
    const SlidingTiles before = b;
    EXPECT_TRUE(b.click(b.lequel(9)).empty());
    EXPECT_TRUE(b.click(b.lequel(63)).empty());  // another column and row
    EXPECT_TRUE(b.click(games::kHoleTile).empty());
    EXPECT_TRUE(b.click(0).empty());
    EXPECT_EQ(b.pos_tuile, before.pos_tuile);
    EXPECT_EQ(b.lequel(8), 0);
}

TEST(SlidingTiles, OrderedLayoutAndColours)
{
    SlidingTiles b;
    b.melange(games_test::sourceDraw(9));
    b.ordonne();
    for (int n = 1; n <= games::kTileCount; ++n)
        EXPECT_EQ(b.pos_tuile[n], n);
    EXPECT_EQ(games::tile_column(64), 8);
    EXPECT_EQ(games::tile_row(64), 8);
    EXPECT_EQ(games::tile_row(9), 1);

    EXPECT_EQ(games::tile_colour(1, 0, 0), (games::TileRgb{0, 255, 255}));
    EXPECT_EQ(games::tile_colour(63, 0, 0), (games::TileRgb{62, 193, 193}));
    EXPECT_EQ(games::tile_colour(1, 191, 1), (games::TileRgb{255, 191, 255}));
    EXPECT_EQ(games::tile_colour(64, 191, 2), (games::TileRgb{192, 192, 254}));
}

}  // namespace
