// Universal Transverse Mercator grid coordinates from latitude and longitude and back, on a
// reference ellipsoid, by the classical truncated series: meridian distance to the sin 6φ
// term, grid coordinates to the seventh power of the longitude difference, and the inverse
// through the footpoint latitude.
#pragma once

#include <optional>

namespace geography {

struct Ellipsoid {
    double radiusM;             // equatorial radius a
    double inverseFlattening;   // 1/f
};

inline constexpr Ellipsoid kClarke1866{6378206.4, 294.978698};
inline constexpr Ellipsoid kGrs80{6378137, 298.257222101};
inline constexpr Ellipsoid kInternational1910{6378388, 297};
inline constexpr Ellipsoid kWgs72{6378135, 298.26};

// A position as typed: latitude and longitude in signed degrees (platform::dmsToDegrees of the
// figures), each with its letter. A negative figure counts on the other side of its letter:
// -10 N is 10 S and -2.5 E is 2.5 W, a negative zero ("-0 0 0") too.
struct GeoPosition {
    double latDeg = 0;
    bool south = false;
    double lonDeg = 0;
    bool east = false;
};

struct GridPosition {
    double northingM;
    double eastingM;
    int zone;      // 1 to 60
    bool south;    // the hemisphere the northing was counted in
};

// Degrees, minutes and seconds of an angle, floors towards minus infinity
// (-0.5° gives -1°, 30′, 0″); the seconds keep their fraction, but seconds within 1E-9 of 60
// carry into the minutes, so that no figure is written as 60.
struct Dms {
    double deg;
    double min;
    double sec;
};

Dms todms(double angleRad);

// Geographic to grid. A point within 5′ of a zone boundary is given in the zone across that
// boundary, a point on a boundary in the zone east of it. Empty for an unusable ellipsoid
// (a <= 0, 1/f <= 1), a latitude beyond 90° or a longitude beyond 180° either way, or a result
// that is not finite.
std::optional<GridPosition> gput83(const Ellipsoid& ellipsoid, const GeoPosition& position);

struct GeoResult {
    Dms lat;
    bool south;
    Dms lon;
    bool east;
};

// Grid to geographic in the zone given (its value rounded, half to even; compared unrounded
// with 30). `southGrid`: the northing is counted from 10 000 km south of the equator. The
// figures are not negative: a latitude south of the equator has the letter "S".
// Empty for an unusable ellipsoid, a zone that does not round to 1..60 or a result that is not
// finite.
std::optional<GeoResult> utgp83(const Ellipsoid& ellipsoid, double northingM, double eastingM, double zoneValue,
                                bool southGrid);

}  // namespace geography
