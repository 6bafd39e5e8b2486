// The objects of the vector drawing editor: labels, lines and shapes in three pools of 128
// slots, their property ranges, and the 24 rows of the property panel that show and edit them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/colours.h"

namespace graphics {

inline constexpr int kDrawingSlots = 128;
inline constexpr int kPropertyRows = 24;

enum class ObjectKind { Label = 0, Line = 1, Shape = 2 };

// Lengths and places in twips. Colours R + 256 G + 65536 B, or 0x80000000 + n for the
// system colour n (0 to 24).
struct LabelObject {
    platform::VbColour backColor = 0xFFFFFF;
    int backStyle = 1;    // 0 transparent, 1 opaque
    int borderStyle = 0;  // 0 none, 1 fixed single
    float height = 195, left = 120, top = 120, width = 330;
    std::string caption = "label";
    bool fontBold = false, fontItalic = false;
    std::string fontName = "DejaVu Sans";
    float fontSize = 8;
    bool fontStrikethru = false, fontUnderline = false;
    platform::VbColour foreColor = 0;
};

struct LineObject {
    platform::VbColour borderColor = 0;
    int borderStyle = 1;  // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid
    int borderWidth = 1;  // pixels, 1 to 8192
    float x1 = 120, x2 = 1620, y1 = 120, y2 = 1620;
};

struct ShapeObject {
    platform::VbColour backColor = 0xFFFFFF;
    int backStyle = 0;  // 0 transparent, 1 opaque
    platform::VbColour borderColor = 0;
    int borderStyle = 1;  // as a line's
    int borderWidth = 1;
    platform::VbColour fillColor = 0;
    int fillStyle = 1;  // 0 solid, 1 transparent, 2-7 hatches
    float height = 405, left = 120;
    int shape = 0;  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
    float top = 120, width = 375;
};

// A slot is in use when its Tag is "x"; a freed slot keeps its properties.
template <class Object>
struct Slot {
    Object object;
    bool inUse = false;
    bool visible = false;
};

struct DrawingPools {
    std::array<Slot<LabelObject>, kDrawingSlots> labels;
    std::array<Slot<LineObject>, kDrawingSlots> lines;
    std::array<Slot<ShapeObject>, kDrawingSlots> shapes;

    bool inUse(ObjectKind kind, int index) const;
    bool visible(ObjectKind kind, int index) const;
    void setVisible(ObjectKind kind, int index, bool on);
    void setInUse(ObjectKind kind, int index, bool on);  // shows or hides the slot as well
};

// Whether the object accepts a colour: 0 to 0xFFFFFF, or a system colour.
bool validColour(platform::VbColour colour);
// A number read from a file or a box as a colour: rounded, halves to even; values from 2^31
// to 2^32 - 1 and negative 32-bit values both name system colours. Empty when refused.
std::optional<platform::VbColour> colourFromNumber(double value);
// The classic RGB of a system colour, for painting (other colours come back unchanged).
platform::VbColour displayColour(platform::VbColour colour);

// Property rows: 0 BackColor, 1 BackStyle, 2 BorderColor, 3 BorderStyle, 4 BorderWidth,
// 5 FillColor, 6 FillStyle, 7 Height, 8 Left, 9 Shape, 10 Top, 11 Width, 12-15 x1 x2 y1 y2,
// 16 Caption, 17 FontBold, 18 FontItalic, 19 FontName, 20 FontSize, 21 FontStrikethru,
// 22 FontUnderline, 23 ForeColor.
enum PropertyRow {
    kRowBackColor = 0, kRowBackStyle, kRowBorderColor, kRowBorderStyle, kRowBorderWidth, kRowFillColor,
    kRowFillStyle, kRowHeight, kRowLeft, kRowShape, kRowTop, kRowWidth, kRowX1, kRowX2, kRowY1, kRowY2,
    kRowCaption, kRowFontBold, kRowFontItalic, kRowFontName, kRowFontSize, kRowFontStrikethru,
    kRowFontUnderline, kRowForeColor,
};

bool rowApplies(ObjectKind kind, int row);
bool isColourRow(int row);  // 0, 2, 5, 23
bool isListRow(int row);    // the rows edited in a list
bool isBooleanRow(int row); // 17, 18, 21, 22

const char* rowCaption(int row);
// The items of a list row (row 3 depends on the kind); row 19, the fonts, is the window's.
std::vector<std::string> rowItems(int row, ObjectKind kind);

// The text a row shows for an object: colours as signed 32-bit whole numbers, styles as bare
// numbers, sizes as single-precision numbers with `decimalSep`, "True" or "False"; empty for
// a row the kind lacks.
std::string rowText(const DrawingPools& pools, ObjectKind kind, int index, int row, char decimalSep);

// Applies a row's text to the object; false when the row does not apply or the text or value
// is refused (the property stays). The whole text is read: numbers take either decimal
// separator and blanks between groups of three digits, and a size the drawing file's 10
// columns cannot hold exactly is refused; a style is its number or a list item that starts
// with it ("4 - Dash-dot"), an empty text 0 except for a label's border; a flag is "True",
// "False" or empty (cleared). Any other text is refused, never read as 0. `fontExists` judges
// font names.
bool applyRow(DrawingPools& pools, ObjectKind kind, int index, int row, const std::string& text,
              const std::function<bool(const std::string&)>& fontExists);

// True when applyRow would take the text for an object of that kind.
bool rowTakes(ObjectKind kind, int row, const std::string& text, const std::function<bool(const std::string&)>& fontExists);

}  // namespace graphics
