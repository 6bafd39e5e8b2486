// The ephemeris grid: spreading result lines into the boxes, reading the grid's texts back,
// the strip chart's places, and one whole grid against the apparent places.
#include "astronomy/ephemeris_grid.h"

#include <gtest/gtest.h>

#include "astronomy/apparent.h"
#include "astronomy/formats.h"
#include "platform/textfile.h"
#include "shell/start_data.h"

namespace {

using Boxes = std::vector<std::pair<int, std::string>>;

TEST(Affpl, SpreadsEachTableIntoItsBoxes)
{
    const std::string equatorial = "   13h 13m 30.7s |   -7° 47' 01.7\" |  149.240098 km* |  32' 03.9\" | - ";
    EXPECT_EQ(astronomy::affpl(equatorial, 1, 1),
              (Boxes{{0, "13:13:30.7"}, {8, "-7°47'01.7\""}, {32, "149.240098"}, {40, "32'03.9\""}, {48, "-"}}));
    const std::string venus = "   21h 04m 41.5s |  -18° 53' 16.8\" |  136.260615 km* |  00' 18.5\" | -4.2";
    EXPECT_EQ(astronomy::affpl(venus, 1, 3),
              (Boxes{{2, "21:04:41.5"}, {10, "-18°53'16.8\""}, {34, "136.260615"}, {42, "00'18.5\""}, {50, "-4.2"}}));
    const std::string head = "  313° 04' 52.7\" |   -2° 05' 05.4\" |";
    EXPECT_EQ(astronomy::affpl(head, 2, 8), (Boxes{{23, "313°04'52.7\""}, {31, "-2°05'05.4\""}}));
    const std::string helio = "   26° 06' 50.8\" |   -2° 37' 14.2\" |  108,398867 km*";
    EXPECT_EQ(astronomy::affpl(helio, 3, 2), (Boxes{{57, "26°06'50.8\""}, {65, "-2°37'14.2\""}, {73, "108,398867"}}));
    // Only the first "km" goes with the character after it; the next "m" becomes ":".
    EXPECT_EQ(astronomy::affpl("1 km* | 2 km*", 3, 1), (Boxes{{56, "1"}, {64, "2k:*"}}));
    EXPECT_TRUE(astronomy::affpl(venus, 4, 1).empty());
}

TEST(GridTexts, HoursAndDegreesReadBack)
{
    struct Case {
        const char* text;
        double hours;  // h2dec
        double degrees;  // d2dec
    };
    const Case cases[] = {
        {"12:34:56", 12 + 34.0 / 60, 12},  // d2dec stops at the first ":"
        {"-12°30'00.0\"", -12, -12.5},
        {"+0°45'10.0\"", 0, 0.75},
        {"-0°30'00.0\"", 0, -0.5},
        {"05:07:03.2", 5 + 7.0 / 60, 5},
        {"23:59", 23 + 59.0 / 60, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(astronomy::h2dec(c.text), c.hours, 1e-9);
        EXPECT_NEAR(astronomy::d2dec(c.text), c.degrees, 1e-9);
    }
    EXPECT_NEAR(astronomy::h2dec("12:34:56"), 12.5667, 5e-5);
}

TEST(StripChart, LongitudeRightToLeftLatitudeBottomToTop)
{
    struct Case {
        const char* what;
        const char* head;
        double x, y;
    };
    // A strip 3600 x 1600: 10 units a degree across, 100 a degree of latitude.
    const Case cases[] = {
        {"longitude 0 at the right edge", "    0° 10' 00.0\" |   +0° 00' 00.0\" |", 3600, 800},
        {"whole degrees only", "  359° 59' 59.9\" |   +0° 00' 00.0\" |", 10, 800},
        {"latitude +8 at the top", "   90° 00' 00.0\" |   +8° 00' 00.0\" |", 2700, 0},
        {"latitude -2° 30'", "  180° 00' 00.0\" |   -2° 30' 00.0\" |", 1800, 1050},
        {"beyond the strip", "  180° 00' 00.0\" |  -12° 00' 00.0\" |", 1800, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = astronomy::strip_point(c.head, 3600, 1600);
        EXPECT_DOUBLE_EQ(p.x, c.x);
        EXPECT_DOUBLE_EQ(p.y, c.y);
    }
}

TEST(Grid, BoxesHoldTheApparentAndHeliocentricPlaces)
{
    const auto lines = platform::readTextLines(std::filesystem::path(TOOLBOX_DATA_DIR) / "plan.txt");
    ASSERT_TRUE(lines.has_value());
    const astronomy::VsopSeries series(shell::parseVsopTable(*lines));
    const double jd = 2448976.5;
    const auto grid = astronomy::compute_grid(series, jd, ',');
    for (int i = 0; i < astronomy::kGridBoxes; ++i)
        EXPECT_TRUE(grid.boxes[static_cast<std::size_t>(i)].has_value()) << "box " << i;
    // Venus is the third row.
    EXPECT_EQ(grid.boxes[2], "21:04:41,5");
    EXPECT_EQ(grid.boxes[10], "-18°53'16,8\"");
    EXPECT_EQ(grid.boxes[34], "136,260615");
    EXPECT_EQ(grid.boxes[48], "-");  // the Sun's magnitude
    EXPECT_EQ(grid.boxes[53], "-");  // Saturn's
    EXPECT_EQ(grid.boxes[50], "-4,2");
    // The ecliptic columns and head come from the same place.
    const auto venus = astronomy::apparent_place(series, "Venus", jd);
    EXPECT_EQ(grid.eclipticHeads[2], astronomy::leftChars(
                                          astronomy::apparent_line_of("Venus", *venus, astronomy::CoordMode::Ecliptic, ','), 36));
    EXPECT_EQ(grid.boxes[18], "313°04'52,8\"");
    // The Earth's heliocentric latitude is the tenth heliocentric box, its distance the 19th.
    EXPECT_EQ(grid.boxes[58], "88°21'25,2\"");
    EXPECT_EQ(grid.boxes[74], "147,177999");
    // The Sun's distance equals the Earth's heliocentric distance.
    EXPECT_EQ(grid.boxes[32], grid.boxes[74]);
}

TEST(Grid, WithoutSeriesNothingIsWritten)
{
    const auto grid = astronomy::compute_grid(astronomy::VsopSeries(), 2448976.5);
    for (const auto& box : grid.boxes)
        EXPECT_FALSE(box.has_value());
}

}  // namespace
