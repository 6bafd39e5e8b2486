/*
 * Turns a canvas header and the label, line and shape pools into the fixed-width drawing file, and
 * reads such a file back. Writing builds each line in a FixedLine of blanks whose fields are
 * filled at fixed columns: one header line, then the records slot by slot. Reading splits the
 * bytes into padded lines and parses every column with FieldReader into DrawingHeaderFields and
 * DrawingRecord values, without range checks. applyRecord is the later step that checks each
 * colour, style, width, size and place before storing it into DrawingPools. A value it refuses
 * leaves the slot's current property as it was.
 */
#include "graphics/drawing_file.h"

#include <cmath>

#include "platform/numtext.h"
#include "platform/text_util.h"
#include "platform/textfile.h"

namespace graphics {

namespace {

// A line of blanks with fields written into their columns.
class FixedLine {
public:
    // Starts as kDrawingLineWidth blanks, so columns that no field writes stay blank.
    FixedLine() : m_bytes(kDrawingLineWidth, ' ') {}

    // UTF-8 text, stored in Windows-1252 and cut to the field's width.
    void put(int offset, int width, const std::string& text)
    {
        const std::string bytes = platform::utf8ToCp1252(text);
        // The count replaced equals the count inserted, so the line never changes length. "Arial"
        // in FontName's 255 columns fills 5 of them and leaves 250 blanks, and a 12-byte caption
        // keeps only its first 10 bytes. Widths count Windows-1252 bytes, after the conversion.
        m_bytes.replace(static_cast<std::size_t>(offset), std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(width)),
                        bytes.substr(0, static_cast<std::size_t>(width)));
    }
    void put(int offset, int width, int value) { put(offset, width, std::to_string(value)); }
    // The form that reads back to the value when the 10 columns can hold one.
    void putSingle(int offset, float value) { put(offset, 10, platform::formatSingleFitting(value, 10)); }
    void putColour(int offset, platform::VbColour c) { put(offset, 10, std::to_string(c)); }
    // One column: 1 when set, 0 when clear. applyRecord takes any non-zero value read back as set.
    void putFlag(int offset, bool on) { put(offset, 1, on ? "1" : "0"); }

    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// A field of a line read back: its bytes, or a number from the start of its columns.
class FieldReader {
public:
    // Only a view, so the line it reads must outlive the reader. Every offset and width must lie
    // within the line; readDrawing pads each line to kDrawingLineWidth so that they do.
    explicit FieldReader(std::string_view line) : m_line(line) {}

    std::string text(int offset, int width) const
    {
        return platform::cp1252ToUtf8(m_line.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(width)));
    }
    double number(int offset, int width) const
    {
        return platform::leadingNumber(m_line.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(width)));
    }
    // True when the columns hold only blanks. readDrawing uses it on the kind column to skip the
    // blank lines written for empty slots.
    bool blank(int offset, int width) const
    {
        return platform::trimmed(m_line.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(width)), " ")
            .empty();
    }

private:
    std::string_view m_line;
};

// Columns that every record shares: the drawing's id repeated on each line, the kind as its
// number, and the slot index.
void recordStart(FixedLine& line, const std::string& id, ObjectKind kind, int index)
{
    line.put(0, 50, id);
    line.put(50, 10, static_cast<int>(kind));
    line.put(60, 10, index);
}

// A label fills only its own columns, so columns 90, 110 to 130, 160 and 190 to 220 stay blank on
// its line.
std::string labelRecord(const std::string& id, int index, const LabelObject& o)
{
    FixedLine line;
    recordStart(line, id, ObjectKind::Label, index);
    line.putColour(70, o.backColor);
    line.put(80, 10, o.backStyle);
    line.put(100, 10, o.borderStyle);
    line.putSingle(140, o.height);
    line.putSingle(150, o.left);
    line.putSingle(170, o.top);
    line.putSingle(180, o.width);
    line.put(230, 10, o.caption);
    line.putFlag(240, o.fontBold);
    line.putFlag(241, o.fontItalic);
    line.put(242, 255, o.fontName);
    line.putSingle(497, o.fontSize);
    line.putFlag(507, o.fontStrikethru);
    line.putFlag(508, o.fontUnderline);
    line.putColour(509, o.foreColor);
    return line.bytes();
}

// A line uses only the border and end-point columns; all its other columns stay blank.
std::string lineRecord(const std::string& id, int index, const LineObject& o)
{
    FixedLine line;
    recordStart(line, id, ObjectKind::Line, index);
    line.putColour(90, o.borderColor);
    line.put(100, 10, o.borderStyle);
    line.put(110, 10, o.borderWidth);
    line.putSingle(190, o.x1);
    line.putSingle(200, o.x2);
    line.putSingle(210, o.y1);
    line.putSingle(220, o.y2);
    return line.bytes();
}

std::string shapeRecord(const std::string& id, int index, const ShapeObject& o)
{
    FixedLine line;
    recordStart(line, id, ObjectKind::Shape, index);
    line.putColour(70, o.backColor);
    line.put(80, 10, o.backStyle);
    line.putColour(90, o.borderColor);
    line.put(100, 10, o.borderStyle);
    line.put(110, 10, o.borderWidth);
    line.putColour(120, o.fillColor);
    line.put(130, 10, o.fillStyle);
    line.putSingle(140, o.height);
    line.putSingle(150, o.left);
    line.put(160, 10, o.shape);
    line.putSingle(170, o.top);
    line.putSingle(180, o.width);
    return line.bytes();
}

// Rounds to the nearest whole number, halves to even under the default rounding mode, so 2.5 gives
// 2 and 3.5 gives 4. Callers first check that the value fits in an int.
int whole(double v) { return static_cast<int>(std::nearbyint(v)); }

void takeColour(platform::VbColour& property, double value)
{
    if (const auto c = colourFromNumber(value))
        property = *c;
}

void takeStyle(int& property, double value, int highest)
{
    // Checked before the rounding to int, since converting a value beyond int's range is
    // undefined; the negated test also turns away NaN. With highest 6, a value of 4.4 is taken as
    // 4 and a value of 7 is left out.
    if (!(std::abs(value) < 1e9))
        return;
    const int v = whole(value);
    if (v >= 0 && v <= highest)
        property = v;
}

void takeBorderWidth(int& property, double value)
{
    if (!(std::abs(value) < 1e9))
        return;
    const int v = whole(value);
    if (v >= 1 && v <= 8192)
        property = v;
}

// Sizes run from 0 up to about the largest float. A negative or NaN value fails the test and the
// old size stays.
void takeSize(float& property, double value)
{
    if (value >= 0 && value <= 3.4e38)
        property = static_cast<float>(value);
}

// Places may be negative; NaN fails the comparison and is left out.
void takePlace(float& property, double value)
{
    if (std::abs(value) <= 3.4e38)
        property = static_cast<float>(value);
}

}  // namespace

std::optional<std::string> drawingFileName(const std::string& idText)
{
    const std::string id = platform::trimSpaces(idText);
    if (id.find('/') != std::string::npos || id.find('\\') != std::string::npos || id.find("..") != std::string::npos)
        return std::nullopt;
    // Checked byte by byte, so UTF-8 bytes from 0x80 upward pass and only ASCII control bytes are
    // refused.
    for (unsigned char c : id)
        if (c < 0x20 || c == 0x7F)
            return std::nullopt;
    return "drw_" + id;
}

std::string writeDrawing(const DrawingHeader& header, const DrawingPools& pools)
{
    std::string out;
    // Only a capacity hint of about one line per slot plus a few more. A drawing with several
    // objects in a slot grows past it.
    out.reserve(static_cast<std::size_t>(kDrawingLineWidth + 2) * (kDrawingSlots + 4));
    auto addLine = [&out](const std::string& line) {
        out += line;
        out += "\r\n";
    };
    FixedLine head;
    head.put(0, 50, header.id);
    head.putColour(50, header.backColor);
    head.putFlag(60, header.autoSize);
    head.putSingle(61, header.width);
    head.putSingle(71, header.height);
    head.put(81, 1000, header.picture);
    addLine(head.bytes());

    // Slot order fixes the line order, and within a slot the label comes first, then the line,
    // then the shape. An index 3 holding a label and a shape writes two lines, and an empty index
    // 4 writes one blank line.
    for (int i = 0; i < kDrawingSlots; ++i) {
        const auto k = static_cast<std::size_t>(i);
        bool any = false;
        if (pools.labels[k].inUse) {
            addLine(labelRecord(header.id, i, pools.labels[k].object));
            any = true;
        }
        if (pools.lines[k].inUse) {
            addLine(lineRecord(header.id, i, pools.lines[k].object));
            any = true;
        }
        if (pools.shapes[k].inUse) {
            addLine(shapeRecord(header.id, i, pools.shapes[k].object));
            any = true;
        }
        if (!any)
            addLine(FixedLine().bytes());
    }
    return out;
}

std::optional<DrawingContents> readDrawing(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits on LF and drops one CR before it, so CR LF and LF files read alike. A final line end
    // starts no extra line: both "A\r\nB\r\n" and "A\r\nB" give two lines.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = bytes.size();
        std::string line(bytes.substr(start, end - start));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Pads short lines with blanks and cuts longer ones, so every FieldReader column below
        // stays in range.
        line.resize(kDrawingLineWidth, ' ');
        lines.push_back(std::move(line));
        start = last ? bytes.size() : end + 1;
    }
    // Only empty input gets here; a lone line end gives one blank line, and so a header of blanks.
    if (lines.empty())
        return std::nullopt;

    DrawingContents contents;
    const FieldReader head(lines.front());
    contents.header.id = head.text(0, 50);
    contents.header.backColor = head.number(50, 10);
    contents.header.autoSize = head.number(60, 1);
    contents.header.width = head.number(61, 10);
    contents.header.height = head.number(71, 10);
    contents.header.picture = head.text(81, 1000);

    // Line order carries no meaning when reading, because each record names its own slot in the
    // index column.
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const FieldReader f(lines[n]);
        if (f.blank(50, 10))
            continue;
        DrawingRecord r;
        const double kind = f.number(50, 10);
        // A kind beyond the int-safe range, or NaN, becomes -1, which applyRecord refuses.
        r.kind = std::abs(kind) < 1e9 ? whole(kind) : -1;
        r.index = f.number(60, 10);
        r.backColor = f.number(70, 10);
        r.backStyle = f.number(80, 10);
        r.borderColor = f.number(90, 10);
        r.borderStyle = f.number(100, 10);
        r.borderWidth = f.number(110, 10);
        r.fillColor = f.number(120, 10);
        r.fillStyle = f.number(130, 10);
        r.height = f.number(140, 10);
        r.left = f.number(150, 10);
        r.shape = f.number(160, 10);
        r.top = f.number(170, 10);
        r.width = f.number(180, 10);
        r.x1 = f.number(190, 10);
        r.x2 = f.number(200, 10);
        r.y1 = f.number(210, 10);
        r.y2 = f.number(220, 10);
        r.caption = f.text(230, 10);
        r.fontBold = f.number(240, 1);
        r.fontItalic = f.number(241, 1);
        std::string font = f.text(242, 255);
        // Trailing blanks come off. For an all-blank field, find_last_not_of gives npos, and npos
        // + 1 wraps to 0, so the name becomes empty.
        font.erase(font.find_last_not_of(' ') + 1);
        r.fontName = std::move(font);
        r.fontSize = f.number(497, 10);
        r.fontStrikethru = f.number(507, 1);
        r.fontUnderline = f.number(508, 1);
        r.foreColor = f.number(509, 10);
        contents.records.push_back(std::move(r));
    }
    return contents;
}

bool applyRecord(DrawingPools& pools, const DrawingRecord& r, const std::function<bool(const std::string&)>& fontExists)
{
    // The index is rounded like the styles, so 3.4 selects slot 3.
    if (r.kind < 0 || r.kind > 2 || !(std::abs(r.index) < 1e9))
        return false;
    const int index = whole(r.index);
    if (index < 0 || index >= kDrawingSlots)
        return false;
    const auto i = static_cast<std::size_t>(index);
    const auto kind = static_cast<ObjectKind>(r.kind);
    // The slot is taken and shown before any property is checked. A record whose every value is
    // refused still takes the slot, keeping the properties the slot already held.
    pools.setInUse(kind, index, true);
    switch (kind) {
    case ObjectKind::Label: {
        LabelObject& o = pools.labels[i].object;
        takeColour(o.backColor, r.backColor);
        takeStyle(o.backStyle, r.backStyle, 1);
        takeStyle(o.borderStyle, r.borderStyle, 1);
        takeSize(o.height, r.height);
        takePlace(o.left, r.left);
        takePlace(o.top, r.top);
        takeSize(o.width, r.width);
        // The caption and the four flags are taken without a check; any non-zero flag value sets
        // its flag.
        o.caption = r.caption;
        // An empty name, or one that fontExists rejects, keeps the current font. When no
        // fontExists is given, any non-empty name is taken.
        if (!r.fontName.empty() && (!fontExists || fontExists(r.fontName)))
            o.fontName = r.fontName;
        if (r.fontSize > 0 && r.fontSize <= 2048)
            o.fontSize = static_cast<float>(r.fontSize);
        takeColour(o.foreColor, r.foreColor);
        o.fontBold = r.fontBold != 0;
        o.fontItalic = r.fontItalic != 0;
        o.fontStrikethru = r.fontStrikethru != 0;
        o.fontUnderline = r.fontUnderline != 0;
        break;
    }
    case ObjectKind::Line: {
        LineObject& o = pools.lines[i].object;
        takeColour(o.borderColor, r.borderColor);
        takeStyle(o.borderStyle, r.borderStyle, 6);
        takeBorderWidth(o.borderWidth, r.borderWidth);
        takePlace(o.x1, r.x1);
        takePlace(o.x2, r.x2);
        takePlace(o.y1, r.y1);
        takePlace(o.y2, r.y2);
        break;
    }
    case ObjectKind::Shape: {
        ShapeObject& o = pools.shapes[i].object;
        takeColour(o.backColor, r.backColor);
        takeStyle(o.backStyle, r.backStyle, 1);
        takeColour(o.borderColor, r.borderColor);
        takeStyle(o.borderStyle, r.borderStyle, 6);
        takeBorderWidth(o.borderWidth, r.borderWidth);
        takeColour(o.fillColor, r.fillColor);
        // The limits of 0 to 7 for FillStyle and 0 to 5 for Shape match the items that rowItems
        // lists for those rows.
        takeStyle(o.fillStyle, r.fillStyle, 7);
        takeSize(o.height, r.height);
        takePlace(o.left, r.left);
        takeStyle(o.shape, r.shape, 5);
        takePlace(o.top, r.top);
        takeSize(o.width, r.width);
        break;
    }
    }
    return true;
}

}  // namespace graphics
