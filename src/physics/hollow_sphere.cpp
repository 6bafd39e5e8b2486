/*
 * Computes the pull on a small mass at the inner surface of a rotating hollow sphere with a core,
 * either in closed form or by numerical summation over the shell. Both paths end in relative(),
 * which adds the core's pull and the rotation term, divides each by the inward pull at the outer
 * surface and rounds the result. ShellSummation adds one angular row per step() call, and its two
 * pulls are read once done() holds.
 */
#include "physics/hollow_sphere.h"

#include <cmath>
#include <numbers>

#include "platform/numtext.h"

namespace physics {

namespace {

using Opt = std::optional<double>;
constexpr double kPi = std::numbers::pi;

Opt finite(double x) { return std::isfinite(x) ? Opt(x) : std::nullopt; }

// One turn a day gives 2 pi / 86400, about 7.27e-5 per second.
double omega(double turnsPerDay) { return 2 * kPi * turnsPerDay / 86400; }

// Relative results from the outer-surface pull of the shell and the inner-surface terms.
SphereResults relative(const SphereModel& mo, double shellOuter, Opt shellInner)
{
    const double R = kSphereRadius, Ri = R * mo.radiusRatio;
    const double vs = shellVolume(mo.radiusRatio);
    const double w = omega(mo.turnsPerDay);
    const double m = mo.coreShare;
    // The core's mass is m/(1-m) times the shell's, which equals its volume at density 1, and it
    // pulls like a point at the centre; m = 1 gives no finite value and leaves every result empty.
    const Opt coreOuter = finite(-m * vs / (R * R * (1 - m)));
    const double rotOuter = static_cast<float>(R * w * w);
    SphereResults r;
    if (!coreOuter)
        return r;
    // The reference is the pull at the outer surface, inwards. A sphere with no wall has no
    // mass: nothing pulls there, and nothing is relative to it.
    const double g = -(shellOuter + *coreOuter + rotOuter);
    if (!(g > 0) || !std::isfinite(g))
        return r;
    // With m = 0 the term is 0 outright, so k = 0 (Ri = 0) cannot give 0/0; with a core, k = 0
    // gives an infinite value and an empty term.
    const Opt coreInner = m == 0 ? Opt(0.0) : finite(-m * vs / (Ri * Ri * (1 - m)));
    const double rotInner = static_cast<float>(Ri * w * w);
    const auto shown = [&](Opt x) -> Opt {
        if (!x)
            return std::nullopt;
        return finite(platform::roundHalfEven(*x / g, mo.decimals));
    };
    r.shell = shown(shellInner);
    r.core = shown(coreInner);
    r.rotation = shown(rotInner);
    if (shellInner && coreInner)
        r.total = shown(*shellInner + *coreInner + rotInner);
    return r;
}

}  // namespace

double shellVolume(double k)
{
    const double R = kSphereRadius, Ri = R * k;
    return 4 * kPi * (R * R * R - Ri * Ri * Ri) / 3;
}

SphereResults sphereClosedForm(const SphereModel& mo)
{
    const double R = kSphereRadius;
    return relative(mo, -shellVolume(mo.radiusRatio) / (R * R), 0.0);
}

ShellSummation::ShellSummation(double innerRadius, double outerRadius, int steps, double first, double second)
    : m_ri(innerRadius), m_r(outerRadius), m_n(steps > 0 ? steps : 0), m_a1(first), m_a2(second)
{
}

ShellSummation ShellSummation::forModel(const SphereModel& model)
{
    const double R = kSphereRadius, Ri = R * model.radiusRatio;
    return ShellSummation(Ri, R, model.steps, R, Ri);
}

bool ShellSummation::step()
{
    if (done())
        return false;
    const double n = m_n;
    const double dphi = kPi / n, drho = (m_r - m_ri) / n;
    const double phi = (m_row + 0.5) * dphi;
    const double c = std::cos(phi), s = std::sin(phi);
    double first = 0, second = 0;
    for (int i = 0; i < m_n; ++i) {
        const double rho = m_ri + (i + 0.5) * drho;
        const double mass = 2 * kPi * rho * rho * s * drho * dphi;
        const double along = rho * c;
        const auto pull = [&](double a) {
            // The squared distance from the ring to the test point, by the law of cosines; a ring
            // through the point adds nothing instead of dividing by zero.
            const double d2 = rho * rho + a * a - 2 * a * along;
            return d2 > 0 ? mass * (along - a) / (d2 * std::sqrt(d2)) : 0.0;
        };
        first += pull(m_a1);
        second += pull(m_a2);
    }
    m_first += first;
    m_second += second;
    ++m_row;
    return !done();
}

SphereResults sphereFromSummation(const SphereModel& mo, const ShellSummation& sum)
{
    return relative(mo, sum.pullAtFirst(), sum.pullAtSecond());
}

double coreDiameterRatio(double m, double k, double d)
{
    // No wall holds no mass, and no core; a core that holds all the mass fills the cavity.
    if (k >= 1)
        return 0;
    if (m >= 1)
        return 1;
    // For example, m = 0.5, k = 0 and d = 1 give cbrt(1) = 1, so the core is as wide as the
    // sphere; d = 0 gives no finite value and falls back to 0.
    const double c = std::cbrt((1 - k * k * k) * (m / (1 - m)) / d);
    return std::isfinite(c) && c > 0 ? c : 0;
}

}  // namespace physics
