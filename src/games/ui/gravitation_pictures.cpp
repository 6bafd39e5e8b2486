/*
 * Paints the gravitation games' backgrounds and two button icons with QPainter. Each background
 * starts as an opaque white image at least 1 x 1 pixel in size, then gets a vertical gradient and
 * some shapes for its game. The stars of game 2 come from a fixed seed, so the same size always
 * gives the same sky. Both icons are 16 x 16 pixmaps on a transparent fill.
 */
#include "games/ui/gravitation_pictures.h"

#include <random>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace games {

namespace {

QImage whiteCanvas(QSize size)
{
    // expandedTo keeps an empty or negative size from making an empty image; it becomes 1 x 1.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void verticalGradient(QPainter& p, QRect area, const QColor& top, const QColor& bottom)
{
    // The gradient runs from the area's top-left corner to its bottom-left corner, so the colour
    // changes only from top to bottom.
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(area, g);
}

}  // namespace

QImage gravitation_background(int game, QSize size)
{
    QImage image = whiteCanvas(size);
    const int w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (game) {
    case 0: {
        // Sky, and the ground the tank drives on (1000 twips above the bottom). The sky is a
        // dusk blue, dark enough for the pale yellow shell and light enough for the blue aim line.
        const int ground = h - 1000 / 15;
        verticalGradient(p, QRect(0, 0, w, ground), QColor(90, 125, 160), QColor(115, 145, 175));
        QPainterPath hills;
        hills.moveTo(0, ground);
        for (int x = 0; x <= w; x += 40)
            hills.quadTo(x + 20, ground - 10 - (x / 40 % 3) * 4, x + 40, ground);
        hills.lineTo(w, h);
        hills.lineTo(0, h);
        hills.closeSubpath();
        p.fillPath(hills, QColor(85, 130, 70));
        // The soil starts 8 pixels under the ground line and is taller than what remains, so it
        // reaches the bottom; painting clips the excess.
        p.fillRect(QRect(0, ground + 8, w, h - ground), QColor(140, 110, 70));
        break;
    }
    case 1:
        verticalGradient(p, QRect(0, 0, w, h), QColor(40, 130, 180), QColor(10, 40, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 180, 120));
        // The sand ellipse runs from a quarter width past the left edge to a quarter width past
        // the right edge, and only its upper 14 pixels fall inside the image, so a shallow mound
        // shows along the bottom.
        p.drawEllipse(QRect(-w / 4, h - 14, w * 3 / 2, 40));
        break;
    case 2: {
        // A lilac dark enough for the pale yellow planets.
        verticalGradient(p, QRect(0, 0, w, h), QColor(132, 127, 180), QColor(118, 113, 168));
        std::mt19937 rng(7);  // the same stars every time
        std::uniform_int_distribution<int> xs(0, w - 1), ys(0, h - 1), shade(215, 255);
        // One star per 900 pixels: a 726 x 552 image gets 445 stars, each a grey from 215 to 255,
        // and two of them can land on the same pixel.
        for (int k = 0; k < w * h / 900; ++k) {
            const int s = shade(rng);
            image.setPixelColor(xs(rng), ys(rng), QColor(s, s, s));
        }
        break;
    }
    // Game 3 and any other number get the plain pale background.
    default:
        verticalGradient(p, QRect(0, 0, w, h), QColor(252, 250, 240), QColor(235, 232, 220));
        break;
    }
    return image;
}

QImage sea_surface_picture(QSize size)
{
    QImage image = whiteCanvas(size);
    const int w = image.width(), h = image.height();
    const int sea = h - 8;  // the ship rides on the panel's lower edge
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, QRect(0, 0, w, sea), QColor(170, 210, 245), QColor(235, 245, 252));
    QPainterPath waves;
    waves.moveTo(0, sea);
    for (int x = 0; x <= w; x += 16)
        waves.quadTo(x + 8, sea - 4, x + 16, sea);
    waves.lineTo(w, h);
    waves.lineTo(0, h);
    waves.closeSubpath();
    p.fillPath(waves, QColor(40, 130, 180));
    return image;
}

QIcon reset_icon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.drawEllipse(QRectF(3, 1.5, 10, 13));  // a zero
    // A slash through the zero.
    p.drawLine(QPointF(4, 13), QPointF(12, 3));
    return QIcon(pm);
}

QIcon restart_icon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 110, 40), 2));
    // Qt takes angles in sixteenths of a degree: the arc starts at 100 degrees and runs 290
    // degrees, ending at 30 and leaving a gap at the upper right.
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 100 * 16, 290 * 16);  // a circular arrow
    p.setBrush(QColor(20, 110, 40));
    p.setPen(Qt::NoPen);
    // The filled triangle points right from the arc's top end, which makes it an arrowhead.
    const QPointF head[] = {QPointF(7, 0), QPointF(11.5, 3), QPointF(7, 6)};
    p.drawPolygon(head, 3);
    return QIcon(pm);
}

}  // namespace games
