/*
 * Paints the flight game's pictures and button icons with QPainter on every call, sharing no
 * state. The planet, satellite, ship, flame and probe pictures start from blank() images; only the
 * planet takes a caller's size. button_icon draws 16 x 16 icons on a transparent pixmap, one shape
 * per ButtonIcon value.
 */
#include "games/ui/flight_pictures.h"
#include "games/ui/sprite_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

namespace games {

QImage planet_picture(int index, int side)
{
    // Requests under 8, including zero or negative ones, give an 8 x 8 picture.
    side = std::max(side, 8);
    QImage image = blank(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the antialiased rim stays inside the image.
    const QRectF disc(0.5, 0.5, side - 1, side - 1);
    QPainterPath clip;
    clip.addEllipse(disc);
    // Clipping keeps the base fill, the patches and the bands round.
    p.setClipPath(clip);
    // Index 0 is blue with green patches; any other index is orange with darker bands.
    const QColor base = index == 0 ? QColor(40, 90, 200) : QColor(200, 140, 60);
    p.fillRect(image.rect(), base);
    p.setPen(Qt::NoPen);
    if (index == 0) {
        p.setBrush(QColor(60, 150, 70));
        p.drawEllipse(QRectF(side * 0.15, side * 0.2, side * 0.35, side * 0.25));
        p.drawEllipse(QRectF(side * 0.5, side * 0.55, side * 0.3, side * 0.3));
        p.drawEllipse(QRectF(side * 0.3, side * 0.45, side * 0.15, side * 0.2));
    } else {
        p.setBrush(QColor(150, 90, 40));
        // Each band is 8% of the side thick; at side 100 they cover y 25-33, 50-58 and 72-80.
        for (double y : {0.25, 0.5, 0.72})
            p.drawRect(QRectF(0, side * y, side, side * 0.08));
    }
    // Light from the upper left, shade towards the lower right.
    QRadialGradient light(side * 0.35, side * 0.3, side * 0.8);
    light.setColorAt(0, QColor(255, 255, 255, 90));
    light.setColorAt(0.5, QColor(0, 0, 0, 0));
    light.setColorAt(1, QColor(0, 0, 0, 170));
    p.setBrush(light);
    // Qt::NoPen is still set from earlier, so the shading adds no outline.
    p.drawEllipse(disc);
    return image;
}

QImage satellite_picture()
{
    QImage image = blank(21, 13);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(90, 90, 120));
    p.setBrush(QColor(70, 110, 220));
    // Half-pixel offsets put the 1-pixel pen lines on pixel centres; the panels are at x 0.5-6.5
    // and 14.5-20.5, with the body between them at 7.5-13.5.
    p.drawRect(QRectF(0.5, 3.5, 6, 6));    // panels
    p.drawRect(QRectF(14.5, 3.5, 6, 6));
    p.setPen(QColor(200, 200, 200));
    p.drawLine(QPointF(6.5, 6.5), QPointF(14.5, 6.5));
    p.setPen(QColor(120, 100, 40));
    p.setBrush(QColor(230, 190, 70));      // body
    p.drawRect(QRectF(7.5, 3.5, 6, 6));
    p.setPen(QColor(220, 220, 220));
    p.drawLine(QPointF(10.5, 3.5), QPointF(10.5, 0.5));  // antenna
    return image;
}

QImage ship_picture()
{
    QImage image = blank(32, 47);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Legs.
    p.setPen(QPen(QColor(180, 180, 190), 2));
    p.drawLine(QPointF(8, 34), QPointF(2, 46));
    p.drawLine(QPointF(24, 34), QPointF(30, 46));
    p.drawLine(QPointF(0, 46), QPointF(5, 46));
    p.drawLine(QPointF(27, 46), QPointF(32, 46));
    // Body and nose.
    QPainterPath body;
    // The two curves mirror each other about x = 16, with 24 and 8, and 25 and 7, as paired
    // control points.
    body.moveTo(16, 1);
    body.cubicTo(24, 8, 25, 20, 24, 38);
    body.lineTo(8, 38);
    body.cubicTo(7, 20, 8, 8, 16, 1);
    p.setPen(QPen(QColor(90, 90, 100), 1));
    p.setBrush(QColor(225, 225, 235));
    p.drawPath(body);
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(8, 28, 16, 4));
    p.setBrush(QColor(80, 170, 230));
    p.drawEllipse(QRectF(12, 12, 8, 8));  // window
    // Nozzle.
    p.setBrush(QColor(110, 110, 120));
    p.drawPolygon(QPolygonF({QPointF(11, 38), QPointF(21, 38), QPointF(23, 43), QPointF(9, 43)}));
    return image;
}

QImage flame_picture()
{
    QImage image = blank(17, 17);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QPainterPath outer;
    // An orange outline from the top edge to a tip at the bottom centre, with a narrower yellow
    // core ending at y 11.
    outer.moveTo(2, 0);
    outer.lineTo(15, 0);
    outer.quadTo(14, 10, 8.5, 17);
    outer.quadTo(3, 10, 2, 0);
    p.setBrush(QColor(255, 120, 0));
    p.drawPath(outer);
    QPainterPath inner;
    inner.moveTo(5, 0);
    inner.lineTo(12, 0);
    inner.quadTo(11, 6, 8.5, 11);
    inner.quadTo(6, 6, 5, 0);
    p.setBrush(QColor(255, 240, 120));
    p.drawPath(inner);
    return image;
}

QImage probe_picture()
{
    QImage image = blank(25, 25);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 200, 210), 1.5));
    p.drawLine(QPointF(12.5, 1), QPointF(12.5, 24));
    p.drawLine(QPointF(1, 12.5), QPointF(24, 12.5));
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.setBrush(QColor(70, 120, 220));
    p.drawRect(QRectF(1, 9, 6, 7));
    p.drawRect(QRectF(18, 9, 6, 7));
    // The highlight is centred up and to the left of the sphere's centre at 12.5.
    QRadialGradient shade(10, 10, 9);
    shade.setColorAt(0, QColor(250, 230, 150));
    shade.setColorAt(1, QColor(190, 140, 40));
    p.setBrush(shade);
    p.drawEllipse(QRectF(6.5, 6.5, 12, 12));
    return image;
}

QIcon button_icon(ButtonIcon which)
{
    QPixmap pixmap(16, 16);
    // A transparent fill leaves only the strokes visible on the button.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen ink(QColor(30, 30, 30), 1.6);
    p.setPen(ink);
    switch (which) {
    case ButtonIcon::ZoomIn:
    case ButtonIcon::ZoomOut:
        p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
        p.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
        // ZoomIn and ZoomOut share the lens, handle and minus stroke; the vertical stroke turns
        // the minus into a plus.
        if (which == ButtonIcon::ZoomIn)
            p.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
        break;
    case ButtonIcon::Restart:
        // Qt angles are in sixteenths of a degree: the arc starts at 60 degrees and spans 290,
        // leaving a 70-degree gap at the upper right where the arrowhead goes.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 290 * 16);
        p.setBrush(QColor(30, 30, 30));
        p.drawPolygon(QPolygonF({QPointF(9, 1), QPointF(13.5, 3), QPointF(9.5, 6.5)}));
        break;
    case ButtonIcon::ResetBest:
        p.setPen(QPen(QColor(180, 0, 0), 2));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
        break;
    case ButtonIcon::NewTarget:
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        p.drawEllipse(QRectF(6, 6, 4, 4));
        p.drawLine(QPointF(8, 0), QPointF(8, 4));
        p.drawLine(QPointF(8, 12), QPointF(8, 16));
        p.drawLine(QPointF(0, 8), QPointF(4, 8));
        p.drawLine(QPointF(12, 8), QPointF(16, 8));
        break;
    case ButtonIcon::Mark:
        p.setPen(QPen(QColor(0, 130, 0), 2.2));
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
        break;
    }
    // The painter must release the pixmap before the icon is made from it.
    p.end();
    return QIcon(pixmap);
}

}  // namespace games
