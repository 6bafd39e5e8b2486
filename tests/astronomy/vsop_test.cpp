// Series evaluation, position texts and fields against the VSOP87 check file and libnova.
#include "astronomy/vsop.h"

#include <cmath>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

#include "platform/textfile.h"
#include "shell/start_data.h"
#include "vsop87_files.h"

#ifdef HAVE_LIBNOVA
#include <libnova/libnova.h>
#endif

namespace {

using astronomy::Body;
using astronomy::SeriesTerm;
using astronomy::VsopSeries;

constexpr double kTwoPi = 2 * std::numbers::pi;

double wrapRad(double x) { return x - kTwoPi * std::floor(x / kTwoPi); }

// Difference of two angles in radians, in (-pi, pi].
double angleDiff(double a, double b)
{
    double d = wrapRad(a - b);
    return d > std::numbers::pi ? d - kTwoPi : d;
}

// A small hand-made series whose sums are easy to work out.
VsopSeries handSeries(const std::vector<SeriesTerm>& terms, Body body = Body::Earth)
{
    VsopSeries s;
    s.setTerms(body, terms);
    return s;
}

TEST(VsopSeries, SumsTermsByVariableAndPower)
{
    // t = 1 millennium after J2000: each term is A * t^p * cos(B + C t).
    const double jd = 2451545.0 + 365250.0;
    const VsopSeries s = handSeries({
        {'l', 0, 1.0, 0.0, 0.0},               // 1
        {'l', 1, 0.5, 0.0, std::numbers::pi},  // 0.5 * cos(pi) = -0.5
        {'b', 2, 0.25, std::numbers::pi / 3, 0.0},  // 0.125
        {'r', 0, 2.0, 0.0, 0.0},
        {'x', 0, 99.0, 0.0, 0.0},  // unknown variable: adds nothing
    });
    const auto raw = s.sumsRad(Body::Earth, jd);
    ASSERT_TRUE(raw.has_value());
    EXPECT_NEAR(raw->lDeg, 0.5, 1e-15);
    EXPECT_NEAR(raw->bDeg, 0.125, 1e-15);
    EXPECT_NEAR(raw->rAu, 2.0, 1e-15);
    EXPECT_EQ(s.termCount(Body::Earth), 4u);
}

TEST(VsopSeries, AtJ2000OnlyPowerZeroTermsCount)
{
    const VsopSeries s = handSeries({
        {'l', 0, 0.3, 0.2, 1000.0},
        {'l', 1, 7.0, 0.0, 0.0},
        {'l', 3, 5.0, 1.0, 0.0},
    });
    const auto raw = s.sumsRad(Body::Earth, 2451545.0);
    ASSERT_TRUE(raw.has_value());
    EXPECT_DOUBLE_EQ(raw->lDeg, 0.3 * std::cos(0.2));
}

TEST(VsopSeries, LongitudeIsReducedToZeroTo360)
{
    struct Case {
        const char* what;
        double sumDeg;
        double expectedDeg;
    };
    const Case cases[] = {
        {"exactly 360", 360.0, 0.0},
        {"a multiple of 360", 1080.0, 0.0},
        {"-0.5", -0.5, 359.5},
        {"-400", -400.0, 320.0},
        {"725", 725.0, 5.0},
        {"tiny negative rounds to 0, not 360", -1e-14, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double rad = c.sumDeg * std::numbers::pi / 180.0;
        const auto p = handSeries({{'l', 0, rad, 0.0, 0.0}}).heliocentric(Body::Earth, 2451545.0);
        ASSERT_TRUE(p.has_value());
        EXPECT_NEAR(p->lDeg, c.expectedDeg, 1e-9);
        EXPECT_GE(p->lDeg, 0.0);
        EXPECT_LT(p->lDeg, 360.0);
    }
}

TEST(VsopSeries, TableRunsStopAtTheNextBodyAndMissingBodiesGiveNothing)
{
    shell::VsopTable table;
    auto row = [](const char* code, char v, float a) {
        shell::VsopTerm t;
        t.code = code;
        t.variable = v;
        t.a = a;
        return t;
    };
    table.terms = {row("EA", 'r', 1.0f), row("EA", 'r', 0.5f), row("ME", 'r', 0.25f), row("EA", 'r', 100.0f)};
    table.first_term = {0, 2, -1, -1, 99, -1, -1, -1};  // Jupiter points past the end
    const VsopSeries s(table);
    ASSERT_TRUE(s.has(Body::Earth));
    EXPECT_DOUBLE_EQ(s.heliocentric(Body::Earth, 2451545.0)->rAu, 1.5);  // the stray EA row is not in the run
    EXPECT_DOUBLE_EQ(s.heliocentric(Body::Mercury, 2451545.0)->rAu, 0.25);
    EXPECT_FALSE(s.heliocentric(Body::Venus, 2451545.0).has_value());
    EXPECT_FALSE(s.heliocentric(Body::Jupiter, 2451545.0).has_value());
    EXPECT_FALSE(astronomy::planet_lbr(s, "Venus", 2451545.0).has_value());
    EXPECT_FALSE(astronomy::planet_lbr(VsopSeries{}, "Sun", 2451545.0).has_value());
}

TEST(PlanetLbr, ChoosesTheBodyByTrimmedNameInAnyCase)
{
    const VsopSeries s = handSeries({{'l', 0, 1.0, 0.0, 0.0}, {'b', 0, 0.01, 0.0, 0.0}, {'r', 0, 1.25, 0.0, 0.0}});
    const auto earth = astronomy::planet_lbr(s, "  earth ", 2451545.0);
    ASSERT_TRUE(earth.has_value());
    EXPECT_EQ(*earth, "57.2957795130823|0.572957795130823|1.25");
    EXPECT_FALSE(astronomy::planet_lbr(s, "Pluto", 2451545.0).has_value());
    EXPECT_FALSE(astronomy::planet_lbr(s, "", 2451545.0).has_value());
}

TEST(PlanetLbr, SunIsTheEarthSeenFromTheOtherSide)
{
    const VsopSeries s = handSeries({{'l', 0, 4.0, 0.0, 0.0}, {'b', 0, 0.001, 0.3, 2.0}, {'r', 0, 0.98, 0.0, 0.0}});
    for (double jd : {2451545.0, 2460000.5, 2300000.25}) {
        SCOPED_TRACE(jd);
        const auto e = astronomy::vsop_body(s, Body::Earth, jd);
        const auto sun = astronomy::vsop_sun(s, jd);
        ASSERT_TRUE(e && sun);
        EXPECT_NEAR(sun->lDeg, astronomy::reduceDegrees(e->lDeg + 180), 1e-12);
        EXPECT_EQ(sun->bDeg, -e->bDeg);
        EXPECT_EQ(sun->rAu, e->rAu);
    }
}

TEST(LbrText, UsesTheGivenSeparatorAndPlanetLbrAPoint)
{
    const astronomy::Lbr p{123.45, -1.5e-7, 0.983};
    EXPECT_EQ(astronomy::lbr_text(p, ','), "123,45|-1,5E-07|0,983");
    EXPECT_EQ(astronomy::lbr_text(p, '.'), "123.45|-1.5E-07|0.983");
    std::string key = "l";
    EXPECT_DOUBLE_EQ(*astronomy::lbr_field(key, astronomy::lbr_text(p, '.')), 123.45);
}

TEST(LbrField, ReadsTheFieldOfEachKey)
{
    struct Case {
        const char* key;
        const char* upper;
        double value;
    };
    const Case cases[] = {
        {"L", "L", 12.5},   {"x", "X", 12.5},       {"ra", "RA", 12.5},   {"B", "B", -0.25},
        {"y", "Y", -0.25},  {"Decl", "DECL", -0.25}, {"r", "R", 1.5E-07}, {"z", "Z", 1.5E-07},
        {"dist", "DIST", 1.5E-07},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::string key = c.key;
        const auto v = astronomy::lbr_field(key, "12.5|-0.25|1.5E-07");
        ASSERT_TRUE(v.has_value());
        EXPECT_DOUBLE_EQ(*v, c.value);
        EXPECT_EQ(key, c.upper);  // the caller's key comes back upper-cased
    }
}

TEST(LbrField, RefusesUnknownKeysAndTextsWithoutTwoBars)
{
    struct Case {
        const char* what;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"unknown key", "Q", "1|2|3"},
        {"empty text", "R", ""},
        {"no bar", "DIST", "12.5"},
        {"one bar, third field", "R", "12.5|3"},
        {"one bar, first field", "L", "12.5|3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string key = c.key;
        EXPECT_FALSE(astronomy::lbr_field(key, c.text).has_value());
    }
    std::string key = "B";
    EXPECT_EQ(astronomy::lbr_field(key, "1|abc|3"), 0.0);  // a field without a number reads 0
}

// vsop87.chk prints l, b in radians and r in AU with ten decimals, for ten dates from
// J2000 back to 1099 per planet.
TEST(VsopCheckFile, FullPrecisionTermsGiveThePrintedValues)
{
    SKIP_IF_ABSENT(vsoptest::absentTheoryFiles());
    const VsopSeries series = vsoptest::fullSeries();
    const auto checks = vsoptest::readCheckFile();
    ASSERT_EQ(checks.size(), 80u);
    for (const auto& c : checks) {
        SCOPED_TRACE(std::string(astronomy::bodyCode(c.body)) + " JD " + std::to_string(c.jd));
        const auto raw = series.sumsRad(c.body, c.jd);
        ASSERT_TRUE(raw.has_value());
        EXPECT_NEAR(angleDiff(raw->lDeg, c.lRad), 0.0, 1e-10);
        EXPECT_NEAR(raw->bDeg, c.bRad, 1e-10);
        EXPECT_NEAR(raw->rAu, c.rAu, 1e-10);
        // The degree position carries the same value.
        const auto p = series.heliocentric(c.body, c.jd);
        EXPECT_NEAR(angleDiff(p->lDeg * std::numbers::pi / 180, c.lRad), 0.0, 2e-10);
    }
}

// A table whose A, B, C were rounded to single precision gives positions that differ from the
// check file by no more than the first-order effect of that rounding.
TEST(VsopCheckFile, SinglePrecisionTableStaysWithinItsRoundingBound)
{
    SKIP_IF_ABSENT(vsoptest::absentTheoryFiles());
    const VsopSeries series(vsoptest::singlePrecisionTable());
    for (const auto& c : vsoptest::readCheckFile()) {
        SCOPED_TRACE(std::string(astronomy::bodyCode(c.body)) + " JD " + std::to_string(c.jd));
        const double t = (c.jd - 2451545.0) / 365250.0;
        double bound[3] = {1e-10, 1e-10, 1e-10};
        for (const SeriesTerm& term : vsoptest::readBody(c.body)) {
            const double da = std::abs(static_cast<float>(term.a) - term.a);
            const double dphase = std::abs(static_cast<float>(term.b) - term.b)
                + std::abs(static_cast<float>(term.c) - term.c) * std::abs(t);
            bound[term.variable == 'l' ? 0 : term.variable == 'b' ? 1 : 2] +=
                std::pow(std::abs(t), term.power) * (da + std::abs(term.a) * dphase);
        }
        const auto raw = series.sumsRad(c.body, c.jd);
        ASSERT_TRUE(raw.has_value());
        EXPECT_LE(std::abs(angleDiff(raw->lDeg, c.lRad)), bound[0]);
        EXPECT_LE(std::abs(raw->bDeg - c.bRad), bound[1]);
        EXPECT_LE(std::abs(raw->rAu - c.rAu), bound[2]);
    }
}

// The shipped "plan.txt", read by the start-up loader's parser, holds every term of the theory
// files digit for digit: its series gives the same positions as the files.
TEST(VsopCheckFile, ShippedPlanFileHoldsTheWholeTheory)
{
    SKIP_IF_ABSENT(vsoptest::absentTheoryFiles());
    const auto lines = platform::readTextLines(std::filesystem::path(TOOLBOX_DATA_DIR) / "plan.txt");
    ASSERT_TRUE(lines) << "data/plan.txt not found";
    const VsopSeries shipped(shell::parseVsopTable(*lines));
    const VsopSeries files = vsoptest::fullSeries();
    for (int k = 0; k < astronomy::kBodyCount; ++k) {
        const auto body = static_cast<Body>(k);
        SCOPED_TRACE(std::string(astronomy::bodyCode(body)));
        EXPECT_EQ(shipped.termCount(body), files.termCount(body));
        for (double jd : {2451545.0, 2375839.5, 2460000.5}) {
            const auto a = shipped.sumsRad(body, jd);
            const auto b = files.sumsRad(body, jd);
            ASSERT_TRUE(a && b);
            EXPECT_NEAR(a->lDeg, b->lDeg, 1e-12);
            EXPECT_NEAR(a->bDeg, b->bDeg, 1e-12);
            EXPECT_NEAR(a->rAu, b->rAu, 1e-12);
        }
    }
}

#ifdef HAVE_LIBNOVA
// Ecliptic longitude and latitude (degrees) of the J2000 ecliptic and equinox carried to the
// ecliptic and equinox of `jd` (Meeus, Astronomical Algorithms, 21.5 to 21.7, starting epoch J2000).
void precessFromJ2000(double jd, double& lDeg, double& bDeg)
{
    constexpr double kArcsec = std::numbers::pi / (180.0 * 3600.0);
    constexpr double kDeg = std::numbers::pi / 180.0;
    const double t = (jd - 2451545.0) / 36525.0;
    const double eta = (47.0029 * t - 0.03302 * t * t + 0.000060 * t * t * t) * kArcsec;
    const double bigPi = 174.876384 * kDeg + (-869.8089 * t + 0.03536 * t * t) * kArcsec;
    const double p = (5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t) * kArcsec;
    const double l0 = lDeg * kDeg, b0 = bDeg * kDeg;
    const double a = std::cos(eta) * std::cos(b0) * std::sin(bigPi - l0) - std::sin(eta) * std::sin(b0);
    const double b = std::cos(b0) * std::cos(bigPi - l0);
    const double c = std::cos(eta) * std::sin(b0) + std::sin(eta) * std::cos(b0) * std::sin(bigPi - l0);
    lDeg = (p + bigPi - std::atan2(a, b)) / kDeg;
    bDeg = std::asin(c) / kDeg;
}

// libnova's FK5 shift (0.09") and the precession formula's error over +-4 centuries.
constexpr double kLibnovaToleranceDeg = 5e-5;  // 0.18"

// libnova's heliocentric coordinates on 400 random dates from 1600 to 2400. It evaluates the
// J2000 version of the theory (VSOP87B) and moves it to the FK5 frame: its L, B are carried
// to the equinox of date before comparing; R comes from the same theory.
TEST(VsopLibnova, AgreesOnRandomDates)
{
    SKIP_IF_ABSENT(vsoptest::absentTheoryFiles());
    const VsopSeries series = vsoptest::fullSeries();
    using NovaFn = void (*)(double, struct ln_helio_posn*);
    const NovaFn nova[astronomy::kBodyCount] = {
        ln_get_earth_helio_coords,   ln_get_mercury_helio_coords, ln_get_venus_helio_coords,
        ln_get_mars_helio_coords,    ln_get_jupiter_helio_coords, ln_get_saturn_helio_coords,
        ln_get_uranus_helio_coords,  ln_get_neptune_helio_coords,
    };
    std::mt19937 rng(20240101);
    std::uniform_real_distribution<double> dates(2305447.5, 2597641.5);
    for (int i = 0; i < 400; ++i) {
        const double jd = dates(rng);
        for (int k = 0; k < astronomy::kBodyCount; ++k) {
            SCOPED_TRACE("body " + std::to_string(k) + " JD " + std::to_string(jd));
            const auto ours = series.heliocentric(static_cast<Body>(k), jd);
            ASSERT_TRUE(ours.has_value());
            struct ln_helio_posn theirs {};
            nova[k](jd, &theirs);
            precessFromJ2000(jd, theirs.L, theirs.B);
            const double dl = std::remainder(ours->lDeg - theirs.L, 360.0);
            EXPECT_NEAR(dl, 0.0, kLibnovaToleranceDeg);
            EXPECT_NEAR(ours->bDeg, theirs.B, kLibnovaToleranceDeg);
            EXPECT_NEAR(ours->rAu, theirs.R, 1e-7 * theirs.R);
        }
    }
}
#else
TEST(VsopLibnova, AgreesOnRandomDates) { GTEST_SKIP() << reftool::absentLibrary("libnova", "libnova-dev"); }
#endif

}  // namespace
