// The remarkable curves at a complex parameter t = u + i v: X(t) and Y(t) by the complex
// module, blended by the bars, damped by u and v and scaled by the curve's constant K, with
// a third coordinate made from u and v alone.
#pragma once

#include "viewer3d/complex_steps.h"
#include "viewer3d/complex_surfaces.h"
#include "viewer3d/grid_frame.h"

namespace viewer3d {

// The constant K of entry `entry` (1..56 of the remarkable curves), 1 for none.
double complex_curve_constant(int entry);

// X and Y of entry `entry` at t; entry 0 leaves them as they are.
void complex_curve_point(int entry, const cx::C& t, cx::C& x, cx::C& y);

// One frame's evaluation; X and Y persist in `x`, `y` from one evaluation to the next.
class ComplexCurveEvaluator {
public:
    ComplexCurveEvaluator(int entry, BlendBars bars, int scl, cx::C& x, cx::C& y)
        : m_entry(entry), m_bars(bars), m_scl(scl), m_x(x), m_y(y)
    {
    }
    void operator()(double u, double v, GridPoint& p);

private:
    int m_entry;
    BlendBars m_bars;
    int m_scl;
    cx::C& m_x;
    cx::C& m_y;
};

}  // namespace viewer3d
