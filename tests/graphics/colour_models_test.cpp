// Colour-model conversions: worked rows, model-to-RGB conversions, round trips, the strip and
// wheel colours, and 5,000 random colours beside Python's colorsys and npm color-convert.
#include "graphics/colour_models.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "graphics/named_colours.h"
#include "support/reference_tool.h"

namespace {

using graphics::ColourConverter;

// Fills bars 0 to 2 with red, green and blue, then has rgb2all derive every other model's bars
// from them. Most tests start from this state.
ColourConverter fromRgb(int r, int g, int b)
{
    ColourConverter c;
    c.bars[graphics::kRed] = r;
    c.bars[graphics::kGreen] = g;
    c.bars[graphics::kBlue] = b;
    c.rgb2all();
    return c;
}

// Bars 0, 1 and 2 hold red, green and blue, as fromRgb and the worked rows set them.
std::array<int, 3> rgbOf(const ColourConverter& c) { return {c.bars[0], c.bars[1], c.bars[2]}; }

// Expected bars after rgb2all. The loops read cmy as bars 9 to 11 and cmyk as bars 12 to 15, in
// array order.
struct RgbRow {
    int r, g, b;
    int hls[3];  // bars 3, 4, 5: S, L, H
    int hsv[3];  // bars 6, 7, 8: H, S, V
    int cmy[3];
    int cmyk[4];
    const char* hex;
};

// Worked rows: 51, 102, 153 has an HLS saturation of 127.4999... (127); pure red's lightness
// 127.5 rounds to 128; 255, 0, 1 has hue 359.76, written 0 on both hue bars.
constexpr RgbRow kRows[] = {
    {255, 0, 0, {255, 128, 0}, {0, 255, 255}, {0, 255, 255}, {0, 255, 255, 0}, "#FF0000"},
    {255, 128, 0, {255, 128, 30}, {30, 255, 255}, {0, 127, 255}, {0, 127, 255, 0}, "#FF8000"},
    {51, 102, 153, {127, 102, 210}, {210, 170, 153}, {204, 153, 102}, {170, 85, 0, 102}, "#336699"},
    {128, 128, 128, {0, 128, 0}, {0, 0, 128}, {127, 127, 127}, {0, 0, 0, 127}, "#808080"},
    {0, 0, 0, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {0, 0, 0, 255}, "#000000"},
    {255, 255, 255, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}, {0, 0, 0, 0}, "#FFFFFF"},
    {255, 0, 1, {255, 128, 0}, {0, 255, 255}, {0, 255, 254}, {0, 255, 254, 0}, "#FF0001"},
};

// Each worked row is checked on every bar from 3 to 15, on the hex text and on the preview colour.
// The hue bars start at 77, so rows whose expected hue is 0 show that rgb2all writes the hue
// itself.
TEST(ColourModels, RgbToAllModelsMatchesWorkedRows)
{
    for (const RgbRow& row : kRows) {
        SCOPED_TRACE(row.hex);
        ColourConverter c;
        c.bars[graphics::kHlsHue] = 77;  // a hue left from before must not survive
        c.bars[graphics::kHsvHue] = 77;
        c.bars[0] = row.r;
        c.bars[1] = row.g;
        c.bars[2] = row.b;
        c.rgb2all();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.bars[3 + i], row.hls[i]) << "bar " << 3 + i;
            EXPECT_EQ(c.bars[6 + i], row.hsv[i]) << "bar " << 6 + i;
            EXPECT_EQ(c.bars[9 + i], row.cmy[i]) << "bar " << 9 + i;
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.bars[12 + i], row.cmyk[i]) << "bar " << 12 + i;
        EXPECT_EQ(c.hx, row.hex);
        EXPECT_EQ(c.preview, platform::vbRgb(row.r, row.g, row.b));
    }
}

// Each case sets only its model's bars, then calls change with one bar of that model, and RGB must
// be rebuilt from that model. In HLS orange, the lightness 128 gives 2 × 128 / 255 − 1 = 1/255 as
// the low level, so blue comes back 1, not 0. The two HSV sector-5 cases land on exact halves, and
// each goes to its even neighbour.
TEST(ColourModels, EachModelConvertsToRgb)
{
    struct Case {
        const char* what;
        int bar;                       // the moved bar
        std::vector<std::pair<int, int>> set;  // bar, value
        std::array<int, 3> rgb;
    };
    const Case cases[] = {
        {"HLS orange", graphics::kHlsHue, {{3, 255}, {4, 128}, {5, 30}}, {255, 128, 1}},
        {"HLS grey ignores the hue", graphics::kHlsHue, {{3, 0}, {4, 128}, {5, 200}}, {128, 128, 128}},
        {"HLS light blue", graphics::kHlsLightness, {{3, 255}, {4, 191}, {5, 240}}, {127, 127, 255}},
        {"HSV sector 5, 127.5 to 128", graphics::kHsvHue, {{6, 330}, {7, 255}, {8, 255}}, {255, 0, 128}},
        {"HSV sector 5, 126.5 to 126", graphics::kHsvHue, {{6, 330}, {7, 255}, {8, 253}}, {253, 0, 126}},
        {"HSV value 0 is black", graphics::kHsvValue, {{6, 120}, {7, 255}, {8, 0}}, {0, 0, 0}},
        {"CMY", graphics::kCmyCyan, {{9, 204}, {10, 153}, {11, 102}}, {51, 102, 153}},
        {"CMYK", graphics::kCmykBlack, {{12, 170}, {13, 85}, {14, 0}, {15, 102}}, {51, 102, 153}},
        {"CMYK full black", graphics::kCmykBlack, {{12, 255}, {13, 255}, {14, 0}, {15, 255}}, {0, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ColourConverter c;
        for (auto [bar, value] : k.set)
            c.bars[static_cast<std::size_t>(bar)] = value;
        c.change(k.bar);
        EXPECT_EQ(rgbOf(c), k.rgb);
    }
}

// Lightness (M + m) / 2 is an exact half when M + m is odd.
TEST(ColourModels, HalvesGoToTheEvenStep)
{
    // Each pair is a colour and its expected lightness bar. (0+1)/2 = 0.5 gives 0, 3/2 = 1.5 gives
    // 2, 5/2 = 2.5 gives 2, 201/2 = 100.5 gives 100 and 255/2 = 127.5 gives 128. Each half goes to
    // the even whole number.
    const std::pair<std::array<int, 3>, int> cases[] = {
        {{0, 0, 1}, 0}, {{0, 0, 3}, 2}, {{0, 5, 0}, 2}, {{201, 7, 0}, 100}, {{255, 0, 0}, 128},
    };
    for (const auto& [rgb, lightness] : cases)
        EXPECT_EQ(fromRgb(rgb[0], rgb[1], rgb[2]).bars[graphics::kHlsLightness], lightness) << rgb[2];
}

// A grey has saturation 0, so an HLS hue of 200 cannot move RGB. After change, both the HLS and
// the HSV hue bars read 0.
TEST(ColourModels, GreyResetsBothHueBars)
{
    ColourConverter c = fromRgb(128, 128, 128);
    c.bars[graphics::kHlsHue] = 200;
    c.change(graphics::kHlsHue);
    EXPECT_EQ(rgbOf(c), (std::array<int, 3>{128, 128, 128}));
    EXPECT_EQ(c.bars[graphics::kHlsHue], 0);
    EXPECT_EQ(c.bars[graphics::kHsvHue], 0);
}

// The expectations trace a hue curve for fonc(m1, m2, hue). Below 60 it ramps up, from 60 to 180
// it holds m2, it ramps down to 240, then it holds m1. So 30 and 210 sit halfway at 0.5. Hues of
// 390 and −330 are folded into one turn first.
TEST(ColourModels, FoncFoldsOneTurnAndInterpolates)
{
    EXPECT_DOUBLE_EQ(graphics::fonc(0.2, 0.8, 30), 0.5);
    EXPECT_DOUBLE_EQ(graphics::fonc(0.2, 0.8, 390), 0.5);  // 390 - 360
    EXPECT_DOUBLE_EQ(graphics::fonc(0.2, 0.8, -330), 0.5); // -330 + 360
    EXPECT_DOUBLE_EQ(graphics::fonc(0.2, 0.8, 100), 0.8);
    EXPECT_DOUBLE_EQ(graphics::fonc(0.2, 0.8, 210), 0.5);
    EXPECT_DOUBLE_EQ(graphics::fonc(0.2, 0.8, 300), 0.2);
}

// Every colour through each model and back to RGB.
TEST(ColourModels, RoundTripsStayCloseToTheColour)
{
    // The fixed seed makes the 20,000 colours the same on every run, so a failure can be
    // reproduced.
    std::mt19937 random(29);
    std::uniform_int_distribution<int> component(0, 255);
    int worst[4] = {0, 0, 0, 0};  // HLS, HSV, CMY, CMYK
    for (int n = 0; n < 20000; ++n) {
        const int r = component(random), g = component(random), b = component(random);
        const ColourConverter all = fromRgb(r, g, b);
        const int models[4] = {graphics::kHlsHue, graphics::kHsvHue, graphics::kCmyCyan, graphics::kCmykBlack};
        for (int m = 0; m < 4; ++m) {
            // A copy of the fully converted colour is rebuilt through one model alone. worst
            // keeps, for each model, the largest difference of any component from the original.
            ColourConverter back = all;
            back.change(models[m]);
            const auto rgb = rgbOf(back);
            for (int i = 0; i < 3; ++i)
                worst[m] = std::max(worst[m], std::abs(rgb[static_cast<std::size_t>(i)] - std::array{r, g, b}[static_cast<std::size_t>(i)]));
        }
    }
    // A hue kept in whole degrees moves a component by up to 255 x 0.5 / 60 = 2.1 steps; the
    // rounded HLS saturation and lightness add one more. CMY is exact, CMYK within one step.
    EXPECT_LE(worst[0], 3);
    EXPECT_LE(worst[1], 2);
    EXPECT_EQ(worst[2], 0);
    EXPECT_LE(worst[3], 1);
}

// teinte reads its argument as a fraction of a turn in 255 steps, so 85 is 120°, 170 is 240° and
// 255 wraps back to red. The second argument of teint1 blends from white at 0 to the full hue at
// 255, so yellow at 128 keeps blue at 255 − 128 = 127.
TEST(ColourModels, HueStripAndWheelColours)
{
    EXPECT_EQ(graphics::teinte(0), platform::vbRgb(255, 0, 0));
    EXPECT_EQ(graphics::teinte(255), platform::vbRgb(255, 0, 0));
    EXPECT_EQ(graphics::teinte(85), platform::vbRgb(0, 255, 0));   // 120 degrees
    EXPECT_EQ(graphics::teinte(170), platform::vbRgb(0, 0, 255));  // 240 degrees
    EXPECT_EQ(graphics::teint1(0, 255), platform::vbRgb(255, 0, 0));
    EXPECT_EQ(graphics::teint1(200, 0), platform::vbRgb(255, 255, 255));
    EXPECT_EQ(graphics::teint1(60, 128), platform::vbRgb(255, 255, 127));

    EXPECT_EQ(graphics::gradientColour(graphics::kCmykBlack, 255), platform::vbRgb(0, 0, 0));
    EXPECT_EQ(graphics::gradientColour(graphics::kCmyMagenta, 55), platform::vbRgb(255, 200, 255));
    EXPECT_EQ(graphics::gradientColour(graphics::kHsvSaturation, 9), platform::vbRgb(9, 9, 9));

    // The wheel is centred at (255, 255) with radius 255, and y grows downwards. (510, 255) is hue
    // 0 at full saturation. (0, 0) lies √2 × 255 from the centre, outside the wheel, so it has no
    // colour.
    EXPECT_EQ(graphics::wheelColourAt(255, 255), platform::vbRgb(255, 255, 255));
    EXPECT_EQ(graphics::wheelColourAt(510, 255), platform::vbRgb(255, 0, 0));
    EXPECT_EQ(graphics::wheelColourAt(255, 510), platform::vbRgb(128, 255, 0));  // 90 degrees, downwards
    EXPECT_FALSE(graphics::wheelColourAt(0, 0).has_value());

    // Cyan's marker lands at the wheel's left edge, level with the centre, and reading the wheel
    // there gives cyan back.
    const ColourConverter cyan = fromRgb(0, 255, 255);
    const auto at = graphics::wheelPoint(cyan.markerHue, cyan.markerSaturation);
    EXPECT_NEAR(at.x, 0, 1e-9);
    EXPECT_NEAR(at.y, 255, 1e-9);
    EXPECT_EQ(graphics::wheelColourAt(at.x, at.y), platform::vbRgb(0, 255, 255));
}

// The table keeps the same name on two rows with different colours: maroon at 105 and at 106.
TEST(ColourModels, NamedColourTable)
{
    const auto& t = graphics::couleurs_nommees();
    ASSERT_EQ(t.size(), 207u);
    EXPECT_STREQ(t[0].nom, "alice_blue");
    EXPECT_STREQ(t[105].nom, "maroon");
    EXPECT_EQ((std::array{t[105].r, t[105].g, t[105].b}), (std::array{176, 48, 96}));
    EXPECT_STREQ(t[106].nom, "maroon");
    EXPECT_EQ((std::array{t[106].r, t[106].g, t[106].b}), (std::array{128, 0, 0}));
    EXPECT_STREQ(t[206].nom, "zinc_white");
}

// ---- 5,000 random colours beside independent implementations ----

std::vector<std::array<int, 3>> randomColours()
{
    // The seed is fixed, so Python and Node see the same 5,000 colours. The first two are replaced
    // with worked rows, so both outside tools cover them.
    std::mt19937 random(5000);
    std::uniform_int_distribution<int> component(0, 255);
    std::vector<std::array<int, 3>> colours(5000);
    for (auto& c : colours)
        c = {component(random), component(random), component(random)};
    colours[0] = {255, 0, 1};  // hue 359.76
    colours[1] = {51, 102, 153};
    return colours;
}

// Each line is "r g b", the form both outside scripts read from standard input.
std::vector<std::string> asLines(const std::vector<std::array<int, 3>>& colours)
{
    std::vector<std::string> lines;
    for (const auto& c : colours)
        lines.push_back(std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]));
    return lines;
}

// A bar value against an outside value on the bar's scale, rounded halves to even like
// Python's round(); a hue of 360 is 0. Lightness and value come from the same floating-point
// steps on both sides and must agree exactly. Hue and saturation take other steps in colorsys
// (h / 6 % 1, 2 - sum), so within 1e-9 of a half either neighbour is accepted.
void expectBar(int bar, double outside, bool hue, bool sameSteps, const std::string& what)
{
    // nearbyint in the default rounding mode sends halves to even, as Python's round() does.
    double rounded = std::nearbyint(outside);
    // A hue such as 359.76 rounds to 360, and that is written as 0, as in the worked row 255, 0,
    // 1.
    if (hue && rounded >= 360)
        rounded -= 360;
    const double frac = outside - std::floor(outside);
    // Within 1e-9 of a half, the floor and the next step are both accepted, and the next step
    // after 359 wraps to 0.
    if (!sameSteps && std::abs(frac - 0.5) < 1e-9) {
        const double low = std::floor(outside), high = hue && low + 1 >= 360 ? 0 : low + 1;
        EXPECT_TRUE(bar == low || bar == high) << what << " outside " << outside;
        return;
    }
    EXPECT_EQ(bar, rounded) << what << " outside " << outside;
}

TEST(ColourModels, AgreesWithPythonColorsys)
{
    const auto colours = randomColours();
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    // The script scales hue by 360 and the other values by 255 to match the bars' scales. It
    // prints six values per colour, in the order they are read below.
    const auto out = reftool::runPython(
        "import sys, colorsys\n"
        "for line in sys.stdin:\n"
        "    r, g, b = (int(v) / 255 for v in line.split())\n"
        "    h, l, s = colorsys.rgb_to_hls(r, g, b)\n"
        "    hv, sv, v = colorsys.rgb_to_hsv(r, g, b)\n"
        "    print(repr(h * 360), repr(l * 255), repr(s * 255), repr(hv * 360), repr(sv * 255), repr(v * 255))\n",
        asLines(colours));
    ASSERT_TRUE(out);
    // There must be exactly one output line for each input colour.
    ASSERT_EQ(out->size(), colours.size());
    for (std::size_t n = 0; n < colours.size(); ++n) {
        const auto& [r, g, b] = colours[n];
        const ColourConverter c = fromRgb(r, g, b);
        std::istringstream line((*out)[n]);
        double h, l, s, hv, sv, v;
        line >> h >> l >> s >> hv >> sv >> v;
        const std::string what = (*out)[n] + " for " + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
        // Only lightness and value are compared with sameSteps true. The hue and saturation bars
        // may take either neighbour of an exact half.
        expectBar(c.bars[graphics::kHlsHue], h, true, false, "HLS hue " + what);
        expectBar(c.bars[graphics::kHlsLightness], l, false, true, "HLS lightness " + what);
        expectBar(c.bars[graphics::kHlsSaturation], s, false, false, "HLS saturation " + what);
        expectBar(c.bars[graphics::kHsvHue], hv, true, false, "HSV hue " + what);
        expectBar(c.bars[graphics::kHsvSaturation], sv, false, false, "HSV saturation " + what);
        expectBar(c.bars[graphics::kHsvValue], v, false, true, "HSV value " + what);
    }
}

TEST(ColourModels, AgreesWithNpmColorConvert)
{
    SKIP_IF_ABSENT(reftool::absentNpm("color-convert"));
    // The package's path goes into require, so Node loads that copy of color-convert.
    const auto package = reftool::npmPackage("color-convert");
    const auto colours = randomColours();
    std::string input;
    for (const auto& line : asLines(colours))
        input += line + '\n';
    // Unrounded CMYK in percent; CMY is the CMYK colour with its black put back in.
    const auto out = reftool::run(
        "node -e \"const cc = require('" + package->string() + "');"
        "const lines = require('fs').readFileSync(0, 'utf8').trim().split('\\n');"
        "for (const l of lines) { const [c, m, y, k] = cc.rgb.cmyk.raw(l.split(' ').map(Number));"
        "const K = k / 100, cmy = [c, m, y].map(v => (v / 100) * (1 - K) + K);"
        "console.log([c, m, y, k].map(v => v * 2.55).concat(cmy.map(v => v * 255)).join(' ')); }\"",
        input);
    ASSERT_TRUE(out.has_value());
    std::istringstream lines(*out);
    std::size_t n = 0;
    // n counts the colours that got an output line. The final check needs every colour to have
    // one.
    for (std::string line; std::getline(lines, line) && n < colours.size(); ++n) {
        const auto& [r, g, b] = colours[n];
        const ColourConverter ours = fromRgb(r, g, b);
        std::istringstream values(line);
        // The script prints C, M, Y and K in percent times 2.55, then the rebuilt CMY times 255.
        // That gives bars 12 to 15, then 9 to 11.
        for (int bar : {12, 13, 14, 15, 9, 10, 11}) {
            double v;
            values >> v;
            // Ours is rounded to whole steps: within half a step of the unrounded value.
            EXPECT_LE(std::abs(ours.bars[static_cast<std::size_t>(bar)] - v), 0.5 + 1e-6)
                << "bar " << bar << " for " << r << "," << g << "," << b;
        }
        // Returns after the first colour with a failure, so one wrong conversion stops here rather
        // than repeating over every later line.
        if (HasFailure())
            return;
    }
    EXPECT_EQ(n, colours.size());
}

}  // namespace
