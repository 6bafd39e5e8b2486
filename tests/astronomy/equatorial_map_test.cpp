// The equatorial map: where bodies land on the chart, the animation keys and the scroll limits.
#include "astronomy/equatorial_map.h"

#include <gtest/gtest.h>

namespace {

constexpr double kMapW = 54030, kMapH = 27030;  // 3602 x 1802 pixels
constexpr double kWinW = 12000, kWinH = 8000;

TEST(EquatorialMap, RightAscensionRunsRightToLeftAndNorthIsUp)
{
    struct Case {
        double ra, dec, centreX, centreY;
    };
    const Case cases[] = {
        {0, 0, kMapW, kMapH / 2},        // 0 h on the right edge
        {24, 0, 0, kMapH / 2},           // 24 h on the left edge
        {12, 90, kMapW / 2, 0},          // +90 at the top
        {6, -90, kMapW * 0.75, kMapH},   // -90 at the bottom
        {18, 45, kMapW / 4, kMapH / 4},
    };
    for (const Case& c : cases) {
        const auto corner = astronomy::equat_place(c.ra, c.dec, kMapW, kMapH, 300);
        EXPECT_DOUBLE_EQ(corner.left + 150, c.centreX) << c.ra;
        EXPECT_DOUBLE_EQ(corner.top + 150, c.centreY) << c.dec;
    }
}

TEST(EquatorialMap, KeypadPlusAndMinusSetHoursPerTick)
{
    double h = 0;
    h = astronomy::equat_hours_per_tick(107, h);
    h = astronomy::equat_hours_per_tick(107, h);
    EXPECT_EQ(h, 2);  // 20 hours of sky time a second at 10 ticks
    EXPECT_EQ(astronomy::equat_hours_per_tick(109, 0), -1);  // time runs backwards
    EXPECT_EQ(astronomy::equat_hours_per_tick(37, 3), 3);
}

TEST(EquatorialMap, ScrollStopsAtTheEdges)
{
    using astronomy::MapCorner;
    const auto scroll = [](int key, MapCorner c) { return astronomy::equat_scroll(key, c, kMapW, kMapH, kWinW, kWinH); };
    // The left and top edges never come inside the window.
    MapCorner c = scroll(37, {0, 0});
    EXPECT_EQ(c.left, 0);
    c = scroll(38, {0, -50});
    EXPECT_EQ(c.top, 0);
    // Holding the right arrow stops with the map's right edge at the window's edge.
    c = {0, -(kMapH - kWinH) / 2};
    for (int i = 0; i < 1000; ++i)
        c = scroll(39, c);
    EXPECT_GE(c.left + kMapW, kWinW);
    EXPECT_LT(c.left + kMapW, kWinW + 100);
    const MapCorner held = c;
    c = scroll(39, c);
    EXPECT_EQ(c.left, held.left);  // the step that would uncover the window is taken back
    // Holding the down arrow stops at the bottom in the same way.
    for (int i = 0; i < 1000; ++i)
        c = scroll(40, c);
    EXPECT_GE(c.top + kMapH, kWinH);
    EXPECT_LT(c.top + kMapH, kWinH + 100);
    // Each step moves by 100 twips.
    c = scroll(37, {-5000, -5000});
    EXPECT_EQ(c.left, -4900);
    c = scroll(40, {-5000, -5000});
    EXPECT_EQ(c.top, -5100);
    c = scroll(0, {-5000, -5000});  // a pure redraw only applies the limits
    EXPECT_EQ(c.left, -5000);
    EXPECT_EQ(c.top, -5000);
}

}  // namespace
