// The five quadrics: equation texts, the 101 x 101 grid computed anew every frame and drawn
// as (x, y, z) without the surface frame's exchange, and the sliders' random draw.
#pragma once

#include <array>
#include <random>
#include <string_view>

#include "viewer3d/scene.h"

namespace viewer3d {

inline constexpr int kQuadricCount = 5;

// The text of equation `number` (1..5).
std::string_view quadric_text(int number);

// Next and Previous, wrapping 5 -> 1 and 1 -> 5.
int next_quadric(int number);
int previous_quadric(int number);

// P(i, j) of equation `number`, i and j in -50..50; a, b, c are the sliders / 100.
std::array<double, 3> quadric_point(int number, int i, int j, double a, double b, double c);

// One frame: 101 strips along j (i fixed), then 101 along i, in pale yellow.
void build_quadric(int number, double a, double b, double c, Scene& scene);

// A slider position from the random generator: floor(50 r), 0 to 49.
int random_slider(std::mt19937& rng);

}  // namespace viewer3d
