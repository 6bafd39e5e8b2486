/*
 * Flies through the star catalogue: StarMap holds the stars, constellation boundaries, view
 * direction and observer position, and trace projects them onto the sky canvas. The top strip's
 * labels hold the state as text: magnitude (1..11), zoom (0..4) and speed (0..9) changed by their
 * - and + buttons, plus three clickable labels toggling boundary lines, trails and a reset. Timer1
 * moves the observer every 20 ms at the speed label's step, and arrow keys turn the view; each
 * redraws with trace, which also fills the status bar's direction panels.
 */
#include "astronomy/ui/stars.h"

#include <cmath>

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QDir>

#include "astronomy/ui/key_codes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace astronomy {

namespace {

constexpr int kStarsWidthTwips = 12000, kStarsHeightTwips = 9000;
// Height of the control strip along the top.
constexpr int kStripTwips = 420;
constexpr platform::VbColour kStarsBack = 0x400000;
using platform::kWhite;
using platform::kRed;

// The strip's labels hold their numbers as text; text that is not a number reads as 0.
int labelNumber(const QLabel* l) { return l->text().toInt(); }

}  // namespace

stars::stars(QWidget* parent) : shell::ToolWindow(QStringLiteral("stars"), QStringLiteral("Carte du Ciel "), shell::FormFlag::None, parent)
{
    resize(platform::twipsToPixels(kStarsWidthTwips), platform::twipsToPixels(kStarsHeightTwips));
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::toQColor(kStarsBack));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    f1 = new QFrame(this);
    f1->setObjectName(QStringLiteral("f1"));
    // Clickable labels get a raised frame and this window's event filter, which does their work.
    const auto label = [this](const QString& name, const QString& text, int left, int width, bool button = false) {
        auto* l = new QLabel(text, f1);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        platform::setGeometryTwips(l, left, 60, width, 300);
        if (button) {
            l->setCursor(Qt::PointingHandCursor);
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Raised);
            l->installEventFilter(this);
        }
        return l;
    };
    // A - and a + button 720 twips apart, taking no focus so the arrow keys stay with the window.
    const auto pair = [this](const QString& name, std::array<QPushButton*, 2>& buttons, int left) {
        for (int i = 0; i < 2; ++i) {
            auto* b = new QPushButton(i == 0 ? QStringLiteral("-") : QStringLiteral("+"), f1);
            b->setObjectName(name);
            b->setProperty("index", i);
            b->setFocusPolicy(Qt::NoFocus);
            platform::setGeometryTwips(b, left + (i == 0 ? 0 : 720), 45, 330, 330);
            buttons[static_cast<std::size_t>(i)] = b;
        }
    };
    // Captions with room for their longer translations.
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("Magnitude"), 60, 1520);
    pair(QStringLiteral("bm"), bm, 1620);
    lm = label(QStringLiteral("lm"), QStringLiteral("5"), 1950, 390);
    Label3[0] = label(QStringLiteral("Label3"), QStringLiteral("Zoom"), 2820, 900);
    Label3[0]->setProperty("index", 0);
    pair(QStringLiteral("bz"), bz, 3760);
    lz = label(QStringLiteral("lz"), QStringLiteral("0"), 4090, 390);
    Label3[1] = label(QStringLiteral("Label3"), QStringLiteral("Vitesse"), 4960, 1000);
    Label3[1]->setProperty("index", 1);
    pair(QStringLiteral("bv"), bv, 6000);
    lv = label(QStringLiteral("lv"), QStringLiteral("0"), 6330, 390);
    lignes1 = label(QStringLiteral("lignes1"), QStringLiteral("Constell°"), 7220, 1200, true);
    tr1 = label(QStringLiteral("tr1"), QStringLiteral("Trace"), 8540, 900, true);
    Command2 = label(QStringLiteral("Command2"), QStringLiteral("CLS"), 9560, 720, true);

    sky = new platform::Canvas(this);
    sky->setObjectName(QStringLiteral("sky"));
    sky->setBorder(false);
    sky->setBackColour(kStarsBack);
    // Mouse events pass through the canvas to the window, whose double-click handler redraws.
    sky->setAttribute(Qt::WA_TransparentForMouseEvents);

    sb = new QStatusBar(this);
    sb->setObjectName(QStringLiteral("sb"));
    sb->setSizeGripEnabled(false);
    const int stretches[4] = {4, 1, 1, 2};
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(sb);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setProperty("index", i + 1);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        sb->addWidget(panel, stretches[i]);
        panels[static_cast<std::size_t>(i)] = panel;
    }
    QPalette barPalette = sb->palette();
    barPalette.setColor(QPalette::Window, palette().color(QPalette::Button));
    barPalette.setColor(QPalette::WindowText, Qt::black);
    sb->setPalette(barPalette);
    sb->setAutoFillBackground(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(20);
    connect(Timer1, &QTimer::timeout, this, &stars::tick);

    // A new magnitude reloads the catalogue and redraws from rest; zoom only redraws; speed only
    // changes the label that tick reads.
    connect(bm[0], &QPushButton::clicked, this, [this] { stepLabel(lm, -1, 1, 11); load(); activate(); });
    connect(bm[1], &QPushButton::clicked, this, [this] { stepLabel(lm, 1, 1, 11); load(); activate(); });
    connect(bz[0], &QPushButton::clicked, this, [this] { stepLabel(lz, -1, 0, 4); trace(); });
    connect(bz[1], &QPushButton::clicked, this, [this] { stepLabel(lz, 1, 0, 4); trace(); });
    connect(bv[0], &QPushButton::clicked, this, [this] { stepLabel(lv, -1, 0, 9); });
    connect(bv[1], &QPushButton::clicked, this, [this] { stepLabel(lv, 1, 0, 9); });

    load();
    Timer1->start();
}

// Clamped to low..high: pressing + on magnitude 11 leaves 11.
void stars::stepLabel(QLabel* label, int delta, int low, int high)
{
    label->setText(QString::number(std::clamp(labelNumber(label) + delta, low, high)));
}

// Rereads both files from the application folder, passing the magnitude label's number to the star
// reader.
void stars::load()
{
    const std::filesystem::path folder = QDir(shell::app_path()).filesystemAbsolutePath();
    map.readStarsFile(folder / "stars.txt", labelNumber(lm));
    map.readSegmentsFile(folder / "bound.dat");
    panels[0]->setText(shell::traduit(this, QStringLiteral("Utiliser les flèches pour parcourir l'Univers")));
    panels[3]->setText(shell::traduit(this, QStringLiteral("Soleil")));
}

void stars::resizeEvent(QResizeEvent* event)
{
    shell::ToolWindow::resizeEvent(event);
    // Strip at the top, status bar at the bottom at its preferred height, canvas between; redrawn
    // only while visible.
    const int strip = platform::twipsToPixels(kStripTwips);
    f1->setGeometry(0, 0, width(), strip);
    const int barHeight = sb->sizeHint().height();
    sb->setGeometry(0, height() - barHeight, width(), barHeight);
    sky->setGeometry(0, strip, width(), height() - strip - barHeight);
    if (isVisible())
        activate();
}

// The canvas scale puts the origin in the middle, in twips. Speed goes back to 0, stopping the
// flight, before the redraw.
void stars::activate()
{
    // Twips with the origin in the middle of the drawing.
    const double w = sky->width() * platform::kTwipsPerPixel, h = sky->height() * platform::kTwipsPerPixel;
    sky->setUserScale(-w / 2, -h / 2, w, h);
    lv->setText(QStringLiteral("0"));
    panels[1]->setText(QStringLiteral("0"));
    panels[2]->setText(QStringLiteral("0"));
    trace();
}

void stars::onActivated() { activate(); }

void stars::cls()
{
    sky->setBackColour(kStarsBack);
    sky->cls();
}

void stars::trace()
{
    const double d0 = map.observerDistance();
    // Cleared unless the observer is flying with trails on, so trails build up only while moving.
    if (!(labelNumber(lv) != 0 && star_trails_on))
        cls();
    const double k = StarMap::scale(labelNumber(lz));
    const auto starsSeen = map.stars();
    for (std::size_t i = 0; i < starsSeen.size(); ++i) {
        const StarRow& star = starsSeen[i];
        const auto at = map.projectStar(star, k);
        if (!at)
            continue;
        // The first catalogue row is drawn in colour 0 while the observer is at distance 0 and in
        // red otherwise; other stars are white.
        const platform::VbColour colour = i == 0 ? (d0 == 0 ? 0 : kRed) : kWhite;
        sky->point(at->x, at->y, colour);
        // Brighter stars get more rings, 10 units apart in the user scale.
        const int rings = StarMap::rings(star.magnitude);
        for (int r = 1; r <= rings; ++r)
            sky->circle(at->x, at->y, 10 * r, colour);
    }
    if (lines_on) {
        for (const Segment& s : map.segments()) {
            const auto a = StarMap::project(s.vertical1, s.horizontal1, map.viewV, map.viewH, k);
            const auto b = StarMap::project(s.vertical2, s.horizontal2, map.viewV, map.viewH, k);
            if (a && b)
                sky->line(a->x, a->y, b->x, b->y, kWhite);
        }
    }
    // View angles are normalised after drawing, before their whole degrees go to panels 1 and 2.
    map.normaliseView();
    panels[1]->setText(QString::number(StarMap::wholeDegrees(map.viewH)));
    panels[2]->setText(QString::number(StarMap::wholeDegrees(map.viewV)));
}

void stars::tick()
{
    // Speed 0 gives no step, so nothing moves or redraws; flying turns boundary lines off and
    // hides their toggle.
    const double step = StarMap::stepOf(labelNumber(lv));
    if (step == 0)
        return;
    lines_on = false;
    lignes1->hide();
    map.fly(step);
    // Distance shown as whole parsecs, rounded down.
    panels[3]->setText(QString::number(static_cast<long long>(std::floor(map.observerDistance()))) + QStringLiteral(" parsecs"));
    trace();
}

bool stars::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lignes1) {
            lines_on = !lines_on;
            trace();
            return true;
        }
        if (watched == tr1) {
            // Trails take effect from the next redraw.
            star_trails_on = !star_trails_on;
            return true;
        }
        if (watched == Command2) {
            // Reset: view to 0, observer to the origin, files reread and the drawing restarted
            // from rest.
            map.viewH = map.viewV = 0;
            map.observerX = map.observerY = map.observerZ = 0;
            load();
            activate();
            return true;
        }
    }
    return shell::ToolWindow::eventFilter(watched, event);
}

void stars::keyPressEvent(QKeyEvent* event)
{
    // Codes 37 to 40 are the arrows; other keys go to the base class and do not redraw.
    switch (vb_key_code(event)) {
    case 37: map.turn(StarMap::Turn::Left); break;
    case 39: map.turn(StarMap::Turn::Right); break;
    case 38: map.turn(StarMap::Turn::Up); break;
    case 40: map.turn(StarMap::Turn::Down); break;
    default: shell::ToolWindow::keyPressEvent(event); return;
    }
    trace();
}

void stars::mouseDoubleClickEvent(QMouseEvent* event)
{
    shell::ToolWindow::mouseDoubleClickEvent(event);
    trace();
}

// The flight stops with the window.
void stars::onUnload() { Timer1->stop(); }

}  // namespace astronomy
