// The solar-system animation's model: the keys and their table, the places and sizes of the
// Sun, the planets, some moons, Pluto and a comet seen obliquely for a date, and the order in
// which the pictures are stacked by depth. Lengths are twips of the window.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "astronomy/vsop.h"

namespace astronomy {

struct SolarState {
    double step = 1;    // days per two ticks (each tick adds step / 2)
    int distance = 10;  // the scale divides by distance / 10; at least 2
    double tilt = 0.6;  // flattening of the orbit plane, -0.8..0.8
    int angle = 0;      // degrees added to the planets' longitudes, 0..360
    bool legend = false;
    bool trails = false;
};

// What a key asks of the window besides the state.
struct SolarKeyEffect {
    bool clearDrawing = false;
    bool showLegend = false;  // the legend was toggled: show or hide it
};
// Applies a key code (32 space, 45 or 109 minus, 43 or 107 plus, 37..40 arrows, 112..115
// F1..F4) as the key table does, in its order.
SolarKeyEffect solar_key(SolarState& state, int keyCode);

// Pluto on its simple ellipse: longitude and latitude in degrees, distance in AU.
struct PlutoPlace {
    double lDeg = 0, bDeg = 0, rAu = 0;
};
PlutoPlace pluto3(double jd);

// A square picture: its top-left corner and side, its depth key and whether it is shown.
struct Placed {
    bool placed = false;  // false: could not be computed, the picture keeps its place
    double left = 0, top = 0, size = 0;
    double depth = 0;
    bool visible = false;
    double centreX() const { return left + size / 2; }
    double centreY() const { return top + size / 2; }
};

// The stacked pictures, in the depth table's order.
enum class Stacked {
    Sun, Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune, Moon, Io, Europa, Ganymede, Callisto,
    SaturnMoon, Comet, Pluto, PlutoMoon
};
inline constexpr int kStackedCount = 18;

struct SolarFrame {
    Placed sun;
    std::array<Placed, 9> planets;  // Mercury .. Neptune, Pluto
    std::array<Placed, 7> moons;    // the Moon, four of Jupiter's, one of Saturn's, Pluto's
    Placed comet;
    int cometFrame = 1;  // 1..36
    std::vector<std::pair<long, long>> trail;  // centres of the planets, the Moon and the comet
    std::array<Stacked, kStackedCount> stacking{};  // back to front
};

// The frame of Julian Day `jd` and day count `dayCount` (days since 1899-12-30) in a window
// `width` x `height`.
SolarFrame solar_frame(const VsopSeries& series, double jd, double dayCount, double width, double height,
                       const SolarState& state);

// The comet's tail picture (1..36) for the comet at (x, y) and the Sun at (cx, cy): the tail
// points away from the Sun, in 10-degree steps.
int comet_frame(double x, double y, double cx, double cy);
// The picture of a tail angle a (0..360 degrees): floor(a / 10) + 1, 360 itself giving 1.
int tail_frame(double a);

// The stacking order, back to front, of depth keys given in the table's order: the smallest
// first, the first in the table among equal keys.
std::array<Stacked, kStackedCount> depth_order(const std::array<double, kStackedCount>& keys);

}  // namespace astronomy
