/*
 * Implements the satellite physics and the star field. pull, drop_far_pull and heading_of are the
 * pieces that TwoPlanets::tick combines each tick. launch sets speed, heading and position from an
 * aim line, which puts the satellite in flight; tick then advances it, counts the score, and
 * reports moves and crashes. The same shared counter ends a crash's explosion and reports a
 * restart once it passes kExplosionTicks. StarField puts stars at random places and pushes each
 * one outwards from the centre, placing again any star that leaves the area; every random value
 * comes from the caller's UniformDraw.
 */
#include "games/two_planets.h"

#include <cmath>
#include <numbers>

#include "games/ang.h"

namespace games {

namespace {

double length(Vec2 v) { return std::hypot(v.x, v.y); }

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

int colourFrom(float r) { return StarField::kColours[static_cast<std::size_t>(std::floor(7 * r)) % 7]; }

}  // namespace

Vec2 pull(double gm, Vec2 planet, Vec2 p)
{
    const Vec2 towards{planet.x - p.x, planet.y - p.y};
    const double r = length(towards);
    // A satellite exactly at the centre would divide by zero, so it gets no pull.
    if (r == 0)
        return {};
    // Dividing by r cubed and multiplying by the unnormalised vector gives a magnitude of gm /
    // r^2: gm = 1000 at 10 units gives f = 1 and a pull of 10.
    const double f = gm / (r * r * r);
    return {f * towards.x, f * towards.y};
}

void drop_far_pull(Vec2& a1, Vec2& a2)
{
    const double m1 = length(a1), m2 = length(a2);
    // The positive-magnitude checks keep the ratio away from division by zero; equal pulls or two
    // zero pulls stay. Example: m1 = 0.5, m2 = 100 gives 0.005 < 0.01, so a1 is zeroed.
    if (m2 > 0 && m1 / m2 < kFarPullRatio)
        a1 = {};
    else if (m1 > 0 && m2 / m1 < kFarPullRatio)
        a2 = {};
}

double heading_of(Vec2 d)
{
    // atan alone covers only (-pi/2, pi/2), so the dx < 0 branch adds pi; d = (-1, 0) gives pi,
    // and a zero displacement gives 0.
    const double dx = d.x, dy = -d.y;
    if (dx > 0)
        return std::atan(dy / dx);
    if (dx < 0)
        return std::numbers::pi + std::atan(dy / dx);
    if (dy > 0)
        return std::numbers::pi / 2;
    if (dy < 0)
        return -std::numbers::pi / 2;
    return 0;
}

void TwoPlanets::reset()
{
    inFlight = false;
    exploding = false;
    compteur = 0;
    score = 0;
}

void TwoPlanets::launch(Vec2 from, Vec2 to, double scaleWidth, Vec2 satelliteCentre)
{
    const double l = std::hypot(to.x - from.x, to.y - from.y);
    // A line half the scale width long gives speed 75; a zero scale width gives 0, while a
    // non-finite result keeps the old speed.
    const double v = scaleWidth != 0 ? std::floor(150 * l / scaleWidth) : 0;
    if (std::isfinite(v))
        speed = v;
    if (l > 0)
        heading = ang((to.x - from.x) / l, (from.y - to.y) / l);
    inFlight = true;
    exploding = false;
    p = satelliteCentre;
    compteur = 0;
    score = 0;
}

TwoPlanets::Tick TwoPlanets::tick()
{
    Tick t;
    // The counter counts every tick, in flight or not, and wraps to 0 after passing
    // kExplosionTicks; only while exploding does that passing end the explosion and return a
    // restart without moving anything.
    if (++compteur > kExplosionTicks) {
        if (exploding) {
            exploding = false;
            t.restart = true;
            return t;
        }
        compteur = 0;
    }
    if (!inFlight)
        return t;
    ++score;

    // Distances are taken before the move and serve both the speed change and the crash test.
    const double r1 = length({P1.x - p.x, P1.y - p.y});
    const double r2 = length({P2.x - p.x, P2.y - p.y});
    Vec2 a1 = pull(mass1 * kGmPerMass, P1, p);
    Vec2 a2 = pull(mass2 * kGmPerMass, P2, p);
    drop_far_pull(a1, a2);
    // The sine is subtracted because heading counts y upwards while screen y grows downwards.
    const Vec2 d{a1.x + a2.x + speed * std::cos(heading), a1.y + a2.y - speed * std::sin(heading)};
    if (finite(d)) {
        const Vec2 next{p.x + d.x, p.y + d.y};
        double v = speed;
        // The speed changes by what each planet's distance gained, scaled by its square root.
        if (r1 > 0)
            v -= (length({P1.x - next.x, P1.y - next.y}) - r1) / std::sqrt(r1);
        if (r2 > 0)
            v -= (length({P2.x - next.x, P2.y - next.y}) - r2) / std::sqrt(r2);
        v *= kSpeedGrowth;
        // A non-finite step or speed leaves position, speed and heading unchanged and moved false,
        // but the crash test below still runs.
        if (std::isfinite(v) && finite(next)) {
            speed = v;
            p = next;
            heading = heading_of(d);
            t.moved = true;
        }
    }
    // With a planet height of 100, the satellite crashes once it was within 44 units of that
    // planet's centre.
    if (r1 <= kCrashRatio * height1 || r2 <= kCrashRatio * height2) {
        inFlight = false;
        exploding = true;
        compteur = 0;
        t.crashed = true;
    }
    return t;
}

void StarField::init(double scaleWidth, double scaleHeight, const platform::UniformDraw& draw)
{
    for (int i = 0; i < kStars; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Each star uses three draws in the order x, y, colour.
        x[k] = static_cast<int>(std::floor(draw() * scaleWidth));
        y[k] = static_cast<int>(std::floor(draw() * scaleHeight));
        colour[k] = colourFrom(draw());
    }
}

void StarField::move(int i, double scaleWidth, double scaleHeight, const platform::UniformDraw& draw)
{
    const auto k = static_cast<std::size_t>(i);
    const double u = x[k] - scaleWidth / 2, w = y[k] - scaleHeight / 2;
    const double rho = std::hypot(u, w);
    // Both factors are drawn even for the centre star, so every call uses at least two draws.
    const double kx = 5.0 * draw();
    const double ky = 5.0 * draw();
    if (rho > 0) {  // the star at the very centre stays
        // floor rounds negative steps away from zero: u = -3, rho = 5, kx = 2 gives floor(-1.2) =
        // -2.
        x[k] += static_cast<int>(std::floor(u * kx / rho));
        y[k] += static_cast<int>(std::floor(w * ky / rho));
    }
    // Each axis is checked on its own, so a star leaving on both axes draws two new places and two
    // colours; a coordinate exactly equal to the scale size stays.
    if (x[k] < 0) {
        x[k] = static_cast<int>(std::floor(draw() * scaleWidth));
        colour[k] = colourFrom(draw());
    }
    if (x[k] > scaleWidth) {
        x[k] = static_cast<int>(std::floor(draw() * scaleWidth));
        colour[k] = colourFrom(draw());
    }
    if (y[k] < 0) {
        y[k] = static_cast<int>(std::floor(draw() * scaleHeight));
        colour[k] = colourFrom(draw());
    }
    if (y[k] > scaleHeight) {
        y[k] = static_cast<int>(std::floor(draw() * scaleHeight));
        colour[k] = colourFrom(draw());
    }
}

}  // namespace games
