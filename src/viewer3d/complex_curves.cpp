/*
 * Computes points of 56 numbered plane curves with a complex parameter and turns them into grid
 * points of a surface. complex_curve_point evaluates entry n at t, and complex_curve_constant
 * gives that entry's scale. ComplexCurveEvaluator feeds each grid point (u, v) in as t, reduces X
 * and Y with blend and the bar settings, and adds a sine height.
 */
#include "viewer3d/complex_curves.h"

#include <cmath>

#include "mathlib/trigo.h"
#include "viewer3d/remarkable_curves.h"

namespace viewer3d {

namespace {

using mathlib::kPi;
using namespace cx;

// These are the scale factors per entry, indexed by entry - 1; the static_assert keeps exactly one
// value for each of the 56 cases.
constexpr double kConstants[] = {
    0.002, 0.02, 0.3, 0.1, 0.3, 0.03, 0.1, 0.01, 0.3, 0.3, 0.1, 0.1, 1, 0.3,
    0.001, 0.0003, 0.3, 0.3, 8, 3e-05, 0.05, 0.2, 1, 1, 5e-05, 0.0003, 0.1, 1,
    0.4, 0.005, 0.01, 0.05, 0.0005, 0.5, 1, 5e-05, 1, 0.5, 0.0002, 1, 1, 4e-05,
    0.01, 1, 0.01, 0.05, 1, 0.002, 1, 0.01, 0.5, 3e-05, 0.01, 1, 0.01, 1,
};
static_assert(std::size(kConstants) == 56);

// Shared by entries 20 and 52, which multiply it by cos t and sin t.
C folium(const C& t) { return -cos(t) + 4.0 * cos(t) * pw(sin(t), 2); }

C wattRoot(const C& t)
{
    const C q = modulus(t - 2 * kPi) / (t - 2 * kPi);
    return sqrt(4.0 - pw(sin(t) + q * sqrt(4.0 - pw(cos(t), 2)), 2));
}

}  // namespace

double complex_curve_constant(int entry)
{
    // Entries outside 1..56 get a scale of 1, the same as no scaling.
    if (entry < 1 || entry > 56)
        return 1;
    return kConstants[entry - 1];
}

void complex_curve_point(int entry, const C& t, C& X, C& Y)
{
    // Each case sets both X and Y. An entry outside 1..56 leaves them as they were, so the
    // evaluator keeps the previous values in m_x and m_y.
    switch (entry) {
    // Entry 1 is (cos³ t, sin³ t); at t = 0 it gives (1, 0).
    case 1: X = pw(cos(t), 3); Y = pw(sin(t), 3); break;
    case 2: X = cos(t) * (1.0 + cos(t)); Y = sin(t) * (1.0 + cos(t)); break;
    case 3: X = t; Y = cosh(t); break;
    case 4: X = cos(t) * pw(cos(t / 4.0), 4); Y = sin(t) * pw(cos(t / 4.0), 4); break;
    case 5: X = cos(t); Y = sin(t); break;
    case 6: X = cos(t) * (tan(t) * sin(t)); Y = sin(t) * (tan(t) * sin(t)); break;
    case 7: X = cos(t) * sin(t) / t; Y = sin(t) * sin(t) / t; break;
    // pw(.., -1) is the reciprocal: at t = 0, entry 8 gives X = 1 * (1 + 2) = 3 and Y = 0.
    case 8: X = cos(t) * (pw(cos(t), -1) + 2.0 * cos(t)); Y = sin(t) * (pw(cos(t), -1) + 2.0 * cos(t)); break;
    case 9: X = cos(t) * (1.0 + pw(cos(t), -1)); Y = sin(t) * (1.0 + pw(cos(t), -1)); break;
    case 10: X = t - sin(t); Y = -cos(t); break;
    case 11: {
        const C r = sqrt((24.0 * pw(tan(t), 2) - 25.0) / (pw(tan(t), 2) - 1.0));
        X = cos(t) * r;
        Y = sin(t) * r;
        break;
    }
    case 12: {
        const C w = t / 2.0;
        X = cos(w) * cos(w) * pw(sin(w), 2);
        Y = sin(w) * cos(w) * pw(sin(w), 2);
        break;
    }
    case 13: {
        const C w = t / 2.0;
        X = cos(w) * sqrt(cos(t)) * pw(cos(w), -2);
        Y = sin(w) * sqrt(cos(t)) * pw(cos(w), -2);
        break;
    }
    case 14: X = cos(t); Y = 2.0 * sin(t); break;
    case 15: X = cos(t) - cos(3.0 * t) / 3.0; Y = sin(t) - sin(3.0 * t) / 3.0; break;
    case 16: X = cos(t) - 1.5 * cos(3.0 * t); Y = sin(t) - 1.5 * sin(3.0 * t); break;
    // std::tan(2.0) is a real constant of about -2.185, so the exponential factor shrinks as the
    // real part of t grows.
    case 17: X = cos(t) * exp(t / std::tan(2.0)); Y = sin(t) * exp(t / std::tan(2.0)); break;
    case 18: X = cos(t) * sqrt(modulus(t)); Y = sin(t) * sqrt(modulus(t)); break;
    case 19: X = t / (1.0 + pw(t, 3)); Y = pw(t, 2) / (1.0 + pw(t, 3)); break;
    case 20: X = cos(t) * folium(t); Y = sin(t) * folium(t); break;
    case 21: X = cos(t) * (1.0 + 2.0 * sin(t / 2.0)); Y = sin(t) * (1.0 + 2.0 * sin(t / 2.0)); break;
    case 22: X = exp(-pw(t, 2) / 2.0); Y = t; break;
    case 23: X = inv(cos(t)); Y = tan(t); break;
    case 24: X = cos(t) / t; Y = sin(t) / t; break;
    case 25: X = cos(t) + cos(4.0 * t) / 4.0; Y = sin(t) - sin(4.0 * t) / 4.0; break;
    case 26: X = cos(t) + 1.5 * cos(3.0 * t); Y = sin(t) - 1.5 * sin(3.0 * t); break;
    case 27: X = cos(t) + t * sin(t); Y = sin(t) - t * cos(t); break;
    case 28: X = inv(cos(t)); Y = sin(t) / pw(cos(t), 2); break;
    case 29: X = cos(t) / tan(t); Y = cos(t); break;
    case 30: X = pw(cos(t), 2.5); Y = pw(sin(t), 2.5); break;
    case 31: X = cos(t) * sqrt(cos(2.0 * t)); Y = sin(t) * sqrt(cos(2.0 * t)); break;
    case 32: X = cos(t) * (2.0 + cos(t)) / 3.0; Y = sin(t) * (2.0 + cos(t)) / 3.0; break;
    case 33: X = sin(3.0 * t + 2.0); Y = 4.0 * sin(t); break;
    case 34: X = cos(t) / sqrt(modulus(t)); Y = sin(t) / sqrt(modulus(t)); break;
    case 35: X = pw(t, 2.0 / 3.0); Y = t; break;
    case 36: X = cos(t) - cos(4.0 * t) / 4.0; Y = sin(t) - sin(4.0 * t) / 4.0; break;
    case 37: X = pw(t, 2); Y = t; break;
    case 38: X = t; Y = t * sqrt(t - pw(t, 2)); break;
    case 39: X = sin(4.0 * t) / sin(t); Y = sin(2.5 * t) * sin(1.5 * t) / sin(t); break;
    case 40: X = pw(t, 2) - log(t); Y = t; break;
    case 41: X = t; Y = t / tan(t); break;
    case 42: X = cos(t) * sin(3.0 * t); Y = sin(t) * sin(3.0 * t); break;
    case 43: X = cos(2.0 * t); Y = cos(2.0 * t) * tan(t); break;
    case 44: X = t; Y = t / (t * t + 1.0); break;
    case 45: X = cos(t) * pw(cos(2.0 * t), 0.5); Y = sin(t) * pw(cos(2.0 * t), 0.5); break;
    case 46: X = t * cos(t); Y = t * sin(t); break;
    case 47: X = 2.0 * (t - 1.0); Y = t; break;
    case 48: {
        const C f = 1.0 + pw(0.95 * sin(t), 2);
        X = f * cos(t);
        Y = f * sin(t);
        break;
    }
    case 49: X = pw(cosh(t), -1); Y = t - tanh(t); break;
    case 50: X = 2.0 * cos(t) + cos(2.0 * t); Y = 2.0 * sin(t) - sin(2.0 * t); break;
    case 51: X = t; Y = pw(t, 2) + t + inv(t); break;
    case 52: X = cos(t) * folium(t); Y = sin(t) * folium(t); break;
    case 53: X = cos(t) * (sin(3.0 * t) / sin(2.0 * t)); Y = sin(t) * (sin(3.0 * t) / sin(2.0 * t)); break;
    case 54: X = t; Y = t * sqrt((t - 2.0 + inv(t)) / 3.0); break;
    case 55: X = cos(t) * wattRoot(t); Y = sin(t) * wattRoot(t); break;
    case 56: X = inv(t * t + 1.0); Y = t; break;
    default: break;
    }
}

void ComplexCurveEvaluator::operator()(double u, double v, GridPoint& p)
{
    // The grid point enters as the complex argument make(u, v), and X and Y land in the members
    // m_x and m_y.
    complex_curve_point(m_entry, make(u, v), m_x, m_y);
    const double k = complex_curve_constant(m_entry);
    const double xb = blend(m_x, m_bars.rx), yb = blend(m_y, m_bars.ry);
    const double rz = m_bars.rz / 1000.0;
    // rz weights two height waves: with m_bars.rz at 0 only 4 sin((u + v) / 4) remains, and at
    // 1000 only 4 sin((u - v) / 4).
    const double zb = (1 - rz) * 4 * std::sin((u + v) / 4) + rz * 4 * std::sin((u - v) / 4);
    // For example, m_scl = 1000 with entry 1 (k = 0.002) gives f = 0.002.
    const double f = m_scl * k / 1000;
    // damp is at least 2, so the divisions below never divide by zero, and points shrink toward
    // the axes as |u + v| grows.
    const double damp = 2 + std::fabs(u + v);
    // The height is scaled by 0.5 + m_scl / 1000, so m_scl = 500 gives a scale of 1.0.
    p = {2 * f * u * xb / damp, 2 * f * v * yb / damp, (0.5 + m_scl / 1000.0) * zb};
}

}  // namespace viewer3d
