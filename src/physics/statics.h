// Statics: bolt tightening, a workpiece held in a collet, and the eccentric clamp's sweep.
// Boxes are texts (see result_box.h); later results are computed from the earlier ones shown.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/inputs.h"

namespace physics {

// What each input takes, read by the engine and declared by the window with the same rules.
// Bolt pv, dv, mf, da, ma, mt: pitch and diameters more than nothing, the frictions and the
// torque from 0.
const std::array<platform::InputRule, 6>& boltRules();
// Collet fa, mp, m1, a, b: the force and the frictions from 0, the angles signed.
const std::array<platform::InputRule, 5>& colletRules();
// Clamp r1, r2, re, mu, mu0, ms: the radii more than nothing, the eccentricity, the frictions
// and the torque from 0 (an empty box is 0).
const std::array<platform::InputRule, 6>& clampRules();

struct BoltBoxes {
    // pv thread pitch (mm), dv thread diameter (mm), mf thread friction, da mean bearing
    // diameter (mm), ma bearing friction, mt tightening torque (N m)
    std::string pv, dv, mf, da, ma, mt;
    // af thread angle, ro thread friction angle (degrees), fs clamping force (N), mr bearing
    // friction torque, ms torque in the screw, md theoretical loosening torque (N m)
    std::string af, ro, fs, mr, ms, md;
};

// Inputs read with the locale; af in double precision, the others in single precision. An input
// outside boltRules() fails every step that takes it. A clamping force below nothing is not
// shown.
void computeBolt(BoltBoxes& b, char decimalSep);

struct ColletBoxes {
    // fa axial force (N), mp workpiece/collet friction, m1 collet/spindle friction,
    // a body angle and b front angle (degrees; b only for the pushed collet)
    std::string fa, mp, m1, a, b;
    // fp holding force (N), r ratio fa / fp, fr radial force (N, double precision)
    std::string fp, r, fr;
};

// Inputs under colletRules(). Where a cone's angle makes the holding force infinite (a body
// angle of 0 or 180 degrees without friction, a front angle of 90) or below 0 (the cones
// lock under a large collet/spindle friction) no result shows; a holding force of 0 shows. With
// no axial force the ratio, with no friction on the workpiece the radial force still shows
// (neither depends on it).
void computeCollet(ColletBoxes& c, bool pushed, char decimalSep);

struct ClampInputs {
    double r1 = 0, r2 = 0, re = 0;  // radii and eccentricity (mm)
    double mu = 0, mu0 = 0;         // friction when clamping and when loosening
    double ms = 0;                  // clamping torque (N m)
};

struct ClampPoint {
    std::optional<double> fs;  // clamping force (kN); empty where the lever is 0 or less
    double cd = 0;             // loosening torque per kN of clamping force (N m/kN, a lever in mm)
    int ir = 0;                // 1 when the clamp holds by itself
};

// Angles 1..180 degrees, index 0 for 1 degree. Empty when an input lies outside clampRules(),
// or when a torque is not finite.
std::optional<std::array<ClampPoint, 180>> clampSweep(const ClampInputs& in);

}  // namespace physics
