// The two relief maps of France drawn by the program: the quiz map (mainland, the enlarged
// Paris region in a frame at the left, Corsica at the lower right) and the mainland map of the
// towns window. Land shapes come from a département outline drawing; the relief (lowland green,
// shaded heights over the mountains) is computed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "geography/map_point.h"

namespace geography {

// u = a x + b y + c, v = d x + e y + f.
struct Affine {
    double a, b, c, d, e, f;
};

// One closed outline of a département, in the source drawing's units.
struct ShapeRing {
    std::string departement;  // "01" .. "95", "2A", "2B"
    std::vector<MapPoint> points;
};

struct ShapeRingIndex {
    const char* departement;
    int first;
    int count;
};

extern const Affine kQuizMainland;
extern const Affine kQuizInset;
extern const Affine kQuizCorsica;
extern const Affine kDrawingMercator;
extern const Affine kLonLatTownUnits;

const std::vector<ShapeRing>& shapeRings();

MapPoint applyAffine(const Affine& t, MapPoint p);
Affine invertAffine(const Affine& t);

// Longitude and latitude (degrees east and north) of a point of the source drawing.
MapPoint drawingToLonLat(MapPoint p);

// The frame of the Paris-region inset on the quiz map, pixels (inclusive).
inline constexpr int kInsetLeft = 3;
inline constexpr int kInsetTop = 276;
inline constexpr int kInsetRight = 95;
inline constexpr int kInsetBottom = 407;

struct MapImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;         // row by row, 0xAARRGGBB, black off land
    std::vector<std::string> departements;   // the owners named by `owner`
    std::vector<std::int16_t> owner;         // per pixel, index into departements; -1 off land

    // The département drawn at pixel (x, y), "" off land or outside the picture.
    std::string_view departementAt(int x, int y) const;
};

inline constexpr int kMapWidth = 554;
inline constexpr int kMapHeight = 565;

// The quiz map, 554 x 565 pixels, on which every quiz marker stands on its département.
MapImage quizMap();

// The towns map, 554 x 565 pixels, with `pxPerUnitX` and `pxPerUnitY` pixels per map unit.
MapImage townsMap(double pxPerUnitX, double pxPerUnitY);

// Height in metres of the drawn relief at a longitude and latitude (degrees east and north).
double reliefHeightM(double lonDeg, double latDeg);

}  // namespace geography
