// Colours as 32-bit longs red + 256 x green + 65536 x blue, and twips.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

using VbColour = std::uint32_t;

constexpr VbColour vbRgb(int red, int green, int blue)
{
    return static_cast<VbColour>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr int vbRed(VbColour c) { return static_cast<int>(c & 0xFF); }
constexpr int vbGreen(VbColour c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int vbBlue(VbColour c) { return static_cast<int>(c >> 16 & 0xFF); }

// Reads "&HBBGGRR" (an optional trailing "&" allowed) or a decimal long ("14942206").
// Empty on junk or a value outside 0..0xFFFFFFFF.
std::optional<VbColour> parseVbColour(std::string_view text);

// Colour n (0..15) of the standard 16-colour palette: 0 black, 1 dark blue, 2 dark green,
// 3 dark cyan, 4 dark red, 5 dark magenta, 6 dark yellow, 7 light grey, 8 dark grey, 9 blue,
// 10 green, 11 cyan, 12 red, 13 magenta, 14 yellow, 15 white; empty outside 0..15.
std::optional<VbColour> qbColour(int n);

// 15 twips make one pixel.
// Colours the windows name.
inline constexpr VbColour kBlack = 0x000000;
inline constexpr VbColour kWhite = 0xFFFFFF;
inline constexpr VbColour kRed = vbRgb(255, 0, 0);
inline constexpr VbColour kBlue = vbRgb(0, 0, 255);

inline constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(double twips) { return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace platform
