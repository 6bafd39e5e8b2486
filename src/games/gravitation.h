// The four gravitation games sharing one play area, one aiming gesture and one 10 ms tick:
// 0 a cannon shooting at a tank, 1 a ship dropping depth charges on a submarine, 2 a
// satellite between two planets, 3 a double pendulum. Positions in twips in the play area,
// y downwards. The whole state is plain data that a test can set and read.
//
//   games::Gravitation g(draw, reseed, io);
//   g.choose(0);                  // a new random layout
//   g.press(x, y); g.move(x2, y2); g.release();   // aim and fire
//   g.tick();                     // every 10 ms
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "games/double_pendulum.h"
#include "platform/uniform_source.h"

namespace games {

// A sprite's place, size and visibility.
struct SpriteBox {
    double left = 0, top = 0, width = 0, height = 0;
    bool visible = false;

    // Edges included.
    bool contains(double x, double y) const
    {
        return x >= left && x <= left + width && y >= top && y <= top + height;
    }
    void centreOn(double x, double y)
    {
        left = x - width / 2;
        top = y - height / 2;
    }
};

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool visible = false;
};

// What the games need from their window.
struct GravitationIo {
    std::function<std::int64_t(const char* key)> load;  // section "tir"; 0 when absent
    std::function<void(const char* key, std::int64_t value)> store;
    std::function<void(const char* file)> play;
    std::function<void()> clearDrawings;
};

class Gravitation {
public:
    // Sizes of the sprites, twips.
    static constexpr double kDiscSide = 105;
    static constexpr double kRod = 2000;
    static constexpr int kFlashTicks = 60;  // a tank hit's flashing explosion
    static constexpr int sous_pas = 5;

    Gravitation(platform::UniformDraw rnd, std::function<void()> reseed, GravitationIo io);

    // The play area, twips (followed on resize).
    double W = 10890, H = 8280;

    int jeu = 0;
    int etat_tir = -1;  // -1 ready, -2 aiming, 0 a shot runs
    int vitesse_tir = 0;
    int angle_tir = 0;  // degrees, up positive
    std::int64_t tirs = 0, touches = 0;  // game 0
    std::int64_t score = 0;              // game 1
    int compteur = 0;
    int vitesse_cible = 0;  // twips a tick: the tank, the submarine
    double parcours = 0;
    double pos_x = 0, pos_y = 0;  // game 1: start of the charge; game 2: the satellite
    int oscillation = 0;          // game 1: ticks of the rising mine
    double vitesse_sat = 0, cap_sat = 0;
    double p1x = 0, p1y = 0, p2x = 0, p2y = 0;  // game 2: planet centres at launch
    int flash = 0;  // game 0: ticks of the hit's explosion still to show, the world held
    double panelHeight = 465;  // ifj

    std::array<SpriteBox, 3> pl;
    std::array<int, 3> plColor{2, 0, 0};
    SpriteBox tank, sm1, sm2, mine, sat1, expl, expl1;
    std::array<SpriteBox, 7> sm3;
    Segment lb;  // the aim line

    // Game 3: the rods, absolute twips.
    bool pendulumShown = false;
    bool pendule_lance = false;
    PendulumPose pose;
    DoublePendulum pendulum;
    double elbowX = 0, elbowY = 0, tipX = 0, tipY = 0;
    std::vector<TracePoint> trace;  // the points of the last tick's trace

    double pivotX() const { return W / 2; }
    double pivotY() const { return H / 4; }

    // A new random layout of game i, ready to aim.
    void choose(int game);
    void restart() { choose(jeu); }
    // Zeroes the counters of games 0 and 1 and lays the game out again.
    void resetCounters();

    // The aiming gesture (any button).
    void press(double x, double y);
    void move(double x, double y);
    void release();

    void tick();

    // Game 3: poses the pendulum with its tip towards (x, y).
    void dessine(double x, double y);

private:
    double rnd() { return m_rnd(); }
    void hideAll();
    void lance_tir();

    void layoutCannon();
    void layoutSea();
    void layoutPlanets();
    void layoutPendulum();

    void worldCannon();
    void worldSea();
    void worldPlanets();
    void shotCannon();
    void shotSea();
    void shotPlanets();
    void shotPendulum();
    void flashStep();
    void hitTank();
    void hitSubmarine(double x, double y);
    void placeSatellite();
    void endShot();

    platform::UniformDraw m_rnd;
    std::function<void()> m_reseed;
    GravitationIo m_io;
};

// One sub-step of a satellite at (x, y) with speed v (0.2 v twips a sub-step) and heading h
// (radians, y upwards), pulled by planets centred at P1 and P2. A pull or speed change that
// cannot be formed (the satellite on a planet's centre) is left out.
void satelliteSubStep(double& x, double& y, double& v, double& h, double p1x, double p1y, double p2x, double p2y);

}  // namespace games
