// "Le Retz": the scores of both games, the target's place, the curved sides, the end of a round
// and seeded shots that all end.
#include "games/retz.h"

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "mathlib/trigo.h"

namespace {

using games::RetzTable;

using mathlib::kPi;

// A table with only the target, at (x, y), and the balls listed, each at (x, y).
struct Ball {
    // index picks the slot in RetzTable::b; slot 0 holds the target, so listed balls use 1 to 6.
    int index;
    double x, y;
};

// Clearing shown first leaves every unlisted ball out of the scoring; coordinates are narrowed to
// the float fields.
RetzTable layout(double gx, double gy, std::initializer_list<Ball> balls, bool game2 = false)
{
    RetzTable t;
    t.game2 = game2;
    t.shown = {};
    t.b[0].x = static_cast<float>(gx);
    t.b[0].y = static_cast<float>(gy);
    t.shown[0] = true;
    for (const Ball& b : balls) {
        t.b[static_cast<std::size_t>(b.index)].x = static_cast<float>(b.x);
        t.b[static_cast<std::size_t>(b.index)].y = static_cast<float>(b.y);
        t.shown[static_cast<std::size_t>(b.index)] = true;
    }
    return t;
}

TEST(Retz, ScoresOfBothGames)
{
    struct Case {
        const char* what;
        RetzTable table;
        int points, player;
    };
    const double w = 12495, h = 6240;
    // Odd balls are blue and score for player 0, even balls red for player 1. In game 1 the
    // nearest balls of one colour, up to the first of the other, give the points: ball 1 at 500,
    // ball 3 at 800, then red ball 2 at 1000 make blue 2. In the tie case balls 2 and 3 are both
    // 500 away and ball 2 ranks first, so blue stops at 1.
    const Case cases[] = {
        {"game 1: blue, blue, then red nearest: blue 2",
         layout(8000, 3000, {{1, 8500, 3000}, {3, 8000, 3800}, {2, 7000, 3000}}), 2, 0},
        {"game 1: red, red, red: red 3",
         layout(8000, 3000, {{1, 2000, 3000}, {2, 8400, 3000}, {4, 8000, 2400}, {6, 7300, 3000}}), 3, 1},
        {"game 1: blue, red, blue: blue 1", layout(8000, 3000, {{1, 8400, 3000}, {2, 8000, 2500}, {3, 7000, 3000}}), 1, 0},
        {"game 1: equal distances keep the order of the balls",
         layout(8000, 3000, {{1, 8300, 3000}, {3, 8000, 2500}, {2, 7500, 3000}}), 1, 0},
        {"game 2: red square, two blue and one red: red 2",
         layout(w * 0.75, h * 0.25, {{1, w * 0.6, h * 0.1}, {3, w * 0.9, h * 0.4}, {2, w * 0.8, h * 0.3}, {4, 100, 100}}, true),
         2, 1},
        {"game 2: red square, three red and no blue: -2 for red",
         layout(1000, h * 0.75, {{2, 2000, h * 0.6}, {4, 3000, h * 0.9}, {6, 500, h * 0.8}, {1, w * 0.9, h * 0.9}}, true), -2, 1},
        {"game 2: blue square, one red", layout(w * 0.75, h * 0.75, {{2, w * 0.7, h * 0.7}}, true), 2, 0},
        {"game 2: the dividing lines count to the left and upper squares",
         layout(w / 2, h / 2, {{1, w / 2, h / 2 - 400}, {2, w / 2 + 1, h / 2}}, true), 0, 0},
    };
    for (const Case& c : cases) {
        // A game 2 table is scored by calc_score1, any other by calc_score.
        const RetzTable::Score s = c.table.game2 ? c.table.calc_score1() : c.table.calc_score();
        EXPECT_EQ(s.points, c.points) << c.what;
        EXPECT_EQ(s.player, c.player) << c.what;
    }
}

TEST(Retz, TheTargetLiesInTheRightHalfClearOfTheBands)
{
    platform::UniformSource source(99);
    for (bool game2 : {false, true}) {
        for (int k = 0; k < 500; ++k) {
            RetzTable t;
            t.set_table(12495, 6240);
            t.game2 = game2;
            t.new_round(source.draw());
            // 195 is the ball's radius: the whole target lies from one diameter left of the middle
            // to one diameter short of the right side, between the bands, in game 2 in the upper
            // half; 0.01 absorbs float rounding.
            const double x = t.b[0].x, y = t.b[0].y, r = 195;
            EXPECT_GE(x - r, 0.5 * t.table_w - t.diam - 0.01);
            EXPECT_LT(x + r, t.table_w - t.diam + 0.01);
            EXPECT_GE(y - r, t.band - 0.01);
            if (game2)
                EXPECT_LT(y + r, t.table_h / 2 + 0.01);
            else
                EXPECT_LT(y + r, t.table_h - t.band + 0.01);
            // Ball 1 waits at the middle of the left edge; the others are off the table.
            EXPECT_EQ(t.cur_ball, 1);
            EXPECT_TRUE(t.shown[0] && t.shown[1]);
            EXPECT_FLOAT_EQ(t.b[1].x, 195);
            // The waiting ball touches the left side, x equal to the radius, at half the table's
            // height: 6240 / 2 = 3120.
            EXPECT_FLOAT_EQ(t.b[1].y, 3120);
            for (int i = 2; i < 7; ++i) {
                EXPECT_FALSE(t.shown[static_cast<std::size_t>(i)]);
                // Unplayed balls wait hidden, one radius past the left side.
                EXPECT_FLOAT_EQ(t.b[static_cast<std::size_t>(i)].x, -195);
            }
        }
    }
}

TEST(Retz, ABallInABandSlowsDownAndIsPushedBack)
{
    RetzTable t;
    t.set_table(12495, 6240);
    ASSERT_EQ(t.band, 891);
    t.shown = {};
    t.shown[1] = true;
    // The same speed along the table, in the band and in the middle: the step shrinks.
    t.b[1].x = 2000;
    t.b[1].y = 400;
    t.b[1].speed = 2000;
    t.shown[3] = true;
    t.b[3].x = 2000;
    t.b[3].y = 3000;
    t.b[3].speed = 2000;
    t.tick(50);
    EXPECT_LT(t.b[1].x - 2000, 0.5 * (t.b[3].x - 2000));
    EXPECT_GT(t.b[1].y, 400);  // pushed towards the middle
    // A heading between 0 and pi/2 turns towards growing y, away from the top side.
    EXPECT_GT(t.b[1].heading, 0);
    EXPECT_LT(t.b[1].heading, kPi / 2);
    // A ball rolling slowly towards the top side turns back before the cushion.
    RetzTable u;
    u.set_table(12495, 6240);
    u.shown = {};
    u.shown[2] = true;
    u.b[2].x = 6000;
    u.b[2].y = 1500;
    // 3 pi / 2 points towards falling y, at the top side.
    u.b[2].heading = static_cast<float>(3 * kPi / 2);
    u.b[2].speed = 1200;
    std::vector<std::string> sounds;
    u.sound = [&](std::string_view f) { sounds.emplace_back(f); };
    double highest = 1500;
    // The loop ends when tick returns true; the 5000 cap stops the test if it never does.
    for (int k = 0; k < 5000 && !u.tick(50); ++k)
        highest = std::min<double>(highest, u.b[2].y);
    EXPECT_LT(highest, 891);  // it went into the band
    // Staying above 195, the radius, means the cushion was never touched, and no sound was asked
    // for.
    EXPECT_GT(highest, 195);  // but never reached the cushion
    EXPECT_TRUE(sounds.empty());
    EXPECT_GT(u.b[2].y, 800);  // and rests outside the steep part
}

TEST(Retz, ARoundOfSixBallsScoresOnce)
{
    RetzTable t;
    t.set_table(12495, 6240);
    platform::UniformSource source(3);
    t.new_round(source.draw());
    for (int ball = 1; ball <= 6; ++ball) {
        ASSERT_EQ(t.cur_ball, ball);
        EXPECT_TRUE(t.shown[static_cast<std::size_t>(ball)]);
        // Each ball laid next to the target, red ones nearer.
        t.b[static_cast<std::size_t>(ball)].x = static_cast<float>(t.b[0].x - (ball % 2 == 0 ? 400 : 900) - 10 * ball);
        t.b[static_cast<std::size_t>(ball)].y = t.b[0].y;
        const RetzTable::Played p = t.after_ball();
        EXPECT_EQ(p.round_over, ball == 6);
        if (ball < 6) {
            // Until the sixth, after_ball brings the next ball to its start against the left side.
            EXPECT_FLOAT_EQ(t.b[static_cast<std::size_t>(ball + 1)].x, 195);
        } else {
            EXPECT_EQ(p.scorer, 1);
            EXPECT_EQ(p.points, 3);
        }
    }
    EXPECT_EQ(t.cur_ball, 7);
    // Nothing more to play until a new round.
    EXPECT_FALSE(t.slide(3000));
    const auto before = t.b;
    t.shoot(1000, 0, 100, 0, 0);
    for (std::size_t i = 0; i < t.b.size(); ++i)
        EXPECT_EQ(t.b[i].speed, before[i].speed);
}

TEST(Retz, NegativePointsGoToTheOtherPlayer)
{
    // Game 2 with three reds and two blues; after the sixth ball red's -2 becomes 2 points for
    // player 0.
    RetzTable t = layout(1000, 4680, {{2, 2000, 3700}, {4, 3000, 5500}, {6, 500, 5000}, {1, 2000, 3100}, {3, 9000, 3000}}, true);
    t.cur_ball = 6;
    const RetzTable::Played p = t.after_ball();
    ASSERT_TRUE(p.round_over);
    EXPECT_EQ(p.score.points, -2);
    EXPECT_EQ(p.scorer, 0);
    EXPECT_EQ(p.points, 2);
}

TEST(Retz, SlidingAlongTheEdge)
{
    RetzTable t;
    t.set_table(12495, 6240);
    t.new_round([] { return 0.5f; });
    EXPECT_TRUE(t.slide(2000));
    EXPECT_FLOAT_EQ(t.b[1].y, 2000);
    EXPECT_FLOAT_EQ(t.b[1].x, 195);
    // Heights one band from either side are refused, leaving the ball at 2000.
    EXPECT_FALSE(t.slide(891));  // into a band
    EXPECT_FALSE(t.slide(6240 - 891));
    EXPECT_FLOAT_EQ(t.b[1].y, 2000);
    t.shoot(1000, 0, 100, 0, 0);
    EXPECT_FALSE(t.slide(3000));  // not while it rolls
}

TEST(Retz, NoTurningBackUnderBackSpin)
{
    RetzTable t = layout(10000, 3000, {{1, 2000, 3000}});
    t.b[1].speed = 300;
    // Back spin brakes the ball to a stop: speed ends at 0 without the heading flipping, and
    // back_spin stays as set.
    t.b[1].back_spin = -200;
    for (int k = 0; k < 100 && !t.tick(50); ++k) {
    }
    EXPECT_EQ(t.b[1].speed, 0);
    EXPECT_EQ(t.b[1].heading, 0);
    EXPECT_EQ(t.b[1].back_spin, -200);
}

TEST(Retz, SeededShotsAllEnd)
{
    platform::UniformSource source(41);
    std::mt19937 rng(42);
    // Random slide heights and shot values from a fixed seed, plus a per-shot value passed to
    // tick.
    std::uniform_int_distribution<int> impact(-100, 100), power(0, 100), roughness(20, 100);
    std::uniform_real_distribution<double> aim(-8000, 8000), edge(900, 5300);
    for (int k = 0; k < 120; ++k) {
        RetzTable t;
        t.set_table(12495, 6240);
        t.game2 = k % 2 == 1;
        t.new_round(source.draw());
        for (int ball = 1; ball <= 6; ++ball) {
            t.slide(edge(rng));
            t.shoot(std::abs(aim(rng)), aim(rng), power(rng), impact(rng), impact(rng));
            const int rg = roughness(rng);
            int ticks = 0;
            // 20000 ticks bound each shot, so one that never ends fails instead of hanging.
            while (!t.tick(rg) && ticks < 20000)
                ++ticks;
            ASSERT_LT(ticks, 20000) << "round " << k << " ball " << ball;
            // Every slot, target included, must keep finite coordinates after the shot.
            for (int i = 0; i < 7; ++i) {
                const auto& m = t.b[static_cast<std::size_t>(i)];
                ASSERT_TRUE(std::isfinite(m.x) && std::isfinite(m.y));
            }
            t.after_ball();
        }
        EXPECT_EQ(t.cur_ball, 7);
    }
}

}  // namespace
