/*
 * Builds the 360-cell palette once and hands out the named-colour table. Web-safe cells are
 * generated from six levels per channel. Named cells take their tag and tip from kNamed and get
 * their colour by parsing that tag, so a named cell's colour always matches its tag text. The cell
 * array is built on the first call to paletteCells and only read after that.
 */
#include "graphics/palette.h"

#include <cstdlib>

namespace graphics {

namespace {

// Ascending by hex text up to white; the last four entries break that order. Some colours appear
// under two names (aqua and cyan, fuchsia and magenta, navy and navyblue), so a hex value does not
// identify a single name.
constexpr std::array<NamedColour, kNamedCells> kNamed = {{
    {"black", "#000000"}, {"navy", "#000080"}, {"darkblue", "#00008B"}, {"mediumblue", "#0000CD"},
    {"blue", "#0000FF"}, {"darkgreen", "#006400"}, {"green", "#008000"}, {"teal", "#008080"},
    {"darkcyan", "#008B8B"}, {"deepskyblue", "#00BFFF"}, {"darkturquoise", "#00CED1"},
    {"mediumspringgreen", "#00FA9A"}, {"lime", "#00FF00"}, {"springgreen", "#00FF7F"},
    {"aqua", "#00FFFF"}, {"cyan", "#00FFFF"}, {"midnightblue", "#191970"}, {"dodgerblue", "#1E90FF"},

    {"lightseagreen", "#20B2AA"}, {"forestgreen", "#228B22"}, {"seagreen", "#2E8B57"},
    {"darkslategray", "#2F4F4F"}, {"limegreen", "#32CD32"}, {"mediumseagreen", "#3CB371"},
    {"turquoise", "#40E0D0"}, {"royalblue", "#4169E1"}, {"steelblue", "#4682B4"},
    {"darkslateblue", "#483D8B"}, {"mediumturquoise", "#48D1CC"}, {"indigo", "#4B0082"},
    {"darkolivegreen", "#556B2F"}, {"cadetblue", "#5F9EA0"}, {"cornflowerblue", "#6495ED"},
    {"mediumaquamarine", "#66CDAA"}, {"dimgray", "#696969"}, {"slateblue", "#6A5ACD"},

    {"olivedrab", "#6B8E23"}, {"slategray", "#708090"}, {"lightslategray", "#778899"},
    {"mediumslateblue", "#7B68EE"}, {"lawngreen", "#7CFC00"}, {"chartreuse", "#7FFF00"},
    {"aquamarine", "#7FFFD4"}, {"maroon", "#800000"}, {"purple", "#800080"}, {"olive", "#808000"},
    {"gray", "#808080"}, {"skyblue", "#87CEEB"}, {"lightskyblue", "#87CEFA"},
    {"blueviolet", "#8A2BE2"}, {"darkred", "#8B0000"}, {"darkmagenta", "#8B008B"},
    {"saddlebrown", "#8B4513"}, {"darkseagreen", "#8FBC8F"},

    {"lightgreen", "#90EE90"}, {"mediumpurple", "#9370DB"}, {"darkviolet", "#9400D3"},
    {"palegreen", "#98FB98"}, {"darkorchid", "#9932CC"}, {"yellowgreen", "#9ACD32"},
    {"sienna", "#A0522D"}, {"brown", "#A52A2A"}, {"darkgray", "#A9A9A9"}, {"lightblue", "#ADD8E6"},
    {"greenyellow", "#ADFF2F"}, {"paleturquoise", "#AFEEEE"}, {"lightsteelblue", "#B0C4DE"},
    {"powderblue", "#B0E0E6"}, {"firebrick", "#B22222"}, {"darkgoldenrod", "#B8860B"},
    {"mediumorchid", "#BA55D3"}, {"rosybrown", "#BC8F8F"},

    {"darkkhaki", "#BDB76B"}, {"silver", "#C0C0C0"}, {"mediumvioletred", "#C71585"},
    {"indianred", "#CD5C5C"}, {"peru", "#CD853F"}, {"chocolate", "#D2691E"}, {"tan", "#D2B48C"},
    {"lightgrey", "#D3D3D3"}, {"thistle", "#D8BFD8"}, {"orchid", "#DA70D6"},
    {"goldenrod", "#DAA520"}, {"palevioletred", "#DB7093"}, {"crimson", "#DC143C"},
    {"gainsboro", "#DCDCDC"}, {"plum", "#DDA0DD"}, {"burlywood", "#DEB887"},
    {"lightcyan", "#E0FFFF"}, {"lavender", "#E6E6FA"},

    {"darksalmon", "#E9967A"}, {"violet", "#EE82EE"}, {"palegoldenrod", "#EEE8AA"},
    {"lightcoral", "#F08080"}, {"khaki", "#F0E68C"}, {"aliceblue", "#F0F8FF"},
    {"honeydew", "#F0FFF0"}, {"azure", "#F0FFFF"}, {"sandybrown", "#F4A460"}, {"wheat", "#F5DEB3"},
    {"beige", "#F5F5DC"}, {"whitesmoke", "#F5F5F5"}, {"mintcream", "#F5FFFA"},
    {"ghostwhite", "#F8F8FF"}, {"salmon", "#FA8072"}, {"antiquewhite", "#FAEBD7"},
    {"linen", "#FAF0E6"}, {"lightgoldenrodyellow", "#FAFAD2"},

    {"oldlace", "#FDF5E6"}, {"red", "#FF0000"}, {"fuchsia", "#FF00FF"}, {"magenta", "#FF00FF"},
    {"deeppink", "#FF1493"}, {"orangered", "#FF4500"}, {"tomato", "#FF6347"}, {"hotpink", "#FF69B4"},
    {"coral", "#FF7F50"}, {"darkorange", "#FF8C00"}, {"lightsalmon", "#FFA07A"},
    {"orange", "#FFA500"}, {"lightpink", "#FFB6C1"}, {"pink", "#FFC0CB"}, {"gold", "#FFD700"},
    {"peachpuff", "#FFDAB9"}, {"navajowhite", "#FFDEAD"}, {"moccasin", "#FFE4B5"},

    {"bisque", "#FFE4C4"}, {"mistyrose", "#FFE4E1"}, {"blanchedalmond", "#FFEBCD"},
    {"papayawhip", "#FFEFD5"}, {"lavenderblush", "#FFF0F5"}, {"seashell", "#FFF5EE"},
    {"cornsilk", "#FFF8DC"}, {"lemonchiffon", "#FFFACD"}, {"floralwhite", "#FFFAF0"},
    {"snow", "#FFFAFA"}, {"yellow", "#FFFF00"}, {"lightyellow", "#FFFFE0"}, {"ivory", "#FFFFF0"},
    {"white", "#FFFFFF"}, {"navyblue", "#000080"}, {"lightslateblue", "#8470FF"},
    {"violetred", "#D02090"}, {"lightgoldenrod", "#EEDD82"},
}};

// The colour of a "#RRGGBB" tag: its last six characters read as three hexadecimal pairs.
platform::VbColour tagColour(const std::string& tag)
{
    // Needs a tag of at least six characters. Every kNamed tag has the form "#RRGGBB", so this
    // drops the leading "#".
    const std::string digits = tag.substr(tag.size() - 6);
    const auto pair = [&](std::size_t at) {
        // strtol in base 16 reads either letter case, so "CC" gives 204 and "0A" gives 10.
        return static_cast<int>(std::strtol(digits.substr(at, 2).c_str(), nullptr, 16));
    };
    return platform::vbRgb(pair(0), pair(2), pair(4));
}

std::array<PaletteCell, kPaletteCells> buildCells()
{
    // Level text i matches the value 0x33 * i used for the colour just below, since 0x33 * 5 is
    // 0xFF.
    static const char* const levels[] = {"00", "33", "66", "99", "CC", "FF"};
    std::array<PaletteCell, kPaletteCells> cells{};
    // n counts cells in loop order, so cell n is 36 i + 6 j + k, with blue changing fastest.
    int n = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            for (int k = 0; k < 6; ++k, ++n) {
                PaletteCell& c = cells[static_cast<std::size_t>(n)];
                c.colour = platform::vbRgb(0x33 * i, 0x33 * j, 0x33 * k);
                c.tag = std::string("#") + levels[i] + levels[j] + levels[k];
                c.tip = c.tag;
                // Rows hold eighteen cells from left to right, so the 216 web-safe cells fill
                // twelve rows with tops 240 to 2220. Cell 37 (i 1, j 0, k 1) is "#330033" at left
                // 180, top 600.
                c.leftTwips = kPalettePitchTwips * (n % 18);
                c.topTwips = 240 + kPalettePitchTwips * (n / 18);
            }
    for (int m = 0; m < kNamedCells; ++m) {
        // Named cells come after the web-safe ones, at index 216 + m.
        PaletteCell& c = cells[static_cast<std::size_t>(kSafeCells + m)];
        c.tag = kNamed[static_cast<std::size_t>(m)].hex;
        c.tip = kNamed[static_cast<std::size_t>(m)].name;
        c.colour = tagColour(c.tag);
        // Named rows run right to left: m 0 sits at left 3060 and m 17 at left 0. The 144 names
        // fill eight rows starting at top 2700.
        c.leftTwips = kPalettePitchTwips * (17 - m % 18);
        c.topTwips = 2700 + kPalettePitchTwips * (m / 18);
    }
    return cells;
}

}  // namespace

const std::array<PaletteCell, kPaletteCells>& paletteCells()
{
    // Built on the first call only; every later caller gets the same array.
    static const auto cells = buildCells();
    return cells;
}

const std::array<NamedColour, kNamedCells>& namedColours() { return kNamed; }

}  // namespace graphics
