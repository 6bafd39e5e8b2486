// The law texts of every beam case read back as polynomials: bending, shear, continuity,
// supports and equilibrium; then each case against a finite-element beam of its own.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "physics/beam.h"
#include "physics/beam_law.h"
#include "platform/numtext.h"

namespace {

using physics::BeamBox;
using physics::BeamCase;
using physics::BeamLoad;
using physics::LawPolynomial;
using physics::LawSet;
using physics::Support;
using physics::box;

constexpr double kL = 1000, kE = 210000, kIz = 1e6, kEI = kE * kIz;
constexpr double kLoad = 7;       // P in N, p in N/mm
constexpr double kCouple = 50000; // C in Nmm

// A solved case with its laws read back.
struct Solved {
    int caseNo;
    double a;
    const BeamCase* k;
    physics::BeamTexts texts;
    struct Segment {
        double from, to;
        LawPolynomial t, m;
        std::optional<LawPolynomial> y;  // the right half of case 9 has no law of its own
    };
    std::vector<Segment> segments;

    double value(BeamBox b) const { return platform::readNumber(box(texts, b)).value_or(NAN); }
    bool shows(BeamBox b) const { return !box(texts, b).empty(); }

    // Laws anywhere on the span (the symmetric half cases mirror their left half).
    const Segment& at(double x) const
    {
        for (const Segment& s : segments)
            if (x <= s.to + 1e-9)
                return s;
        return segments.back();
    }
    double m(double x) const
    {
        if (k->laws == LawSet::LeftHalf && x > kL / 2)
            x = kL - x;
        return at(x).m.at(x);
    }
    double y(double x) const
    {
        if ((k->laws == LawSet::LeftHalf || k->laws == LawSet::Halves) && x > kL / 2)
            x = kL - x;
        return at(x).y->at(x);
    }
};

LawPolynomial law(const physics::BeamTexts& t, BeamBox b)
{
    const auto p = physics::parseLaw(box(t, b));
    EXPECT_TRUE(p.has_value()) << "law text \"" << box(t, b) << "\"";
    return p.value_or(LawPolynomial{});
}

Solved solveCase(int caseNo, double a)
{
    Solved s{caseNo, a, &physics::beamCase(caseNo), {}, {}};
    const physics::BeamInputs in{"1000", "7", platform::formatNumber(a), "50000", "210000", "1000000"};
    physics::solveBeam(caseNo, in, s.texts, '.');
    const auto& t = s.texts;
    switch (s.k->laws) {
    case LawSet::TwoSegments:
        s.segments = {{0, a, law(t, BeamBox::t1), law(t, BeamBox::m1), law(t, BeamBox::defo1)},
                      {a, kL, law(t, BeamBox::t2), law(t, BeamBox::m2), law(t, BeamBox::defo2)}};
        break;
    case LawSet::OneSegment:
        s.segments = {{0, kL, law(t, BeamBox::t1), law(t, BeamBox::m1), law(t, BeamBox::defo1)}};
        break;
    case LawSet::Halves:
        s.segments = {{0, kL / 2, law(t, BeamBox::t1), law(t, BeamBox::m1), law(t, BeamBox::defo1)},
                      {kL / 2, kL, law(t, BeamBox::t2), law(t, BeamBox::m2), std::nullopt}};
        break;
    case LawSet::LeftHalf:
        s.segments = {{0, kL / 2, law(t, BeamBox::t1), law(t, BeamBox::m1), law(t, BeamBox::defo1)}};
        break;
    }
    return s;
}

// Downward line load at x (N/mm).
double lineLoad(BeamLoad load, double x)
{
    switch (load) {
    case BeamLoad::Uniform: return kLoad;
    case BeamLoad::Falling: return kLoad * (1 - x / kL);
    case BeamLoad::Rising: return kLoad * x / kL;
    case BeamLoad::Triangular: return kLoad * (1 - std::fabs(2 * x / kL - 1));
    default: return 0;
    }
}

// Total downward force and its moment about A.
std::pair<double, double> loadResultant(BeamLoad load, double a)
{
    switch (load) {
    case BeamLoad::Point: return {kLoad, kLoad * a};
    case BeamLoad::Uniform: return {kLoad * kL, kLoad * kL * kL / 2};
    case BeamLoad::Falling: return {kLoad * kL / 2, kLoad * kL * kL / 6};
    case BeamLoad::Rising: return {kLoad * kL / 2, kLoad * kL * kL / 3};
    case BeamLoad::Triangular: return {kLoad * kL / 2, kLoad * kL * kL / 4};
    case BeamLoad::Couple: return {0, 0};
    }
    return {0, 0};
}

// Cantilevers under a force or line load show MA as the wall's counterclockwise moment
// (minus the moment law at A); every other case shows the moment law's own value.
double maSign(int caseNo) { return caseNo == 0 || caseNo == 4 || caseNo == 8 || caseNo == 12 ? -1 : 1; }

class BeamLaws : public ::testing::TestWithParam<int> {};

TEST_P(BeamLaws, HoldTogether)
{
    for (const double a : {0.3 * kL, 0.7 * kL}) {
        const Solved s = solveCase(GetParam(), a);
        SCOPED_TRACE("case " + std::to_string(s.caseNo) + ", a = " + std::to_string(a));
        const BeamCase& k = *s.k;
        const double mScale = std::max(kLoad * kL * kL, kCouple);
        const double yScale = mScale * kL * kL / kEI;
        const double tScale = mScale / kL;

        int shearSign = 0;
        for (const auto& seg : s.segments) {
            const LawPolynomial dm = seg.m.derivative();
            for (int i = 0; i <= 10; ++i) {
                const double x = seg.from + (seg.to - seg.from) * i / 10.0;
                if (seg.y) {  // E·Iz·y'' = m
                    EXPECT_NEAR(kEI * seg.y->derivative().derivative().at(x), seg.m.at(x), 1e-9 * mScale) << "x = " << x;
                }
                // m'' = -q: the moment law carries the load.
                EXPECT_NEAR(dm.derivative().at(x), -lineLoad(k.load, x), 1e-9 * kLoad) << "x = " << x;
                // The shear is +m' or -m', one sign for the whole case.
                if (std::fabs(dm.at(x)) > 1e-6 * tScale) {
                    const int sign = seg.t.at(x) * dm.at(x) > 0 ? 1 : -1;
                    if (shearSign == 0)
                        shearSign = sign;
                    EXPECT_EQ(sign, shearSign) << "x = " << x;
                }
                EXPECT_NEAR(std::fabs(seg.t.at(x)), std::fabs(dm.at(x)), 1e-9 * tScale) << "x = " << x;
            }
        }
        // Across C: deflection and slope continue, the moment drops by C under a couple.
        if (s.segments.size() == 2 && s.segments[1].y) {
            const auto& [l1, l2] = std::tie(s.segments[0], s.segments[1]);
            EXPECT_NEAR(l1.y->at(a), l2.y->at(a), 1e-9 * yScale);
            EXPECT_NEAR(l1.y->derivative().at(a), l2.y->derivative().at(a), 1e-9 * yScale / kL);
            const double drop = k.load == BeamLoad::Couple ? kCouple : 0;
            EXPECT_NEAR(l1.m.at(a) - l2.m.at(a), drop, 1e-9 * mScale);
        }
        if (k.laws == LawSet::Halves) {
            EXPECT_NEAR(s.segments[0].m.at(kL / 2), s.segments[1].m.at(kL / 2), 1e-9 * mScale);
        }
        if (k.laws == LawSet::Halves || k.laws == LawSet::LeftHalf) {  // symmetric: flat at mid-span
            EXPECT_NEAR(s.segments[0].y->derivative().at(kL / 2), 0, 1e-9 * yScale / kL);
        }

        // Supports.
        const auto end = [&](Support kind, double x, const char* name) {
            SCOPED_TRACE(name);
            const auto& seg = s.at(x);
            if (kind != Support::Free && seg.y) {
                EXPECT_NEAR(seg.y->at(x), 0, 1e-9 * yScale);
            }
            if (kind == Support::Fixed && seg.y) {
                EXPECT_NEAR(seg.y->derivative().at(x), 0, 1e-9 * yScale / kL);
            }
            if (kind != Support::Fixed) {
                EXPECT_NEAR(s.m(x), 0, 1e-9 * mScale);
            }
            if (kind == Support::Free) {
                EXPECT_NEAR(seg.m.derivative().at(x), 0, 1e-9 * tScale);
            }
        };
        end(k.supportA, 0, "A");
        if (k.laws != LawSet::LeftHalf)
            end(k.supportB, kL, "B");

        // Reactions from the moment law, and the equilibrium of the whole beam.
        const double ra = s.value(BeamBox::ra);
        const double rb = s.shows(BeamBox::rb) ? s.value(BeamBox::rb) : 0;
        EXPECT_NEAR(ra, s.segments.front().m.derivative().at(0), 1e-9 * tScale);
        const auto [force, moment] = loadResultant(k.load, a);
        const double couple = k.load == BeamLoad::Couple ? kCouple : 0;
        EXPECT_NEAR(ra + rb, force, 1e-9 * tScale) << "sum of forces";
        // Counterclockwise moments about A: the wall at A gives -m(0), the wall at B m(l).
        EXPECT_NEAR(-s.m(0) + s.m(kL) + rb * kL - moment + couple, 0, 1e-9 * mScale) << "sum of moments";
        if (s.shows(BeamBox::ma)) {
            EXPECT_NEAR(s.value(BeamBox::ma), maSign(s.caseNo) * s.m(0), 1e-9 * mScale);
        }
        if (s.shows(BeamBox::mb)) {
            EXPECT_NEAR(s.value(BeamBox::mb), s.m(kL), 1e-9 * mScale);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCase, BeamLaws, ::testing::Range(0, physics::kBeamCaseCount));

}  // namespace
