/*
 * Runs the chain-shooter game from an injected random source. newGame draws the colours and five
 * track coefficients, then samples the track to find its range and places the hole. chainTick
 * advances headX and lays the chain again along screenY. press, move and release aim and fire the
 * shooter ball, which shotTick moves until it leaves the window or touches a shown ball. insert
 * then splices its colour into the chain, and removeRuns clears runs and may start a new game.
 */
#include "games/chain_shooter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace games {

ChainShooter::ChainShooter(platform::UniformDraw draw) : m_draw(std::move(draw)) {}

void ChainShooter::newGame(double w, double h)
{
    // A size of zero or less falls back to one ball width.
    width = w > 0 ? w : kBall;
    height = h > 0 ? h : kBall;
    score = 0;
    ++restarts;
    aiming = false;
    resetShooter();
    chain.assign(kChainStart, Ball{});
    for (Ball& b : chain)
        b.colour = drawColour();
    for (int i = 1; i <= 5; ++i)
        coef[i] = 1 + 4 * m_draw();
    // coef[2] is rescaled as (c - 1) / 2, so a draw giving 3 becomes 1.
    coef[2] = (coef[2] - 1) / 2;
    fMin = std::numeric_limits<double>::infinity();
    fMax = -fMin;
    // Samples x from 1 to 20 at 501 points to find the range that screenY normalises by.
    for (int i = 0; i <= kTrackSamples; ++i) {
        const double v = track(1 + 19.0 * i / kTrackSamples);
        fMin = std::min(fMin, v);
        fMax = std::max(fMax, v);
    }
    holeLeft = width - 1.5 * kHole;
    // The hole's top follows the track's height at the hole's centre line.
    holeTop = screenY(width - kHole) - kHole / 2;
    headX = 0;
    shotFlying = false;
    shotUx = shotUy = 0;
}

void ChainShooter::resetShooter()
{
    shooterTop = 0.8 * (height + kBall);
    shooterLeft = (width - kBall) / 2;
    shooterColour = drawColour();
}

double ChainShooter::track(double x) const
{
    // x starts at 1, so the 1/x term stays bounded.
    return coef[1] / x + coef[2] * x + coef[3] * std::sin(x) + coef[4] * std::sin(x / coef[5]);
}

double ChainShooter::screenY(double X) const
{
    const double range = fMax - fMin;
    // X = 0 maps to x = 1 and X = width maps to x = 20. A flat track, with range 0, sits at
    // mid-height.
    double t = range > 0 ? (track(1 + 19 * X / width) - fMin) / range : 0.5;
    // Off the sampled stretch (left of the window) the track is held at its bounds.
    t = std::isnan(t) ? 0.5 : std::clamp(t, 0.0, 1.0);
    // The result spans 0.2 H to 0.7 H.
    return 0.2 * height + 0.5 * height * t;
}

void ChainShooter::layout()
{
    double x = headX, y = screenY(headX);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (i > 0) {
            const double px = x, py = y;
            // Each ball after the head walks back along the track in 5-twip steps until its centre
            // is at least one ball width in a straight line from the previous one, so neighbours
            // touch on curves too.
            do {
                x -= kLayoutStep;
                y = screenY(x);
            } while (std::hypot(x - px, y - py) < kBall);
        }
        Ball& b = chain[i];
        b.x = x;
        b.y = y;
        // A ball is shown while its left edge is short of holeLeft and it is right of the window's
        // left edge. The head is exempt from the left-edge test.
        b.shown = holeLeft > x - kBall / 2 && (i == 0 || x > 0);
    }
}

void ChainShooter::chainTick()
{
    headX += kChainStep;
    layout();
    if (std::none_of(chain.begin(), chain.end(), [](const Ball& b) { return b.shown; }))
        newGame();  // the whole chain has rolled into the hole
}

void ChainShooter::press(bool right, double x, double y)
{
    if (shotFlying)
        return;
    if (right) {
        // Cycles the colours 0, 1, 2, 0.
        shooterColour = (shooterColour + 1) % kColours;
        return;
    }
    aiming = true;
    aimX = x;
    aimY = y;
}

void ChainShooter::move(double x, double y)
{
    if (!aiming || shotFlying)
        return;
    aimX = x;
    aimY = y;
}

void ChainShooter::release(double x, double y)
{
    if (!aiming || shotFlying)
        return;
    aiming = false;
    const double dx = x - shooterCentreX(), dy = y - shooterCentreY();
    const double d = std::hypot(dx, dy);
    if (d == 0)
        return;  // no direction: nothing fires
    // The direction is normalised, so each tick moves kShotStep twips whatever the drag length.
    shotUx = dx / d;
    shotUy = dy / d;
    shotFlying = true;
}

void ChainShooter::shotTick()
{
    if (!shotFlying)
        return;
    shooterLeft += kShotStep * shotUx;
    shooterTop += kShotStep * shotUy;
    // The bounds test uses the ball's top-left corner.
    if (shooterLeft < 0 || shooterTop < 0 || shooterLeft > width || shooterTop > height) {
        shotFlying = false;
        shotUx = shotUy = 0;
        resetShooter();  // a miss costs nothing
        return;
    }
    const double cx = shooterCentreX(), cy = shooterCentreY();
    // The first shown ball whose centre lies within one ball width takes the shot. Its place i
    // receives the shot's colour.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const Ball& b = chain[i];
        if (!b.shown || std::hypot(b.x - cx, b.y - cy) >= kBall)
            continue;
        insert(i, shooterColour);
        shotFlying = false;
        shotUx = shotUy = 0;
        resetShooter();
        removeRuns(i);
        return;
    }
}

void ChainShooter::insert(std::size_t i, int colour)
{
    // i equal to size() appends at the tail.
    if (i > chain.size())
        return;
    // The new tail copies the last ball's place, hidden until the next layout; an empty chain gets
    // a default ball.
    Ball tail = chain.empty() ? Ball{} : chain.back();
    tail.shown = false;
    chain.push_back(tail);
    // Colours shift one place towards the tail while positions stay.
    for (std::size_t k = chain.size() - 1; k > i; --k)
        chain[k].colour = chain[k - 1].colour;
    chain[i].colour = colour;
}

void ChainShooter::removeRuns(std::size_t i)
{
    for (;;) {
        const std::size_t n = chain.size();
        if (i >= n)
            return;
        const int colour = chain[i].colour;
        std::size_t lo = i, hi = i;
        // Grows the run in both directions. For example, colours 0,1,1,1,2 with i = 2 give lo 1,
        // hi 3 and m 3; the chain becomes 0,2 and the score rises by 6.
        while (lo > 0 && chain[lo - 1].colour == colour)
            --lo;
        while (hi + 1 < n && chain[hi + 1].colour == colour)
            ++hi;
        const std::size_t m = hi - lo + 1;
        if (m < 3)
            return;
        const double ballMX = chain[m - 1].x;
        for (std::size_t k = lo; k + m < n; ++k)
            chain[k].colour = chain[k + m].colour;
        chain.resize(n - m);
        score += static_cast<std::int64_t>(m * (m + 1) / 2);
        // The front of the chain draws back towards the rest.
        if (n - m > m)
            headX = ballMX;
        if (chain.empty()) {
            newGame();  // every ball removed
            return;
        }
        // A run at the head closes nothing up, so the reaction stops.
        if (lo == 0)
            return;
        // Continues from lo, where colours that were apart now touch.
        i = lo;  // a new run where the chain closed up
    }
}

}  // namespace games
