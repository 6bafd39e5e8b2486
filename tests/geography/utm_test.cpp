// UTM conversion: worked cases, zone edges, the reading of the boxes, unusable inputs, the
// round trip, and PROJ's cs2cs and GeographicLib's GeoConvert as outside references.
#include "geography/utm.h"

#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "support/reference_tool.h"


namespace {

using namespace geography;

GeoPosition pos(int latDeg, int latMin, double latSec, char ns, int lonDeg, int lonMin, double lonSec, char ew)
{
    GeoPosition p;
    p.latDeg = latDeg;
    p.latMin = latMin;
    p.latSec = latSec;
    p.south = ns == 'S';
    p.lonDeg = lonDeg;
    p.lonMin = lonMin;
    p.lonSec = lonSec;
    p.east = ew == 'E';
    return p;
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
        {"latitude seconds near 1E46", pos(0, 0, 1e46, 'N', 3, 0, 0, 'W')},
        {"91° S", pos(91, 0, 0, 'S', 3, 0, 0, 'W')},
        {"-90° and 1 minute", pos(-90, -1, 0, 'N', 3, 0, 0, 'W')},
        {"NaN seconds", pos(45, 0, NAN, 'N', 3, 0, 0, 'W')},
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
        GeoPosition p;
        p.latDeg = static_cast<int>(lat(rng));
        p.latMin = p.latDeg == 84 ? 0 : minutes(rng);
        p.latSec = p.latDeg == 84 ? 0 : sec(rng);
        p.south = coin(rng) != 0 && p.latDeg < 80;
        p.lonDeg = static_cast<int>(lon(rng));
        p.lonMin = p.lonDeg == 180 ? 0 : minutes(rng);
        p.lonSec = p.lonDeg == 180 ? 0 : sec(rng);
        p.east = coin(rng) != 0;
        const double la = p.latDeg + (p.latMin + p.latSec / 60) / 60;
        const double lo = p.lonDeg + (p.lonMin + p.lonSec / 60) / 60;
        out.push_back({p, p.south ? -la : la, p.east ? lo : -lo});
    }
    return out;
}

double seconds(const Dms& d)
{
    return 3600 * d.deg + 60 * d.min + d.sec;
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
            const double lon = s.p.lonDeg + (s.p.lonMin + s.p.lonSec / 60) / 60;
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
