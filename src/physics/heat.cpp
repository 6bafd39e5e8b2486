#include "physics/heat.h"

#include <optional>

#include "physics/input_rules.h"
#include "physics/result_box.h"

namespace physics {

namespace {

using Opt = std::optional<double>;
using platform::Domain;

Opt mul(Opt a, Opt b) { return a && b ? Opt(*a * *b) : std::nullopt; }

// The capacities, times and lengths computed are more than nothing.
const Domain kHeatPositive = Domain::positive();

}  // namespace

const std::array<platform::InputRule, 5>& heatingRules()
{
    static const std::array<platform::InputRule, 5> rules = {kPositive, kPositive, kPositive, kSigned, kSigned};
    return rules;
}

const std::array<platform::InputRule, 5>& expansionRules()
{
    static const std::array<platform::InputRule, 5> rules = {kPositive, kSigned, kSigned, kPositive, kPositive};
    return rules;
}

const std::array<platform::InputRule, 3>& throttleRules()
{
    static const std::array<platform::InputRule, 3> rules = {kSigned, kPositive, kPositive};
    return rules;
}

const std::array<platform::InputRule, 5>& leakRules()
{
    static const std::array<platform::InputRule, 5> rules = {kPositive, kPositive, kPositive, kPositive, kSigned};
    return rules;
}

void computeHeating(HeatingBoxes& b, char sep)
{
    const auto& rule = heatingRules();
    const Opt m = readShown(b.m, rule[0].domain), c = readShown(b.c, rule[1].domain), a = readShown(b.a, rule[2].domain),
              pe = readShown(b.pe, rule[3].domain), dt = readShown(b.dt, rule[4].domain);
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
    const auto& rule = expansionRules();
    const Opt l1 = readShown(b.l1, rule[0].domain), alpha = readShown(b.alpha, rule[1].domain),
              dtl = readShown(b.dtl, rule[2].domain), ml = readShown(b.ml, rule[3].domain),
              ctm = readShown(b.ctm, rule[4].domain);
    putSingle(b.dl, mul(mul(l1, alpha), dtl), sep);
    const Opt dl = readShown(b.dl);
    // A shrinking of the whole length or more leaves no length.
    putDouble(b.l2, platform::within(l1 && dl ? Opt(*l1 + *dl) : std::nullopt, kHeatPositive), sep);
    putDouble(b.ctl, mul(ml, ctm), sep);
    putDouble(b.ci, mul(mul(dtl, ml), ctm), sep);
}

void computeThrottle(ThrottleBoxes& b, char sep)
{
    const auto& rule = throttleRules();
    const Opt dp = readShown(b.dp, rule[0].domain), d = readShown(b.d, rule[1].domain),
              cte = readShown(b.cte, rule[2].domain);
    putSingle(b.ev, divide(mul(dp, 100000.0), mul(d, cte)), sep);
    // The pressure a kelvin takes does not depend on the pressure difference: with none, it is
    // d cte / 100000 all the same.
    const Opt per = dp && *dp == 0 ? divide(mul(d, cte), 100000.0) : divide(dp, readShown(b.ev));
    putSingle(b.di, per, sep);
}

void computeLeak(LeakBoxes& b, char sep)
{
    const auto& rule = leakRules();
    const Opt d = readShown(b.d, rule[0].domain), s = readShown(b.s, rule[1].domain), l = readShown(b.l, rule[2].domain),
              nu = readShown(b.nu, rule[3].domain), dp = readShown(b.dp, rule[4].domain);
    const Opt s3 = mul(mul(s, s), s);
    putSingle(b.q, divide(mul(mul(mul(1.54, d), dp), s3), mul(mul(1000.0, nu), l)), sep);
}

}  // namespace physics
