// The 3-D variations of the remarkable curves: for each of the 56 names a surface in which
// the grid's v takes the place of a constant of the curve, with z = v, the X and Y captions
// shown, and the common factor 0.8.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "viewer3d/grid_frame.h"

namespace viewer3d {

// The X and Y captions of row `entry` (1..56).
std::array<std::string_view, 2> variation_captions(int entry);

// The range label of the range box's value a, the range running from -a·Pi to +a·Pi: "-Pi >
// +Pi" for 1, "-2Pi > +2Pi" for 2, "0Pi > 0Pi" for 0 (an empty box), "+2Pi > -2Pi" for -2.
std::string variation_range_label(double value, char decimalSep);

// One frame's evaluation: x and y of the row held raw where they fail (0 at the start of a
// frame), then x, y and z = v each times 0.8; "2D" puts z at 0. Entry 0 keeps x and y.
class VariationEvaluator {
public:
    VariationEvaluator(int entry, bool flat) : m_entry(entry), m_flat(flat) {}
    void operator()(double u, double v, GridPoint& p);

private:
    int m_entry;
    bool m_flat;
    double m_x = 0, m_y = 0;
};

}  // namespace viewer3d
