/*
 * Implements a drawing surface that keeps its drawing in an off-screen image sized to the frame's
 * inside; fitImage refits that image before each use. Drawing calls convert scale coordinates to
 * pixels (twips, pixels or a user scale set by setUserScale), paint into the image, move the
 * current point m_penX, m_penY, and record the operation while recording is on. paintEvent shows
 * the image, draws the line and shape elements over it without storing them in the image, and
 * draws the border last. Mouse positions are converted back to scale units before they are
 * emitted.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "platform/ui/qt_helpers.h"

namespace platform {

namespace {

// The pixel a coordinate falls in, or -1 (outside every image) when it lies beyond int's range
// or is not a number.
int pixelIndex(double v)
{
    // floor keeps small negative coordinates out of pixel 0: -0.5 gives -1, where truncation would
    // give 0. NaN fails both comparisons and also gives -1.
    const double f = std::floor(v);
    return f >= 0 && f < 1e9 ? static_cast<int>(f) : -1;
}

}  // namespace

Qt::PenStyle penStyle(LineStyle s)
{
    switch (s) {
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    case LineStyle::DashDotDot: return Qt::DashDotDotLine;
    case LineStyle::Invisible: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// Any FillStyle not listed gives no brush, so a shape's inside is left unpainted.
Qt::BrushStyle brushStyle(FillStyle s)
{
    switch (s) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::Horizontal: return Qt::HorPattern;
    case FillStyle::Vertical: return Qt::VerPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

Canvas::Canvas(QWidget* parent) : QFrame(parent)
{
    setBorder(true);
    fitImage();
}

// The line width changes the frame's inside, so the image is fitted again.
void Canvas::setBorder(bool on)
{
    if (on) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
        setLineWidth(0);
    }
    fitImage();
}

// Changing the back colour clears the drawing: the image is filled with the new colour and the
// picture, if any, is drawn again at its top left.
void Canvas::setBackColour(VbColour c)
{
    m_back = c;
    fitImage();
    m_image.fill(toQColor(m_back));
    if (!m_picture.isNull()) {
        QPainter p(&m_image);
        p.drawImage(0, 0, m_picture);
    }
    update();
}

// Widths below 1, zero and negative ones included, become 1.
void Canvas::setDrawWidth(int pixels) { m_drawWidth = std::max(pixels, 1); }

// The picture is drawn over the current drawing without clearing it; cls and setBackColour later
// put it back under a cleared image.
void Canvas::setPicture(const QImage& picture)
{
    fitImage();
    m_picture = picture;
    if (!m_picture.isNull()) {
        QPainter p(&m_image);
        p.drawImage(0, 0, m_picture);
    }
    update();
}

// User mode needs the four values that only setUserScale supplies, so asking for it here leaves
// the mode unchanged.
void Canvas::setScaleMode(ScaleMode mode)
{
    if (mode != ScaleMode::User)
        m_mode = mode;
}

// Zero sizes and non-finite values are refused and leave the scale as it was. A negative width or
// height is accepted and makes that axis run the other way.
bool Canvas::setUserScale(double left, double top, double width, double height)
{
    if (width == 0 || height == 0 || !std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width)
        || !std::isfinite(height))
        return false;
    m_mode = ScaleMode::User;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    return true;
}

double Canvas::scaleLeft() const { return m_mode == ScaleMode::User ? m_left : 0; }
double Canvas::scaleTop() const { return m_mode == ScaleMode::User ? m_top : 0; }

// In twips and pixels modes the width follows the inside's current size; only user mode uses the
// stored values.
double Canvas::scaleWidth() const
{
    switch (m_mode) {
    case ScaleMode::Twips: return innerSize().width() * double(kTwipsPerPixel);
    case ScaleMode::Pixels: return innerSize().width();
    default: return m_width;
    }
}

double Canvas::scaleHeight() const
{
    switch (m_mode) {
    case ScaleMode::Twips: return innerSize().height() * double(kTwipsPerPixel);
    case ScaleMode::Pixels: return innerSize().height();
    default: return m_height;
    }
}

// Scale units to pixels in proportion: with a scale width of 10 over 200 pixels, 2.5 units give 50
// pixels. A zero scale width gives 0.
double Canvas::widthToPixels(double w) const
{
    const double sw = scaleWidth();
    return sw == 0 ? 0 : w * innerSize().width() / sw;
}

double Canvas::heightToPixels(double h) const
{
    const double sh = scaleHeight();
    return sh == 0 ? 0 : h * innerSize().height() / sh;
}

// The origin is subtracted first, so (scaleLeft, scaleTop) lands on pixel (0, 0). With top 10 and
// height -10 over 100 pixels, y = 0 goes to pixel (0 - 10) * 100 / -10 = 100, so y grows upward.
QPointF Canvas::toPixels(double x, double y) const
{
    return {widthToPixels(x - scaleLeft()), heightToPixels(y - scaleTop())};
}

// The inverse of toPixels, used for mouse positions; an empty inside maps every pixel to the
// scale's origin.
QPointF Canvas::fromPixels(QPointF pixel) const
{
    const QSize s = innerSize();
    const double x = s.width() > 0 ? pixel.x() * scaleWidth() / s.width() : 0;
    const double y = s.height() > 0 ? pixel.y() * scaleHeight() / s.height() : 0;
    return {scaleLeft() + x, scaleTop() + y};
}

void Canvas::setCurrent(double x, double y)
{
    m_penX = x;
    m_penY = y;
}

// Operations are kept only while m_recording is set; otherwise nothing is stored.
void Canvas::record(DrawOp op)
{
    if (m_recording)
        m_ops.push_back(std::move(op));
}

QPen Canvas::pen(VbColour c) const
{
    QPen p(toQColor(c));
    p.setWidth(m_drawWidth);
    // Wide pens draw solid, as dashes only exist for the one-pixel pen.
    p.setStyle(m_drawWidth > 1 && m_drawStyle != LineStyle::Invisible ? Qt::SolidLine : penStyle(m_drawStyle));
    return p;
}

// Clears to the back colour, keeps the picture as a background, and puts the current point at (0,
// 0) in scale units, which is not the scale's origin under a user scale.
void Canvas::cls()
{
    fitImage();
    m_image.fill(toQColor(m_back));
    if (!m_picture.isNull()) {
        QPainter p(&m_image);
        p.drawImage(0, 0, m_picture);
    }
    m_penX = 0;
    m_penY = 0;
    record({DrawOp::Cls});
    update();
}

void Canvas::point(double x, double y, std::optional<VbColour> colour)
{
    fitImage();
    const VbColour c = colour.value_or(m_fore);
    const QPointF at = toPixels(x, y);
    // A one-pixel point sets a single pixel directly and is skipped when it falls outside the
    // image. Wider points are filled discs as wide as the draw width.
    if (m_drawWidth <= 1) {
        const int px = pixelIndex(at.x()), py = pixelIndex(at.y());
        if (m_image.rect().contains(px, py))
            m_image.setPixelColor(px, py, toQColor(c));
    } else {
        QPainter p(&m_image);
        p.setPen(Qt::NoPen);
        p.setBrush(toQColor(c));
        p.drawEllipse(at, m_drawWidth / 2.0, m_drawWidth / 2.0);
    }
    m_penX = x;
    m_penY = y;
    record({DrawOp::Point, x, y, 0, 0, c});
    update();
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<VbColour> colour)
{
    fitImage();
    const VbColour c = colour.value_or(m_fore);
    {
        QPainter p(&m_image);
        p.setPen(pen(c));
        p.drawLine(toPixels(x1, y1), toPixels(x2, y2));
    }
    m_penX = x2;
    m_penY = y2;
    record({DrawOp::Line, x1, y1, x2, y2, c});
    update();
}

// Starts at the current point, which the previous drawing call left at its end point or its
// centre.
void Canvas::lineTo(double x2, double y2, std::optional<VbColour> colour) { line(m_penX, m_penY, x2, y2, colour); }

void Canvas::box(double x1, double y1, double x2, double y2, std::optional<VbColour> colour, bool filled)
{
    fitImage();
    const VbColour c = colour.value_or(m_fore);
    {
        QPainter p(&m_image);
        // normalized accepts corners in any order, as a flipped scale produces.
        const QRectF r = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
        if (filled) {
            p.setPen(Qt::NoPen);
            p.setBrush(toQColor(c));
            // Both corners are inside the filled area.
            p.drawRect(r.adjusted(0, 0, 1, 1));
        } else {
            p.setPen(pen(c));
            // An outlined box is filled with the fill colour and fill style, so it can be hollow
            // or hatched.
            p.setBrush(QBrush(toQColor(m_fillColour), brushStyle(m_fillStyle)));
            p.drawRect(r);
        }
    }
    m_penX = x2;
    m_penY = y2;
    record({filled ? DrawOp::FilledBox : DrawOp::Box, x1, y1, x2, y2, c});
    update();
}

// The radius is converted along x, so a circle's size follows the scale's width. With a 40-pixel
// radius, aspect 2 gives half-axes of 20 across and 40 down, and aspect 0.5 gives 40 and 20. A
// non-positive or non-finite aspect counts as 1.
void Canvas::circle(double x, double y, double radius, std::optional<VbColour> colour, double aspect)
{
    fitImage();
    const VbColour c = colour.value_or(m_fore);
    const double r = std::abs(widthToPixels(radius));
    // The radius is the larger of the two half-axes.
    const double a = aspect > 0 && std::isfinite(aspect) ? aspect : 1.0;
    const double rx = a > 1 ? r / a : r;
    const double ry = a > 1 ? r : r * a;
    {
        QPainter p(&m_image);
        p.setPen(pen(c));
        p.setBrush(QBrush(toQColor(m_fillColour), brushStyle(m_fillStyle)));
        p.drawEllipse(toPixels(x, y), rx, ry);
    }
    m_penX = x;
    m_penY = y;
    record({DrawOp::Circle, x, y, radius, 0, c});
    update();
}

// The text's top sits at the current point, because drawText takes a baseline and the ascent is
// added to reach it. Afterwards the point moves past the text, or with newline to the scale's left
// edge and one text height on. The sign of the scale size picks the direction, so on a flipped
// axis the text still moves down the screen.
void Canvas::print(const QString& text, bool newline)
{
    fitImage();
    const QPointF at = toPixels(m_penX, m_penY);
    const QFontMetricsF metrics(font());
    {
        QPainter p(&m_image);
        p.setFont(font());
        p.setPen(toQColor(m_fore));
        p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
    }
    record({DrawOp::Text, m_penX, m_penY, 0, 0, m_fore, text});
    if (newline) {
        m_penX = scaleLeft();
        m_penY += textHeight(text) * (scaleHeight() < 0 ? -1 : 1);
    } else {
        m_penX += textWidth(text) * (scaleWidth() < 0 ? -1 : 1);
    }
    update();
}

// The text's pixel width in the canvas font, turned into scale units and made positive; 0 when the
// inside has no width.
double Canvas::textWidth(const QString& text) const
{
    const double px = QFontMetricsF(font()).horizontalAdvance(text);
    const int w = innerSize().width();
    return w > 0 ? std::abs(px * scaleWidth() / w) : 0;
}

// One line's height in the font; the text is not used, so every text gets the same height.
double Canvas::textHeight(const QString&) const
{
    const double px = QFontMetricsF(font()).height();
    const int h = innerSize().height();
    return h > 0 ? std::abs(px * scaleHeight() / h) : 0;
}

// Reads only the image, so lines and shape elements drawn over it are not seen; a point outside
// the image gives nothing.
std::optional<VbColour> Canvas::pixel(double x, double y) const
{
    fitImage();
    const QPointF at = toPixels(x, y);
    const int px = pixelIndex(at.x()), py = pixelIndex(at.y());
    if (!m_image.rect().contains(px, py))
        return std::nullopt;
    return fromQColor(m_image.pixelColor(px, py));
}

void Canvas::setLineElements(std::vector<LineElement> lines)
{
    m_lines = std::move(lines);
    update();
}

void Canvas::setShapeElements(std::vector<ShapeElement> shapes)
{
    m_shapes = std::move(shapes);
    update();
}

// Shapes are drawn first and lines over them, each in list order, with positions converted as for
// drawing calls. An opaque shape is first filled with its back colour without a border, then drawn
// again with its fill pattern and border, so a hatched fill shows the back colour between its
// lines. Widths below 1 become 1.
void Canvas::paintElements(QPainter& p) const
{
    for (const ShapeElement& s : m_shapes) {
        if (!s.visible)
            continue;
        QRectF r = QRectF(toPixels(s.left, s.top), toPixels(s.left + s.width, s.top + s.height)).normalized();
        if (s.kind == ShapeElement::Square || s.kind == ShapeElement::Circle || s.kind == ShapeElement::RoundedSquare) {
            // The square kinds take the smaller side, centred in the box.
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        QPen border(toQColor(s.borderColour));
        border.setWidth(std::max(s.borderWidthPx, 1));
        border.setStyle(penStyle(s.borderStyle));
        const bool oval = s.kind == ShapeElement::Oval || s.kind == ShapeElement::Circle;
        const bool rounded = s.kind == ShapeElement::RoundedRectangle || s.kind == ShapeElement::RoundedSquare;
        // Rounded corners take a sixth of the shorter side: a 60 by 30 rectangle gets a radius of
        // 5.
        const double corner = std::min(r.width(), r.height()) / 6;
        auto draw = [&](const QPen& pn, const QBrush& br) {
            p.setPen(pn);
            p.setBrush(br);
            if (oval)
                p.drawEllipse(r);
            else if (rounded)
                p.drawRoundedRect(r, corner, corner);
            else
                p.drawRect(r);
        };
        if (s.opaque)
            draw(Qt::NoPen, toQColor(s.backColour));
        draw(border, QBrush(toQColor(s.fillColour), brushStyle(s.fillStyle)));
    }
    for (const LineElement& l : m_lines) {
        if (!l.visible)
            continue;
        QPen pn(toQColor(l.colour));
        pn.setWidth(std::max(l.widthPx, 1));
        pn.setStyle(penStyle(l.style));
        p.setPen(pn);
        p.drawLine(toPixels(l.x1, l.y1), toPixels(l.x2, l.y2));
    }
}

// The back colour goes under the image, the image goes at the inside's corner, and the elements
// are drawn with the origin moved there and clipped to the inside so that they stay off the
// border.
void Canvas::paintEvent(QPaintEvent* event)
{
    fitImage();
    {
        QPainter p(this);
        const QRect inner = contentsRect();
        p.fillRect(inner, toQColor(m_back));
        p.drawImage(inner.topLeft(), m_image);
        p.translate(inner.topLeft());
        p.setClipRect(QRect(QPoint(0, 0), inner.size()));
        paintElements(p);
    }
    QFrame::paintEvent(event);  // the border
}

// Resizes the image to the inside (at least 1 by 1) and keeps the old drawing at its top left. New
// area takes the back colour, while a shrink cuts the drawing off for good, even if the canvas
// grows again later. It is const, so m_image is mutable.
void Canvas::fitImage() const
{
    const QSize s = innerSize().expandedTo(QSize(1, 1));
    if (m_image.size() == s)
        return;
    QImage grown(s, QImage::Format_RGB32);
    grown.fill(toQColor(m_back));
    if (!m_image.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, m_image);
    }
    m_image = grown;
}

void Canvas::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    fitImage();
}

// Returns what the widget shows inside its border, elements and child widgets included, rather
// than m_image alone; the inside's top left lands at the image's (0, 0).
QImage Canvas::picture()
{
    const QRect inner = contentsRect();
    QImage out(inner.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    out.fill(toQColor(m_back));
    // Renders the canvas with its child widgets, without the border.
    render(&out, QPoint(), QRegion(inner), QWidget::DrawChildren);
    return out;
}

// The position is taken relative to the inside's corner, where paintEvent puts the image, before
// it is turned into scale units.
void Canvas::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = fromPixels(event->position() - contentsRect().topLeft());
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = fromPixels(event->position() - contentsRect().topLeft());
    // Moves pass every pressed button as a bit mask, where presses and releases pass the one
    // button that changed.
    emit mouseMove(static_cast<int>(event->buttons()), event->modifiers(), at.x(), at.y());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = fromPixels(event->position() - contentsRect().topLeft());
    emit mouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

// Puts the rendered picture on the clipboard when there is one; the result is always 0.
int CopyEntirePicture(Canvas& canvas)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(canvas.picture());
    return 0;
}

}  // namespace platform
