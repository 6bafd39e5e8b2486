// Every beam case against a finite-element beam: cubic Hermite elements with consistent
// loads give exact deflections, rotations, reactions and end moments at the nodes for point
// forces, couples and piecewise-linear line loads.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "physics/beam.h"
#include "physics/beam_law.h"
#include "platform/numtext.h"

// Named: its helpers share names with other tests compiled in the same batch.
namespace beam_oracle_test {

using physics::BeamBox;
using physics::BeamLoad;
using physics::LawSet;
using physics::Support;

constexpr double kL = 1000, kEI = 210000 * 1e6;
constexpr double kLoad = 7, kCouple = 50000;
// Nodes every 5 mm for the exact comparisons (a, l/2 and the 20 check points are nodes), every
// 0,5 mm for the extremes; the finer mesh loses digits to the conditioning of the stiffness.
constexpr int kCoarse = 200, kFine = 2000;

struct FeBeam {
    std::vector<double> w, moment;  // deflection (up) and sagging moment at the nodes
    double ra = 0, rb = 0;          // upward support forces
    double mA = 0, mB = 0;          // counterclockwise moments of the walls on the beam
};

// Downward line load at x (N/mm), peak kLoad.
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

// Degrees of freedom 2i (w, up) and 2i + 1 (rotation, counterclockwise) at node i.
FeBeam solveFe(const physics::BeamCase& k, double a, int kElements)
{
    const int nodes = kElements + 1, n = 2 * nodes;
    const double h = kL / kElements;
    const double s = kEI / (h * h * h);
    const std::array<std::array<double, 4>, 4> ke = {{{12 * s, 6 * h * s, -12 * s, 6 * h * s},
                                                       {6 * h * s, 4 * h * h * s, -6 * h * s, 2 * h * h * s},
                                                       {-12 * s, -6 * h * s, 12 * s, -6 * h * s},
                                                       {6 * h * s, 2 * h * h * s, -6 * h * s, 4 * h * h * s}}};
    // Consistent nodal loads of each element, kept for the element end forces.
    std::vector<std::array<double, 4>> fe(kElements);
    std::vector<double> f(static_cast<std::size_t>(n), 0.0);
    for (int e = 0; e < kElements; ++e) {
        const double q1 = lineLoad(k.load, e * h), q2 = lineLoad(k.load, (e + 1) * h);
        fe[static_cast<std::size_t>(e)] = {-h * (7 * q1 + 3 * q2) / 20, -h * h * (3 * q1 + 2 * q2) / 60,
                                           -h * (3 * q1 + 7 * q2) / 20, h * h * (2 * q1 + 3 * q2) / 60};
        for (int i = 0; i < 4; ++i)
            f[static_cast<std::size_t>(2 * e + i)] += fe[static_cast<std::size_t>(e)][static_cast<std::size_t>(i)];
    }
    const int nodeC = static_cast<int>(std::lround(a / h));
    if (k.load == BeamLoad::Point)
        f[static_cast<std::size_t>(2 * nodeC)] -= kLoad;
    if (k.load == BeamLoad::Couple)
        f[static_cast<std::size_t>(2 * nodeC + 1)] += kCouple;

    // Band storage: band[i][j] holds K(i, i + j - 3).
    std::vector<std::array<double, 7>> band(static_cast<std::size_t>(n), std::array<double, 7>{});
    const auto K = [&](int i, int j) -> double& { return band[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - i + 3)]; };
    for (int e = 0; e < kElements; ++e)
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                K(2 * e + i, 2 * e + j) += ke[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];

    std::vector<int> fixedDofs;
    const auto constrain = [&](Support kind, int node) {
        if (kind != Support::Free)
            fixedDofs.push_back(2 * node);
        if (kind == Support::Fixed)
            fixedDofs.push_back(2 * node + 1);
    };
    constrain(k.supportA, 0);
    constrain(k.supportB, nodes - 1);
    const auto fullBand = band;
    std::vector<double> rhs = f;
    for (int d : fixedDofs) {
        for (int j = std::max(0, d - 3); j <= std::min(n - 1, d + 3); ++j) {
            K(d, j) = 0;
            K(j, d) = 0;
        }
        K(d, d) = 1;
        rhs[static_cast<std::size_t>(d)] = 0;
    }
    // Gaussian elimination within the band (symmetric positive definite: no pivoting).
    for (int c = 0; c < n; ++c)
        for (int i = c + 1; i <= std::min(n - 1, c + 3); ++i) {
            const double r = K(i, c) / K(c, c);
            if (r == 0)
                continue;
            for (int j = c; j <= std::min(n - 1, c + 3); ++j)
                K(i, j) -= r * K(c, j);
            rhs[static_cast<std::size_t>(i)] -= r * rhs[static_cast<std::size_t>(c)];
        }
    std::vector<double> u(static_cast<std::size_t>(n));
    for (int i = n - 1; i >= 0; --i) {
        double v = rhs[static_cast<std::size_t>(i)];
        for (int j = i + 1; j <= std::min(n - 1, i + 3); ++j)
            v -= K(i, j) * u[static_cast<std::size_t>(j)];
        u[static_cast<std::size_t>(i)] = v / K(i, i);
    }

    FeBeam r;
    const auto reaction = [&](int d) {
        double v = -f[static_cast<std::size_t>(d)];
        for (int j = std::max(0, d - 3); j <= std::min(n - 1, d + 3); ++j)
            v += fullBand[static_cast<std::size_t>(d)][static_cast<std::size_t>(j - d + 3)] * u[static_cast<std::size_t>(j)];
        return v;
    };
    r.ra = reaction(0);
    r.rb = reaction(n - 2);
    r.mA = reaction(1);
    r.mB = reaction(n - 1);
    for (int i = 0; i < nodes; ++i)
        r.w.push_back(u[static_cast<std::size_t>(2 * i)]);
    // Sagging moment at each node from the end forces of the element on its right (the last
    // node from the element on its left).
    r.moment.resize(static_cast<std::size_t>(nodes));
    for (int e = 0; e < kElements; ++e) {
        std::array<double, 4> end{};
        for (int i = 0; i < 4; ++i) {
            end[static_cast<std::size_t>(i)] = -fe[static_cast<std::size_t>(e)][static_cast<std::size_t>(i)];
            for (int j = 0; j < 4; ++j)
                end[static_cast<std::size_t>(i)] += ke[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] * u[static_cast<std::size_t>(2 * e + j)];
        }
        r.moment[static_cast<std::size_t>(e)] = -end[1];
        if (e == kElements - 1)
            r.moment[static_cast<std::size_t>(e + 1)] = end[3];
    }
    return r;
}

struct Laws {
    physics::BeamTexts texts;
    const physics::BeamCase* k;
    double a;
    std::optional<physics::LawPolynomial> y1, y2;

    double value(BeamBox b) const { return platform::readNumber(box(texts, b)).value_or(NAN); }
    bool shows(BeamBox b) const { return !box(texts, b).empty(); }
    double y(double x) const
    {
        switch (k->laws) {
        case LawSet::TwoSegments: return x <= a ? y1->at(x) : y2->at(x);
        case LawSet::OneSegment: return y1->at(x);
        default: return y1->at(x <= kL / 2 ? x : kL - x);
        }
    }
};

Laws solveLaws(int caseNo, double a)
{
    Laws s{{}, &physics::beamCase(caseNo), a, {}, {}};
    physics::solveBeam(caseNo, {"1000", "7", platform::formatNumber(a), "50000", "210000", "1000000"}, s.texts, '.');
    s.y1 = physics::parseLaw(box(s.texts, BeamBox::defo1));
    if (s.k->laws == LawSet::TwoSegments)
        s.y2 = physics::parseLaw(box(s.texts, BeamBox::defo2));
    return s;
}

// Maximum of |v| with its node index.
std::pair<double, int> extreme(const std::vector<double>& v, double sign)
{
    int best = 0;
    for (int i = 1; i < static_cast<int>(v.size()); ++i)
        if (sign * v[static_cast<std::size_t>(i)] > sign * v[static_cast<std::size_t>(best)])
            best = i;
    return {v[static_cast<std::size_t>(best)], best};
}

class BeamOracle : public ::testing::TestWithParam<int> {};

TEST_P(BeamOracle, AgreesWithFiniteElements)
{
    const int caseNo = GetParam();
    const physics::BeamCase& k = physics::beamCase(caseNo);
    for (const double a : {0.3 * kL, 0.7 * kL}) {
        SCOPED_TRACE("a = " + std::to_string(a));
        const Laws s = solveLaws(caseNo, a);
        ASSERT_TRUE(s.y1.has_value());
        ASSERT_TRUE(k.laws != LawSet::TwoSegments || s.y2.has_value());
        const FeBeam fe = solveFe(k, a, kCoarse);
        const FeBeam fine = solveFe(k, a, kFine);
        const double h = kL / kCoarse, hFine = kL / kFine;
        const auto node = [&](double x) { return static_cast<std::size_t>(std::lround(x / h)); };
        const double wMax = std::fabs(extreme(fe.w, -1).first) + std::fabs(extreme(fe.w, 1).first);
        const double force = std::max(std::fabs(fe.ra), std::fabs(fe.rb)) + kLoad;
        const double mMax = std::fabs(extreme(fe.moment, 1).first) + std::fabs(extreme(fe.moment, -1).first);

        // Reactions and end moments (cantilevers 0, 4, 8, 12 show the wall's moment, the others
        // the moment law's value).
        EXPECT_NEAR(s.value(BeamBox::ra), fe.ra, 1e-6 * force);
        if (s.shows(BeamBox::rb)) {
            EXPECT_NEAR(s.value(BeamBox::rb), fe.rb, 1e-6 * force);
        }
        if (s.shows(BeamBox::ma)) {
            const double wall = caseNo == 0 || caseNo == 4 || caseNo == 8 || caseNo == 12 ? fe.mA : -fe.mA;
            EXPECT_NEAR(s.value(BeamBox::ma), wall, 1e-6 * mMax);
        }
        if (s.shows(BeamBox::mb)) {
            EXPECT_NEAR(s.value(BeamBox::mb), fe.mB, 1e-6 * mMax);
        }

        // The deflection law at 20 points.
        for (int j = 1; j <= 20; ++j) {
            const double x = kL * j / 20;
            EXPECT_NEAR(s.y(x), fe.w[node(x)], 1e-6 * wMax) << "x = " << x;
        }

        // Deflections at named points; extremes to the precision of their constants (three or
        // four significant digits, positions to 0,001 l).
        const auto [wLow, wLowAt] = extreme(fine.w, -1);
        const auto [mHigh, mHighAt] = extreme(fine.moment, 1);
        if (s.shows(BeamBox::f)) {
            switch (k.fAt) {
            case physics::MarkAt::B: EXPECT_NEAR(s.value(BeamBox::f), fe.w[node(kL)], 1e-6 * wMax); break;
            case physics::MarkAt::C: EXPECT_NEAR(s.value(BeamBox::f), fe.w[node(a)], 1e-6 * wMax); break;
            case physics::MarkAt::Mid: EXPECT_NEAR(s.value(BeamBox::f), fe.w[node(kL / 2)], 1e-6 * wMax); break;
            case physics::MarkAt::Max: EXPECT_NEAR(s.value(BeamBox::f), wLow, 3e-3 * std::fabs(wLow)); break;
            case physics::MarkAt::None: ADD_FAILURE() << "f shown without a place"; break;
            }
        }
        if (s.shows(BeamBox::xf)) {
            EXPECT_NEAR(s.value(BeamBox::xf), wLowAt * hFine, 1e-3 * kL);
        }
        if (s.shows(BeamBox::f1)) {
            const double x = k.f1At == physics::MarkAt::C ? a : kL / 2;
            EXPECT_NEAR(s.value(BeamBox::f1), fe.w[node(x)], 1e-6 * wMax);
        }
        if (s.shows(BeamBox::mmax)) {
            EXPECT_NEAR(s.value(BeamBox::mmax), mHigh, 3e-3 * std::fabs(mHigh));
            EXPECT_NEAR(s.value(BeamBox::xmax), mHighAt * hFine, 1e-3 * kL);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCase, BeamOracle, ::testing::Range(0, physics::kBeamCaseCount));

}  // namespace beam_oracle_test