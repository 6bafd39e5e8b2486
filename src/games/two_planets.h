// A satellite between two planets: the 10 ms flight tick (pulls, speed, heading, crash), the
// launch from an aim line, and the star field flying outwards from the centre.
// Units are the window's scale units; y grows downwards, headings count y upwards.
#pragma once

#include <array>
#include <cstdint>

#include "platform/uniform_source.h"

namespace games {

inline constexpr double kGmPerMass = 666000;      // attraction constant per slider step
inline constexpr double kSpeedGrowth = 1.0000176; // per tick
inline constexpr double kCrashRatio = 0.44;       // of the planet's height
inline constexpr double kFarPullRatio = 0.01;     // a pull weaker than this share is dropped
inline constexpr int kExplosionTicks = 20;        // the explosion stays until the counter passes this

struct Vec2 {
    double x = 0, y = 0;
};

// The pull of a planet of attraction constant `gm` centred at `planet` on a satellite at `p`:
// gm (planet - p) / r^3, in units per tick; zero when the satellite is at the centre.
Vec2 pull(double gm, Vec2 planet, Vec2 p);

// The pulls after the weaker one is dropped when it is below 1 % of the other.
void drop_far_pull(Vec2& a1, Vec2& a2);

// The heading of a displacement (screen y downwards, heading counted upwards), radians.
double heading_of(Vec2 d);

struct TwoPlanets {
    // What one tick did.
    struct Tick {
        bool restart = false;  // the explosion is over: the window restarts
        bool moved = false;    // the satellite moved to p
        bool crashed = false;  // it fell onto a planet: explosion at p
    };

    bool inFlight = false;
    bool exploding = false;     // the explosion is shown
    int compteur = 0;           // ticks since the last reset
    std::int64_t score = 0;     // ticks survived in this flight
    Vec2 p;                     // satellite centre
    double speed = 0;           // units per tick
    double heading = 0;         // radians
    Vec2 P1, P2;                // planet centres, read while aiming
    int mass1 = 3, mass2 = 2;   // slider values
    double height1 = 0, height2 = 0;  // planet heights, for the crash

    // Back to the ready state (restart).
    void reset();
    // Launch from the satellite centre `from` along the aim line to `to`: speed
    // Int(150 L / scaleWidth), heading by ang(); a zero-length line keeps the old heading.
    void launch(Vec2 from, Vec2 to, double scaleWidth, Vec2 satelliteCentre);
    Tick tick();
};

// The 50 stars: places in scale units and colour numbers of the 16-colour palette.
struct StarField {
    static constexpr int kStars = 50;
    static constexpr std::array<int, 7> kColours = {15, 14, 15, 14, 15, 14, 14};

    std::array<int, kStars> x{}, y{}, colour{};

    // Every star placed afresh.
    void init(double scaleWidth, double scaleHeight, const platform::UniformDraw& draw);
    // Star i flies outwards from the centre by up to 5 units per axis; one leaving the area is
    // placed afresh on that axis with a new colour.
    void move(int i, double scaleWidth, double scaleHeight, const platform::UniformDraw& draw);
};

}  // namespace games
