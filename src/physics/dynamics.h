// Dynamics: mass and moment of inertia of a hollow cylinder, centrifugal force, and the step
// response of a damped mass-spring system. Boxes are texts (see result_box.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace physics {

// D, l and ro more than nothing, the bore d from 0 (a solid cylinder) up to less than D: other
// values give no mass, and no J.
struct CylinderBoxes {
    std::string D, d, l, ro;  // diameters and length (mm), density (kg/m3)
    std::string m, J;         // kg, kg m2, single precision; J uses the m shown
};
void computeCylinder(CylinderBoxes& b, char decimalSep);

// m more than nothing, r from 0 (a mass on the axis), n signed (the direction of turning).
struct CentrifugalBoxes {
    std::string m, r, n;          // kg, m, turns per minute
    std::string w, acc, force, v; // rad/s, m/s2, N, m/s; each from the one shown before it
};
void computeCentrifugal(CentrifugalBoxes& b, char decimalSep);

// Displacement (m) of a mass m (kg) on a spring k (N/m) with damping ratio zeta, pushed by a
// force step f (N), at t = dtMs * i / 100000 s for i = 1..100. Under-damped for zeta < 1,
// critically damped at 1, over-damped above. Empty when the system is not defined (k, m or the
// duration not positive, a negative damping) or a value is not finite.
std::optional<std::array<double, 100>> stepResponse(double k, double m, double f, double zeta, double dtMs);

struct SpringFrequencies {
    std::optional<double> natural;  // fp = w0 / 2 pi (Hz)
    std::optional<double> damped;   // fa = w0 sqrt(1 - zeta^2) / 2 pi, 0 for zeta >= 1
    std::optional<double> staticUm; // ds = f / k (micrometres)
};
// Nothing for a stiffness that is not positive; no natural or damped frequency for a mass that
// is not, no damped one for a negative damping.
SpringFrequencies springFrequencies(double k, double m, double f, double zeta);

// The spring picture's height and the mass's top (twips) at animation angle thetaDeg, for a
// spring drawn `h` twips high with the mass's top 750 twips from the window's top.
struct SpringPose {
    double springHeight;
    double massTop;
};
SpringPose springPose(int h, double thetaDeg);

}  // namespace physics
