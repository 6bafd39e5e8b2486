// The vector editor's model: slots, creation and reuse, placing, hit testing, dragging, the
// blink, deletion and the property rows' conversions.
#include "graphics/vector_editor.h"

#include <gtest/gtest.h>

namespace {

using graphics::ObjectKind;
using graphics::ObjectRef;
using graphics::VectorEditor;

// A line placed and released, as the user draws it.
void drawLine(VectorEditor& e, float x1, float y1, float x2, float y2)
{
    // Pressing sets the first end and the move sets the second; the release ends creation, so
    // later presses select instead of placing.
    e.create(ObjectKind::Line);
    e.pressCanvas(x1, y1);
    e.moveOnCanvas(x2, y2);
    e.releaseOnCanvas();
}

void drawShape(VectorEditor& e, float left, float top, float width, float height)
{
    // The press anchors the top-left corner and the move is offset by the size, so width and
    // height come out as the arguments given.
    e.create(ObjectKind::Shape);
    e.pressCanvas(left, top);
    e.moveOnCanvas(left + width, top + height);
    e.releaseOnCanvas();
}

TEST(VectorEditor, EachKindStartsInSlotZeroAndFullPoolsRefuse)
{
    VectorEditor e;
    // Each kind has its own pool, so the first creation of every kind gets slot 0 even though
    // other kinds already use slot 0.
    EXPECT_EQ(e.create(ObjectKind::Label), 0);
    EXPECT_EQ(e.create(ObjectKind::Line), 0);
    EXPECT_EQ(e.create(ObjectKind::Shape), 0);
    EXPECT_TRUE(e.en_creation);
    for (ObjectKind k : {ObjectKind::Label, ObjectKind::Line, ObjectKind::Shape})
        EXPECT_TRUE(e.pools.inUse(k, 0) && e.pools.visible(k, 0));
    // kind follows the most recent create call.
    EXPECT_EQ(e.kind, ObjectKind::Shape);

    for (int i = 1; i < graphics::kDrawingSlots; ++i)
        ASSERT_EQ(e.create(ObjectKind::Label), i);
    // selected and kind are set to other values first, so the checks after the refused call show
    // that a full pool changes neither of them.
    e.selected = 5;
    e.kind = ObjectKind::Shape;
    EXPECT_FALSE(e.create(ObjectKind::Label).has_value());  // the 129th
    EXPECT_EQ(e.selected, 5);
    EXPECT_EQ(e.kind, ObjectKind::Shape);
}

TEST(VectorEditor, ReusedSlotKeepsItsLastProperties)
{
    VectorEditor e;
    for (int i = 0; i < graphics::kDrawingSlots; ++i)
        e.create(ObjectKind::Label);
    e.selected = 40;
    e.kind = ObjectKind::Label;
    ASSERT_TRUE(e.applyRow(graphics::kRowCaption, "quarante"));
    ASSERT_TRUE(e.applyRow(graphics::kRowLeft, "555"));
    e.deleteSelected();
    EXPECT_FALSE(e.pools.inUse(ObjectKind::Label, 40));
    EXPECT_FALSE(e.pools.visible(ObjectKind::Label, 40));
    // Slot 40 is the only free label slot, so it is the one handed back, and the reused slot still
    // holds the caption and left set before deletion.
    EXPECT_EQ(e.create(ObjectKind::Label), 40);
    EXPECT_EQ(e.pools.labels[40].object.caption, "quarante");
    EXPECT_EQ(e.pools.labels[40].object.left, 555);
}

TEST(VectorEditor, PlacingSizesFromTheAnchorAndRefusesNegativeSizes)
{
    VectorEditor e;
    e.create(ObjectKind::Shape);
    e.pressCanvas(1000, 2000);
    e.moveOnCanvas(1500, 2600);
    auto& s = e.pools.shapes[0].object;
    EXPECT_EQ(s.left, 1000);
    // Worked numbers: the anchor is (1000, 2000) and the move goes to (1500, 2600), so width =
    // 1500 - 1000 = 500 and height = 2600 - 2000 = 600.
    EXPECT_EQ(s.top, 2000);
    EXPECT_EQ(s.width, 500);
    EXPECT_EQ(s.height, 600);
    e.moveOnCanvas(900, 2700);  // left of the anchor: the width stays
    EXPECT_EQ(s.width, 500);
    // Height is checked on its own: 2700 - 2000 = 700, even though the width change was refused.
    EXPECT_EQ(s.height, 700);
    e.releaseOnCanvas();
    EXPECT_FALSE(e.en_creation);
    // Once creation has ended, moving on the canvas no longer resizes the shape.
    e.moveOnCanvas(5000, 5000);
    EXPECT_EQ(s.width, 500);
}

TEST(VectorEditor, HitThresholds)
{
    struct Case {
        const char* what;
        float x1, y1, x2, y2;  // the line
        double x, y;           // the press
        bool hit;
    };
    // The slanted line y = x / 2 from (1000, 500) to (2000, 1000), tested far outside its
    // segment at x = 6000, where its extension passes y = 3000.
    const Case cases[] = {
        {"99 above the extension", 1000, 500, 2000, 1000, 6000, 2901, true},
        {"100 above the extension", 1000, 500, 2000, 1000, 6000, 2900, false},
        {"99 below the extension", 1000, 500, 2000, 1000, 6000, 3099, true},
        {"19 beside a vertical line", 3000, 100, 3000, 200, 3019, 9000, true},
        {"20 beside a vertical line", 3000, 100, 3000, 200, 3020, 9000, false},
        {"99 from a horizontal line", 100, 4000, 200, 4000, 9000, 4099, true},
        {"100 from a horizontal line", 100, 4000, 200, 4000, 9000, 4100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh editor for each case keeps the line as slot 0 and the only object in the editor.
        VectorEditor e;
        drawLine(e, c.x1, c.y1, c.x2, c.y2);
        const auto hit = graphics::hitTest(e.pools, c.x, c.y);
        EXPECT_EQ(hit.has_value(), c.hit);
    }
}

TEST(VectorEditor, LowestIndexWinsAndShapeBeatsLineAtOneIndex)
{
    VectorEditor e;
    drawLine(e, 0, 1000, 4000, 1000);  // line 0
    drawLine(e, 0, 2000, 4000, 2000);  // line 1
    drawLine(e, 0, 3000, 4000, 3000);  // line 2
    drawShape(e, 500, 0, 3000, 4000);  // shape 0 covers all three
    drawShape(e, 500, 0, 3000, 4000);  // shape 1
    // Freeing shape 0 removes it from hit testing while shape 1 still covers the same area.
    e.pools.setInUse(ObjectKind::Shape, 0, false);
    EXPECT_EQ(graphics::hitTest(e.pools, 1000, 1000), (ObjectRef{ObjectKind::Line, 0}));
    EXPECT_EQ(graphics::hitTest(e.pools, 1000, 2000), (ObjectRef{ObjectKind::Shape, 1}));  // before line 1
    // At y = 3500 no line passes nearby, so only shape 1 is found.
    EXPECT_EQ(graphics::hitTest(e.pools, 1000, 3500), (ObjectRef{ObjectKind::Shape, 1}));
    e.pools.setInUse(ObjectKind::Line, 0, false);
    EXPECT_EQ(graphics::hitTest(e.pools, 1000, 1000), (ObjectRef{ObjectKind::Shape, 1}));
    EXPECT_FALSE(graphics::hitTest(e.pools, 9000, 9000).has_value());
}

TEST(VectorEditor, PressSelectsAndDragsShapes)
{
    VectorEditor e;
    drawShape(e, 1000, 1000, 500, 500);
    // The selection is set to 3 so the miss below can be seen to keep it.
    e.selected = 3;
    EXPECT_FALSE(e.pressCanvas(9000, 9000).has_value());  // a miss keeps the selection
    EXPECT_EQ(e.selected, 3);
    EXPECT_FALSE(e.clignote);
    const auto hit = e.pressCanvas(1200, 1100);
    ASSERT_EQ(hit, (ObjectRef{ObjectKind::Shape, 0}));
    // A hit starts both the drag (glisse) and the blink (clignote).
    EXPECT_TRUE(e.glisse && e.clignote);
    e.moveOnCanvas(1300, 1000);
    // The drag moves by the offset from the press: (1200, 1100) to (1300, 1000) is +100 in x and
    // -100 in y, so left goes from 1000 to 1100 and top from 1000 to 900.
    EXPECT_EQ(e.pools.shapes[0].object.left, 1100);
    EXPECT_EQ(e.pools.shapes[0].object.top, 900);
    e.releaseOnCanvas();
    // After the release, moving reports false because no drag is running.
    EXPECT_FALSE(e.moveOnCanvas(5000, 5000));
}

TEST(VectorEditor, LineEndsAreGrabbedWithin49)
{
    struct Case {
        const char* what;
        double px, py;  // press
        bool firstMoves, secondMoves;
    };
    // Line from (1000, 1000) to (3000, 1000): presses on it at |dx| + |dy| from the ends.
    const Case cases[] = {
        {"49 from the first end", 1049, 1000, true, false},
        {"50 from the first end", 1050, 1000, true, true},
        {"49 from the second end", 2951, 1000, false, true},
        {"the middle", 2000, 1000, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VectorEditor e;
        drawLine(e, 1000, 1000, 3000, 1000);
        ASSERT_EQ(e.pressCanvas(c.px, c.py), (ObjectRef{ObjectKind::Line, 0}));
        // The move is (+100, +300), so a moved first end lands at (1100, 1300) and a moved second
        // end at (3100, 1300).
        e.moveOnCanvas(c.px + 100, c.py + 300);
        const auto& l = e.pools.lines[0].object;
        EXPECT_EQ(l.x1 == 1100 && l.y1 == 1300, c.firstMoves);
        EXPECT_EQ(l.x1 == 1000 && l.y1 == 1000, !c.firstMoves);
        EXPECT_EQ(l.x2 == 3100 && l.y2 == 1300, c.secondMoves);
        EXPECT_EQ(l.x2 == 3000 && l.y2 == 1000, !c.secondMoves);
    }
}

TEST(VectorEditor, LabelsDragOnlyFromTheirOwnEvents)
{
    VectorEditor e;
    e.create(ObjectKind::Label);
    e.pressCanvas(100, 100);
    e.releaseOnCanvas();
    e.pressLabel(0, 150, 120);
    EXPECT_TRUE(e.glisse && e.clignote);
    // A label drag ignores canvas moves, which report false.
    EXPECT_FALSE(e.moveOnCanvas(900, 900));
    EXPECT_TRUE(e.moveOnLabel(250, 320));
    // The label was placed at (100, 100). The press at (150, 120) and the move to (250, 320) give
    // an offset of (100, 200), so left becomes 200 and top becomes 300.
    EXPECT_EQ(e.pools.labels[0].object.left, 200);
    EXPECT_EQ(e.pools.labels[0].object.top, 300);
    e.releaseOnLabel();
    EXPECT_FALSE(e.moveOnLabel(900, 900));
}

TEST(VectorEditor, OnlyTheSelectedObjectBlinks)
{
    VectorEditor e;
    e.create(ObjectKind::Label);
    e.create(ObjectKind::Line);
    e.create(ObjectKind::Shape);
    e.create(ObjectKind::Shape);  // shape 1
    // The release ends creation, so the blink below acts on existing objects.
    e.releaseOnCanvas();
    e.kind = ObjectKind::Line;
    e.selected = 0;
    e.clignote = true;
    e.pools.setVisible(ObjectKind::Shape, 1, false);  // left hidden by an earlier blink
    // One tick hides only the selected line and shows every other object in use, including shape
    // 1.
    e.tick();
    EXPECT_FALSE(e.pools.visible(ObjectKind::Line, 0));
    EXPECT_TRUE(e.pools.visible(ObjectKind::Label, 0));
    EXPECT_TRUE(e.pools.visible(ObjectKind::Shape, 0));
    EXPECT_TRUE(e.pools.visible(ObjectKind::Shape, 1));
    // The next tick shows the selected line again, so ticks alternate its visibility.
    e.tick();
    EXPECT_TRUE(e.pools.visible(ObjectKind::Line, 0));
    e.tick();
    EXPECT_FALSE(e.pools.visible(ObjectKind::Line, 0));
    e.selected = 5;  // a free slot does not blink into view
    e.tick();
    EXPECT_FALSE(e.pools.visible(ObjectKind::Line, 5));
    EXPECT_TRUE(e.pools.visible(ObjectKind::Line, 0));
    e.clignote = false;
    e.tick();
    // With clignote false, a tick keeps the selection shown.
    EXPECT_TRUE(e.pools.visible(ObjectKind::Line, 0));
    e.pools.setInUse(ObjectKind::Label, 0, false);
    e.tick();
    EXPECT_FALSE(e.pools.visible(ObjectKind::Label, 0));  // free slots stay hidden
}

TEST(VectorEditor, AfterDeletionNothingIsSelectedUntilTheNextSelection)
{
    VectorEditor e;
    drawShape(e, 0, 0, 100, 100);
    drawShape(e, 0, 0, 100, 100);
    e.deleteSelected();  // shape 1
    // Deletion clears the selection, so applyRow is refused and rowText is empty until a press
    // selects again.
    EXPECT_FALSE(e.selected.has_value());
    EXPECT_FALSE(e.applyRow(graphics::kRowLeft, "700"));
    EXPECT_EQ(e.pools.shapes[0].object.left, 0);
    EXPECT_EQ(e.rowText(graphics::kRowLeft, '.'), "");
    // The press at (50, 50) falls inside shape 0, the only shape left, and selects it.
    e.pressCanvas(50, 50);
    EXPECT_EQ(e.selected, 0);
    EXPECT_TRUE(e.applyRow(graphics::kRowLeft, "700"));
    EXPECT_EQ(e.pools.shapes[0].object.left, 700);
}

TEST(VectorEditor, SelectionBoxText)
{
    // Only whole decimal numbers from 0 to 127 are accepted, with outer spaces trimmed. Fractions
    // with either separator, letters, inner spaces, empty or blank text, 128 and negatives all
    // give nullopt.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0}, {"12", 12}, {"127", 127}, {" 12 ", 12}, {"2,5", std::nullopt}, {"3.5", std::nullopt},
        {"abc", std::nullopt}, {"1a", std::nullopt}, {"1 2", std::nullopt},
        {"", std::nullopt}, {"  ", std::nullopt}, {"128", std::nullopt}, {"-1", std::nullopt},
    };
    for (const auto& [text, index] : cases)
        EXPECT_EQ(graphics::selectionIndex(text), index) << text;
}

TEST(VectorEditor, ResetFreesSlotsAndEmptiesLabelZerosRows)
{
    VectorEditor e;
    e.create(ObjectKind::Label);
    e.create(ObjectKind::Line);
    auto& l = e.pools.labels[0].object;
    l.fontBold = l.fontUnderline = true;
    l.backStyle = 1;
    l.borderStyle = 1;
    l.foreColor = 255;
    e.kind = ObjectKind::Line;
    e.glisse = true;
    // init frees the slots, resets kind to Label, selected to 0 and glisse to false, and leaves
    // en_creation as it was. On label 0 it empties the caption and resets backStyle and the bold
    // and underline flags.
    e.init();
    EXPECT_FALSE(e.pools.inUse(ObjectKind::Label, 0) || e.pools.inUse(ObjectKind::Line, 0));
    EXPECT_EQ(e.kind, ObjectKind::Label);
    EXPECT_EQ(e.selected, 0);
    EXPECT_FALSE(e.glisse);
    EXPECT_TRUE(e.en_creation);  // left as it was
    EXPECT_EQ(l.caption, "");
    EXPECT_EQ(l.backStyle, 0);
    EXPECT_FALSE(l.fontBold || l.fontUnderline);
    EXPECT_EQ(l.borderStyle, 1);  // strict: an empty text is refused
    // foreColor is also kept through init.
    EXPECT_EQ(l.foreColor, 255u);
}

// Row texts and their conversions back into the object.
TEST(VectorEditor, PropertyRowConversions)
{
    struct Case {
        const char* what;
        ObjectKind kind;
        int row;
        const char* text;
        bool applied;
        const char* shown;  // the row's text afterwards (French separator)
    };
    // Both comma and point are read as decimal separators. A refused text leaves the kind's
    // starting value, such as width 375 or back colour 16777215. Widths are stored as single
    // precision, so 1234.5678 reads back as 1234,568. A list item uses only its leading number,
    // whatever words follow. Booleans ignore case and take empty as False.
    const Case cases[] = {
        {"colour, half to even", ObjectKind::Shape, graphics::kRowBackColor, "12,5", true, "12"},
        {"colour, 13.5 to 14", ObjectKind::Shape, graphics::kRowBackColor, "13.5", true, "14"},
        {"colour, system", ObjectKind::Shape, graphics::kRowBackColor, "-2147483633", true, "-2147483633"},
        {"colour, too large", ObjectKind::Shape, graphics::kRowBackColor, "16777216", false, "16777215"},
        {"colour, junk", ObjectKind::Shape, graphics::kRowBackColor, "rouge", false, "16777215"},
        {"border width 16 bits", ObjectKind::Line, graphics::kRowBorderWidth, "40000", false, "1"},
        {"border width", ObjectKind::Line, graphics::kRowBorderWidth, "2,5", true, "2"},
        {"border width 0", ObjectKind::Line, graphics::kRowBorderWidth, "0", false, "1"},
        {"size, single", ObjectKind::Shape, graphics::kRowWidth, "1234.5678", true, "1234,568"},
        {"size, negative", ObjectKind::Shape, graphics::kRowWidth, "-5", false, "375"},
        {"line end, negative", ObjectKind::Line, graphics::kRowX1, "-5", true, "-5"},
        {"colour, grouped digits", ObjectKind::Shape, graphics::kRowBackColor, "1 234", true, "1234"},
        {"colour, leading number", ObjectKind::Shape, graphics::kRowBackColor, "12abc", false, "16777215"},
        {"list item", ObjectKind::Line, graphics::kRowBorderStyle, "4 - Dash-dot", true, "4"},
        {"list item, translated", ObjectKind::Line, graphics::kRowBorderStyle, "4 - Strichpunkt", true, "4"},
        {"bare number", ObjectKind::Shape, graphics::kRowFillStyle, "6", true, "6"},
        {"style, letter", ObjectKind::Line, graphics::kRowBorderStyle, "x", false, "1"},
        {"style, letters", ObjectKind::Shape, graphics::kRowFillStyle, "abc", false, "1"},
        {"style, fraction", ObjectKind::Shape, graphics::kRowFillStyle, "2,5", false, "1"},
        {"style, empty", ObjectKind::Shape, graphics::kRowFillStyle, "", true, "0"},
        {"style, out of range", ObjectKind::Shape, graphics::kRowShape, "7", false, "0"},
        {"label border, letter", ObjectKind::Label, graphics::kRowBorderStyle, "x", false, "0"},
        {"label border, empty", ObjectKind::Label, graphics::kRowBorderStyle, "", false, "0"},
        {"label border, digit", ObjectKind::Label, graphics::kRowBorderStyle, "1 - Fixed Single", true, "1"},
        {"boolean", ObjectKind::Label, graphics::kRowFontBold, "True", true, "True"},
        {"boolean, lower case", ObjectKind::Label, graphics::kRowFontItalic, "true", true, "True"},
        {"boolean, capitals", ObjectKind::Label, graphics::kRowFontBold, "FALSE", true, "False"},
        {"boolean, other text", ObjectKind::Label, graphics::kRowFontItalic, "abc", false, "False"},
        {"boolean, empty", ObjectKind::Label, graphics::kRowFontItalic, "", true, "False"},
        {"size, grouped digits", ObjectKind::Shape, graphics::kRowWidth, "1 234", true, "1234"},
        {"size, junk", ObjectKind::Shape, graphics::kRowWidth, "abc", false, "375"},
        {"font size", ObjectKind::Label, graphics::kRowFontSize, "8,25", true, "8,25"},
        {"unknown font", ObjectKind::Label, graphics::kRowFontName, "Nope", false, "DejaVu Sans"},
        {"caption", ObjectKind::Label, graphics::kRowCaption, " a b ", true, " a b "},
        {"row the kind lacks", ObjectKind::Line, graphics::kRowLeft, "10", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VectorEditor e;
        // Font lookup is replaced so the result does not depend on installed fonts; only DejaVu
        // Sans and Serif exist, so Nope is refused.
        e.fontExists = [](const std::string& f) { return f == "DejaVu Sans" || f == "Serif"; };
        // Each case uses a new object in slot 0, which is selected, so a refused row shows that
        // kind's starting value.
        e.create(c.kind);
        EXPECT_EQ(e.applyRow(c.row, c.text), c.applied);
        // The comma argument makes rowText write decimals with a comma, as in 8,25.
        EXPECT_EQ(e.rowText(c.row, ','), c.shown);
    }
}

}  // namespace
