// The catalogue of 92 parametric surfaces with short lower-case names: parameter counts,
// captions, and the evaluation of a point, which for 16 entries differs from the captions.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "viewer3d/grid_frame.h"

namespace viewer3d {

struct ParametricSurface {
    std::string_view name;
    int boxes;  // parameter boxes shown, a to d in order
    std::array<std::string_view, 3> captions;
};

std::span<const ParametricSurface> parametric_surfaces();

// The 1-based entry whose name equals `text` exactly (the list's click), or 0.
int parametric_entry(std::string_view text);
// The 1-based entry whose name equals `text` in lower case (the evaluation), or 0.
int parametric_entry_any_case(std::string_view text);

// One frame's evaluation of entry `entry` (1..92; 0 writes nothing) with single-precision
// parameters; u and v reach the formulas in single precision. A coordinate whose formula
// fails is not written.
class ParametricEvaluator {
public:
    ParametricEvaluator(int entry, const std::array<float, 4>& params);
    void operator()(double u, double v, GridPoint& p) const;

private:
    int m_entry;
    std::array<double, 4> m_params;
};

}  // namespace viewer3d
