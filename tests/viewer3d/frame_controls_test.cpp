// The panel's rules: previous and next over the list, the spinner step, the turn of a tick
// and the camera maths.
#include "viewer3d/frame_controls.h"

#include <cmath>

#include <gtest/gtest.h>

#include "viewer3d/camera.h"

namespace {

// The value -1 stands for no entry chosen: previous from 0 reaches it, next from it takes entry 0,
// and with count 0 even that is refused.
TEST(FrameControls, PreviousAndNextRefuseToLeaveTheList)
{
    struct Case {
        const char* what;
        int current, count, direction;
        // std::nullopt marks a refused move, so the caller keeps its current entry.
        std::optional<int> next;
    };
    const Case cases[] = {
        {"next in the middle", 3, 36, +1, 4},
        {"previous in the middle", 3, 36, -1, 2},
        {"next on the last is refused", 35, 36, +1, std::nullopt},
        {"previous on the first empties the list", 0, 36, -1, -1},
        {"previous again is refused", -1, 36, -1, std::nullopt},
        {"next from the empty list takes the first", -1, 36, +1, 0},
        {"empty list: next refused", -1, 0, +1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(viewer3d::stepEntry(c.current, c.count, c.direction), c.next);
    }
}

// Only the sign of the bar counts: 57 and 1 both add one step, and 0 gives no text.
TEST(FrameControls, SpinnerStepsOnceInTheBoxsOwnNotation)
{
    struct Case {
        const char* what;
        double value;
        int bar;
        double step;
        char sep;
        std::optional<std::string> result;
    };
    // Results drop trailing zeros ("1", not "1,0") and use the given separator.
    const Case cases[] = {
        {"French separator", 1.1, 1, 0.1, ',', "1,2"},
        {"down to a whole value", 1.1, -1, 0.1, ',', "1"},
        {"down by a half", 1, -1, 0.5, '.', "0.5"},
        {"a big move is still one step", 2, 57, 1, '.', "3"},
        {"below zero", 0.05, -1, 0.1, ',', "-0,05"},
        {"bar back at 0 does nothing", 4, 0, 0.1, '.', std::nullopt},
        {"beyond the doubles writes nothing", 1.7e308, 1, 1e308, '.', std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(viewer3d::spinStep(c.value, c.bar, c.step, c.sep), c.result);
    }
}

// Each tick adds speed * 60 / 1000 degrees: 10 + 100 * 0.06 = 16, and 0 + 55 * 0.06 = 3.3.
TEST(FrameControls, TickTurnsBySpeedTimesSixtyOverAThousandDegrees)
{
    EXPECT_DOUBLE_EQ(viewer3d::advanceRotation(10, 100), 16);
    EXPECT_DOUBLE_EQ(viewer3d::advanceRotation(10, -100), 4);
    EXPECT_DOUBLE_EQ(viewer3d::advanceRotation(10, 0), 10);
    EXPECT_DOUBLE_EQ(viewer3d::advanceRotation(0, 55), 3.3);
}

// Projection of known points through the fixed camera.
TEST(Camera, ProjectsTheOriginToTheViewCentreAndKeepsTheViewerUp)
{
    const auto mv = viewer3d::frameModelView(0, 0, 0, 100);
    const auto pr = viewer3d::frameProjection();
    // In a 330 by 300 viewport the centre is (165, 150).
    const std::array<int, 4> vp{0, 0, 330, 300};
    const auto o = viewer3d::project({0, 0, 0}, mv, pr, vp);
    ASSERT_TRUE(o.has_value());
    EXPECT_NEAR((*o)[0], 165, 1e-9);
    EXPECT_NEAR((*o)[1], 150, 1e-9);
    // +y is up on the screen; the eye's own side of the origin is nearer.
    const auto up = viewer3d::project({0, 1, 0}, mv, pr, vp);
    ASSERT_TRUE(up.has_value());
    // Window y grows upward, so a point at +y projects above 150.
    EXPECT_GT((*up)[1], 150);
    const auto nearer = viewer3d::project({1, 0, 1}, mv, pr, vp);
    ASSERT_TRUE(nearer.has_value());
    // A smaller third coordinate means a smaller depth, that is, nearer to the eye.
    EXPECT_LT((*nearer)[2], (*o)[2]);
}

TEST(Camera, NullAxisLeavesTheDrawingUnturned)
{
    const auto r = viewer3d::rotate(45, 0, 0, 0);
    // A zero axis leaves nothing to turn about, so the matrix stays the identity.
    EXPECT_EQ(r, viewer3d::identity());
    // A quarter turn about y sends x to -z.
    const auto q = viewer3d::rotate(90, 0, 7, 0);
    // The matrix is stored column by column, so q[0..2] is the image of the x axis, here (0, ?,
    // -1).
    EXPECT_NEAR(q[2], -1, 1e-12);  // column 0, row 2
    EXPECT_NEAR(q[0], 0, 1e-12);
}

}  // namespace
