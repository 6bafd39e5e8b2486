// Falling blocks: rows removed and scored, the fall interval, the end of a game, turns that
// stay on the board and off the locked blocks (tested on the cells they newly occupy), shifts,
// drops and the piece draws.
#include <algorithm>
#include <array>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/falling_blocks.h"
#include "games/draws.h"

namespace games {

// Blocks print as (column,row) in failure messages.
void PrintTo(const BlockPos& b, std::ostream* os) { *os << '(' << b.x << ',' << b.y << ')'; }

}  // namespace games

namespace {

using games::BlockPos;
using games::FallingBlocks;

// Rows given from `firstRow` down, one character a column: '.' empty, anything else locked.
void setRows(FallingBlocks& game, int firstRow, const std::vector<std::string>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 1; c <= FallingBlocks::kColumns; ++c)
            game.grid[firstRow + i][c] = rows[i][c - 1] == '.' ? 0 : 1;
}

std::string rowText(const FallingBlocks& game, int row)
{
    std::string s;
    for (int c = 1; c <= FallingBlocks::kColumns; ++c)
        s += game.grid[row][c] ? '#' : '.';
    return s;
}

// A piece of `type` moved from its spawn place by (dx, dy).
void placePiece(FallingBlocks& game, int type, int dx, int dy)
{
    game.blockType = type;
    game.orientation = type == 7 ? 0 : 1;
    game.blocks = FallingBlocks::creation(type);
    for (BlockPos& b : game.blocks) {
        b.x += dx;
        b.y += dy;
    }
}

TEST(FallingBlocks, FourRowsFromOnePieceScore400AndTheRowsAboveComeDown)
{
    FallingBlocks game(games_test::scriptedDraw({}, 0.0f));
    setRows(game, 16, {"#..........", "#####.#####", "#####.#####", "#####.#####", "#####.#####"});
    placePiece(game, 1, 0, 16);  // the bar upright in rows 13..16 of column 6
    for (int tick = 0; tick < 10 && game.score == 0; ++tick)
        game.fallTick();
    EXPECT_EQ(game.score, 400);
    EXPECT_EQ(rowText(game, 20), "#..........");
    for (int r = 1; r < 20; ++r)
        EXPECT_EQ(rowText(game, r), "...........") << r;
    const auto wildeep = std::count(game.sounds.begin(), game.sounds.end(), "WILDEEP.WAV");
    EXPECT_EQ(wildeep, 4);  // the score shown changes four times
}

TEST(FallingBlocks, FullRowsAreRemovedOnceWithoutDuplicatingTheRowsAbove)
{
    struct Case {
        const char* what;
        int firstRow;
        std::vector<std::string> before;  // from firstRow down to row 20
        std::vector<std::string> after;
        int removed;
    };
    const Case cases[] = {
        {"full top row", 1, {"###########", "#.#.#......"}, {"...........", "#.#.#......"}, 1},
        {"two bottom rows under two patterns", 17,
         {"#..........", "..#........", "###########", "###########"},
         {"...........", "...........", "#..........", "..#........"}, 2},
        {"full rows apart", 16,
         {"....#......", "###########", ".#.........", "###########", "#########.."},
         {"...........", "...........", "....#......", ".#.........", "#########.."}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FallingBlocks game(games_test::scriptedDraw({}, 0.0f));
        game.score = 32700;  // wide: no stop at 32767
        setRows(game, c.firstRow, c.before);
        EXPECT_EQ(game.checkRows(), c.removed);
        EXPECT_EQ(game.score, 32700 + 100 * c.removed);
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(rowText(game, c.firstRow + int(i)), c.after[i]) << "row " << c.firstRow + i;
        EXPECT_EQ(game.checkRows(), 0);  // nothing removed twice
    }
}

TEST(FallingBlocks, FallIntervalFromLevelAndScore)
{
    const struct {
        int level;
        std::int64_t score;
        int ms;
    } cases[] = {{1, 0, 700}, {9, 0, 10}, {9, 5000, 10}, {1, 5000, 600}, {5, 400, 142}, {1, 100000, 10}};
    FallingBlocks game(games_test::scriptedDraw({}, 0.0f));
    for (const auto& c : cases) {
        game.level = c.level;
        game.score = c.score;
        EXPECT_EQ(game.fallIntervalMs(), c.ms) << c.level << " " << c.score;
    }
}

TEST(FallingBlocks, GameEndsWhenAPieceRestsInRowZeroAndNothingLocks)
{
    for (bool dropFirst : {false, true}) {
        SCOPED_TRACE(dropFirst ? "dropped" : "falling");
        FallingBlocks game(games_test::scriptedDraw({}, 0.0f));
        setRows(game, 1, {".....#.....", ".....#....."});
        placePiece(game, 7, -1, 0);  // the square in rows -1..0, over column 6
        const auto before = game.grid;
        if (dropFirst) {
            game.drop();
            EXPECT_FALSE(game.over);
            EXPECT_EQ(game.grid, before);  // the drop locks nothing
        }
        game.fallTick();
        EXPECT_TRUE(game.over);
        EXPECT_EQ(game.grid, before);
    }
    // One row lower the piece locks and play goes on.
    FallingBlocks game(games_test::scriptedDraw({}, 0.0f));
    setRows(game, 3, {".....#....."});
    placePiece(game, 7, -1, 2);
    game.fallTick();
    EXPECT_FALSE(game.over);
    EXPECT_EQ(rowText(game, 1), "....##.....");
}

TEST(FallingBlocks, EndingSweepsTwentyRowsThenEnds)
{
    FallingBlocks game(games_test::scriptedDraw({}, 0.0f));
    int ticks = 1;
    while (!game.endingTick())
        ++ticks;
    EXPECT_EQ(ticks, 21);
    EXPECT_EQ(game.endingRows, 0);
}

TEST(FallingBlocks, SquareNeverTurns)
{
    FallingBlocks game(games_test::scriptedDraw({}, 0.0f));
    placePiece(game, 7, 0, 8);
    const auto before = game.blocks;
    EXPECT_FALSE(game.rotate());
    EXPECT_EQ(game.blocks, before);
}

// Every turn of every piece, at every place where the piece itself fits, over seeded boards:
// a turn taken leaves all four blocks on the board and off the locked blocks; a turn refused
// leaves the piece as it was.
TEST(FallingBlocks, TurnsStayOnTheBoardAndOffLockedBlocks)
{
    int taken = 0, refused = 0;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 rng(seed);
        std::bernoulli_distribution lockedCell(0.1 * seed);
        FallingBlocks game(games_test::scriptedDraw({}, 0.0f));
        for (int r = 6; r <= FallingBlocks::kRows; ++r)
            for (int c = 1; c <= FallingBlocks::kColumns; ++c)
                game.grid[r][c] = lockedCell(rng) ? 1 : 0;
        const auto fits = [&game] {
            return std::all_of(game.blocks.begin(), game.blocks.end(), [&game](const BlockPos& b) {
                return b.x >= 1 && b.x <= FallingBlocks::kColumns && b.y <= FallingBlocks::kRows
                       && !game.locked(b.x, b.y);
            });
        };
        for (int type = 1; type <= 6; ++type) {
            // The shapes of each orientation, turned on an empty board.
            FallingBlocks empty(games_test::scriptedDraw({}, 0.0f));
            placePiece(empty, type, 0, 10);
            std::vector<std::pair<int, std::array<BlockPos, 4>>> shapes;
            do {
                shapes.emplace_back(empty.orientation, empty.blocks);
                ASSERT_TRUE(empty.rotate());
            } while (empty.orientation != 1);
            for (const auto& [orientation, shape] : shapes)
                for (int dx = -12; dx <= 12; ++dx)
                    for (int dy = -14; dy <= 14; ++dy) {
                        game.blockType = type;
                        game.orientation = orientation;
                        game.blocks = shape;
                        for (BlockPos& b : game.blocks) {
                            b.x += dx;
                            b.y += dy;
                        }
                        if (!fits())
                            continue;
                        const auto before = game.blocks;
                        if (game.rotate()) {
                            ++taken;
                            EXPECT_TRUE(fits()) << "type " << type << " from " << orientation;
                        } else {
                            ++refused;
                            EXPECT_EQ(game.blocks, before);
                            EXPECT_EQ(game.orientation, orientation);
                        }
                    }
        }
    }
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
}

// A piece created onto the stack keeps a block on a locked cell; the turn tests only the cells
// it newly occupies.
TEST(FallingBlocks, TurnOfAPieceCreatedOntoTheStack)
{
    FallingBlocks game(games_test::scriptedDraw({}, 0.0f));
    placePiece(game, 7, 0, 0);
    game.nextType = 6;
    for (int r = 3; r <= FallingBlocks::kRows; ++r)
        game.grid[r][7] = game.grid[r][8] = 1;
    ASSERT_TRUE(game.shiftRight());
    for (int i = 0; i < 3; ++i)
        game.fallTick();  // the square locks in rows 1 and 2; the 6 enters one row lower
    ASSERT_EQ(game.blockType, 6);
    ASSERT_EQ(game.blocks, (std::array<BlockPos, 4>{{{5, 1}, {7, 1}, {6, 0}, {6, 1}}}));
    ASSERT_TRUE(game.locked(7, 1));
    EXPECT_TRUE(game.rotate());
    EXPECT_EQ(game.orientation, 2);
    EXPECT_EQ(game.blocks, (std::array<BlockPos, 4>{{{6, 2}, {7, 1}, {6, 0}, {6, 1}}}));
}

// Turns refused because a newly occupied cell is locked, off the board or below row 20, and
// the same turns taken where those cells are free.
TEST(FallingBlocks, TurnRefusedOnANewCellOffTheBoardOrLocked)
{
    const struct {
        const char* what;
        int type, turns, dy, dx;  // `turns` taken at the spawn column moved down by dy, then
                                  // the piece moved right by dx
        BlockPos lockedCell;      // {0, 0}: none
        bool taken;
    } cases[] = {
        {"6 onto the stack, (6,2) locked", 6, 0, 1, 0, {6, 2}, false},
        {"6 onto the stack, a staying block's cell locked", 6, 0, 1, 0, {7, 1}, true},
        {"bar lying down from column 1", 1, 0, 10, -5, {0, 0}, false},
        {"bar lying down from column 3", 1, 0, 10, -3, {0, 0}, true},
        {"bar lying down onto a locked cell", 1, 0, 10, -3, {4, 8}, false},
        {"bar standing up from row 20", 1, 1, 22, 0, {0, 0}, false},
        {"bar standing up from row 18", 1, 1, 20, 0, {0, 0}, true},
        {"2 turning past column 11", 2, 1, 10, 5, {0, 0}, false},
        {"2 turning up to column 11", 2, 1, 10, 4, {0, 0}, true},
        {"5 turning past column 11", 5, 0, 10, 5, {0, 0}, false},
        {"5 turning onto a locked cell", 5, 0, 10, 0, {7, 8}, false},
        {"new cells above the board are free", 4, 0, 1, 0, {0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FallingBlocks game(games_test::scriptedDraw({}, 0.0f));
        placePiece(game, c.type, 0, c.dy);
        for (int i = 0; i < c.turns; ++i)
            ASSERT_TRUE(game.rotate());
        for (BlockPos& b : game.blocks)
            b.x += c.dx;
        if (c.lockedCell.x)
            game.grid[c.lockedCell.y][c.lockedCell.x] = 1;
        const auto before = game.blocks;
        const int orientation = game.orientation;
        EXPECT_EQ(game.rotate(), c.taken);
        if (c.taken) {
            EXPECT_NE(game.orientation, orientation);
        }
        else {
            EXPECT_EQ(game.blocks, before);
            EXPECT_EQ(game.orientation, orientation);
        }
    }
}

TEST(FallingBlocks, ShiftsStopAtTheEdgesAndLockedBlocks)
{
    FallingBlocks game(games_test::scriptedDraw({}, 0.0f));
    setRows(game, 10, {"..#........"});
    placePiece(game, 1, -1, 10);  // the bar in column 5, rows 7..10
    EXPECT_TRUE(game.shiftLeft());
    EXPECT_FALSE(game.shiftLeft());  // the locked block in column 3, row 10
    EXPECT_EQ(game.blocks[0].x, 4);
    placePiece(game, 1, 5, 0);  // column 11, above the board
    EXPECT_FALSE(game.shiftRight());
    placePiece(game, 1, -5, 0);
    EXPECT_FALSE(game.shiftLeft());
}

TEST(FallingBlocks, SteeringMovesOneColumnTowardsThePointer)
{
    FallingBlocks game(games_test::scriptedDraw({}, 0.0f));
    placePiece(game, 7, 0, 5);  // the square in columns 6 and 7: twips 2000 to 2800
    const struct {
        double pointer;
        int column;
    } moves[] = {{2400, 6}, {1999, 5}, {100, 4}, {1800, 4}, {3000, 5}};
    for (const auto& m : moves) {
        game.steer(m.pointer);
        EXPECT_EQ(game.blocks[0].x, m.column) << m.pointer;
    }
}

TEST(FallingBlocks, DropLocksThePieceOnTheFloor)
{
    FallingBlocks game(games_test::scriptedDraw({0.0f, 0.0f}, 0.0f));
    placePiece(game, 7, 0, 0);
    game.nextType = 3;
    game.drop();
    EXPECT_EQ(rowText(game, 19), ".....##....");
    EXPECT_EQ(rowText(game, 20), ".....##....");
    EXPECT_EQ(game.blockType, 3);  // the next piece falls
}

TEST(FallingBlocks, PieceDraws)
{
    // First piece: a 5 or a 6 is drawn again; the next piece is drawn again when it equals
    // the piece just created.
    const struct {
        std::vector<float> draws;
        int first, next;
    } cases[] = {
        {{0.0f, 0.2f}, 1, 2},
        {{0.6f, 0.2f, 0.5f}, 2, 4},     // 5 redrawn as 2
        {{0.8f, 0.9f, 0.9f, 0.3f}, 7, 3},  // 6 redrawn as 7; next 7 redrawn as 3
        {{0.95f, 0.95f, 0.95f}, 7, 7},  // the second draw stands, equal or not
    };
    for (const auto& c : cases) {
        FallingBlocks game(games_test::scriptedDraw(c.draws, 0.0f));
        game.newGame();
        EXPECT_EQ(game.blockType, c.first);
        EXPECT_EQ(game.nextType, c.next);
    }
}

}  // namespace
