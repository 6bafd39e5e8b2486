#include "physics/statics.h"

#include <cmath>
#include <numbers>

#include "physics/edge_math.h"
#include "physics/result_box.h"

namespace physics {

namespace {

using Opt = std::optional<double>;

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

}  // namespace

void computeBolt(BoltBoxes& b, char sep)
{
    using platform::Domain;
    const Domain more = Domain::positive(), some = Domain::nonNegative();
    const Opt pv = readShown(b.pv, more), dv = readShown(b.dv, more), mf = readShown(b.mf, some),
              da = readShown(b.da, more), ma = readShown(b.ma, some), mt = readShown(b.mt, some);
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
    Opt fs;
    if (angles && mt && da && ma && dv)
        fs = platform::within(divide(2000 * *mt, *da * *ma + *dv * std::tan(phi)), some);
    putSingle(b.fs, fs, sep);
    const Opt fsShown = readShown(b.fs, some);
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
    const platform::Domain some = platform::Domain::nonNegative();
    const Opt fa = readShown(c.fa, some), mp = readShown(c.mp, some), m1 = readShown(c.m1, some), a = readShown(c.a),
              b = readShown(c.b);
    // The holding force per newton of axial force and unit friction on the workpiece: empty
    // where a cone's angle makes it infinite (a body angle of 0 without friction, a front
    // angle of 90 degrees).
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
    const platform::Domain more = platform::Domain::positive(), some = platform::Domain::nonNegative();
    if (!more.contains(in.r1) || !more.contains(in.r2) || !some.contains(in.re) || !some.contains(in.mu) ||
        !some.contains(in.mu0) || !some.contains(in.ms))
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
