// Carom billiards: the contact of two balls against the equal-mass elastic collision, the carom
// bookkeeping and the end of a shot, cushions and side spin, friction and back spin, the shot's
// heading at any power, the preview, placements, and seeded shots that all end.
#include "games/billiards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "mathlib/trigo.h"
#include "games/angles.h"

namespace {

using games::CaromTable;
using games::etat_bille;

using mathlib::kPi;
constexpr double kTenth = 2 * kPi / 3600;  // the heading search's step
using games_test::deg;
using games_test::turn;

etat_bille ball(double x, double y, double heading = 0, double speed = 0)
{
    etat_bille m;
    m.x = static_cast<float>(x);
    m.y = static_cast<float>(y);
    m.heading = static_cast<float>(heading);
    m.speed = static_cast<float>(speed);
    return m;
}

struct Sounds {
    std::vector<std::string> played;
    games::SoundFn fn() { return [this](std::string_view f) { played.emplace_back(f); }; }
    int count(const std::string& f) const { return static_cast<int>(std::count(played.begin(), played.end(), f)); }
};

// A table with the three balls far apart and at rest.
CaromTable quietTable()
{
    CaromTable t;
    t.b[0] = ball(2000, 3000);
    t.b[1] = ball(6000, 1000);
    t.b[2] = ball(10000, 5000);
    return t;
}

int runToRest(CaromTable& t, int rg, int limit = 100000)
{
    for (int ticks = 1; ticks <= limit; ++ticks)
        if (t.tick(rg))
            return ticks;
    return -1;
}

// A moving ball meets one at rest: the mover keeps the speed across the line of centres, the
// other takes the speed along it, and the two leave at right angles (equal masses).
TEST(Choc, MatchesTheElasticCollisionOfEqualMasses)
{
    struct Case {
        double headingDeg, offsetDeg;  // line of centres = heading + offset
    };
    const Case cases[] = {{0, 0}, {30, 0}, {135, 0}, {250, 0},  // head-on
                          {0, 40}, {90, -25}, {200, 60}, {315, -75}, {10, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heading " << c.headingDeg << " offset " << c.offsetDeg);
        const double s = 3000, line = deg(c.headingDeg + c.offsetDeg);
        etat_bille i = ball(5000, 3000, deg(c.headingDeg), s);
        etat_bille j = ball(5000 + 390 * std::cos(line), 3000 + 390 * std::sin(line));
        Sounds sounds;
        ASSERT_TRUE(games::choc(i, j, sounds.fn()));
        EXPECT_EQ(sounds.played, std::vector<std::string>{"TAC.WAV"});
        const double along = s * std::cos(deg(c.offsetDeg)), across = s * std::abs(std::sin(deg(c.offsetDeg)));
        EXPECT_NEAR(j.speed, std::abs(along), s * 2e-3);
        EXPECT_NEAR(i.speed, across, s * 2e-3);
        EXPECT_NEAR(double(i.speed) * i.speed + double(j.speed) * j.speed, s * s, s * s * 1e-6);
        EXPECT_NEAR(turn(j.heading, line), 0, 1.5 * kTenth);
        if (c.offsetDeg != 0)
            EXPECT_NEAR(std::abs(turn(i.heading, j.heading)), kPi / 2, 1.5 * kTenth);
        else
            EXPECT_LT(i.speed, 1e-9 * s);  // stops dead
    }
}

TEST(Choc, BothMovingKeepTheSumOfSquares)
{
    std::mt19937 rng(40);
    std::uniform_real_distribution<double> angle(0, 2 * kPi), speed(20, 5000);
    for (int k = 0; k < 200; ++k) {
        const double line = angle(rng);
        etat_bille i = ball(5000, 3000, angle(rng), speed(rng));
        etat_bille j = ball(5000 + 390 * std::cos(line), 3000 + 390 * std::sin(line), angle(rng), speed(rng));
        const double before = double(i.speed) * i.speed + double(j.speed) * j.speed;
        if (!games::choc(i, j, {}))
            continue;
        EXPECT_NEAR(double(i.speed) * i.speed + double(j.speed) * j.speed, before, before * 1e-6);
        EXPECT_TRUE(std::isfinite(i.heading) && std::isfinite(j.heading));
    }
}

TEST(Choc, PairMovingApartIsLeftAloneButSounds)
{
    etat_bille i = ball(5000, 3000, kPi, 2000);  // moving left, away from j
    etat_bille j = ball(5390, 3000, 0, 500);
    i.back_spin = -300;
    const etat_bille i0 = i, j0 = j;
    Sounds sounds;
    EXPECT_FALSE(games::choc(i, j, sounds.fn()));
    EXPECT_EQ(sounds.played, std::vector<std::string>{"TAC.WAV"});
    EXPECT_EQ(std::memcmp(&i, &i0, sizeof i), 0);
    EXPECT_EQ(std::memcmp(&j, &j0, sizeof j), 0);
}

TEST(Choc, SpendsTheBackSpin)
{
    etat_bille i = ball(5000, 3000, 0, 2000);
    etat_bille j = ball(5390, 3000);
    i.back_spin = -800;
    j.back_spin = -10;
    ASSERT_TRUE(games::choc(i, j, {}));
    EXPECT_EQ(i.back_spin, 800);
    EXPECT_EQ(j.back_spin, 10);
}

TEST(CaromTable, CaromBookkeeping)
{
    struct Case {
        int i, j, inb, before, after;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 1}, {0, 2, 0, 0, 2}, {0, 2, 0, 1, 3}, {0, 1, 0, 2, 3}, {0, 1, 0, 1, 1},
        {1, 0, 1, 0, 1}, {1, 2, 1, 0, 2}, {1, 2, 1, 1, 3}, {1, 0, 1, 2, 3},
        {2, 0, 0, 0, 2}, {2, 1, 1, 1, 3},  // the green ball running into the cue ball
        {1, 2, 0, 0, 0}, {2, 1, 0, 0, 0}, {0, 2, 1, 0, 0}, {2, 0, 1, 1, 1},  // the other two
        {0, 1, 0, 3, 3}, {2, 0, 0, 3, 3},
    };
    for (const Case& c : cases) {
        CaromTable t;
        t.inb = c.inb;
        t.carom_state = c.before;
        t.carom_mark(c.i, c.j);
        EXPECT_EQ(t.carom_state, c.after) << c.i << " on " << c.j << ", player " << c.inb << ", from " << c.before;
    }
}

TEST(CaromTable, EndOfTheShot)
{
    struct Case {
        int inb, state, cushions;
        bool carom;
        int points, next;
    };
    const Case cases[] = {{0, 3, 3, true, 3, 0}, {1, 3, 0, true, 0, 1}, {0, 2, 4, false, 0, 1}, {1, 0, 0, false, 0, 0}};
    for (const Case& c : cases) {
        CaromTable t;
        t.inb = c.inb;
        t.carom_state = c.state;
        t.cushions = c.cushions;
        const auto end = t.end_shot();
        EXPECT_EQ(end.carom, c.carom);
        EXPECT_EQ(end.points, c.points);
        EXPECT_EQ(t.inb, c.next);
    }
}

// A played shot: the blue ball runs into three cushions, then grazes the red ball and goes on
// into the green one.
TEST(CaromTable, ThreeCushionsThenACaromScoreThreeAndKeepTheTurn)
{
    CaromTable t;
    t.table_w = 6000;
    t.table_h = 4000;
    t.b[0] = ball(1500, 2000);
    t.b[1] = ball(4728, 2567);
    t.b[2] = ball(4096, 1941);
    Sounds sounds;
    t.sound = sounds.fn();
    // Up and left: left cushion, top cushion, bottom cushion, then red, then green.
    t.shoot(-2500, -3000, 100, 0, 0);
    ASSERT_GT(runToRest(t, 50), 0);
    EXPECT_EQ(t.carom_state, 3);
    EXPECT_EQ(t.cushions, 3);
    EXPECT_GE(sounds.count("move.WAV"), 3);
    EXPECT_GE(sounds.count("TAC.WAV"), 2);
    const auto end = t.end_shot();
    EXPECT_TRUE(end.carom);
    EXPECT_EQ(end.points, 3);
    EXPECT_EQ(t.inb, 0);
}

TEST(CaromTable, SideSpinTurnsTheBallAtACushion)
{
    // Right cushion, heading 30 degrees down: reflected to 150 degrees, then turned by
    // side_spin |sin h| pi / (4 speed).
    for (double side : {0.0, 400.0, -400.0}) {
        CaromTable t = quietTable();
        t.b[0] = ball(t.table_w - 195 - 10, 3000, deg(30), 4000);
        t.b[0].side_spin = static_cast<float>(side);
        t.tick(50);
        const double h = deg(30);  // the step's direction, to the search's tenth
        const double expected = kPi - h + side * std::sin(h) * kPi / (4 * 4000);
        EXPECT_NEAR(t.b[0].heading, expected, kTenth) << side;
        EXPECT_FLOAT_EQ(t.b[0].x, t.table_w - 195);
    }
}

TEST(CaromTable, CornerCountsTwoCushionsForTheCueBall)
{
    CaromTable t = quietTable();
    t.b[0] = ball(200, 200, deg(225), 4000);
    Sounds sounds;
    t.sound = sounds.fn();
    t.tick(50);
    EXPECT_EQ(t.cushions, 2);
    EXPECT_EQ(sounds.count("move.WAV"), 2);
    EXPECT_NEAR(t.b[0].heading, deg(45), kTenth);
    // After the carom, cushions no longer count.
    t.b[0] = ball(200, 200, deg(225), 4000);
    t.carom_state = 3;
    t.tick(50);
    EXPECT_EQ(t.cushions, 2);
}

TEST(CaromTable, BallAtRestOnACushionTakesNoTest)
{
    CaromTable t = quietTable();
    t.b[1] = ball(t.table_w - 195, t.table_h - 195);  // put there by a cushion as it stopped
    t.b[1].side_spin = 300;
    t.inb = 1;
    t.b[0] = ball(3000, 3000, 0, 600);  // rolls in the middle
    Sounds sounds;
    t.sound = sounds.fn();
    ASSERT_GT(runToRest(t, 50), 0);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(t.cushions, 0);
    EXPECT_EQ(t.b[1].heading, 0);
}

TEST(CaromTable, BackSpinBrakesTenTimesHarderThenTurnsAround)
{
    const double rough = 50 * 2 / 100.0;
    CaromTable plain = quietTable(), drawn = quietTable();
    plain.b[0] = drawn.b[0] = ball(3000, 3000, 0, 2000);
    drawn.b[0].back_spin = -500;
    plain.tick(50);
    drawn.tick(50);
    EXPECT_NEAR(plain.b[0].speed, 2000 * (1 - rough * 10 * 1 / 1000), 0.01);
    EXPECT_NEAR(drawn.b[0].speed, 2000 * (1 - rough * 10 * 10 / 1000), 0.01);
    // Under back spin until it stops: then the spin turns to top spin and the heading by pi.
    int ticks = 1;
    while (drawn.b[0].speed != 0 && ticks < 1000) {
        drawn.tick(50);
        ++ticks;
    }
    EXPECT_EQ(ticks, 44);  // 10% a tick from 2000 to below 20 (459 ticks without back spin)
    EXPECT_EQ(drawn.b[0].back_spin, 500);
    EXPECT_NEAR(drawn.b[0].heading, kPi, 1e-6);
    EXPECT_TRUE(drawn.tick(50));  // and the table rests at the next tick
    EXPECT_EQ(drawn.b[0].heading, 0);
}

TEST(CaromTable, ShotHeadingComesFromTheAimLineAtAnyPower)
{
    struct Case {
        const char* what;
        double dx, dy;
        int power;
        double heading;
    };
    const Case cases[] = {
        {"left at power 40", -2000, 0, 40, kPi},
        {"left at power 100", -2000, 0, 100, kPi},
        {"down right at power 10", 1000, 1000, 10, kPi / 4},
        {"up at power 1", 0, -50, 1, 3 * kPi / 2},
        {"a hundredth of a degree", std::cos(deg(12.34)), std::sin(deg(12.34)), 60, deg(12.34)},
    };
    for (const Case& c : cases) {
        CaromTable t = quietTable();
        t.shoot(c.dx, c.dy, c.power, 0, 0);
        EXPECT_NEAR(t.b[0].heading, c.heading, 1e-6) << c.what;
        EXPECT_NEAR(t.b[0].speed, std::hypot(c.dx, c.dy) * c.power / 100, 1e-3) << c.what;
    }
    // A power-40 shot aimed left leaves to the left.
    CaromTable t = quietTable();
    t.shoot(-3000, 0, 40, 0, 0);
    t.tick(50);
    EXPECT_LT(t.b[0].x, 2000);
    EXPECT_FLOAT_EQ(t.b[0].y, 3000);
}

TEST(CaromTable, PowerZeroMovesNothingAndPassesTheTurn)
{
    for (const auto& [dx, dy] : {std::pair{1500.0, -700.0}, std::pair{0.0, 0.0}}) {
        CaromTable t = quietTable();
        t.shoot(dx, dy, dx == 0 ? 100 : 0, 30, -60);
        EXPECT_EQ(t.b[0].speed, 0);
        EXPECT_TRUE(std::isfinite(t.b[0].heading));
        EXPECT_TRUE(std::isfinite(t.b[0].shot_cos) && std::isfinite(t.b[0].side_spin));
        EXPECT_TRUE(t.tick(50));
        EXPECT_FLOAT_EQ(t.b[0].x, 2000);
        EXPECT_FALSE(t.end_shot().carom);
        EXPECT_EQ(t.inb, 1);
    }
}

TEST(CaromTable, SpinsFollowThePointOfImpact)
{
    CaromTable t = quietTable();
    t.shoot(3000, 4000, 50, 40, -50);  // speed 2500
    EXPECT_FLOAT_EQ(t.b[0].speed, 2500);
    EXPECT_FLOAT_EQ(t.b[0].side_spin, 1000);
    EXPECT_FLOAT_EQ(t.b[0].back_spin, 1250);  // hit above the centre: top spin
    EXPECT_FLOAT_EQ(t.b[0].shot_cos, 3000.0f / 2500);
}

TEST(CaromTable, TraceDotsAlongTheStep)
{
    CaromTable t = quietTable();
    t.b[0] = ball(3000, 3000, 0, 3000);  // 150 twips a tick
    std::vector<std::array<int, 3>> dots;
    t.tick(50, 3, [&](int x, int y, int b) { dots.push_back({x, y, b}); });
    ASSERT_EQ(dots.size(), 9u);
    EXPECT_EQ(dots[0], (std::array<int, 3>{3050, 3000, 0}));
    EXPECT_EQ(dots[2], (std::array<int, 3>{3150, 3000, 0}));
    EXPECT_EQ(dots[3], (std::array<int, 3>{6000, 1000, 1}));  // balls at rest dot where they lie
    EXPECT_EQ(dots[8][2], 2);
}

TEST(CaromTable, PreviewTracesTheShotOnShadowsOnly)
{
    CaromTable real;
    real.b[0] = ball(1500, 2000);
    real.b[1] = ball(4000, 2100);
    real.b[2] = ball(9000, 4000);
    real.inb = 0;
    Sounds sounds;
    real.sound = sounds.fn();
    CaromTable preview = real;
    preview.start_preview(2500, 80, 80, 20, 30);
    EXPECT_EQ(preview.sim_cue, 5);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::memcmp(&preview.b[i], &real.b[i], sizeof(etat_bille)), 0) << i;
    int dots = 0, ticks = 0;
    std::vector<int> perBall(8);
    while (!preview.preview_tick(50, [&](int, int, int b) { ++dots, ++perBall[b]; }) && ticks < 100000)
        ++ticks;
    ++ticks;
    EXPECT_EQ(dots, ticks * 30);
    EXPECT_EQ(perBall[5], ticks * 10);
    EXPECT_EQ(perBall[0], 0);
    EXPECT_EQ(sounds.count("move.WAV"), 0);  // cushions are silent in the preview
    EXPECT_EQ(preview.carom_state, 0);
    EXPECT_EQ(preview.cushions, 0);
    // The real shot ends where the preview said.
    sounds.played.clear();
    real.shoot(2500, 80, 80, 20, 30);
    ASSERT_GT(runToRest(real, 50), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(real.b[i].x, preview.b[i + 5].x) << i;
        EXPECT_FLOAT_EQ(real.b[i].y, preview.b[i + 5].y) << i;
    }
    EXPECT_EQ(preview.b[0].speed, 0);
}

TEST(CaromTable, PlacementsAreADiameterApartOnTheTable)
{
    platform::UniformSource source(7);
    for (int k = 0; k < 500; ++k) {
        CaromTable t;
        t.place_balls(source.draw());
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(t.b[i].x, 195);
            EXPECT_LE(t.b[i].x, t.table_w - 195);
            EXPECT_GE(t.b[i].y, 195);
            EXPECT_LE(t.b[i].y, t.table_h - 195);
            for (int j = i + 1; j < 3; ++j)
                EXPECT_GE(std::hypot(t.b[i].x - t.b[j].x, t.b[i].y - t.b[j].y), 390);
        }
    }
    // A draw that never spreads the balls still gives a table.
    CaromTable t;
    t.place_balls([] { return 0.5f; });
    EXPECT_GE(std::hypot(t.b[0].x - t.b[1].x, t.b[0].y - t.b[1].y), 390);
}

// Seeded shots of every kind: each ends, nothing leaves the table, no value goes wild.
TEST(CaromTable, SeededShotsAllEnd)
{
    platform::UniformSource source(20261214);
    std::mt19937 rng(41);
    std::uniform_int_distribution<int> impact(-100, 100), power(0, 100), roughness(20, 100);
    std::uniform_real_distribution<double> aim(-6000, 6000);
    for (int k = 0; k < 1000; ++k) {
        CaromTable t;
        t.place_balls(source.draw());
        t.inb = k % 2;
        t.shoot(aim(rng), aim(rng), power(rng), impact(rng), impact(rng));
        const int rg = roughness(rng);
        const int ticks = runToRest(t, rg, 20000);
        ASSERT_GT(ticks, 0) << "shot " << k << " did not end";
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(std::isfinite(t.b[i].x) && std::isfinite(t.b[i].y)) << k;
            EXPECT_GE(t.b[i].x, 194);
            EXPECT_LE(t.b[i].x, t.table_w - 194);
        }
    }
}

TEST(CaromTable, EvenAFrictionlessSlideEnds)
{
    CaromTable t = quietTable();
    t.shoot(3000, 2000, 100, 0, 0);
    EXPECT_GT(runToRest(t, 0, 200000), 0);
}

}  // namespace
