#include "games/ui/billiards_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>

namespace games {

namespace {

QImage blank(int w, int h)
{
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QImage star_picture(int side)
{
    QImage image = blank(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double c = side / 2.0, outer = side / 2.0 - 0.5, inner = outer * 0.42;
    QPainterPath star;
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

}  // namespace games
