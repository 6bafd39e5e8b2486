// Chain shooter: runs removed and scored, chain reactions, the chain growing, a rescan of the
// colour list on seeded chains, the track inside the window, shots and restarts.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "games/chain_shooter.h"
#include "games/draws.h"

namespace {

using games::ChainShooter;

// A game whose chain holds these colours, laid out from a head in the middle of the window.
ChainShooter withChain(const std::vector<int>& colours, unsigned seed = 1)
{
    ChainShooter game(games_test::twisterDraw(seed));
    // newGame fixes the window size the track is drawn in; the chain it builds is then replaced by
    // value-initialised balls carrying the given colours.
    game.newGame(9795, 8235);
    game.chain.assign(colours.size(), {});
    for (std::size_t i = 0; i < colours.size(); ++i)
        game.chain[i].colour = colours[i];
    game.headX = 6000;
    // layout runs only after both the colours and headX are set, so the placement starts from this
    // head.
    game.layout();
    return game;
}

// Colours in chain order, so the game compares directly with expected vectors and with ListModel.
std::vector<int> colours(const ChainShooter& game)
{
    std::vector<int> c;
    for (const auto& b : game.chain)
        c.push_back(b.colour);
    return c;
}

TEST(ChainShooter, RunsGoAndScoreEachOnItsOwn)
{
    const struct {
        const char* what;
        std::vector<int> chain;
        std::size_t at;
        int colour;
        std::vector<int> after;
        int score;
    } cases[] = {
        {"two and the shot make three", {0, 1, 1, 2, 0, 1}, 1, 1, {0, 2, 0, 1}, 6},
        {"no run: the chain grows", {0, 1, 1, 2, 0, 1}, 3, 0, {0, 1, 1, 0, 2, 0, 1}, 0},
        {"a run of three, then four where it closes up", {0, 2, 2, 1, 1, 2, 2, 0, 1}, 3, 1, {0, 0, 1}, 6 + 10},
        {"a run of five at the head", {2, 2, 2, 2, 0, 1, 0}, 0, 2, {0, 1, 0}, 15},
    };
    // Third case traced: a 1 at index 3 gives 0,2,2,1,1,1,2,2,0,1; the three 1s go (6), the 2s on
    // either side close up into four and go too (10), leaving 0,0,1 for 16. Each run scores on its
    // own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChainShooter game = withChain(c.chain);
        game.insert(c.at, c.colour);
        // insert alone grows the chain by one; removal is a separate call given the insertion
        // index.
        EXPECT_EQ(game.chain.size(), c.chain.size() + 1);
        game.removeRuns(c.at);
        EXPECT_EQ(colours(game), c.after);
        EXPECT_EQ(game.score, c.score);
    }
}

// The same removals on a plain list: after the insertion, the list is cut into its runs anew
// at every step, and the run holding the place looked at goes when it holds three or more.
struct ListModel {
    std::vector<int> list;
    long score = 0;

    // Rescans the whole list every round instead of tracking neighbours, so it shares no logic
    // with the game it is compared against.
    void shoot(std::size_t at, int colour)
    {
        list.insert(list.begin() + static_cast<long>(at), colour);
        std::size_t place = at;
        while (place < list.size()) {
            std::size_t start = 0, run = 0;
            // Cuts the list into maximal runs of one colour and keeps the run covering place.
            for (std::size_t s = 0; s < list.size();) {
                std::size_t e = s;
                while (e < list.size() && list[e] == list[s])
                    ++e;
                if (place >= s && place < e) {
                    start = s;
                    run = e - s;
                    break;
                }
                s = e;
            }
            // Fewer than three equal balls at the meeting point ends the chain reaction.
            if (run < 3)
                return;
            list.erase(list.begin() + static_cast<long>(start), list.begin() + static_cast<long>(start + run));
            // A run of n scores n(n+1)/2: three give 6, four 10, five 15.
            score += static_cast<long>(run * (run + 1) / 2);
            // A run removed at the head has nothing before it to close up with; this also ends the
            // loop once the list is empty.
            if (start == 0)
                return;
            // start now indexes the first ball after the removed run, right behind the ball before
            // it, so the next scan tests whether the two sides join. A run removed at the tail
            // leaves start equal to the size, and the while condition stops.
            place = start;
        }
    }
};

TEST(ChainShooter, RemovalsMatchARescanOfTheColourList)
{
    int removals = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> colour(0, 2);
        // Chains of 4 to 43 balls in three colours, so runs of three arise often.
        std::vector<int> chain(4 + seed % 40);
        for (int& c : chain)
            c = colour(rng);
        ChainShooter game = withChain(chain, seed);
        ListModel model{chain, 0};
        for (int shot = 0; shot < 8 && !model.list.empty(); ++shot) {
            // The shot index lies inside the current list, never past its last ball.
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, model.list.size() - 1)(rng);
            const int c = colour(rng);
            const int restarts = game.restarts;
            const long before = model.score;
            model.shoot(at, c);
            game.insert(at, c);
            game.removeRuns(at);
            removals += model.score > before;
            // An emptied chain makes the game start over with score 0 instead of matching the
            // model's score.
            if (model.list.empty()) {
                EXPECT_EQ(game.restarts, restarts + 1) << "seed " << seed;
                EXPECT_EQ(game.score, 0);
                break;
            }
            ASSERT_EQ(colours(game), model.list) << "seed " << seed << ", shot " << shot;
            ASSERT_EQ(game.score, model.score) << "seed " << seed;
        }
    }
    // More than 100 of at most 2400 shots must remove something, so the comparison is not vacuous.
    EXPECT_GT(removals, 100);
}

TEST(ChainShooter, RemovedRunDrawsTheHeadBack)
{
    ChainShooter game = withChain({0, 1, 0, 1, 2, 2, 0, 1, 0, 1});
    // Ten balls, a 2 inserted at index 4 makes eleven, the three 2s go and eight remain, two fewer
    // than before the shot; the head lands exactly where the third ball stood.
    const double ballM = game.chain[2].x;  // ball m = 3, as it stands
    game.insert(4, 2);
    game.removeRuns(4);
    EXPECT_EQ(game.headX, ballM);
    // A run that leaves no more balls than it held keeps the head where it is.
    game = withChain({1, 1, 0, 2});
    // Three 1s go and only 0,2 remain.
    game.insert(0, 1);
    game.removeRuns(0);
    EXPECT_EQ(game.headX, 6000);
}

TEST(ChainShooter, ClearingTheChainStartsANewGame)
{
    ChainShooter game = withChain({2, 2});
    // A nonzero score shows the reset, not merely the 6 this run would add.
    game.score = 40;
    game.insert(0, 2);
    game.removeRuns(0);
    // The newGame in withChain counts as one start, so clearing the chain makes two.
    EXPECT_EQ(game.restarts, 2);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.chain.size(), ChainShooter::kChainStart);
    EXPECT_EQ(game.headX, 0);
}

TEST(ChainShooter, TrackStaysBetweenFifthAndSeventhTenthsOfTheHeight)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        ChainShooter game(games_test::twisterDraw(seed));
        const double w = 3000 + 97.0 * seed, h = 2000 + 61.0 * seed;
        game.newGame(w, h);
        double lowest = h, highest = 0;
        // The tolerance scales with the height so float rounding at the band edges does not fail.
        const double rounding = 1e-9 * h;
        // Samples about 3000 points from one width left of the window to one width right: the band
        // holds beyond the window too, while the extremes are measured only inside it.
        for (double X = -w; X <= 2 * w; X += w / 997) {
            const double y = game.screenY(X);
            ASSERT_GE(y, 0.2 * h - rounding) << "seed " << seed << ", X " << X;
            ASSERT_LE(y, 0.7 * h + rounding) << "seed " << seed << ", X " << X;
            if (X >= 0 && X <= w) {
                lowest = std::min(lowest, y);
                highest = std::max(highest, y);
            }
        }
        // Across the window the track spans the whole band.
        EXPECT_NEAR(lowest, 0.2 * h, 0.01 * h) << seed;
        EXPECT_NEAR(highest, 0.7 * h, 0.01 * h) << seed;
        // The hole's centre, its top plus half its size, lies in the same band.
        EXPECT_GE(game.holeTop + ChainShooter::kHole / 2, 0.2 * h - rounding);
        EXPECT_LE(game.holeTop + ChainShooter::kHole / 2, 0.7 * h + rounding);
    }
}

TEST(ChainShooter, ChainFollowsTheTrackAndEntersFromTheLeft)
{
    ChainShooter game(games_test::twisterDraw(5));
    game.newGame(9795, 8235);
    // newGame puts the head at 0; 300 ticks bring it to 3000.
    for (int tick = 0; tick < 300; ++tick)
        game.chainTick();
    EXPECT_EQ(game.headX, 3000);
    for (std::size_t i = 1; i < game.chain.size(); ++i) {
        const auto& a = game.chain[i - 1];
        const auto& b = game.chain[i];
        // Balls trail the head leftwards, at least one ball size apart in straight-line distance,
        // and count as shown only right of x = 0.
        EXPECT_LT(b.x, a.x);
        EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), ChainShooter::kBall);
        EXPECT_EQ(b.shown, b.x > 0);
    }
    // Once every ball has passed the hole, a new game starts.
    game.headX = 1e7;
    game.chainTick();
    EXPECT_EQ(game.restarts, 2);
    EXPECT_EQ(game.headX, 0);
}

TEST(ChainShooter, ShotJoinsTheChainOrIsFreeWhenItMisses)
{
    ChainShooter game = withChain({0, 1, 0, 1, 0, 1, 0, 1});
    // Colour 2 is absent from the chain, so counting it afterwards finds just the shot ball; its
    // neighbours alternate 0 and 1, so no run forms and the chain grows to nine.
    game.shooterColour = 2;
    const auto& target = game.chain[3];
    game.press(false, target.x, target.y);
    game.release(target.x, target.y);
    ASSERT_TRUE(game.shotFlying);
    // Capped at 400 ticks so a shot that never lands fails instead of hanging.
    for (int tick = 0; tick < 400 && game.shotFlying; ++tick)
        game.shotTick();
    EXPECT_FALSE(game.shotFlying);
    EXPECT_EQ(game.chain.size(), 9u);
    EXPECT_EQ(std::count_if(game.chain.begin(), game.chain.end(), [](const auto& b) { return b.colour == 2; }), 1);
    EXPECT_EQ(game.shooterTop, 0.8 * (game.height + ChainShooter::kBall));

    // Straight down: out of the window, back in place, nothing lost.
    const double left = game.shooterLeft;
    // Aiming from the shooter's centre straight to the bottom edge sends the shot out of the
    // window.
    game.press(false, game.shooterCentreX(), game.height);
    game.release(game.shooterCentreX(), game.height);
    for (int tick = 0; tick < 400 && game.shotFlying; ++tick)
        game.shotTick();
    EXPECT_FALSE(game.shotFlying);
    EXPECT_EQ(game.shooterLeft, left);
    EXPECT_EQ(game.chain.size(), 9u);
    EXPECT_EQ(game.score, 0);
}

TEST(ChainShooter, RightButtonCyclesTheColourAndAZeroAimFiresNothing)
{
    ChainShooter game = withChain({0, 1, 2});
    game.shooterColour = 0;
    // Each right press steps the colour by one, wrapping from 2 to 0, and starts no aim.
    for (int expected : {1, 2, 0, 1}) {
        game.press(true, 100, 100);
        EXPECT_EQ(game.shooterColour, expected);
    }
    EXPECT_FALSE(game.aiming);
    // Press and release on the shooter's own centre give no direction, so nothing flies.
    game.press(false, game.shooterCentreX(), game.shooterCentreY());
    game.release(game.shooterCentreX(), game.shooterCentreY());
    EXPECT_FALSE(game.shotFlying);
    EXPECT_FALSE(game.aiming);
    // While a shot flies the mouse does nothing.
    game.press(false, 100, 100);
    game.release(100, 100);
    ASSERT_TRUE(game.shotFlying);
    game.press(true, 0, 0);
    EXPECT_EQ(game.shooterColour, 1);
}

}  // namespace
