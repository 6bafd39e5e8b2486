// The panel pictures stay inside their boxes and draw something.
#include <gtest/gtest.h>

#include "physics/sketches.h"

namespace {

using namespace physics;

// Builds each panel sketch once and checks that it has at least two shapes, that each shape has
// two or more points, and that every point and text anchor lies within 0 to width and 0 to height
// of its own sketch, bounds included.
TEST(Sketches, EveryPictureLiesInsideItsBox)
{
    // Pairs a trace label with the sketch its factory call builds, so any failure in the loop
    // names the picture it came from.
    const struct {
        const char* what;
        Sketch s;
    } pictures[] = {
        {"bolt", boltSketch()},          {"pushed collet", colletSketch(true)},
        {"pulled collet", colletSketch(false)}, {"clamp", clampSketch()},
        {"heating", heatingSketch()},    {"expansion", expansionSketch()},
        {"throttle", throttleSketch()},  {"spool valve", spoolValveSketch()},
        {"cylinder", cylinderSketch()},  {"spring", springSketch()},
        {"mass", massSketch()},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.what);
        EXPECT_GE(p.s.shapes.size(), 2u);
        for (const SketchShape& sh : p.s.shapes) {
            EXPECT_GE(sh.points.size(), 2u);
            for (const SketchPoint& pt : sh.points) {
                EXPECT_GE(pt.x, 0);
                EXPECT_LE(pt.x, p.s.width);
                EXPECT_GE(pt.y, 0);
                EXPECT_LE(pt.y, p.s.height);
            }
        }
        // Only the text's anchor point is bounded; how far the drawn text reaches is not checked.
        for (const SketchText& t : p.s.texts) {
            EXPECT_FALSE(t.text.empty());
            EXPECT_GE(t.at.x, 0);
            EXPECT_LE(t.at.x, p.s.width);
            EXPECT_GE(t.at.y, 0);
            EXPECT_LE(t.at.y, p.s.height);
        }
    }
    // The two collets differ.
    EXPECT_NE(colletSketch(true).shapes[0].points[3].y, colletSketch(false).shapes[0].points[3].y);
}

}  // namespace
