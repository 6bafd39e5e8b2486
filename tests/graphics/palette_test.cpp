// The colour palette: web-safe cell order, named cells laid out right to left, and colours
// taken from the tags.
#include "graphics/palette.h"

#include <set>

#include <gtest/gtest.h>

namespace {

using graphics::paletteCells;

// Web-safe cell index = 36 * r + 6 * g + b, with each step worth 0x33. For example, 101 = 36 * 2 +
// 6 * 4 + 5 gives #66CCFF.
TEST(Palette, WebSafeCellsRunRedOutermost)
{
    struct Case {
        int cell;
        const char* tag;
        int r, g, b;
    };
    const Case cases[] = {
        {0, "#000000", 0, 0, 0},        {1, "#000033", 0, 0, 0x33},   {6, "#003300", 0, 0x33, 0},
        {36, "#330000", 0x33, 0, 0},    {215, "#FFFFFF", 255, 255, 255}, {101, "#66CCFF", 0x66, 0xCC, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const auto& cell = paletteCells()[static_cast<std::size_t>(c.cell)];
        EXPECT_EQ(cell.tag, c.tag);
        // In the web-safe block the tooltip is the hex tag itself.
        EXPECT_EQ(cell.tip, c.tag);
        EXPECT_EQ(cell.colour, platform::vbRgb(c.r, c.g, c.b));
    }
}

TEST(Palette, CellPlaces)
{
    struct Case {
        int cell, left, top;
    };
    // 215 ends the web-safe block at the bottom right; 216 starts the named block at the
    // right end of its first row, 480 twips lower; 359 ends it at the bottom left.
    const Case cases[] = {{0, 0, 240}, {17, 3060, 240}, {18, 0, 420}, {215, 3060, 2220},
                          {216, 3060, 2700}, {233, 0, 2700}, {234, 3060, 2880}, {359, 0, 3960}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const auto& cell = paletteCells()[static_cast<std::size_t>(c.cell)];
        EXPECT_EQ(cell.leftTwips, c.left);
        EXPECT_EQ(cell.topTwips, c.top);
    }
}

TEST(Palette, NamedCellsTakeTheirColourFromTheTag)
{
    const auto& cells = paletteCells();
    EXPECT_EQ(cells[216].tip, "black");
    EXPECT_EQ(cells[359].tip, "lightgoldenrod");
    EXPECT_EQ(cells[359].tag, "#EEDD82");
    EXPECT_EQ(cells[359].colour, platform::vbRgb(0xEE, 0xDD, 0x82));
    EXPECT_EQ(cells[355].tip, "white");
    // Every named cell's colour must equal its #RRGGBB tag, parsed one hex pair at a time.
    for (int k = graphics::kSafeCells; k < graphics::kPaletteCells; ++k) {
        const auto& c = cells[static_cast<std::size_t>(k)];
        SCOPED_TRACE(c.tip);
        ASSERT_EQ(c.tag.size(), 7u);
        EXPECT_EQ(c.colour, platform::vbRgb(std::stoi(c.tag.substr(1, 2), nullptr, 16),
                                            std::stoi(c.tag.substr(3, 2), nullptr, 16),
                                            std::stoi(c.tag.substr(5, 2), nullptr, 16)));
    }
}

TEST(Palette, NamesAreUniqueAndTheFirst140SortedByColourText)
{
    const auto& named = graphics::namedColours();
    std::set<std::string> names;
    for (const auto& n : named)
        EXPECT_TRUE(names.insert(n.name).second) << n.name;
    // Only the first 140 entries are checked for order, comparing hex strings as text.
    for (std::size_t i = 1; i < 140; ++i)
        EXPECT_LE(std::string(named[i - 1].hex), std::string(named[i].hex)) << named[i].name;
}

}  // namespace
