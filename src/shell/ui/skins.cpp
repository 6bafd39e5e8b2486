/*
 * Draws the four skin backgrounds and the frame's button icons with QPainter, with nothing read
 * from files. skin_picture clamps the skin number, paints through one of the paint functions and
 * caches the result by skin and size, so a repaint at an unchanged size reuses the pixmap.
 * skin_ground does the same for the night skin's sky without stars. Random details use fixed
 * seeds, so a given size always gets the same clouds or stars. Windows read the stored skin and
 * its label colour, then recolour their labels through colour_labels.
 */
#include "shell/ui/skins.h"

#include <random>

#include <QHash>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVariant>

#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace shell {

namespace {

void paintSky(QPainter& p, QSize s)
{
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(0xe9, 0xf4, 0xff));
    g.setColorAt(1, QColor(0x9e, 0xc6, 0xee));
    p.fillRect(QRect(QPoint(), s), g);
    // The fixed seed gives the same fourteen clouds on every call, so pictures painted at
    // different sizes show one layout with positions scaled to the size.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 14; ++i) {
        const QPointF c(u(rng) * s.width(), u(rng) * s.height());
        // The cloud radius runs from 40 to 130 px, and the ellipse's half-axes are 1.6 r and 0.7
        // r. A 100 px cloud is therefore 320 by 140 px overall.
        const double r = 40 + u(rng) * 90;
        QRadialGradient cloud(c, r);
        cloud.setColorAt(0, QColor(255, 255, 255, 120));
        cloud.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(cloud);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, r * 1.6, r * 0.7);
    }
}

void paintParchment(QPainter& p, QSize s)
{
    QLinearGradient g(0, 0, s.width(), s.height());
    g.setColorAt(0, QColor(0xfc, 0xf5, 0xe1));
    g.setColorAt(1, QColor(0xe6, 0xd0, 0xa2));
    p.fillRect(QRect(QPoint(), s), g);
    p.setPen(QPen(QColor(150, 110, 50, 28), 1));
    // Diagonal hatching is drawn 9 px apart. Starting at x = -height lets each 45° line reach the
    // lower left corner, so the triangle left of the first visible line is covered too.
    for (int x = -s.height(); x < s.width(); x += 9)
        p.drawLine(x, s.height(), x + s.height(), 0);
    p.setPen(QPen(QColor(120, 80, 30, 22), 1));
    for (int y = 0; y < s.height(); y += 24)
        p.drawLine(0, y, s.width(), y);
}

void paintNightSky(QPainter& p, QSize s)
{
    // The light centre sits 30 % across and 20 % down. A radius equal to the longer side puts the
    // far corners near the darkest stop.
    QRadialGradient g(QPointF(s.width() * 0.3, s.height() * 0.2), std::max(s.width(), s.height()));
    g.setColorAt(0, QColor(0x2a, 0x5c, 0x9a));
    g.setColorAt(0.6, QColor(0x12, 0x2c, 0x55));
    g.setColorAt(1, QColor(0x06, 0x12, 0x2a));
    p.fillRect(QRect(QPoint(), s), g);
}

void paintNight(QPainter& p, QSize s)
{
    paintNightSky(p, s);
    // As with the clouds, the seed is fixed so the stars stay in place between repaints at one
    // size.
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> u(0, 1);
    p.setPen(Qt::NoPen);
    // There is one star per 900 px². A 460 by 420 window gets 193200 / 900 = 214 stars.
    const int stars = s.width() * s.height() / 900;
    for (int i = 0; i < stars; ++i) {
        // About 92 % of the stars are 0.7 px and the rest 1.4 px. Their alpha runs from 90 to 255.
        const double r = u(rng) < 0.92 ? 0.7 : 1.4;
        p.setBrush(QColor(255, 255, 230, 90 + static_cast<int>(u(rng) * 165)));
        p.drawEllipse(QPointF(u(rng) * s.width(), u(rng) * s.height()), r, r);
    }
}

void paintSlate(QPainter& p, QSize s)
{
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(0x1c, 0x46, 0x4c));
    g.setColorAt(1, QColor(0x0d, 0x26, 0x2b));
    p.fillRect(QRect(QPoint(), s), g);
    // A faint hexagonal net.
    p.setPen(QPen(QColor(140, 220, 210, 26), 1));
    p.setBrush(Qt::NoBrush);
    // The hexagons have a point at top and bottom and a radius of 16. Columns are r·√3 ≈ 27.7 px
    // apart and rows 1.5 r = 24 px apart, and odd rows shift by half a column so the cells
    // interlock.
    const double r = 16, w = r * 1.7320508, h = r * 1.5;
    // Both loops run one cell past the edge so partial hexagons fill the borders. A width of 460
    // gives columns 0 to 17.
    for (int row = 0; row * h < s.height() + r; ++row)
        for (int col = 0; col * w < s.width() + w; ++col) {
            const QPointF c(col * w + (row % 2 ? w / 2 : 0), row * h);
            QPolygonF hex;
            for (int k = 0; k < 6; ++k) {
                // Vertices at 30°, 90°, ... 330° fall with y pointing down, which puts one vertex
                // straight below the centre and one straight above.
                const double a = (60.0 * k + 30.0) * pi / 180.0;
                hex << c + QPointF(r * std::cos(a), r * std::sin(a));
            }
            p.drawPolygon(hex);
        }
}

}  // namespace

QPixmap skin_picture(int skin, QSize size)
{
    static QHash<QString, QPixmap> cache;
    // Any skin outside 0..3 becomes the default, so the switch only sees 0..3 and skin 3 lands in
    // its default branch.
    skin = (skin >= 0 && skin < kSkinCount) ? skin : kDefaultSkin;
    // A zero or negative size becomes 1 by 1, so the pixmap is never null and the key never holds
    // a zero.
    size = size.expandedTo(QSize(1, 1));
    // Keys look like "2:460x420". Entries stay for the program's life, and each distinct size adds
    // one.
    const QString key = QStringLiteral("%1:%2x%3").arg(skin).arg(size.width()).arg(size.height());
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (skin) {
    case 0: paintSky(p, size); break;
    case 1: paintParchment(p, size); break;
    case 2: paintNight(p, size); break;
    default: paintSlate(p, size); break;
    }
    p.end();
    cache.insert(key, pm);
    return pm;
}

QPixmap skin_ground(int skin, QSize size)
{
    // Only the night skin has stars to leave out. Every other skin gets a null pixmap, which
    // callers can test with isNull().
    if (skin != 2)
        return {};
    static QHash<QString, QPixmap> cache;
    size = size.expandedTo(QSize(1, 1));
    // The key carries no skin number, since only skin 2 gets this far.
    const QString key = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // This is the same gradient as the night picture without its stars, so a text panel matches
    // the sky around it.
    paintNightSky(p, size);
    p.end();
    cache.insert(key, pm);
    return pm;
}

QColor skin_label_colour(int skin)
{
    // Skins 0 and 1 get one colour; 2, 3 and any other number get the other.
    return platform::toQColor(skin == 0 || skin == 1 ? 12582912u : 12648447u);
}

int stored_skin()
{
    const int k = get_param_int("init", "kk", kDefaultSkin);
    return k >= 0 && k < kSkinCount ? k : kDefaultSkin;
}

void colour_labels(QWidget* root, const QColor& colour)
{
    // findChildren searches every descendant, including labels inside dialogs parented to root,
    // which is why the window test below is needed.
    const auto labels = root->findChildren<QLabel*>();
    for (QLabel* l : labels) {
        // Labels whose "tag" property is exactly "Non" keep their own colour.
        if (l->window() != root->window() || l->property("tag").toString() == QLatin1String("Non"))
            continue;
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, colour);
        l->setPalette(pal);
    }
}

namespace {

QPixmap canvas(int size = 32)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    return pm;
}

void speaker(QPainter& p)
{
    // The speaker's box and cone span x 5..18, leaving the right side of the 32 px canvas for the
    // waves or the cross.
    QPainterPath body;
    body.moveTo(5, 12);
    body.lineTo(11, 12);
    body.lineTo(18, 6);
    body.lineTo(18, 26);
    body.lineTo(11, 20);
    body.lineTo(5, 20);
    body.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 60), 1.5));
    p.setBrush(QColor(90, 100, 130));
    p.drawPath(body);
}

}  // namespace

QIcon frame_icon(FrameIcon which)
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case FrameIcon::SoundOn:
        speaker(p);
        p.setPen(QPen(QColor(30, 140, 60), 2));
        p.setBrush(Qt::NoBrush);
        // Qt angles are in sixteenths of a degree. Starting at -60° with a span of 120° opens both
        // waves to the right of the cone.
        p.drawArc(QRectF(14, 10, 8, 12), -60 * 16, 120 * 16);
        p.drawArc(QRectF(13, 6, 14, 20), -60 * 16, 120 * 16);
        break;
    case FrameIcon::SoundOff:
        speaker(p);
        p.setPen(QPen(QColor(200, 40, 40), 2.5));
        // The cross spans 21..29 on both axes, the space that the waves take in SoundOn.
        p.drawLine(21, 11, 29, 21);
        p.drawLine(29, 11, 21, 21);
        break;
    case FrameIcon::Help: {
        // Placing the gradient centre up and to the left of the disc's centre (16,16) makes the
        // disc look lit from the upper left.
        QRadialGradient g(QPointF(13, 11), 16);
        g.setColorAt(0, QColor(120, 180, 255));
        g.setColorAt(1, QColor(20, 80, 170));
        p.setBrush(g);
        p.setPen(QPen(QColor(10, 40, 100), 1));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(19);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case FrameIcon::Expand:
    case FrameIcon::Collapse: {
        // Two small pages with an arrow: open them (expand) or fold them back.
        p.setPen(QPen(QColor(60, 60, 80), 1));
        p.setBrush(QColor(250, 250, 240));
        p.drawRect(QRectF(4, 6, 12, 20));
        p.setBrush(QColor(255, 200, 120));
        p.drawRect(QRectF(17, 6, 11, 20));
        QPainterPath arrow;
        // Expand's arrow points right and Collapse's points left; both sit on the right-hand page.
        if (which == FrameIcon::Expand) {
            arrow.moveTo(19, 11);
            arrow.lineTo(26, 16);
            arrow.lineTo(19, 21);
        } else {
            arrow.moveTo(26, 11);
            arrow.lineTo(19, 16);
            arrow.lineTo(26, 21);
        }
        arrow.closeSubpath();
        p.setBrush(QColor(0, 128, 255));
        p.setPen(Qt::NoPen);
        p.drawPath(arrow);
        break;
    }
    }
    p.end();
    return QIcon(pm);
}

}  // namespace shell
