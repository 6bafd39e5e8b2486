// The beam drawings as data: the deflected line comes from the case's own laws, supports and
// marks stand where the case table puts them.
#include "physics/beam_figure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "physics/beam_cases.h"

namespace {

using physics::BeamFigure;
using physics::MarkAt;
using physics::Support;

// Returns the first label whose text matches exactly, or nullptr. The pointer refers into
// f.labels, so it is valid only while f lives.
const physics::FigureLabel* findLabel(const BeamFigure& f, const std::string& text)
{
    for (const auto& l : f.labels)
        if (l.text == text)
            return &l;
    return nullptr;
}

TEST(BeamFigure, DeflectedLineFollowsTheSupports)
{
    // Samples 0 to n give n + 1 = 101 points along the span.
    constexpr int n = 100;
    for (int k = 0; k < physics::kBeamCaseCount; ++k) {
        SCOPED_TRACE("case " + std::to_string(k));
        const physics::BeamCase& c = physics::beamCase(k);
        const std::vector<double> y = physics::beamShape(k, n);
        ASSERT_EQ(y.size(), static_cast<std::size_t>(n + 1));
        double largest = 0;
        for (double v : y)
            largest = std::max(largest, std::fabs(v));
        // Each shape is scaled so that its largest deflection has magnitude 1.
        EXPECT_NEAR(largest, 1, 1e-12);
        // A supported end must sit at zero, and a fixed end must also start flat, so its first
        // step stays below 0.01 of the peak.
        const auto end = [&](Support s, std::size_t i, std::size_t next) {
            if (s != Support::Free) {
                EXPECT_NEAR(y[i], 0, 1e-9);
            }
            if (s == Support::Fixed) {  // flat at a wall: the first step is second order
                EXPECT_LT(std::fabs(y[next] - y[i]), 0.01);
            }
        };
        end(c.supportA, 0, 1);
        // End B is the last sample, n, and its neighbour is n - 1.
        end(c.supportB, n, n - 1);
        if (c.supportB == Support::Free) {
            EXPECT_NEAR(std::fabs(y[n]), 1, 1e-12) << "a cantilever deflects most at its free end";
        }
        if (c.load != physics::BeamLoad::Couple) {
            // The deflections at mid-span and at B together must be negative, meaning the beam
            // bends downward under these loads.
            EXPECT_LT(y[n / 2] + y[n], 0) << "downward loads bend the beam down";
        }
    }
    // A positive couple lifts the free end.
    EXPECT_NEAR(physics::beamShape(16, n)[n], 1, 1e-12);
}

TEST(BeamFigure, DeflectionsAreMarkedWhereTheCaseSays)
{
    for (int k = 0; k < physics::kBeamCaseCount; ++k) {
        SCOPED_TRACE("case " + std::to_string(k));
        const physics::BeamCase& c = physics::beamCase(k);
        const BeamFigure shape = physics::beamShapeFigure(k);
        const auto* f = findLabel(shape, "f");
        const auto* f1 = findLabel(shape, "f1");
        EXPECT_EQ(f != nullptr, c.fAt != MarkAt::None);
        EXPECT_EQ(f1 != nullptr, c.f1At != MarkAt::None);
        // C sits at the fraction kFigureLoadAt of the way from A to B in figure units.
        const double xc = physics::kFigureA + (physics::kFigureB - physics::kFigureA) * physics::kFigureLoadAt;
        const auto expectedX = [&](MarkAt at) {
            switch (at) {
            case MarkAt::B: return physics::kFigureB;
            case MarkAt::C: return xc;
            case MarkAt::Mid: return 50.0;
            // NaN makes the distance check fail for any mark with no fixed x.
            default: return static_cast<double>(NAN);
            }
        };
        // Labels sit 2,6 units beside their mark.
        if (f && c.fAt != MarkAt::Max) {
            // A Max mark is skipped because its x is not fixed by the case table.
            EXPECT_NEAR(std::fabs(f->at.x - expectedX(c.fAt)), 2.6, 1e-9);
        }
        if (f1) {
            EXPECT_NEAR(std::fabs(f1->at.x - expectedX(c.f1At)), 2.6, 1e-9);
        }

        const BeamFigure load = physics::beamLoadFigure(k);
        EXPECT_NE(findLabel(load, c.loadSymbol), nullptr);
        EXPECT_NE(findLabel(load, "l"), nullptr);
        // Only point forces and couples carry an "a" label for their position.
        const bool pointC = c.load == physics::BeamLoad::Point || c.load == physics::BeamLoad::Couple;
        EXPECT_EQ(findLabel(load, "a") != nullptr, pointC);
        // Each roller is drawn with two circles, and other supports draw none.
        EXPECT_EQ(load.circles.size(), (c.supportA == Support::Roller ? 2u : 0u) + (c.supportB == Support::Roller ? 2u : 0u));
    }
}

}  // namespace
