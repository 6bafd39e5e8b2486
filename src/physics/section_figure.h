// Pictures of the seven cross-sections: outline, dimensions and, for the large picture, the
// centroid zz' and the centroidal axes xx' and yy'. Drawing data only; the window paints it.
#pragma once

#include <string>
#include <vector>
#include "physics/drawing_parts.h"

namespace physics {

struct FigureSegment {
    FigurePoint a, b;
    enum Kind { Outline, Axis, Dimension, Extension } kind = Outline;  // dimensions carry arrows
};

// Coordinates in a 100 x 100 box, y upwards.
struct SectionFigure {
    std::vector<std::vector<FigurePoint>> outlines;  // closed polygons
    std::vector<FigureSegment> segments;             // axes, dimension and extension lines
    std::vector<FigureLabel> labels;
    FigurePoint centroid;
};

// The picture of `shape` (0..6); `detailed` adds dimensions, axes and the centroid's marks.
// Empty outside 0..6.
SectionFigure sectionFigure(int shape, bool detailed);

// Area centroid of a closed polygon (shoelace formula).
FigurePoint polygonCentroid(const std::vector<FigurePoint>& polygon);

}  // namespace physics
