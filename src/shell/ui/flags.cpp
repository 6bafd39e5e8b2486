/*
 * Paints a small flag for a language index into a pixmap of the given size, over a light grey
 * ground with a dark grey 1-pixel border. Indices 0 and 1 have a second picture chosen by
 * `second`. An index outside 0..10 leaves just the grey ground and the border. The helpers draw
 * inside the given rectangle with the caller's painter, and every size inside them is a fraction
 * of that rectangle.
 */
#include "shell/ui/flags.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace shell {

namespace {

// Equal bands in list order. Each band is drawn half a pixel larger so antialiasing leaves no
// seam. For example, three vertical bands on a width of 30 start at x = 0, 10 and 20.
void stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours, bool vertical)
{
    const double n = static_cast<double>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        const QRectF band = vertical ? QRectF(r.x() + r.width() * i / n, r.y(), r.width() / n, r.height())
                                     : QRectF(r.x(), r.y() + r.height() * i / n, r.width(), r.height() / n);
        p.fillRect(band.adjusted(0, 0, 0.5, 0.5), c);
        ++i;
    }
}

// A Scandinavian cross, its upright at 5/14 of the width, `thickness` as a fraction of the height.
void nordicCross(QPainter& p, const QRectF& r, const QColor& colour, double thickness)
{
    // For example, thickness 0.2 on a 20-pixel height gives 4-pixel bars, and on a 28-pixel width
    // the upright is centred at x = 10.
    const double t = r.height() * thickness;
    const double x = r.x() + r.width() * 5.0 / 14.0;
    p.fillRect(QRectF(x - t / 2, r.y(), t, r.height()), colour);
    p.fillRect(QRectF(r.x(), r.center().y() - t / 2, r.width(), t), colour);
}

// The diagonals are drawn white and then narrower red under a clip, so their round ends stay
// inside. The upright and bar crosses, white at 0.34 h and then red at 0.2 h, go on top. All
// widths follow the height.
void unionFlag(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(1, 33, 105));
    p.save();
    p.setClipRect(r);
    const double h = r.height();
    QPen white(Qt::white, h * 0.2);
    p.setPen(white);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    QPen red(QColor(200, 16, 46), h * 0.07);
    p.setPen(red);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.restore();
    p.fillRect(QRectF(r.center().x() - h * 0.17, r.y(), h * 0.34, h), Qt::white);
    p.fillRect(QRectF(r.x(), r.center().y() - h * 0.17, r.width(), h * 0.34), Qt::white);
    p.fillRect(QRectF(r.center().x() - h * 0.1, r.y(), h * 0.2, h), QColor(200, 16, 46));
    p.fillRect(QRectF(r.x(), r.center().y() - h * 0.1, r.width(), h * 0.2), QColor(200, 16, 46));
}

void starsAndStripes(QPainter& p, const QRectF& r)
{
    // Thirteen stripes, with even ones red and odd ones white; the extra half pixel hides seams.
    for (int i = 0; i < 13; ++i)
        p.fillRect(QRectF(r.x(), r.y() + r.height() * i / 13.0, r.width(), r.height() / 13.0 + 0.5),
                   i % 2 ? Qt::white : QColor(178, 34, 52));
    const QRectF canton(r.x(), r.y(), r.width() * 0.4, r.height() * 7.0 / 13.0);
    p.fillRect(canton, QColor(60, 59, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Four rows of five dots, with odd rows shifted half a column. Each dot's diameter is a ninth
    // of the canton's height, but at least 1 pixel.
    const double d = std::max(1.0, canton.height() / 9.0);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawEllipse(QPointF(canton.x() + canton.width() * (col + 0.5 + (row % 2) * 0.5) / 5.5,
                                  canton.y() + canton.height() * (row + 0.5) / 4.0),
                          d / 2, d / 2);
}

void quebec(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(0, 62, 165));
    const double t = r.height() * 0.2;
    p.fillRect(QRectF(r.center().x() - t / 2, r.y(), t, r.height()), Qt::white);
    p.fillRect(QRectF(r.x(), r.center().y() - t / 2, r.width(), t), Qt::white);
    // A small white lozenge in each quarter stands for the fleur-de-lis.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double qx = r.width() / 4, qy = r.height() / 4, s = r.height() * 0.1;
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the left or right quarter and i / 2 the upper or lower one. The centres fall
        // at 1/4 and 3/4 of each side.
        const QPointF c(r.x() + qx * (i % 2 ? 3 : 1), r.y() + qy * (i / 2 ? 3 : 1));
        p.drawPolygon(QPolygonF({c + QPointF(0, -s), c + QPointF(s * 0.7, 0), c + QPointF(0, s),
                                 c + QPointF(-s * 0.7, 0)}));
    }
}

}  // namespace

QPixmap flag_picture(int language, QSize size, bool second)
{
    QPixmap pm(size);
    pm.fill(Qt::lightGray);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    switch (language) {
    case 0:
        if (second)
            quebec(p, r);
        else
            stripes(p, r, {QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}, true);
        break;
    case 1:
        if (second)
            starsAndStripes(p, r);
        else
            unionFlag(p, r);
        break;
    case 2:
        stripes(p, r, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false);
        break;
    case 3:
        stripes(p, r, {QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)}, false);
        break;
    case 4:
        stripes(p, r, {QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)}, true);
        break;
    case 5: {
        p.fillRect(r, QColor(218, 41, 28));
        p.fillRect(QRectF(r.x(), r.y(), r.width() * 0.4, r.height()), QColor(4, 106, 56));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 204, 0));
        const double rad = r.height() * 0.22;
        p.drawEllipse(QPointF(r.x() + r.width() * 0.4, r.center().y()), rad, rad);
        break;
    }
    case 6:
        stripes(p, r, {QColor(174, 28, 40), Qt::white, QColor(33, 70, 139)}, false);
        break;
    case 7:
        stripes(p, r, {Qt::white, QColor(220, 20, 60)}, false);
        break;
    case 8:
        p.fillRect(r, QColor(0, 106, 167));
        nordicCross(p, r, QColor(254, 204, 0), 0.2);
        break;
    case 9:
        p.fillRect(r, QColor(200, 16, 46));
        nordicCross(p, r, Qt::white, 0.14);
        break;
    case 10:
        p.fillRect(r, QColor(186, 12, 47));
        nordicCross(p, r, Qt::white, 0.25);
        // The wide white cross drawn first leaves a white border of 0.0625 h on each side of the
        // narrower one.
        nordicCross(p, r, QColor(0, 32, 91), 0.125);
        break;
    default:
        break;
    }
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the 1-pixel pen on the pixel grid inside the pixmap's edge.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return pm;
}

}  // namespace shell
