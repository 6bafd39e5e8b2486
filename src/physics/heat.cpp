#include "physics/heat.h"

#include <optional>

#include "physics/result_box.h"

namespace physics {

namespace {

using Opt = std::optional<double>;
using platform::Domain;

Opt mul(Opt a, Opt b) { return a && b ? Opt(*a * *b) : std::nullopt; }

// A mass, a capacity, an area, a length, a density or a viscosity is more than nothing; so are
// the capacities and times computed from them.
const Domain kHeatPositive = Domain::positive();

}  // namespace

void computeHeating(HeatingBoxes& b, char sep)
{
    const Opt m = readShown(b.m, kHeatPositive), c = readShown(b.c, kHeatPositive),
              a = readShown(b.a, kHeatPositive), pe = readShown(b.pe), dt = readShown(b.dt);
    const Opt cm = mul(c, m);
    putSingle(b.ct, cm, sep);
    // No power, or a power and a temperature change of opposite signs, give no time constant,
    // and the two results read from it are emptied with it.
    putSingle(b.t, platform::within(divide(mul(cm, dt), mul(pe, 60.0)), kHeatPositive), sep);
    const Opt tau = readShown(b.t, kHeatPositive);
    putSingle(b.tt, mul(3.0, tau), sep);
    putSingle(b.kt, divide(cm, mul(mul(tau, a), 60.0)), sep);
}

void computeExpansion(ExpansionBoxes& b, char sep)
{
    const Opt l1 = readShown(b.l1, kHeatPositive), alpha = readShown(b.alpha), dtl = readShown(b.dtl),
              ml = readShown(b.ml, kHeatPositive), ctm = readShown(b.ctm, kHeatPositive);
    putSingle(b.dl, mul(mul(l1, alpha), dtl), sep);
    const Opt dl = readShown(b.dl);
    // A shrinking of the whole length or more leaves no length.
    putDouble(b.l2, platform::within(l1 && dl ? Opt(*l1 + *dl) : std::nullopt, kHeatPositive), sep);
    putDouble(b.ctl, mul(ml, ctm), sep);
    putDouble(b.ci, mul(mul(dtl, ml), ctm), sep);
}

void computeThrottle(ThrottleBoxes& b, char sep)
{
    const Opt dp = readShown(b.dp), d = readShown(b.d, kHeatPositive), cte = readShown(b.cte, kHeatPositive);
    putSingle(b.ev, divide(mul(dp, 100000.0), mul(d, cte)), sep);
    // The pressure a kelvin takes does not depend on the pressure difference: with none, it is
    // d cte / 100000 all the same.
    const Opt per = dp && *dp == 0 ? divide(mul(d, cte), 100000.0) : divide(dp, readShown(b.ev));
    putSingle(b.di, per, sep);
}

void computeLeak(LeakBoxes& b, char sep)
{
    const Opt d = readShown(b.d, kHeatPositive), s = readShown(b.s, kHeatPositive),
              l = readShown(b.l, kHeatPositive), nu = readShown(b.nu, kHeatPositive), dp = readShown(b.dp);
    const Opt s3 = mul(mul(s, s), s);
    putSingle(b.q, divide(mul(mul(mul(1.54, d), dp), s3), mul(mul(1000.0, nu), l)), sep);
}

}  // namespace physics
