// The two drawings of each beam case, as data: the beam with its supports, load and
// dimensions, and the deflected beam with its deflections marked.
#pragma once

#include <string>
#include <vector>
#include "physics/drawing_parts.h"

namespace physics {

// Figure units: x from 0 to 100, y from 0 (bottom) to 44 (top); the beam runs from A at
// x = 10 to B at x = 90.
inline constexpr double kFigureWidth = 100;
inline constexpr double kFigureHeight = 44;
inline constexpr double kFigureA = 10;
inline constexpr double kFigureB = 90;
// The point C of the point force or couple, as a fraction of the span.
inline constexpr double kFigureLoadAt = 0.35;

struct FigureCircle {
    FigurePoint centre;
    double radius = 0;
};

struct BeamFigure {
    std::vector<FigurePoint> beam;                  // drawn thick
    std::vector<std::vector<FigurePoint>> strokes;  // thin polylines
    std::vector<std::vector<FigurePoint>> dashed;   // thin dashed polylines
    std::vector<FigureCircle> circles;
    std::vector<FigureLabel> labels;
};

// Deflections at n + 1 evenly spaced points from A to B (n >= 1) for the load at
// kFigureLoadAt, scaled so that the largest magnitude is 1; negative downward.
std::vector<double> beamShape(int caseNo, int n);

BeamFigure beamLoadFigure(int caseNo);
BeamFigure beamShapeFigure(int caseNo);

}  // namespace physics
