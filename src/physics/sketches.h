// Pictures of the calculators' subjects (bolt, collets, clamp, heated body, expanding bar,
// throttle, spool valve, hollow cylinder, spring and mass) as drawing data that a window paints
// scaled into its box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "physics/drawing_parts.h"

namespace physics {

struct SketchShape {
    enum Kind {
        Polyline,   // open line through the points
        Polygon,    // closed, filled with `fill` unless it is kNoFill
        Ellipse,    // inside the box of points[0] and points[1]
        Arrow,      // polyline with a head at its last point
        Dimension,  // a line with heads at both ends
    };
    Kind kind = Polyline;
    std::vector<SketchPoint> points;
    std::uint32_t colour = 0;            // &HBBGGRR
    std::int64_t fill = -1;              // &HBBGGRR, or kNoFill
    bool hatched = false;                // diagonal hatching (a cut surface)
    bool dashed = false;                 // dash-dot: axes and hidden lines
    double width = 1;                    // pen width in pixels
};
inline constexpr std::int64_t kNoFill = -1;

struct SketchText {
    SketchPoint at;  // centre of the text
    std::string text;
    std::uint32_t colour = 0;
};

// Coordinates in a width x height box, y growing downwards.
struct Sketch {
    double width = 100, height = 100;
    std::vector<SketchShape> shapes;
    std::vector<SketchText> texts;
};

Sketch boltSketch();
Sketch colletSketch(bool pushed);
Sketch clampSketch();
Sketch heatingSketch();
Sketch expansionSketch();
Sketch throttleSketch();
Sketch spoolValveSketch();
Sketch cylinderSketch();
// A coil spring filling its box, and the hanging mass.
Sketch springSketch();
Sketch massSketch();

}  // namespace physics
