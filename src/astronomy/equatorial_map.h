// The equatorial map's placing and scrolling: a whole-sky chart with right ascension 24 h at
// its left edge and 0 h at its right edge, declination +90 at the top, moved under a fixed
// window by the arrow keys (twips throughout).
#pragma once

namespace astronomy {

// The top-left corner of a square picture of `size` centred on a body at (ra hours, dec
// degrees) of a map `mapWidth` x `mapHeight`.
struct MapCorner {
    double left = 0, top = 0;
};
MapCorner equat_place(double raHours, double decDeg, double mapWidth, double mapHeight, double size);

// The map's top-left corner after a key (37 left, 38 up, 39 right, 40 down; any other code
// only applies the limits) in a window `windowWidth` x `windowHeight`: the map moves by
// 100 twips; a step that would uncover the window's right or bottom side is taken back, and
// the left and top edges never come inside the window.
MapCorner equat_scroll(int keyCode, MapCorner corner, double mapWidth, double mapHeight, double windowWidth,
                       double windowHeight);

// Hours added per tick after a key: keypad + (107) adds one, keypad - (109) takes one away.
double equat_hours_per_tick(int keyCode, double hoursPerTick);

}  // namespace astronomy
