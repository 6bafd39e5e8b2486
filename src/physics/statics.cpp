#include "physics/statics.h"

#include <cmath>
#include <numbers>

#include "physics/edge_math.h"
#include "physics/input_rules.h"
#include "physics/result_box.h"

namespace physics {

namespace {

using Opt = std::optional<double>;

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

}  // namespace

const std::array<platform::InputRule, 6>& boltRules()
{
    static const std::array<platform::InputRule, 6> rules = {kPositive, kPositive, kNonNegative,
                                                             kPositive, kNonNegative, kNonNegative};
    return rules;
}

const std::array<platform::InputRule, 5>& colletRules()
{
    static const std::array<platform::InputRule, 5> rules = {kNonNegative, kNonNegative, kNonNegative,
                                                             platform::InputRule::angle(), platform::InputRule::angle()};
    return rules;
}

const std::array<platform::InputRule, 6>& clampRules()
{
    const platform::InputRule emptyIsNothing = kNonNegative.emptyMeans(0);
    static const std::array<platform::InputRule, 6> rules = {kPositive, kPositive, emptyIsNothing,
                                                             emptyIsNothing, emptyIsNothing, emptyIsNothing};
    return rules;
}

void computeBolt(BoltBoxes& b, char sep)
{
    const auto& rule = boltRules();
    const Opt pv = readShown(b.pv, rule[0].domain), dv = readShown(b.dv, rule[1].domain),
              mf = readShown(b.mf, rule[2].domain), da = readShown(b.da, rule[3].domain),
              ma = readShown(b.ma, rule[4].domain), mt = readShown(b.mt, rule[5].domain);
    Opt af;
    if (pv && dv)
        af = static_cast<double>(static_cast<float>(std::atan(*pv / (*dv * kPi)))) * 180 / kPi;
    putDouble(b.af, af, sep);
    putSingle(b.ro, mf ? Opt(std::atan(*mf) * 180 / kPi) : std::nullopt, sep);

    // The angles as shown; an empty one fails every step that takes it.
    const Opt afShown = readShown(b.af), roShown = readShown(b.ro);
    const bool angles = afShown && roShown;
    const double phi = angles ? (*afShown + *roShown) * kDeg : 0;
    // 1000 / ((0.5 / mt) (da ma + dv tan phi)), written so that no torque clamps with no force;
    // frictions so large that the thread turns past a right angle clamp nothing.
    const platform::Domain held = platform::Domain::nonNegative();  // a clamping force
    Opt fs;
    if (angles && mt && da && ma && dv)
        fs = platform::within(divide(2000 * *mt, *da * *ma + *dv * std::tan(phi)), held);
    putSingle(b.fs, fs, sep);
    const Opt fsShown = readShown(b.fs, held);
    putSingle(b.mr, fsShown && da && ma ? Opt(0.5 * *fsShown * *da * *ma / 1000) : std::nullopt, sep);
    putSingle(b.ms, fsShown && dv && angles ? Opt(0.5 * *fsShown * *dv * std::tan(phi) / 1000) : std::nullopt, sep);
    // Loosening: both frictions resist, the lead helps (psi < 0 when the thread slips by itself).
    const double psi = angles ? (*roShown - *afShown) * kDeg : 0;
    putSingle(b.md, fsShown && angles && da && ma && dv ? Opt(*fsShown * (*da * *ma + *dv * std::tan(psi)) / 2000)
                                                        : std::nullopt,
              sep);
}

void computeCollet(ColletBoxes& c, bool pushed, char sep)
{
    const auto& rule = colletRules();
    const Opt fa = readShown(c.fa, rule[0].domain), mp = readShown(c.mp, rule[1].domain),
              m1 = readShown(c.m1, rule[2].domain), a = readShown(c.a, rule[3].domain), b = readShown(c.b, rule[4].domain);
    // The holding force per newton of axial force and unit friction on the workpiece: empty
    // where a cone's angle makes it infinite (a body angle of 0 without friction, a front
    // angle of 90 degrees) or below 0.
    Opt g;
    if (m1 && a) {
        const double A = *a;
        if (pushed && b) {
            const double B = *b;
            const Opt front = divide(settledSum({sinDeg(B), -*m1 * cosDeg(B)}), settledSum({cosDeg(B), *m1 * sinDeg(B)}));
            const Opt body = divide(settledSum({cosDeg(A), -*m1 * sinDeg(A)}), settledSum({sinDeg(A), *m1 * cosDeg(A)}));
            if (front && body)
                g = settledSum({*front, *body});  // the two cones may cancel: nothing held
        } else if (!pushed) {
            // 1 / tan(atan(mu1) + A)
            const double angle = std::atan(*m1) * 180 / kPi + A;
            g = divide(cosDeg(angle), sinDeg(angle));
        }
    }
    // Below 0 the cones lock: no holding force, nor a ratio or a radial force from it.
    g = platform::within(g, platform::Domain::nonNegative());
    putSingle(c.fp, fa && mp && g ? Opt(*fa * *mp * *g) : std::nullopt, sep);
    const Opt fpShown = readShown(c.fp);
    // The ratio and the radial force keep their meaning without axial force or without
    // friction on the workpiece (nothing held, no ratio).
    Opt ratio = divide(fa, fpShown);
    if (fa && *fa == 0 && mp && g)
        ratio = divide(1.0, *mp * *g);
    putSingle(c.r, ratio, sep);
    Opt radial = divide(fpShown, mp);
    if (mp && *mp == 0 && fa && g)
        radial = *fa * *g;
    putDouble(c.fr, radial, sep);
}

std::optional<std::array<ClampPoint, 180>> clampSweep(const ClampInputs& in)
{
    const auto& rule = clampRules();
    if (!rule[0].domain.contains(in.r1) || !rule[1].domain.contains(in.r2) || !rule[2].domain.contains(in.re) ||
        !rule[3].domain.contains(in.mu) || !rule[4].domain.contains(in.mu0) || !rule[5].domain.contains(in.ms))
        return std::nullopt;
    std::array<ClampPoint, 180> out{};
    for (int i = 1; i <= 180; ++i) {
        const double s = sinDeg(i), c = cosDeg(i);
        ClampPoint& p = out[static_cast<std::size_t>(i - 1)];
        // A lever of nothing (at 180 degrees without friction) clamps with no finite force, one
        // below nothing does not clamp.
        const double lever = settledSum({in.re * s, -in.re * in.mu * c, in.mu * (in.r1 + in.r2)});
        const Opt fs = lever > 0 ? divide(in.ms, lever) : std::nullopt;
        if (fs && std::isfinite(*fs))
            p.fs = fs;
        p.cd = settledSum({in.mu0 * (in.r1 + in.r2), -in.re * s, -in.re * in.mu0 * c});
        if (!std::isfinite(p.cd))
            return std::nullopt;
        p.ir = p.cd > 0 ? 1 : 0;
    }
    return out;
}

}  // namespace physics
