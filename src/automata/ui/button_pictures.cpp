/*
 * Draws the tool strip's small 28 x 14 pictures with QPainter and makes each one an icon. Each
 * icon has a black normal pixmap and a grey disabled one. picture_button creates the named button
 * through the platform helper and sets that icon at the same size.
 */
#include "automata/ui/button_pictures.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

#include "platform/ui/qt_helpers.h"

namespace automata {

namespace {

constexpr int kWidth = 28, kHeight = 14;

// A right-pointing triangle 9 px wide from y = 1 to 13. At left 9.5 it spans 9.5 to 18.5, centred
// on 14.
QPolygonF triangle(double left)
{
    return QPolygonF({QPointF(left, 1), QPointF(left + 9, kHeight / 2.0), QPointF(left, kHeight - 1)});
}

// Ten points, outer and inner radius in turn, 36 degrees apart, the first straight up.
QPolygonF star(QPointF centre, double outer, double inner)
{
    QPolygonF p;
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double r = k % 2 ? inner : outer;
        p << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return p;
}

void draw(QPainter& p, ButtonPicture picture, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    switch (picture) {
    case ButtonPicture::Step:
        p.drawPolygon(triangle(9.5));
        break;
    case ButtonPicture::Run:
        // The two triangles, 5 to 14 and 14 to 23, touch at x = 14.
        p.drawPolygon(triangle(5));
        p.drawPolygon(triangle(14));
        break;
    case ButtonPicture::Pause:
        // Two bars 3.5 px wide with a 3 px gap between them, spanning 9 to 19.
        p.drawRect(QRectF(9, 1, 3.5, kHeight - 2));
        p.drawRect(QRectF(15.5, 1, 3.5, kHeight - 2));
        break;
    case ButtonPicture::Help: {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(kHeight);
        p.setFont(f);
        // Text needs a pen; the shapes above are drawn with NoPen.
        p.setPen(ink);
        p.drawText(QRect(0, 0, kWidth, kHeight), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case ButtonPicture::Reset: {
        QPainterPath folder;
        folder.moveTo(5, 3);
        folder.lineTo(10, 3);
        folder.lineTo(12, 5);
        folder.lineTo(21, 5);
        folder.lineTo(21, 13);
        folder.lineTo(5, 13);
        folder.closeSubpath();
        // Only the outline follows the ink. The folder and star colours are fixed, so they look
        // the same in both icon states.
        p.setPen(QPen(ink.darker(150), 1));
        p.setBrush(QColor(240, 200, 80));
        p.drawPath(folder);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 40, 30));
        p.drawPolygon(star(QPointF(20, 5), 5, 2.2));
        break;
    }
    case ButtonPicture::Clear:
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8.5, 1.5, 11, 11));
        break;
    }
}

QPixmap render(ButtonPicture picture, const QColor& ink)
{
    QPixmap pm(kWidth, kHeight);
    // A transparent fill lets the button face show around the shape.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, picture, ink);
    return pm;
}

}  // namespace

QIcon button_picture(ButtonPicture picture)
{
    QIcon icon;
    icon.addPixmap(render(picture, Qt::black), QIcon::Normal);
    icon.addPixmap(render(picture, QColor(150, 150, 150)), QIcon::Disabled);
    return icon;
}

QPushButton* picture_button(QWidget* parent, const char* name, ButtonPicture picture)
{
    auto* b = platform::namedButton(name, QString(), parent);
    b->setIcon(button_picture(picture));
    // The same size as kWidth by kHeight, so the pixmap is not scaled.
    b->setIconSize(QSize(28, 14));
    return b;
}

}  // namespace automata
