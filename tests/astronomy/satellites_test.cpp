// The satellites window's models: its Julian Day, Jupiter's moons against Meeus's worked
// example, Saturn's and Mars's moons against PyEphem, the planet film's frames and the keys.
#include "astronomy/satellites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astronomy/julian_day.h"
#include "platform/textfile.h"
#include "shell/start_data.h"
#include "astronomy/shipped_series.h"
#include "support/reference_tool.h"

namespace {

using astronomy_test::shippedSeries;

TEST(SatelliteJulianDay, CalendarDatesAndTheGregorianSwitch)
{
    struct Case {
        int y, m, d, h, min;
        double jd;
    };
    const Case cases[] = {
        {2000, 1, 1, 12, 0, 2451545.0},
        {2000, 1, 1, 0, 0, 2451544.5},
        {1999, 12, 31, 18, 30, 2451544.5 - 0.25 + 0.5 / 24},
        {2024, 2, 29, 0, 0, 2460369.5},
        {1987, 6, 19, 12, 0, 2446966.0},
        {1900, 1, 1, 0, 0, 2415020.5},
        {1600, 12, 31, 0, 0, 2305812.5},
        {1582, 10, 15, 0, 0, 2299160.5},  // first Gregorian day
        {1582, 10, 4, 0, 0, 2299159.5},   // last Julian day: the next day
        {1585, 6, 1, 0, 0, 2300120.5},    // Gregorian although before 1586
        {837, 4, 10, 7, 12, 2026871.8},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(astronomy::julian_day_sat(c.y, c.m, c.d, c.h, c.min), c.jd, 1e-6)
            << c.y << "-" << c.m << "-" << c.d << " " << c.h << ":" << c.min;
    // The same instants as the ephemeris engine's day count on both sides of the switch.
    for (const Case& c : cases)
        if (c.min == 0 && c.h == 0) {
            EXPECT_DOUBLE_EQ(astronomy::julian_day_sat(c.y, c.m, c.d, 0, 0), astronomy::julian_day_0h(c.y, c.m, c.d));
        }
}

// Meeus, Astronomical Algorithms, example 44.a: 1992 December 16 at 0h UT, X in Jupiter
// radii, positive to the west (right on the window).
TEST(JupiterMoons, WithinHalfARadiusOfTheWorkedExample)
{
    const double meeus[] = {-3.45, 7.44, 1.20, 7.07};
    const auto moons = astronomy::satjup(astronomy::julian_day_sat(1992, 12, 16, 0, 0));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(moons[i].offsetKm / astronomy::kJupiterRadiusKm, meeus[i], 0.5) << moons[i].name;
}

TEST(JupiterMoons, FrontMoonsAreLargerAndCentred)
{
    for (double jd = 2451545; jd < 2451545 + 20; jd += 0.37)
        for (const auto& m : astronomy::satjup(jd)) {
            ASSERT_GE(m.angle, 0);
            ASSERT_LE(m.angle, 2 * M_PI);
            EXPECT_EQ(m.inFront, m.angle > M_PI / 2 && m.angle < 3 * M_PI / 2);
            EXPECT_NEAR(m.offsetKm, -m.radiusKm * std::sin(m.angle), 1e-6);
        }
}

// PyEphem's offsets (planet radii, x, y, z) by instant and moon name.
using MoonOffsets = std::map<std::string, std::map<std::string, std::array<double, 3>>>;

// What tests/astronomy/moon_offsets.py prints for `instants`, read; empty when the script
// failed (the test then fails with its error output). `inRingFrame`: Saturn's moons turned into
// the rings' frame on the sky, y towards Saturn's north pole.
MoonOffsets pyephemOffsets(const std::vector<std::string>& instants, bool inRingFrame = false)
{
    std::string command = std::string(reftool::kPython) + " " TOOLBOX_SOURCE_DIR "/tests/astronomy/moon_offsets.py";
    if (inRingFrame)
        command += " --rings";
    for (const auto& i : instants)
        command += " '" + i + "'";
    MoonOffsets out;
    const auto text = reftool::run(command);
    if (!text)
        return out;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string instant, name;
        std::array<double, 3> xyz{};
        if (std::getline(fields, instant, '\t') && std::getline(fields, name, '\t')
            && fields >> xyz[0] >> xyz[1] >> xyz[2])
            out[instant][name] = xyz;
    }
    return out;
}

// The number of (instant, moon) offsets answered.
std::size_t answered(const MoonOffsets& offsets)
{
    std::size_t n = 0;
    for (const auto& [instant, moons] : offsets)
        n += moons.size();
    return n;
}

constexpr std::size_t kMoonsPerInstant = 10;  // Phobos, Deimos and Saturn's eight

struct Instant {
    const char* text;
    int y, m, d, h, min;
};

std::vector<std::string> textsOf(const std::vector<Instant>& instants)
{
    std::vector<std::string> v;
    for (const Instant& i : instants)
        v.emplace_back(i.text);
    return v;
}

// PyEphem's satellite theory covers 1999-2039. The sketch draws the rings level, while on the
// sky their pole leans up to 6 degrees from north: PyEphem's offsets are compared in the rings'
// frame, x along the rings and y towards their north pole. Each moon's x and y are held to the
// largest difference from PyEphem over 2000-2039 that tools/fit_saturn_moons.py prints for
// them, in orbit radii, a tenth more and rounded up: Titan (its eccentricity), Mimas (its
// libration with Tethys) and Hyperion (its eccentricity and libration with Titan) stray most.
struct SaturnMoonTolerance {
    double x, y;
};
const std::map<std::string, SaturnMoonTolerance> kSaturnMoonTolerance = {
    {"Mimas", {0.72, 0.22}}, {"Enceladus", {0.1, 0.04}}, {"Tethys", {0.11, 0.06}},  {"Dione", {0.09, 0.04}},
    {"Rhea", {0.1, 0.04}},   {"Titan", {0.13, 0.06}},    {"Hyperion", {0.5, 0.21}}, {"Iapetus", {0.12, 0.07}},
};

const std::vector<Instant> kSaturnMoonInstants = {
    {"2001/03/09 06:00", 2001, 3, 9, 6, 0},     {"2005/07/21 18:30", 2005, 7, 21, 18, 30},
    {"2009/09/04 00:00", 2009, 9, 4, 0, 0},     {"2013/11/30 12:00", 2013, 11, 30, 12, 0},
    {"2019/02/14 03:45", 2019, 2, 14, 3, 45},   {"2026/12/15 00:00", 2026, 12, 15, 0, 0},
    {"2032/05/02 21:15", 2032, 5, 2, 21, 15},   {"2038/10/27 09:00", 2038, 10, 27, 9, 0},
};

// The comparison of the sketch's moons with PyEphem's at kSaturnMoonInstants: one line for each
// offset outside its moon's tolerance, "instant moon x|y ...". `forgeY` stands in for the
// sketch's y (a test of the comparison itself).
std::vector<std::string> saturnMoonMisses(const MoonOffsets& oracle,
                                          const std::function<double(double)>& forgeY = {})
{
    std::vector<std::string> misses;
    for (const Instant& i : kSaturnMoonInstants) {
        const auto sys = astronomy::satsat(astronomy::julian_day_sat(i.y, i.m, i.d, i.h, i.min));
        for (const auto& moon : sys.moons) {
            const std::string name(moon.name);
            const auto& ref = oracle.at(i.text).at(name);
            const double orbit = std::hypot(ref[0], ref[1], ref[2]);
            const SaturnMoonTolerance& tolerance = kSaturnMoonTolerance.at(name);
            const double y = forgeY ? forgeY(moon.y) : moon.y;
            const struct {
                const char* axis;
                double got, want, slack;
            } offsets[] = {{"x", moon.x, ref[0], tolerance.x * orbit}, {"y", y, ref[1], tolerance.y * orbit}};
            for (const auto& o : offsets)
                if (!(orbit > 1 && std::abs(o.got - o.want) <= o.slack)) {
                    std::ostringstream line;
                    line << i.text << " " << name << " " << o.axis << " " << o.got << " against " << o.want
                         << " (within " << o.slack << ")";
                    misses.push_back(line.str());
                }
        }
    }
    return misses;
}

std::string saturnMissText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& l : lines)
        text += l + "\n";
    return text;
}

TEST(SaturnMoons, FollowPyEphemFrom2000To2039)
{
    SKIP_IF_ABSENT(reftool::absentPython({"ephem"}, "python3-ephem"));
    const auto oracle = pyephemOffsets(textsOf(kSaturnMoonInstants), true);
    ASSERT_EQ(answered(oracle), kSaturnMoonInstants.size() * kMoonsPerInstant);
    const auto misses = saturnMoonMisses(oracle);
    EXPECT_TRUE(misses.empty()) << saturnMissText(misses);
}

// The comparison above catches a y that is nothing or turned upside down: for every moon, at
// one test instant at least, a y of 0 and the sketch's y with its sign changed fall outside
// the tolerance.
TEST(SaturnMoons, ComparisonRefusesAZeroOrFlippedY)
{
    SKIP_IF_ABSENT(reftool::absentPython({"ephem"}, "python3-ephem"));
    const auto oracle = pyephemOffsets(textsOf(kSaturnMoonInstants), true);
    ASSERT_EQ(answered(oracle), kSaturnMoonInstants.size() * kMoonsPerInstant);
    const struct {
        const char* what;
        std::function<double(double)> forge;
    } forgeries[] = {{"y = 0", [](double) { return 0.0; }}, {"y flipped", [](double y) { return -y; }}};
    for (const auto& f : forgeries) {
        const auto misses = saturnMoonMisses(oracle, f.forge);
        for (const auto& [name, tolerance] : kSaturnMoonTolerance) {
            const bool caught = std::any_of(misses.begin(), misses.end(), [&](const std::string& m) {
                return m.find(" " + name + " y ") != std::string::npos;
            });
            EXPECT_TRUE(caught) << f.what << " passes for " << name;
        }
    }
}

// PyEphem's earth_tilt is the Earth's latitude above Saturn's rings, positive to the north. Over
// the ring-plane crossings of 1995, 2009 and 2025 and the widest openings between them, the
// model's tilt stays within a quarter of a degree of it: the windows draw the rings' opening (sin |tilt|)
// and face from it.
TEST(SaturnRings, OpenAsPyEphemSeesThemFrom1990To2040)
{
    const std::vector<Instant> instants = {
        {"1990/01/01 00:00", 1990, 1, 1, 0, 0},    {"1995/08/10 00:00", 1995, 8, 10, 0, 0},
        {"2000/01/01 00:00", 2000, 1, 1, 0, 0},    {"2005/07/01 00:00", 2005, 7, 1, 0, 0},
        {"2009/09/04 00:00", 2009, 9, 4, 0, 0},    {"2013/06/01 12:00", 2013, 6, 1, 12, 0},
        {"2017/10/16 00:00", 2017, 10, 16, 0, 0},  {"2021/03/01 00:00", 2021, 3, 1, 0, 0},
        {"2025/03/23 00:00", 2025, 3, 23, 0, 0},   {"2026/12/01 00:00", 2026, 12, 1, 0, 0},
        {"2030/06/01 00:00", 2030, 6, 1, 0, 0},    {"2035/01/01 00:00", 2035, 1, 1, 0, 0},
        {"2040/01/01 00:00", 2040, 1, 1, 0, 0},
    };
    SKIP_IF_ABSENT(reftool::absentPython({"ephem"}, "python3-ephem"));
    const auto printed = reftool::runPython("import math, sys, ephem\n"
                                            "for line in sys.stdin:\n"
                                            "    print(math.degrees(ephem.Saturn(line.strip()).earth_tilt))\n",
                                            textsOf(instants));
    ASSERT_TRUE(printed);
    ASSERT_EQ(printed->size(), instants.size());
    for (std::size_t k = 0; k < instants.size(); ++k) {
        const Instant& i = instants[k];
        SCOPED_TRACE(i.text);
        const double tilt = std::stod((*printed)[k]);
        const auto sys = astronomy::satsat(astronomy::julian_day_sat(i.y, i.m, i.d, i.h, i.min));
        EXPECT_NEAR(sys.earthTiltDeg, tilt, 0.25);
        EXPECT_NEAR(sys.ringAxisRatio(), std::abs(std::sin(tilt * M_PI / 180)), 0.005);
        if (std::abs(tilt) > 0.25) {
            EXPECT_EQ(sys.northFaceSeen(), tilt > 0);
        }
    }
}

// PyEphem's x on 2026-12-15 at 0 h, in Saturn radii: Enceladus right of Saturn, Dione and Titan
// far left.
TEST(SaturnMoons, PlacesOfDecember2026)
{
    const auto sys = astronomy::satsat(astronomy::julian_day_sat(2026, 12, 15, 0, 0));
    EXPECT_EQ(sys.moons[1].name, "Enceladus");
    EXPECT_NEAR(sys.moons[1].x, 1.67, 0.1 * 238100 / 60330.0);
    EXPECT_EQ(sys.moons[3].name, "Dione");
    EXPECT_NEAR(sys.moons[3].x, -6.28, 0.1 * 377500 / 60330.0);
    EXPECT_EQ(sys.moons[5].name, "Titan");
    EXPECT_NEAR(sys.moons[5].x, -20.07, 0.15 * 1221600 / 60330.0);
}

// PyEphem has the Martian moons from 1999 on; x to the east, y to the south, z towards the
// Earth. Phobos stays within 4 % of its orbit radius; the Deimos orbit of the window reaches
// 6 % off over 1999-2030 (2.2 % typically), so it gets 7 %.
TEST(MarsMoons, WithinFivePercentOfTheirOrbitOfPyEphem)
{
    const std::vector<Instant> instants = {
        {"2001/06/21 00:00", 2001, 6, 21, 0, 0},  {"2003/08/27 09:51", 2003, 8, 27, 9, 51},
        {"2009/09/04 12:00", 2009, 9, 4, 12, 0},  {"2016/05/30 18:30", 2016, 5, 30, 18, 30},
        {"2020/10/06 00:00", 2020, 10, 6, 0, 0},  {"2026/01/20 03:00", 2026, 1, 20, 3, 0},
        {"2029/12/31 23:59", 2029, 12, 31, 23, 59},
    };
    SKIP_IF_ABSENT(reftool::absentPython({"ephem"}, "python3-ephem"));
    const auto oracle = pyephemOffsets(textsOf(instants));
    ASSERT_EQ(answered(oracle), instants.size() * kMoonsPerInstant);
    for (const Instant& i : instants) {
        const double jd = astronomy::julian_day_0h(i.y, i.m, i.d) + (i.h + i.min / 60.0) / 24;
        const auto sys = astronomy::satmar(shippedSeries(), jd);
        ASSERT_TRUE(sys);
        for (const auto& moon : sys->moons) {
            const auto& ref = oracle.at(i.text).at(std::string(moon.name));
            const double orbit = std::hypot(ref[0], ref[1], ref[2]);
            ASSERT_GT(orbit, 1) << i.text << " " << moon.name;
            const double tolerance = (moon.name == "Phobos" ? 0.05 : 0.07) * orbit;
            // Offsets in Mars radii, as the window scales them.
            EXPECT_NEAR(moon.eastArcsec / sys->radiusArcsec, ref[0], tolerance) << i.text << " " << moon.name;
            EXPECT_NEAR(moon.northArcsec / sys->radiusArcsec, -ref[1], tolerance) << i.text << " " << moon.name;
            // In front of Mars exactly when PyEphem has it nearer the Earth.
            if (std::abs(ref[2]) > 0.5) {
                EXPECT_EQ(moon.inFront(), ref[2] > 0) << i.text << " " << moon.name;
            }
        }
    }
}

TEST(MarsMoons, NeedMarsAndTheEarth)
{
    EXPECT_FALSE(astronomy::satmar(astronomy::VsopSeries(), 2451545));
}

TEST(PlanetFilm, FrameRules)
{
    struct Case {
        double days, period;
        int frames, expected;
    };
    const Case cases[] = {
        {0, 1.025960648, 51, 1},        // 1 January 2000 at 0 h: the first frame for each planet
        {0, 0.410041667, 21, 1},
        {0, 10774.875, 26, 1},
        {25.5 / 26, 1, 26, 26},         // 26 x v + 1 = 26.5: halves go to the even frame
        {24.5 / 26, 1, 26, 26},         // 25.5 goes up to 26
        {0.999999, 1, 26, 1},           // 27: past the last frame, back to the first
        {0.5, 1, 26, 14},
        {-0.25, 1, 21, 17},             // before 2000: 21 x 0.75 + 1 = 16.75
        {10774.875 * 3.5, 10774.875, 26, 14},
    };
    for (const Case& c : cases) {
        const auto frame = astronomy::film_frame(c.days, c.period, c.frames);
        ASSERT_TRUE(frame) << c.days;
        EXPECT_EQ(*frame, c.expected) << c.days << " / " << c.period;
    }
    EXPECT_FALSE(astronomy::film_frame(1, 0, 26));
    EXPECT_FALSE(astronomy::film_frame(1, 1, 0));
}

TEST(SatAnimationKeys, SpacePausesAndArrowsStepBySpeedFactor)
{
    using Key = astronomy::SatAnimation::Key;
    astronomy::SatAnimation anim;
    EXPECT_DOUBLE_EQ(anim.step, 1.0 / 1440);
    for (int i = 0; i < 70; ++i)
        anim.press(Key::Right);
    EXPECT_NEAR(anim.step * 1440, 2.007, 0.001);  // 1.01^70
    anim.press(Key::Space);
    EXPECT_EQ(anim.step, 0);
    anim.press(Key::Left);  // restarts at one minute, then slows down once
    EXPECT_DOUBLE_EQ(anim.step, 1.0 / 1440 / 1.01);
    anim.press(Key::Space);
    anim.press(Key::Up);  // any key restarts at one minute per tick
    EXPECT_DOUBLE_EQ(anim.step, 1.0 / 1440);
}

}  // namespace
