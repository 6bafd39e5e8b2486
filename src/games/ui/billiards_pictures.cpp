/*
 * Draws the billiards windows' button pictures and the carrom logo with antialiased QPainter calls
 * on images from blank. Text is drawn as a filled path from glyph, scaled to fit a target height
 * and width and centred, instead of with drawText.
 */
#include "games/ui/billiards_pictures.h"
#include "games/ui/sprite_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace games {

namespace {

// The glyph of `text` as a path centred on `centre`, its cap height `height` pixels (drawn as
// a shape, so it does not depend on the fonts' hinting).
QPainterPath glyph(const QString& text, QPointF centre, double height, double maxWidth = 1e9)
{
    // The text is laid out at 100 px and then scaled, so the result does not depend on the
    // starting size.
    QFont font;
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // The smaller ratio wins, so the text fits both limits. For example, a box 70 high and 200
    // wide with height 10 and maxWidth 20 gives min(0.143, 0.1) = 0.1. The max with 1 keeps an
    // empty path from dividing by zero.
    const double k = std::min(height / std::max(box.height(), 1.0), maxWidth / std::max(box.width(), 1.0));
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(k, k);
    // The translations apply to points in reverse order: move the box centre to the origin, scale,
    // then move to centre.
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

}  // namespace

QImage star_picture(int side)
{
    QImage image = blank(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double c = side / 2.0, outer = side / 2.0 - 0.5, inner = outer * 0.42;
    QPainterPath star;
    // Ten vertices 36 degrees apart, starting straight up at -90 degrees. They alternate between
    // the outer radius and an inner radius of 0.42 times it, and the whole star is shifted down by
    // 4% of side.
    for (int k = 0; k < 10; ++k) {
        const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const double r = k % 2 == 0 ? outer : inner;
        const QPointF at(c + r * std::cos(a), c + r * std::sin(a) + side * 0.04);
        if (k == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(180, 130, 0), 1));
    p.setBrush(QColor(255, 220, 0));
    p.drawPath(star);
    return image;
}

QImage go_picture(int side)
{
    QImage image = blank(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(QPointF(side * 0.35, side * 0.3), side * 0.7);
    shade.setColorAt(0, QColor(120, 170, 255));
    shade.setColorAt(1, QColor(0, 40, 170));
    p.setPen(QPen(QColor(0, 20, 90), 1));
    p.setBrush(shade);
    p.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(glyph(QStringLiteral("Go"), QPointF(side / 2.0, side / 2.0), side * 0.38, side * 0.7));
    return image;
}

QImage question_picture(int side)
{
    QImage image = blank(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 90, 0), 1));
    p.setBrush(QColor(60, 170, 60));
    p.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(glyph(QStringLiteral("?"), QPointF(side / 2.0, side / 2.0), side * 0.6));
    return image;
}

QImage carrom_logo(int w, int h)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The board, square, at the left.
    const double s = h - 2;
    const QRectF board(1, 1, s, s);
    p.setPen(QPen(QColor(90, 50, 10), 2));
    p.setBrush(QColor(240, 210, 150));
    p.drawRect(board);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const double pr = s * 0.09;
    // Each pocket centre is moved pr towards the board's middle, so the circle sits inside the
    // corner.
    for (const QPointF& c : {board.topLeft(), board.topRight(), board.bottomLeft(), board.bottomRight()})
        p.drawEllipse(QPointF(c.x() + (c.x() > board.center().x() ? -pr : pr), c.y() + (c.y() > board.center().y() ? -pr : pr)),
                      pr, pr);
    const double dr = s * 0.06;
    const QPointF mid = board.center();
    // Six discs spaced 60 degrees apart on a ring of radius 2 dr, alternately green and cream,
    // around a red one at the centre; the teal one near the bottom is larger.
    for (int k = 0; k < 6; ++k) {
        const double a = k * std::numbers::pi / 3;
        p.setBrush(k % 2 == 0 ? QColor(0, 128, 0) : QColor(255, 255, 192));
        p.drawEllipse(QPointF(mid.x() + 2 * dr * std::cos(a), mid.y() + 2 * dr * std::sin(a)), dr, dr);
    }
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(mid, dr, dr);
    p.setBrush(QColor(0, 192, 192));
    p.drawEllipse(QPointF(mid.x(), board.bottom() - s * 0.2), dr * 1.2, dr * 1.2);
    // The word beside it.
    p.setBrush(QColor(90, 50, 10));
    // The word fills the space right of the board, after a 4 px gap, limited to 90% of that width
    // and 30% of h in height.
    const double left = board.right() + 4;
    p.drawPath(glyph(QStringLiteral("Carrom"), QPointF((left + w) / 2.0, h / 2.0), h * 0.3, (w - left) * 0.9));
    return image;
}

}  // namespace games
