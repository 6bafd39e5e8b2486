/*
 * Runs the towns map window. Pointer positions on the map are converted from pixels to map units:
 * moving the pointer names the nearest town in the floating label pll, and a click or a choice
 * from the town list adds a point disc and feeds PointSet. The disc map sh is keyed by slot: 0
 * holds the point colour, 1 and 2 are the legend, 4 is the barycentre, and points take 5 upward,
 * so n_sh - 4 counts them. After each point, trouve_d moves disc 4 to the running mean and names
 * the town nearest to it.
 */
#include "geography/ui/fgeo1.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "geography/ui/map_pictures.h"
#include "platform/colours.h"
#include "platform/numtext.h"
#include "platform/ui/qt_helpers.h"

namespace geography {

namespace {

// The client area, 7725 x 7890 twips, spans 100 map units each way.
constexpr double kPxPerUnitX = 515.0 / 100;
// 515 and 526 pixels span 100 units, so one unit is 5.15 px across and 5.26 px down; pixel (515,
// 263) is 100 units across and 50 down.
constexpr double kPxPerUnitY = 526.0 / 100;
// The disc side, also used to centre the point and barycentre discs on their positions.
constexpr int kDiscPx = 13;  // 195 twips

// Built on first use and shared by later windows; the map is drawn with the same scales the unit
// conversions use.
const QPixmap& townsPicture()
{
    static const QPixmap kMap = QPixmap::fromImage(toImage(townsMap(kPxPerUnitX, kPxPerUnitY)));
    return kMap;
}

QRect twips(int left, int top, int width, int height)
{
    using platform::twipsToPixels;
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

}  // namespace

Disc::Disc(const QColor& colour, QWidget* parent) : QWidget(parent), m_colour(colour)
{
    // Clicks pass through a disc to the map beneath it, so a point can be placed on top of
    // another.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(kDiscPx, kDiscPx);
}

void Disc::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(m_colour);
    // The half-pixel inset and the one-pixel-smaller size keep the 1-pixel outline inside the 13 x
    // 13 widget.
    p.drawEllipse(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

double fgeo1::unitsX(double px)
{
    return px / kPxPerUnitX;
}
double fgeo1::unitsY(double py)
{
    return py / kPxPerUnitY;
}
double fgeo1::pixelsX(double x)
{
    return x * kPxPerUnitX;
}
double fgeo1::pixelsY(double y)
{
    return y * kPxPerUnitY;
}

fgeo1::fgeo1(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("fgeo1"), QStringLiteral("Géographie"), shell::FormFlag::None, parent)
{
    // 7725 x 7890 twips; the map label is then sized to match so it covers the whole window.
    setFixedSize(platform::twipsToPixels(7725), platform::twipsToPixels(7890));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, QColor(255, 255, 192));
    setPalette(pal);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(8);
    f.setBold(true);
    setFont(f);

    // The map takes the mouse; the controls lie over it.
    m_map = new QLabel(this);
    m_map->setObjectName(QStringLiteral("map"));
    static_cast<QLabel*>(m_map)->setPixmap(townsPicture());
    m_map->setGeometry(0, 0, width(), height());
    // Mouse tracking delivers move events with no button held, which hover needs.
    m_map->setMouseTracking(true);
    m_map->installEventFilter(this);

    v = new QComboBox(this);
    v->setObjectName(QStringLiteral("v"));
    v->setGeometry(twips(120, 90, 2940, 315));  // wide enough for the longest town names
    v->setMaxVisibleItems(20);
    cmdExit = new QPushButton(QStringLiteral("OFF"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setGeometry(twips(6960, 150, 675, 315));
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(6960, 540, 675, 315));
    Command1->setIcon(starPicture(QSize(16, 16)));
    platform::explainPicture(Command1, QStringLiteral("Effacer les points"));
    Command1->setIconSize(QSize(16, 16));

    const auto disc = [this](int index, const QColor& colour) {
        auto* d = new Disc(colour, this);
        d->setObjectName(QStringLiteral("sh"));
        d->setProperty("index", index);
        sh[index] = d;
        return d;
    };
    // Slot 0 is never shown; placePoint copies its colour for each new point.
    disc(0, Qt::green)->hide();  // the template of the points
    disc(2, Qt::green)->setGeometry(twips(120, 510, 195, 195));
    disc(1, Qt::red)->setGeometry(twips(120, 780, 195, 195));
    // Slot 4 is the barycentre, hidden until trouve_d has the mean of two or more points.
    disc(4, Qt::red)->hide();

    const auto label = [this](const char* name, int index, const QString& text, const QRect& place) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        if (index >= 0)
            l->setProperty("index", index);
        l->setGeometry(place);
        return l;
    };
    Label1[2] = label("Label1", 2, QStringLiteral("Points choisis"), twips(480, 510, 1740, 195));
    np = label("np", -1, QString(), twips(2280, 510, 435, 195));
    Label1[1] = label("Label1", 1, QStringLiteral("Barycentre"), twips(480, 780, 1290, 195));
    bv = label("bv", -1, QString(), twips(1830, 780, 2295, 195));
    // As a child of the map, the label is placed in map coordinates and lets the mouse through to
    // the map.
    pll = new QLabel(m_map);
    pll->setObjectName(QStringLiteral("pll"));
    pll->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(cmdExit, &QPushButton::clicked, this, &fgeo1::unload);
    connect(Command1, &QPushButton::clicked, this, &fgeo1::clearPoints);
    // The list index is the town's row minus one; choosing a town places a point at its map
    // position, as a click there would.
    connect(v, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= kTownCount)
            return;
        const Town& t = townTable()[static_cast<std::size_t>(index)];
        placePoint(t.across, t.down);
    });

    // Slots 0 to 4 are taken, so the first point gets slot 5.
    n_sh = 4;
    init();
}

void fgeo1::init()
{
    v->clear();
    for (const Town& t : townTable())
        v->addItem(QString::fromStdString(t.name));
    // No town is selected at first.
    v->setCurrentIndex(-1);
}

QString fgeo1::tr_v(double x, double y) const
{
    return QString::fromStdString(nearestTownName(x, y));
}

void fgeo1::hover(double x, double y)
{
    pll->setText(tr_v(x, y));
    pll->adjustSize();
    const double widthUnits = unitsX(pll->width());
    // The name goes one unit right of the pointer on the western half and one unit left of it on
    // the eastern half, always one unit below. For example, at x = 70 with an 80 px label, the
    // label is about 15.5 units wide, so left = 53.5 units, or 276 px.
    const double left = x < 50 ? x + 1 : x - widthUnits - 1;
    pll->move(qRound(pixelsX(left)), qRound(pixelsY(y + 1)));
    pll->raise();
}

void fgeo1::placePoint(double x, double y)
{
    // Each point takes the next slot above 4, the range clearPoints deletes.
    ++n_sh;
    Disc* d = new Disc(sh[0]->colour(), this);
    d->setObjectName(QStringLiteral("sh"));
    d->setProperty("index", n_sh);
    sh[n_sh] = d;
    // Half the width for both edges, as the disc is round.
    const double half = unitsX(kDiscPx) / 2;
    d->move(qRound(pixelsX(x - half)), qRound(pixelsY(y - half)));
    d->show();
    m_points.add(x, y);
    trouve_d();
}

void fgeo1::trouve_d()
{
    // Slots 0 to 4 are not points, hence the minus 4.
    np->setText(QString::number(n_sh - 4));
    const auto mean = m_points.barycentre();
    // Below two points PointSet gives no mean; the barycentre disc stays as it is, hidden after
    // construction or after clearPoints.
    if (!mean)
        return;
    const double half = unitsX(kDiscPx) / 2;
    Disc* bary = sh[4];
    bary->move(qRound(pixelsX((*mean)[0] - half)), qRound(pixelsY((*mean)[1] - half)));
    // bv is left empty when no town lies within the hover radius of the mean.
    bv->setText(tr_v((*mean)[0], (*mean)[1]));
    bary->show();
    // raise puts the barycentre above point discs created after it.
    bary->raise();
}

void fgeo1::clearPoints()
{
    // Deletes the point discs (slots 5 to n_sh) and drops them from sh; slots 0 to 4 stay.
    for (int k = 5; k <= n_sh; ++k) {
        const auto it = sh.find(k);
        if (it != sh.end()) {
            delete it->second;
            sh.erase(it);
        }
    }
    sh[4]->hide();
    bv->clear();
    np->clear();
    n_sh = 4;
    m_points.clear();
}

bool fgeo1::eventFilter(QObject* watched, QEvent* event)
{
    // Only the map's events are handled here: moves update the hover name and pass on, while
    // presses place a point and are consumed.
    if (watched == m_map) {
        if (event->type() == QEvent::MouseMove) {
            const QPointF p = static_cast<QMouseEvent*>(event)->position();
            hover(unitsX(p.x()), unitsY(p.y()));
        } else if (event->type() == QEvent::MouseButtonPress) {
            const QPointF p = static_cast<QMouseEvent*>(event)->position();
            placePoint(unitsX(p.x()), unitsY(p.y()));
            return true;
        }
    }
    return shell::ToolWindow::eventFilter(watched, event);
}

}  // namespace geography
