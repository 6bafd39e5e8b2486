// The picture box: scales, the pen, colours as drawn, elements, the recorder and the
// clipboard copy.
#include "platform/ui/canvas.h"

#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using platform::Canvas;
using platform::DrawOp;
using platform::ScaleMode;

// A 200 x 100 pixel drawing area (border off so that inner = outer).
void makeInner(Canvas& c, int w = 200, int h = 100)
{
    // With the border on, a 104 x 104 widget would have an inner area two pixels smaller on each
    // side, so switching it off makes the scale arithmetic below use the full size.
    c.setBorder(false);
    c.resize(w, h);
}

TEST(Canvas, ScalesMapToPixels)
{
    Canvas c;
    makeInner(c);
    struct Case {
        const char* what;
        // These width values select the mode instead of a user scale; any other width is passed to
        // setUserScale together with the other three numbers.
        double left, top, width, height;  // width 0: twips; width -1: pixels
        double x, y;
        double px, py;
        double scaleWidth, scaleHeight;
    };
    // Worked cases: in twips, x 150 / 15 = 10 px and the width is 200 * 15 = 3000; with left 0,
    // top 1, width 1024, height -2, x 512 maps to 512 / 1024 * 200 = 100 and y 0 maps to (0 - 1) /
    // -2 * 100 = 50; with the offset scale, x 0 maps to (0 + 10) / 20 * 200 = 100.
    const Case cases[] = {
        {"twips: 15 a pixel", 0, 0, 0, 0, 150, 300, 10, 20, 3000, 1500},
        {"pixels", 0, 0, -1, 0, 150, 30, 150, 30, 200, 100},
        {"user scale, y up", 0, 1, 1024, -2, 512, 0, 100, 50, 1024, -2},
        {"user scale, y up, top", 0, 1, 1024, -2, 0, 1, 0, 0, 1024, -2},
        {"user scale, y up, bottom", 0, 1, 1024, -2, 1024, -1, 200, 100, 1024, -2},
        {"offset user scale", -10, -5, 20, 10, 0, 0, 100, 50, 20, 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.width == 0)
            c.setScaleMode(ScaleMode::Twips);
        else if (k.width == -1)
            c.setScaleMode(ScaleMode::Pixels);
        else
            ASSERT_TRUE(c.setUserScale(k.left, k.top, k.width, k.height));
        const QPointF p = c.toPixels(k.x, k.y);
        EXPECT_DOUBLE_EQ(p.x(), k.px);
        EXPECT_DOUBLE_EQ(p.y(), k.py);
        EXPECT_DOUBLE_EQ(c.scaleWidth(), k.scaleWidth);
        EXPECT_DOUBLE_EQ(c.scaleHeight(), k.scaleHeight);
        // fromPixels must undo toPixels to within 1e-9 for every mode.
        const QPointF back = c.fromPixels(p);
        EXPECT_NEAR(back.x(), k.x, 1e-9);
        EXPECT_NEAR(back.y(), k.y, 1e-9);
    }
}

TEST(Canvas, ZeroSizedUserScaleIsRefusedAndTheOldScaleStays)
{
    Canvas c;
    makeInner(c);
    // setScale takes two corners, so (-5, 2) to (5, -2) gives left -5, top 2, width 10 and height
    // -4.
    ASSERT_TRUE(c.setScale(-5, 2, 5, -2));
    // A zero width or height makes both setters return false and leaves the earlier user scale
    // exactly as it was.
    EXPECT_FALSE(c.setUserScale(0, 0, 10, 0));
    EXPECT_FALSE(c.setUserScale(0, 0, 0, 10));
    EXPECT_FALSE(c.setScale(1, 1, 1, 3));
    EXPECT_EQ(c.scaleMode(), ScaleMode::User);
    EXPECT_DOUBLE_EQ(c.scaleLeft(), -5);
    EXPECT_DOUBLE_EQ(c.scaleTop(), 2);
    EXPECT_DOUBLE_EQ(c.scaleWidth(), 10);
    EXPECT_DOUBLE_EQ(c.scaleHeight(), -4);
}

TEST(Canvas, BorderIsOutsideTheInnerArea)
{
    Canvas c;
    c.resize(104, 54);
    EXPECT_EQ(c.outerSize(), QSize(104, 54));
    EXPECT_EQ(c.innerSize(), QSize(100, 50));
    EXPECT_EQ(c.image().size(), QSize(100, 50));
    // The 100 inner pixels times 15 twips a pixel give 1500.
    EXPECT_DOUBLE_EQ(c.scaleWidth(), 1500);  // twips of the inner area
}

TEST(Canvas, ClsPaintsTheBackColourAndPutsThePenAtTheOrigin)
{
    Canvas c;
    makeInner(c);
    c.setScale(-10, 10, 10, -10);
    c.line(-5, -5, 7, 3);
    EXPECT_DOUBLE_EQ(c.currentX(), 7);
    EXPECT_DOUBLE_EQ(c.currentY(), 3);
    // Colours are written as 0xBBGGRR, so 0x808000 is blue 128, green 128, red 0; the pen position
    // survives the clearing, as the next check shows.
    c.setBackColour(0x808000);  // &H808000: teal; a new back colour clears the drawing
    EXPECT_EQ(c.pixel(7, 3), 0x808000u);
    EXPECT_DOUBLE_EQ(c.currentX(), 7);
    c.line(-5, -5, 7, 3, 0);
    // cls repaints the back colour and puts the pen at scale point (0, 0), which is the middle of
    // this scale and not the top-left corner.
    c.cls();
    EXPECT_EQ(c.pixel(7, 3), 0x808000u);
    EXPECT_DOUBLE_EQ(c.currentX(), 0);
    EXPECT_DOUBLE_EQ(c.currentY(), 0);
    EXPECT_EQ(c.image().pixelColor(0, 0), QColor(0, 128, 128));
    EXPECT_EQ(c.image().pixelColor(199, 99), QColor(0, 128, 128));
}

TEST(Canvas, DrawsInVbColoursWhereTheScaleSays)
{
    Canvas c;
    makeInner(c);
    c.setScaleMode(ScaleMode::Pixels);
    c.cls();
    // A box paints both corner pixels, (10, 10) and (20, 20), but nothing past them, so (21, 21)
    // stays white.
    c.box(10, 10, 20, 20, 0x808000, true);  // teal, filled
    EXPECT_EQ(c.image().pixelColor(15, 15), QColor(0, 128, 128));
    EXPECT_EQ(c.pixel(10, 10), 0x808000u);
    EXPECT_EQ(c.pixel(20, 20), 0x808000u);
    EXPECT_EQ(c.pixel(21, 21), 0xFFFFFFu);

    c.setForeColour(0x0000FF);  // red
    c.setCurrent(50, 60);
    c.lineTo(150, 60);
    EXPECT_EQ(c.image().pixelColor(100, 60), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(c.currentX(), 150);

    c.point(5, 90, 0xFF0000);  // blue
    EXPECT_EQ(c.image().pixelColor(5, 90), QColor(0, 0, 255));

    c.setDrawWidth(5);
    c.line(100, 80, 180, 80, 0x00FF00);
    // With a draw width of 5, row 82 lies two pixels below the line at y 80 and is still painted.
    EXPECT_EQ(c.image().pixelColor(140, 82), QColor(0, 255, 0));  // two pixels off the axis

    c.setDrawWidth(1);
    c.circle(100, 30, 10, 0);
    EXPECT_EQ(c.image().pixelColor(110, 30), QColor(0, 0, 0));
    // Only the ring at radius 10 is inked, so (110, 30) is black while the centre stays white.
    EXPECT_EQ(c.image().pixelColor(100, 30), QColor(255, 255, 255));  // outline only

    // Points outside the area are left alone.
    c.point(500, 500, 0);
    EXPECT_FALSE(c.pixel(500, 500).has_value());
    // So are points too far for a pixel index, or not numbers at all.
    const QImage before = c.image();
    // Coordinates beyond the range of a pixel index, or NaN, are skipped by both point and pixel,
    // and the image stays unchanged.
    for (double far : {1e300, -1e300, 3e9, std::nan("")}) {
        c.point(far, 10, 0);
        c.point(10, far, 0);
        EXPECT_FALSE(c.pixel(far, 10).has_value()) << far;
        EXPECT_FALSE(c.pixel(10, far).has_value()) << far;
    }
    EXPECT_EQ(c.image(), before);
}

TEST(Canvas, UpwardScaleDrawsAboveTheAxisForPositiveY)
{
    Canvas c;
    makeInner(c);
    c.setScale(0, 1, 200, -1);  // y from 1 at the top to 0 at the bottom
    c.cls();
    // The box covers the top rows of this y-up scale, so row 10 is black and row 90 is white.
    c.box(0, 0.75, 200, 1, 0x000000, true);
    EXPECT_EQ(c.image().pixelColor(100, 10), QColor(0, 0, 0));
    EXPECT_EQ(c.image().pixelColor(100, 90), QColor(255, 255, 255));
}

TEST(Canvas, PrintMovesThePenToTheNextLineOrAfterTheText)
{
    Canvas c;
    makeInner(c);
    c.setScaleMode(ScaleMode::Pixels);
    c.cls();
    c.setCurrent(20, 10);
    // By default print moves the pen to x 0 on the next line, one text height down; with false it
    // leaves the pen right after the text on the same line.
    c.print("Hé");
    EXPECT_DOUBLE_EQ(c.currentX(), 0);
    EXPECT_DOUBLE_EQ(c.currentY(), 10 + c.textHeight("Hé"));
    c.setCurrent(20, 40);
    c.print("abc", false);
    EXPECT_DOUBLE_EQ(c.currentX(), 20 + c.textWidth("abc"));
    EXPECT_DOUBLE_EQ(c.currentY(), 40);
    // Something dark landed where the text stands.
    bool inked = false;
    // Glyph pixels depend on the font, so the check only looks for any dark pixel inside the
    // text's box.
    for (int x = 20; x < 20 + c.textWidth("abc"); ++x)
        for (int y = 40; y < 40 + c.textHeight("abc"); ++y)
            inked = inked || c.image().pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(inked);
}

TEST(Canvas, RecorderKeepsPrimitivesInScaleUnits)
{
    Canvas c;
    makeInner(c);
    c.setScale(-1, 1, 1, -1);
    c.setForeColour(0x123456);
    // The recorder stores scale units, not pixels: lineTo becomes a Line that starts at the pen
    // (1, 0), drawing without a colour uses the fore colour 0x123456, and a circle keeps its
    // radius in the third number.
    c.startRecording();
    c.cls();
    c.line(-1, 0, 1, 0, 0xFF);
    c.lineTo(0.5, 0.5);
    c.circle(0, 0, 0.25);
    c.box(-0.5, -0.5, 0.5, 0.5, 0xFF00, true);
    c.point(0.1, 0.2);
    c.setCurrent(-1, 1);
    c.print("x");
    const std::vector<DrawOp> expected = {
        {DrawOp::Cls},
        {DrawOp::Line, -1, 0, 1, 0, 0xFF},
        {DrawOp::Line, 1, 0, 0.5, 0.5, 0x123456},
        {DrawOp::Circle, 0, 0, 0.25, 0, 0x123456},
        {DrawOp::FilledBox, -0.5, -0.5, 0.5, 0.5, 0xFF00},
        {DrawOp::Point, 0.1, 0.2, 0, 0, 0x123456},
        {DrawOp::Text, -1, 1, 0, 0, 0x123456, "x"},
    };
    EXPECT_EQ(c.recorded(), expected);
}

TEST(Canvas, ElementsShowOverTheImageAndFollowTheScale)
{
    Canvas c;
    makeInner(c);
    c.setScale(0, 0, 20, 10);
    c.cls();
    platform::LineElement line;
    line.x1 = 0;
    line.y1 = 5;
    line.x2 = 20;
    line.y2 = 5;
    line.colour = 0x0000FF;
    platform::ShapeElement shape;
    shape.kind = platform::ShapeElement::Rectangle;
    shape.left = 2;
    shape.top = 1;
    shape.width = 4;
    shape.height = 2;
    shape.fillStyle = platform::FillStyle::Solid;
    shape.fillColour = 0x808000;
    // Elements are composed into picture() only and never into image().
    c.setShapeElements({shape});
    c.setLineElements({line});
    const QImage shown = c.picture();
    EXPECT_EQ(shown.size(), QSize(200, 100));
    // On the 20 x 10 scale the line at y 5 lands on row 50, and the rectangle from (2, 1) spans
    // pixels (20, 10) to (60, 30), which contains (40, 20).
    EXPECT_EQ(shown.pixelColor(100, 50), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(40, 20), QColor(0, 128, 128));
    // The persistent image holds only the drawing.
    EXPECT_EQ(c.image().pixelColor(100, 50), QColor(255, 255, 255));

    line.visible = false;
    c.setLineElements({line});
    EXPECT_EQ(c.picture().pixelColor(100, 50), QColor(255, 255, 255));
}

TEST(Canvas, CopyEntirePicturePutsTheCanvasOnTheClipboard)
{
    Canvas c;
    // The widget is bordered, so the copied picture is the 120 x 80 inner area, with child widgets
    // drawn into it.
    c.resize(124, 84);  // bordered: the picture is the inner 120 x 80
    c.setBackColour(0x808000);
    c.cls();
    c.setScaleMode(ScaleMode::Pixels);
    c.box(0, 0, 9, 9, 0x0000FF, true);
    auto* label = new QLabel("child", &c);  // child controls are part of the picture
    label->setGeometry(60, 40, 40, 20);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::black);
    label->setPalette(pal);

    QApplication::clipboard()->clear();
    // CopyEntirePicture returns 0 here, and the clipboard then holds an image that is not null.
    EXPECT_EQ(platform::CopyEntirePicture(c), 0);
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), QSize(120, 80));
    EXPECT_EQ(copied.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(copied.pixelColor(100, 5), QColor(0, 128, 128));
    // The label sits at (60, 40) of the widget, (58, 38) of the inner area.
    EXPECT_EQ(copied.pixelColor(59, 39), QColor(0, 0, 0));
}

TEST(Canvas, ResizingKeepsTheDrawing)
{
    Canvas c;
    makeInner(c, 50, 50);
    c.setScaleMode(ScaleMode::Pixels);
    c.cls();
    c.box(0, 0, 9, 9, 0xFF, true);
    // Resizing keeps the drawn pixels where they were and fills the added area white.
    c.resize(100, 80);
    EXPECT_EQ(c.image().size(), QSize(100, 80));
    EXPECT_EQ(c.image().pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(c.image().pixelColor(90, 70), QColor(255, 255, 255));
}

}  // namespace
