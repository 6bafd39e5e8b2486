// Colour models of the colour converter: RGB, HLS and HSV (hexcone and double-hexcone models),
// CMY and CMYK held as sixteen scroll-bar values, with the hexadecimal text, the preview colour
// and the colours of the hue strips and the colour wheel.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/colours.h"

namespace graphics {

inline constexpr int kColourBars = 16;

// Bars 0-2 RGB; 3-5 HLS saturation, lightness, hue; 6-8 HSV hue, saturation, value;
// 9-11 CMY; 12-15 CMYK. Every bar runs 0 to 255 (a fraction x stands as x * 255), the two
// hue bars 0 to 359 degrees.
enum ColourBar {
    kRed = 0, kGreen, kBlue,
    kHlsSaturation, kHlsLightness, kHlsHue,
    kHsvHue, kHsvSaturation, kHsvValue,
    kCmyCyan, kCmyMagenta, kCmyYellow,
    kCmykCyan, kCmykMagenta, kCmykYellow, kCmykBlack,
};

int barMaximum(int bar);

// The HLS interpolation between q1 and q2 at `hue` degrees (one turn is folded back).
double fonc(double q1, double q2, double hue);

// The conversions work on the bar values and on a set of working values that each
// conversion overwrites, as the window keeps them.
class ColourConverter {
public:
    std::array<int, kColourBars> bars{};

    // Working values: hue in degrees, the others as fractions 0 to 1.
    double H = 0, S = 0, L = 0, V = 0;
    double r = 0, g = 0, b = 0, c = 0, m = 0, y = 0, k = 0;

    // Results of the last rgb2all besides the bars.
    std::string hx;                  // "#RRGGBB"
    platform::VbColour preview = 0;  // R + 256 G + 65536 B
    double markerHue = 0;            // HSV hue in degrees, unrounded
    double markerSaturation = 0;     // HSV saturation 0 to 1

    // Model to RGB: bars 0-2 from bars 3-5, 6-8, 9-11 or 12-15.
    void tls2rgb();
    void tsv2rgb();
    void cmj2rgb();
    void cmjn2rgb();
    // RGB to every model: bars 3-15, hx, preview and the marker. A hue that rounds to 360
    // is written 0.
    void rgb2all();

    // Bar n was moved: its model goes to RGB (bars 0-2 need nothing), then RGB to all.
    void change(int n);

private:
    void writeFraction(int bar, double x);
    void writeRgb();  // r, g, b to bars 0-2
    void writeHue(int bar, double degrees);
};

// Hue-strip colour of column x (0 to 255): hue 360 x / 255 at full saturation and value,
// column 255 red like column 0.
platform::VbColour teinte(int x);

// Wheel colour of hue h degrees at saturation j / 255 and value 1 (j = 0 is white).
platform::VbColour teint1(double h, int j);

// The colour of column x (0 to 255) of the gradient strip above bar `bar`.
platform::VbColour gradientColour(int bar, int x);

// The colour wheel on a 512 x 512 scale, centre (255, 255), radius 255: hue in half-degree
// steps, angle 0 to the right and growing downwards, white at the centre. A point within
// half a pixel (`pixelSize` in scale units) of the rim takes the rim's colour; empty further out.
inline constexpr double kWheelScale = 512;
inline constexpr double kWheelCentre = 255;
inline constexpr double kWheelRadius = 255;
std::optional<platform::VbColour> wheelColourAt(double x, double y, double pixelSize = 1);

struct WheelPoint {
    double x, y;
};
// Where a colour of HSV hue (degrees) and saturation (0 to 1) sits on the wheel.
WheelPoint wheelPoint(double hueDeg, double saturation);

// "#RRGGBB" from the whole parts of the components 0 to 255.
std::string hexText(int red, int green, int blue);

// Red, green and blue 0 to 255 of a typed hexadecimal colour: six hexadecimal digits, or three
// of the short form ("#F80" is "#FF8800"), either case, after an optional "#" ("#1e90ff",
// "1E90FF"). Empty for any other text.
std::optional<std::array<int, 3>> readHexColour(std::string_view text);

}  // namespace graphics
