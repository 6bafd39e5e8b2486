#include "physics/statics.h"

#include <cmath>
#include <numbers>

#include "physics/result_box.h"

namespace physics {

namespace {

using Opt = std::optional<double>;

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

// An angle box read back as a leading number ("," or ".").
double angleBack(const std::string& text) { return platform::leadingNumber(text, true); }

}  // namespace

void computeBolt(BoltBoxes& b, char sep)
{
    const Opt pv = readBox(b.pv), dv = readBox(b.dv), mf = readBox(b.mf), da = readBox(b.da), ma = readBox(b.ma),
              mt = readBox(b.mt);
    if (pv && dv && *dv != 0) {
        const float angle = static_cast<float>(std::atan(*pv / (*dv * kPi)));
        putDouble(b.af, static_cast<double>(angle) * 180 / kPi, sep);
    }
    if (mf)
        putSingle(b.ro, std::atan(*mf) * 180 / kPi, sep);

    const double phi = (angleBack(b.af) + angleBack(b.ro)) * kDeg;
    if (mt && da && ma && dv && *mt != 0) {
        const double den = (0.5 / *mt) * (*da * *ma + *dv * std::tan(phi));
        putSingle(b.fs, divide(1000.0, den), sep);
    }
    const Opt fs = readBox(b.fs);
    if (fs && da && ma)
        putSingle(b.mr, 0.5 * *fs * *da * *ma / 1000, sep);
    if (fs && dv)
        putSingle(b.ms, 0.5 * *fs * *dv * std::tan(phi) / 1000, sep);
    // Loosening: both frictions resist, the lead helps (psi < 0 when the thread slips by itself).
    // An unreadable or zero torque leaves it, as it leaves fs.
    const double psi = (angleBack(b.ro) - angleBack(b.af)) * kDeg;
    if (fs && mt && da && ma && dv && *mt != 0)
        putSingle(b.md, *fs * (*da * *ma + *dv * std::tan(psi)) / 2000, sep);
}

void computeCollet(ColletBoxes& c, bool pushed, char sep)
{
    const Opt fa = readBox(c.fa), mp = readBox(c.mp), m1 = readBox(c.m1), a = readBox(c.a), b = readBox(c.b);
    constexpr double toRad = 2 * kPi / 360;
    if (fa && mp && m1 && a) {
        const double A = *a * toRad;
        if (pushed && b) {
            const double B = *b * toRad;
            const Opt front = divide(std::sin(B) - *m1 * std::cos(B), std::cos(B) + *m1 * std::sin(B));
            const Opt body = divide(std::cos(A) - *m1 * std::sin(A), std::sin(A) + *m1 * std::cos(A));
            if (front && body)
                putSingle(c.fp, *fa * *mp * (*front + *body), sep);
        } else if (!pushed) {
            putSingle(c.fp, divide(*fa * *mp, std::tan(std::atan(*m1) + A)), sep);
        }
    }
    const Opt fp = readBox(c.fp);
    putSingle(c.r, divide(fa, fp), sep);
    putDouble(c.fr, divide(fp, mp), sep);
}

std::array<ClampPoint, 180> clampSweep(const ClampInputs& in)
{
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
        p.ir = loosening < holding ? 1 : 0;
    }
    return out;
}

}  // namespace physics
