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

// The range label for the range box's text: "-Pi > +Pi" when it reads 1, else
// "-<text>Pi > +<text>Pi".
std::string variation_range_label(std::string_view boxText, double value);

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
