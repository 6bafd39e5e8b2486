#include "games/ui/new_game_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace games {

QIcon new_game_icon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 110, 0);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 100 * 16, 290 * 16);  // open at the top right
    QPainterPath head;  // the arrow head at the arc's start, pointing along it
    head.moveTo(9.0, 0.2);
    head.lineTo(9.0, 6.2);
    head.lineTo(4.8, 3.2);
    head.closeSubpath();
    p.fillPath(head, ink);
    return QIcon(pm);
}

}  // namespace games
