// Heat, hydraulics and statics calculators: the worked examples, read-back chains through the
// shown texts, and failed steps that leave their boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "physics/heat.h"
#include "physics/statics.h"

namespace {

using namespace physics;

TEST(Heat, HeatingChainsThroughTheShownTau)
{
    HeatingBoxes b{"7.85", "460", "0.006", "2", "10", "", "", "", ""};
    computeHeating(b, ',');
    EXPECT_EQ(b.ct, "3611");
    EXPECT_EQ(b.t, "300,9167");
    EXPECT_EQ(b.tt, "902,7501");  // 3 x 300,9167, not 3 x tau
    EXPECT_EQ(b.kt, "33,33333");

    // No power: tau is emptied, and so are the two read from it.
    HeatingBoxes z{"7,85", "460", "0,006", "0", "10", "", "100", "300", "100,3056"};
    computeHeating(z, ',');
    EXPECT_EQ(z.ct, "3611");
    EXPECT_EQ(z.t, "");
    EXPECT_EQ(z.tt, "");
    EXPECT_EQ(z.kt, "");
}

TEST(Heat, ExpansionThrottleAndLeakExamples)
{
    ExpansionBoxes e{"0.1", "0.000012", "10", "1", "460", "", "", "", ""};
    computeExpansion(e, ',');
    EXPECT_EQ(e.dl, "1,2E-05");
    EXPECT_EQ(e.l2, "0,100012");
    EXPECT_EQ(e.ctl, "460");
    EXPECT_EQ(e.ci, "4600");

    ThrottleBoxes t{"10", "870", "1700", "1", "460"};
    computeThrottle(t, '.');
    EXPECT_EQ(t.ev, "0.6761325");
    EXPECT_EQ(t.di, "14.79");

    LeakBoxes l{"2.4", "3.5", "0.2", "20", "100", ""};
    computeLeak(l, '.');
    EXPECT_EQ(l.q, "3.96165");
}

TEST(Heat, JunkOrZeroEmptiesTheBoxesThatDependOnIt)
{
    ThrottleBoxes t{"10", "abc", "1700", "1", "460"};
    computeThrottle(t, '.');
    EXPECT_EQ(t.ev, "");  // unreadable density
    EXPECT_EQ(t.di, "");  // read from the emptied ev

    LeakBoxes l{"2.4", "3.5", "0.2", "0", "100", "7"};
    computeLeak(l, '.');
    EXPECT_EQ(l.q, "");

    ExpansionBoxes e{"0.1", "", "10", "1", "460", "x", "y", "z", "w"};
    computeExpansion(e, '.');
    EXPECT_EQ(e.dl, "");
    EXPECT_EQ(e.l2, "");
    EXPECT_EQ(e.ctl, "460");  // not fed by alpha
    EXPECT_EQ(e.ci, "4600");

    HeatingBoxes h{"7.85", "460", "0.006", "0", "10", "1", "2", "3", "4"};
    computeHeating(h, '.');
    EXPECT_EQ(h.ct, "3611");
    EXPECT_EQ(h.t, "");  // no power: tau, and what is read from it
    EXPECT_EQ(h.tt, "");
    EXPECT_EQ(h.kt, "");
}

TEST(Heat, NoResultOutsideItsDomain)
{
    // A mass of -1 kg gave a capacity of -460 J/K and negative times.
    HeatingBoxes neg{"-1", "460", "0.006", "2", "10", "", "", "", ""};
    computeHeating(neg, '.');
    for (const std::string* box : {&neg.ct, &neg.t, &neg.tt, &neg.kt})
        EXPECT_EQ(*box, "");
    // A rise against the power gives no time constant; a capacity still stands.
    HeatingBoxes against{"7.85", "460", "0.006", "2", "-10", "", "", "", ""};
    computeHeating(against, '.');
    EXPECT_EQ(against.ct, "3611");
    for (const std::string* box : {&against.t, &against.tt, &against.kt})
        EXPECT_EQ(*box, "");
    // Cooling: a power taken out and a fall of temperature give the heating's time constant.
    HeatingBoxes cooling{"7.85", "460", "0.006", "-2", "-10", "", "", "", ""};
    computeHeating(cooling, '.');
    EXPECT_EQ(cooling.t, "300.9167");
    EXPECT_EQ(cooling.kt, "33.33333");
    for (const char* area : {"0", "-0.006"}) {
        HeatingBoxes b{"7.85", "460", area, "2", "10", "", "", "", ""};
        computeHeating(b, '.');
        EXPECT_EQ(b.t, "300.9167") << area;
        EXPECT_EQ(b.kt, "") << area;
    }

    // A shrinking beyond the whole length leaves no length; the shrinking itself is shown.
    ExpansionBoxes shrink{"0.1", "-0.2", "10", "1", "460", "", "", "", ""};
    computeExpansion(shrink, '.');
    EXPECT_EQ(shrink.dl, "-0.2");
    EXPECT_EQ(shrink.l2, "");
    ExpansionBoxes cold{"0.1", "0.000012", "-10", "1", "460", "", "", "", ""};
    computeExpansion(cold, '.');
    EXPECT_EQ(cold.l2, "0.099988");
    EXPECT_EQ(cold.ci, "-4600");  // heat taken out
    ExpansionBoxes noLength{"-0.1", "0.000012", "10", "-1", "460", "", "", "", ""};
    computeExpansion(noLength, '.');
    for (const std::string* box : {&noLength.dl, &noLength.l2, &noLength.ctl, &noLength.ci})
        EXPECT_EQ(*box, "");

    ThrottleBoxes t{"10", "-870", "1700", "1", "460"};
    computeThrottle(t, '.');
    EXPECT_EQ(t.ev, "");
    EXPECT_EQ(t.di, "");
    ThrottleBoxes back{"-10", "870", "1700", "", ""};
    computeThrottle(back, '.');
    EXPECT_EQ(back.ev, "-0.6761325");  // a pressure difference keeps its sign

    for (const LeakBoxes& bad : {LeakBoxes{"-2.4", "3.5", "0.2", "20", "100", "7"}, LeakBoxes{"2.4", "-3.5", "0.2", "20", "100", "7"},
                                 LeakBoxes{"2.4", "3.5", "-0.2", "20", "100", "7"}}) {
        LeakBoxes l = bad;
        computeLeak(l, '.');
        EXPECT_EQ(l.q, "") << bad.d << " " << bad.s << " " << bad.l;
    }
}

TEST(Statics, BoltExampleWithBothSeparators)
{
    for (const char sep : {'.', ','}) {
        SCOPED_TRACE(sep);
        BoltBoxes b{"1", "6", "0.16", "8", "0.16", "11", "", "", "", "", "", ""};
        computeBolt(b, sep);
        const auto s = [sep](std::string t) {
            for (char& c : t)
                if (c == '.')
                    c = sep;
            return t;
        };
        EXPECT_EQ(b.af, s("3.03678854956935"));
        EXPECT_EQ(b.ro, s("9.090277"));
        EXPECT_EQ(b.fs, s("8562.799"));
        EXPECT_EQ(b.mr, s("5.480191"));
        EXPECT_EQ(b.ms, s("5.519809"));
        // fs (da ma + dv tan(ro - af)) / 2000 from the shown 8562,799, 9,090277 and 3,03678854956935
        EXPECT_EQ(b.md, s("8.204399"));
    }
}

TEST(Statics, LooseningTorqueOfAnM8Thread)
{
    // M8 x 1.25 coarse thread, 60-degree profile: flank diameter d2 = d - 3 sqrt(3) / 8 P, lead
    // angle atan(P / (pi d2)). The flanks turn the thread friction mu into mu / cos 30 degrees,
    // the friction coefficient the window takes, whose angle is atan(mu / cos 30).
    // Bearing: hexagon head of 13 mm across flats on a 8.4 mm clearance hole.
    const double pi = std::numbers::pi;
    const auto text = [](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.7g", v);
        return std::string(buf);
    };
    const std::string pitch = "1.25", d2Text = text(8 - 3 * std::sqrt(3.0) / 8 * 1.25);
    const double P = 1.25, d2 = std::stod(d2Text), bearing = (13 + 8.4) / 2, muBearing = 0.12, torque = 20;
    const double lead = std::atan(P / (pi * d2));

    double previous = -1e9;
    for (const double mu : {0.02, 0.06, 0.10, 0.14, 0.20}) {
        SCOPED_TRACE(mu);
        const std::string muText = text(mu / std::cos(pi / 6));
        const double rho = std::atan(std::stod(muText));
        // Tightening: the thread's friction and its lead both resist; loosening: the friction
        // resists, the lead helps.
        const double force = 2000 * torque / (d2 * std::tan(rho + lead) + bearing * muBearing);
        const double loosening = force * (d2 * std::tan(rho - lead) + bearing * muBearing) / 2000;

        BoltBoxes b{pitch, d2Text, muText, "10.7", "0.12", "20", "", "", "", "", "", ""};
        computeBolt(b, '.');
        const double fs = std::stod(b.fs), md = std::stod(b.md);
        EXPECT_NEAR(fs, force, force * 1e-5);
        EXPECT_NEAR(md, loosening, 1e-4);
        EXPECT_GT(md, previous);  // more thread friction, more torque to loosen
        previous = md;
        if (rho > lead) {
            EXPECT_GT(md, bearing * muBearing * fs / 2000);  // a self-locking thread adds to the bearing
        } else {
            EXPECT_LT(md, bearing * muBearing * fs / 2000);  // the lead undoes part of it
        }
    }
}

TEST(Statics, ColletPushedAndPulled)
{
    ColletBoxes c{"1000", "0.12", "0.12", "15", "0", "", "", ""};
    computeCollet(c, true, '.');
    EXPECT_EQ(c.fp, "284.9731");
    EXPECT_EQ(c.r, "3.509103");
    EXPECT_EQ(c.fr, "2374.77583333333");  // 284,9731 / 0,12 from the text shown

    // The pulled formula ignores B, even junk.
    ColletBoxes p{"1000", "0,12", "0,12", "15", "junk", "", "", ""};
    computeCollet(p, false, ',');
    EXPECT_EQ(p.fp, "299,373");
    EXPECT_EQ(p.r, "3,340315");
    EXPECT_EQ(p.fr, "2494,775");

    // A pushed collet with junk B has no holding force, nor what follows from it.
    ColletBoxes j{"1000", "0.12", "0.12", "15", "?", "200", "5", "1666"};
    computeCollet(j, true, '.');
    EXPECT_EQ(j.fp, "");
    EXPECT_EQ(j.r, "");
    EXPECT_EQ(j.fr, "");

    // A bolt with an unreadable pitch: no thread angle, so nothing computed from it.
    BoltBoxes b{"abc", "6", "0.16", "8", "0.16", "11", "3", "9", "8562", "5", "5", "8"};
    computeBolt(b, '.');
    EXPECT_EQ(b.ro, "9.090277");
    for (const std::string* box : {&b.af, &b.fs, &b.mr, &b.ms, &b.md})
        EXPECT_EQ(*box, "");
}

TEST(Statics, NoResultOutsideItsDomain)
{
    // No tightening torque clamps with no force (the torque may be nothing).
    BoltBoxes none{"1", "6", "0.16", "8", "0.16", "0", "", "", "", "", "", ""};
    computeBolt(none, '.');
    EXPECT_EQ(none.ro, "9.090277");
    for (const std::string* box : {&none.fs, &none.mr, &none.ms, &none.md})
        EXPECT_EQ(*box, "0");
    // A pitch or diameter of nothing, a negative friction or torque: nothing from them.
    for (BoltBoxes b : {BoltBoxes{"0", "6", "0.16", "8", "0.16", "11", "", "", "", "", "", ""},
                        BoltBoxes{"1", "-6", "0.16", "8", "0.16", "11", "", "", "", "", "", ""},
                        BoltBoxes{"1", "6", "-0.16", "8", "0.16", "11", "", "", "", "", "", ""},
                        BoltBoxes{"1", "6", "0.16", "0", "0.16", "11", "", "", "", "", "", ""},
                        BoltBoxes{"1", "6", "0.16", "8", "-0.16", "11", "", "", "", "", "", ""},
                        BoltBoxes{"1", "6", "0.16", "8", "0.16", "-11", "", "", "", "", "", ""},
                        // a thread friction whose angle turns the thread past a right angle
                        BoltBoxes{"1", "6", "1E300", "8", "0.16", "11", "", "", "", "", "", ""}}) {
        const std::string what = b.pv + " " + b.dv + " " + b.mf + " " + b.da + " " + b.ma + " " + b.mt;
        computeBolt(b, '.');
        for (const std::string* box : {&b.fs, &b.mr, &b.ms, &b.md})
            EXPECT_EQ(*box, "") << what;
    }

    for (const ColletBoxes& bad : {ColletBoxes{"-1000", "0.12", "0.12", "15", "0", "", "", ""},
                                   ColletBoxes{"1000", "-0.12", "0.12", "15", "0", "", "", ""},
                                   ColletBoxes{"1000", "0.12", "-0.12", "15", "0", "", "", ""}}) {
        ColletBoxes c = bad;
        computeCollet(c, true, '.');
        EXPECT_EQ(c.fp, "") << bad.fa << " " << bad.mp << " " << bad.m1;
        EXPECT_EQ(c.r, "");
        EXPECT_EQ(c.fr, "");
    }
    // Angles keep their sign: 1 / tan(atan(0.12) - 170 degrees) holds.
    ColletBoxes turned{"1000", "0.12", "0.12", "-170", "0", "", "", ""};
    computeCollet(turned, false, '.');
    EXPECT_EQ(turned.fp, "396.3895");
}

TEST(Statics, ClampSweepExample)
{
    const auto swept = clampSweep({8, 5, 7, 0.12, 0.15, 10});
    ASSERT_TRUE(swept);
    const auto& sweep = *swept;
    // Values to the digits given, tolerance half a unit of the last one.
    struct Row {
        int deg;
        double fs, fsTol, cd, cdTol;
    };
    for (const Row& r : {Row{1, 11.87, 0.005, 0.778, 0.0005}, Row{90, 1.168, 0.0005, -5.05, 0.005},
                         Row{180, 4.167, 0.0005, 3, 1e-12}}) {
        SCOPED_TRACE(r.deg);
        const ClampPoint& p = sweep[static_cast<std::size_t>(r.deg - 1)];
        ASSERT_TRUE(p.fs.has_value());
        EXPECT_NEAR(*p.fs, r.fs, r.fsTol);
        EXPECT_NEAR(p.cd, r.cd, r.cdTol);
    }
    for (int deg = 1; deg <= 180; ++deg) {
        SCOPED_TRACE(deg);
        const bool holds = deg <= 7 || deg >= 156;
        EXPECT_EQ(sweep[static_cast<std::size_t>(deg - 1)].ir, holds ? 1 : 0);
        EXPECT_EQ(sweep[static_cast<std::size_t>(deg - 1)].ir == 1, sweep[static_cast<std::size_t>(deg - 1)].cd > 0);
    }
    // A zero denominator leaves the point out: mu (r1 + r2) = 0 and re = 0.
    const auto flat = clampSweep({8, 5, 0, 0, 0.15, 10});
    ASSERT_TRUE(flat);
    EXPECT_FALSE((*flat)[89].fs.has_value());
    EXPECT_EQ((*flat)[89].ir, 1);
    // Radii of nothing, a negative eccentricity, friction or torque: no clamp to chart.
    for (const ClampInputs& bad : {ClampInputs{0, 5, 7, 0.12, 0.15, 10}, ClampInputs{8, -5, 7, 0.12, 0.15, 10},
                                   ClampInputs{8, 5, -7, 0.12, 0.15, 10}, ClampInputs{8, 5, 7, -0.12, 0.15, 10},
                                   ClampInputs{8, 5, 7, 0.12, -0.15, 10}, ClampInputs{8, 5, 7, 0.12, 0.15, -10}})
        EXPECT_FALSE(clampSweep(bad)) << bad.r1 << " " << bad.r2 << " " << bad.re << " " << bad.mu << " " << bad.mu0
                                      << " " << bad.ms;
}

}  // namespace
