// The 246 countries and territories of the flags window: flag file, French name and place
// on an equirectangular world map, by row number (1 to 246).
#pragma once

#include <string_view>
#include "geography/map_point.h"

namespace geography {

inline constexpr int kCountryCount = 246;
inline constexpr int kCountryTableRows = 301;  // rows 0 to 300; 0 and 247 to 300 stay empty

struct Country {
    std::string_view file;  // flag picture in the flags folder ("france.gif")
    std::string_view name;  // French display name
    int c1 = 0;             // 90 - latitude, whole degrees
    int c2 = 0;             // 180 - longitude (east positive), whole degrees
};

// Row `row` of the table; an empty row for 0, 247 to 300 and anything outside the table.
const Country& tab_pays(int row);

inline constexpr int kFranceRow = 73;
inline constexpr int kUnitedStatesRow = 69;

// Place of row `row` on a map of `width` x `height` whose left edge is 180° W and whose top
// edge is the North Pole: x = W (360 - c2) / 360, y = H c1 / 180.
MapPoint mapPosition(int row, double width, double height);

// The row nearest to (x, y) on that map, searched from row 1 with a strictly smaller distance
// replacing the found row, so that among rows at one place the lowest wins. 0 when no row lies
// closer than `width`.
int nearestCountry(double x, double y, double width, double height);

// The row the quiz asks for a drawn row: the French overseas rows ask France, the two United
// States islands ask the United States, every other row itself.
int quizRow(int row);

// A quiz question from `u` uniform in [0, 1): row 1 + Int(u x 246), redirected by quizRow.
int drawQuizCountry(double u);

}  // namespace geography
