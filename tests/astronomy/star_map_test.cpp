// The star map: the shipped catalogue and segments, their readers on small fixtures, the
// projection's scale, the view keys, and the flight with its magnitudes.
#include "astronomy/star_map.h"

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/textfile.h"
#include "mathlib/trigo.h"

namespace {

using astronomy::StarMap;

using mathlib::kPi;
const std::filesystem::path kData = TOOLBOX_DATA_DIR;

std::vector<std::string> catalogueLines()
{
    const auto lines = platform::readTextLines(kData / "stars.txt");
    return lines ? *lines : std::vector<std::string>{};
}

TEST(StarCatalogue, SunFirstThenByIncreasingMagnitude)
{
    const auto raw = platform::readTextFile(kData / "stars.txt");
    ASSERT_TRUE(raw);
    EXPECT_NE(raw->find("\r\n"), std::string::npos);
    EXPECT_EQ(raw->find('\n'), raw->find("\r\n") + 1);  // every line ends CR LF
    const auto lines = catalogueLines();
    ASSERT_GT(lines.size(), 9000u);
    EXPECT_EQ(lines[1], "0.000000\t0.00000\t0.00\t-26.70");
    StarMap map;
    ASSERT_EQ(map.readStars(lines, 99), lines.size() - 1);
    double previous = -100;
    for (const auto& star : map.stars()) {
        EXPECT_GE(star.magnitude, previous);
        previous = star.magnitude;
        EXPECT_GE(star.vertical, 0);
        EXPECT_LT(star.vertical, 2 * kPi);
        EXPECT_LE(std::abs(star.horizontal), kPi / 2);
    }
    for (std::size_t i = 1; i < map.stars().size(); ++i)
        EXPECT_GT(map.stars()[i].distance, 0) << "row " << i;
}

// Coordinates (J2000) and V of a few stars as the catalogue gives them, with the distance
// from their parallax.
TEST(StarCatalogue, NamedStarsKeepTheCatalogueValues)
{
    struct Named {
        const char* name;
        double raH, decDeg, v, parsecs;
    };
    const Named stars[] = {
        {"Sirius", 6 + 45 / 60.0 + 8.9 / 3600, -(16 + 42 / 60.0 + 58 / 3600.0), -1.46, 1 / 0.375},
        {"Canopus", 6 + 23 / 60.0 + 57.1 / 3600, -(52 + 41 / 60.0 + 45 / 3600.0), -0.72, 1 / 0.028},
        {"Vega", 18 + 36 / 60.0 + 56.3 / 3600, 38 + 47 / 60.0 + 1 / 3600.0, 0.03, 1 / 0.123},
        {"Polaris", 2 + 31 / 60.0 + 48.7 / 3600, 89 + 15 / 60.0 + 51 / 3600.0, 2.02, 1 / 0.007},
    };
    std::vector<std::vector<double>> rows;
    const auto lines = catalogueLines();
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        std::vector<double> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(std::stod(line.substr(start, tab - start)));
        if (fields.size() == 3) {
            fields.push_back(std::stod(line.substr(start)));
            rows.push_back(fields);
        }
    }
    for (const Named& s : stars) {
        bool found = false;
        for (const auto& r : rows)
            if (std::abs(r[0] - s.raH) < 1e-5 && std::abs(r[1] - s.decDeg) < 1e-4) {
                found = true;
                EXPECT_DOUBLE_EQ(r[3], s.v) << s.name;
                EXPECT_NEAR(r[2], s.parsecs, 0.01) << s.name;
            }
        EXPECT_TRUE(found) << s.name;
    }
}

TEST(StarCatalogue, BoundariesFitTheTable)
{
    StarMap map;
    const std::size_t lines = map.readSegmentsFile(kData / "bound.dat");
    EXPECT_GT(lines, 1000u);
    EXPECT_LT(lines, astronomy::kSegmentCapacity);
    EXPECT_EQ(map.segments().size(), lines);
    for (const auto& s : map.segments()) {
        for (double ra : {s.vertical1, s.vertical2}) {
            EXPECT_GE(ra, 0);
            EXPECT_LE(ra, 2 * kPi);
        }
        // Short pieces: at most a little over 2 degrees of arc.
        const double cosDec = std::cos((s.horizontal1 + s.horizontal2) / 2);
        double dRa = std::abs(s.vertical1 - s.vertical2);
        if (dRa > kPi)
            dRa = 2 * kPi - dRa;
        EXPECT_LT(std::hypot(dRa * cosDec, s.horizontal1 - s.horizontal2), 2.1 * kPi / 180);
    }
}

TEST(StarReader, StopsBeforeTheFirstStarFainterThanTheLimit)
{
    const std::vector<std::string> fixture = {
        "heading", "0\t0\t0\t-26.7", "6\t-16.5\t2.6\t5.5", "12\t10\t30\t1.0",
    };
    StarMap map;
    EXPECT_EQ(map.readStars(fixture, 5), 1u);  // the third line is above the limit: only the Sun
    EXPECT_EQ(map.readStars(fixture, 6), 3u);  // raising the limit reads the catalogue again
    const auto& star = map.stars()[1];
    EXPECT_DOUBLE_EQ(star.vertical, 6 * kPi / 12);
    EXPECT_DOUBLE_EQ(star.horizontal, -16.5 * kPi / 180);
    EXPECT_DOUBLE_EQ(star.distance, 2.6);
    EXPECT_DOUBLE_EQ(star.catalogueDistance, 2.6);
    EXPECT_DOUBLE_EQ(star.magnitude, 5.5);
    EXPECT_EQ(map.readStars(std::vector<std::string>{"heading"}, 5), 0u);
    EXPECT_EQ(map.readStarsFile("no/such/stars.txt", 5), 0u);
}

TEST(StarReader, AMissingTabKeepsTheFieldAndReadsOnFromTheLine)
{
    StarMap map;
    map.readStars({"heading", "1\t2\t3\t4"}, 10);
    // Two TABs only: the distance keeps the row's earlier value and the magnitude is read
    // from what is left of the line, its third field.
    ASSERT_EQ(map.readStars({"heading", "6\t-30\t1.5"}, 10), 1u);
    const auto& star = map.stars()[0];
    EXPECT_DOUBLE_EQ(star.vertical, 6 * kPi / 12);
    EXPECT_DOUBLE_EQ(star.horizontal, -30 * kPi / 180);
    EXPECT_DOUBLE_EQ(star.distance, 3);
    EXPECT_DOUBLE_EQ(star.magnitude, 1.5);
    // A field without a number reads as 0; a number stops at its first foreign character.
    ASSERT_EQ(map.readStars({"heading", "x\t12.5abc\t7\t2.25 mag"}, 10), 1u);
    EXPECT_DOUBLE_EQ(map.stars()[0].vertical, 0);
    EXPECT_DOUBLE_EQ(map.stars()[0].horizontal, 12.5 * kPi / 180);
    EXPECT_DOUBLE_EQ(map.stars()[0].magnitude, 2.25);
}

TEST(SegmentReader, FixedColumnsOf221CharacterRecords)
{
    StarMap map;
    const std::string longLine = " 10.000 -20.000  30.000  40.000" + std::string(300, 'x');
    ASSERT_EQ(map.readSegments({" 90.000  45.500 180.000 -10.250", longLine, "  5.5", ""}), 4u);
    const auto& s = map.segments();
    EXPECT_DOUBLE_EQ(s[0].vertical1, 90 * kPi / 180);
    EXPECT_DOUBLE_EQ(s[0].horizontal1, 45.5 * kPi / 180);
    EXPECT_DOUBLE_EQ(s[0].vertical2, kPi);
    EXPECT_DOUBLE_EQ(s[0].horizontal2, -10.25 * kPi / 180);
    EXPECT_DOUBLE_EQ(s[1].horizontal2, 40 * kPi / 180);  // the long record is cut, not misread
    EXPECT_DOUBLE_EQ(s[2].vertical1, 5.5 * kPi / 180);    // a short one is padded with blanks
    EXPECT_DOUBLE_EQ(s[2].horizontal1, 0);
    EXPECT_DOUBLE_EQ(s[3].vertical1, 0);
}

TEST(SegmentReader, CountsEveryLineButKeepsSixThousand)
{
    std::vector<std::string> lines(6005, "  1.000   2.000   3.000   4.000");
    lines.back() = " 99.000  99.000  99.000  99.000";
    StarMap map;
    EXPECT_EQ(map.readSegments(lines), 6005u);
    EXPECT_EQ(map.segments().size(), 6000u);
    EXPECT_DOUBLE_EQ(map.segments().back().vertical1, kPi / 180);
}

TEST(StarProjection, ScaleByZoomAndVisibility)
{
    EXPECT_DOUBLE_EQ(StarMap::scale(0), 10000);
    EXPECT_DOUBLE_EQ(StarMap::scale(4), 20000);
    // a = 0, b = 90 degrees: X = cos b = 0, Y = 0, in front.
    auto p = StarMap::project(0, kPi / 2, 0, 0, StarMap::scale(0));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 0);
    EXPECT_EQ(p->y, 0);
    // X = 1 lies 10000 twips right of the centre at zoom 0, 20000 at zoom 4 (b just above 0).
    p = StarMap::project(0, 1e-9, 0, 0, StarMap::scale(0));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 10000);
    p = StarMap::project(0, 1e-9, 0, 0, StarMap::scale(4));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 20000);
    // Behind the view (sin b cos a <= 0): not drawn.
    EXPECT_FALSE(StarMap::project(0, -0.5, 0, 0, 10000));
    EXPECT_FALSE(StarMap::project(kPi, 0.5, 0, 0, 10000));
    // The view angles are subtracted: turning the view by b brings the star to the middle.
    p = StarMap::project(0.2, 1.0, 0.2, 1.0 - kPi / 2, 10000);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 0);
    EXPECT_EQ(p->y, 0);
    // y grows downwards with tan a.
    p = StarMap::project(kPi / 4, kPi / 2, 0, 0, 10000);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->y, 10000, 1);
}

TEST(StarProjection, RingsByMagnitude)
{
    const std::pair<double, int> cases[] = {{-26.7, 3}, {0.99, 3}, {1, 2}, {1.99, 2}, {2, 1}, {2.99, 1}, {3, 0}, {6, 0}};
    for (const auto& [m, rings] : cases)
        EXPECT_EQ(StarMap::rings(m), rings) << m;
}

TEST(StarView, ArrowsTurnByADegreeAndTheStatusShowsWholeDegrees)
{
    StarMap map;
    map.turn(StarMap::Turn::Right);
    map.normaliseView();
    EXPECT_NEAR(map.viewH, 2 * kPi - kPi / 180, 1e-12);
    EXPECT_EQ(StarMap::wholeDegrees(map.viewH), 359);
    map.turn(StarMap::Turn::Left);
    map.turn(StarMap::Turn::Left);
    map.normaliseView();
    EXPECT_EQ(StarMap::wholeDegrees(map.viewH), 1);
    map.turn(StarMap::Turn::Up);
    map.normaliseView();
    EXPECT_EQ(StarMap::wholeDegrees(map.viewV), 359);
    map.turn(StarMap::Turn::Down);
    map.turn(StarMap::Turn::Down);
    map.normaliseView();
    EXPECT_EQ(StarMap::wholeDegrees(map.viewV), 1);
}

TEST(StarFlight, SpeedNineFliesNineParsecsASecond)
{
    EXPECT_DOUBLE_EQ(StarMap::stepOf(9), 0.18);
    EXPECT_DOUBLE_EQ(StarMap::stepOf(0), 0);
    StarMap map;
    map.viewH = kPi / 2;  // along +x
    for (int tick = 0; tick < 50; ++tick)
        map.fly(StarMap::stepOf(9));
    EXPECT_NEAR(map.observerX, 9, 1e-9);
    EXPECT_NEAR(map.observerY, 0, 1e-9);
    EXPECT_NEAR(map.observerDistance(), 9, 1e-9);
}

// Flying towards a star brings it nearer and makes it brighter by 5 log10(d / d0); flying
// the same way back leaves every star with its catalogue magnitude and distance.
TEST(StarFlight, MagnitudesFollowTheDistanceAndComeBack)
{
    StarMap map;
    map.readStars(catalogueLines(), 5);
    ASSERT_GT(map.stars().size(), 1000u);
    const std::vector<astronomy::StarRow> start(map.stars().begin(), map.stars().end());

    for (int tick = 0; tick < 40; ++tick)
        map.fly(0.18);
    bool someChanged = false;
    for (std::size_t i = 1; i < start.size(); ++i) {
        const auto& s = map.stars()[i];
        ASSERT_TRUE(std::isfinite(s.magnitude));
        EXPECT_NEAR(s.magnitude, start[i].magnitude + 5 * std::log10(s.distance / start[i].distance), 1e-9);
        someChanged = someChanged || std::abs(s.magnitude - start[i].magnitude) > 0.01;
    }
    EXPECT_TRUE(someChanged);
    for (int tick = 0; tick < 40; ++tick)
        map.fly(-0.18);
    EXPECT_NEAR(map.observerDistance(), 0, 1e-9);
    for (std::size_t i = 1; i < start.size(); ++i) {
        EXPECT_NEAR(map.stars()[i].distance, start[i].distance, 1e-6 * start[i].distance) << i;
        EXPECT_NEAR(map.stars()[i].magnitude, start[i].magnitude, 1e-6) << i;
    }
}

// A star straight ahead: its distance shrinks by the step and its direction holds.
TEST(StarFlight, AStarAheadComesNearer)
{
    StarMap map;
    // vertical 0, horizontal 90 degrees: straight ahead of the start view (X = 0, Y = 0).
    map.readStars({"heading", "0\t90\t10\t4"}, 10);
    map.fly(1);
    const auto& s = map.stars()[0];
    EXPECT_NEAR(s.distance, 9, 1e-9);
    EXPECT_NEAR(s.magnitude, 4 + 5 * std::log10(0.9), 1e-9);
    const auto p = map.projectStar(s, 10000);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 0, 1);
    EXPECT_NEAR(p->y, 0, 1);
}

}  // namespace
