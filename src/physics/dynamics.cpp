/*
 * Engine for three dynamics windows: a hollow cylinder, a centrifugal mass and a damped spring.
 * The rule arrays are shared statics that both the compute functions and the window use.
 * computeCylinder and computeCentrifugal write each result through putSingle and read it back with
 * readShown before using it, so later boxes follow the value shown rather than the full-precision
 * one. stepResponse, springFrequencies and springPose work on plain doubles.
 */
#include "physics/dynamics.h"

#include <cmath>
#include <numbers>

#include "physics/result_box.h"

namespace physics {

namespace {

using Opt = std::optional<double>;
using platform::Domain;
using platform::InputRule;
constexpr double kPi = std::numbers::pi;

const InputRule kMore = InputRule::real(Domain::positive());
const InputRule kFromNothing = InputRule::real(Domain::nonNegative());
const InputRule kSignedValue = InputRule::real();

}  // namespace

const std::array<InputRule, 4>& cylinderRules()
{
    static const std::array<InputRule, 4> rules = {kMore, kFromNothing, kMore, kMore};
    return rules;
}

const std::array<InputRule, 3>& centrifugalRules()
{
    static const std::array<InputRule, 3> rules = {kMore, kFromNothing, kSignedValue};
    return rules;
}

const std::array<InputRule, 5>& springRules()
{
    static const std::array<InputRule, 5> rules = {kMore, kMore, kSignedValue, kFromNothing, kMore};
    return rules;
}

void computeCylinder(CylinderBoxes& b, char sep)
{
    const auto& rule = cylinderRules();
    const Opt D = readShown(b.D, rule[0].domain), d = readShown(b.d, rule[1].domain), l = readShown(b.l, rule[2].domain),
              ro = readShown(b.ro, rule[3].domain);
    // The bore stays inside the cylinder: a bore of D or more leaves no mass.
    const Opt mass = D && d && l && ro ? Opt(kPi / 4 * *l * (*D * *D - *d * *d) * *ro / 1e9) : std::nullopt;
    putSingle(b.m, platform::within(mass, Domain::positive()), sep);
    const Opt m = readShown(b.m, Domain::positive());
    // mm² to m² is the 1e6. With the mass above this gives about 0.0771 kg m².
    putSingle(b.J, m && D && d ? Opt(0.125 * *m * (*D * *D + *d * *d) / 1000000) : std::nullopt, sep);
}

void computeCentrifugal(CentrifugalBoxes& b, char sep)
{
    const auto& rule = centrifugalRules();
    const Opt m = readShown(b.m, rule[0].domain), r = readShown(b.r, rule[1].domain), n = readShown(b.n, rule[2].domain);
    // Turns per minute become rad/s through pi/30, so 60 turns per minute gives about 6.283 rad/s.
    putSingle(b.w, n ? Opt(*n * kPi / 30) : std::nullopt, sep);
    const Opt w = readShown(b.w);
    putSingle(b.acc, w && r ? Opt(*w * *w * *r) : std::nullopt, sep);
    const Opt acc = readShown(b.acc);
    putSingle(b.force, acc && m ? Opt(*acc * *m) : std::nullopt, sep);
    putSingle(b.v, w && r ? Opt(*w * *r) : std::nullopt, sep);
}

std::optional<std::array<double, 100>> stepResponse(double k, double m, double f, double zeta, double dtMs)
{
    const auto& rule = springRules();
    // Each input is checked against its rule before any arithmetic, in the order k, m, f, zeta,
    // dt.
    if (!rule[0].domain.contains(k) || !rule[1].domain.contains(m) || !rule[2].domain.contains(f) ||
        !rule[3].domain.contains(zeta) || !rule[4].domain.contains(dtMs))
        return std::nullopt;
    const double w0 = std::sqrt(k / m);
    const double a = zeta * w0;
    const double xs = f / k;
    std::array<double, 100> x{};
    for (int i = 1; i <= 100; ++i) {
        // The 100 samples span dtMs milliseconds. For dtMs = 500, i = 100 falls at 0.5 s.
        const double t = dtMs * i / 100000;
        double v;
        if (zeta < 1) {
            const double wd = std::sqrt(1 - zeta * zeta) * w0;
            v = xs * (1 - std::exp(-a * t) * (std::cos(wd * t) + (a / wd) * std::sin(wd * t)));
        } else if (zeta == 1) {
            v = xs * (1 - std::exp(-w0 * t) * (1 + w0 * t));
        } else {
            const double w = w0 * std::sqrt(zeta * zeta - 1);
            // e^(-a t) cosh(w t) and e^(-a t) sinh(w t) as sums of decaying exponentials, so
            // that a strong damping does not overflow cosh and sinh.
            const double up = std::exp((w - a) * t), down = std::exp(-(w + a) * t);
            // Since sqrt(zeta² - 1) < zeta, w < a here, so both exponents are negative.
            v = xs * (1 - ((up + down) / 2 + (a / w) * (up - down) / 2));
        }
        if (!std::isfinite(v))
            return std::nullopt;
        x[static_cast<std::size_t>(i - 1)] = v;
    }
    return x;
}

SpringFrequencies springFrequencies(double k, double m, double f, double zeta)
{
    SpringFrequencies out;
    const auto& rule = springRules();
    if (!rule[0].domain.contains(k))
        return out;
    if (rule[1].domain.contains(m) && std::isfinite(k / m)) {
        const double w0 = std::sqrt(k / m);
        out.natural = w0 / (2 * kPi);
        // At critical damping the mass no longer swings (0); above, the frequency is not real.
        if (rule[3].domain.contains(zeta) && zeta <= 1)
            out.damped = std::sqrt(1 - zeta * zeta) * w0 / (2 * kPi);
    }
    // Static deflection in micrometres. Example: f = 10 N on k = 1000 N/m gives 10000.
    if (std::isfinite(f / k * 1000000))
        out.staticUm = f / k * 1000000;
    return out;
}

SpringPose springPose(int h, double thetaDeg)
{
    // The height swings between h (theta = 0) and h/2 (theta = 180). The mass's top is always 180
    // twips above the height, so a height of 930 puts it at 750.
    const double height = h * 3.0 / 4 + h * std::cos(2 * kPi * thetaDeg / 360) / 4;
    return {height, height - 930 + 750};
}

}  // namespace physics
