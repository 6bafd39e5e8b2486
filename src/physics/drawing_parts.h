#pragma once

#include <string>

namespace physics {

// A point of a sketch or a figure, in the drawing's own units.
struct SketchPoint {
    double x = 0, y = 0;
};
using FigurePoint = SketchPoint;

struct FigureLabel {
    FigurePoint at;  // centre of the text
    std::string text;
};

}  // namespace physics
