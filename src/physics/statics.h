// Statics: bolt tightening, a workpiece held in a collet, and the eccentric clamp's sweep.
// Boxes are texts (see result_box.h); later results are computed from the earlier ones shown.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace physics {

struct BoltBoxes {
    // pv thread pitch (mm), dv thread diameter (mm), mf thread friction, da mean bearing
    // diameter (mm), ma bearing friction, mt tightening torque (N m)
    std::string pv, dv, mf, da, ma, mt;
    // af thread angle, ro thread friction angle (degrees), fs clamping force (N), mr bearing
    // friction torque, ms torque in the screw, md theoretical loosening torque (N m)
    std::string af, ro, fs, mr, ms, md;
};

// Inputs read with the locale; af in double precision, the others in single precision. Pitch
// and diameters are more than nothing, frictions and the torque may be nothing: other values
// fail every step that takes them. A clamping force below nothing is not shown.
void computeBolt(BoltBoxes& b, char decimalSep);

struct ColletBoxes {
    // fa axial force (N), mp workpiece/collet friction, m1 collet/spindle friction,
    // a body angle and b front angle (degrees; b only for the pushed collet)
    std::string fa, mp, m1, a, b;
    // fp holding force (N), r ratio fa / fp, fr radial force (N, double precision)
    std::string fp, r, fr;
};

// fa and the frictions from 0 up, the angles signed. Where a cone's angle makes the holding
// force infinite (a body angle of 0 or 180 degrees without friction, a front angle of 90) no
// result shows; with no axial force the ratio, with no friction on the workpiece the radial
// force still shows (neither depends on it).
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

// Angles 1..180 degrees, index 0 for 1 degree. Empty unless the radii are more than nothing and
// the eccentricity, the frictions and the torque are from 0 up, or when a torque is not finite.
std::optional<std::array<ClampPoint, 180>> clampSweep(const ClampInputs& in);

}  // namespace physics
