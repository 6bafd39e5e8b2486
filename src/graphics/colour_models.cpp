/*
 * Converts colours between the sixteen scroll-bar values of five models, always by way of RGB.
 * Each model-to-RGB method reads its own bars into the working fractions and writes bars 0-2.
 * rgb2all then reads bars 0-2 back and rewrites every other bar, the hex text, the preview colour
 * and the wheel marker. change runs these two steps in that order for whichever bar moved. The
 * free functions paint the hue strip, the gradient strips and the wheel through the same hexcone
 * sector table, and read and write hexadecimal colour text.
 */
#include "graphics/colour_models.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/text_util.h"

namespace graphics {

namespace {

// Halves go to the even neighbour (127.5 gives 128, 126.5 gives 126).
int roundEven(double x) { return static_cast<int>(std::nearbyint(x)); }

// Components as fractions, 0 to 1 for the colours the bars can give.
struct Rgb {
    double r, g, b;
};

// The sector table of the hexcone model.
Rgb hsvToRgb(double hue, double s, double v)
{
    if (s == 0)
        return {v, v, v};
    // i picks one of six 60-degree sectors and f is the position inside it; for hue 200, s 1, v 1:
    // i 3, f 0.333, p 0, q 0.667, giving {0, 0.667, 1}.
    const int i = static_cast<int>(std::floor(hue / 60));
    const double f = hue / 60 - i;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

// Each fraction is scaled to 0..255 with half-to-even rounding; nothing is clamped here.
platform::VbColour toColour(const Rgb& c)
{
    return platform::vbRgb(roundEven(c.r * 255), roundEven(c.g * 255), roundEven(c.b * 255));
}

}  // namespace

int barMaximum(int bar) { return bar == kHlsHue || bar == kHsvHue ? 359 : 255; }

// Folds at most one turn back, so 400 becomes 40 and -120 becomes 240. The result then rises from
// q1 to q2 over 0-60 degrees, stays at q2 up to 180, falls back over 180-240 and is q1 beyond
// that. With q1 0 and q2 1, hue 30 gives 0.5.
double fonc(double q1, double q2, double hue)
{
    if (hue >= 360)
        hue -= 360;
    else if (hue < 0)
        hue += 360;
    if (hue < 60)
        return q1 + (q2 - q1) * hue / 60;
    if (hue < 180)
        return q2;
    if (hue < 240)
        return q1 + (q2 - q1) * (240 - hue) / 60;
    return q1;
}

// Rounds half to even, so 0.5 becomes 127.5 and is stored as 128.
void ColourConverter::writeFraction(int bar, double x) { bars[static_cast<std::size_t>(bar)] = roundEven(x * 255); }

void ColourConverter::writeRgb()
{
    writeFraction(kRed, r);
    writeFraction(kGreen, g);
    writeFraction(kBlue, b);
}

void ColourConverter::writeHue(int bar, double degrees)
{
    const int h = roundEven(degrees);
    // 359.5 and above rounds to 360, one turn: the bar shows 0.
    bars[static_cast<std::size_t>(bar)] = h >= 360 ? 0 : h;
}

// m2 is the upper and m1 the lower end of the interpolation; L 0.5 and S 1 give m2 1 and m1 0. Red
// is sampled 120 degrees ahead of the hue and blue 120 behind, so H 0 gives fonc at 120, 0 and
// 240: r 1, g 0, b 0.
void ColourConverter::tls2rgb()
{
    H = bars[kHlsHue];
    L = bars[kHlsLightness] / 255.0;
    S = bars[kHlsSaturation] / 255.0;
    const double m2 = L <= 0.5 ? L * (1 + S) : L + S - L * S;
    const double m1 = 2 * L - m2;
    // Without saturation the hue plays no part and the result is a grey at the lightness.
    if (S == 0) {
        r = g = b = L;
    } else {
        r = fonc(m1, m2, H + 120);
        g = fonc(m1, m2, H);
        b = fonc(m1, m2, H - 120);
    }
    writeRgb();
}

void ColourConverter::tsv2rgb()
{
    H = bars[kHsvHue];
    S = bars[kHsvSaturation] / 255.0;
    V = bars[kHsvValue] / 255.0;
    const Rgb rgb = hsvToRgb(H, S, V);
    r = rgb.r;
    g = rgb.g;
    b = rgb.b;
    writeRgb();
}

void ColourConverter::cmj2rgb()
{
    r = 1 - bars[kCmyCyan] / 255.0;
    g = 1 - bars[kCmyMagenta] / 255.0;
    b = 1 - bars[kCmyYellow] / 255.0;
    writeRgb();
}

// Each ink is combined with black as x(1 - k) + k and capped at 1 before it is complemented; cyan
// 1 with black 0.5 gives 1, so r 0.
void ColourConverter::cmjn2rgb()
{
    c = bars[kCmykCyan] / 255.0;
    m = bars[kCmykMagenta] / 255.0;
    y = bars[kCmykYellow] / 255.0;
    k = bars[kCmykBlack] / 255.0;
    r = 1 - std::min(1.0, c * (1 - k) + k);
    g = 1 - std::min(1.0, m * (1 - k) + k);
    b = 1 - std::min(1.0, y * (1 - k) + k);
    writeRgb();
}

// Starts from the rounded bars 0-2, not from the fractions left by a previous conversion. The
// working values are overwritten model by model, so c, m, y end as CMY and H, S as HSV.
void ColourConverter::rgb2all()
{
    r = bars[kRed] / 255.0;
    g = bars[kGreen] / 255.0;
    b = bars[kBlue] / 255.0;
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    const double d = mx - mn;
    L = (mx + mn) / 2;

    // HLS; red is tested before green when two components share the maximum.
    if (d < 0.0000001) {
        H = 0;
        S = 0;
    } else {
        // Saturation is measured against lightness below the midpoint and against its complement
        // above it. Pure red (1, 0, 0) gives L 0.5 and S 1 / (2 - 1) = 1.
        S = L < 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
        // The distance of each component from the maximum, in units of d; pure red gives bc 1 and
        // gc 1, so H 0.
        const double rc = (mx - r) / d, gc = (mx - g) / d, bc = (mx - b) / d;
        if (r == mx)
            H = bc - gc;
        else if (g == mx)
            H = 2 + rc - bc;
        else
            H = 4 + gc - rc;
        // H is counted in sixths of a turn, and a red-sector value below zero wraps: (1, 0, 0.5)
        // gives (0.5 - 1) * 60 = -30, stored as 330.
        H *= 60;
        if (H < 0)
            H += 360;
    }
    writeHue(kHlsHue, H);
    writeFraction(kHlsLightness, L);
    writeFraction(kHlsSaturation, S);

    // CMYK.
    k = std::min({1 - r, 1 - g, 1 - b});
    // Only black reaches k 1, and there the division by 1 - k would be by zero.
    if (k == 1) {
        c = m = y = 0;
    } else {
        // For (0.5, 0.25, 0): k 0.5, c 0, m 0.5, y 1.
        c = (1 - r - k) / (1 - k);
        m = (1 - g - k) / (1 - k);
        y = (1 - b - k) / (1 - k);
    }
    writeFraction(kCmykCyan, c);
    writeFraction(kCmykMagenta, m);
    writeFraction(kCmykYellow, y);
    writeFraction(kCmykBlack, k);

    // CMY.
    c = 1 - r;
    m = 1 - g;
    y = 1 - b;
    // From here c, m and y hold the CMY values, and the CMYK values are no longer kept in the
    // fields.
    writeFraction(kCmyCyan, c);
    writeFraction(kCmyMagenta, m);
    writeFraction(kCmyYellow, y);

    // HSV.
    V = mx;
    if (d == 0) {
        H = 0;
        S = 0;
    } else {
        // Saturation relative to the maximum: (0.5, 0.25, 0) gives 0.5 / 0.5 = 1.
        S = d / mx;
        if (r == mx)
            H = (g - b) / d;
        else if (g == mx)
            H = 2 + (b - r) / d;
        else
            H = 4 + (r - g) / d;
        H *= 60;
        if (H < 0)
            H += 360;
    }
    writeHue(kHsvHue, H);
    writeFraction(kHsvSaturation, S);
    writeFraction(kHsvValue, V);

    // The hex text uses the whole parts of the components, while the bars are rounded half to
    // even.
    hx = hexText(static_cast<int>(std::floor(r * 255)), static_cast<int>(std::floor(g * 255)),
                 static_cast<int>(std::floor(b * 255)));
    // The marker keeps the unrounded HSV hue and saturation for placing it on the wheel.
    preview = toColour({r, g, b});
    markerHue = H;
    markerSaturation = S;
}

// Dispatch follows the enum ranges. Bars 0-2, or any other n, go straight to rgb2all.
void ColourConverter::change(int n)
{
    if (n >= kHlsSaturation && n <= kHlsHue)
        tls2rgb();
    else if (n >= kHsvHue && n <= kHsvValue)
        tsv2rgb();
    else if (n >= kCmyCyan && n <= kCmyYellow)
        cmj2rgb();
    else if (n >= kCmykCyan && n <= kCmykBlack)
        cmjn2rgb();
    rgb2all();
}

// For example, x 128 gives hue about 180.7. At x 255 the hue of 360 is set to 0, so the last
// column matches the first.
platform::VbColour teinte(int x)
{
    double hue = 360.0 * x / 255;
    if (hue >= 360)
        hue = 0;
    return toColour(hsvToRgb(hue, 1, 1));
}

platform::VbColour teint1(double h, int j) { return toColour(hsvToRgb(h, j / 255.0, 1)); }

// u runs the other way, so each ink strip fades from white to its full ink: cyan at x 255 is (0,
// 255, 255), and the black strip goes from white to black.
platform::VbColour gradientColour(int bar, int x)
{
    const int u = 255 - x;
    switch (bar) {
    case kRed: return platform::vbRgb(x, 0, 0);
    case kGreen: return platform::vbRgb(0, x, 0);
    case kBlue: return platform::vbRgb(0, 0, x);
    case kHlsHue:
    case kHsvHue: return teinte(x);
    case kCmyCyan:
    case kCmykCyan: return platform::vbRgb(u, 255, 255);
    case kCmyMagenta:
    case kCmykMagenta: return platform::vbRgb(255, u, 255);
    case kCmyYellow:
    case kCmykYellow: return platform::vbRgb(255, 255, u);
    case kCmykBlack: return platform::vbRgb(u, u, u);
    default: return platform::vbRgb(x, x, x);  // saturations, lightness, value
    }
}

// Points beyond the radius plus half a pixel (at least half a unit) are off the wheel.
std::optional<platform::VbColour> wheelColourAt(double x, double y, double pixelSize)
{
    const double dx = x - kWheelCentre, dy = y - kWheelCentre;
    const double rho = std::hypot(dx, dy);
    if (rho > kWheelRadius + std::max(pixelSize, 1.0) / 2)
        return std::nullopt;
    // The nearest point of the painting grid: 720 half-degree steps, 256 radii.
    int a = roundEven(std::atan2(dy, dx) * 360 / std::numbers::pi);
    // atan2 gives -180 to 180 degrees, so a runs from -360 to 360 and is folded into 0..719. A
    // point straight above the centre gives -180, which becomes 540, hue 270.
    a = ((a % 720) + 720) % 720;
    // The radius is rounded and capped, because points in the half-pixel margin past the rim still
    // take the rim's colour.
    return teint1(a / 2.0, std::min(roundEven(rho), 255));
}

// The inverse of wheelColourAt: saturation scales the radius. Hue 90 at saturation 1 gives (255,
// 510).
WheelPoint wheelPoint(double hueDeg, double saturation)
{
    const double rho = kWheelRadius * saturation;
    const double angle = std::numbers::pi * hueDeg / 180;
    return {kWheelCentre + rho * std::cos(angle), kWheelCentre + rho * std::sin(angle)};
}

std::string hexText(int red, int green, int blue)
{
    char text[8];
    // Each component is masked to its low byte, so 256 is written "00". The buffer holds '#', six
    // digits and the terminator.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", red & 0xFF, green & 0xFF, blue & 0xFF);
    return text;
}

}  // namespace graphics

namespace graphics {

std::optional<std::array<int, 3>> readHexColour(std::string_view text)
{
    // Only spaces are trimmed; a tab makes the text fail the length test.
    std::string_view t = platform::trimmed(text, " ");
    if (!t.empty() && t.front() == '#')
        t.remove_prefix(1);
    if (t.size() != 6 && t.size() != 3)
        return std::nullopt;
    const auto digit = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    // Three digits are the short form, each digit doubled ("#F80" is "#FF8800").
    const bool shortForm = t.size() == 3;
    std::array<int, 3> rgb{};
    for (std::size_t k = 0; k < 3; ++k) {
        // The short form reads the same digit as high and low: in "F80", k 1 reads '8' twice,
        // giving 0x88 = 136.
        const int high = digit(t[shortForm ? k : 2 * k]), low = digit(t[shortForm ? k : 2 * k + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        rgb[k] = 16 * high + low;
    }
    return rgb;
}

}  // namespace graphics
