/*
 * Shows a scrollable sky chart with pictures of the Sun, the planets and the Moon, placed from
 * text that a plan window computes. The plan is borrowed when one is open; otherwise this window
 * creates one, owns it and never shows it. Every 100 ms Timer1 advances the plan's date and time
 * by m_hoursPerTick, has it recompute and redraws. Keys go through redraw too, which updates the
 * rate and the chart's corner before placing each body and its label.
 */
#include "astronomy/ui/equat.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "astronomy/equatorial_map.h"
#include "astronomy/ephemeris_grid.h"
#include "astronomy/ui/key_codes.h"
#include "astronomy/ui/plan.h"
#include "astronomy/ui/sky_pictures.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"

namespace astronomy {

namespace {

constexpr int kWidthTwips = 12000, kHeightTwips = 8000;
constexpr double kTwips = platform::kTwipsPerPixel;
constexpr platform::VbColour kBrightGreen = 0x00FF00;  // colour 10 of the 16-colour palette

struct BodyLook {
    const char* label;
    BodyPicture picture;
    int sizeTwips;
};
// Indexed like p: eight bodies first, then the Moon at kMoon; the constructor reads one row of
// this table for each label in p.
constexpr BodyLook kBodies[] = {
    {"So", BodyPicture::Sun, 400},     {"Me", BodyPicture::Mercury, 300}, {"Ve", BodyPicture::Venus, 300},
    {"Ma", BodyPicture::Mars, 300},    {"Ju", BodyPicture::Jupiter, 300}, {"Sa", BodyPicture::Saturn, 500},
    {"Ur", BodyPicture::Uranus, 300},  {"Ne", BodyPicture::Neptune, 300}, {"Lune", BodyPicture::Moon, 195},
};
constexpr std::size_t kMoon = 8;

double twipsOf(int pixels) { return pixels * kTwips; }

}  // namespace

equat::equat(QWidget* parent) : shell::ToolWindow(QStringLiteral("equat"), QStringLiteral("Equator"), shell::FormFlag::None, parent)
{
    resize(platform::twipsToPixels(kWidthTwips), platform::twipsToPixels(kHeightTwips));
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    im = new platform::Canvas(this);
    im->setObjectName(QStringLiteral("im"));
    im->setBorder(false);
    im->resize(kSkyChartWidth, kSkyChartHeight);
    im->setPicture(sky_chart(shell::app_path()));
    im->cls();

    for (std::size_t i = 0; i < p.size(); ++i) {
        auto* body = new QLabel(im);
        body->setObjectName(QStringLiteral("p"));
        body->setProperty("index", static_cast<int>(i));
        body->setScaledContents(true);
        const int side = platform::twipsToPixels(kBodies[i].sizeTwips);
        body->setPixmap(QPixmap::fromImage(body_picture(kBodies[i].picture, 64)));
        body->resize(side, side);
        body->setAttribute(Qt::WA_TransparentForMouseEvents);
        p[i] = body;
    }

    np = new QLabel(QStringLiteral("Flèches=Déplacement   +/- = Anim"), this);
    np->setObjectName(QStringLiteral("np"));
    QPalette red = np->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    np->setPalette(red);
    platform::setGeometryTwips(np, 240, 240, 6000, 300);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(10000);
    connect(Timer1, &QTimer::timeout, this, &equat::tick);
    // Timer2 fires once, hiding the help line ten seconds after opening.
    connect(Timer2, &QTimer::timeout, this, [this] {
        np->hide();
        Timer2->stop();
    });

    // Centred vertically, left edge at the window's.
    im->move(0, (height() - im->height()) / 2);
    // ephemeris() runs before the timers start, so the first tick finds a plan already borrowed or
    // made.
    ephemeris();
    Timer1->start();
    Timer2->start();
}

equat::~equat()
{
    // Only a plan that this window created is deleted; a borrowed open window is left alone.
    if (m_ownPlan && m_plan)
        delete m_plan.data();
}

plan* equat::ephemeris()
{
    if (m_plan)
        return m_plan;
    // The ephemeris window when it is open, otherwise one of our own, never shown.
    if (auto* open = dynamic_cast<plan*>(shell::open_window(QStringLiteral("plan")))) {
        m_plan = open;
        m_ownPlan = false;
    } else {
        m_plan = new plan();
        m_ownPlan = true;
    }
    return m_plan;
}

void equat::redraw(int keyCode)
{
    // The key changes the rate and the chart's corner before anything is drawn; cls then wipes the
    // previous labels from the canvas.
    m_hoursPerTick = equat_hours_per_tick(keyCode, m_hoursPerTick);
    const MapCorner corner = equat_scroll(keyCode, {twipsOf(im->x()), twipsOf(im->y())}, twipsOf(im->width()),
                                          twipsOf(im->height()), twipsOf(width()), twipsOf(height()));
    im->move(platform::twipsToPixels(corner.left), platform::twipsToPixels(corner.top));
    im->cls();

    plan* source = ephemeris();
    if (!source)
        return;
    const double mapW = twipsOf(im->width()), mapH = twipsOf(im->height());
    im->setForeColour(kBrightGreen);
    const auto place = [&](std::size_t body, int raBox, int decBox) {
        const QString ra = source->cg[static_cast<std::size_t>(raBox)]->text();
        const QString dec = source->cg[static_cast<std::size_t>(decBox)]->text();
        QLabel* picture = p[body];
        // Nothing to read (the ephemeris refused its date or time): the body is not shown.
        picture->setVisible(!ra.trimmed().isEmpty() && !dec.trimmed().isEmpty());
        if (picture->isHidden())
            return;
        const MapCorner c = equat_place(source->h2dec(ra), source->d2dec(dec), mapW, mapH, twipsOf(picture->width()));
        picture->move(platform::twipsToPixels(c.left), platform::twipsToPixels(c.top));
        // The label is printed 240 twips above the picture's top-left corner.
        im->setCurrent(c.left, c.top - 240);
        // The planets' labels are abbreviations; the Moon's is a word of the window's language.
        const QString label = QString::fromLatin1(kBodies[body].label);
        im->print(body == kMoon ? shell::traduit(this, label) : label);
    };
    // Body i reads boxes i and i + 8 of cg; the Moon reads boxes 80 and 81.
    for (int i = 0; i < 8; ++i)
        place(static_cast<std::size_t>(i), i, i + 8);
    place(kMoon, 80, 81);
    setWindowTitle(source->dj->text() + QLatin1Char(' ') + source->hj->text());
}

void equat::tick()
{
    // A rate of 0 stops the animation while the timer keeps running.
    if (m_hoursPerTick == 0)
        return;
    plan* source = ephemeris();
    if (!source)
        return;
    const auto date = source->typedDate();
    const auto time = source->typedTime();
    if (date && time) {
        // An instant past the dates the ephemeris reads is not written: it stays at the last.
        const QDateTime t = QDateTime(*date, *time, Qt::UTC).addMSecs(static_cast<qint64>(m_hoursPerTick * 3600000.0));
        if (t.isValid())
            platform::writeInputs({{source->dj, plan::dateText(t.date())},
                                   {source->hj, t.time().toString(QStringLiteral("hh:mm:ss"))}});
    }
    // The plan recomputes and the map redraws with code 0 even when the date or time cannot be
    // read.
    source->compute_ephemeris();
    redraw(0);
}

void equat::keyPressEvent(QKeyEvent* event)
{
    const int code = vb_key_code(event);
    // Code 0 is a key without a code here, so it goes to the base window.
    if (code == 0) {
        shell::ToolWindow::keyPressEvent(event);
        return;
    }
    redraw(code);
}

void equat::resizeEvent(QResizeEvent* event)
{
    shell::ToolWindow::resizeEvent(event);
    // A resize centres the chart vertically again but keeps its horizontal scroll.
    im->move(im->x(), (height() - im->height()) / 2);
}

void equat::onActivated() { redraw(0); }

void equat::onUnload()
{
    Timer1->stop();
    Timer2->stop();
}

}  // namespace astronomy
