/*
 * Draws the games' pictures in code with QPainter, each on a transparent premultiplied image from
 * blank, so that the sprites built from them mask out every pixel left untouched. Sizes are fixed
 * in pixels, except for the disc and the explosion, which take a side. Out-of-range colours or
 * indices give an empty or null picture rather than failing.
 */
#include "games/ui/sprite_pictures.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace games {

QImage blank(int w, int h)
{
    // At least 1 x 1, so a zero or negative size still gives a valid image to paint on.
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage ball_picture(int color)
{
    static const QColor kColours[] = {QColor(0, 40, 230), QColor(220, 0, 0), QColor(0, 170, 40)};
    QImage image = blank(26, 26);
    // Colours outside 0 to 2 return the blank 26 x 26 picture, fully transparent.
    if (color < 0 || color > 2)
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = kColours[color];
    // The centre (9, 8) and focal point (8, 7) lie up and left of the ball's middle (13, 13), with
    // a 16 pixel radius, so the white highlight sits there and the far side darkens.
    QRadialGradient shade(QPointF(9, 8), 16, QPointF(8, 7));
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(0.25, base.lighter(130));
    shade.setColorAt(0.8, base);
    shade.setColorAt(1, base.darker(220));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    // Inset by half a pixel, so the 25 pixel ellipse lies within the 26 pixel image.
    p.drawEllipse(QRectF(0.5, 0.5, 25, 25));
    return image;
}

QImage disc_picture(const QColor& fill, const QColor& rim, int side)
{
    QImage image = blank(std::max(side, 1), std::max(side, 1));
    // A side below 1 returns the 1 x 1 transparent image from blank.
    if (side < 1)
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A 2 pixel rim from side 12 up, 1 pixel below that.
    const double pen = side >= 12 ? 2 : 1;
    p.setPen(QPen(rim, pen));
    p.setBrush(fill);
    // Inset by half the pen, so the stroke stays inside: side 26 with pen 2 gives the rect (1, 1,
    // 24, 24), whose rim reaches from 0 to 26.
    p.drawEllipse(QRectF(pen / 2, pen / 2, side - pen, side - pen));
    return image;
}

QImage subm_picture(int index)
{
    // A default QImage is null, so an index with no case returns null.
    QImage image;
    switch (index) {
    case 0: {  // submarine: a dark hull with its tower and periscope
        image = blank(61, 14);
        // Each case's QPainter lives in its own braces and ends before the image is returned, so
        // painting is finished by then.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(20, 30, 40), 1));
        p.setBrush(QColor(60, 70, 85));
        p.drawRoundedRect(QRectF(1, 6, 59, 7), 3.5, 3.5);
        p.drawRect(QRectF(24, 2, 10, 5));
        p.drawLine(QPointF(29, 0), QPointF(29, 2));
        p.setBrush(QColor(250, 220, 80));
        // Five portholes, at x = 12, 21, 30, 39 and 48.
        for (int x = 12; x <= 48; x += 9)
            p.drawEllipse(QPointF(x, 9.5), 1.2, 1.2);
        break;
    }
    case 1: {  // surface ship: a hull, a deck house and a funnel
        image = blank(54, 24);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath hull;
        hull.moveTo(0, 14);
        hull.lineTo(54, 14);
        hull.lineTo(47, 23);
        hull.lineTo(6, 23);
        hull.closeSubpath();
        p.setPen(QPen(QColor(40, 20, 20), 1));
        p.setBrush(QColor(150, 30, 30));
        p.drawPath(hull);
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(QRectF(16, 7, 22, 7));
        p.setBrush(QColor(230, 150, 20));
        p.drawRect(QRectF(26, 1, 6, 6));
        break;
    }
    case 2: {  // fish
        image = blank(22, 12);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(150, 80, 0), 1));
        p.setBrush(QColor(255, 170, 30));
        p.drawEllipse(QRectF(4, 2, 17, 8));
        QPainterPath tail;
        tail.moveTo(5, 6);
        tail.lineTo(0, 1);
        tail.lineTo(0, 11);
        tail.closeSubpath();
        p.drawPath(tail);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(17, 5), 1, 1);
        break;
    }
    case 3: {  // sea mine: a dark ball with spikes
        image = blank(13, 13);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(30, 30, 30), 1.4));
        // Eight spikes, one every 45 degrees, from radius 3 to 6 around the centre; the body drawn
        // next, radius 4, covers their inner ends.
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            p.drawLine(QPointF(6.5 + 3 * std::cos(a), 6.5 + 3 * std::sin(a)),
                       QPointF(6.5 + 6 * std::cos(a), 6.5 + 6 * std::sin(a)));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 50, 50));
        p.drawEllipse(QPointF(6.5, 6.5), 4, 4);
        break;
    }
    case 4: {  // satellite: a body between two solar panels
        image = blank(21, 13);
        // No antialiasing here: the half-pixel coordinates put the 1 pixel pen on whole pixels, so
        // the edges stay crisp.
        QPainter p(&image);
        p.setPen(QPen(QColor(20, 20, 80), 1));
        p.setBrush(QColor(60, 90, 220));
        p.drawRect(QRectF(0.5, 3.5, 6, 6));
        p.drawRect(QRectF(14.5, 3.5, 6, 6));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(7.5, 2.5, 6, 8));
        p.drawLine(QPointF(10.5, 0), QPointF(10.5, 2.5));
        break;
    }
    default:
        break;
    }
    return image;
}

QImage tank_picture()
{
    QImage image = blank(33, 13);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 40, 20), 1));
    p.setBrush(QColor(90, 110, 50));
    p.drawRoundedRect(QRectF(2, 7, 29, 5.5), 2.5, 2.5);  // tracks
    p.setBrush(QColor(110, 135, 60));
    p.drawRect(QRectF(5, 4, 23, 4));                      // hull
    p.drawRoundedRect(QRectF(11, 1, 10, 4), 2, 2);        // turret
    // The gun runs from the turret's left edge to near the picture's top left corner.
    p.drawLine(QPointF(11, 2.5), QPointF(1, 1));          // gun
    p.setBrush(QColor(40, 40, 40));
    // Five wheels, at x = 6, 11, 16, 21 and 26.
    for (int x = 6; x <= 27; x += 5)
        p.drawEllipse(QPointF(x, 10), 1.5, 1.5);
    return image;
}

QImage explosion_picture(int side, int phase)
{
    QImage image = blank(std::max(side, 1), std::max(side, 1));
    // Below 2 pixels there is no room for a star; the transparent picture is returned.
    if (side < 2)
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(side / 2.0, side / 2.0);
    // The radius is half a pixel short of half the side, so the outer tips stay inside the image.
    const double r = side / 2.0 - 0.5;
    QPainterPath star;
    const int spikes = 12;
    // 24 points, 15 degrees apart, alternate between the outer radius on even k and an inner one
    // on odd k; an odd phase turns the star by half a step, 7.5 degrees.
    for (int k = 0; k < 2 * spikes; ++k) {
        const double a = (k + 0.5 * (phase % 2)) * M_PI / spikes;
        // The inner radius is 0.45, 0.55 or 0.65 of r, by (k + phase) mod 3: for k = 1, phase 0
        // gives 0.55 r and phase 1 gives 0.65 r.
        const double rr = (k % 2 == 0) ? r : r * (0.45 + 0.1 * ((k + phase) % 3));
        const QPointF pt = c + QPointF(rr * std::cos(a), rr * std::sin(a));
        if (k == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    // The fire shades from a pale centre through yellow and orange to red at the tips' radius.
    QRadialGradient fire(c, r);
    fire.setColorAt(0, QColor(255, 255, 200));
    fire.setColorAt(0.35, QColor(255, 220, 0));
    fire.setColorAt(0.7, QColor(255, 120, 0));
    fire.setColorAt(1, QColor(200, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawPath(star);
    return image;
}

}  // namespace games
