/*
 * Paints pictures for the France windows on transparent pixmaps with QPainter. It converts a
 * MapImage's pixel array to a QImage and draws marker discs and the Go, pass and star button faces
 * at the size asked.
 */
#include "geography/ui/map_pictures.h"

#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace geography {

QImage toImage(const MapImage& map)
{
    QImage img(map.width, map.height, QImage::Format_ARGB32);
    for (int y = 0; y < map.height; ++y) {
        // argb is read row by row at y * width + x. For example, at width 200, pixel (3, 2) is
        // entry 403.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < map.width; ++x)
            line[x] = map.argb[static_cast<std::size_t>(y * map.width + x)];
    }
    return img;
}

QPixmap markerLook(const QColor& colour, int side)
{
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // For example, side 20 gives a disc 12.6 across, inset 3.7, with a 1-pixel outline (0.6 raised
    // to 1).
    const double d = 0.63 * side;
    const double outline = std::max(1.0, 0.03 * side);
    p.setPen(QPen(Qt::black, outline));
    p.setBrush(colour);
    p.drawEllipse(QRectF((side - d) / 2, (side - d) / 2, d, d));
    return pm;
}

namespace {

QPixmap blank(const QSize& size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

}  // namespace

QPixmap goPicture(const QSize& size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 90, 20), 1));
    p.setBrush(QColor(60, 170, 60));
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The text is 6 pixels shorter than the face, but never below 8; a height of 20 gives 14.
    f.setPixelSize(std::max(8, size.height() - 6));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("Go"));
    return pm;
}

QPixmap passPicture(const QSize& size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 150));
    const double h = size.height(), w = size.width();
    const double tip = h * 0.75, top = h * 0.15, bottom = h * 0.85;
    // Each arrowhead is tip * 0.75 wide, and the second starts that far right of the first, so
    // they touch. For example, h = 20 gives tip 15, heads 11.25 wide, at w/2 - 15 and w/2 - 3.75.
    for (double left : {w / 2 - tip, w / 2 - tip / 4}) {
        QPainterPath path;
        path.moveTo(left, top);
        path.lineTo(left + tip * 0.75, h / 2);
        path.lineTo(left, bottom);
        path.closeSubpath();
        p.drawPath(path);
    }
    return pm;
}

QPixmap starPicture(const QSize& size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double cx = size.width() / 2.0, cy = size.height() / 2.0 + 0.5;
    // The inner radius is 45 % of the outer one, which stays 1 pixel inside half the height.
    const double outer = size.height() / 2.0 - 1, inner = outer * 0.45;
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 == 0 ? outer : inner;
        const double a = -M_PI / 2 + k * M_PI / 5;
        const QPointF q(cx + r * std::cos(a), cy + r * std::sin(a));
        if (k == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    path.closeSubpath();
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(QColor(255, 210, 40));
    p.drawPath(path);
    return pm;
}

}  // namespace geography
