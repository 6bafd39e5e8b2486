// UTM conversion: worked cases, zone edges, the reading of the boxes, unusable inputs, the
// round trip, and PROJ's cs2cs and GeographicLib's GeoConvert as outside references.
#include "geography/utm.h"

#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dms.h"
#include "support/reference_tool.h"


namespace {

using namespace geography;

// A position as its boxes are read: the figures through the program's one reading of degrees,
// minutes and seconds.
GeoPosition pos(double latDeg, double latMin, double latSec, char ns, double lonDeg, double lonMin, double lonSec,
                char ew)
{
    const auto lat = platform::dmsToDegrees(latDeg, latMin, latSec);
    const auto lon = platform::dmsToDegrees(lonDeg, lonMin, lonSec);
    EXPECT_TRUE(lat && lon);
    return {lat.value_or(0), ns == 'S', lon.value_or(0), ew == 'E'};
}

TEST(Utm, ZoneOfAPosition)
{
    struct Case {
        const char* what;
        GeoPosition p;
        int zone;
    };
    const Case cases[] = {
        {"Paris", pos(48, 51, 24, 'N', 2, 21, 8, 'E'), 31},
        {"Sydney", pos(33, 52, 0, 'S', 151, 12, 0, 'E'), 56},
        {"5°57'W lies in the edge band of zone 30: given in 29", pos(45, 0, 0, 'N', 5, 57, 0, 'W'), 29},
        {"6°W is on the boundary: the zone east of it", pos(45, 0, 0, 'N', 6, 0, 0, 'W'), 30},
        {"0°E", pos(45, 0, 0, 'N', 0, 0, 0, 'E'), 31},
        {"0°W", pos(45, 0, 0, 'N', 0, 0, 0, 'W'), 31},
        {"177°W, central meridian of zone 1", pos(10, 0, 0, 'N', 177, 0, 0, 'W'), 1},
        {"179°58'W: edge band of zone 1, given in 60", pos(10, 0, 0, 'N', 179, 58, 0, 'W'), 60},
        {"179°58'E: edge band of zone 60, given in 1", pos(10, 0, 0, 'N', 179, 58, 0, 'E'), 1},
        {"everything zero: the edge band of zone 30", GeoPosition{}, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto g = gput83(kGrs80, c.p);
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(g->zone, c.zone);
    }
}

TEST(Utm, EastingsAndNorthingsAroundTheCentralMeridian)
{
    const auto paris = gput83(kGrs80, pos(48, 51, 24, 'N', 2, 21, 8, 'E'));
    ASSERT_TRUE(paris);
    EXPECT_LT(paris->eastingM, 500000);  // west of 3°E
    const auto sydney = gput83(kGrs80, pos(33, 52, 0, 'S', 151, 12, 0, 'E'));
    ASSERT_TRUE(sydney);
    EXPECT_LT(sydney->eastingM, 500000);  // west of 153°E
    EXPECT_GT(sydney->northingM, 6000000);
    EXPECT_LT(sydney->northingM, 10000000);
    EXPECT_TRUE(sydney->south);

    const auto onMeridian = gput83(kGrs80, pos(45, 0, 0, 'N', 3, 0, 0, 'W'));
    ASSERT_TRUE(onMeridian);
    EXPECT_EQ(onMeridian->eastingM, 500000);
    const auto equatorSouth = gput83(kGrs80, pos(0, 0, 0, 'S', 3, 0, 0, 'W'));
    ASSERT_TRUE(equatorSouth);
    EXPECT_EQ(equatorSouth->northingM, 10000000);
    const auto zeros = gput83(kGrs80, GeoPosition{});
    ASSERT_TRUE(zeros);
    EXPECT_EQ(zeros->northingM, 0);

    // 0° typed east or west is one point.
    const auto east = gput83(kGrs80, pos(45, 0, 0, 'N', 0, 0, 0, 'E'));
    const auto west = gput83(kGrs80, pos(45, 0, 0, 'N', 0, 0, 0, 'W'));
    ASSERT_TRUE(east && west);
    EXPECT_NEAR(east->eastingM, west->eastingM, 1e-6);
    EXPECT_NEAR(east->northingM, west->northingM, 1e-6);
}

TEST(Utm, NegativeLatitudeCountsInTheOtherHemisphere)
{
    const auto minusNorth = gput83(kGrs80, pos(-10, 0, 0, 'N', 20, 0, 0, 'E'));
    const auto south = gput83(kGrs80, pos(10, 0, 0, 'S', 20, 0, 0, 'E'));
    ASSERT_TRUE(minusNorth && south);
    EXPECT_TRUE(minusNorth->south);
    EXPECT_DOUBLE_EQ(minusNorth->northingM, south->northingM);
    EXPECT_DOUBLE_EQ(minusNorth->eastingM, south->eastingM);
    const auto minusSouth = gput83(kGrs80, pos(-10, 0, 0, 'S', 20, 0, 0, 'E'));
    ASSERT_TRUE(minusSouth);
    EXPECT_FALSE(minusSouth->south);
    EXPECT_NEAR(minusSouth->northingM, 10000000 - south->northingM, 1e-6);

    // The minus takes the whole angle, under a degree too, and turns a longitude's side round.
    const struct {
        const char* what;
        GeoPosition typed, same;
    } sameAs[] = {
        {"-33 51 24 N is 33 51 24 S", pos(-33, 51, 24, 'N', 2, 21, 7, 'E'), pos(33, 51, 24, 'S', 2, 21, 7, 'E')},
        {"-0 51 24 N is 0 51 24 S", pos(-0.0, 51, 24, 'N', 2, 21, 7, 'E'), pos(0, 51, 24, 'S', 2, 21, 7, 'E')},
        {"-0 0 0 N is the equator counted south", pos(-0.0, 0, 0, 'N', 2, 21, 7, 'E'), pos(0, 0, 0, 'S', 2, 21, 7, 'E')},
        {"-2 30 E is 2 30 W", pos(45, 0, 0, 'N', -2, 30, 0, 'E'), pos(45, 0, 0, 'N', 2, 30, 0, 'W')},
        {"-0 30 W is 0 30 E", pos(45, 0, 0, 'N', -0.0, 30, 0, 'W'), pos(45, 0, 0, 'N', 0, 30, 0, 'E')},
        {"decimal minutes", pos(33, 51.4, 0, 'S', 2, 21, 7, 'E'), pos(33, 51, 24, 'S', 2, 21, 7, 'E')},
    };
    for (const auto& c : sameAs) {
        SCOPED_TRACE(c.what);
        const auto a = gput83(kGrs80, c.typed), b = gput83(kGrs80, c.same);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->south, b->south);
        EXPECT_EQ(a->zone, b->zone);
        EXPECT_NEAR(a->northingM, b->northingM, 1e-6);
        EXPECT_NEAR(a->eastingM, b->eastingM, 1e-6);
    }
    const auto sydneyLike = gput83(kGrs80, pos(-33, 51, 24, 'N', 2, 21, 7, 'E'));
    ASSERT_TRUE(sydneyLike);
    EXPECT_NEAR(sydneyLike->northingM, 6253547.47, 0.005);
}

// A northing beyond the grid's own origin gives a latitude across the equator: its letter
// tells it, the figures stay positive and read back as the same point.
TEST(Utm, LatitudesComeBackWithTheirLetterNeverNegative)
{
    const auto across = utgp83(kGrs80, 20000000 + 4984944, 500000, 30, true);
    const auto south = utgp83(kGrs80, 10000000 - 4984944, 500000, 30, true);
    ASSERT_TRUE(across && south);
    EXPECT_TRUE(across->south);
    EXPECT_GE(across->lat.deg, 0);
    EXPECT_EQ(across->lat.deg, south->lat.deg);
    EXPECT_EQ(across->lat.min, south->lat.min);
    EXPECT_NEAR(across->lat.sec, south->lat.sec, 1e-6);
}

TEST(Utm, UnusableInputsGiveNoResult)
{
    const Ellipsoid bad[] = {{0, 298.257222101}, {-1, 298}, {6378137, 1}, {6378137, 0.5}, {6378137, 0}, {6378137, -5}};
    for (const Ellipsoid& el : bad) {
        SCOPED_TRACE(el.radiusM);
        SCOPED_TRACE(el.inverseFlattening);
        EXPECT_FALSE(gput83(el, pos(45, 0, 0, 'N', 3, 0, 0, 'W')));
        EXPECT_FALSE(utgp83(el, 4984944, 500000, 30, false));
    }
    // Positions outside the angles' ranges: refused, never a zone outside 1..60.
    const struct {
        const char* what;
        GeoPosition p;
    } outside[] = {
        {"6941° W", pos(45, 0, 0, 'N', 6941, 0, 0, 'W')},
        {"181° E", pos(45, 0, 0, 'N', 181, 0, 0, 'E')},
        {"180° W and 1 second", pos(45, 0, 0, 'N', 180, 0, 1, 'W')},
        {"-200° W", pos(45, 0, 0, 'N', -200, 0, 0, 'W')},
        {"latitude near 1E46 seconds", GeoPosition{1e46 / 3600, false, 3, false}},
        {"91° S", pos(91, 0, 0, 'S', 3, 0, 0, 'W')},
        {"-90° and 1 minute", pos(-90, 1, 0, 'N', 3, 0, 0, 'W')},
        {"90° and a fraction of a second", pos(90, 0, 1e-6, 'S', 3, 0, 0, 'W')},
        {"NaN latitude", GeoPosition{NAN, false, 3, false}},
        {"NaN longitude", GeoPosition{45, false, NAN, true}},
        {"whole degrees east beyond 16 bits", pos(45, 0, 0, 'N', -32600, 0, 0, 'E')},
    };
    for (const auto& c : outside) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(gput83(kGrs80, c.p));
    }
    // The ends of the ranges convert.
    for (const GeoPosition& p : {pos(90, 0, 0, 'N', 180, 0, 0, 'W'), pos(-90, 0, 0, 'N', 180, 0, 0, 'E'),
                                 pos(10, 0, 0, 'N', -180, 0, 0, 'E'), pos(10, 0, 0, 'N', -180, 0, 0, 'W')}) {
        const auto g = gput83(kGrs80, p);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->zone, 1);  // on the 180° meridian: the zone east of it
    }
    for (const double zone : {0.0, 0.5, -1.0, 60.6, 61.0, 40000.0, double(NAN), double(INFINITY)}) {
        SCOPED_TRACE(zone);
        EXPECT_FALSE(utgp83(kGrs80, 0, 500000, zone, false));
    }
    EXPECT_TRUE(utgp83(kGrs80, 0, 500000, 0.6, false));
    EXPECT_TRUE(utgp83(kGrs80, 0, 500000, 60.5, false));  // half to even: 60
}

TEST(Utm, DegreesMinutesSeconds)
{
    const Dms one = todms(1);
    EXPECT_EQ(one.deg, 57);
    EXPECT_EQ(one.min, 17);
    EXPECT_NEAR(one.sec, 44.8062471, 1e-9);
    // Floors go towards minus infinity: -30' 30" is -1°, 29', 30".
    const Dms negative = todms(-1830 / 206264.8062471);
    EXPECT_EQ(negative.deg, -1);
    EXPECT_EQ(negative.min, 29);
    EXPECT_NEAR(negative.sec, 30, 1e-6);
    // Seconds a hair below 60 are written as the next minute, never as "60".
    const Dms hair = todms((3600 - 1e-10) / 206264.8062471);
    EXPECT_EQ(hair.deg, 1);
    EXPECT_EQ(hair.min, 0);
    EXPECT_LT(hair.sec, 1e-9);
}

// Seeded positions over the whole grid: latitude up to 84°, any longitude.
struct Sample {
    GeoPosition p;
    double latDeg;  // signed, north positive
    double lonDeg;  // signed, east positive
};

std::vector<Sample> samples(unsigned seed, int count)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> lat(0, 84), lon(0, 180), sec(0, 60);
    std::uniform_int_distribution<int> minutes(0, 59), coin(0, 1);
    std::vector<Sample> out;
    for (int i = 0; i < count; ++i) {
        const int latWhole = static_cast<int>(lat(rng));
        const int latMin = latWhole == 84 ? 0 : minutes(rng);
        const double latSec = latWhole == 84 ? 0 : sec(rng);
        const bool south = coin(rng) != 0 && latWhole < 80;
        const int lonWhole = static_cast<int>(lon(rng));
        const int lonMin = lonWhole == 180 ? 0 : minutes(rng);
        const double lonSec = lonWhole == 180 ? 0 : sec(rng);
        const bool east = coin(rng) != 0;
        const GeoPosition p = pos(latWhole, latMin, latSec, south ? 'S' : 'N', lonWhole, lonMin, lonSec, east ? 'E' : 'W');
        out.push_back({p, south ? -p.latDeg : p.latDeg, east ? p.lonDeg : -p.lonDeg});
    }
    return out;
}

double seconds(const Dms& d)
{
    return 3600 * d.deg + 60 * d.min + d.sec;
}

// A northing beyond the pole (the grid's 9997964.94 m at 90 degrees) has no place on the
// ellipsoid: no latitude past 90 degrees is given, in either hemisphere, while the pole itself
// comes back as 90 degrees.
TEST(Utm, NorthingsBeyondThePoleGiveNoPosition)
{
    const auto pole = gput83(kGrs80, pos(90, 0, 0, 'N', 3, 0, 0, 'W'));
    ASSERT_TRUE(pole);
    for (const bool south : {false, true}) {
        SCOPED_TRACE(south);
        // The south pole lies the pole's grid distance below the southern false northing.
        const double poleNorthing = south ? 10000000 - pole->northingM : pole->northingM;
        const auto back = utgp83(kGrs80, poleNorthing, 500000, 30, south);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->south, south);
        EXPECT_EQ(back->lat.deg, 90);
        EXPECT_EQ(back->lat.min, 0);
        EXPECT_EQ(back->lat.sec, 0);
        for (const double beyond : {1.0, 2000.0}) {
            SCOPED_TRACE(beyond);
            const double northing = south ? poleNorthing - beyond : poleNorthing + beyond;
            EXPECT_FALSE(utgp83(kGrs80, northing, 500000, 30, south));
            EXPECT_FALSE(utgp83(kGrs80, northing, 520000, 31, south));
        }
    }
    // The last northing before 10000000 m in the north, and 0 in the south: past the pole.
    EXPECT_FALSE(utgp83(kGrs80, 9999999, 500000, 31, false));
    EXPECT_FALSE(utgp83(kGrs80, 0, 500000, 31, true));
    // The pole read back converts again to the same grid place.
    const auto back = utgp83(kGrs80, pole->northingM, 500000, 30, false);
    ASSERT_TRUE(back);
    const auto again = gput83(kGrs80, pos(back->lat.deg, back->lat.min, back->lat.sec, 'N', 3, 0, 0, 'W'));
    ASSERT_TRUE(again);
    EXPECT_NEAR(again->northingM, pole->northingM, 1e-3);
}

// The truncated series hold far from a zone's central meridian, then break down: a grid point
// whose position would not project back onto it within a metre gives no position (it gave
// longitudes of 740 degrees, or 136 W for a point of 63 E). Points zones away still read as
// PROJ's cs2cs reads them (values from cs2cs +proj=utm +zone=31 +ellps=GRS80, inverse).
TEST(Utm, GridPointsWhereTheSeriesBreakDownGiveNoPosition)
{
    const struct {
        double easting, northing, lonDeg, latDeg;
    } held[] = {
        {1200000, 0, 9.278038, 0},
        {1200000, 3000000, 10.041476, 26.945905},
        {1000000, 6000000, 10.617609, 53.906101},
        {800000, 8000000, 11.680822, 71.905109},
        {600000, 9000000, 8.745517, 81.016474},
    };
    for (const auto& c : held) {
        SCOPED_TRACE(testing::Message() << c.easting << " " << c.northing);
        const auto r = utgp83(kGrs80, c.northing, c.easting, 31, false);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->east);
        EXPECT_NEAR(seconds(r->lon) / 3600, c.lonDeg, 1e-4);
        EXPECT_NEAR(seconds(r->lat) / 3600, c.latDeg, 1e-4);
    }
    const double broken[][2] = {{1500000, 9500000}, {3000000, 8500000}, {2000000, 9000000},
                                {2000000, 8000000}, {10000000, 0},      {600000, 9900000}};
    for (const auto& c : broken) {
        SCOPED_TRACE(testing::Message() << c[0] << " " << c[1]);
        EXPECT_FALSE(utgp83(kGrs80, c[1], c[0], 31, false));
    }
}

TEST(Utm, GridAndBackGivesThePosition)
{
    const Ellipsoid ellipsoids[] = {kClarke1866, kGrs80, kInternational1910, kWgs72};
    for (const Ellipsoid& el : ellipsoids) {
        int checked = 0;
        for (const Sample& s : samples(33, 4000)) {
            const auto g = gput83(el, s.p);
            ASSERT_TRUE(g);
            const auto back = utgp83(el, g->northingM, g->eastingM, g->zone, g->south);
            ASSERT_TRUE(back);
            SCOPED_TRACE(testing::Message() << s.latDeg << " " << s.lonDeg);
            // A point on the equator typed south comes back north of it, at the same place.
            if (s.latDeg != 0) {
                EXPECT_EQ(back->south, s.p.south);
            }
            const double lon = s.p.lonDeg;
            if (lon != 0 && lon != 180) {
                EXPECT_EQ(back->east, s.p.east);
            }
            EXPECT_NEAR(seconds(back->lat), 3600 * std::fabs(s.latDeg), 1e-5);
            EXPECT_NEAR(seconds(back->lon), 3600 * lon, 1e-5);
            ++checked;
        }
        EXPECT_EQ(checked, 4000);
    }
}

// The projection is the same in every zone about its own central meridian: each point is
// moved by whole zones into zone 31, so that one run of the outside tool per hemisphere
// checks them all.
double lonInZone31(double lonDeg, int zone)
{
    double lon = lonDeg - (6 * zone - 183) + 3;
    while (lon > 180)
        lon -= 360;
    while (lon <= -180)
        lon += 360;
    return lon;
}

// cs2cs: "lon lat" in, "easting northing" out.
void compareWithCs2cs(const Ellipsoid& el, const char* projName, unsigned seed)
{
    std::map<bool, std::vector<std::pair<Sample, GridPosition>>> groups;
    for (const Sample& s : samples(seed, 10000)) {
        const auto g = gput83(el, s.p);
        ASSERT_TRUE(g);
        groups[g->south].push_back({s, *g});
    }
    for (const auto& [south, points] : groups) {
        std::ostringstream in;
        in.precision(17);
        for (const auto& [s, g] : points)
            in << lonInZone31(s.lonDeg, g.zone) << ' ' << (south ? -std::fabs(s.latDeg) : std::fabs(s.latDeg)) << '\n';
        const std::string cmd = "cs2cs +proj=longlat +ellps=" + std::string(projName) +
                                " +to +proj=utm +zone=31" + (south ? " +south" : "") + " +ellps=" + projName +
                                " -f %.6f";
        const auto out = reftool::run(cmd, in.str());
        ASSERT_TRUE(out) << cmd;
        std::istringstream lines(*out);
        for (const auto& [s, g] : points) {
            double e = 0, n = 0, z = 0;
            ASSERT_TRUE(lines >> e >> n >> z);
            SCOPED_TRACE(testing::Message() << projName << " " << s.latDeg << " " << s.lonDeg << " zone " << g.zone);
            EXPECT_NEAR(g.eastingM, e, 1e-3);
            EXPECT_NEAR(g.northingM, n, 1e-3);
        }
    }
}

TEST(Utm, AgreesWithCs2csWithinAMillimetre)
{
    SKIP_IF_ABSENT(reftool::absentProgram("cs2cs", "proj-bin"));
    struct Case {
        Ellipsoid el;
        const char* proj;
    };
    const Case cases[] = {{kClarke1866, "clrk66"}, {kGrs80, "GRS80"}, {kInternational1910, "intl"},
                          {kWgs72, "WGS72"},       {{6378137, 298.257223563}, "WGS84"}};
    unsigned seed = 1;
    for (const Case& c : cases)
        compareWithCs2cs(c.el, c.proj, seed++);
}

TEST(Utm, AgreesWithGeoConvert)
{
    SKIP_IF_ABSENT(reftool::absentProgram("GeoConvert", "geographiclib-tools"));
    const Ellipsoid wgs84{6378137, 298.257223563};
    std::vector<std::pair<Sample, GridPosition>> points;
    std::ostringstream in;
    in.precision(17);
    for (const Sample& s : samples(84, 5000)) {
        const auto g = gput83(wgs84, s.p);
        ASSERT_TRUE(g);
        points.push_back({s, *g});
        in << (g->south ? -std::fabs(s.latDeg) : std::fabs(s.latDeg)) << ' ' << lonInZone31(s.lonDeg, g->zone) << '\n';
    }
    const auto out = reftool::run("GeoConvert -u -p 4 -z 31", in.str());
    ASSERT_TRUE(out);
    std::istringstream lines(*out);
    for (const auto& [s, g] : points) {
        std::string z;
        double e = 0, n = 0;
        ASSERT_TRUE(lines >> z >> e >> n);
        SCOPED_TRACE(testing::Message() << s.latDeg << " " << s.lonDeg << " zone " << g.zone);
        EXPECT_EQ(z, g.south ? "31s" : "31n");
        EXPECT_NEAR(g.eastingM, e, 1e-3);
        EXPECT_NEAR(g.northingM, n, 1e-3);
    }
}

}  // namespace
