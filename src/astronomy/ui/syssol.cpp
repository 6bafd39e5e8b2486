/*
 * Runs the solar-system window: a black canvas for trails, hidden labels for the Sun, planet, moon
 * and comet pictures, legend labels, a help line and a date label. Every 50 ms the first timer
 * moves the simulated date on, derives a Julian day and a day count, asks solar_frame for the
 * frame at the window's size in twips, then places, shows and stacks the pictures and plots trail
 * points. Keys go through solar_key, which changes the shared SolarState and reports whether the
 * legend or the canvas must be redone.
 */
#include "astronomy/ui/syssol.h"
#include "astronomy/ui/planet_label.h"

#include <cmath>

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "astronomy/julian_day.h"
#include "astronomy/ui/ephemeris_state.h"
#include "astronomy/ui/key_codes.h"
#include "astronomy/ui/plan.h"
#include "astronomy/ui/sky_pictures.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"

namespace astronomy {

namespace {

// Window size in twips, converted to pixels when the window is built.
constexpr int kSyssolWidthTwips = 12000, kSyssolHeightTwips = 9000;
// tick multiplies the pixel size by this so that solar_frame works in twips, and place() converts
// its results back.
constexpr double kSyssolTwips = platform::kTwipsPerPixel;
constexpr platform::VbColour kSyssolGreen = 0x00FF00;

// Picture of each p[] slot, in the same order as kNames and the legend rows.
constexpr BodyPicture kPlanetPictures[9] = {BodyPicture::Mercury, BodyPicture::Venus,   BodyPicture::Earth,
                                            BodyPicture::Mars,    BodyPicture::Jupiter, BodyPicture::Saturn,
                                            BodyPicture::Uranus,  BodyPicture::Neptune, BodyPicture::Pluto};
constexpr const char* kNames[9] = {"Mercure", "Vénus", "Terre", "Mars", "Jupiter", "Saturne", "Uranus", "Neptune", "Pluton"};

int pixels(double twips) { return platform::twipsToPixels(twips); }

// Puts a picture in a square of where.size twips at (left, top); an unplaced body keeps its last
// geometry, and a negative size becomes 0.
void place(QLabel* picture, const Placed& where)
{
    if (!where.placed)
        return;
    const int side = std::max(0, pixels(where.size));
    picture->setGeometry(pixels(where.left), pixels(where.top), side, side);
}

}  // namespace

syssol::syssol(std::function<QDateTime()> now, QWidget* parent)
    : shell::ToolWindow(QStringLiteral("syssol"), QStringLiteral("Simulation du Système Solaire"), shell::FormFlag::None,
                        parent)
{
    resize(pixels(kSyssolWidthTwips), pixels(kSyssolHeightTwips));
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    drawing = new platform::Canvas(this);
    drawing->setObjectName(QStringLiteral("drawing"));
    drawing->setBorder(false);
    drawing->setBackColour(0);
    drawing->setGeometry(rect());
    drawing->cls();

    // Makes a hidden, scaled label; the index property is set only for index >= 0, so so and co
    // carry none.
    const auto picture = [this](const QString& name, int index, const QImage& image) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        if (index >= 0)
            l->setProperty("index", index);
        l->setScaledContents(true);
        l->setPixmap(QPixmap::fromImage(image));
        l->hide();
        return l;
    };
    so = picture(QStringLiteral("so"), -1, body_picture(BodyPicture::Sun, 96));
    so->show();
    // Index 5 takes a 96-pixel picture like the Sun; the other planets take 64.
    for (int i = 0; i < 9; ++i)
        p[static_cast<std::size_t>(i)] = picture(QStringLiteral("p"), i, body_picture(kPlanetPictures[i], i == 5 ? 96 : 64));
    // Picture kind passed to moon_picture for each of the seven s[] slots.
    const int moonKinds[7] = {0, 1, 2, 3, 3, 2, 0};
    for (int i = 0; i < 7; ++i)
        s[static_cast<std::size_t>(i)] = picture(QStringLiteral("s"), i, moon_picture(moonKinds[i], 32));
    // Frames are numbered from 1, which is why tick reads ilco[cometFrame - 1].
    for (int n = 1; n <= kCometFrames; ++n)
        ilco.push_back(QPixmap::fromImage(comet_picture(n, 64)));
    co = picture(QStringLiteral("co"), -1, QImage());
    co->setPixmap(ilco.front());
    co->show();

    // Legend: pictures and names down the left side, the help line and the date at the bottom.
    for (int i = 0; i < 9; ++i) {
        QLabel* l = picture(QStringLiteral("lpl"), i, body_picture(kPlanetPictures[i], 64));
        platform::setGeometryTwips(l, 120, 240 + 400 * i, 300, 300);
        lpl[static_cast<std::size_t>(i)] = l;
        auto* name = new QLabel(QString::fromUtf8(kNames[i]), this);
        // Names fill np[0..7] and Pluto's goes to np[9], leaving np[8] for the help line and
        // np[10] for the date.
        const int index = i < 8 ? i : 9;
        as_planet_name(name);
        name->setObjectName(QStringLiteral("np"));
        name->setProperty("index", index);
        platform::setGeometryTwips(name, 540, 270 + 400 * i, 1500, 255);
        name->hide();
        np[static_cast<std::size_t>(index)] = name;
    }
    np[8] = new QLabel(QStringLiteral("F1=Légende / F2=Trace / Flèches=distance et angle / Espace=Stop / F3-F4=Angle vertical / + - = Vitesse"), this);
    np[8]->setObjectName(QStringLiteral("np"));
    np[8]->setProperty("index", 8);
    np[8]->setWordWrap(true);
    // Help line across the width less 120-twip margins, 1200 twips above the bottom.
    platform::setGeometryTwips(np[8], 120, kSyssolHeightTwips - 1200, kSyssolWidthTwips - 240, 500);
    np[10] = new QLabel(this);
    np[10]->setObjectName(QStringLiteral("np"));
    np[10]->setProperty("index", 10);
    platform::setGeometryTwips(np[10], kSyssolWidthTwips - 2000, 120, 1880, 255);
    np[10]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(10000);
    connect(Timer1, &QTimer::timeout, this, &syssol::tick);
    // While the legend is on, this returns and keeps firing; otherwise show_legend hides the
    // legend and help line (their visibility follows state.legend) and the timer stops, so this
    // happens once.
    connect(Timer2, &QTimer::timeout, this, [this] {
        if (state.legend)
            return;
        show_legend();
        Timer2->stop();
    });

    // Yesterday at 0 h.
    const QDateTime present = now ? now() : QDateTime::currentDateTime();
    // UTC midnight of the day before the present; passing a now function fixes that present.
    sim_date = QDateTime(present.date().addDays(-1), QTime(0, 0), Qt::UTC);
    Timer1->start();
    Timer2->start();
}

// Sets every legend picture and every np label, help line and date included, to state.legend; the
// date label is shown again by the next tick.
void syssol::show_legend()
{
    for (QLabel* l : lpl)
        l->setVisible(state.legend);
    for (QLabel* l : np)
        l->setVisible(state.legend);
}

// solar_key updates state itself; the returned flags say only what the window must redo.
void syssol::pressKey(int code)
{
    const SolarKeyEffect effect = solar_key(state, code);
    if (effect.showLegend)
        show_legend();
    if (effect.clearDrawing)
        drawing->cls();
}

void syssol::keyPressEvent(QKeyEvent* event)
{
    // A code of 0 means the key is not mapped, so the base window handles it.
    const int code = vb_key_code(event);
    if (code == 0) {
        shell::ToolWindow::keyPressEvent(event);
        return;
    }
    pressKey(code);
}

void syssol::resizeEvent(QResizeEvent* event)
{
    shell::ToolWindow::resizeEvent(event);
    // The canvas follows the window's size, and clearing it drops all trails.
    drawing->setGeometry(rect());
    drawing->cls();
}

// Maps a stacking entry to its label by its integer value: 1..8 to p[0..7], 9..14 to s[0..5], Sun,
// Comet and Pluto by name, and any other value to s[6].
QLabel* syssol::stackedPicture(Stacked which) const
{
    const int i = static_cast<int>(which);
    if (which == Stacked::Sun)
        return so;
    if (i >= 1 && i <= 8)
        return p[static_cast<std::size_t>(i - 1)];
    if (i >= 9 && i <= 14)
        return s[static_cast<std::size_t>(i - 9)];
    if (which == Stacked::Comet)
        return co;
    if (which == Stacked::Pluto)
        return p[8];
    return s[6];
}

void syssol::tick()
{
    // Skips a tick that arrives while one is still running.
    if (tick_busy)
        return;
    tick_busy = true;
    // Planets and moons are hidden first; each reappears only if the frame marks it visible.
    for (QLabel* l : p)
        l->hide();
    for (QLabel* l : s)
        l->hide();
    // Adds step / 2 days: a step of 1 gives 43,200,000 ms, half a day. A result that is invalid or
    // outside years 1..9999 is dropped and the date stays put.
    const QDateTime next = sim_date.addMSecs(std::llround(state.step / 2 * 86400000.0));
    if (next.isValid() && next.date().year() >= 1 && next.date().year() <= 9999)
        sim_date = next;
    np[10]->setText(plan::dateText(sim_date.date()));
    np[10]->show();

    const QDate d = sim_date.date();
    // Fraction of the day: 06:00 gives 0.25.
    const double fraction = sim_date.time().msecsSinceStartOfDay() / 86400000.0;
    current_jd() = julian_day(d.year(), d.month(), d.day(), fraction);
    // Days since 30 December 1899 plus the fraction: 1 January 1900 at noon gives 2.5.
    const double dayCount = static_cast<double>(QDate(1899, 12, 30).daysTo(d)) + fraction;
    const SolarFrame frame = solar_frame(loaded_series(), current_jd(), dayCount, width() * kSyssolTwips, height() * kSyssolTwips, state);

    place(so, frame.sun);
    for (std::size_t i = 0; i < 9; ++i) {
        place(p[i], frame.planets[i]);
        p[i]->setVisible(frame.planets[i].visible);
    }
    for (std::size_t i = 0; i < 7; ++i) {
        place(s[i], frame.moons[i]);
        s[i]->setVisible(frame.moons[i].visible);
    }
    if (frame.comet.placed) {
        place(co, frame.comet);
        // cometFrame is 1-based, matching how ilco was filled.
        co->setPixmap(ilco[static_cast<std::size_t>(frame.cometFrame - 1)]);
    }
    // Points pile up on the canvas until a resize or a key clears it.
    if (state.trails)
        for (const auto& [x, y] : frame.trail)
            drawing->point(static_cast<double>(x), static_cast<double>(y), kSyssolGreen);
    // Raised in frame.stacking order, so later entries end up in front.
    for (Stacked which : frame.stacking)
        stackedPicture(which)->raise();
    // The legend stays over the pictures.
    for (QLabel* l : lpl)
        l->raise();
    for (QLabel* l : np)
        l->raise();
    tick_busy = false;
}

void syssol::onUnload()
{
    // Stops both timers so no tick runs after the window is unloaded.
    Timer1->stop();
    Timer2->stop();
}

}  // namespace astronomy
