/*
 * Moves the lander one 50 ms tick at a time through the fields of Lander. depart resets the flight
 * and places the ship and the pad at random. tick first judges the place reached on the previous
 * tick against the pad and the ground, and only then moves the ship, applies thrust or gravity,
 * and grows the velocity.
 */
#include "games/lander.h"

#include <algorithm>
#include <cmath>

namespace games {

void Lander::depart(const platform::UniformDraw& draw)
{
    fuel = kFuel;
    vy = 2;
    vx = 0;
    ay = kGravity;
    ax = 0;
    ty = 0;
    tx = 0;
    speed = 0;
    flame = false;
    top = 240;
    // For draws in [0, 1), left is in [1000, 11400); a draw of 0.5 gives 6200.
    left = static_cast<int>(std::floor(draw() * 10400)) + 1000;
    // The pad's left end is in [1000, areaWidth - 1000): up to 11255 with the default width.
    padX1 = 1000 + static_cast<int>(std::floor(draw() * (areaWidth - 2000)));
    padX2 = padX1 + kPadWidth;
}

bool Lander::overPad() const
{
    const int right = left + width;
    return (left > padX1 && left < padX2) || (right > padX1 && right < padX2);
}

Lander::Outcome Lander::tick(bool up, bool leftKey, bool rightKey)
{
    const int bottom = top + height;
    // The pad zone is the bottom within kPagMargin of padY. With padY 8100, a bottom of 8090 lands
    // at speed 30 or less. At a faster speed the ship flies on, and it crashes once the bottom
    // reaches 8120.
    if (overPad() && bottom > padY - kPadMargin) {
        if (bottom >= padY + kPadMargin)
            return Outcome::Crashed;
        if (speed <= kLandingSpeed)
            return Outcome::Landed;
    } else if (!overPad() && bottom > padY) {
        return Outcome::Crashed;
    }

    top += vy;
    // Hitting the top of the window stops any climb: vy goes back to 2 and gravity comes back.
    if (top < 0) {
        top = 0;
        vy = 2;
        ay = kGravity;
    }
    left += vx;
    if (left > areaWidth)
        left = 0;
    if (left + width < 0)
        left = areaWidth;

    if ((up || leftKey || rightKey) && fuel > 0) {
        // Thrust adds up each tick a key is held, because ay and ax are only reset when no key is
        // pressed. Holding up takes ay from 5 to 4, then 3, and so on.
        if (up)
            ty = -1;
        if (leftKey)
            tx = -1;
        if (rightKey)
            tx = 1;
        flame = true;
        fuel = std::max(fuel - 1, 0);
    } else {
        flame = false;
        ay = kGravity;
        ax = 0;
        tx = 0;
        ty = 0;
        // With no thrust, vx decays by 2 towards zero without crossing it: -3 becomes -1, then 0.
        vx = vx < 0 ? std::min(vx + 2, 0) : std::max(vx - 2, 0);
    }
    ay += ty;
    ax += tx;

    // Speed is taken before this tick's velocity change. While it is at or above kSpeedCap, the
    // velocity stops changing.
    speed = static_cast<int>(std::floor(std::sqrt(double(vy) * vy + double(vx) * vx)));
    if (speed < kSpeedCap) {
        vy += ay;
        vx += ax;
    }
    return Outcome::Flying;
}

}  // namespace games
