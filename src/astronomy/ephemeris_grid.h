// The ephemeris grid of one instant: apparent equatorial and ecliptic places of the Sun and
// the seven planets, heliocentric places of the eight planets, spread into the grid's 80
// boxes; the strip-chart positions; and the readers of the grid's texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "astronomy/vsop.h"

namespace astronomy {

// Boxes 0..55: column c (RA, Dec, Long, Lat, Distance, Diameter, Vmag) of body k (Sun,
// Mercury .. Neptune) in box 8c + k; boxes 56..79: heliocentric longitude, latitude and
// distance of Mercury, Venus, Earth, Mars .. Neptune in box 56 + 8c + k.
inline constexpr int kGridBoxes = 80;

struct EphemerisGrid {
    std::array<std::optional<std::string>, kGridBoxes> boxes;  // empty: the box is emptied
    // The first 36 characters of each body's ecliptic line (longitude and latitude fields),
    // empty when the body failed; the strip chart reads them.
    std::array<std::string, 8> eclipticHeads;
};

// Everything the grid shows at `jd`.
EphemerisGrid compute_grid(const VsopSeries& series, double jd, char decimalSep = '.');

// Spreads one result line into the grid (the window's affpl): the first "km" and the
// character after it are dropped, "h" and "m" become ":", "s" and blanks go, and the fields
// between "|" (trimmed) go to their boxes. table 1: an apparent equatorial line (5 fields),
// 2: an ecliptic head (2 fields), 3: a heliocentric line (3 fields); row 1..8. Pairs of
// (box index, text).
std::vector<std::pair<int, std::string>> affpl(std::string_view text, int table, int row);

// "hh:mm" or "hh:mm:ss" to decimal hours (seconds ignored): read up to the second ":" with
// the first as the decimal point.
double h2dec(std::string_view text);
// A signed degree text such as -12°30'00.0" to decimal degrees (seconds ignored): read up to
// "'" with "°" as the decimal point.
double d2dec(std::string_view text);

// Where a body of the strip chart goes in a picture `width` x `height`: the longitude's
// whole degrees from right (0°) to left (360°), the latitude from -8° (bottom) to +8° (top).
struct StripPoint {
    double x = 0, y = 0;
};
StripPoint strip_point(std::string_view eclipticHead, double width, double height);

}  // namespace astronomy
