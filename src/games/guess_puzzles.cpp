/*
 * Builds the random guessing puzzles from a draw function and judges a click against the hidden
 * answer. Each make_ function spends draws in a fixed order, so the same draw sequence rebuilds
 * the same puzzle. guess turns a click into a whole distance and a found flag. cubic_x and cubic_y
 * map between the drawing area and the cubic's x range [-1, 1].
 */
#include "games/guess_puzzles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/numtext.h"

namespace games {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMarkerHalfWidth = 112.5;

}  // namespace

double Orbit::radius(double angle) const { return p / (1 + e * std::sin(angle - omega)); }

Point2 Orbit::at(double angle) const
{
    const double rr = radius(angle);
    return {sunX + rr * std::cos(angle), sunY + rr * std::sin(angle)};
}

void Orbit::step()
{
    // r comes from the previous step, so the angle speeds up near the Sun: at r = p the angle
    // grows by 0.035 radians a tick.
    theta += 0.035 * std::pow(p / r, 2.5);
    r = radius(theta);
}

Orbit make_orbit(double width, double height, const platform::UniformDraw& draw)
{
    Orbit o;
    o.p = height / 8 + draw() * height / 4;
    o.omega = draw() * kPi / 2;
    o.e = 0.7 * draw();
    // The orbit's box is measured round the Sun over 361 angles; the max starts at 0 and the min
    // starts at the area's size, so the box also contains the Sun.
    double maxX = 0, maxY = 0, minX = width, minY = height;
    for (int k = 0; k <= 360; ++k) {
        const double angle = k * 2 * kPi / 360;
        const double rr = o.radius(angle);
        const double x = rr * std::cos(angle), y = rr * std::sin(angle);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        minX = std::min(minX, x);
        minY = std::min(minY, y);
    }
    // When the orbit is wider or taller than the area the room is 0, and the Sun sits at the
    // orbit's extreme leftward or upward extent.
    const double roomX = std::max(width - (maxX + std::abs(minX)), 0.0);
    const double roomY = std::max(height - (maxY + std::abs(minY)), 0.0);
    o.sunX = std::abs(minX) + draw() * roomX;
    o.sunY = std::abs(minY) + draw() * roomY;
    o.theta = 0;
    o.r = o.radius(0);
    return o;
}

Barycentre make_barycentre(double width, double height, const platform::UniformDraw& draw)
{
    Barycentre b;
    // The draw order 1, 2, 3, 0, 4 fixes which circle each pair of draws goes to.
    for (int i : {1, 2, 3, 0, 4}) {
        const double x = draw() * width;
        const double y = draw() * height;
        b.points[static_cast<std::size_t>(i)] = {x, y};
    }
    for (const Point2& pt : b.points) {
        b.answer.x += pt.x / 5;
        b.answer.y += pt.y / 5;
    }
    return b;
}

Homothety make_homothety(double width, double height, const platform::UniformDraw& draw)
{
    Homothety h;
    for (Point2& pt : h.points) {
        pt.x = draw() * width / 2;
        pt.y = draw() * height / 2;
    }
    h.centre.x = width / 2 + draw() * width / 2;
    h.centre.y = draw() * (height - 400);
    // The ratio k lies between 0.4 and 0.8 for draws in [0, 1), so the image pentagon is smaller
    // than the original.
    h.k = 0.4 + 0.4 * draw();
    for (std::size_t i = 0; i < h.points.size(); ++i)
        h.images[i] = {h.centre.x + h.k * (h.points[i].x - h.centre.x), h.centre.y + h.k * (h.points[i].y - h.centre.y)};
    return h;
}

Guess guess(Point2 click, Point2 answer)
{
    Guess g;
    const double d = std::floor(std::hypot(click.x - answer.x, click.y - answer.y));
    // A NaN, infinite or overflowing distance is reported as 0 and never counts as found. A click
    // 100 twips from the answer gives distance 100 and found.
    g.distance = std::isfinite(d) && d < 9e18 ? static_cast<long long>(d) : 0;
    g.found = std::isfinite(d) && d <= kMarkerHalfWidth;
    return g;
}

Cubic make_cubic(const platform::UniformDraw& draw)
{
    double v[4];
    for (double& x : v)
        x = draw();
    for (double& x : v)
        if (draw() < 0.5)
            x = -x;
    Cubic c;
    // + 0.0 turns a rounded -0 into 0.
    c.a = static_cast<float>(platform::roundHalfEven(static_cast<float>(v[0]), 2)) + 0.0f;
    c.b = static_cast<float>(platform::roundHalfEven(static_cast<float>(v[1]), 2)) + 0.0f;
    c.c = static_cast<float>(platform::roundHalfEven(static_cast<float>(v[2]), 2)) + 0.0f;
    c.d = platform::roundHalfEven(v[3], 2) + 0.0;
    return c;
}

int cubic_mark(double meanDifference)
{
    // Also gives 0 for NaN, since a NaN fails every comparison.
    if (!(meanDifference < 2))
        return 0;
    const double m = std::max(meanDifference, 0.0);
    // A negative mean counts as 0 and scores 20. For m = 0.5, 5 x 2.25 = 11.25 becomes 11.
    return static_cast<int>(std::nearbyint(5 * (2 - m) * (2 - m)));
}

// Maps 0 to -1, W/2 to 0 and W to 1.
double cubic_x(double px, double width) { return (px - width / 2) / (width / 2); }

// f = 1 lands on the top edge, 0 on the middle and -1 on the bottom.
double cubic_y(double f, double height) { return height * (1 - f) / 2; }

}  // namespace games
