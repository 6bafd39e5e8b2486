// The guessing puzzles: a satellite on a Kepler orbit round a hidden Sun, the hidden centre of
// gravity of five points, the hidden centre of a homothety, and the coefficients of a cubic.
// Twips on a drawing area of width W and height H, y downwards.
#pragma once

#include <array>

#include "platform/uniform_source.h"

namespace games {

struct Point2 {
    double x = 0, y = 0;
};

// r = p / (1 + e sin(theta - omega)) round the Sun at (sunX, sunY).
struct Orbit {
    double p = 0, omega = 0, e = 0;
    double sunX = 0, sunY = 0;
    double theta = 0, r = 0;  // the satellite

    double radius(double angle) const;
    Point2 at(double angle) const;
    Point2 satellite() const { return at(theta); }
    // One 10 ms tick: theta grows by 0.035 (p / r)^2.5, fastest near the Sun.
    void step();
};

// A random orbit on an area W x H, with the Sun placed so that the orbit fits where there is
// room (at the extreme leftward or upward extent where there is none); the satellite at 0.
Orbit make_orbit(double width, double height, const platform::UniformDraw& draw);

// Five random points and their mean; points[i] belongs to circle i (drawn for circles 1, 2, 3,
// 0, 4 in this order).
struct Barycentre {
    std::array<Point2, 5> points;
    Point2 answer;
};
Barycentre make_barycentre(double width, double height, const platform::UniformDraw& draw);

// A pentagon in the upper left quarter, the centre O and ratio k, and the image pentagon.
struct Homothety {
    std::array<Point2, 5> points, images;
    Point2 centre;
    double k = 0;
};
Homothety make_homothety(double width, double height, const platform::UniformDraw& draw);

// A guess: the whole part of the distance to the answer; found when it is not above half the
// marker's width (112.5 twips).
struct Guess {
    long long distance = 0;
    bool found = false;
};
Guess guess(Point2 click, Point2 answer);

// a x^3 + b x^2 + c x + d with two-decimal coefficients in [-1, 1].
struct Cubic {
    float a = 0, b = 0, c = 0;
    double d = 0;
    double at(double x) const { return a * x * x * x + b * x * x + c * x + d; }
};
Cubic make_cubic(const platform::UniformDraw& draw);

// The mark out of 20 for a mean difference m between the curves: 5 (2 - m)^2 rounded, 0 from
// m = 2 on.
int cubic_mark(double meanDifference);

// The sample abscissae of the area, every 10 twips from 0 to W, as x in [-1, 1].
double cubic_x(double px, double width);
// Screen y of f(x) on an area of height H.
double cubic_y(double f, double height);

}  // namespace games
