/*
 * Keeps the target and the single shell of the shooting range. A shot runs shoot, then fly until
 * it returns true, then impact, then clearImpact; clearImpact frees the range for the next shoot
 * and, after a hit, draws a new target. Between shots, changeDrift and moveTarget keep the target
 * wandering and wrapping around the area.
 */
#include "games/ballistic_range.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace games {

namespace {

// For a draw between 0 and 1, the drift is up to a tenth of the size either way: a 150-twip target
// moves by at most 15 twips per move.
double driftOf(double size, const platform::UniformDraw& draw) { return (draw() - 0.5) * size * 0.2; }

}  // namespace

void BallisticRange::newTarget(const platform::UniformDraw& draw)
{
    shotRunning = false;
    if (newTargetWanted) {
        // A rounded draw outside 10 to 100 keeps the previous distance. The target's size falls
        // from 375 twips at distance 10 to 150 at distance 100.
        const int d = static_cast<int>(std::nearbyint(draw() * 100.0));
        if (d >= 10 && d <= 100)
            distance = d;
        windStrength = draw() * dialWidth / 2;
        windDirection = draw() * 2 * std::numbers::pi;
        targetLeft = 0.1 * areaWidth + draw() * 0.8 * areaWidth;
        targetTop = 0.1 * areaHeight + draw() * 0.8 * areaHeight;
        targetSize = 400 - 2.5 * distance;
        driftX = driftOf(targetSize, draw);
        driftY = driftOf(targetSize, draw);
        newTargetWanted = false;
    }
}

int BallisticRange::changeDrift(const platform::UniformDraw& draw)
{
    driftX = driftOf(targetSize, draw);
    driftY = driftOf(targetSize, draw);
    return static_cast<int>(std::nearbyint(2000 + draw() * 6000.0));
}

void BallisticRange::moveTarget()
{
    targetLeft -= driftX;
    targetTop -= driftY;
    if (targetTop > areaHeight - 500)
        targetTop = 0;
    if (targetTop < 0)
        targetTop = areaHeight - 500;
    if (targetLeft > areaWidth)
        targetLeft = 0;
    if (targetLeft < 0)
        targetLeft = areaWidth;
}

bool BallisticRange::shoot(double x, double y)
{
    if (shotRunning)
        return false;
    shotRunning = true;
    flying = true;
    steps = 5000 + 50 * distance;
    step = 0;
    aimX = x;
    aimY = y;
    shellX = areaWidth / 2;
    shellY = areaHeight / 2;
    shellSize = kStartSize;
    return true;
}

bool BallisticRange::fly(int count)
{
    if (!flying)
        return true;
    const double n = steps;
    const double startX = areaWidth / 2, startY = areaHeight / 2;
    const double wind = 0.0001 * windStrength * std::sin(windDirection);
    const double shrink = (kStartSize - kEndSize) / n;
    for (int k = 0; k < count && step < steps; ++k) {
        ++step;
        const double i = step;
        shellY += (aimY - startY) / n;
        // The added 1e-8·i/2 grows with each step, so after n steps the shell lies about 5e-9·n³/3
        // below its aim: distance 40 gives 7000 steps and about 572 twips.
        shellY += 1e-8 * i * i / 2;
        // The wind is a fixed push per step on x only, adding 0.0001·n·strength·sin(direction)
        // over the whole flight.
        shellX += (aimX - startX) / n + wind;
        shellSize -= shrink;
    }
    if (step >= steps)
        flying = false;
    return !flying;
}

bool BallisticRange::impact()
{
    explosionShown = true;
    shots += 1;
    const bool hit = shellX >= targetLeft && shellX <= targetLeft + targetSize && shellY >= targetTop
                     && shellY <= targetTop + targetSize;
    if (hit) {
        hits += 1;
        targetShown = false;
        newTargetWanted = true;
    }
    return hit;
}

void BallisticRange::clearImpact(const platform::UniformDraw& draw)
{
    explosionShown = false;
    newTarget(draw);
    targetShown = true;
}

int BallisticRange::hitRate() const
{
    if (!(shots > 0))
        return 0;
    // The rate is a floored percentage: 2 hits in 3 shots gives 66.
    const double rate = std::floor(100 * hits / shots);
    return std::isfinite(rate) && std::abs(rate) < 2e9 ? static_cast<int>(rate) : 0;
}

}  // namespace games
