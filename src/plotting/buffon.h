// Buffon's needle: a needle as long as the spacing of parallel lines thrown at random;
// 2A/B estimates pi from A throws and B crossings. Coordinates in twips, y downwards.
#pragma once

#include <optional>

#include "platform/uniform_source.h"

namespace plotting {

inline constexpr double kLineSpacing = 600;  // twips between lines, also the needle's length

struct Needle {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct NeedleThrow {
    Needle needle;
    bool crossed = false;
};

// True when the two ends lie in different bands Int(y/600); an end exactly on a line
// belongs to the band below it.
bool crosses(double y1, double y2);

// One throw: a draw q = Int(100u) (50 reseeds the source), 1 to 10 draws discarded, then
// the far end (x2, y2) in [1200, 6000) x [600, 5400) and the angle 2pi·u''.
NeedleThrow throwNeedle(platform::UniformSource& source);

// The number of throws for one press: the box's value rounded (halves to even); 1 when
// that is not above 0.
double throwCount(double boxValue);

// 2A/B; empty while B is 0.
std::optional<double> piEstimate(double throws, double crossings);

// 100·(p - pi)/pi (or its absolute value) rounded to 4 decimals, halves to even.
double piErrorPercent(double p, bool withSign);

// The needle after k of `steps` equal increments from `from` towards `to`.
Needle needleAt(const Needle& from, const Needle& to, int k, int steps);

}  // namespace plotting
