// The complex surfaces: 31 entries of the remarkable-surface catalogue (same slot numbers)
// evaluated at complex s and t whose direction follows the three blend bars, each complex
// coordinate shown as a mix of its real and imaginary parts.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "viewer3d/complex_steps.h"
#include "viewer3d/grid_frame.h"

namespace viewer3d {

struct ComplexSurface {
    int slot;    // the remarkable-surface number, 1..36
    int shown;   // parameter boxes shown, a to d in order
    std::array<std::string_view, 3> captions;
};

// The 31 offered entries in list order.
std::span<const ComplexSurface> complex_surfaces();

// The name of a slot (1..36), empty for the five slots not offered.
std::string_view complex_surface_name(int slot);

// The slot whose name is exactly `text`, or 0.
int complex_surface_slot(std::string_view text);

// The four defaults written into the boxes at every choice of `slot`.
std::array<double, 4> complex_surface_defaults(int slot);

struct BlendBars {
    int rx = 500, ry = 500, rz = 500;
};

// One frame's evaluation: X, Y, Z are held from one point to the next (0 at first); a
// statement whose real step fails keeps its coordinate. Slot 0 computes nothing.
class ComplexSurfaceEvaluator {
public:
    ComplexSurfaceEvaluator(int slot, const std::array<float, 4>& params, BlendBars bars);
    void operator()(double u, double v, GridPoint& p);

private:
    int m_slot;
    std::array<float, 4> m_params;
    BlendBars m_bars;
    cx::C m_x, m_y, m_z;
};

}  // namespace viewer3d
