// The catalogue of 36 remarkable surfaces: names, shown parameters, defaults, ranges, zoom,
// the three captions, and the evaluation of a point, which for 17 entries differs from what
// the captions read.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "viewer3d/grid_frame.h"

namespace viewer3d {

struct RemarkableSurface {
    std::string_view name;
    int shown;  // parameter boxes shown, a to d in order
    double umin, umax, vmin, vmax;
    double zoom;
    std::array<std::string_view, 3> captions;
};

// Entries 1 to 36 in list order (index 0 is entry 1).
std::span<const RemarkableSurface> remarkable_surfaces();

// The 1-based entry whose name is exactly `text` (same letters, same case), or its former
// spelling ("Ellipsoide" for "Ellipsoïde"), or 0.
int remarkable_entry(std::string_view text);

// The defaults a, b, c, d written at every choice of `entryIndex` (0: no entry).
std::array<double, 4> remarkable_defaults(int entryIndex);

// One frame's evaluation of entry `entry` (1..36; 0 computes nothing) with parameters
// a..d (empty: the box holds no number, every formula using it fails). A failed coordinate
// keeps the previous point's raw value; the raw point is multiplied by 2 x zoom once.
class RemarkableEvaluator {
public:
    RemarkableEvaluator(int entry, const std::array<std::optional<double>, 4>& params, double zoom);
    void operator()(double u, double v, GridPoint& p);

private:
    int m_entry;
    std::array<double, 4> m_params;
    double m_scale;
    GridPoint m_raw;
};

}  // namespace viewer3d
