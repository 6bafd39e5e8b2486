// The satellites window's models: the Julian Day of its instant, Jupiter's four large moons
// (a simplified low-accuracy method after Meeus), Saturn's eight moons (the sketch's model),
// Phobos and Deimos on precessing orbits on their Laplace planes, the planet film's frame
// and the animation keys.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "astronomy/satellite_sketch.h"
#include "astronomy/vsop.h"

namespace astronomy {

// The Julian Day of a date and time (seconds unused): the Julian calendar up to 1582-10-04,
// the Gregorian from 1582-10-15. 2000-01-01 12:00 gives 2451545.
double julian_day_sat(int year, int month, int day, int hour, int minute);

// One of Jupiter's moons as the window places it.
struct JupiterMoonPlace {
    std::string_view name;
    double angle = 0;     // w, radians in 0..2 pi; pi: in front of the planet, centred
    double radiusKm = 0;  // distance from Jupiter
    double offsetKm = 0;  // across the line of sight, positive to the right (west)
    double sizeKm = 0;    // picture size: 5 R (2 - cos w), three times larger at w = pi
    bool inFront = false;  // pi/2 < w < 3 pi/2
};
inline constexpr double kJupiterRadiusKm = 71398;
std::array<JupiterMoonPlace, 4> satjup(double jd);

// Saturn's moons at the window's Julian Day: offsets in Saturn radii (x right, y up).
SaturnSystem satsat(double jd);

// Phobos and Deimos.
struct MarsMoonPlace {
    std::string_view name;
    double east = 0, north = 0;  // km in the view axes
    double depth = 0;            // km towards the observer: > 0 in front of Mars, < 0 behind it
    double semiMajorKm = 0;
    double eastArcsec = 0, northArcsec = 0;  // apparent offsets from Mars's centre
    bool inFront() const { return depth > 0; }
    // Picture height for a planet picture `planetWidth` wide: a tenth of it at the orbit's
    // middle, larger in front, smaller behind.
    double pictureSize(double planetWidth) const { return planetWidth * (3 + depth / semiMajorKm) / 30; }
};
struct MarsSystem {
    double raDeg = 0, decDeg = 0;  // Mars's apparent place, from the ecliptic by the true obliquity
    double distanceAu = 0;
    double radiusArcsec = 0;  // 4.68 / distance
    std::array<MarsMoonPlace, 2> moons;
};
// Empty without Mars's and the Earth's series.
std::optional<MarsSystem> satmar(const VsopSeries& series, double jd);

// The planet film's frame (from 1) `daysSince2000` after 2000-01-01 0h for a film of
// `frames` pictures covering `period` days: frames * (fraction of turns) + 1 rounded half to
// even, frames + 1 counting as 1. Empty when the period or the count is not usable.
std::optional<int> film_frame(double daysSince2000, double period, int frames);

// The animation's step in days per tick, and the keys that change it.
struct SatAnimation {
    double step = 1.0 / 1440;  // one minute per tick; 0 stopped
    double speedFactor = 0.01;
    enum class Key { Space, Left, Right, Up, Down, Other };
    // Any key restarts a stopped animation at one minute per tick; space stops it; the left
    // and right arrows divide or multiply the step by 1 + speedFactor. Up and down change
    // the planet's size (the window's affair).
    void press(Key key);
};

}  // namespace astronomy
