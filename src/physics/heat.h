// Heat and hydraulics calculators: heating step response, linear expansion, oil heating in a
// throttle, leak flow through a spool valve's clearance. Boxes are texts (see result_box.h);
// each later result is computed from the earlier ones as they are shown.
#pragma once

#include <string>

namespace physics {

struct HeatingBoxes {
    // m (kg), c (J/kg K), a (exchange area, m2), pe (power, W), dt (temperature rise, K)
    std::string m, c, a, pe, dt;
    // ct (J/K), t (time constant tau, min), tt (time to 95 %, min), kt (W/m2 K)
    std::string ct, t, tt, kt;
};

struct ExpansionBoxes {
    // l1 (m), alpha (1/K), dtl (K), ml (kg), ctm (J/kg K)
    std::string l1, alpha, dtl, ml, ctm;
    // l2, dl (m), ctl (J/K), ci (J)
    std::string l2, dl, ctl, ci;
};

struct ThrottleBoxes {
    std::string dp, d, cte;  // bar, kg/m3, J/kg K
    std::string ev, di;      // temperature rise (K), pressure drop per kelvin (bar/K)
};

struct LeakBoxes {
    std::string d, s, l, nu, dp;  // D (cm), clearance (micrometres), l (cm), cSt, bar
    std::string q;                // cm3/min
};

// Inputs read with the locale; results in single precision unless said otherwise. A mass, a
// capacity, an area, a length, a density or a viscosity of nothing or less fails every step that
// takes it; a time constant that is not more than nothing (no power, or a power and a change of
// temperature of opposite signs) is not shown, nor is a final length of nothing or less. With
// no pressure difference the throttle heats nothing (0) and the pressure per kelvin still shows.
void computeHeating(HeatingBoxes& b, char decimalSep);
void computeExpansion(ExpansionBoxes& b, char decimalSep);  // l2, ctl, ci in double precision
void computeThrottle(ThrottleBoxes& b, char decimalSep);
// q = 1.54 D P s^3 / (1000 nu l).
void computeLeak(LeakBoxes& b, char decimalSep);

}  // namespace physics
