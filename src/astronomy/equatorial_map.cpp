/*
 * Places bodies on the whole-sky map, keeps the map's corner within scrolling limits, and steps
 * the hours added per tick by key code.
 */
#include "astronomy/equatorial_map.h"

namespace astronomy {

MapCorner equat_place(double raHours, double decDeg, double mapWidth, double mapHeight, double size)
{
    // RA 6 h on a map 2400 wide gives 2400 × 18 / 24 = 1800, less half the picture size;
    // declination +90 gives the top edge before that offset.
    return {mapWidth * (24 - raHours) / 24 - size / 2, mapHeight * (90 - decDeg) / 180 - size / 2};
}

MapCorner equat_scroll(int keyCode, MapCorner corner, double mapWidth, double mapHeight, double windowWidth,
                       double windowHeight)
{
    double x = corner.left, y = corner.top;
    switch (keyCode) {
    case 37: x += 100; break;
    case 38: y += 100; break;
    case 39: x -= 100; break;
    case 40: y -= 100; break;
    default: break;
    }
    if (x + mapWidth < windowWidth)
        x += 100;
    if (x > 0)
        x = 0;
    if (y > 0)
        y = 0;
    if (y + mapHeight < windowHeight)
        y += 100;
    return {x, y};
}

double equat_hours_per_tick(int keyCode, double hoursPerTick)
{
    if (keyCode == 107)
        return hoursPerTick + 1;
    if (keyCode == 109)
        return hoursPerTick - 1;
    return hoursPerTick;
}

}  // namespace astronomy
