// Peg solitaire: the cross, the first drop, jumps and refused drops, undo, redo and the
// dropping of the jumps that could be redone.
#include <gtest/gtest.h>

#include "games/peg_solitaire.h"

namespace {

using games::PegDrop;
using games::PegSolitaire;

// Positions run row by row over a 7 by 7 square, k = 7 * row + column; the 2 by 2 corners have no
// hole, leaving 49 - 16 = 33.
TEST(PegSolitaire, CrossOf33Holes)
{
    int holes = 0;
    for (int k = 0; k < games::kPegPositions; ++k)
        holes += games::peg_hole(k);
    EXPECT_EQ(holes, 33);
    for (int k : {0, 1, 5, 6, 7, 13, 35, 41, 42, 48})
        EXPECT_FALSE(games::peg_hole(k)) << k;
    for (int k : {2, 4, 14, 20, 24, 28, 34, 44, 46})
        EXPECT_TRUE(games::peg_hole(k)) << k;
    // Indices outside the square report no hole.
    EXPECT_FALSE(games::peg_hole(-1));
    EXPECT_FALSE(games::peg_hole(49));
}

TEST(PegSolitaire, FirstDropRemovesTheMarbleDroppedBackOnItsHole)
{
    PegSolitaire g;
    // With every hole full no jump can land, so the drop is refused and nothing changes.
    EXPECT_EQ(g.drop(24, 17), PegDrop::Refused);  // every hole is full
    EXPECT_EQ(g.marblesLeft, 33);
    // Dropping a marble back on its own hole is the opening removal; it records no move, so there
    // is nothing to undo.
    EXPECT_EQ(g.drop(24, 24), PegDrop::FirstRemoval);
    EXPECT_EQ(g.marblesLeft, 32);
    EXPECT_FALSE(g.marble[24]);
    EXPECT_FALSE(g.canUndo());
    EXPECT_FALSE(g.canRedo());

    EXPECT_EQ(g.drop(10, 24), PegDrop::Jump);  // row 1, column 3 over 17
    EXPECT_EQ(g.marblesLeft, 31);
    EXPECT_FALSE(g.marble[10]);
    EXPECT_FALSE(g.marble[17]);
    EXPECT_TRUE(g.marble[24]);
    EXPECT_EQ(g.moves, (std::vector<games::PegJump>{{10, 24}}));
    EXPECT_TRUE(g.canUndo());
}

TEST(PegSolitaire, RefusedDrops)
{
    PegSolitaire g;
    g.drop(24, 24);
    g.drop(10, 24);  // holes now at 10 and 17
    // A copy, to check that each refused drop leaves the board as it was.
    const PegSolitaire before = g;
    const struct {
        const char* what;
        int from, to;
    } cases[] = {
        {"three places away", 31, 10},
        {"diagonal", 26, 10},
        {"over an empty middle", 3, 17},
        {"onto a marble", 22, 24},
        {"onto its own hole", 22, 22},
        {"from an empty hole", 17, 3},
        {"outside the cross", 0, 2},
        {"one place away", 9, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(g.drop(c.from, c.to), PegDrop::Refused);
        EXPECT_EQ(g.marble, before.marble);
        EXPECT_EQ(g.marblesLeft, 31);
        // One move: the jump, since the opening removal adds none.
        EXPECT_EQ(g.moveCount, 1);
    }
}

TEST(PegSolitaire, UndoRedoAndANewJumpDropsTheRedoList)
{
    PegSolitaire g;
    g.drop(24, 24);
    const auto start = g.marble;
    g.drop(10, 24);
    const auto afterFirst = g.marble;
    // Two rows up in column 3, over 24, which the first jump filled.
    EXPECT_EQ(g.drop(31, 17), PegDrop::Jump);  // over 24
    EXPECT_EQ(g.marblesLeft, 30);

    EXPECT_TRUE(g.undo());
    EXPECT_EQ(g.marble, afterFirst);
    EXPECT_TRUE(g.undo());
    EXPECT_EQ(g.marble, start);
    EXPECT_EQ(g.marblesLeft, 32);
    EXPECT_FALSE(g.canUndo());
    // Undo stops at the board just after the opening removal.
    EXPECT_FALSE(g.undo());  // nothing before the first drop
    EXPECT_TRUE(g.canRedo());

    EXPECT_TRUE(g.redo());
    EXPECT_EQ(g.marble, afterFirst);
    EXPECT_EQ(g.marblesLeft, 31);
    EXPECT_TRUE(g.canRedo());
    // Another jump here: the jump 31 -> 17 can no longer be redone.
    EXPECT_EQ(g.drop(15, 17), PegDrop::Jump);  // over 16
    EXPECT_FALSE(g.canRedo());
    EXPECT_FALSE(g.redo());
    // The list keeps the redone jump and the new one; 31 -> 17 is gone.
    EXPECT_EQ(g.moves, (std::vector<games::PegJump>{{10, 24}, {15, 17}}));
    EXPECT_EQ(g.marblesLeft, 30);
}

TEST(PegSolitaire, OneMarbleLeftWins)
{
    PegSolitaire g;
    g.marble.fill(false);
    // marblesLeft is set by hand to match the two marbles; 22 jumps over 23 onto 24 in row 3.
    g.marble[22] = g.marble[23] = true;
    g.marblesLeft = 2;
    EXPECT_EQ(g.drop(22, 24), PegDrop::Won);
    EXPECT_EQ(g.marblesLeft, 1);
    EXPECT_TRUE(g.undo());
    EXPECT_TRUE(g.redo());  // a redo reports no win
    EXPECT_EQ(g.marblesLeft, 1);
}

}  // namespace
