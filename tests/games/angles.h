// Angles for the game engines' tests.
#pragma once

#include <cmath>

#include "mathlib/trigo.h"

namespace games_test {

inline double deg(double d) { return d * mathlib::kPi / 180; }

// The difference of two directions, in (-pi, pi].
inline double turn(double a, double b) { return std::remainder(a - b, 2 * mathlib::kPi); }

}  // namespace games_test
