// Apparent places, nutation, obliquity and the angle and distance texts, against the worked
// examples of Meeus's Astronomical Algorithms (1991) and the ruled carries of the texts.
#include "astronomy/apparent.h"

#include <cmath>

#include <gtest/gtest.h>

#include "astronomy/formats.h"
#include "astronomy/nutation.h"
#include "platform/textfile.h"
#include "shell/start_data.h"
#include "astronomy/shipped_series.h"

namespace {

using astronomy::CoordMode;

using astronomy_test::shippedSeries;

// The fields of an apparent line: first, second, distance, diameter, magnitude.
std::vector<std::string> fields(const std::string& line)
{
    // Splits on every '|' and keeps the text after the last bar as a final piece, so four bars
    // give five fields, a line without a bar gives one field, and a trailing bar gives an empty
    // last field.
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
        out.push_back(line.substr(start, bar - start));
    out.push_back(line.substr(start));
    return out;
}

// Example 22.a: 1987 April 10, 0h TD.
TEST(Nutation, MeeusExample22a)
{
    const double jd = 2446895.5;
    // The nutation and obliquity functions return degrees, so each value is multiplied by 3600 and
    // compared in arc seconds.
    EXPECT_NEAR(astronomy::nutation_lon(jd) * 3600, -3.788, 0.0005);
    EXPECT_NEAR(astronomy::nutation_obl(jd) * 3600, 9.443, 0.0005);
    EXPECT_NEAR((astronomy::mean_obliquity(jd) - 23 - 26.0 / 60) * 3600, 27.407, 0.0005);
    // True obliquity is mean obliquity plus nutation in obliquity: 27.407" + 9.443" = 36.850"
    // above 23° 26'.
    EXPECT_NEAR((astronomy::true_obliquity(jd) - 23 - 26.0 / 60) * 3600, 36.850, 0.001);
}

// Example 25.b (the Sun, 1992 October 13.0 TD) and example 33.a (Venus, 1992 December 20.0
// TD): the exact 16-character fields.
TEST(ApparentLine, MeeusExamplesGiveTheirTexts)
{
    struct Case {
        const char* name;
        double jd;
        const char* ra;
        const char* dec;
    };
    // The expected texts are the 16-character fields; in the line each field is followed by a
    // blank before its bar.
    const Case cases[] = {
        {"Sun", 2448908.5, "   13h 13m 30.7s", "   -7° 47' 01.7\""},
        {"Venus", 2448976.5, "   21h 04m 41.5s", "  -18° 53' 16.8\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto line = astronomy::apparent_position_line(shippedSeries(), c.name, c.jd, CoordMode::Equatorial);
        ASSERT_TRUE(line.has_value());
        const auto f = fields(*line);
        // Five fields means the line holds exactly four bars.
        ASSERT_EQ(f.size(), 5u);
        EXPECT_EQ(f[0], std::string(c.ra) + " ");
        EXPECT_EQ(f[1], std::string(c.dec) + " ");
        // charCount counts the degree sign as one character, so "   -7° 47' 01.7\" " counts 17.
        EXPECT_EQ(astronomy::charCount(f[0]), 17u);
        EXPECT_EQ(astronomy::charCount(f[1]), 17u);
        // The first 36 characters hold the two coordinate fields.
        EXPECT_EQ(astronomy::leftChars(*line, 36), std::string(c.ra) + " |" + c.dec + " |");
    }
}

TEST(ApparentLine, DistanceDiameterAndMagnitudeFields)
{
    const astronomy::VsopSeries& s = shippedSeries();
    // Venus 1992-12-20: distance 0.910848 AU at 0h (Meeus 33.a), diameter 16.82"/0.9108 = 18.5",
    // magnitude -4.2 at a phase angle near 73 degrees.
    const auto venus = fields(*astronomy::apparent_position_line(s, "Venus", 2448976.5, CoordMode::Equatorial));
    // The distance is shown in millions of km: about 0.9108 AU × 149.597870 gives 136.26.
    EXPECT_EQ(venus[2], "  136.260615 km* ");
    EXPECT_EQ(venus[3], "  00' 18.5\" ");
    EXPECT_EQ(venus[4], " -4.2");
    const auto sun = fields(*astronomy::apparent_position_line(s, "Sun", 2448908.5, CoordMode::Equatorial));
    // The Sun and Saturn get " - " because visual_magnitude gives no value for either.
    EXPECT_EQ(sun[4], " - ");
    EXPECT_EQ(fields(*astronomy::apparent_position_line(s, "Saturn", 2448908.5, CoordMode::Equatorial))[4], " - ");
    EXPECT_EQ(fields(*astronomy::apparent_position_line(s, "Neptune", 2448976.5, CoordMode::Equatorial))[4], " +8.0");
}

TEST(ApparentLine, SunFirstPassDistanceIsTheEarthRadiusVector)
{
    const astronomy::VsopSeries& s = shippedSeries();
    const double jd = 2448908.5;
    const auto place = astronomy::apparent_place(s, "Sun", jd);
    ASSERT_TRUE(place.has_value());
    // The distance must be exactly the Earth's radius vector at jd itself, compared to the last
    // bit, not one taken at a light-time instant.
    EXPECT_DOUBLE_EQ(place->distanceAu, s.heliocentric(astronomy::Body::Earth, jd)->rAu);
    // Meeus 25.b: apparent longitude 199° 54' 21.8" (light time gives the -20.5" of aberration).
    EXPECT_NEAR(place->lonDeg, 199 + 54.0 / 60 + 21.8 / 3600, 0.5 / 3600);
    // At 1 AU the Sun's diameter shows 31' 59.3".
    EXPECT_EQ(astronomy::rightChars(*astronomy::format_angle(*astronomy::apparent_diameter("Sun", 1.0), "DMS", false), 10),
              " 31' 59.3\"");
}

TEST(ApparentLine, EclipticModeAndApparentEcliptic)
{
    const astronomy::VsopSeries& s = shippedSeries();
    const double jd = 2448976.5;
    const auto place = astronomy::apparent_place(s, "Mercury", jd);
    ASSERT_TRUE(place.has_value());
    const auto line = astronomy::apparent_position_line(s, "Mercury", jd, CoordMode::Ecliptic);
    // In ecliptic mode, longitude is written without a forced sign and latitude always with one,
    // each followed by the blank before its bar.
    EXPECT_EQ(fields(*line)[0], *astronomy::format_angle(place->lonDeg, "DMS", false) + " ");
    EXPECT_EQ(fields(*line)[1], *astronomy::format_angle(place->latDeg, "DMS", true) + " ");
    const auto ecl = astronomy::apparent_ecliptic(s, "Mercury", jd);
    ASSERT_TRUE(ecl.has_value());
    // The apparent ecliptic must give the very same doubles as apparent_place, so exact equality
    // is used.
    EXPECT_EQ(ecl->lonDeg, place->lonDeg);
    EXPECT_EQ(ecl->latDeg, place->latDeg);
    EXPECT_EQ(ecl->distanceAu, place->distanceAu);
    EXPECT_EQ(astronomy::coord_mode("EC"), CoordMode::Ecliptic);
    EXPECT_EQ(astronomy::coord_mode("EQ"), CoordMode::Equatorial);
    // An empty mode text falls back to equatorial.
    EXPECT_EQ(astronomy::coord_mode(""), CoordMode::Equatorial);
}

TEST(ApparentLine, NamesMatchLetterForLetter)
{
    const astronomy::VsopSeries& s = shippedSeries();
    // apparent_position_line matches body names with case, rejects a name it does not know, and
    // gives nothing from an empty series.
    EXPECT_FALSE(astronomy::apparent_position_line(s, "venus", 2448976.5, CoordMode::Equatorial));
    EXPECT_FALSE(astronomy::apparent_position_line(s, "Pluto", 2448976.5, CoordMode::Equatorial));
    EXPECT_FALSE(astronomy::apparent_position_line(astronomy::VsopSeries(), "Venus", 2448976.5, CoordMode::Equatorial));
    // The heliocentric line goes through the series' names, any case.
    EXPECT_EQ(*astronomy::heliocentric_line(s, "venus", 2448976.5), *astronomy::heliocentric_line(s, "Venus", 2448976.5));
    // The heliocentric line has no entry for the Sun.
    EXPECT_FALSE(astronomy::heliocentric_line(s, "Sun", 2448976.5));
}

TEST(HeliocentricLine, FieldsOfTheSeriesUncorrected)
{
    const astronomy::VsopSeries& s = shippedSeries();
    // Meeus 32.a, Venus 1992-12-20 from the whole theory: L 26.11412, B -2.62061, R 0.724603.
    const auto line = astronomy::heliocentric_line(s, "Venus", 2448976.5);
    ASSERT_TRUE(line.has_value());
    // The last field has no trailing blank or bar; 0.724603 AU × 149.597870 gives about 108.3987.
    EXPECT_EQ(*line, "   26° 06' 50.8\" |   -2° 37' 14.2\" |  108.398867 km*");
}

TEST(ApparentPlace, EquatorFromEclipticByQuadrant)
{
    struct Case {
        const char* what;
        double lon, lat;
        double ra, dec;
    };
    // With zero obliquity the equator is the ecliptic.
    const Case cases[] = {
        {"on the x axis", 0, 0, 0, 0},
        {"negative x axis", 180, 0, 180, 0},
        {"y axis", 90, 10, 90, 10},
        {"fourth quadrant", 300, -5, 300, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto eq = astronomy::equatorial_from_ecliptic(c.lon, c.lat, 0);
        EXPECT_NEAR(eq.raDeg, c.ra, 1e-9);
        EXPECT_NEAR(eq.decDeg, c.dec, 1e-9);
    }
    // Meeus 13.a: Pollux, lambda 113.215630, beta 6.684170, epsilon 23.4392911.
    const auto pollux = astronomy::equatorial_from_ecliptic(113.215630, 6.684170, 23.4392911);
    EXPECT_NEAR(pollux.raDeg, 116.328942, 1e-5);
    EXPECT_NEAR(pollux.decDeg, 28.026183, 1e-5);
}

TEST(ApparentPlace, MagnitudeAndPhase)
{
    // Meeus 41.a: Venus 1992-12-20, r 0.724604, Delta 0.910947, i 72.96 degrees, V -4.2.
    EXPECT_NEAR(astronomy::phase_angle(0.724604, 0.910947, 0.983824), 72.96, 0.01);
    EXPECT_NEAR(*astronomy::visual_magnitude("Venus", 0.724604, 0.910947, 72.96), -4.2, 0.05);
    EXPECT_FALSE(astronomy::visual_magnitude("Sun", 1, 1, 0));
    EXPECT_FALSE(astronomy::visual_magnitude("Saturn", 9.5, 9, 5));
    // With r of 0, the magnitude would need a logarithm of 0, so no value is given.
    EXPECT_FALSE(astronomy::visual_magnitude("Mars", 0, 1, 0));  // log of 0
    // With i = 0, -7.19 + 5 log10(10 × 10) = -7.19 + 10 = 2.81.
    EXPECT_NEAR(*astronomy::visual_magnitude("Uranus", 10, 10, 0), -7.19 + 10, 1e-12);
}

TEST(ApparentPlace, Fk5CorrectionAndHelpers)
{
    // Meeus 32.a/33.a: at Venus's place of 1992-12-20 the FK5 shifts are -0.09027" and +0.05535".
    EXPECT_NEAR(astronomy::fk5_delta_lon(2448976.5, 313.08102, -2.08474) * 3600, -0.09027, 0.0002);
    EXPECT_NEAR(astronomy::fk5_delta_lat(2448976.5, 313.08102) * 3600, 0.05535, 0.0002);
    EXPECT_DOUBLE_EQ(*astronomy::asin_deg(1), 90);
    EXPECT_DOUBLE_EQ(*astronomy::asin_deg(-1), -90);
    EXPECT_NEAR(*astronomy::asin_deg(0.5), 30, 1e-12);
    // An argument just above 1 is refused, not clamped to 90.
    EXPECT_FALSE(astronomy::asin_deg(1.0000001));
    EXPECT_DOUBLE_EQ(*astronomy::log_decimal(1000), 3);
    EXPECT_FALSE(astronomy::log_decimal(0));
    EXPECT_FALSE(astronomy::log_decimal(-2));
}

TEST(FormatAngle, CarriesAndSigns)
{
    struct Case {
        const char* what;
        double value;
        const char* form;
        bool signedAlways;
        const char* text;
    };
    const Case cases[] = {
        {"hours just below 24h", 359.999, "HMS", false, "   23h 59m 59.8s"},
        {"negative half degree", -0.5, "DMS", true, "   -0° 30' 00.0\""},
        {"plus sign when asked", 12.5, "DMS", true, "  +12° 30' 00.0\""},
        {"no sign for positive values", 123.751861, "DMS", false, "  123° 45' 06.7\""},
        {"59.96 s carry into the minute", 10 + 59.0 / 60 + 59.96 / 3600, "DMS", false, "   11° 00' 00.0\""},
        {"59.95 s carry too (rounded first)", 10 + 59.0 / 60 + 59.95 / 3600, "DMS", false, "   11° 00' 00.0\""},
        {"59.94 s stay", 10 + 59.0 / 60 + 59.94 / 3600, "DMS", false, "   10° 59' 59.9\""},
        {"24h wraps to 0h", 359.99999, "H", false, "   00h 00m 00.0s"},
        {"degrees do not wrap", 359.99999, "DMS", false, "  360° 00' 00.0\""},
        {"form in any case with blanks", 15, " dms ", false, "   15° 00' 00.0\""},
        {"any other form is hours", 15, "x", false, "   01h 00m 00.0s"},
        {"hours of a negative angle", -15, "H", false, "  -01h 00m 00.0s"},
        {"long texts are kept whole", 123456.5, "DMS", true, "+123456° 30' 00.0\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto text = astronomy::format_angle(c.value, c.form, c.signedAlways);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.text);
    }
    // The last argument replaces the decimal point.
    EXPECT_EQ(*astronomy::format_angle(-7.5, "DMS", true, ','), "   -7° 30' 00,0\"");
    // NaN and infinity give no text.
    EXPECT_FALSE(astronomy::format_angle(std::nan(""), "DMS", false));
    EXPECT_FALSE(astronomy::format_angle(INFINITY, "H", false));
}

TEST(FormatDistance, SixDecimalsWidenedNeverCut)
{
    struct Case {
        const char* what;
        double au;
        char sep;
        const char* text;
    };
    const Case cases[] = {
        {"one astronomical unit, comma", 1.0, ',', " 149,597870 km*"},
        {"short distance padded", 0.0025, '.', "   0.373995 km*"},
        {"beyond 10,000 million km widens", 100.0, '.', "14959.787000 km*"},
        {"below 10 km seven decimals", 5.0 / astronomy::kKmPerAu, '.', "  0.0000050 km*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(*astronomy::format_distance(c.au, c.sep), c.text);
    }
    // An infinite distance gives no text.
    EXPECT_FALSE(astronomy::format_distance(INFINITY));
}

}  // namespace
