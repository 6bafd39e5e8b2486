/*
 * Draws the 32-pixel icons of the viewer buttons on transparent pixmaps with an antialiased
 * QPainter. Two icons are wireframe patches of a height function over [-1, 1] x [-1, 1], drawn
 * through a fixed oblique mapping and differing only in function and colour. The die face and the
 * arrow are built from rectangles, ellipses and one closed path.
 */
#include "viewer3d/ui/button_pictures.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace viewer3d {

namespace {

constexpr int kSide = 32;

QPixmap blank()
{
    QPixmap p(kSide, kSide);
    p.fill(Qt::transparent);
    return p;
}

// A wireframe patch z = f(x, y) seen from above at an angle.
QIcon wireframe(double (*height)(double, double), const QColor& colour)
{
    QPixmap pix = blank();
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.2));
    // Projects (x, y, z) with x - y across and x + y downward, while z lifts the point; e.g. (1,
    // 1, 0) lands at (16, 28) and (0, 0, 1) at (16, 11).
    const auto at = [height](double x, double y) {
        const double z = height(x, y);
        return QPointF(16 + 11 * (x - y), 18 + 5 * (x + y) - 7 * z);
    };
    // n = 5 gives six rows and six columns, 0.4 apart from -1 to 1. Pass i draws the row with x
    // fixed at a and the column with y fixed at a.
    constexpr int n = 5;
    for (int i = 0; i <= n; ++i) {
        QPainterPath row, col;
        for (int j = 0; j <= n; ++j) {
            const double a = -1 + 2.0 * i / n, b = -1 + 2.0 * j / n;
            // Each path begins with moveTo, because a QPainterPath whose first call is lineTo
            // starts its line at the origin.
            j == 0 ? row.moveTo(at(a, b)) : row.lineTo(at(a, b));
            j == 0 ? col.moveTo(at(b, a)) : col.lineTo(at(b, a));
        }
        p.drawPath(row);
        p.drawPath(col);
    }
    return QIcon(pix);
}

}  // namespace

QIcon drawPicture()
{
    // A peak of height 1 at the centre, falling toward the patch's edges.
    return wireframe([](double x, double y) { return std::cos(1.6 * x) * std::cos(1.6 * y); }, QColor(30, 90, 160));
}

QIcon quadricDrawPicture()
{
    // A saddle between -0.8 and 0.8, rising along x and falling along y.
    return wireframe([](double x, double y) { return 0.8 * (x * x - y * y); }, QColor(30, 120, 60));
}

QIcon randomPicture()
{
    QPixmap pix = blank();
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 5, 5);
    p.setBrush(Qt::black);
    // Five pips: the four corners and the centre, as on the five face of a die.
    for (const QPointF& c : {QPointF(10, 10), QPointF(16, 16), QPointF(22, 22), QPointF(22, 10), QPointF(10, 22)})
        p.drawEllipse(c, 2.2, 2.2);
    return QIcon(pix);
}

QIcon arrowPicture(bool pointsLeft)
{
    QPixmap pix = blank();
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    // tip is the point at mid-height and base the x of the head's back. For pointsLeft the head
    // spans x 5..19 and the shaft runs on to x 27 between rows 11 and 21.
    const double tip = pointsLeft ? 5 : 27, base = pointsLeft ? 19 : 13;
    QPainterPath arrow;
    arrow.moveTo(tip, 16);
    arrow.lineTo(base, 5);
    arrow.lineTo(base, 11);
    arrow.lineTo(pointsLeft ? 27 : 5, 11);
    arrow.lineTo(pointsLeft ? 27 : 5, 21);
    arrow.lineTo(base, 21);
    arrow.lineTo(base, 27);
    arrow.closeSubpath();
    p.drawPath(arrow);
    return QIcon(pix);
}

}  // namespace viewer3d
