// Bricks: the generated walls, the level after 10, the paddle rebound, the red ball, the
// margins, the falling bonus, lost balls and the rally's pace.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/bricks_game.h"
#include "games/draws.h"

namespace {

using games::BricksGame;

// A game in play with no brick but `shown` ones (value 3), ball 0 at (x, y) moving by
// (dx, dy), the paddle centred.
BricksGame inPlay(platform::UniformDraw draw, std::vector<int> shown, double x, double y, double dx, double dy)
{
    // Bricks are laid out by index: column i % 14 + 1 and row i / 14 + 1, with the left edge at
    // column × brickWidth and the top at (row + 1) × brickHeight. For example, brick 60 has its
    // left edge at 5 brickWidth, its top at 6 brickHeight and its bottom at 7 brickHeight.
    BricksGame game({}, std::move(draw));
    for (int i : shown) {
        auto& b = game.bricks[i];
        b.shown = true;
        b.value = 3;
        b.left = (i % 14 + 1) * game.geo.brickWidth;
        b.top = (i / 14 + 2) * game.geo.brickHeight;
    }
    // An empty list leaves brickCount at zero, so the first turn finds the level cleared;
    // LevelTenIsFollowedByLevelOne relies on this.
    game.brickCount = static_cast<int>(shown.size());
    game.paddleLeft = (BricksGame::kField - game.paddleWidth) / 2;
    game.balls[0] = {x, y, dx, dy, true};
    game.playState = 1;
    game.startRally();
    return game;
}

// Each level limits its wall to rows firstRow..20 − firstRow and columns firstColumn..15 −
// firstColumn. Level 1, for example, keeps rows 5 to 15 and columns 3 to 12, with values up to 4.
TEST(BricksGame, WallsStayInTheirRowsColumnsAndValuesAndAreSymmetric)
{
    const struct {
        int level, firstRow, firstColumn, maxValue;
    } levels[] = {{1, 5, 3, 4}, {2, 4, 3, 6}, {4, 3, 2, 10}, {8, 1, 1, 17}, {10, 1, 1, 21}};
    for (const auto& l : levels)
        for (unsigned seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE("level " + std::to_string(l.level) + ", seed " + std::to_string(seed));
            BricksGame game({}, games_test::twisterDraw(seed));
            game.buildLevel(l.level);
            int shown = 0;
            for (int r = 1; r <= BricksGame::kRows; ++r)
                for (int c = 1; c <= BricksGame::kColumns; ++c) {
                    // Converts the 1-based row and column to the brick index. The mirror checks
                    // below reach column 15 − c as 14 − c and row 20 − r as 19 − r.
                    const auto& b = game.bricks[BricksGame::kColumns * (r - 1) + c - 1];
                    if (!b.shown)
                        continue;
                    ++shown;
                    EXPECT_GE(r, l.firstRow);
                    EXPECT_LE(r, 20 - l.firstRow);
                    EXPECT_GE(c, l.firstColumn);
                    EXPECT_LE(c, 15 - l.firstColumn);
                    EXPECT_GE(b.value, 1);
                    EXPECT_LE(b.value, l.maxValue);
                    // Mirrored left to right and top to bottom about row 10.
                    EXPECT_EQ(b.value, game.bricks[BricksGame::kColumns * (r - 1) + 14 - c].value);
                    EXPECT_EQ(b.value, game.bricks[BricksGame::kColumns * (19 - r) + c - 1].value);
                }
            // Only shown bricks are counted, so this ties brickCount to the bricks the wall
            // actually draws.
            EXPECT_EQ(shown, game.brickCount);
            EXPECT_GT(shown, 0);
        }
}

TEST(BricksGame, LevelTenIsFollowedByLevelOne)
{
    BricksGame game({}, games_test::twisterDraw(3));
    game.buildLevel(10);
    game.nextLevel();
    EXPECT_EQ(game.level, 1);
    // Clearing level 10 in play does the same.
    game = inPlay(games_test::twisterDraw(4), {}, 500000, 500000, 0, -150);
    game.level = 10;
    game.turn();
    EXPECT_EQ(game.level, 1);
    EXPECT_EQ(game.playState, 0);
    EXPECT_GT(game.brickCount, 0);
}

// The expected dx values fit 150 × offset with the fraction dropped: 0.505 gives 75.75, which
// becomes 75, and 0.81 gives 121.5, which becomes 121.
TEST(BricksGame, PaddleSendsTheBallByWhereItMeetsIt)
{
    const struct {
        double offset;  // ball centre from the paddle centre, in half paddle widths
        double dx;
    } cases[] = {{0, 0}, {0.505, 75}, {-0.505, -75}, {0.81, 121}};
    const BricksGame::Geometry geo;
    const double paddleLeft = 400000;
    const double centre = paddleLeft + geo.paddleWidth / 2;
    for (const auto& c : cases) {
        // x is the ball's left edge, so half a ball width is taken off to put its centre at the
        // chosen offset.
        const double x = centre + c.offset * geo.paddleWidth / 2 - geo.ballWidth / 2;
        // The ball's bottom starts 50 above the paddle's top and moves 150 a turn, so it meets the
        // paddle in one turn.
        const double y = geo.floorY - geo.paddleHeight - geo.ballHeight - 50;
        // Brick 0 keeps brickCount above zero, so the turn does not end the level.
        BricksGame game = inPlay(games_test::twisterDraw(1), {0}, x, y, 0, 150);
        game.paddleLeft = paddleLeft;
        game.turn();
        EXPECT_EQ(game.balls[0].dx, c.dx) << c.offset;
        EXPECT_EQ(game.balls[0].dy, -150) << c.offset;
    }
}

TEST(BricksGame, RedBallStrikesWithoutRebounding)
{
    for (bool red : {false, true}) {
        // Brick 60 is row 5, column 5; the ball comes up under its middle.
        const BricksGame::Geometry geo;
        // Brick 60 spans 6 to 7 brickHeight. A ball 100 below its bottom, moving up 150, enters it
        // this turn.
        const double bottom = 7 * geo.brickHeight;
        const double x = 5.5 * geo.brickWidth - geo.ballWidth / 2;
        // Brick 150 (row 11, column 11) lies outside the ball's path and keeps the level going
        // after brick 60 falls.
        BricksGame game = inPlay(games_test::scriptedDraw({}, 0.5f), {60, 150}, x, bottom + 100, 0, -150);
        game.red = red;
        game.turn();
        EXPECT_FALSE(game.bricks[60].shown);
        EXPECT_EQ(game.score, 3);
        EXPECT_EQ(game.balls[0].dy, red ? -150 : 150) << (red ? "red" : "normal");
    }
}

TEST(BricksGame, CornersInTheMarginsStrikeNothing)
{
    const BricksGame::Geometry geo;
    // Row 3 spans 4 to 5 brickHeight.
    const double y = 4.5 * geo.brickHeight;  // row 3
    const struct {
        const char* what;
        double x;
        int lured;  // the brick the row arithmetic alone would give
    } cases[] = {
        {"right of column 14", 15 * geo.brickWidth + 1000, 14 * 3},  // row 4, column 1
        {"left of column 1", geo.brickWidth - geo.ballWidth - 1000, 14 * 2 - 1},  // row 2, column 14
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BricksGame({}, games_test::twisterDraw(1)).brickAt(c.x, y), -1);
        BricksGame game = inPlay(games_test::twisterDraw(1), {c.lured}, c.x, y, 0, -150);
        game.turn();
        EXPECT_TRUE(game.bricks[c.lured].shown);
        EXPECT_EQ(game.score, 0);
        EXPECT_EQ(game.balls[0].dy, -150);
    }
}

TEST(BricksGame, FallingBonusCountsAsABrickUntilCaughtOrLost)
{
    for (bool caught : {false, true}) {
        SCOPED_TRACE(caught ? "caught" : "lost");
        const BricksGame::Geometry geo;
        // The brick's bottom is at 10 brickHeight, so the ball starts 100 below it and moving up.
        const int brick = 14 * 7 + 2;  // row 8, column 3
        const double x = 3.5 * geo.brickWidth - geo.ballWidth / 2;
        // The strike draws 0.15 (a bonus), then 0 (kind 1: a smaller paddle).
        BricksGame game = inPlay(games_test::scriptedDraw({0.15f, 0.0f}, 0.5f), {brick}, x, 10 * geo.brickHeight + 100, 0, -150);
        // When caught, the paddle sits under column 3, where the bonus falls; otherwise it sits at
        // 700000, far to the right.
        game.paddleLeft = caught ? 3 * geo.brickWidth - 20000 : 700000;
        game.turn();
        ASSERT_EQ(game.bonusBrick, brick);
        EXPECT_EQ(game.bonusKind, BricksGame::Shrink);
        int turns = 0;
        // The loop ends once bonusBrick goes negative. The 20000-turn cap stops a bonus that never
        // leaves from hanging the test.
        while (game.bonusBrick >= 0 && turns < 20000) {
            EXPECT_EQ(game.level, 1);
            EXPECT_GT(game.brickCount, 0);
            // Keep the ball flying up in the empty middle of the field.
            game.balls[0] = {500000, 500000, 0, -150, true};
            game.turn();
            ++turns;
        }
        EXPECT_EQ(std::count(game.sounds.begin(), game.sounds.end(), "WILDEEP.WAV"), caught ? 1 : 0);
        if (caught) {
            EXPECT_NEAR(game.paddleWidth, geo.paddleWidth / 1.2, 1e-6);
        }
        // With the bonus gone and no bricks left, a few turns are enough to reach level 2.
        for (int i = 0; i < 10 && game.level == 1; ++i) {
            game.balls[0] = {500000, 500000, 0, -150, true};
            game.turn();
        }
        EXPECT_EQ(game.level, 2);  // the level ends once the bonus is gone
        EXPECT_EQ(game.paddleWidth, geo.paddleWidth);
    }
}

TEST(BricksGame, LostBallRestsOnThePaddleAndTheLastEndsTheClicks)
{
    // The ball starts just above the floor and moves down with one ball left, so this turn loses
    // it.
    BricksGame game = inPlay(games_test::twisterDraw(2), {0}, 500000, 966600, 0, 150);
    game.ballsLeft = 1;
    game.turn();
    EXPECT_EQ(game.playState, 0);
    EXPECT_EQ(game.ballsLeft, 0);
    EXPECT_FALSE(game.balls[0].shown);
    EXPECT_EQ(game.balls[0].y, game.paddleTop() - game.geo.ballHeight);
    // No balls remain, so launch refuses until extraBall adds one.
    EXPECT_FALSE(game.launch());
    game.extraBall();
    EXPECT_TRUE(game.launch());
    EXPECT_EQ(game.balls[0].dy, -150);
    EXPECT_LE(game.balls[0].dx, -75);
    EXPECT_GE(game.balls[0].dx, -150);
}

TEST(BricksGame, RallyRunsAtAFixedRateOfTheClock)
{
    BricksGame game = inPlay(games_test::twisterDraw(2), {0}, 500000, 500000, 0, -150);
    game.startRally(1000);
    EXPECT_EQ(game.advanceTo(1000), 0);
    // 100 ms of clock gives 100 × kTurnsPerMs turns, and each turn moves the ball up 150.
    EXPECT_EQ(game.advanceTo(1100), 100 * BricksGame::kTurnsPerMs);
    EXPECT_EQ(game.balls[0].y, 500000 - 150 * 100 * BricksGame::kTurnsPerMs);
    EXPECT_EQ(game.advanceTo(1100), 0);
    EXPECT_EQ(game.advanceTo(1105), 5 * BricksGame::kTurnsPerMs);
    // A long stall catches up at most kMaxCatchUpMs.
    EXPECT_EQ(game.advanceTo(9000), BricksGame::kMaxCatchUpMs * BricksGame::kTurnsPerMs);
    EXPECT_EQ(game.advanceTo(9010), 10 * BricksGame::kTurnsPerMs);
    game.playState = 0;
    // Outside play (playState 0), no time produces any turn.
    EXPECT_EQ(game.advanceTo(9100), 0);
}

TEST(BricksGame, SpeedBarScalesTheBall)
{
    BricksGame game = inPlay(games_test::twisterDraw(2), {0}, 500000, 500000, -100, -150);
    // Going from speed 150 to 300 doubles both components: −100 becomes −200 and −150 becomes
    // −300.
    game.setSpeed(300);
    EXPECT_EQ(game.balls[0].dx, -200);
    EXPECT_EQ(game.balls[0].dy, -300);
    EXPECT_EQ(game.ballSpeed, 300);
}

}  // namespace
