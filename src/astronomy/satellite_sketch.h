// Configurations of the large moons of Jupiter and Saturn for the sketches of the ephemeris
// window: simplified planetary models of their own (mean elements), moons on circular orbits.
#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace astronomy {

// Julian millennia from JD 2451545.0 of the date's 0 h plus `dayFraction`.
double jupiter_millennia(int year, int month, int day, double dayFraction);

struct JupiterMoon {
    std::string_view name;   // "IO", "EUROPE", "GANYMEDE", "CALLISTO"
    double offsetRadii = 0;  // along the equator, in Jupiter radii (to 0.01), positive to the west
    double phaseDeg = 0;     // 0..360, 180 behind Jupiter, 0 in front of it
    bool nearConjunction = false;  // phase below 10° or above 350°: drawn black
};

struct JupiterSystem {
    double lonDeg = 0;       // Jupiter's geocentric longitude from the mean elements
    double distanceAu = 0;   // from the Earth
    std::array<JupiterMoon, 4> moons;
};

// The four moons at `millennia` (light time taken from the distance).
JupiterSystem jupiter_moons(double millennia);

// The Julian Day of a calendar date and time by the Saturn model's rule (Gregorian from 1586
// on, Julian before); seconds are not used.
double saturn_jd(int year, int month, int day, int hour, int minute);

struct SaturnMoon {
    std::string_view name;
    double x = 0, y = 0;     // in Saturn radii: x positive to the right, y upwards
    double magnitude = 0;
    int sizeTwips = 0;       // 4 (15 - floor(magnitude)): a point below 5, else a circle radius
};

struct SaturnSystem {
    double raDeg = 0, decDeg = 0;  // Saturn's geocentric place from the model
    // The Earth's latitude above the ring plane as seen from Saturn: positive when the Earth
    // is north of the plane and sees the rings' north face.
    double earthTiltDeg = 0;
    double iapetusTiltDeg = 0;     // elevation above the plane of Iapetus's orbit
    double iapetusTurnDeg = 0;     // rotation of Iapetus's orbit against the rings
    std::array<SaturnMoon, 8> moons;

    // How the rings look from the Earth, for every window that draws them: their ellipse's
    // minor over major axis, and the face turned to the Earth. With the north face seen, the
    // half of the rings in front of the globe is the lower one.
    double ringAxisRatio() const { return std::abs(std::sin(earthTiltDeg * std::numbers::pi / 180)); }
    bool northFaceSeen() const { return earthTiltDeg > 0; }
};

// The eight moons at the Julian Day `jd` (from saturn_jd).
SaturnSystem saturn_moons(double jd);

}  // namespace astronomy
