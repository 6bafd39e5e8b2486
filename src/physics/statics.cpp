#include "physics/statics.h"

#include <cmath>
#include <numbers>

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
    constexpr double toRad = 2 * kPi / 360;
    Opt fp;
    if (fa && mp && m1 && a) {
        const double A = *a * toRad;
        if (pushed && b) {
            const double B = *b * toRad;
            const Opt front = divide(std::sin(B) - *m1 * std::cos(B), std::cos(B) + *m1 * std::sin(B));
            const Opt body = divide(std::cos(A) - *m1 * std::sin(A), std::sin(A) + *m1 * std::cos(A));
            if (front && body)
                fp = *fa * *mp * (*front + *body);
        } else if (!pushed) {
            fp = divide(*fa * *mp, std::tan(std::atan(*m1) + A));
        }
    }
    putSingle(c.fp, fp, sep);
    const Opt fpShown = readShown(c.fp);
    putSingle(c.r, divide(fa, fpShown), sep);
    putDouble(c.fr, divide(fpShown, mp), sep);
}

std::optional<std::array<ClampPoint, 180>> clampSweep(const ClampInputs& in)
{
    const platform::Domain more = platform::Domain::positive(), some = platform::Domain::nonNegative();
    if (!more.contains(in.r1) || !more.contains(in.r2) || !some.contains(in.re) || !some.contains(in.mu) ||
        !some.contains(in.mu0) || !some.contains(in.ms))
        return std::nullopt;
    std::array<ClampPoint, 180> out{};
    for (int i = 1; i <= 180; ++i) {
        const double alpha = kPi * i / 180;
        const double s = std::sin(alpha), c = std::cos(alpha);
        ClampPoint& p = out[static_cast<std::size_t>(i - 1)];
        const Opt fs = divide(in.ms, in.re * (s - in.mu * c) + in.mu * (in.r1 + in.r2));
        if (fs && std::isfinite(*fs))
            p.fs = fs;
        const double holding = in.mu0 * (in.r1 + in.r2);
        const double loosening = in.re * (s + in.mu0 * c);
        p.cd = holding - loosening;
        if (!std::isfinite(p.cd))
            return std::nullopt;
        p.ir = loosening < holding ? 1 : 0;
    }
    return out;
}

}  // namespace physics
