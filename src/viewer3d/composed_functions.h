// The 47 functions of the composed-function surface X = f(u) sin v, Y = g(u) cos v, Z = v:
// 27 elementary functions and the curve functions y(x) of 20 remarkable plane curves.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "viewer3d/grid_frame.h"

namespace viewer3d {

inline constexpr int kComposedFunctionCount = 47;

// The list texts, in list order.
std::span<const std::string_view> composed_function_names();

// The value of function `index` (0..46) at t; `tx` is the offset of "Sqr" and "Log". Empty
// when the formula fails at t (domain, division by zero, overflow) or the index is no entry.
std::optional<double> composed_value(int index, double t, double tx);

// `frv`: the value, 0 where there is none.
double frv(int index, double t, double tx);

// The surface point of the functions f and g (indices, -1 for no entry).
GridEvaluator composed_surface(int f, int g, double tx);

}  // namespace viewer3d
