// Apparent places, the Moon and the nutation against independent tools over 20 instants from
// 1800 to 2100 on the 0.01-day grid: npm astronomy-engine (geocentric vectors with light time
// and aberration, on the true equator of date), libnova (the Moon, on the mean equator of date)
// and ERFA's IAU 1980 nutation. Each comparison skips itself when its tool is missing.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astronomy/apparent.h"
#include "astronomy/moon.h"
#include "astronomy/nutation.h"
#include "platform/textfile.h"
#include "shell/start_data.h"
#include "support/reference_tool.h"

#ifdef HAVE_LIBNOVA
#include <libnova/libnova.h>
#endif
#ifdef HAVE_ERFA
#include <erfa.h>
#endif

namespace {

constexpr double kRad = std::numbers::pi / 180;

// 20 instants from 1800-01-01 to about 2100-01-01, each at its own time of day (0.01-day grid).
std::vector<double> instants()
{
    std::vector<double> jds;
    for (int k = 0; k < 20; ++k)
        jds.push_back(std::round((2378496.5 + k * 5767.37 + 0.13 * k) * 100) / 100);
    return jds;
}

const astronomy::VsopSeries& series()
{
    static const astronomy::VsopSeries s = [] {
        const auto lines = platform::readTextLines(std::filesystem::path(TOOLBOX_DATA_DIR) / "plan.txt");
        return lines ? astronomy::VsopSeries(shell::parseVsopTable(*lines)) : astronomy::VsopSeries();
    }();
    return s;
}

// Angle between two directions given by right ascension and declination, arc seconds.
double separationArcsec(double ra1, double dec1, double ra2, double dec2)
{
    const double c = std::sin(dec1 * kRad) * std::sin(dec2 * kRad)
        + std::cos(dec1 * kRad) * std::cos(dec2 * kRad) * std::cos((ra1 - ra2) * kRad);
    const double s = std::hypot(std::cos(dec2 * kRad) * std::sin((ra1 - ra2) * kRad),
                                std::cos(dec1 * kRad) * std::sin(dec2 * kRad)
                                    - std::sin(dec1 * kRad) * std::cos(dec2 * kRad) * std::cos((ra1 - ra2) * kRad));
    return std::atan2(s, c) / kRad * 3600;
}

double raDiffArcsec(double ra1, double ra2, double dec) { return std::remainder(ra1 - ra2, 360.0) * std::cos(dec * kRad) * 3600; }

struct EnginePlace {
    double ra, dec, distance, illuminated;
};

// "body jd ra dec distance [fraction]" lines of the script, keyed by body and jd (empty when
// the script failed, which fails the test).
std::map<std::pair<std::string, double>, EnginePlace> astronomyEngine(const std::vector<double>& jds)
{
    std::map<std::pair<std::string, double>, EnginePlace> out;
    std::ostringstream cmd;
    cmd.precision(10);
    cmd << "node '" << TOOLBOX_SOURCE_DIR << "/tests/astronomy/astronomy_engine_places.js' '"
        << (reftool::npmRoot() / "node_modules").string() << "'";
    for (double jd : jds)
        cmd << ' ' << jd;
    const auto text = reftool::run(cmd.str());
    if (!text)
        return out;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string body;
        double jd = 0;
        EnginePlace p{0, 0, 0, 0};
        f >> body >> jd >> p.ra >> p.dec >> p.distance;
        f >> p.illuminated;
        out[{body, std::round(jd * 100) / 100}] = p;
    }
    return out;
}

// astronomy-engine evaluates a shortened VSOP87: its heliocentric positions are off by up to
// about 2E-5 AU (its Earth by 4E-6 AU in 1817, where ERFA's epv00 and the whole series agree to
// 1E-8 AU), which shows as an angle of 2E-5 AU / distance. The tolerances are 2" for the Sun,
// 6" for Mercury to Mars and 30" beyond, plus that share of the comparison's own error.
TEST(EphemerisOracle, PlanetsAgreeWithAstronomyEngine)
{
    constexpr double kTheirErrorAu = 2e-5;
    constexpr double kArcsecPerRad = 206264.806;
    const auto jds = instants();
    SKIP_IF_ABSENT(reftool::absentNpm("astronomy-engine"));
    const auto theirs = astronomyEngine(jds);
    ASSERT_EQ(theirs.size(), jds.size() * 9);  // the Sun, seven planets and the Moon
    for (double jd : jds) {
        for (std::string_view name : astronomy::kApparentBodies) {
            SCOPED_TRACE(std::string(name) + " JD " + std::to_string(jd));
            const auto it = theirs.find({std::string(name), jd});
            ASSERT_NE(it, theirs.end());
            const auto place = astronomy::apparent_place(series(), name, jd);
            ASSERT_TRUE(place.has_value());
            const auto eq = astronomy::equatorial_from_ecliptic(place->lonDeg, place->latDeg, place->obliquityDeg);
            const double base = name == "Sun" ? 2 : (name == "Mercury" || name == "Venus" || name == "Mars") ? 6 : 30;
            const double tolerance = base + kTheirErrorAu / place->distanceAu * kArcsecPerRad;
            EXPECT_LE(separationArcsec(eq.raDeg, eq.decDeg, it->second.ra, it->second.dec), tolerance);
            // Their distance is taken along the light path, ours at the instant itself.
            EXPECT_NEAR(place->distanceAu, it->second.distance, 5e-4 * it->second.distance);
        }
    }
}

// The method leaves out the nutation (up to 20" here) besides its own error.
TEST(EphemerisOracle, MoonAgreesWithAstronomyEngine)
{
    const auto jds = instants();
    SKIP_IF_ABSENT(reftool::absentNpm("astronomy-engine"));
    const auto theirs = astronomyEngine(jds);
    ASSERT_EQ(theirs.size(), jds.size() * 9);  // the Sun, seven planets and the Moon
    for (double jd : jds) {
        SCOPED_TRACE("JD " + std::to_string(jd));
        const auto it = theirs.find({"Moon", jd});
        ASSERT_NE(it, theirs.end());
        const auto moon = astronomy::moon_place(jd);
        ASSERT_TRUE(moon.has_value());
        EXPECT_LE(std::abs(raDiffArcsec(moon->raDeg, it->second.ra, moon->decDeg)), 120);
        EXPECT_LE(std::abs(moon->decDeg - it->second.dec) * 3600, 120);
        EXPECT_NEAR(moon->distanceKm, it->second.distance, 100);
        EXPECT_NEAR(moon->illuminated, it->second.illuminated, 0.005);
    }
}

#ifdef HAVE_LIBNOVA
// libnova's Moon (ELP 2000-82B) is given on the mean equator of J2000: carried to the mean
// equator of the date, which is where the method places it.
TEST(EphemerisOracle, MoonAgreesWithLibnova)
{
    for (double jd : instants()) {
        SCOPED_TRACE("JD " + std::to_string(jd));
        struct ln_equ_posn j2000 {}, ofDate {};
        ln_get_lunar_equ_coords(jd, &j2000);
        ln_get_equ_prec2(&j2000, JD2000, jd, &ofDate);
        const auto moon = astronomy::moon_place(jd);
        ASSERT_TRUE(moon.has_value());
        EXPECT_LE(std::abs(raDiffArcsec(moon->raDeg, ofDate.ra, moon->decDeg)), 120);
        EXPECT_LE(std::abs(moon->decDeg - ofDate.dec) * 3600, 120);
        EXPECT_NEAR(moon->distanceKm, ln_get_lunar_earth_dist(jd), 100);
        EXPECT_NEAR(moon->illuminated, ln_get_lunar_disk(jd), 0.005);
    }
}

// The geocentric distances of libnova's planets at the same instants.
TEST(EphemerisOracle, PlanetDistancesAgreeWithLibnova)
{
    using DistFn = double (*)(double);
    const std::pair<std::string_view, DistFn> planets[] = {
        {"Sun", ln_get_earth_solar_dist},        {"Mercury", ln_get_mercury_earth_dist}, {"Venus", ln_get_venus_earth_dist},
        {"Mars", ln_get_mars_earth_dist},        {"Jupiter", ln_get_jupiter_earth_dist}, {"Saturn", ln_get_saturn_earth_dist},
        {"Uranus", ln_get_uranus_earth_dist},    {"Neptune", ln_get_neptune_earth_dist},
    };
    for (double jd : instants()) {
        for (const auto& [name, distance] : planets) {
            SCOPED_TRACE(std::string(name) + " JD " + std::to_string(jd));
            const auto place = astronomy::apparent_place(series(), name, jd);
            ASSERT_TRUE(place.has_value());
            EXPECT_NEAR(place->distanceAu, distance(jd), 1e-6 * distance(jd));
        }
    }
}
#else
TEST(EphemerisOracle, MoonAgreesWithLibnova) { GTEST_SKIP() << reftool::absentLibrary("libnova", "libnova-dev"); }
TEST(EphemerisOracle, PlanetDistancesAgreeWithLibnova) { GTEST_SKIP() << reftool::absentLibrary("libnova", "libnova-dev"); }
#endif

#ifdef HAVE_ERFA
TEST(EphemerisOracle, NutationAgreesWithErfa)
{
    for (double jd : instants()) {
        SCOPED_TRACE("JD " + std::to_string(jd));
        double dpsi = 0, deps = 0;
        eraNut80(2400000.5, jd - 2400000.5, &dpsi, &deps);
        EXPECT_NEAR(astronomy::nutation_lon(jd) * 3600, dpsi / kRad * 3600, 0.05);
        EXPECT_NEAR(astronomy::nutation_obl(jd) * 3600, deps / kRad * 3600, 0.05);
    }
}

// The Sun's distance, the first pass of every apparent place, against ERFA's Earth ephemeris.
TEST(EphemerisOracle, SunDistanceAgreesWithErfa)
{
    for (double jd : instants()) {
        SCOPED_TRACE("JD " + std::to_string(jd));
        double helio[2][3], bary[2][3];
        eraEpv00(2400000.5, jd - 2400000.5, helio, bary);
        const auto sun = astronomy::apparent_place(series(), "Sun", jd);
        ASSERT_TRUE(sun.has_value());
        EXPECT_NEAR(sun->distanceAu, std::hypot(helio[0][0], helio[0][1], helio[0][2]), 1e-7);
    }
}
#else
TEST(EphemerisOracle, NutationAgreesWithErfa) { GTEST_SKIP() << reftool::absentLibrary("ERFA", "liberfa-dev"); }
TEST(EphemerisOracle, SunDistanceAgreesWithErfa) { GTEST_SKIP() << reftool::absentLibrary("ERFA", "liberfa-dev"); }
#endif

}  // namespace
