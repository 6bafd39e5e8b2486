#include "physics/heat.h"

#include <optional>

#include "physics/result_box.h"

namespace physics {

namespace {

using Opt = std::optional<double>;

Opt mul(Opt a, Opt b) { return a && b ? Opt(*a * *b) : std::nullopt; }

}  // namespace

void computeHeating(HeatingBoxes& b, char sep)
{
    const Opt m = readBox(b.m), c = readBox(b.c), a = readBox(b.a), pe = readBox(b.pe), dt = readBox(b.dt);
    const Opt cm = mul(c, m);
    putSingle(b.ct, cm, sep);
    putSingle(b.t, divide(mul(cm, dt), mul(pe, 60.0)), sep);
    // A power of 0 empties tau, and the two results read from it.
    const Opt tau = readBox(b.t);
    putSingle(b.tt, mul(3.0, tau), sep);
    putSingle(b.kt, divide(cm, mul(mul(tau, a), 60.0)), sep);
}

void computeExpansion(ExpansionBoxes& b, char sep)
{
    const Opt l1 = readBox(b.l1), alpha = readBox(b.alpha), dtl = readBox(b.dtl), ml = readBox(b.ml),
              ctm = readBox(b.ctm);
    putSingle(b.dl, mul(mul(l1, alpha), dtl), sep);
    const Opt dl = readBox(b.dl);
    putDouble(b.l2, l1 && dl ? Opt(*l1 + *dl) : std::nullopt, sep);
    putDouble(b.ctl, mul(ml, ctm), sep);
    putDouble(b.ci, mul(mul(dtl, ml), ctm), sep);
}

void computeThrottle(ThrottleBoxes& b, char sep)
{
    const Opt dp = readBox(b.dp), d = readBox(b.d), cte = readBox(b.cte);
    putSingle(b.ev, divide(mul(dp, 100000.0), mul(d, cte)), sep);
    putSingle(b.di, divide(dp, readBox(b.ev)), sep);
}

void computeLeak(LeakBoxes& b, char sep)
{
    const Opt d = readBox(b.d), s = readBox(b.s), l = readBox(b.l), nu = readBox(b.nu), dp = readBox(b.dp);
    const Opt s3 = mul(mul(s, s), s);
    putSingle(b.q, divide(mul(mul(mul(1.54, d), dp), s3), mul(mul(1000.0, nu), l)), sep);
}

}  // namespace physics
