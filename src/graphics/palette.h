// The 360-cell colour palette of the style-sheet builder and the vector editor: the 216
// web-safe colours, then 144 named colours.
#pragma once

#include <array>
#include <string>

#include "platform/colours.h"

namespace graphics {

inline constexpr int kPaletteCells = 360;
inline constexpr int kSafeCells = 216;
inline constexpr int kNamedCells = 144;
inline constexpr int kPaletteCellTwips = 195;   // cells overlap by 15 twips
inline constexpr int kPalettePitchTwips = 180;

struct PaletteCell {
    platform::VbColour colour;  // BackColor, R + 256 G + 65536 B
    std::string tag;            // "#RRGGBB", upper-case digits
    std::string tip;            // "#RRGGBB" for web-safe cells, the colour's name for named ones
    int leftTwips;              // inside the palette container
    int topTwips;
};

// Cell k (0 to 359). Web-safe cell 36 i + 6 j + k has red level i, green j, blue k, each from
// 00 33 66 99 CC FF; named cells run right to left on each row of eighteen.
const std::array<PaletteCell, kPaletteCells>& paletteCells();

struct NamedColour {
    const char* name;  // lower case, no blanks
    const char* hex;   // "#RRGGBB"
};

// The named block in palette order: 140 names sorted by colour text, then four more.
const std::array<NamedColour, kNamedCells>& namedColours();

}  // namespace graphics
