/*
 * Shows Mars, Jupiter or Saturn with its moons at the window's own UTC instant sat_instant. Every
 * 100 ms Timer1 runs tick, which advances that instant by animation.step days, writes it into the
 * dj and hj labels and calls satmar, satjup or satsat by sat_mode. Each of these reads the instant
 * back from those labels, computes the moons and places the s and noms labels around the centred
 * picture im. Mars and Jupiter show a film frame chosen from the period text in ilTag, Saturn a
 * picture redrawn from its ring tilt.
 */
#include "astronomy/ui/sat.h"
#include "astronomy/ui/planet_label.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "astronomy/julian_day.h"
#include "astronomy/ui/ephemeris_state.h"
#include "astronomy/ui/key_codes.h"
#include "astronomy/ui/sky_pictures.h"
#include "platform/numtext.h"
#include "platform/ui/qt_helpers.h"

namespace astronomy {

namespace {

constexpr int kSatWidthTwips = 9600, kSatHeightTwips = 7200;
constexpr double kSatTwips = platform::kTwipsPerPixel;
// For each of the 14 moon labels in s, the index of the picture in ls it copies: s[0..1] serve
// Mars, s[2..5] Jupiter and s[6..13] Saturn.
constexpr int kMoonPicture[14] = {0, 0, 1, 2, 3, 3, 3, 0, 0, 1, 2, 3, 2, 3};
// Film periods in days kept as text, in the order of il; tick parses them back with leadingNumber
// each time it picks a frame.
constexpr const char* kPeriods[3] = {"1.025960648", "0.410041667", "10774.875"};

// An invalid back colour turns background filling off, so the label stays transparent over the
// window, as the help line does.
void setColours(QLabel* label, const QColor& back, const QColor& text)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    label->setPalette(p);
    label->setAutoFillBackground(back.isValid());
}

int px(double twips) { return platform::twipsToPixels(twips); }

}  // namespace

sat::sat(std::function<QDateTime()> now, QWidget* parent)
    : shell::ToolWindow(QStringLiteral("sat"), QStringLiteral("Satellites"), shell::FormFlag::None, parent)
{
    resize(px(kSatWidthTwips), px(kSatHeightTwips));
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    // Buttons 1140 twips apart (left edges 120, 1260, 2400), each carrying its index; presses on
    // them reach eventFilter.
    const char* planets[3] = {"Mars", "Jupiter", "Saturne"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromLatin1(planets[i]), this);
        l->setObjectName(QStringLiteral("pl"));
        l->setProperty("index", i);
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        platform::setGeometryTwips(l, 120 + 1140 * i, 120, 1080, 300);
        as_planet_name(l);
        l->installEventFilter(this);
        pl[static_cast<std::size_t>(i)] = l;
    }

    for (int n = 1; n <= kMarsFrames; ++n)
        il[0].push_back(QPixmap::fromImage(mars_frame(n)));
    for (int n = 1; n <= kJupiterFrames; ++n)
        il[1].push_back(QPixmap::fromImage(jupiter_frame(n)));
    for (int n = 1; n <= kSaturnFrames; ++n)
        il[2].push_back(QPixmap::fromImage(saturn_frame(n)));
    for (int i = 0; i < 3; ++i)
        ilTag[static_cast<std::size_t>(i)] = QString::fromLatin1(kPeriods[i]);

    im = new QLabel(this);
    im->setObjectName(QStringLiteral("im"));
    im->setScaledContents(true);
    im->hide();

    for (int j = 0; j < 4; ++j) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("ls"));
        l->setProperty("index", j);
        l->setPixmap(QPixmap::fromImage(moon_picture(j, 32)));
        l->hide();
        ls[static_cast<std::size_t>(j)] = l;
    }
    for (int k = 0; k < 14; ++k) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("s"));
        l->setProperty("index", k);
        l->setScaledContents(true);
        l->setPixmap(ls[static_cast<std::size_t>(kMoonPicture[k])]->pixmap());
        l->hide();
        s[static_cast<std::size_t>(k)] = l;
    }
    for (int k = 0; k < 9; ++k) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("noms"));
        l->setProperty("index", k);
        l->resize(px(1200), px(240));
        noms[static_cast<std::size_t>(k)] = l;
    }

    dj = new QLabel(this);
    dj->setObjectName(QStringLiteral("dj"));
    dj->setProperty("tag", QStringLiteral("non"));  // the date shown
    platform::setGeometryTwips(dj, kSatWidthTwips - 2700, 120, 1400, 300);
    hj = new QLabel(this);
    hj->setObjectName(QStringLiteral("hj"));
    hj->setProperty("tag", QStringLiteral("non"));
    platform::setGeometryTwips(hj, kSatWidthTwips - 1250, 120, 1100, 300);
    np = new QLabel(QStringLiteral("Flèches=Déplacement et Anim / Arrows=Move and Anim"), this);
    np->setObjectName(QStringLiteral("np"));
    setColours(np, QColor(), Qt::red);
    platform::setGeometryTwips(np, 120, 480, 6000, 300);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(10000);
    connect(Timer1, &QTimer::timeout, this, &sat::tick);
    connect(Timer2, &QTimer::timeout, this, [this] {
        np->hide();
        Timer2->stop();
    });

    // Load: today, Mars, one minute per tick.
    sat_instant = now ? now() : QDateTime::currentDateTime();
    // setTimeSpec keeps the clock reading and only relabels it as UTC, so the window starts at the
    // local wall-clock time taken as UTC.
    sat_instant.setTimeSpec(Qt::UTC);
    // The labels must hold a date and time before the first tick, since every moon routine reads
    // the instant back from them.
    showInstant();
    choosePlanet(0);
    Timer1->start();
    Timer2->start();
}

double sat::widthTwips() const { return width() * kSatTwips; }
double sat::heightTwips() const { return height() * kSatTwips; }

void sat::showInstant()
{
    // These formats must stay the ones labelInstant parses, or every moon routine returns without
    // drawing.
    dj->setText(sat_instant.date().toString(QStringLiteral("dd/MM/yyyy")));
    hj->setText(sat_instant.time().toString(QStringLiteral("hh:mm:ss")));
}

// Ignores indexes outside 0..2. Otherwise hides every moon, clears the names, greys the buttons
// and reddens the chosen one, then shows the film's first frame, which needs a non-empty film;
// sat_aspect keeps that frame's width over height for arrow-key resizing, and im stays hidden
// until the next tick.
void sat::choosePlanet(int index)
{
    if (index < 0 || index > 2)
        return;
    for (QLabel* moon : s)
        moon->hide();
    for (QLabel* name : noms)
        name->clear();
    for (QLabel* l : pl)
        setColours(l, QColor(64, 64, 64), QColor(192, 192, 192));
    sat_mode = index;
    setColours(pl[static_cast<std::size_t>(index)], QColor(128, 0, 0), QColor(255, 255, 192));
    im->hide();
    const QPixmap& first = il[static_cast<std::size_t>(index)].front();
    im->setPixmap(first);
    // NaN makes the tilt test in satsat fail, so its first call always redraws Saturn.
    sat_ring_tilt = std::numeric_limits<double>::quiet_NaN();  // Saturn's rings drawn afresh
    im->resize(first.size());
    sat_aspect = static_cast<double>(first.width()) / first.height();
    centrePlanet();
}

// The label grows to fit but never shrinks, and x is clamped so the text ends inside the window:
// in a 640-pixel window a 100-pixel text asked at x = 600 starts at 540.
void sat::placeName(QLabel* name, int x, int y, std::string_view text)
{
    name->setText(QString::fromLatin1(text.data(), static_cast<int>(text.size())));
    name->resize(std::max(name->width(), name->sizeHint().width()), name->height());
    const int textWidth = name->fontMetrics().horizontalAdvance(name->text()) + 2 * name->margin() + 2;
    name->move(std::clamp(x, 0, std::max(0, width() - textWidth)), y);
    name->show();
}

void sat::centrePlanet()
{
    im->move(width() / 2 - im->width() / 2, height() / 2 - im->height() / 2);
}

bool sat::labelInstant(int& year, int& month, int& day, int& hour, int& minute, double& dayFraction) const
{
    // The day fraction is milliseconds since midnight over 86 400 000, so 18:00:00 gives 0.75.
    const QDate d = QDate::fromString(dj->text(), QStringLiteral("dd/MM/yyyy"));
    const QTime t = QTime::fromString(hj->text(), QStringLiteral("hh:mm:ss"));
    if (!d.isValid() || !t.isValid())
        return false;
    year = d.year();
    month = d.month();
    day = d.day();
    hour = t.hour();
    minute = t.minute();
    dayFraction = t.msecsSinceStartOfDay() / 86400000.0;
    return true;
}

void sat::tick()
{
    // animation.step is in days: a step of 0.5 adds 43 200 000 ms. An instant outside years 1 to
    // 9999 is refused and the labels keep the previous one.
    const QDateTime next = sat_instant.addMSecs(std::llround(animation.step * 86400000.0));
    if (next.isValid() && next.date().year() >= 1 && next.date().year() <= 9999) {
        sat_instant = next;
        showInstant();
    }
    switch (sat_mode) {
    case 0: satmar(); break;
    case 1: satjup(); break;
    default: satsat(); break;
    }
    if (sat_mode == 2) {
        im->show();  // Saturn's picture comes from its rings' tilt (satsat), not from the film
        return;
    }
    const double days = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).msecsTo(sat_instant) / 86400000.0;
    const auto& film = il[static_cast<std::size_t>(sat_mode)];
    const double period = platform::leadingNumber(ilTag[static_cast<std::size_t>(sat_mode)].toStdString());
    if (const auto frame = film_frame(days, period, static_cast<int>(film.size()));
        frame && *frame >= 1 && *frame <= static_cast<int>(film.size())) {
        sat_frame = *frame;
        im->setPixmap(film[static_cast<std::size_t>(sat_frame - 1)]);
    }
    im->show();
}

// Jupiter's picture width stands for its diameter, giving k in km per twip; moon offsets and sizes
// are divided by k around the window's centre. im is raised first, so only moons in front are
// raised above the planet.
void sat::satjup()
{
    int y, m, d, h, min;
    double fraction;
    if (!labelInstant(y, m, d, h, min, fraction))
        return;
    const auto moons = astronomy::satjup(julian_day_sat(y, m, d, h, min));
    const double w = widthTwips(), hgt = heightTwips();
    const double k = 2 * kJupiterRadiusKm / (im->width() * kSatTwips);  // km per twip
    im->raise();
    for (std::size_t i = 0; i < 4; ++i) {
        const JupiterMoonPlace& moon = moons[i];
        QLabel* picture = s[i + 2];
        const double x = w / 2 + moon.offsetKm / k;
        const double size = moon.sizeKm / k;
        if (moon.inFront)
            picture->raise();
        picture->setGeometry(px(x - size / 2), px(hgt / 2 - size / 2), std::max(1, px(size)), std::max(1, px(size)));
        picture->show();
        // Names go to noms[1..4] on rows counted from the bottom: hgt - 900 twips for the first
        // moon, hgt - 1500 for the fourth.
        placeName(noms[i + 1], picture->x(), px(hgt - 200 * (i + 2) - 500), moon.name);
    }
}

// Publishes the instant to the shared ephemeris state and redraws Saturn only when the Earth's
// tilt has moved; moon places are in multiples of the picture height, with y upwards, so y is
// subtracted from the centre.
void sat::satsat()
{
    int y, m, d, h, min;
    double fraction;
    if (!labelInstant(y, m, d, h, min, fraction))
        return;
    // The shared date and instant, as the ephemeris window sets them.
    ephemeris_date() = platform::CivilDate{y, m, d};
    current_jd() = julian_day_0h(y, m, d) + fraction;
    const SaturnSystem sys = astronomy::satsat(julian_day_sat(y, m, d, h, min));
    // The rings open as the ephemeris window's inset shows them; redrawn when the tilt has
    // moved by a hundredth of a degree.
    if (!(std::abs(sys.earthTiltDeg - sat_ring_tilt) < 0.01)) {
        sat_ring_tilt = sys.earthTiltDeg;
        im->setPixmap(QPixmap::fromImage(saturn_picture(sat_ring_tilt)));
    }
    const double w = widthTwips(), hgt = heightTwips();
    const double radius = im->height() * kSatTwips;  // one Saturn radius is the picture's height
    for (std::size_t i = 0; i < 8; ++i) {
        const SaturnMoon& moon = sys.moons[i];
        QLabel* picture = s[6 + i];
        const double left = std::floor(w / 2) + radius * moon.x;
        const double top = std::floor(hgt / 2) - radius * moon.y;
        // Brighter moons are larger, never under 50 twips: with a 1500-twip radius, magnitude 10.3
        // gives 1500 x (15 - 10) / 50 = 150 twips.
        const double size = std::max(50.0, radius * (15 - std::floor(moon.magnitude)) / 50);
        if (!std::isfinite(left) || !std::isfinite(top))
            continue;
        picture->setGeometry(px(left), px(top), std::max(1, px(size)), std::max(1, px(size)));
        picture->show();
        placeName(noms[i + 1], picture->x(), px(hgt - 200 * (i + 2) - 500), moon.name);
    }
}

// Without a result from the loaded series nothing moves. Arc-second offsets are scaled so the
// planet's radius spans half the picture width: with a 5" radius, a moon 10" east sits one picture
// width right of centre.
void sat::satmar()
{
    int y, m, d, h, min;
    double fraction;
    if (!labelInstant(y, m, d, h, min, fraction))
        return;
    ephemeris_date() = platform::CivilDate{y, m, d};
    current_jd() = julian_day_0h(y, m, d) + fraction;
    const auto sys = astronomy::satmar(loaded_series(), current_jd());
    if (!sys)
        return;
    const double w = widthTwips(), hgt = heightTwips();
    const double planetWidth = im->width() * kSatTwips;
    im->raise();
    for (std::size_t i = 0; i < 2; ++i) {
        const MarsMoonPlace& moon = sys->moons[i];
        QLabel* picture = s[i];
        const double size = moon.pictureSize(planetWidth);
        const double left = w / 2 + (planetWidth / 2) * moon.eastArcsec / sys->radiusArcsec;
        const double top = hgt / 2 + (planetWidth / 2) * moon.northArcsec / sys->radiusArcsec;
        if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(size))
            continue;
        picture->setGeometry(px(left), px(top), std::max(1, px(size)), std::max(1, px(size)));
        picture->show();
        if (moon.inFront())
            picture->raise();
        placeName(noms[i], picture->x(), px(hgt - (i == 0 ? 800 : 1000)), moon.name);
    }
}

// Presses on a planet button are consumed after choosing that planet; everything else goes to the
// base class.
bool sat::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < 3; ++i)
            if (watched == pl[static_cast<std::size_t>(i)]) {
                choosePlanet(i);
                return true;
            }
    return shell::ToolWindow::eventFilter(watched, event);
}

void sat::keyPressEvent(QKeyEvent* event)
{
    using Key = SatAnimation::Key;
    // Codes 32 and 37 to 40 are space and the arrows; every key, others included, is passed to the
    // animation.
    const int code = vb_key_code(event);
    const Key key = code == 32 ? Key::Space
        : code == 37           ? Key::Left
        : code == 39           ? Key::Right
        : code == 38           ? Key::Up
        : code == 40           ? Key::Down
                               : Key::Other;
    animation.press(key);
    // Up shrinks the picture by 10 percent and Down grows it by 10 percent, keeping sat_aspect: a
    // 100-pixel width with aspect 100/93 becomes 90 x 84 on Up.
    if (key == Key::Up || key == Key::Down) {
        const int width = std::max(1, static_cast<int>(std::lround(im->width() * (key == Key::Up ? 0.9 : 1.1))));
        im->resize(width, std::max(1, static_cast<int>(std::lround(width / sat_aspect))));
    }
    centrePlanet();
}

void sat::resizeEvent(QResizeEvent* event)
{
    shell::ToolWindow::resizeEvent(event);
    centrePlanet();
}

void sat::onUnload()
{
    Timer1->stop();
    Timer2->stop();
}

}  // namespace astronomy
