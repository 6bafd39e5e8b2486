// The triangle explorer's figure: from the vertices A, B, C and the point P, every element of
// the drawing (sides, angle and length readouts, altitudes and orthocentre, medians and
// centroid, perpendicular bisectors and circumcircle, Euler line and nine-point circle,
// bisectors and incircle, symmedians and Lemoine point, P on the circumcircle with its
// Simson line, the outer equilateral triangles and the Fermat point).
//
// Coordinates are twips, x to the right and y downwards. The elements sit in pools indexed as
// the window's drawing shows them: lines `dl`, point markers `pl` with their labels, circles
// `cl`. An element that was never computed is empty; a degenerate triangle (coincident or
// collinear vertices) leaves every element where the last proper triangle put it and empties
// the angle readouts.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace graphics {

struct Pt {
    double x = 0, y = 0;
    bool operator==(const Pt&) const = default;
};

struct Segment {
    Pt from, to;
};

struct CircleEl {
    Pt centre;
    double radius = 0;
};

inline constexpr int kPoolLines = 33;    // dl(0) to dl(32)
inline constexpr int kPoolPoints = 33;   // pl(0) to pl(32)
inline constexpr int kPoolCircles = 8;   // cl(0) to cl(7)
inline constexpr int kReadouts = 12;     // tpos(0) to tpos(11)
inline constexpr int kTriangleOptions = 8;

// Line pool indices.
enum TriangleLine {
    kAltitudeB = 0, kAltitudeA = 1, kAltitudeC = 2,
    kMedianB = 3, kMedianA = 4, kMedianC = 5,
    kBisectorPerpAB = 6, kBisectorPerpBC = 7, kBisectorPerpCA = 8,
    kEulerLine = 9,
    kBisectorB = 10, kBisectorA = 11, kBisectorC = 12,
    kSymmedianB = 13, kSymmedianA = 14, kSymmedianC = 15,
    kPedalAB = 16, kPedalBC = 17, kPedalCA = 18,
    kSimson1 = 19, kSimson2 = 20,
    kApexAB1 = 21, kApexAB2 = 22, kApexBC1 = 23, kApexBC2 = 24, kApexCA1 = 25, kApexCA2 = 26,
    kFermatC = 27, kFermatA = 28, kFermatB = 29,
};

// Point pool indices (`ll(i)` labels the point `pl(i)` where it has a caption).
enum TrianglePoint {
    kOrthocentre = 0, kCentroid = 1, kCircumcentre = 2, kNinePointCentre = 3, kIncentre = 4,
    kLemoine = 5, kFootAB = 6, kFootBC = 7, kFootCA = 8, kFermat = 9,
};

// Circle pool indices.
enum TriangleCircle { kNinePointCircle = 0, kCircumcircle = 1, kIncircle = 2 };

// Caption of the label `ll(i)`; empty for points without a label.
const char* poolLabel(int point);

// What one option check box shows.
struct OptionElements {
    std::array<bool, kPoolLines> lines{};
    std::array<bool, kPoolPoints> points{};
    std::array<bool, kPoolPoints> labels{};
    std::array<bool, kPoolCircles> circles{};
    bool pointP = false;  // the marker of P and its label
};
const OptionElements& optionElements(int option);  // option 0 to 7

struct TriangleFigure {
    Pt A, B, C, P;  // marker centres; P as snapped on the circumcircle
    bool degenerate = false;  // the last recompute found no proper triangle
    std::array<std::optional<Segment>, kPoolLines> dl;
    std::array<std::optional<Pt>, kPoolPoints> pl;
    std::array<std::optional<CircleEl>, kPoolCircles> cl;
    // Angle A, B, C as degrees-minutes-seconds, degrees and radians, then AB, AC, BC.
    std::array<std::string, kReadouts> tpos;
};

// The whole recompute from marker centres A, B, C and P; `decimalSep` is the locale's
// separator of the readouts. P is pulled onto the circumcircle (vertically, or sideways when
// it lies outside and farther to the side than above or below).
void tract(TriangleFigure& f, Pt a, Pt b, Pt c, Pt p, char decimalSep);

// The readouts of one angle in degrees: "D° M' S''" (truncated), "###.#" + " °" and
// "#.###" + " rd" (rounded, no leading zero, the separator always written).
std::string angleDmsText(double degrees);
std::string angleDegreeText(double degrees, char decimalSep);
std::string angleRadianText(double radians, char decimalSep);

}  // namespace graphics
