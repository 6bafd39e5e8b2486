// Schematics of the electricity formulas, built from a few templates per kind of circuit
// (source and load, tank circuit, divider, amplifier, transformer, line, oscillator...).
// Drawing data only; the window paints it.
#pragma once

#include <string>
#include <vector>
#include "physics/drawing_parts.h"

namespace physics {

struct Schematic {
    std::vector<std::vector<SketchPoint>> polylines;
    struct Circle {
        SketchPoint centre;
        double radius = 0;
        bool filled = false;
    };
    std::vector<Circle> circles;
    struct Label {
        SketchPoint at;  // centre of the text
        std::string text;
    };
    std::vector<Label> labels;
};

// Coordinates in a 200 x 130 box, y downwards.
inline constexpr double kSchematicWidth = 200;
inline constexpr double kSchematicHeight = 130;

// The schematic of formula k (0..43); empty outside.
Schematic elecSchematic(int k);

}  // namespace physics
