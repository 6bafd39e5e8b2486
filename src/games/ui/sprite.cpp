/*
 * Sprite widgets that show a premultiplied picture, shaped by a mask built from its alpha so that
 * only opaque pixels paint and take presses. They are placed in host units, converted through a
 * platform::Canvas parent or, on any other parent, read as twips. Each subclass keeps a colour or
 * a picture and rebuilds its surface through setSurface, which also sizes the widget. UserControl3
 * first stretches its picture to a size it sets itself, under a rule on remembered sizes.
 */
#include "games/ui/sprite.h"

#include <cmath>

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

#include "games/ui/sprite_pictures.h"
#include "platform/colours.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"

namespace games {

namespace {

// Null when the parent is not a platform::Canvas; callers then read their values as twips.
const platform::Canvas* canvasOf(const QWidget* w)
{
    return qobject_cast<const platform::Canvas*>(w->parentWidget());
}

int pixels(double v) { return static_cast<int>(std::lround(std::abs(v))); }

}  // namespace

// ---------------------------------------------------------------- Sprite

Sprite::Sprite(QWidget* parent) : QWidget(parent)
{
    // No background is filled under the sprite, so the transparent pixels of the surface show the
    // host below.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void Sprite::setSurface(const QImage& image)
{
    // Premultiplied ARGB keeps the alpha used by the mask and by opaqueAt; a null image stays null
    // and removes the mask.
    m_surface = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (m_surface.isNull()) {
        clearMask();
    } else {
        // The widget always takes the surface's pixel size, which is how the 26 x 26 subclasses
        // get their size back.
        if (size() != m_surface.size())
            resize(m_surface.size());
        // Only the opaque pixels belong to the sprite (mouse and painting alike).
        const QImage alpha = m_surface.createAlphaMask();
        const QRegion region(QBitmap::fromImage(alpha));
        // A fully transparent surface gives an empty region; a 1 x 1 region just outside the
        // widget then hides every pixel, where an empty mask would mean no mask at all.
        if (region.isEmpty())
            setMask(QRegion(-1, -1, 1, 1));  // nothing to press
        else
            setMask(region);
    }
    // Repaint even when the size is unchanged, since the pixels may differ.
    update();
}

bool Sprite::opaqueAt(QPoint pixel) const
{
    // Points outside the surface, and every point of a null surface, count as transparent.
    if (!m_surface.valid(pixel))
        return false;
    return qAlpha(m_surface.pixel(pixel)) != 0;
}

double Sprite::unitsToPixelsX(double w) const
{
    // With a canvas host, the canvas scale decides, possibly with a sign; any other host takes the
    // value as twips.
    if (const auto* c = canvasOf(this))
        return c->widthToPixels(w);
    return w / platform::kTwipsPerPixel;
}

double Sprite::unitsToPixelsY(double h) const
{
    if (const auto* c = canvasOf(this))
        return c->heightToPixels(h);
    return h / platform::kTwipsPerPixel;
}

double Sprite::widthUnits() const
{
    const double per = unitsToPixelsX(1);
    // The inverse of the host scale: if one unit is 0.5 pixel, a 26 pixel wide sprite is 52 units
    // wide. abs keeps a flipped scale positive, and a zero scale gives 0 instead of a division.
    return per == 0 ? 0 : width() / std::abs(per);
}

double Sprite::heightUnits() const
{
    const double per = unitsToPixelsY(1);
    return per == 0 ? 0 : height() / std::abs(per);
}

void Sprite::setLeftTop(double left, double top)
{
    m_left = left;
    m_top = top;
    moveToUnits();
}

void Sprite::setBounds(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    // Sizes round to whole pixels and never go below 1 x 1, so a zero or tiny size still leaves a
    // widget.
    resize(std::max(pixels(unitsToPixelsX(width)), 1), std::max(pixels(unitsToPixelsY(height)), 1));
    moveToUnits();
}

void Sprite::moveToUnits()
{
    if (const auto* c = canvasOf(this)) {
        // Canvas positions are relative to its contents, so the contents rect's top left is added
        // before rounding to a child position.
        const QPointF p = c->toPixels(m_left, m_top) + c->contentsRect().topLeft();
        move(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
    } else {
        move(platform::twipsToPixels(m_left), platform::twipsToPixels(m_top));
    }
}

void Sprite::paintEvent(QPaintEvent*)
{
    if (m_surface.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_surface);
}

void Sprite::mousePressEvent(QMouseEvent* event)
{
    // Presses on transparent pixels are ignored, so Qt passes them on to the parent widget.
    if (!opaqueAt(event->position().toPoint())) {
        event->ignore();
        return;
    }
    // The pixel position becomes twips whatever the host's scale; button and modifiers go out as
    // plain ints.
    emit mouseDown(static_cast<int>(event->button()), static_cast<int>(event->modifiers()),
                   event->position().x() * platform::kTwipsPerPixel, event->position().y() * platform::kTwipsPerPixel);
    event->accept();
}

// ---------------------------------------------------------------- bille_c

bille_c::bille_c(QWidget* parent, int color) : Sprite(parent), m_color(color) { redraw(); }

void bille_c::setColor(int color)
{
    m_color = color;
    redraw();
}

void bille_c::redraw()
{
    // Always the fixed 26 x 26 ball; raise() brings it in front of its siblings after every
    // redraw.
    setSurface(ball_picture(m_color));
    raise();
}

void bille_c::resizeEvent(QResizeEvent*)
{
    // Any other size is undone: redraw resizes back to 26 x 26, and the resize event that follows
    // stops here.
    if (size() != QSize(26, 26))
        redraw();
}

// ---------------------------------------------------------------- UserControl1

namespace {

QImage carrom_disc(int color)
{
    struct Look {
        platform::VbColour fill, rim;
    };
    // One fill and rim pair for each Color 0 to 3, turned into QColor below.
    static const Look kLooks[] = {{0xC0FFFF, 0x00C0C0}, {0x008000, 0x0080FF}, {0x0000FF, 0x004080}, {0xC0C000, 0x808000}};
    // Other values give a fully transparent 26 x 26 surface, which setSurface masks out entirely,
    // so the disc neither shows nor takes presses.
    if (color < 0 || color > 3) {
        QImage none(26, 26, QImage::Format_ARGB32_Premultiplied);
        none.fill(Qt::transparent);
        return none;
    }
    return disc_picture(platform::toQColor(kLooks[color].fill), platform::toQColor(kLooks[color].rim), 26);
}

}  // namespace

UserControl1::UserControl1(QWidget* parent, int color) : Sprite(parent), m_color(color) { redraw(); }

void UserControl1::setColor(int color)
{
    m_color = color;
    redraw();
}

// No raise() here, unlike bille_c: the disc keeps its place in the stacking order.
void UserControl1::redraw() { setSurface(carrom_disc(m_color)); }

void UserControl1::resizeEvent(QResizeEvent*)
{
    if (size() != QSize(26, 26))
        redraw();
}

// ---------------------------------------------------------------- Billep

Billep::Billep(QWidget* parent, int color) : Sprite(parent), m_color(color)
{
    // The size is set before redraw, because redraw draws the disc at the smaller side of the
    // current size.
    resize(13, 13);  // 195 x 195 twips
    redraw();
}

void Billep::setColor(int color)
{
    m_color = color;
    redraw();
}

void Billep::setSize(double width, double height)
{
    // Both sides are converted and rounded, and the smaller wins, with at least 1: 300 x 200 units
    // at one pixel per unit give a 200 x 200 disc.
    const int side = std::max(std::min(pixels(unitsToPixelsX(width)), pixels(unitsToPixelsY(height))), 1);
    resize(side, side);
    redraw();
}

void Billep::redraw()
{
    static const QColor kFill[] = {QColor(255, 255, 192), QColor(0, 128, 0), QColor(255, 0, 0), QColor(0, 192, 192)};
    static const QColor kRim[] = {QColor(192, 192, 0), QColor(255, 128, 0), QColor(128, 64, 0), QColor(0, 128, 128)};
    const int side = std::min(width(), height());
    if (m_color < 0 || m_color > 3) {
        QImage none(side, side, QImage::Format_ARGB32_Premultiplied);
        none.fill(Qt::transparent);
        setSurface(none);
        return;
    }
    setSurface(disc_picture(kFill[m_color], kRim[m_color], side));
}

// ---------------------------------------------------------------- subm

subm::subm(QWidget* parent, int color) : Sprite(parent), m_color(color) { redraw(); }

void subm::setColor(int color)
{
    m_color = color;
    redraw();
}

void subm::redraw()
{
    const QImage picture = subm_picture(m_color);
    if (picture.isNull())
        return;  // no such picture: the sprite stays as it was
    setSurface(picture);
    // Sent behind its siblings each time a picture is set.
    lower();
}

// ---------------------------------------------------------------- UserControl2

UserControl2::UserControl2(QWidget* parent) : Sprite(parent)
{
    // The tank picture never changes, so it is set once, at 33 x 13 pixels, and placed behind its
    // siblings.
    setSurface(tank_picture());
    lower();
}

// ---------------------------------------------------------------- UserControl3

UserControl3::UserControl3(QWidget* parent) : Sprite(parent) {}

void UserControl3::setPicture(const QImage& picture)
{
    m_picture = picture;
    // If no size has changed since the last run, the rule returns at its first test, and the new
    // picture is not painted until a size changes.
    resizeRule();
}

void UserControl3::setSize(double width, double height)
{
    // The rule sees the size in twips, so a new scale of the host repaints at the new size.
    m_width = std::abs(unitsToPixelsX(width)) * platform::kTwipsPerPixel;
    m_height = std::abs(unitsToPixelsY(height)) * platform::kTwipsPerPixel;
    // The widget's pixel size comes from the same conversion, at least 1 x 1; moving again keeps
    // left and top in host units at the new scale.
    resize(std::max(pixels(unitsToPixelsX(width)), 1), std::max(pixels(unitsToPixelsY(height)), 1));
    moveToUnits();
    resizeRule();
}

void UserControl3::setBounds(double left, double top, double width, double height)
{
    // setSize moves the widget too, so the position must be stored first.
    setLeftTop(left, top);
    setSize(width, height);
}

void UserControl3::resizeRule()
{
    // The tests run in order, and each updates its memory only when reached: a new height is
    // remembered even above 6000, and the width only for heights up to 6000. Example: height 3000
    // and width 1500 from the start paint, since both differ from 0; then width 2000 at height
    // 3000 stops at this first test.
    if (m_height == m_lastHeight)
        return;
    m_lastHeight = static_cast<int>(std::lround(m_height));
    if (m_height > 6000)
        return;
    if (m_width == m_lastWidth)
        return;
    m_lastWidth = static_cast<int>(std::lround(m_width));
    if (m_picture.isNull())
        return;
    // The picture is stretched smoothly to the widget's pixel size, on a transparent background,
    // so its own alpha still shapes the mask.
    QImage painted(size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter p(&painted);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), size()), m_picture);
    p.end();
    // Counts only the runs that reach a paint.
    ++m_paints;
    setSurface(painted);
}

}  // namespace games
