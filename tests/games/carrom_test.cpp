// Carrom: the home group, the contact against the equal-mass elastic collision, cushions,
// pockets and their points, the queen and its cover, the end of a game, the striker's drop,
// and seeded shots that all end.
#include "games/carrom.h"

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "mathlib/trigo.h"
#include "games/angles.h"

namespace {

using games::Carrom;

using mathlib::kPi;
using games_test::deg;
using games_test::turn;

// A board with only the listed discs on it (the striker too, at home, unless listed).
Carrom board(std::initializer_list<int> discs)
{
    Carrom c;
    c.shown = {};
    c.shown[10] = true;
    for (int k : discs)
        c.shown[static_cast<std::size_t>(k)] = true;
    return c;
}

void put(Carrom& c, int disc, double x, double y, double heading = 0, double speed = 0)
{
    auto& m = c.d[static_cast<std::size_t>(disc)];
    m.x = static_cast<float>(x);
    m.y = static_cast<float>(y);
    m.heading = static_cast<float>(heading);
    m.speed = static_cast<float>(speed);
    c.shown[static_cast<std::size_t>(disc)] = true;
}

// Plays passes until the shot ends; the passes played, or -1.
int rest(Carrom& c, int rg = 50, int limit = 2000000)
{
    for (int k = 1; k <= limit; ++k)
        if (!c.pass(rg))
            return k;
    return -1;
}

TEST(CarromHome, QueenInTheMiddleAndDiscsTouchingWithoutOverlap)
{
    const auto home = games::carrom_home();
    EXPECT_EQ(home[0][0] + 195, 4395);
    EXPECT_EQ(home[0][1] + 195, 4455);
    EXPECT_EQ(home[10][0] + 195, 4455);
    EXPECT_EQ(home[10][1] + 195, 7455);
    int near[20] = {};
    for (int i = 0; i < 20; ++i)
        for (int j = i + 1; j < 20; ++j) {
            const double d = std::hypot(home[i][0] - home[j][0], home[i][1] - home[j][1]);
            EXPECT_GE(d, 390) << i << " and " << j;
            if (d < 395)
                ++near[i], ++near[j];
        }
    for (int i = 0; i < 20; ++i) {
        if (i == 10)
            continue;
        EXPECT_GE(near[i], 2) << i;  // each touches at least two others
    }
    EXPECT_EQ(near[0], 6);
    // Nine discs of each colour around the queen.
    Carrom c;
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(c.shown[static_cast<std::size_t>(i)]);
}

TEST(CarromChoc, OneDiscAtRestMatchesTheElasticCollision)
{
    for (const auto& [heading, offset] : {std::pair{0.0, 0.0}, std::pair{0.0, 35.0}, std::pair{120.0, -50.0}, std::pair{260.0, 10.0}}) {
        SCOPED_TRACE(testing::Message() << heading << " " << offset);
        Carrom c = board({1, 2});
        const double line = deg(heading + offset), s = 5000;
        put(c, 1, 4000, 4000, deg(heading), s);
        put(c, 2, 4000 + 389 * std::cos(line), 4000 + 389 * std::sin(line));
        std::vector<std::string> sounds;
        c.sound = [&](std::string_view f) { sounds.emplace_back(f); };
        c.choc(1, 2);
        EXPECT_EQ(sounds, std::vector<std::string>{"TAC.WAV"});
        const auto& a = c.d[1];
        const auto& i = c.d[2];
        EXPECT_NEAR(double(a.speed) * a.speed + double(i.speed) * i.speed, s * s, s * s * 1e-5);
        EXPECT_NEAR(i.speed, s * std::cos(deg(offset)), s * 1e-4);
        EXPECT_NEAR(turn(i.heading, line), 0, 1e-4);  // along the line of centres
        if (offset != 0) {
            EXPECT_NEAR(std::abs(turn(a.heading, i.heading)), kPi / 2, 1e-4);
        }
        // The steps of the next pass follow the new speeds.
        EXPECT_NEAR(i.side_spin, i.speed * std::cos(i.heading) / 800, 1e-3);
        EXPECT_NEAR(i.step_y, i.speed * std::sin(i.heading) / 800, 1e-3);
    }
}

TEST(CarromChoc, EqualDiscsHeadOnBothTurnBack)
{
    Carrom c = board({1, 12});
    put(c, 1, 4000, 4000, 0, 3000);
    put(c, 12, 4389, 4000, kPi, 3000);
    c.choc(1, 12);
    EXPECT_NEAR(std::cos(c.d[1].heading), -1, 1e-6);
    EXPECT_NEAR(std::cos(c.d[12].heading), 1, 1e-6);
    EXPECT_FLOAT_EQ(c.d[1].speed, 3000);
    EXPECT_FLOAT_EQ(c.d[12].speed, 3000);
    for (const auto& m : {c.d[1], c.d[12]})
        EXPECT_TRUE(std::isfinite(m.heading) && std::isfinite(m.side_spin) && std::isfinite(m.step_y));
    // Played out: they part, and every value stays finite.
    c.shot_running = true;
    ASSERT_GT(rest(c), 0);
    EXPECT_LT(c.d[1].x, 4000);
    EXPECT_GT(c.d[12].x, 4389);
}

TEST(CarromPockets, PointsTurnAndQueen)
{
    struct Case {
        const char* what;
        int player, disc;
        long long p0, p1;
        bool kept;
        int queenMark;
    };
    const Case cases[] = {
        {"own disc", 0, 3, 1, 0, true, 0},
        {"the other player's disc", 0, 14, 0, 1, false, 0},
        {"own disc of player 1", 1, 14, 0, 1, true, 0},
        {"the queen", 0, 0, 0, 0, true, 1},
        {"the striker", 1, 10, 0, -1, false, 0},
    };
    for (const Case& k : cases) {
        Carrom c = board({1, 11});  // the game goes on
        c.player = k.player;
        // Rolling into the bottom right pocket.
        put(c, k.disc, c.table_w - 600, c.table_h - 600, deg(45), 3000);
        c.shot_running = true;
        ASSERT_GT(rest(c), 0) << k.what;
        EXPECT_FALSE(c.shown[static_cast<std::size_t>(k.disc)] && k.disc != 10) << k.what;
        const Carrom::ShotEnd end = c.end_shot();
        EXPECT_EQ(end.points[0], k.p0) << k.what;
        EXPECT_EQ(end.points[1], k.p1) << k.what;
        EXPECT_EQ(end.kept, k.kept) << k.what;
        EXPECT_EQ(c.player, k.kept ? k.player : 1 - k.player) << k.what;
        EXPECT_EQ(c.queen_mark, k.queenMark) << k.what;
        EXPECT_TRUE(c.shown[10]) << k.what;  // the striker comes back home
        EXPECT_FALSE(c.shot_running);
    }
}

TEST(CarromQueen, CoveredLaterInTheSamePassButNotBefore)
{
    // The queen (disc 0) drops in the same pass before the own disc 4: covered, +5.
    Carrom c = board({1, 11});
    put(c, 0, c.table_w - 600, c.table_h - 600, deg(45), 3000);
    put(c, 4, 600, 600, deg(225), 3000);
    c.shot_running = true;
    ASSERT_GT(rest(c), 0);
    Carrom::ShotEnd end = c.end_shot();
    EXPECT_TRUE(end.covered);
    EXPECT_EQ(end.points[0], 1 + 5);
    EXPECT_EQ(c.queen_mark, 0);
    EXPECT_EQ(c.player, 0);

    // The own disc drops first (an earlier pass), the queen later: still to be covered.
    Carrom d = board({1, 11});
    put(d, 4, 450, 450, deg(225), 3000);
    put(d, 0, d.table_w - 1200, d.table_h - 1200, deg(45), 12000);
    d.shot_running = true;
    ASSERT_GT(rest(d), 0);
    end = d.end_shot();
    EXPECT_FALSE(end.covered);
    EXPECT_EQ(end.points[0], 1);
    EXPECT_EQ(d.queen_mark, 1);
    EXPECT_TRUE(end.kept);
}

TEST(CarromQueen, CoverInTheNextShotOrTheQueenGoesBack)
{
    for (bool cover : {true, false}) {
        Carrom c = board({5, 15});
        c.queen_mark = 1;  // pocketed in the last shot, player 0 kept the turn
        c.shown[0] = false;
        put(c, cover ? 5 : 15, 600, c.table_h - 600, deg(135), 3000);
        c.shot_running = true;
        ASSERT_GT(rest(c), 0);
        const Carrom::ShotEnd end = c.end_shot();
        if (cover) {
            EXPECT_TRUE(end.covered);
            EXPECT_EQ(end.points[0], 6);
            EXPECT_EQ(c.player, 0);
            EXPECT_FALSE(c.shown[0]);
        } else {
            EXPECT_FALSE(end.covered);
            EXPECT_EQ(end.points[1], 1);
            EXPECT_EQ(c.player, 1);
            EXPECT_TRUE(c.shown[0]);  // back in the middle, at rest
            EXPECT_FLOAT_EQ(c.d[0].x, 4395);
            EXPECT_FLOAT_EQ(c.d[0].y, 4455);
            EXPECT_EQ(c.d[0].speed, 0);
        }
        EXPECT_EQ(c.queen_mark, 0);
    }
}

TEST(CarromEnd, APendingQueenGivesAPointToThePlayerToShoot)
{
    // Player 0's last disc drops, then the queen in a later pass: the game is over with the
    // queen still to cover.
    Carrom c = board({11, 12});
    put(c, 9, 450, 450, deg(225), 3000);
    put(c, 0, c.table_w - 1200, c.table_h - 1200, deg(45), 12000);
    c.shot_running = true;
    ASSERT_GT(rest(c), 0);
    const Carrom::ShotEnd end = c.end_shot();
    EXPECT_TRUE(end.over);
    EXPECT_TRUE(c.game_over);
    EXPECT_EQ(end.points[0], 1 + 1);
    EXPECT_EQ(c.queen_mark, 0);
    EXPECT_TRUE(c.busy());
    EXPECT_FALSE(c.shoot(100, 100));  // the board is locked
    EXPECT_TRUE(c.new_game());
    EXPECT_FALSE(c.busy());
}

TEST(CarromEnd, PlayerOneEndsWithTheQueenDown)
{
    Carrom c = board({1, 2});
    put(c, 19, 450, 450, deg(225), 3000);
    c.player = 1;
    c.shot_running = true;
    ASSERT_GT(rest(c), 0);
    EXPECT_TRUE(c.end_shot().over);
}

TEST(CarromShot, ZeroLengthReleasePassesTheTurn)
{
    Carrom c;
    ASSERT_TRUE(c.shoot(0, 0));
    EXPECT_EQ(c.d[10].speed, 0);
    EXPECT_EQ(rest(c), 1);
    const Carrom::ShotEnd end = c.end_shot();
    EXPECT_FALSE(end.kept);
    EXPECT_EQ(c.player, 1);
    EXPECT_FLOAT_EQ(c.d[10].x, 4455);
}

TEST(CarromShot, HeadingAndSpeedFromTheAimLine)
{
    struct Case {
        double dx, dy, heading;
    };
    for (const Case& k : {Case{0, -300, 3 * kPi / 2}, Case{400, 0, 0}, Case{-250, 250, 3 * kPi / 4}, Case{100, 173.2, deg(60)}}) {
        Carrom c;
        ASSERT_TRUE(c.shoot(k.dx, k.dy));
        EXPECT_NEAR(std::remainder(c.d[10].heading - k.heading, 2 * kPi), 0, 1e-4) << k.dx << " " << k.dy;
        EXPECT_NEAR(c.d[10].speed, 10 * std::hypot(k.dx, k.dy), 0.05);
        EXPECT_FALSE(c.shoot(k.dx, k.dy));  // not while the shot runs
    }
}

TEST(CarromCushions, RestingDiscsStayAndMovingOnesBounce)
{
    Carrom c = board({1, 2});
    put(c, 1, 195, 3000);  // resting against the left cushion
    put(c, 2, 300, 5000, kPi, 2000);
    std::vector<std::string> sounds;
    c.sound = [&](std::string_view f) { sounds.emplace_back(f); };
    c.shot_running = true;
    ASSERT_GT(rest(c), 0);
    EXPECT_FLOAT_EQ(c.d[1].x, 195);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "move.WAV"), 1);
    EXPECT_GT(c.d[2].x, 300);  // turned back by the cushion
}

TEST(CarromGame, NewGameAndStrikerRefusedDuringAShot)
{
    Carrom c;
    ASSERT_TRUE(c.shoot(0, -3000));  // a break shot into the group
    c.pass(50);
    EXPECT_FALSE(c.new_game());
    EXPECT_FALSE(c.place_striker(2000, 7000));
    ASSERT_GT(rest(c), 0);
    c.end_shot();
    EXPECT_TRUE(c.place_striker(2000.7, 7000.2));
    EXPECT_FLOAT_EQ(c.d[10].x, 2000);  // Int(x - r) + r
    EXPECT_FLOAT_EQ(c.d[10].y, 7000);
}

TEST(CarromGame, SeededShotsAllEnd)
{
    std::mt19937 rng(2026);
    std::uniform_real_distribution<double> aim(-9000, 9000), at(400, 8400);
    std::uniform_int_distribution<int> roughness(0, 100);
    for (int game = 0; game < 30; ++game) {
        Carrom c;
        for (int shot = 0; shot < 20 && !c.game_over; ++shot) {
            if (shot % 3 == 2)
                c.place_striker(at(rng), at(rng));
            ASSERT_TRUE(c.shoot(aim(rng), aim(rng)));
            const int rg = std::max(roughness(rng), 20);
            ASSERT_GT(rest(c, rg, 200000), 0) << "game " << game << " shot " << shot;
            c.end_shot();
            for (int i = 0; i < 20; ++i)
                ASSERT_TRUE(std::isfinite(c.d[static_cast<std::size_t>(i)].x) && std::isfinite(c.d[static_cast<std::size_t>(i)].y));
        }
    }
}

TEST(CarromGame, EvenAFrictionlessBoardStops)
{
    Carrom c = board({});
    c.shoot(3000, -2000);
    EXPECT_GT(rest(c, 0, 2000000), 0);
}

}  // namespace
