// The gravitation games' rules: the aim, the shell's curve and its hit and miss, the tank's
// flash, the sea game's scores, mines and charges, the satellite's flight and crashes.
#include "games/gravitation.h"

#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "mathlib/trigo.h"

namespace {

using games::Gravitation;

using mathlib::kPi;

class GravitationTest : public ::testing::Test {
protected:
    GravitationTest()
        : g([this] { return draw(); }, [] {},
            games::GravitationIo{
                [this](const char* key) { return settings[key]; },
                [this](const char* key, std::int64_t v) { settings[key] = v; },
                [this](const char* file) { sounds.emplace_back(file); },
                [this] { ++clears; },
            })
    {
    }

    float draw()
    {
        if (draws.empty())
            return 0.5f;
        const float v = draws.front();
        draws.pop_front();
        return v;
    }

    // Fires with the given speed and angle, as a release after aiming does.
    void fire(int speed, int angle)
    {
        g.etat_tir = -2;
        g.release();
        g.vitesse_tir = speed;
        g.angle_tir = g.jeu == 1 ? -angle : angle;  // the sea game's launch negated it
    }

    void ticks(int n)
    {
        for (int k = 0; k < n; ++k)
            g.tick();
    }

    // Fish, mine and explosions out of the way of the sea game.
    void clearSea()
    {
        for (auto& f : g.sm3)
            f.left = f.top = 1e7;
        g.mine.visible = false;
        g.mine.left = g.mine.top = 1e7;
        g.sm2.top = 1e6;  // releases no mine
    }

    std::deque<float> draws;
    std::map<std::string, std::int64_t> settings;
    std::vector<std::string> sounds;
    int clears = 0;
    Gravitation g;
};

TEST_F(GravitationTest, AimSpeedIsTheLineLengthOver500HalvesToEven)
{
    struct Case {
        double length;
        int speed;
    };
    const Case cases[] = {{249, 0}, {250, 0}, {750, 2}, {1000, 2}, {1250, 2}, {1750, 4}};
    g.choose(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        g.etat_tir = -1;
        g.press(g.pl[0].left + c.length, g.pl[0].top);
        EXPECT_EQ(g.etat_tir, -2);
        EXPECT_EQ(g.vitesse_tir, c.speed);
        EXPECT_TRUE(g.lb.visible);
        EXPECT_EQ(g.lb.x1, g.pl[0].left);
    }
}

TEST_F(GravitationTest, AimAngleCountsUpAsPositiveAndZeroLengthKeepsIt)
{
    g.choose(0);
    const double x0 = g.pl[0].left, y0 = g.pl[0].top;
    g.press(x0 + 1000 * std::cos(kPi / 6), y0 - 1000 * std::sin(kPi / 6));  // 30 degrees up
    EXPECT_NEAR(g.angle_tir, 30, 1);
    g.move(x0 + 1000 * std::cos(kPi / 6), y0 + 1000 * std::sin(kPi / 6));  // 30 degrees down
    EXPECT_NEAR(g.angle_tir, 330, 1);
    const int before = g.angle_tir;
    g.move(x0, y0);
    EXPECT_EQ(g.angle_tir, before);
    EXPECT_EQ(g.vitesse_tir, 0);
}

TEST_F(GravitationTest, FiringNeedsAPressAndAPressDuringAShotDoesNothing)
{
    g.choose(0);
    g.release();  // no press
    EXPECT_EQ(g.etat_tir, -1);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(g.tirs, 0);

    g.press(g.pl[0].left + 1000, g.pl[0].top - 1000);
    g.release();
    EXPECT_EQ(g.etat_tir, 0);
    EXPECT_FALSE(g.lb.visible);
    EXPECT_EQ(sounds, std::vector<std::string>{"TON.WAV"});
    EXPECT_EQ(settings["tirt"], 1);
    const int speed = g.vitesse_tir;
    g.press(g.pl[0].left + 3000, g.pl[0].top);
    g.release();
    EXPECT_EQ(g.etat_tir, 0);
    EXPECT_EQ(g.vitesse_tir, speed);
    EXPECT_EQ(g.tirs, 1);
    g.restart();
    EXPECT_EQ(g.etat_tir, -1);
}

TEST_F(GravitationTest, ShellFollowsItsCurveFromTheCannon)
{
    g.choose(0);
    g.tank.left = 8000;
    g.vitesse_cible = 0;
    fire(2, 45);
    g.tick();
    // 5 sub-steps of 10 twips: h = 50 - 0.005 × 2500 / 2.
    EXPECT_DOUBLE_EQ(g.parcours, 50);
    EXPECT_DOUBLE_EQ(g.pl[2].left, 50);
    EXPECT_NEAR(g.pl[2].top, g.pl[0].top + 50 - 43.75, 1e-9);
    EXPECT_TRUE(g.pl[2].visible);

    // Aimed backwards it still goes right, with the aimed slope.
    g.restart();
    g.tank.left = 8000;
    fire(4, 135);
    g.tick();
    EXPECT_DOUBLE_EQ(g.pl[2].left, 50);
    EXPECT_GT(g.pl[2].top, g.pl[0].top + 50 + 50);  // below the straight line, falling

    // A speed of 0 flies straight along the aim.
    g.restart();
    g.tank.left = 8000;
    fire(0, 30);
    ticks(2);
    EXPECT_NEAR(g.pl[2].top, g.pl[0].top + 50 - 100 * std::tan(kPi / 6), 1e-9);
    EXPECT_EQ(g.etat_tir, 0);
}

TEST_F(GravitationTest, TankHitIncludesItsEdgesFlashesThenLaysOutAgain)
{
    settings["tirt"] = 2;
    settings["tirg"] = 1;
    g.choose(0);
    // A straight shot whose first sub-step lands on the tank's top left corner.
    g.tank.left = 10;
    g.tank.top = g.pl[0].top + 50;
    g.vitesse_cible = 0;
    fire(0, 0);
    EXPECT_EQ(g.tirs, 3);
    sounds.clear();
    g.tick();
    EXPECT_TRUE(g.expl1.visible);
    EXPECT_EQ(g.flash, Gravitation::kFlashTicks);
    EXPECT_EQ(sounds, std::vector<std::string>{"HITFLOOR.WAV"});
    EXPECT_EQ(g.touches, 1);  // counted when the flash is over

    // The world is held while the explosion flashes.
    const double tankLeft = g.tank.left;
    int shown = 0;
    for (int k = 1; k < Gravitation::kFlashTicks; ++k) {
        g.tick();
        shown += g.expl1.visible ? 1 : 0;
        EXPECT_EQ(g.tank.left, tankLeft);
        EXPECT_EQ(g.etat_tir, 0);
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, Gravitation::kFlashTicks - 1);
    g.tick();
    EXPECT_EQ(g.flash, 0);
    EXPECT_EQ(g.etat_tir, -1);
    EXPECT_EQ(g.touches, 2);
    EXPECT_EQ(settings["tirg"], 2);
    EXPECT_FALSE(g.expl1.visible);
    EXPECT_FALSE(g.pl[2].visible);
    EXPECT_EQ(g.tank.top, g.H - 1000 - 195);  // laid out again
}

TEST_F(GravitationTest, ShellMissesPastTheRightEdgeOrBelowTheTank)
{
    struct Case {
        const char* what;
        int speed, angle;
        double W;
    };
    const Case cases[] = {
        {"past the right edge", 0, 0, 30},
        {"below the tank's bottom", 0, 300, 10890},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.W = 10890;
        g.choose(0);
        g.tank.left = 5000;
        g.tank.top = g.pl[0].top + 100;
        g.W = c.W;
        fire(c.speed, c.angle);
        sounds.clear();
        ticks(10);
        EXPECT_EQ(sounds, std::vector<std::string>{"BOING.WAV"});
        EXPECT_EQ(g.etat_tir, -1);
        EXPECT_FALSE(g.pl[2].visible);
        EXPECT_EQ(g.touches, 0);
    }
}

TEST_F(GravitationTest, TankDrivesBetweenItsBoundsAndReversesAtRandom)
{
    g.choose(0);
    g.tank.left = 1000;
    g.vitesse_cible = 1;
    g.tick();  // moves left past the bound, turns
    EXPECT_EQ(g.tank.left, 999);
    EXPECT_EQ(g.vitesse_cible, -1);
    g.tick();
    EXPECT_EQ(g.tank.left, 1000);
    g.tank.left = g.W - 1000 - g.tank.width;
    g.tick();
    EXPECT_EQ(g.vitesse_cible, 1);
    g.tank.left = 5000;
    draws = {0.0009f};  // 1000 r < 1
    g.tick();
    EXPECT_EQ(g.vitesse_cible, -1);
}

TEST_F(GravitationTest, ResetClearsTheCountersOfItsOwnGameOnly)
{
    settings = {{"tirt", 7}, {"tirg", 3}, {"sm", 12}};
    g.choose(1);
    g.resetCounters();
    EXPECT_EQ(settings["sm"], 0);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(settings["tirt"], 7);
    g.choose(0);
    EXPECT_EQ(g.tirs, 7);
    g.resetCounters();
    EXPECT_EQ(settings["tirt"], 0);
    EXPECT_EQ(settings["tirg"], 0);
    EXPECT_EQ(g.tirs, 0);
    EXPECT_EQ(g.touches, 0);
    g.choose(2);
    g.resetCounters();  // nothing to reset
    EXPECT_EQ(g.jeu, 2);
}

TEST_F(GravitationTest, SeaScoresAndSounds)
{
    settings["sm"] = 10;
    g.choose(1);
    clearSea();
    g.sm2.left = 1e7;
    EXPECT_EQ(g.score, 10);

    // Dropped: -1. The charge starts under the ship's keel.
    sounds.clear();
    fire(2, 300);
    EXPECT_EQ(g.score, 9);
    EXPECT_EQ(settings["sm"], 9);
    EXPECT_EQ(sounds, std::vector<std::string>{"BGDIE.WAV"});
    EXPECT_EQ(g.pos_x, g.sm1.left + g.sm1.width / 2);
    EXPECT_EQ(g.pos_y, 1700);

    // Into a fish: -1.
    g.sm3[0].left = g.pos_x - 100;
    g.sm3[0].top = g.pos_y;
    g.tick();
    EXPECT_EQ(g.score, 8);
    EXPECT_EQ(g.etat_tir, -1);
    EXPECT_FALSE(g.pl[2].visible);
    g.sm3[0].left = 1e7;

    // Into a mine: no score, the mine goes. Deep down, away from the ship.
    sounds.clear();
    fire(2, 300);
    g.pos_x = g.pos_y = 5000;
    g.mine.visible = true;
    g.mine.left = 4900;
    g.mine.top = 4980;
    g.tick();
    EXPECT_EQ(g.score, 7);
    EXPECT_FALSE(g.mine.visible);
    EXPECT_EQ(sounds, (std::vector<std::string>{"BGDIE.WAV", "HITFLOOR.WAV"}));
    clearSea();

    // Into the submarine: +5, and it comes back from the right, faster.
    sounds.clear();
    fire(2, 300);
    g.pos_x = g.pos_y = 5000;
    g.sm2.left = 4900;
    g.sm2.top = 5000;
    draws = {0.5f, 0.99f};
    g.tick();
    EXPECT_EQ(g.score, 11);
    EXPECT_EQ(settings["sm"], 11);
    EXPECT_TRUE(g.expl.visible);
    EXPECT_EQ(sounds, (std::vector<std::string>{"BGDIE.WAV", "HITFLOOR.WAV"}));
    EXPECT_EQ(g.sm2.left, g.W - 500);
    EXPECT_EQ(g.vitesse_cible, 24);
    ticks(11);
    EXPECT_FALSE(g.expl.visible);

    // Lost at the bottom: no score.
    clearSea();
    g.sm2.left = 1e7;
    fire(2, 270);
    ticks(200);
    EXPECT_EQ(g.etat_tir, -1);
    EXPECT_EQ(g.score, 10);

    // The ship hit by a mine: -2.
    g.mine.visible = true;
    g.mine.left = g.sm1.left + 400;
    g.mine.top = g.sm1.top + g.sm1.height + 30;
    sounds.clear();
    g.tick();
    EXPECT_EQ(g.score, 8);
    EXPECT_EQ(settings["sm"], 8);
    EXPECT_TRUE(g.expl1.visible);
    EXPECT_EQ(sounds, std::vector<std::string>{"HITFLOOR.WAV"});
}

TEST_F(GravitationTest, MineHitsTheShipOnlyWithin50TwipsUnderTheKeel)
{
    struct Case {
        const char* what;
        double below;  // under the keel after the tick's rise of 5
        double across; // from the ship's left end after the ship's move of 10
        bool hit;
    };
    const Case cases[] = {
        {"50 under the keel", 50, 400, true},
        {"51 under the keel", 51, 400, false},
        {"at the keel", 0, 400, true},
        {"left of the ship", 20, -5, false},
        {"right of the ship", 20, 815, false},
        {"inside the right end", 20, 805, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.choose(1);
        clearSea();
        g.score = 0;
        const double keel = g.sm1.top + g.sm1.height;
        g.mine.visible = true;
        g.oscillation = 359;  // sin 360° = 0: no sideways move this tick
        g.mine.top = keel + c.below + 5;
        g.mine.left = g.sm1.left + 10 + c.across;
        g.tick();
        EXPECT_EQ(g.score, c.hit ? -2 : 0);
        EXPECT_EQ(g.expl1.visible, c.hit);
    }
}

TEST_F(GravitationTest, MineRisesWobblingAndFishAbsorbIt)
{
    g.choose(1);
    clearSea();
    g.mine.visible = true;
    g.mine.left = 6000;
    g.mine.top = 6000;
    g.oscillation = 0;
    g.tick();
    EXPECT_EQ(g.mine.top, 5995);
    EXPECT_NEAR(g.mine.left, 6000 - 7 * std::sin(kPi / 180), 1e-9);
    g.oscillation = 89;
    g.tick();
    EXPECT_NEAR(g.mine.left, 6000 - 7 * std::sin(kPi / 180) - 7, 1e-9);

    g.sm3[3].left = g.mine.left - 100;
    g.sm3[3].top = g.mine.top - 50;
    g.tick();
    EXPECT_FALSE(g.mine.visible);
}

TEST_F(GravitationTest, SubmarineReleasesAMineWhenTheShipWillPassOverIt)
{
    // The ship at 5000 and the submarine left of it at 990: the gap to the ship's bow is
    // taken one width further on (6070 twips), and the ship may also come a lap later.
    struct Case {
        const char* what;
        double riseTicks;  // the mine's rise to the keel at 5 twips a tick
        bool released;
    };
    const Case cases[] = {
        {"on time", 607, true},
        {"1.8 ticks off", 608.8, true},
        {"2 ticks off", 609, false},
        {"a lap later", 607 + 1089, true},
        {"the gap not taken further", -482, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.choose(1);
        clearSea();
        g.vitesse_cible = 10;
        g.sm1.left = 4990;  // 5000 after the move
        g.sm2.left = 1000;  // 990 after the move
        g.sm2.top = g.sm1.top + g.sm1.height + 5 * c.riseTicks;
        g.tick();
        EXPECT_EQ(g.mine.visible, c.released);
        if (c.released) {
            EXPECT_EQ(g.mine.top, g.sm2.top - 5);
            EXPECT_EQ(g.oscillation, 1);
        }
    }
}

TEST_F(GravitationTest, ChargeWrapsAtTheRightEdgeOnItsCurve)
{
    g.choose(1);
    clearSea();
    g.sm2.left = 1e7;
    fire(10, 0);
    g.pos_x = g.W - 20;
    g.tick();  // the third sub-step passes the edge: the rest of the tick is skipped
    EXPECT_DOUBLE_EQ(g.parcours, 21);
    EXPECT_DOUBLE_EQ(g.pos_x, -21);
    EXPECT_DOUBLE_EQ(g.pl[2].left, g.W + 1);
    g.tick();
    EXPECT_NEAR(g.pl[2].left, 35, 1e-9);
    EXPECT_EQ(g.etat_tir, 0);
}

TEST_F(GravitationTest, SeaWorldMovesAndWraps)
{
    g.choose(1);
    clearSea();
    g.sm1.left = g.W - g.sm1.width / 2 - 5;
    g.sm2.left = -g.sm2.width / 2 + 5;
    g.tick();
    EXPECT_EQ(g.sm1.left, 0);
    EXPECT_EQ(g.sm2.left, g.W);
    // Fish stay below the panel and inside the area.
    g.sm3[0].top = 1000;
    g.sm3[1].top = g.H + 100;
    g.sm3[2].left = 10;
    draws.assign(21, 0.99f);
    g.compteur = 10;
    g.tick();
    EXPECT_EQ(g.sm3[0].top, g.panelHeight + 50);
    EXPECT_EQ(g.sm3[1].top, g.H - 50);
    EXPECT_EQ(g.sm3[2].left, g.W);
}

TEST_F(GravitationTest, SatelliteLaunchAndFirstMove)
{
    g.choose(2);
    EXPECT_EQ(g.plColor[0], g.plColor[1]);
    EXPECT_EQ(g.pos_y, g.pl[0].top + 1050);
    EXPECT_EQ(g.sat1.left, g.pos_x - 157);
    const double cx = g.sat1.left + g.sat1.width / 2, cy = g.sat1.top + g.sat1.height / 2;
    g.press(cx + 1000, cy);
    EXPECT_EQ(g.lb.x1, cx);
    g.release();
    EXPECT_EQ(g.vitesse_tir, 2);
    EXPECT_EQ(g.vitesse_sat, 10);

    // Far from both planets, a sub-step moves 0.2 v along the heading.
    double x = 0, y = 0, v = 10, h = kPi / 3;
    games::satelliteSubStep(x, y, v, h, 1e8, 1e8, -1e8, 1e8);
    EXPECT_NEAR(x, 2 * std::cos(kPi / 3), 1e-4);
    EXPECT_NEAR(y, -2 * std::sin(kPi / 3), 1e-4);
    EXPECT_NEAR(h, kPi / 3, 1e-4);
}

TEST_F(GravitationTest, SatellitePulledTowardsAPlanetSpeedsUp)
{
    // Falling straight towards the planet below (heading down), pulled the same way.
    double x = 0, y = 0, v = 10, h = -kPi / 2;
    games::satelliteSubStep(x, y, v, h, 0, 1000, 0, 1e9);
    EXPECT_GT(v, 10);
    EXPECT_NEAR(y, 2 + 100.0 / 1000, 1e-6);
    EXPECT_NEAR(h, -kPi / 2, 1e-12);
}

TEST_F(GravitationTest, SatelliteOnAPlanetCentreMovesOnWithoutNaN)
{
    double x = 500, y = 500, v = 10, h = 0;
    games::satelliteSubStep(x, y, v, h, 500, 500, 2500, 500);
    ASSERT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(v) && std::isfinite(h));
    EXPECT_NEAR(x, 500 + 2 + 100.0 / 2000, 1e-9);  // own move and the second planet's pull
    EXPECT_NEAR(y, 500, 1e-9);
    double sx = 500, sy = 500, sv = 0, sh = 1;
    games::satelliteSubStep(sx, sy, sv, sh, 500, 500, 500, 500);
    EXPECT_EQ(sx, 500);
    EXPECT_EQ(sy, 500);
    EXPECT_EQ(sh, 0);  // not moving
    EXPECT_EQ(sv, 0);
}

TEST_F(GravitationTest, SatelliteCrashShowsTheExplosionThenComesBack)
{
    struct Case {
        int planet;
        bool sound;
    };
    for (const Case c : {Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.planet);
        g.choose(2);
        g.pl[0].left = 1000;
        g.pl[0].top = 2000;
        g.pl[1].left = 8000;
        g.pl[1].top = 4000;
        fire(0, 0);
        g.etat_tir = -2;
        g.release();  // launch from the start point, at rest
        const auto& p = g.pl[static_cast<std::size_t>(c.planet)];
        g.pos_x = p.left + 1;  // inside, next to the centre: pulled in
        g.pos_y = p.top + 50;
        sounds.clear();
        g.tick();
        EXPECT_TRUE(g.expl.visible);
        EXPECT_EQ(g.etat_tir, -1);
        EXPECT_EQ(sounds.size(), c.sound ? 1u : 0u);
        ticks(100);
        EXPECT_TRUE(g.expl.visible);
        g.tick();
        EXPECT_FALSE(g.expl.visible);
        EXPECT_EQ(g.pos_x, 1050);
        EXPECT_EQ(g.pos_y, 3050);
        EXPECT_EQ(g.sat1.left, 1050 - 157);
        EXPECT_EQ(g.sat1.top, 3050 - 97);
    }
}

TEST_F(GravitationTest, PendulumPosedWithTheMouseThenSwings)
{
    g.choose(3);
    EXPECT_TRUE(g.pendulumShown);
    EXPECT_NEAR(std::hypot(g.elbowX - g.pivotX(), g.elbowY - g.pivotY()), 2000, 1e-6);
    g.press(g.pivotX() + 2500, g.pivotY() + 1000);
    EXPECT_FALSE(g.lb.visible);
    EXPECT_NEAR(g.tipX, g.pivotX() + 2500, 1e-9);
    g.release();
    const double tipX = g.tipX, tipY = g.tipY;
    g.tick();
    EXPECT_TRUE(g.pendule_lance);
    EXPECT_NEAR(g.pendulum.E0, 10 * (4 - 2 * std::sin(g.pose.phi1) - std::sin(g.pose.phi2)), 1e-9);
    // The trace starts at the posed tip.
    ASSERT_FALSE(g.trace.empty());
    EXPECT_NEAR(g.trace.front().x, std::min(tipX, g.tipX), 1e-9);
    EXPECT_NEAR(g.trace.back().x, std::min(tipX, g.tipX) + std::floor(std::abs(g.tipX - tipX)), 1e-9);
    EXPECT_NEAR(tipY, g.pivotY() + 1000, 1e-9);
    ticks(200);
    EXPECT_EQ(g.etat_tir, 0);  // swings on until the game is chosen again
    g.press(0, 0);
    EXPECT_EQ(g.etat_tir, 0);
    g.choose(3);
    EXPECT_FALSE(g.pendule_lance);
    EXPECT_EQ(g.etat_tir, -1);
}

}  // namespace
