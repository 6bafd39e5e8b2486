// Dynamics: mass and moment of inertia of a hollow cylinder, centrifugal force, and the step
// response of a damped mass-spring system. Boxes are texts (see result_box.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/inputs.h"

namespace physics {

// What each input takes, read by the engine and declared by the window with the same rules.
// Cylinder D, d, l, ro: the bore d from 0 (a solid cylinder), the others more than nothing.
const std::array<platform::InputRule, 4>& cylinderRules();
// Centrifugal m, r, n: the mass more than nothing, the radius from 0 (a mass on the axis), the
// speed signed (its direction of turning).
const std::array<platform::InputRule, 3>& centrifugalRules();
// Spring k, m, f, d, dt: the force signed, the damping from 0, the others more than nothing.
const std::array<platform::InputRule, 5>& springRules();

// Inputs under cylinderRules(), the bore less than D: other values give no mass, and no J.
struct CylinderBoxes {
    std::string D, d, l, ro;  // diameters and length (mm), density (kg/m3)
    std::string m, J;         // kg, kg m2, single precision; J uses the m shown
};
void computeCylinder(CylinderBoxes& b, char decimalSep);

// Inputs under centrifugalRules().
struct CentrifugalBoxes {
    std::string m, r, n;          // kg, m, turns per minute
    std::string w, acc, force, v; // rad/s, m/s2, N, m/s; each from the one shown before it
};
void computeCentrifugal(CentrifugalBoxes& b, char decimalSep);

// Displacement (m) of a mass m (kg) on a spring k (N/m) with damping ratio zeta, pushed by a
// force step f (N), at t = dtMs * i / 100000 s for i = 1..100. Under-damped for zeta < 1,
// critically damped at 1, over-damped above. Empty when an input lies outside springRules() or
// a value is not finite.
std::optional<std::array<double, 100>> stepResponse(double k, double m, double f, double zeta, double dtMs);

struct SpringFrequencies {
    std::optional<double> natural;  // fp = w0 / 2 pi (Hz)
    std::optional<double> damped;   // fa = w0 sqrt(1 - zeta^2) / 2 pi, 0 at zeta = 1
    std::optional<double> staticUm; // ds = f / k (micrometres)
};
// Nothing for a stiffness outside its rule; no natural or damped frequency for a mass outside
// its rule, no damped one for a damping outside its rule or above 1 (an over-damped mass does
// not swing: it has no damped frequency).
SpringFrequencies springFrequencies(double k, double m, double f, double zeta);

// The spring picture's height and the mass's top (twips) at animation angle thetaDeg, for a
// spring drawn `h` twips high with the mass's top 750 twips from the window's top.
struct SpringPose {
    double springHeight;
    double massTop;
};
SpringPose springPose(int h, double thetaDeg);

}  // namespace physics
