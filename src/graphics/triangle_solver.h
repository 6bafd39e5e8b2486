// The triangle solver and the angle rows of its panel.
//
// Solver: three of the angles A, B, C (radians) and the sides a = BC, b = AC, c = AB give the
// others. The first rule whose elements are given among "angle and two sides" or "three
// sides" does its work alone; failing those, the "two angles and a side" rules run in turn,
// each one's findings counting as given for the next. A rule whose elements admit no triangle
// (angles adding up to π or more, a negative root, sides breaking the triangle inequality)
// writes nothing.
//
// Angle rows: one angle shown as degrees, minutes, seconds, decimal degrees and radians; a
// change of one box converts into the others.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace graphics {

// Elements in the order A, B, C (angles, radians), a, b, c (sides); 0 means not given.
enum TriangleElement { kAngleA = 0, kAngleB, kAngleC, kSideA, kSideB, kSideC };
using TriangleElements = std::array<double, 6>;

struct SolverWrite {
    TriangleElement element;
    double value;
    bool operator==(const SolverWrite&) const = default;
};

// The values the solver writes, in the order it writes them (empty: nothing changes).
std::vector<SolverWrite> resol_triangle(const TriangleElements& given);

// Marker corners (Left, Top in twips) of A, B and C for a solved triangle drawn with a
// perimeter of 20000 twips: AB runs down-left at 45° from (500 + 0.707·c', 1500).
struct MarkerCorners {
    std::array<double, 3> left{}, top{};
};
MarkerCorners solvedTriangleMarkers(double angleARad, double a, double b, double c);

// The kinds of box of an angle row (the codes of the box the user types in).
enum class AngleField { None = 0, Degrees = 1, Minutes = 2, Seconds = 3, Decimal = 4, Radians = 5 };

struct AngleRow {
    std::string deg, min, sec, dec, rad;
    bool operator==(const AngleRow&) const = default;
};

// A value above `full` (360 or 2π) brought into (0, full]: the remainder, `full` when it is 0.
double reduceAngle(double value, double full);

// Degrees of an angle read from a radian box. The box holds 15 significant digits and the
// solver's angles come from others read back from such boxes, so the last two digits of the
// degrees are noise: a value they alone part from a rounder one (the same to 11 and to 13
// digits) is taken for it. π/3 read back as 1,04719755119659 is 60°, not 59,9999999999995;
// 7 rad keeps its 41,0704565915763°.
double degreesOfRadians(double rad);

// The row after the user changed `field`: a degree, decimal or radian box that is empty or
// not a number, or a minute or second box that is not a number from 0 to below 60, empties
// the boxes it feeds. Degrees, minutes and seconds are read and written as platform/dms.h
// does: a minus before the degrees is the whole angle's.
void angleRowChanged(AngleRow& row, AngleField field, char decimalSep);

}  // namespace graphics
