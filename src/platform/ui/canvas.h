// A picture box: a widget with a persistent backing image and immediate drawing calls.
//
// How to use it:
//   auto* p = new platform::Canvas(this);
//   platform::setGeometryTwips(p, 60, 45, 9885, 2940);      // outer size, border included
//   p->setBackColour(0xFFFFFF);                                // colours are &HBBGGRR longs
//   p->setScale(0, 1, 1024, -2);      // user scale: y grows upwards (negative height)
//   p->cls();                         // clears to the back colour, pen at (0, 0)
//   p->line(0, 0, 1024, 0, 0x808080);
//   p->lineTo(512, 0.5);              // from the pen; the pen moves to the end
//   p->circle(512, 0, 10, 0xFF);      // radius in horizontal units
//   p->print("text");                 // at the pen, in the fore colour
// Coordinates are in the current scale (twips by default, pixels, or the user scale). Drawing
// lands in the image at once and stays until the next cls(); the widget shows the image, then
// the line and shape elements on top (movable line and shape controls kept as model data).
// startRecording() keeps every primitive in scale units so that tests can read what was drawn.
// CopyEntirePicture() puts the canvas's picture on the clipboard.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QString>

#include "platform/colours.h"

namespace platform {

enum class ScaleMode { Twips, Pixels, User };

// Line styles of pens and elements: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
// 5 invisible, 6 inside solid.
enum class LineStyle { Solid = 0, Dash, Dot, DashDot, DashDotDot, Invisible, InsideSolid };

// Fill styles: 0 solid, 1 transparent, 2 horizontal lines, 3 vertical, 4 upward diagonal,
// 5 downward diagonal, 6 cross, 7 diagonal cross.
enum class FillStyle { Solid = 0, Transparent, Horizontal, Vertical, UpwardDiagonal, DownwardDiagonal, Cross,
                       DiagonalCross };

// A line control: from (x1, y1) to (x2, y2) in the canvas's scale.
struct LineElement {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    VbColour colour = 0;
    LineStyle style = LineStyle::Solid;
    int widthPx = 1;
    bool visible = true;
};

// A shape control: its bounding box in the canvas's scale.
struct ShapeElement {
    enum Kind { Rectangle = 0, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
    Kind kind = Rectangle;
    double left = 0, top = 0, width = 0, height = 0;
    VbColour borderColour = 0;
    LineStyle borderStyle = LineStyle::Solid;
    int borderWidthPx = 1;
    bool opaque = false;  // back style: the back colour fills the shape before the fill pattern
    VbColour backColour = 0xFFFFFF;
    VbColour fillColour = 0;
    FillStyle fillStyle = FillStyle::Transparent;
    bool visible = true;
};

// One drawing call as recorded, in scale units.
struct DrawOp {
    enum Kind { Cls, Point, Line, Box, FilledBox, Circle, Text };
    DrawOp(Kind k, double ax1 = 0, double ay1 = 0, double ax2 = 0, double ay2 = 0, VbColour c = 0,
           QString t = {})
        : kind(k), x1(ax1), y1(ay1), x2(ax2), y2(ay2), colour(c), text(std::move(t))
    {
    }
    Kind kind;
    double x1, y1, x2, y2;  // Circle: centre in x1, y1 and radius in x2
    VbColour colour;
    QString text;

    bool operator==(const DrawOp&) const = default;
};

class Canvas : public QFrame {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    // Sunken border of 2 pixels (on by default); the inner size excludes it.
    void setBorder(bool on);

    VbColour backColour() const { return m_back; }
    void setBackColour(VbColour c);  // clears the drawing to the new colour (the pen stays)
    VbColour foreColour() const { return m_fore; }
    void setForeColour(VbColour c) { m_fore = c; }
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int pixels);  // below 1 counts as 1
    LineStyle drawStyle() const { return m_drawStyle; }
    void setDrawStyle(LineStyle s) { m_drawStyle = s; }
    // Interior of boxes and circles (transparent by default).
    void setFillStyle(FillStyle s) { m_fillStyle = s; }
    void setFillColour(VbColour c) { m_fillColour = c; }
    // A picture under the drawing: cls() shows it again.
    void setPicture(const QImage& picture);

    // Scale.
    ScaleMode scaleMode() const { return m_mode; }
    void setScaleMode(ScaleMode mode);  // Twips or Pixels: origin at the top left
    // User scale with (left, top) at the top left corner and (left + width, top + height) at
    // the bottom right; a negative height makes y grow upwards. A zero width or height is
    // refused (false) and the old scale stays.
    bool setUserScale(double left, double top, double width, double height);
    // The same from two corners, as (x1, y1)-(x2, y2).
    bool setScale(double x1, double y1, double x2, double y2)
    {
        return setUserScale(x1, y1, x2 - x1, y2 - y1);
    }
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;   // inner width in scale units
    double scaleHeight() const;  // inner height in scale units

    // Sizes in pixels: the inner (drawing) area and the whole widget with its border.
    QSize innerSize() const { return contentsRect().size(); }
    QSize outerSize() const { return size(); }
    // Conversions between the scale and inner pixels.
    QPointF toPixels(double x, double y) const;
    QPointF fromPixels(QPointF pixel) const;
    double widthToPixels(double w) const;
    double heightToPixels(double h) const;

    // The pen.
    double currentX() const { return m_penX; }
    double currentY() const { return m_penY; }
    void setCurrent(double x, double y);

    // Drawing; a colour left out is the fore colour.
    void cls();
    void point(double x, double y, std::optional<VbColour> colour = {});
    void line(double x1, double y1, double x2, double y2, std::optional<VbColour> colour = {});
    void lineTo(double x2, double y2, std::optional<VbColour> colour = {});
    // Box from two corners: outlined in the colour (interior by the fill style), or filled
    // with the colour.
    void box(double x1, double y1, double x2, double y2, std::optional<VbColour> colour = {}, bool filled = false);
    // Circle with its radius in horizontal units; aspect = height / width gives an ellipse.
    void circle(double x, double y, double radius, std::optional<VbColour> colour = {}, double aspect = 1.0);
    // Text whose top left corner is at the pen; the pen then goes to the start of the next
    // line (x back to the scale's left), or, with newline false, just after the text.
    void print(const QString& text, bool newline = true);
    double textWidth(const QString& text) const;  // in horizontal units
    double textHeight(const QString& text) const; // in vertical units (positive)
    // The colour of the image at a point; empty outside the inner area.
    std::optional<VbColour> pixel(double x, double y) const;

    // The persistent image (inner size) without the elements.
    const QImage& image() const
    {
        fitImage();
        return m_image;
    }
    // What the canvas shows: the image with its elements and child widgets, at inner size.
    QImage picture();

    // Line and shape elements, drawn over the image; the caller owns the model and hands the
    // whole list over when it changes.
    void setLineElements(std::vector<LineElement> lines);
    void setShapeElements(std::vector<ShapeElement> shapes);
    const std::vector<LineElement>& lineElements() const { return m_lines; }
    const std::vector<ShapeElement>& shapeElements() const { return m_shapes; }

    // Recording of drawing calls, for tests.
    void startRecording() { m_recording = true; m_ops.clear(); }
    const std::vector<DrawOp>& recorded() const { return m_ops; }

signals:
    // Mouse positions in scale units; button as Qt::MouseButton, shift as the modifier flags.
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void record(DrawOp op);
    void fitImage() const;  // the image follows the inner size, even before the first show
    void paintElements(class QPainter& p) const;
    class QPen pen(VbColour c) const;

    mutable QImage m_image;
    QImage m_picture;
    VbColour m_back = 0xFFFFFF;
    VbColour m_fore = 0;
    int m_drawWidth = 1;
    LineStyle m_drawStyle = LineStyle::Solid;
    FillStyle m_fillStyle = FillStyle::Transparent;
    VbColour m_fillColour = 0;
    ScaleMode m_mode = ScaleMode::Twips;
    double m_left = 0, m_top = 0, m_width = 1, m_height = 1;  // user scale
    double m_penX = 0, m_penY = 0;
    std::vector<LineElement> m_lines;
    std::vector<ShapeElement> m_shapes;
    bool m_recording = false;
    std::vector<DrawOp> m_ops;
};

// Copies the canvas's whole picture (inner size in pixels, elements and child controls
// included) to the clipboard as an image. Always 0.
int CopyEntirePicture(Canvas& canvas);

// Qt pen and brush styles for the line and fill styles above.
Qt::PenStyle penStyle(LineStyle s);
Qt::BrushStyle brushStyle(FillStyle s);

}  // namespace platform
