// Drawing files: line layout and sizes, record order, number and text columns, system colours,
// legacy files, refused identifiers, and a whole drawing saved and loaded back.
#include "graphics/drawing_file.h"

#include <string>

#include <gtest/gtest.h>

#include "graphics/vector_editor.h"

namespace {

using graphics::DrawingHeader;
using graphics::DrawingPools;
using graphics::ObjectKind;

// Each written line is kDrawingLineWidth characters followed by CR LF, so line n starts at byte n
// * kLine; with a width of 2000 that is 2002 bytes per line.
constexpr std::size_t kLine = graphics::kDrawingLineWidth + 2;  // with CR LF

// Cuts line n out of the file without its CR LF. This relies on every earlier line having the full
// width, which holds for writeDrawing's output but not for the LF-only legacy text built further
// down.
std::string lineOf(const std::string& file, std::size_t n) { return file.substr(n * kLine, graphics::kDrawingLineWidth); }

std::string field(const std::string& line, std::size_t offset, std::size_t width) { return line.substr(offset, width); }

// Fills a value with trailing spaces up to its column width, because fields are compared whole,
// padding included; s must be no longer than width.
std::string padded(const std::string& s, std::size_t width) { return s + std::string(width - s.size(), ' '); }

// A line of spaces only: what the writer puts on the line of an index that has no object in use.
const std::string kBlank(graphics::kDrawingLineWidth, ' ');

TEST(DrawingFile, LabelThreeAloneGivesHeaderBlankLinesAndItsRecord)
{
    DrawingPools pools;
    pools.setInUse(ObjectKind::Label, 3, true);
    DrawingHeader header;
    header.id = "essai";
    header.backColor = 0x00FF00;
    header.autoSize = true;
    header.width = 8000;
    header.height = 6000.5f;
    header.picture = "fond.png";
    const std::string file = graphics::writeDrawing(header, pools);

    ASSERT_EQ(file.size(), 258258u);  // 129 lines of 2000 characters and CR LF
    for (std::size_t n = 0; n < 129; ++n)
        ASSERT_EQ(file.substr(n * kLine + graphics::kDrawingLineWidth, 2), "\r\n") << "line " << n;
    const std::string head = lineOf(file, 0);
    // Header columns: id 0-49, back colour 50-59 in decimal (0x00FF00 = 65280), autoSize 60 as
    // "1", width 61-70, height 71-80, picture 81-1080; 1081 + 919 = 2000 leaves the rest blank.
    EXPECT_EQ(field(head, 0, 50), padded("essai", 50));
    EXPECT_EQ(field(head, 50, 10), padded("65280", 10));
    EXPECT_EQ(field(head, 60, 1), "1");
    EXPECT_EQ(field(head, 61, 10), padded("8000", 10));
    EXPECT_EQ(field(head, 71, 10), padded("6000.5", 10));
    EXPECT_EQ(field(head, 81, 1000), padded("fond.png", 1000));
    EXPECT_EQ(head.substr(1081), std::string(919, ' '));
    for (std::size_t n : {1u, 2u, 3u, 5u, 128u})
        EXPECT_EQ(lineOf(file, n), kBlank) << "line " << n;
    const std::string record = lineOf(file, 4);
    // A record repeats the drawing id in its first 50 columns, then the kind in 50-59 (0 for a
    // label) and the index in 60-69.
    EXPECT_EQ(field(record, 0, 50), padded("essai", 50));
    EXPECT_EQ(field(record, 50, 10), padded("0", 10));
    EXPECT_EQ(field(record, 60, 10), padded("3", 10));
    // The caption column starts at 230 and is 10 wide; a label that was only marked in use shows
    // "label" there.
    EXPECT_EQ(field(record, 230, 10), padded("label", 10));
    EXPECT_EQ(field(record, 90, 10), std::string(10, ' '));  // a label has no border colour
    // Record data ends at column 519; the columns after it are padding.
    EXPECT_EQ(record.substr(519), std::string(2000 - 519, ' '));
}

TEST(DrawingFile, ThreeKindsAtOneIndexInOrderLabelLineShape)
{
    DrawingPools pools;
    // The kinds are set in reverse order here, but the records below come out as label, line,
    // shape, so the writer orders them itself.
    for (ObjectKind k : {ObjectKind::Shape, ObjectKind::Line, ObjectKind::Label})
        pools.setInUse(k, 0, true);
    pools.lines[0].object.x1 = 12.5f;
    const std::string file = graphics::writeDrawing(DrawingHeader{}, pools);
    // The header, three records for index 0, then one blank line for each of indexes 1 to 127.
    ASSERT_EQ(file.size(), (1 + 3 + 127) * kLine);
    EXPECT_EQ(field(lineOf(file, 1), 50, 10), padded("0", 10));
    EXPECT_EQ(field(lineOf(file, 2), 50, 10), padded("1", 10));
    // A line's x1 goes in columns 190-199 and is written without a trailing ".0" or exponent.
    EXPECT_EQ(field(lineOf(file, 2), 190, 10), padded("12.5", 10));
    EXPECT_EQ(field(lineOf(file, 3), 50, 10), padded("2", 10));
    EXPECT_EQ(lineOf(file, 4), kBlank);

    const auto read = graphics::readDrawing(file);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->records.size(), 3u);
    DrawingPools loaded;
    for (const auto& r : read->records)
        EXPECT_TRUE(graphics::applyRecord(loaded, r, {}));
    for (ObjectKind k : {ObjectKind::Label, ObjectKind::Line, ObjectKind::Shape})
        EXPECT_TRUE(loaded.inUse(k, 0) && loaded.visible(k, 0));
    EXPECT_EQ(loaded.lines[0].object.x1, 12.5f);
}

TEST(DrawingFile, CaptionColumnAndFontSize)
{
    DrawingPools pools;
    pools.setInUse(ObjectKind::Label, 0, true);
    pools.setInUse(ObjectKind::Label, 1, true);
    // "è" takes two bytes in UTF-8, but the file stores the caption in Windows-1252, one byte per
    // character.
    pools.labels[0].object.caption = "Seize caractères";  // 16 characters
    pools.labels[0].object.fontSize = 8.25f;
    pools.labels[1].object.caption = "abc";
    const std::string file = graphics::writeDrawing(DrawingHeader{}, pools);
    // The font size goes in columns 497-506.
    EXPECT_EQ(field(lineOf(file, 1), 497, 10), padded("8.25", 10));
    // Windows-1252: "è" is one byte in the file.
    EXPECT_EQ(field(lineOf(file, 1), 230, 10), "Seize cara");

    const auto read = graphics::readDrawing(file);
    ASSERT_TRUE(read.has_value());
    DrawingPools loaded;
    for (const auto& r : read->records)
        graphics::applyRecord(loaded, r, {});
    // The caption loads back cut to the 10 columns that were written.
    EXPECT_EQ(loaded.labels[0].object.caption, "Seize cara");
    // A shorter caption loads back with the column's trailing spaces still on it.
    EXPECT_EQ(loaded.labels[1].object.caption, "abc       ");  // the column as stored
    EXPECT_EQ(loaded.labels[0].object.fontSize, 8.25f);
}

TEST(DrawingFile, SystemColoursAreWrittenUnsignedAndReadBack)
{
    DrawingPools pools;
    pools.setInUse(ObjectKind::Shape, 0, true);
    pools.shapes[0].object.fillColor = 0x8000000Fu;
    const std::string file = graphics::writeDrawing(DrawingHeader{}, pools);
    // 0x8000000F is written as the unsigned decimal 2147483663, exactly 10 columns, in the fill
    // colour column at 120.
    EXPECT_EQ(field(lineOf(file, 1), 120, 10), "2147483663");
    const auto read = graphics::readDrawing(file);
    ASSERT_TRUE(read.has_value());
    DrawingPools loaded;
    graphics::applyRecord(loaded, read->records.at(0), {});
    EXPECT_EQ(loaded.shapes[0].object.fillColor, 0x8000000Fu);
}

TEST(DrawingFile, SkippedRecordsLeaveTheSlots)
{
    // Builds a 2000-column line with the kind at 50, the index at 60 and the caption at 230,
    // ending in CR LF.
    auto line = [](const std::string& kind, const std::string& index, const std::string& caption) {
        std::string l(2000, ' ');
        l.replace(50, kind.size(), kind);
        l.replace(60, index.size(), index);
        l.replace(230, caption.size(), caption);
        return l + "\r\n";
    };
    // The lines are: a header of spaces, kind 3 at index 5, a blank line, kind 0 at index 200, a
    // line with no kind, and a label at index 7.
    const std::string file = std::string(2000, ' ') + "\r\n" + line("3", "5", "kind 3") + std::string(2000, ' ') +
                             "\r\n" + line("0", "200", "far") + line("", "0", "no kind") + line("0", "7", "seven");
    const auto read = graphics::readDrawing(file);
    ASSERT_TRUE(read.has_value());
    // Three records: 3/5, 0/200 and 0/7. The blank line and the line with an empty kind column
    // give none.
    ASSERT_EQ(read->records.size(), 3u);  // blank kinds are not records
    DrawingPools pools;
    pools.labels[0].object.caption = "zero";
    int applied = 0;
    for (const auto& r : read->records)
        applied += graphics::applyRecord(pools, r, {}) ? 1 : 0;
    // Only the label at index 7 is applied; applyRecord returns false for kind 3 and for index
    // 200.
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(pools.inUse(ObjectKind::Label, 0));
    // The kind-less line said index 0, but label 0 keeps its caption and stays free.
    EXPECT_EQ(pools.labels[0].object.caption, "zero");
    EXPECT_FALSE(pools.inUse(ObjectKind::Label, 5));
    // The kind 3 record marked neither a label nor a shape at index 5.
    EXPECT_FALSE(pools.inUse(ObjectKind::Shape, 5));
    EXPECT_TRUE(pools.inUse(ObjectKind::Label, 7));
    EXPECT_EQ(pools.labels[7].object.caption, "seven     ");
}

TEST(DrawingFile, EmptyFileHasNoContents)
{
    // Empty text has no header, so readDrawing gives no value at all.
    EXPECT_FALSE(graphics::readDrawing("").has_value());
    // A single short line with no line end is still a header; its text is padded out to the
    // 50-column id.
    const auto headerOnly = graphics::readDrawing("only a header");
    ASSERT_TRUE(headerOnly.has_value());
    EXPECT_TRUE(headerOnly->records.empty());
    EXPECT_EQ(headerOnly->header.id, padded("only a header", 50));
}

// A file from the older program: Windows-1252 bytes, LF line ends, short lines, and a system
// colour cut to 10 characters (-2147483633 became -214748363, a colour no object takes).
TEST(DrawingFile, LegacyFileLoads)
{
    // The legacy header stops after the height column (81 characters), and its lines end in LF
    // only.
    std::string head(81, ' ');
    head.replace(0, 5, "vieux");
    head.replace(50, 8, "16777215");
    head.replace(60, 1, "0");
    head.replace(61, 4, "5000");
    head.replace(71, 4, "4000");
    std::string label(519, ' ');
    label.replace(50, 1, "0");
    label.replace(60, 1, "2");
    // Columns 70-79 hold a label's back colour; this value is refused, so the slot keeps the
    // colour set before loading.
    label.replace(70, 10, "-214748363");
    // Bytes 0xE9, 't', 0xE9 and a space are read as Windows-1252 and come back as UTF-8 "été",
    // padded to 10 columns.
    label.replace(230, 4, "\xE9t\xE9 ");  // "été " in Windows-1252
    label.replace(242, 5, "Arial");
    label.replace(497, 3, "9.5");
    label.replace(509, 3, "255");
    // The two empty lines stand for indexes 0 and 1, so the label record is on the line for index
    // 2, which matches its index column.
    const std::string file = head + "\n\n\n" + label + "\n";

    const auto read = graphics::readDrawing(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->header.width, 5000);
    EXPECT_EQ(read->header.height, 4000);
    EXPECT_EQ(read->header.backColor, 16777215);
    ASSERT_EQ(read->records.size(), 1u);
    DrawingPools pools;
    // Setting a back colour first makes the refused back colour in the file visible: the old value
    // must remain.
    pools.labels[2].object.backColor = 0x123456;
    // The font check accepts only "Arial". applyRecord still returns true when one field, the back
    // colour, is refused.
    EXPECT_TRUE(graphics::applyRecord(pools, read->records[0], [](const std::string& f) { return f == "Arial"; }));
    const auto& o = pools.labels[2].object;
    EXPECT_EQ(o.caption, "été       ");
    EXPECT_EQ(o.backColor, 0x123456u);  // refused, kept
    EXPECT_EQ(o.foreColor, 255u);
    EXPECT_EQ(o.fontName, "Arial");
    EXPECT_EQ(o.fontSize, 9.5f);
}

TEST(DrawingFile, IdentifiersThatLeaveTheFolderAreRefused)
{
    struct Case {
        std::string id;
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {"  plan 1  ", "drw_plan 1"},
        {"", "drw_"},
        {"été", "drw_été"},
        {"../evil", std::nullopt},
        {"a/b", std::nullopt},
        {"a\\b", std::nullopt},
        {"x..y", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
        {"tab\there", std::nullopt},
    };
    // drawingFileName trims the spaces around the id and prefixes "drw_", which gives "drw_" for
    // an empty id. It returns no name for ids with a slash, a backslash, "..", a NUL or a tab.
    for (const Case& c : cases)
        EXPECT_EQ(graphics::drawingFileName(c.id), c.name) << c.id;
}

TEST(DrawingFile, SavedDrawingLoadsBackEveryProperty)
{
    graphics::VectorEditor editor;
    auto& p = editor.pools;
    p.setInUse(ObjectKind::Label, 5, true);
    p.labels[5].object = {0x102030, 0, 1, 300.5f, -20, 40, 1200, "Titre", true, false, "Serif", 12.5f, false, true,
                          0x80000008u};
    p.setInUse(ObjectKind::Line, 5, true);
    p.lines[5].object = {0x0000FF, 3, 4, 10, 2000.25f, -30, 99};
    p.setInUse(ObjectKind::Shape, 127, true);
    // Index 127 is the last slot, so its record is on the last line of the file.
    p.shapes[127].object = {0xABCDEF, 1, 0x00FF00, 6, 8, 0x8000000Fu, 7, 500, 600, 3, 700, 800};
    const std::string file = graphics::writeDrawing(DrawingHeader{}, p);

    // Reset: every slot free, and the properties changed, as a reused editor would have them.
    graphics::VectorEditor fresh;
    const auto read = graphics::readDrawing(file);
    ASSERT_TRUE(read.has_value());
    for (const auto& r : read->records)
        graphics::applyRecord(fresh.pools, r, {});

    const auto& l = fresh.pools.labels[5].object;
    const auto& want = p.labels[5].object;
    EXPECT_EQ(l.backColor, want.backColor);
    EXPECT_EQ(l.backStyle, want.backStyle);
    EXPECT_EQ(l.borderStyle, want.borderStyle);
    EXPECT_EQ(l.height, want.height);
    EXPECT_EQ(l.left, want.left);
    EXPECT_EQ(l.top, want.top);
    EXPECT_EQ(l.width, want.width);
    // The caption comes back padded to its 10-column field, so it is checked against a literal,
    // not the saved value.
    EXPECT_EQ(l.caption, "Titre     ");
    EXPECT_EQ(l.fontBold, want.fontBold);
    EXPECT_EQ(l.fontItalic, want.fontItalic);
    EXPECT_EQ(l.fontName, want.fontName);
    EXPECT_EQ(l.fontSize, want.fontSize);
    EXPECT_EQ(l.fontStrikethru, want.fontStrikethru);
    EXPECT_EQ(l.fontUnderline, want.fontUnderline);
    EXPECT_EQ(l.foreColor, want.foreColor);

    const auto& n = fresh.pools.lines[5].object;
    EXPECT_EQ(n.borderColor, 0x0000FFu);
    EXPECT_EQ(n.borderStyle, 3);
    EXPECT_EQ(n.borderWidth, 4);
    EXPECT_EQ(n.x1, 10);
    EXPECT_EQ(n.x2, 2000.25f);
    EXPECT_EQ(n.y1, -30);
    EXPECT_EQ(n.y2, 99);

    const auto& s = fresh.pools.shapes[127].object;
    const auto& ws = p.shapes[127].object;
    EXPECT_EQ(s.backColor, ws.backColor);
    EXPECT_EQ(s.backStyle, ws.backStyle);
    EXPECT_EQ(s.borderColor, ws.borderColor);
    EXPECT_EQ(s.borderStyle, ws.borderStyle);
    EXPECT_EQ(s.borderWidth, ws.borderWidth);
    EXPECT_EQ(s.fillColor, ws.fillColor);
    EXPECT_EQ(s.fillStyle, ws.fillStyle);
    EXPECT_EQ(s.height, ws.height);
    EXPECT_EQ(s.left, ws.left);
    EXPECT_EQ(s.shape, ws.shape);
    EXPECT_EQ(s.top, ws.top);
    EXPECT_EQ(s.width, ws.width);

    // Comparing the in-use flags of every slot and kind checks that loading marked no slot the
    // saved drawing left free.
    for (int i = 0; i < graphics::kDrawingSlots; ++i)
        for (ObjectKind k : {ObjectKind::Label, ObjectKind::Line, ObjectKind::Shape})
            EXPECT_EQ(fresh.pools.inUse(k, i), p.inUse(k, i)) << int(k) << " " << i;
}

// Every number row of every kind, typed at its extremes in the panel: a value the panel takes
// is saved in a form that fits its 10 columns and loads back unchanged; a value no 10-column
// text can hold is refused by the panel and the property stays.
TEST(DrawingFile, NumberPropertiesAtTheirExtremesLoadBackUnchanged)
{
    const struct {
        ObjectKind kind;
        int row;
    } rows[] = {
        {ObjectKind::Label, graphics::kRowHeight}, {ObjectKind::Label, graphics::kRowLeft},
        {ObjectKind::Label, graphics::kRowTop},    {ObjectKind::Label, graphics::kRowWidth},
        {ObjectKind::Label, graphics::kRowFontSize}, {ObjectKind::Line, graphics::kRowX1},
        {ObjectKind::Line, graphics::kRowX2},      {ObjectKind::Line, graphics::kRowY1},
        {ObjectKind::Line, graphics::kRowY2},      {ObjectKind::Shape, graphics::kRowHeight},
        {ObjectKind::Shape, graphics::kRowLeft},   {ObjectKind::Shape, graphics::kRowTop},
        {ObjectKind::Shape, graphics::kRowWidth},  {ObjectKind::Shape, graphics::kRowBorderWidth},
        {ObjectKind::Label, graphics::kRowBackColor}, {ObjectKind::Shape, graphics::kRowFillColor},
        {ObjectKind::Line, graphics::kRowBorderColor}, {ObjectKind::Label, graphics::kRowForeColor},
    };
    // The panel takes a comma as the decimal separator. The list mixes values that fit 10 columns,
    // single-precision limits, long integers and colour extremes such as 2147483663.
    const char* const values[] = {"12345678", "-12345678", "123456789", "16777217", "3,4E38", "-3,4E38",
                                  "1E-38", "-1,5E-30", "0,1", "-0,0001234", "99999,99", "2048", "0,0001",
                                  "8192", "-2147483648", "2147483647", "16777215", "2147483663", "0"};
    // Values that no 10-column text renders exactly; each row that gets this check must refuse
    // them.
    const char* const unholdable[] = {"3,4028235E38", "-1,2345678E-30", "1,23456789E-20"};
    for (const auto& r : rows) {
        for (const char* v : values) {
            SCOPED_TRACE(testing::Message() << "kind " << int(r.kind) << " row " << r.row << " value " << v);
            DrawingPools pools;
            pools.setInUse(r.kind, 7, true);
            // A false return means the panel refused the value for this row, so there is nothing
            // to save.
            if (!graphics::applyRow(pools, r.kind, 7, r.row, v, {}))
                continue;  // out of this property's range
            // The row text with '.' as separator is what the panel shows; it must be the same
            // after a save and load.
            const std::string shown = graphics::rowText(pools, r.kind, 7, r.row, '.');
            const auto read = graphics::readDrawing(graphics::writeDrawing(DrawingHeader{}, pools));
            ASSERT_TRUE(read.has_value());
            DrawingPools back;
            for (const auto& rec : read->records)
                graphics::applyRecord(back, rec, {});
            EXPECT_EQ(graphics::rowText(back, r.kind, 7, r.row, '.'), shown);
            if (r.kind == ObjectKind::Label) {
                const auto& a = pools.labels[7].object;
                const auto& b = back.labels[7].object;
                // Besides the shown text, the raw fields are compared, so rounding hidden by the
                // display would still fail.
                EXPECT_TRUE(a.height == b.height && a.left == b.left && a.top == b.top && a.width == b.width &&
                            a.fontSize == b.fontSize && a.backColor == b.backColor && a.foreColor == b.foreColor);
            } else if (r.kind == ObjectKind::Line) {
                const auto& a = pools.lines[7].object;
                const auto& b = back.lines[7].object;
                EXPECT_TRUE(a.x1 == b.x1 && a.x2 == b.x2 && a.y1 == b.y1 && a.y2 == b.y2 &&
                            a.borderColor == b.borderColor);
            } else {
                const auto& a = pools.shapes[7].object;
                const auto& b = back.shapes[7].object;
                EXPECT_TRUE(a.height == b.height && a.left == b.left && a.top == b.top && a.width == b.width &&
                            a.borderWidth == b.borderWidth && a.fillColor == b.fillColor);
            }
        }
        // Font size, border width and the colour rows are left out of the unholdable check.
        if (r.row == graphics::kRowFontSize || r.row == graphics::kRowBorderWidth || graphics::isColourRow(r.row))
            continue;
        for (const char* v : unholdable) {
            SCOPED_TRACE(testing::Message() << "kind " << int(r.kind) << " row " << r.row << " value " << v);
            DrawingPools pools;
            // These pools are fresh, with slot 7 never set, so "before" is the default text the
            // refused value must leave unchanged.
            const std::string before = graphics::rowText(pools, r.kind, 7, r.row, '.');
            EXPECT_FALSE(graphics::applyRow(pools, r.kind, 7, r.row, v, {}));
            EXPECT_EQ(graphics::rowText(pools, r.kind, 7, r.row, '.'), before);
        }
    }
}

// A Left of 12345678 (from a drag, say) is written whole, not cut to "1.234568E+".
TEST(DrawingFile, LongPlacesAreWrittenInAFormThatFits)
{
    DrawingPools pools;
    pools.setInUse(ObjectKind::Shape, 0, true);
    pools.shapes[0].object.left = 12345678;
    pools.shapes[0].object.top = -98765432;
    // This width has more significant digits than 10 columns can show, so the writer shortens the
    // mantissa.
    pools.shapes[0].object.width = -1.23456789e-30f;  // no 10-column text holds it exactly
    const std::string record = lineOf(graphics::writeDrawing(DrawingHeader{}, pools), 1);
    // Left is in columns 150-159, top in 170-179 and width in 180-189.
    EXPECT_EQ(field(record, 150, 10), padded("12345678", 10));
    EXPECT_EQ(field(record, 170, 10), padded("-98765432", 10));
    // "-1.235E-30" fills all 10 columns, with the mantissa rounded to four digits.
    EXPECT_EQ(field(record, 180, 10), "-1.235E-30");
}

}  // namespace
