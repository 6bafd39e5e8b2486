// Thin-lens ray diagram: image place and size against the thin-lens equation, the solid and
// dotted lines of each case, the focal plane and the object at the lens.
#include <cmath>

#include <gtest/gtest.h>

#include "physics/thin_lens.h"

namespace {

using namespace physics;

constexpr double kW = 12000, kH = 8000;  // twips: cx 6000, cy 4000
constexpr double kFocal = 135;

LensFigure draw(int of, int oa, int ab, LensKind kind = LensKind::Converging)
{
    return lensFigure(kW, kH, kFocal, of, oa, ab, kind);
}

TEST(ThinLens, DefaultsGiveAVirtualUprightImageThreeTimesAsHigh)
{
    const LensFigure g = draw(30, -20, 20);
    EXPECT_EQ(g.cx, 6000);
    EXPECT_EQ(g.cy, 4000);
    ASSERT_TRUE(g.imageShown);
    EXPECT_NEAR(g.imageX, g.cx - 0.6 * g.cx, 1e-9);
    EXPECT_NEAR(g.cy - g.imageTopY, 3 * g.b, 1e-9);  // upright, three times AB
    EXPECT_TRUE(g.lines[kImage].dotted);
    EXPECT_FALSE(g.lines[kObject].dotted);
    EXPECT_LT(g.imageX, g.cx + g.a);  // left of the object
    // "F" marks the focal ray's point (left), "F'" the parallel ray's (right).
    EXPECT_EQ(g.labels[kLabelF].x, g.cx - g.f - 67);
    EXPECT_EQ(g.labels[kLabelFPrime].x, g.cx + g.f - 67);
    EXPECT_NEAR(g.lines[kFocal1].x1, g.cx - g.f, 1e-9);
    EXPECT_NEAR(g.lines[kFocal1].y2, g.lines[kFocal2].y1, 1e-9);
}

TEST(ThinLens, ObjectAtTwiceTheFocalDistanceGivesAnInvertedImageOfItsSize)
{
    const LensFigure g = draw(30, -60, 20);
    ASSERT_TRUE(g.imageShown);
    EXPECT_NEAR(g.imageX, g.cx + 0.6 * g.cx, 1e-9);
    EXPECT_NEAR(g.imageTopY - g.cy, g.b, 1e-9);
    EXPECT_TRUE(g.lines[kImage].dotted);  // kept as the converging case draws it
}

TEST(ThinLens, ImagePlacesFollowTheThinLensEquation)
{
    // 1/v - 1/u = 1/F with u = OA, F = +OF or -OF; magnification v/u.
    struct Case {
        int of, oa, ab;
        LensKind kind;
    };
    const Case cases[] = {
        {30, -20, 20, LensKind::Converging}, {30, -45, 50, LensKind::Converging}, {30, -90, 10, LensKind::Converging},
        {10, 40, 30, LensKind::Converging},  {50, 100, 100, LensKind::Converging}, {30, -20, 20, LensKind::Diverging},
        {30, -80, 40, LensKind::Diverging},  {30, 20, 20, LensKind::Diverging},    {30, 60, 70, LensKind::Diverging},
        {100, -100, 5, LensKind::Diverging},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.of << " " << c.oa << " " << c.ab << " " << int(c.kind));
        const LensFigure g = draw(c.of, c.oa, c.ab, c.kind);
        const double F = c.kind == LensKind::Converging ? g.f : -g.f;
        const double u = g.a;
        const double v = 1 / (1 / F + 1 / u);
        ASSERT_TRUE(g.imageShown);
        EXPECT_NEAR(g.imageX - g.cx, v, 1e-6);
        EXPECT_NEAR(g.cy - g.imageTopY, g.b * v / u, 1e-6);
        // The rays that meet at B' do meet there: ri2 and rf3 end at B' or pass through it.
        const LensSegment& ri2 = g.lines[kFocal2];
        ASSERT_TRUE(ri2.visible);
        const double t = (g.imageX - ri2.x1) / (ri2.x2 - ri2.x1);
        EXPECT_NEAR(ri2.y1 + t * (ri2.y2 - ri2.y1), g.imageTopY, 1e-6);
    }
}

// Expected line states: 'S' solid, 'D' dotted, '-' hidden.
struct StyleCase {
    const char* what;
    int of, oa;
    LensKind kind;
    const char* lines;  // in the order of LensLine
};

TEST(ThinLens, EveryCaseSetsTheStyleOfEveryLine)
{
    //                                                           l0 l1 heads  lab labp rc rf1-4 ri1-4
    const StyleCase cases[] = {
        {"converging, left", 30, -20, LensKind::Converging, "SSSSSS" "SD" "S" "SSD-" "SDS-"},
        {"converging, right", 30, 40, LensKind::Converging, "SSSSSS" "DS" "S" "SSD-" "SSD-"},
        {"diverging, left", 30, -20, LensKind::Diverging, "SSSSSS" "SD" "S" "SSD-" "DDSS"},
        {"diverging, right", 30, 40, LensKind::Diverging, "SSSSSS" "DS" "S" "SSDD" "SSS-"},
        {"object at the lens", 30, 0, LensKind::Converging, "SSSSSS" "DS" "-" "SSD-" "SSD-"},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LensFigure g = draw(c.of, c.oa, 20, c.kind);
        for (int i = 0; i < kLensLineCount; ++i) {
            SCOPED_TRACE(kLensLineNames[static_cast<std::size_t>(i)]);
            const LensSegment& s = g.lines[static_cast<std::size_t>(i)];
            const char want = c.lines[i];
            EXPECT_EQ(s.visible, want != '-');
            if (want != '-') {
                EXPECT_EQ(s.dotted, want == 'D');
            }
        }
    }
}

TEST(ThinLens, ObjectInTheFocalPlaneHidesTheImageAndItsRays)
{
    for (const LensKind kind : {LensKind::Converging, LensKind::Diverging}) {
        SCOPED_TRACE(int(kind));
        const LensFigure g = draw(30, kind == LensKind::Converging ? -30 : 30, 20, kind);
        EXPECT_FALSE(g.imageShown);
        for (LensLine l : {kImage, kFocal1, kFocal2, kFocal3, kFocal4})
            EXPECT_FALSE(g.lines[l].visible) << kLensLineNames[l];
        EXPECT_FALSE(g.labels[kLabelAPrime].visible);
        EXPECT_FALSE(g.labels[kLabelBPrime].visible);
        EXPECT_TRUE(g.lines[kCentralRay].visible);
        EXPECT_TRUE(g.lines[kParallel1].visible);
        EXPECT_TRUE(g.lines[kObject].visible);
    }
    // Converging, object on the left: the parallel ray's dotted return to B' goes too.
    EXPECT_FALSE(draw(30, -30, 20).lines[kParallel3].visible);
}

TEST(ThinLens, ObjectAtTheLensHasNoCentralRay)
{
    // B and O both stand on the lens: no ray through them crosses it.
    const LensFigure g = draw(30, 0, 20);
    EXPECT_FALSE(g.lines[kCentralRay].visible);
    ASSERT_TRUE(g.imageShown);
    EXPECT_NEAR(g.imageX, g.cx, 1e-9);
    EXPECT_NEAR(g.imageTopY, g.cy - g.b, 1e-9);  // the image is the object
}

TEST(ThinLens, GeometryOfTheFixedParts)
{
    const LensFigure g = draw(30, -20, 20);
    const LensSegment& lens = g.lines[kLens];
    EXPECT_EQ(lens.y1, 2000);
    EXPECT_EQ(lens.y2, 6000);
    // Converging heads point outwards, diverging ones inwards.
    EXPECT_EQ(g.lines[kHeadTopLeft].y2, 2070);
    EXPECT_EQ(g.lines[kHeadBottomRight].y2, 5930);
    const LensFigure d = draw(30, -20, 20, LensKind::Diverging);
    EXPECT_EQ(d.lines[kHeadTopLeft].y2, 1930);
    EXPECT_EQ(d.lines[kHeadBottomRight].y2, 6070);
    EXPECT_EQ(g.focalTop, 4000 - 67);
    // "F" names the object-side focal point, "F'" the image-side one, for either lens: left and
    // right of a converging lens (f = 1800), the other way round for a diverging one.
    EXPECT_EQ(g.labels[kLabelF].x, 6000 - 1800 - 67);
    EXPECT_EQ(g.labels[kLabelFPrime].x, 6000 + 1800 - 67);
    EXPECT_EQ(d.labels[kLabelF].x, 6000 + 1800 - 67);
    EXPECT_EQ(d.labels[kLabelFPrime].x, 6000 - 1800 - 67);
    EXPECT_EQ(g.labels[kLabelF].y, g.focalTop + 3 * 67);
    // Resizing rescales: the image stays at the same fraction of the width.
    const LensFigure big = lensFigure(2 * kW, 2 * kH, kFocal, 30, -20, 20, LensKind::Converging);
    EXPECT_NEAR(big.imageX / big.cx, g.imageX / g.cx, 1e-9);
}

}  // namespace
