/*
 * Describes the five quadrics the viewer can show and steps between them with wrap-around. It
 * draws one as two families of 101 strips of 101 points, taking quadric_point at i and j from -50
 * to 50. Each point comes from a fixed parametrisation for that quadric, scaled by a, b and c.
 */
#include "viewer3d/quadrics.h"

#include <cmath>

#include "mathlib/trigo.h"

namespace viewer3d {

namespace {

constexpr std::string_view kTexts[kQuadricCount] = {
    "(x²/a²)+(y²/b²)=2z/c",
    "(x²/a²)-(y²/b²)=2z/c",
    "(x²/a²)+(y²/b²)+(z²/c²)=1",
    "(x²/a²)+(y²/b²)-(z²/c²)=1",
    "(x²/a²)+(y²/b²)-(z²/c²)=-1",
};

// A failed mathlib result becomes 0, so such a point is drawn with that factor at 0.
double hcos(double x) { return mathlib::hcos(x).value_or(0.0); }
double hsin(double x) { return mathlib::hsin(x).value_or(0.0); }

}  // namespace

std::string_view quadric_text(int number)
{
    return number >= 1 && number <= kQuadricCount ? kTexts[number - 1] : std::string_view();
}

// Wraps round: 5 goes to 1, and previous_quadric takes 1 to 5.
int next_quadric(int number) { return number + 1 > kQuadricCount ? 1 : number + 1; }

int previous_quadric(int number) { return number - 1 < 1 ? kQuadricCount : number - 1; }

std::array<double, 3> quadric_point(int number, int i, int j, double a, double b, double c)
{
    using mathlib::kPi;
    // For quadric 3, i from -50 to 50 gives r from -Pi/2 to Pi/2, and otherwise r runs from -5 to
    // 5. Theta runs from -2Pi to 2Pi, so each ring is traced twice.
    const double r = number == 3 ? kPi * i / 100 : i / 10.0;
    const double theta = 2 * kPi * j / 50;
    switch (number) {
    case 1: return {a * r * std::cos(theta), b * r * std::sin(theta), c * r * r / 2};
    case 2: {
        const double s = (j - 25) / 5.0;  // -15 to 5: not centred on 0
        return {a * r, b * s, c * (r * r - s * s)};
    }
    case 3: return {2 * a * std::cos(r) * std::cos(theta), 2 * b * std::cos(r) * std::sin(theta), 2 * c * std::sin(r)};
    case 4: return {a * hcos(r) * std::cos(theta), b * hcos(r) * std::sin(theta), c * hsin(r)};
    case 5: return {a * hsin(r) * std::cos(theta), b * hsin(r) * std::sin(theta), -c * hcos(r)};
    default: return {0, 0, 0};
    }
}

void build_quadric(int number, double a, double b, double c, Scene& scene)
{
    for (int i = -50; i <= 50; ++i) {
        scene.beginStrip(kPaleYellow);
        for (int j = -50; j <= 50; ++j) {
            const auto p = quadric_point(number, i, j, a, b, c);
            scene.add(p[0], p[1], p[2]);
        }
        scene.endStrip();
    }
    for (int j = -50; j <= 50; ++j) {
        scene.beginStrip(kPaleYellow);
        for (int i = -50; i <= 50; ++i) {
            const auto p = quadric_point(number, i, j, a, b, c);
            scene.add(p[0], p[1], p[2]);
        }
        scene.endStrip();
    }
}

int random_slider(std::mt19937& rng)
{
    std::uniform_real_distribution<double> r(0.0, 1.0);
    // The draw lies in [0, 1), so the result runs from 0 to 49.
    return static_cast<int>(std::floor(50 * r(rng)));
}

}  // namespace viewer3d
