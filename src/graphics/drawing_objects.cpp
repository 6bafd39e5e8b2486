/*
 * Keeps the in-use and shown flags of the label, line and shape slots, and the property grid's
 * rules: which rows each kind has, what each row shows and which typed text each row accepts.
 * rowText turns a property into text and applyRow parses text back into the property. Both refuse
 * indexes outside the pool and rows the kind lacks. applyRow hands the text to applyToLabel,
 * applyToLine or applyToShape, whose set helpers leave the property untouched when they refuse the
 * text. rowTakes runs the same parsing on a throwaway object. validColour decides which colours
 * are accepted, and displayColour maps them to RGB for painting.
 */
#include "graphics/drawing_objects.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/inputs.h"
#include "platform/numtext.h"
#include "platform/text_util.h"

namespace graphics {

namespace {

// System colours start here: 0x80000000 + k is entry k of kSystemRgb, for k from 0 to
// kSystemColours − 1.
constexpr platform::VbColour kSystemColour = 0x80000000u;
constexpr int kSystemColours = 25;

// The classic desktop scheme, for painting system colours.
constexpr platform::VbColour kSystemRgb[kSystemColours] = {
    platform::vbRgb(212, 208, 200), platform::vbRgb(58, 110, 165),   platform::vbRgb(10, 36, 106),
    platform::vbRgb(128, 128, 128), platform::vbRgb(212, 208, 200), platform::vbRgb(255, 255, 255),
    platform::vbRgb(0, 0, 0),       platform::vbRgb(0, 0, 0),       platform::vbRgb(0, 0, 0),
    platform::vbRgb(255, 255, 255), platform::vbRgb(212, 208, 200), platform::vbRgb(212, 208, 200),
    platform::vbRgb(128, 128, 128), platform::vbRgb(10, 36, 106),   platform::vbRgb(255, 255, 255),
    platform::vbRgb(212, 208, 200), platform::vbRgb(128, 128, 128), platform::vbRgb(128, 128, 128),
    platform::vbRgb(0, 0, 0),       platform::vbRgb(212, 208, 200), platform::vbRgb(255, 255, 255),
    platform::vbRgb(64, 64, 64),    platform::vbRgb(212, 208, 200), platform::vbRgb(0, 0, 0),
    platform::vbRgb(255, 255, 225),
};

// Which kinds have each row: label, line, shape.
constexpr bool kRows[kPropertyRows][3] = {
    {true, false, true},  {true, false, true},  {false, true, true}, {true, true, true},   {false, true, true},
    {false, false, true}, {false, false, true}, {true, false, true}, {true, false, true},  {false, false, true},
    {true, false, true},  {true, false, true},  {false, true, false}, {false, true, false}, {false, true, false},
    {false, true, false}, {true, false, false}, {true, false, false}, {true, false, false}, {true, false, false},
    {true, false, false}, {true, false, false}, {true, false, false}, {true, false, false},
};

// Captions in row order; rowCaption gives "" for a row outside the table.
constexpr const char* kCaptions[kPropertyRows] = {
    "BackColor", "BackStyle", "BorderColor", "BorderStyle", "BorderWidth", "FillColor", "FillStyle", "Height",
    "Left", "Shape", "Top", "Width", "x1", "x2", "y1", "y2", "Caption", "FontBold", "FontItalic", "FontName",
    "FontSize", "FontStrikethru", "FontUnderline", "ForeColor",
};

// A whole number of the given range, halves to even; empty on junk or out of range. The whole
// text is read, with blanks between groups of three digits ("1 234").
std::optional<int> wholeNumber(const std::string& text, double lowest, double highest)
{
    const auto v = platform::readTypedNumber(text);
    if (!v)
        return std::nullopt;
    // Rounds before the range check, so a value of 2.5 gives 2; NaN fails the negated test.
    const double r = std::nearbyint(*v);
    if (!(r >= lowest && r <= highest))
        return std::nullopt;
    return static_cast<int>(r);
}

// A single-precision number that the drawing file's 10-column field can hold exactly.
std::optional<float> singleNumber(const std::string& text)
{
    const auto v = platform::readTypedNumber(text);
    // The test against FLT_MAX also turns away NaN and infinities before the cast to float.
    if (!v || !(std::abs(*v) <= FLT_MAX))
        return std::nullopt;
    const auto f = static_cast<float>(*v);
    // Refused unless formatSingleExact can write the float within 10 columns, so a value the grid
    // accepts is one the file's 10-column field holds exactly.
    if (!platform::formatSingleExact(f, 10))
        return std::nullopt;
    return f;
}

// A style of a list row: the bare number ("4") or a list item, whose number comes first
// ("4 - Dash-dot", translated or not), from 0 to `highest`. An empty text is 0 where the row
// gives it a default, else refused; any other text is refused, never read as 0.
std::optional<int> styleNumber(const std::string& text, int highest, bool emptyIsZero)
{
    const std::string_view t = platform::trimmed(text, " ");
    if (t.empty())
        return emptyIsZero ? std::optional<int>(0) : std::nullopt;
    std::size_t digits = 0;
    while (digits < t.size() && t[digits] >= '0' && t[digits] <= '9')
        ++digits;
    // A list item is leading digits followed by " - ", so "4 - Dash-dot" is read as "4"; any other
    // text goes whole to readTypedNumber.
    const bool item = digits > 0 && t.substr(digits).starts_with(" - ");
    const auto v = platform::readTypedNumber(item ? t.substr(0, digits) : t);
    // Fractions, negatives and values above highest are refused rather than rounded. With highest
    // 6, "2 - Dash" gives 2 and "7" is refused.
    if (!v || *v != std::floor(*v) || *v < 0 || *v > highest)
        return std::nullopt;
    return static_cast<int>(*v);
}

bool setColour(platform::VbColour& property, const std::string& text)
{
    // Typed colours are read as signed 32-bit whole numbers, the form colourText shows. The cast
    // then wraps negatives, so -2147483633 becomes 0x8000000F, a system colour. The unsigned form
    // 2147483663 lies outside this range and is refused.
    const auto v = wholeNumber(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (!v)
        return false;
    const auto c = static_cast<platform::VbColour>(static_cast<std::uint32_t>(*v));
    if (!validColour(c))
        return false;
    property = c;
    return true;
}

bool setStyle(int& property, const std::string& text, int highest, bool emptyIsZero = true)
{
    const auto v = styleNumber(text, highest, emptyIsZero);
    if (!v)
        return false;
    property = *v;
    return true;
}

// "True" sets, "False" or an empty text clears, in any case ("true", "FALSE"); any other text is
// refused.
bool setFlag(bool& property, const std::string& text)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Compared in lower case, byte by byte. Texts such as "Yes" or "1" are refused and leave the
    // flag as it was.
    if (lower != "true" && lower != "false" && !lower.empty())
        return false;
    // An empty text compares unequal to "true" and so clears the flag.
    property = lower == "true";
    return true;
}

bool setBorderWidth(int& property, const std::string& text)
{
    // Read within the 16-bit range first, then held to 1 to 8192, so 0 is refused as well as
    // 40000.
    const auto v = wholeNumber(text, -32768, 32767);
    if (!v || *v < 1 || *v > 8192)
        return false;
    property = *v;
    return true;
}

bool setPlace(float& property, const std::string& text)
{
    const auto v = singleNumber(text);
    if (!v)
        return false;
    property = *v;
    return true;
}

bool setSize(float& property, const std::string& text)
{
    const auto v = singleNumber(text);
    // Sizes refuse negatives, while setPlace takes any value that singleNumber accepts.
    if (!v || *v < 0)
        return false;
    property = *v;
    return true;
}

// Shown as a signed 32-bit number, so a system colour appears negative: 0x8000000F shows as
// "-2147483633", which setColour reads back.
std::string colourText(platform::VbColour c) { return std::to_string(static_cast<std::int32_t>(c)); }

// sep is the decimal separator that formatSingle writes.
std::string single(float x, char sep) { return platform::formatSingle(x, sep); }

const char* boolText(bool on) { return on ? "True" : "False"; }

}  // namespace

bool DrawingPools::inUse(ObjectKind kind, int index) const
{
    // An index outside the pool is never in use. Any kind other than label or line reads the shape
    // pool, as in the three functions below.
    if (index < 0 || index >= kDrawingSlots)
        return false;
    const auto i = static_cast<std::size_t>(index);
    switch (kind) {
    case ObjectKind::Label: return labels[i].inUse;
    case ObjectKind::Line: return lines[i].inUse;
    default: return shapes[i].inUse;
    }
}

bool DrawingPools::visible(ObjectKind kind, int index) const
{
    if (index < 0 || index >= kDrawingSlots)
        return false;
    const auto i = static_cast<std::size_t>(index);
    switch (kind) {
    case ObjectKind::Label: return labels[i].visible;
    case ObjectKind::Line: return lines[i].visible;
    default: return shapes[i].visible;
    }
}

void DrawingPools::setVisible(ObjectKind kind, int index, bool on)
{
    if (index < 0 || index >= kDrawingSlots)
        return;
    const auto i = static_cast<std::size_t>(index);
    switch (kind) {
    case ObjectKind::Label: labels[i].visible = on; break;
    case ObjectKind::Line: lines[i].visible = on; break;
    default: shapes[i].visible = on; break;
    }
}

void DrawingPools::setInUse(ObjectKind kind, int index, bool on)
{
    if (index < 0 || index >= kDrawingSlots)
        return;
    const auto i = static_cast<std::size_t>(index);
    switch (kind) {
    case ObjectKind::Label: labels[i].inUse = on; break;
    case ObjectKind::Line: lines[i].inUse = on; break;
    default: shapes[i].inUse = on; break;
    }
    // Taking a slot into use also shows it, and freeing it hides it, so the two flags agree after
    // each call. setVisible alone can hide a slot that stays in use.
    setVisible(kind, index, on);
}

bool validColour(platform::VbColour colour)
{
    // Plain RGB from 0 to 0xFFFFFF, or 0x80000000 to 0x80000018 for the kSystemColours system
    // entries.
    return colour <= 0xFFFFFFu || (colour >= kSystemColour && colour < kSystemColour + kSystemColours);
}

std::optional<platform::VbColour> colourFromNumber(double value)
{
    // Rounds first, so 255.4 gives 255. Both forms of a colour are accepted: -2147483633 goes
    // through int64 and wraps to 0x8000000F, and 2147483663 converts straight to the same value.
    const double r = std::nearbyint(value);
    if (!(r >= -2147483648.0 && r <= 4294967295.0))
        return std::nullopt;
    const auto c = r < 0 ? static_cast<platform::VbColour>(static_cast<std::uint32_t>(static_cast<std::int64_t>(r)))
                         : static_cast<platform::VbColour>(r);
    if (!validColour(c))
        return std::nullopt;
    return c;
}

platform::VbColour displayColour(platform::VbColour colour)
{
    // A system colour is looked up by its offset from 0x80000000, so 0x8000000F takes
    // kSystemRgb[15]. Any other value keeps its low 24 bits.
    if (colour >= kSystemColour && colour < kSystemColour + kSystemColours)
        return kSystemRgb[colour - kSystemColour];
    return colour & 0xFFFFFFu;
}

bool rowApplies(ObjectKind kind, int row)
{
    return row >= 0 && row < kPropertyRows && kRows[row][static_cast<int>(kind)];
}

bool isColourRow(int row) { return row == kRowBackColor || row == kRowBorderColor || row == kRowFillColor || row == kRowForeColor; }

bool isListRow(int row)
{
    switch (row) {
    case kRowBackStyle:
    case kRowBorderStyle:
    case kRowFillStyle:
    case kRowShape:
    case kRowFontBold:
    case kRowFontItalic:
    // FontName counts as a list row, though rowItems returns no items for it.
    case kRowFontName:
    case kRowFontStrikethru:
    case kRowFontUnderline: return true;
    default: return false;
    }
}

bool isBooleanRow(int row)
{
    return row == kRowFontBold || row == kRowFontItalic || row == kRowFontStrikethru || row == kRowFontUnderline;
}

const char* rowCaption(int row) { return row >= 0 && row < kPropertyRows ? kCaptions[row] : ""; }

std::vector<std::string> rowItems(int row, ObjectKind kind)
{
    switch (row) {
    case kRowBackStyle: return {"0 - Transparent", "1 - Opaque"};
    case kRowBorderStyle:
        // Label borders have two items; lines and shapes share seven. The leading number of each
        // item is what styleNumber reads back.
        if (kind == ObjectKind::Label)
            return {"0 - None", "1 - Fixed Single"};
        return {"0 - Transparent", "1 - (Default) Solid", "2 - Dash", "3 - Dot", "4 - Dash-dot", "5 - Dash-dot-dot",
                "6 - Inside solid"};
    case kRowFillStyle:
        return {"0 - Solid", "1 - (Default) Transparent", "2 - Horizontal Line", "3 - Vertical Line",
                "4 - Upward Diagonal", "5 - Downward Diagonal", "6 - Cross", "7 - Diagonal Cross"};
    case kRowShape:
        return {"0 - (Default) Rectangle", "1 - Square", "2 - Oval", "3 - Circle", "4 - Rounded Rectangle",
                "5 - Rounded Square"};
    case kRowFontBold:
    case kRowFontItalic:
    case kRowFontStrikethru:
    case kRowFontUnderline: return {"False", "True"};
    default: return {};
    }
}

std::string rowText(const DrawingPools& pools, ObjectKind kind, int index, int row, char sep)
{
    // The check here lets the default branches below stand for the one row left in each kind's
    // switch: ForeColor for a label, y2 for a line, Width for a shape.
    if (index < 0 || index >= kDrawingSlots || !rowApplies(kind, row))
        return {};
    const auto i = static_cast<std::size_t>(index);
    if (kind == ObjectKind::Label) {
        const LabelObject& o = pools.labels[i].object;
        switch (row) {
        case kRowBackColor: return colourText(o.backColor);
        case kRowBackStyle: return std::to_string(o.backStyle);
        case kRowBorderStyle: return std::to_string(o.borderStyle);
        case kRowHeight: return single(o.height, sep);
        case kRowLeft: return single(o.left, sep);
        case kRowTop: return single(o.top, sep);
        case kRowWidth: return single(o.width, sep);
        case kRowCaption: return o.caption;
        case kRowFontBold: return boolText(o.fontBold);
        case kRowFontItalic: return boolText(o.fontItalic);
        case kRowFontName: return o.fontName;
        case kRowFontSize: return single(o.fontSize, sep);
        case kRowFontStrikethru: return boolText(o.fontStrikethru);
        case kRowFontUnderline: return boolText(o.fontUnderline);
        default: return colourText(o.foreColor);
        }
    }
    if (kind == ObjectKind::Line) {
        const LineObject& o = pools.lines[i].object;
        switch (row) {
        case kRowBorderColor: return colourText(o.borderColor);
        case kRowBorderStyle: return std::to_string(o.borderStyle);
        case kRowBorderWidth: return std::to_string(o.borderWidth);
        case kRowX1: return single(o.x1, sep);
        case kRowX2: return single(o.x2, sep);
        case kRowY1: return single(o.y1, sep);
        default: return single(o.y2, sep);
        }
    }
    const ShapeObject& o = pools.shapes[i].object;
    switch (row) {
    case kRowBackColor: return colourText(o.backColor);
    case kRowBackStyle: return std::to_string(o.backStyle);
    case kRowBorderColor: return colourText(o.borderColor);
    case kRowBorderStyle: return std::to_string(o.borderStyle);
    case kRowBorderWidth: return std::to_string(o.borderWidth);
    case kRowFillColor: return colourText(o.fillColor);
    case kRowFillStyle: return std::to_string(o.fillStyle);
    case kRowHeight: return single(o.height, sep);
    case kRowLeft: return single(o.left, sep);
    case kRowShape: return std::to_string(o.shape);
    case kRowTop: return single(o.top, sep);
    default: return single(o.width, sep);
    }
}

namespace {

using FontCheck = std::function<bool(const std::string&)>;

bool applyToLabel(LabelObject& o, int row, const std::string& text, const FontCheck& fontExists)
{
    switch (row) {
    case kRowBackColor: return setColour(o.backColor, text);
    case kRowBackStyle: return setStyle(o.backStyle, text, 1);
    // A label's border takes a number only: an empty text leaves it.
    case kRowBorderStyle: return setStyle(o.borderStyle, text, 1, false);
    case kRowHeight: return setSize(o.height, text);
    case kRowLeft: return setPlace(o.left, text);
    case kRowTop: return setPlace(o.top, text);
    case kRowWidth: return setSize(o.width, text);
    case kRowCaption: o.caption = text; return true;
    case kRowFontBold: return setFlag(o.fontBold, text);
    case kRowFontItalic: return setFlag(o.fontItalic, text);
    case kRowFontName:
        // The name must be non-empty and, when fontExists is given, known to it.
        if (text.empty() || (fontExists && !fontExists(text)))
            return false;
        o.fontName = text;
        return true;
    case kRowFontSize: {
        const auto v = singleNumber(text);
        // Above 0 and at most 2048, on top of the 10-column fit that singleNumber requires.
        if (!v || !(*v > 0 && *v <= 2048))
            return false;
        o.fontSize = *v;
        return true;
    }
    case kRowFontStrikethru: return setFlag(o.fontStrikethru, text);
    case kRowFontUnderline: return setFlag(o.fontUnderline, text);
    default: return setColour(o.foreColor, text);
    }
}

bool applyToLine(LineObject& o, int row, const std::string& text)
{
    switch (row) {
    case kRowBorderColor: return setColour(o.borderColor, text);
    case kRowBorderStyle: return setStyle(o.borderStyle, text, 6);
    case kRowBorderWidth: return setBorderWidth(o.borderWidth, text);
    case kRowX1: return setPlace(o.x1, text);
    case kRowX2: return setPlace(o.x2, text);
    case kRowY1: return setPlace(o.y1, text);
    default: return setPlace(o.y2, text);
    }
}

bool applyToShape(ShapeObject& o, int row, const std::string& text)
{
    switch (row) {
    case kRowBackColor: return setColour(o.backColor, text);
    case kRowBackStyle: return setStyle(o.backStyle, text, 1);
    case kRowBorderColor: return setColour(o.borderColor, text);
    case kRowBorderStyle: return setStyle(o.borderStyle, text, 6);
    case kRowBorderWidth: return setBorderWidth(o.borderWidth, text);
    case kRowFillColor: return setColour(o.fillColor, text);
    case kRowFillStyle: return setStyle(o.fillStyle, text, 7);
    case kRowHeight: return setSize(o.height, text);
    case kRowLeft: return setPlace(o.left, text);
    case kRowShape: return setStyle(o.shape, text, 5);
    case kRowTop: return setPlace(o.top, text);
    default: return setSize(o.width, text);
    }
}

}  // namespace

bool applyRow(DrawingPools& pools, ObjectKind kind, int index, int row, const std::string& text,
              const std::function<bool(const std::string&)>& fontExists)
{
    // Refused text returns false and leaves the property unchanged.
    if (index < 0 || index >= kDrawingSlots || !rowApplies(kind, row))
        return false;
    const auto i = static_cast<std::size_t>(index);
    switch (kind) {
    case ObjectKind::Label: return applyToLabel(pools.labels[i].object, row, text, fontExists);
    case ObjectKind::Line: return applyToLine(pools.lines[i].object, row, text);
    default: return applyToShape(pools.shapes[i].object, row, text);
    }
}

bool rowTakes(ObjectKind kind, int row, const std::string& text, const std::function<bool(const std::string&)>& fontExists)
{
    // Parses the text on a default-built object of the kind, so it tells whether applyRow would
    // take that text without touching any pool. No slot index is involved.
    if (!rowApplies(kind, row))
        return false;
    switch (kind) {
    case ObjectKind::Label: {
        LabelObject o;
        return applyToLabel(o, row, text, fontExists);
    }
    case ObjectKind::Line: {
        LineObject o;
        return applyToLine(o, row, text);
    }
    default: {
        ShapeObject o;
        return applyToShape(o, row, text);
    }
    }
}

}  // namespace graphics
