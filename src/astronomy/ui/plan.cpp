/*
 * Builds and drives the "Calculs Astronomiques" window. The constructor lays out every widget in
 * twips, declares which boxes take input and which hold answers, and wires the buttons and the
 * timer. Each path that moves the instant (resetToNow, the day and hour steps, the animation tick)
 * rewrites dj and hj, lets dateLostFocus and timeLostFocus tidy them and fill the hidden part
 * boxes, then calls compute_ephemeris. compute_ephemeris reads dj and hj back, stores the date and
 * Julian day in the shared ephemeris state, draws the satellite sketch, fills the grid and the
 * Moon row and plots the ecliptic strip. dj follows the locale's date format only when that format
 * reads back day first.
 */
#include "astronomy/ui/plan.h"
#include "astronomy/ui/planet_label.h"

#include <cmath>

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

#include "astronomy/ephemeris_grid.h"
#include "astronomy/julian_day.h"
#include "astronomy/moon.h"
#include "astronomy/satellite_sketch.h"
#include "astronomy/ui/ephemeris_state.h"
#include "platform/dates.h"
#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "shell/ui/window_registry.h"

namespace astronomy {

namespace {

// The window's size in twips, turned into pixels by platform::twipsToPixels; every child is also
// placed in twips through setGeometryTwips.
constexpr int kPlanWidthTwips = 11250;
constexpr int kPlanHeightTwips = 9630;
constexpr platform::VbColour kDarkBlue = 0x800000;
using platform::kWhite;
using platform::kBlack;

// Row heads of the geocentric grid and the Label1 slots they go into, paired by position: the k-th
// name goes to Label1[kRowHeadIndex[k]]. The column heads pair with kColumnHeadIndex the same way.
constexpr const char* kRowHeads[] = {"Soleil", "Mercure", "Vénus", "Mars", "Jupiter", "Saturne", "Uranus", "Neptune"};
constexpr int kRowHeadIndex[] = {1, 2, 3, 4, 5, 7, 8, 9};
constexpr const char* kColumnHeads[] = {"AD", "Dec", "Long", "Lat", "Distance (*)", "Diam Ang", "Vmag"};
constexpr int kColumnHeadIndex[] = {10, 11, 13, 14, 15, 16, 17};
constexpr const char* kHelioHeads[] = {"Mercure", "Vénus", "Terre", "Mars", "Jupiter", "Saturne", "Uranus", "Neptune"};
// Short names printed beside each body on the strip chart, by body index; entry 0 is never
// printed, because plotStrip labels only bodies above 0.
constexpr const char* kStripLabels[] = {"", "Me", "Ve", "Ma", "Ju", "Sa", "Ur", "Ne"};

// Working in UTC keeps a step of one hour exactly one hour, with no daylight-saving gap or repeat
// in the addition.
QDateTime utc(const QDate& d, const QTime& t) { return QDateTime(d, t, Qt::UTC); }

// The fraction of the day already elapsed: 18:00:00 is 64800000 ms, which gives 0.75.
double dayFraction(const QTime& t) { return t.msecsSinceStartOfDay() / 86400000.0; }

}  // namespace

plan::plan(std::function<QDateTime()> now, QWidget* parent)
    : shell::ToolWindow(QStringLiteral("plan"), QStringLiteral("Calculs Astronomiques"), shell::FormFlag::None, parent),
      m_now(now ? std::move(now) : [] { return QDateTime::currentDateTime(); })
{
    // Children inherit the 8-point font set just below, so the whole layout uses it.
    resize(platform::twipsToPixels(kPlanWidthTwips), platform::twipsToPixels(kPlanHeightTwips));
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);

    // Each helper creates a child of the window, places it in twips and returns it; label and
    // gridBox also store the widget in Label1 or cg at its index, so the arrays are filled only
    // through these calls.
    const auto label = [this](int index, const QString& text, int left, int top, int width = 1200) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("Label1"));
        l->setProperty("index", index);
        platform::setGeometryTwips(l, left, top, width, 255);
        Label1[static_cast<std::size_t>(index)] = l;
        return l;
    };
    const auto box = [this](const QString& name, int left, int top, int width, int height = 315) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        platform::setGeometryTwips(e, left, top, width, height);
        return e;
    };
    const auto button = [this](const QString& name, int left, int top, int width, int height, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setIcon(style()->standardIcon(icon));
        platform::setGeometryTwips(b, left, top, width, height);
        return b;
    };
    const auto rule = [this](const QString& name, int index, int left, int top, int width, int height) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setProperty("index", index);
        f->setFrameShape(QFrame::NoFrame);
        f->setAutoFillBackground(true);
        QPalette p = f->palette();
        p.setColor(QPalette::Window, palette().color(QPalette::Mid));
        f->setPalette(p);
        platform::setGeometryTwips(f, left, top, width, height);
        return f;
    };

    // Date, time and their steps.
    label(6, QStringLiteral("Date"), 60, 90, 600);
    dj = box(QStringLiteral("dj"), 660, 60, 1515);
    dj->setToolTip(QStringLiteral("Date : jj/mm/aaaa, jj.mm.aaaa ou aaaa-mm-jj"));
    Command3 = button(QStringLiteral("Command3"), 2160, 60, 250, 300, QStyle::SP_ArrowLeft);
    Command4 = button(QStringLiteral("Command4"), 2400, 60, 250, 300, QStyle::SP_ArrowRight);
    label(12, QStringLiteral("Heure"), 2880, 90, 700);
    hj = box(QStringLiteral("hj"), 3600, 60, 1215);
    Command5 = button(QStringLiteral("Command5"), 4800, 60, 250, 300, QStyle::SP_ArrowLeft);
    Command6 = button(QStringLiteral("Command6"), 5040, 60, 250, 300, QStyle::SP_ArrowRight);
    Command1 = button(QStringLiteral("Command1"), 5460, 60, 555, 300, QStyle::SP_BrowserReload);
    Command7 = button(QStringLiteral("Command7"), 7200, 60, 555, 300, QStyle::SP_MediaPlay);
    label(0, QStringLiteral("Inc"), 7880, 90, 480);
    inca = box(QStringLiteral("inca"), 8400, 60, 555);
    label(32, QStringLiteral("h"), 9000, 90, 200);
    Command2 = new QPushButton(QStringLiteral("OFF"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    platform::setGeometryTwips(Command2, 10380, 60, 795, 345);
    Command8 = new QPushButton(QStringLiteral("Équat"), this);
    Command8->setObjectName(QStringLiteral("Command8"));
    platform::setGeometryTwips(Command8, 10380, 1080, 795, 375);
    Command9 = new QPushButton(QStringLiteral("Sat"), this);
    Command9->setObjectName(QStringLiteral("Command9"));
    platform::setGeometryTwips(Command9, 10380, 1620, 795, 375);

    // Geocentric grid.
    ligne_h[3] = rule(QStringLiteral("ligne_h"), 3, 0, 480, 15315, 75);
    label(30, QStringLiteral("Coordonnées Géocentriques"), 60, 600, 4000);
    label(31, QStringLiteral("(*) = 1E6 km"), 9000, 600, 1300)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 0; c < 7; ++c)
        label(kColumnHeadIndex[c], QString::fromUtf8(kColumnHeads[c]), 1320 + 1260 * c, 840, 1215);
    for (int k = 0; k < 8; ++k)
        as_planet_name(label(kRowHeadIndex[k], QString::fromUtf8(kRowHeads[k]), 60, 1080 + 360 * k + 30, 1250));
    const auto gridBox = [&](int index, int left, int top) {
        QLineEdit* e = box(QStringLiteral("cg"), left, top, 1215);
        e->setProperty("index", index);
        cg[static_cast<std::size_t>(index)] = e;
    };
    // Geocentric grid: column c and row k go to cg[8*c + k], so the Dec of Mars (c = 1, k = 3) is
    // cg[11], and these loops use indices 0..55.
    for (int c = 0; c < 7; ++c)
        for (int k = 0; k < 8; ++k)
            gridBox(8 * c + k, 1320 + 1260 * c, 1080 + 360 * k);
    // The Moon.
    label(33, QStringLiteral("Lune"), 60, 4050, 1250);
    // The Moon's row fills cg[80..83]; compute_ephemeris writes the four Moon results into these
    // boxes in this order.
    gridBox(80, 1320, 4020);
    gridBox(81, 2580, 4020);
    gridBox(82, 6360, 4020);
    label(34, QStringLiteral("Fract. illum."), 7680, 4050, 1180);
    gridBox(83, 8880, 4020);
    label(35, QStringLiteral("%"), 10140, 4050, 200);

    // Heliocentric grid.
    ligne_h[0] = rule(QStringLiteral("ligne_h"), 0, 0, 4380, 15315, 75);
    label(26, QStringLiteral("Coordonnées Héliocentriques"), 60, 4500, 4000);
    label(28, QStringLiteral("Long"), 1320, 4740, 1215);
    label(29, QStringLiteral("Lat"), 2580, 4740, 1215);
    label(27, QStringLiteral("Distance (*)"), 3840, 4740, 1215);
    // Heliocentric grid: cg[56 + 8*c + k], so the distance of Mars (c = 2, k = 3) is cg[75]; the
    // three columns take 56..79.
    for (int k = 0; k < 8; ++k) {
        as_planet_name(label(18 + k, QString::fromUtf8(kHelioHeads[k]), 60, 4980 + 360 * k + 30, 1250));
        for (int c = 0; c < 3; ++c)
            gridBox(56 + 8 * c + k, 1320 + 1260 * c, 4980 + 360 * k);
    }

    // Satellite sketch and strip chart.
    ligne_v = rule(QStringLiteral("ligne_v"), 0, 5340, 4440, 75, 3495);
    for (int i = 0; i < 2; ++i) {
        os[static_cast<std::size_t>(i)] = new QRadioButton(
            i == 0 ? QStringLiteral("Satellites de Jupiter") : QStringLiteral("Satellites de Saturne"), this);
        os[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("os"));
        os[static_cast<std::size_t>(i)]->setProperty("index", i);
        platform::setGeometryTwips(os[static_cast<std::size_t>(i)], i == 0 ? 5460 : 8580, 4440, 2600, 285);
    }
    // This is set before the toggled signals are connected, so it triggers no compute, and the
    // first compute draws Jupiter's moons.
    os[0]->setChecked(true);
    ch2 = new platform::Canvas(this);
    ch2->setObjectName(QStringLiteral("ch2"));
    platform::setGeometryTwips(ch2, 5460, 4740, 5715, 3135);
    ligne_h[1] = rule(QStringLiteral("ligne_h"), 1, 0, 7920, 15315, 75);
    ch1 = new platform::Canvas(this);
    ch1->setObjectName(QStringLiteral("ch1"));
    platform::setGeometryTwips(ch1, 0, 7980, 11295, 1575);
    // Both canvases start cleared to the dark blue background with white ink.
    for (platform::Canvas* c : {ch1, ch2}) {
        c->setBackColour(kDarkBlue);
        c->setForeColour(kWhite);
        c->cls();
    }

    // Hidden parts of the instant.
    const auto hidden = [&](const char* name) {
        QLineEdit* e = box(QString::fromLatin1(name), 0, 10200, 600);
        e->hide();
        return e;
    };
    // dateLostFocus and timeLostFocus write a two-digit day, month, hour, minute and second and a
    // four-digit year into these boxes.
    zjo = hidden("zjo");
    zmo = hidden("zmo");
    zan = hidden("zan");
    zh = hidden("zh");
    zm = hidden("zm");
    zs = hidden("zs");

    // The date and time read with the window's own checks; the grid holds answers.
    platform::declareText(dj, platform::InputKind::Date, [](const QString& t) { return readDate(t).has_value(); })
        ->samples(dateText(QDate(2000, 1, 1)), dateText(QDate(2024, 7, 14)))
        ->mustTake({QStringLiteral("14/07/2024"), QStringLiteral("14.07.2024"), QStringLiteral("14-07-2024"),
                    QStringLiteral("2024-07-14")});
    // The time box uses readTime as its check, so any text QTime reads as h:m:s or h:m is
    // accepted.
    platform::declareText(hj, platform::InputKind::Date, [](const QString& t) { return readTime(t).has_value(); })
        ->samples(QStringLiteral("06:00:00"), QStringLiteral("18:30:00"));
    platform::computedBy(Command1, {dj, hj});
    // The steps move the instant: writing the date and time is what they are for.
    for (QPushButton* b : {Command3, Command4, Command5, Command6})
        platform::declareSets(b, {dj, hj});
    // Hours added at each tick of the animation: any sign.
    platform::declareInput(inca, platform::InputRule::real())->readByTicks();
    // Every grid box and every hidden box is declared an answer box: they show results rather than
    // take input.
    for (QLineEdit* e : cg)
        platform::declareAnswerBoxes({e});
    platform::declareAnswerBoxes({zjo, zmo, zan, zh, zm, zs});

    // Animation timer: each 500 ms timeout calls tick, which advances the instant by inca hours.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);

    // Watching dj and hj lets eventFilter tidy each box as it loses focus.
    dj->installEventFilter(this);
    hj->installEventFilter(this);
    const struct {
        QPushButton* button;
        const char* name;
    } names[] = {{Command1, "Calculer"},      {Command3, "Jour précédent"},  {Command4, "Jour suivant"},
                 {Command5, "Heure précédente"}, {Command6, "Heure suivante"}, {Command7, "Animation"}};
    // Only buttons without text get their French name through explainPicture; the button helper
    // sets an icon and no text, so all six listed buttons qualify.
    for (const auto& n : names)
        if (n.button->text().isEmpty())
            platform::explainPicture(n.button, QString::fromUtf8(n.name));
    connect(Command1, &QPushButton::clicked, this, &plan::compute_ephemeris);
    connect(Command2, &QPushButton::clicked, this, &plan::unload);
    // Day steps move by one day and hour steps by 1/24 day; all go through step, which refuses a
    // move out of the readable dates.
    connect(Command3, &QPushButton::clicked, this, [this] { step(-1); });
    connect(Command4, &QPushButton::clicked, this, [this] { step(1); });
    connect(Command5, &QPushButton::clicked, this, [this] { step(-1.0 / 24); });
    connect(Command6, &QPushButton::clicked, this, [this] { step(1.0 / 24); });
    // A refused step does not start the animation.
    connect(Command7, &QPushButton::clicked, this, [this] {
        if (Timer1->isActive())
            Timer1->stop();
        else if (platform::readInput(inca))
            Timer1->start();
    });
    connect(Command8, &QPushButton::clicked, this, [] { shell::show_window(QStringLiteral("equat")); });
    connect(Command9, &QPushButton::clicked, this, [] { shell::show_window(QStringLiteral("sat")); });
    connect(Timer1, &QTimer::timeout, this, &plan::tick);
    // Switching between the radio buttons emits toggled on both; only the one turned on
    // recomputes, so each switch recomputes once.
    for (QRadioButton* b : os)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                compute_ephemeris();
        });

    // Filling the boxes with the present instant also computes the first ephemeris before the
    // window is shown.
    resetToNow();
}

QString plan::dateFormat()
{
    // The system's short date with its year on four digits, when it reads back as every date
    // box reads dates (the day first, or the year): 14/07/2024, 14.07.2024, 2024-07-14. A
    // system form that puts the month first (7/14/2024) gives way to dd/mm/yyyy.
    QString f = QLocale().dateFormat(QLocale::ShortFormat);
    // Only a two-digit year is widened: "dd/MM/yy" becomes "dd/MM/yyyy", while a format that
    // already holds "yyyy" is kept as it is.
    if (!f.contains(QLatin1String("yyyy")))
        f.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    // The probe's day, 23, cannot be a month, so a month-first format that writes "11/23/2001"
    // does not read back as the same date, and dd/MM/yyyy is used instead.
    const QDate probe(2001, 11, 23);
    return readDate(QLocale().toString(probe, f)) == probe ? f : QStringLiteral("dd/MM/yyyy");
}

QString plan::dateText(const QDate& date) { return QLocale().toString(date, dateFormat()); }

std::optional<QDate> plan::readDate(const QString& text)
{
    const auto d = platform::readTypedDate(text.toStdString());
    // Years outside 1..9999 are refused, as is text that readTypedDate cannot read.
    if (!d || d->year < 1 || d->year > 9999)
        return std::nullopt;
    return QDate(d->year, d->month, d->day);
}

std::optional<QTime> plan::readTime(const QString& text)
{
    // Seconds are tried first, then hours and minutes alone: "6:05" fails h:m:s, reads as h:m and
    // gives 06:05:00; surrounding spaces are trimmed first.
    for (const char* f : {"h:m:s", "h:m"}) {
        const QTime t = QTime::fromString(text.trimmed(), QString::fromLatin1(f));
        if (t.isValid())
            return t;
    }
    return std::nullopt;
}

std::optional<QDate> plan::typedDate() const
{
    // The text comes through dj's declaration; when that gives no text, or readDate refuses it,
    // the result is empty.
    const auto text = platform::readTextInput(dj);
    return text ? readDate(*text) : std::nullopt;
}

std::optional<QTime> plan::typedTime() const
{
    const auto text = platform::readTextInput(hj);
    return text ? readTime(*text) : std::nullopt;
}

void plan::showEvent(QShowEvent* event)
{
    shell::ToolWindow::showEvent(event);
    // The preparation has put back the stored boxes: the first showing starts from now.
    if (!m_shown) {
        // Set once, so later showings keep whatever instant the boxes hold.
        m_shown = true;
        resetToNow();
    }
}

void plan::onActivated()
{
    // Each of "equat" and "sat" that shell::open_window returns is unloaded before the instant
    // goes back to the present.
    for (const char* name : {"equat", "sat"})
        if (shell::ToolWindow* w = shell::open_window(QString::fromLatin1(name)))
            w->unload();
    resetToNow();
}

// Stopping the timer here means tick no longer moves the instant once the window is unloaded.
void plan::onUnload() { Timer1->stop(); }

void plan::resetToNow()
{
    const QDateTime now = m_now();
    // The animation step goes back to one hour per tick.
    platform::writeInput(inca, QStringLiteral("1"));
    platform::writeInputs({{dj, dateText(now.date())}, {hj, now.time().toString(QStringLiteral("hh:mm:ss"))}});
    // The two lostFocus calls rewrite dj and hj in their standard forms and fill the hidden boxes
    // before the compute reads them.
    dateLostFocus();
    timeLostFocus();
    compute_ephemeris();
}

void plan::dateLostFocus()
{
    const auto d = typedDate();
    // Nothing changes when the date does not read or dj refuses its rewrite, and the hidden boxes
    // keep their old parts. With dd/MM/yyyy, "2024-07-14" becomes "14/07/2024", and zjo, zmo and
    // zan get "14", "07" and "2024".
    if (!d || !platform::writeInput(dj, dateText(*d)))
        return;
    zjo->setText(d->toString(QStringLiteral("dd")));
    zmo->setText(d->toString(QStringLiteral("MM")));
    zan->setText(d->toString(QStringLiteral("yyyy")));
}

void plan::timeLostFocus()
{
    const auto t = typedTime();
    // The time follows the same rule: "6:5" is rewritten "06:05:00" and zh, zm and zs get "06",
    // "05" and "00"; a refused time leaves them as they were.
    if (!t || !platform::writeInput(hj, t->toString(QStringLiteral("hh:mm:ss"))))
        return;
    zh->setText(t->toString(QStringLiteral("hh")));
    zm->setText(t->toString(QStringLiteral("mm")));
    zs->setText(t->toString(QStringLiteral("ss")));
}

bool plan::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == dj)
            dateLostFocus();
        else if (watched == hj)
            timeLostFocus();
    }
    // The event always goes on to the base filter, so tidying never swallows the focus change.
    return shell::ToolWindow::eventFilter(watched, event);
}

bool plan::step(double days)
{
    const auto d = typedDate();
    const auto t = typedTime();
    // When the date or the time does not read, nothing moves, but compute_ephemeris still runs and
    // empties the grid, and step reports true.
    if (d && t && std::isfinite(days)) {
        // An instant moved past the dates the box reads (after 9999, before year 1) is not
        // written: the instant and its ephemeris stay where they were.
        const double ms = days * 86400000.0;
        // The bound keeps the millisecond count inside the range of long long before llround; for
        // scale, one hour is 3600000 ms.
        if (!(std::fabs(ms) < 9.2e18))
            return false;
        const QDateTime moved = utc(*d, *t).addMSecs(std::llround(ms));
        if (!moved.isValid()
            || !platform::writeInputs({{dj, dateText(moved.date())},
                                       {hj, moved.time().toString(QStringLiteral("hh:mm:ss"))}}))
            return false;
        // The rewritten boxes are tidied and the hidden parts refreshed before computing.
        dateLostFocus();
        timeLostFocus();
    }
    compute_ephemeris();
    return true;
}

// A refused step, or one that would leave the dates the box reads, stops the animation: the
// instant stays where it is.
void plan::tick()
{
    const auto hours = platform::readInput(inca);
    // With inca = 1 each tick steps 1/24 day, so an hour of sky passes every 500 ms; a negative
    // value runs time backwards.
    if (!hours || !step(*hours / 24))
        Timer1->stop();
}

void plan::compute_ephemeris()
{
    // A date or a time that does not read answers nothing: the grid, the Moon, the strip and
    // the sketch are emptied; the shared instant stays the last one computed.
    const auto date = typedDate();
    const auto time = typedTime();
    if (!date || !time) {
        for (QLineEdit* box : cg)
            box->clear();
        ch1->cls();
        ch2->cls();
        return;
    }
    // The date and Julian day go into the shared ephemeris state. The Julian day is the 0 h value
    // plus the day fraction, so a time of 18:00 adds 0.75.
    ephemeris_date() = platform::CivilDate{date->year(), date->month(), date->day()};
    current_jd() = julian_day_0h(date->year(), date->month(), date->day()) + dayFraction(*time);

    // The satellite sketch is drawn first, from the same date and time.
    if (os[0]->isChecked())
        sat_jup();
    else
        sat_sat();

    // A value the series cannot give leaves its box empty.
    coord_mode() = "EQ";
    // compute_grid runs while coord_mode is "EQ"; afterwards the mode is set to "EC" and left that
    // way for whatever reads it next.
    const EphemerisGrid grid = compute_grid(loaded_series(), current_jd(), platform::decimalSeparator());
    for (int i = 0; i < kGridBoxes; ++i) {
        const auto& text = grid.boxes[static_cast<std::size_t>(i)];
        cg[static_cast<std::size_t>(i)]->setText(text ? QString::fromStdString(*text) : QString());
    }
    coord_mode() = "EC";
    // Bodies are plotted in index order, so body 0 clears the strip before the others are added; a
    // body with an empty head is skipped.
    for (int k = 0; k < 8; ++k)
        if (!grid.eclipticHeads[static_cast<std::size_t>(k)].empty())
            plotStrip(k, grid.eclipticHeads[static_cast<std::size_t>(k)]);

    const platform::DateTime when{{date->year(), date->month(), date->day()}, time->hour(), time->minute(), time->second()};
    const char sep = platform::decimalSeparator();
    // Selector i fills cg[80 + i]; a position that moon_position cannot give leaves its box empty.
    const char* selectors[] = {"a", "d", "r", "k"};
    for (int i = 0; i < 4; ++i) {
        const auto text = moon_position(when, selectors[i], sep);
        cg[static_cast<std::size_t>(80 + i)]->setText(text ? QString::fromStdString(*text) : QString());
    }
}

void plan::plotStrip(int body, const std::string& head)
{
    const double w = ch1->scaleWidth(), h = ch1->scaleHeight();
    // Body 0 starts a fresh strip: the canvas is cleared and crossed by a horizontal line at half
    // its height.
    if (body == 0) {
        ch1->setBackColour(kDarkBlue);
        ch1->cls();
        ch1->line(0, std::floor(h / 2), w, std::floor(h / 2), kWhite);
    }
    // strip_point turns the head text into canvas coordinates for the strip's width and height.
    // The Sun gets a circle of radius 60; each planet gets radius 30, with its short name printed
    // at y - 240.
    const StripPoint p = strip_point(head, w, h);
    ch1->circle(p.x, p.y, body == 0 ? 60 : 30, kWhite);
    if (body > 0) {
        ch1->setForeColour(kWhite);
        ch1->setCurrent(p.x, p.y - 240);
        ch1->print(QString::fromLatin1(kStripLabels[body]));
    }
}

void plan::affpl(const QString& text, int table, int row)
{
    // astronomy::affpl splits the line into (box, text) pairs, and each text goes into cg at its
    // box index.
    for (const auto& [box, field] : astronomy::affpl(text.toStdString(), table, row))
        cg[static_cast<std::size_t>(box)]->setText(QString::fromStdString(field));
}

double plan::h2dec(const QString& text) const { return astronomy::h2dec(text.toStdString()); }

double plan::d2dec(const QString& text) const { return astronomy::d2dec(text.toStdString()); }

void plan::sat_jup()
{
    timeLostFocus();
    const auto time = typedTime();
    const auto date = typedDate();
    // hj has just been tidied. When dj does not read, the date last stored in the shared state is
    // used; without a time or any date, nothing is drawn.
    const std::optional<platform::CivilDate> day =
        date ? std::optional<platform::CivilDate>(platform::CivilDate{date->year(), date->month(), date->day()})
             : ephemeris_date();
    if (!time || !day)
        return;
    // The time becomes decimal hours and then a day fraction: 18:30:00 gives 18.5 h, which is
    // 0.7708 day.
    const double hours = time->hour() + time->minute() / 60.0 + time->second() / 3600.0;
    const JupiterSystem sys = jupiter_moons(jupiter_millennia(day->year, day->month, day->day, hours / 24));

    const double w = ch2->scaleWidth(), h = ch2->scaleHeight();
    // One unit is a sixtieth of the width and also Jupiter's drawn radius, so the planet sits at
    // 30 units, the centre, and offsets of ±30 radii reach the edges.
    const double unit = w / 60;
    ch2->setBackColour(kDarkBlue);
    ch2->cls();
    ch2->setForeColour(kWhite);
    ch2->setFillStyle(platform::FillStyle::Transparent);
    ch2->line(0, std::floor(h / 2), w, std::floor(h / 2), kWhite);
    ch2->circle(std::floor(w / 2), std::floor(h / 2), unit, kWhite);
    for (std::size_t k = 0; k < sys.moons.size(); ++k) {
        const JupiterMoon& m = sys.moons[k];
        const double x = unit * (30 + m.offsetRadii);
        // Moons flagged near conjunction are filled black, the others white.
        const platform::VbColour colour = m.nearConjunction ? kBlack : kWhite;
        ch2->setFillStyle(platform::FillStyle::Solid);
        ch2->setFillColour(colour);
        ch2->circle(x, std::floor(h / 2), 20, colour);
        ch2->setFillStyle(platform::FillStyle::Transparent);
        // Names are stacked by moon index: with h = 3000 they go at y = 300, 900, 1500 and 2100.
        ch2->setCurrent(x, std::floor(h / 5) * static_cast<double>(k + 1) - std::floor(h / 10));
        ch2->print(QString::fromLatin1(m.name.data(), static_cast<int>(m.name.size())));
    }
}

void plan::sat_sat()
{
    // The date and instant as the computation takes them.
    if (const auto d = typedDate())
        ephemeris_date() = platform::CivilDate{d->year(), d->month(), d->day()};
    const auto time = typedTime();
    if (!ephemeris_date() || !time)
        return;
    const platform::CivilDate day = *ephemeris_date();
    // current_jd is set here as well, from the shared date, so it matches the sketch even when dj
    // did not read.
    current_jd() = julian_day_0h(day.year, day.month, day.day) + dayFraction(*time);
    const SaturnSystem sys = saturn_moons(saturn_jd(day.year, day.month, day.day, time->hour(), time->minute()));

    const double w = ch2->scaleWidth(), h = ch2->scaleHeight();
    const double unit = w / 60;
    const double cx = std::floor(w / 2), cy = std::floor(h / 2);
    ch2->setBackColour(kDarkBlue);
    ch2->cls();
    ch2->setForeColour(kWhite);
    ch2->setFillStyle(platform::FillStyle::Transparent);
    ch2->line(0, cy, w, cy, kWhite);
    ch2->circle(cx, cy, unit, kWhite);
    for (std::size_t k = 0; k < sys.moons.size(); ++k) {
        const SaturnMoon& m = sys.moons[k];
        // Positions are in units of w/60 from the centre; y is subtracted from cy, so it runs
        // opposite to the canvas's own y.
        const double x = unit * m.x + cx;
        const double y = cy - unit * m.y;
        // A moon whose size is under 5 twips is drawn as a single point.
        if (m.sizeTwips < 5)
            ch2->point(x, y, kWhite);
        else
            ch2->circle(x, y, m.sizeTwips, kWhite);
        ch2->setCurrent(x, static_cast<double>(k + 1) * std::floor(h / 12) - std::floor(h / 10));
        ch2->print(QString::fromLatin1(m.name.data(), static_cast<int>(m.name.size())));
    }

    // Inset: the rings as seen, behind and in front of the planet; the half in front is the
    // lower one when the north face is seen.
    const double opening = sys.ringAxisRatio();
    const double front = sys.northFaceSeen() ? 1 : -1;
    const platform::VbColour ringColour = platform::vbRgb(250, 220, 150);
    const platform::VbColour planetColour = platform::vbRgb(220, 140, 50);
    ch2->setCurrent(100, 2400);
    ch2->print(QStringLiteral("Inclin."));
    // Each pass draws half ellipses of radius 200 to 300 twips in steps of 20, with 181 points
    // each, flattened by opening: with opening 0.4, radius 300 and a = 90, the point lies 120 from
    // 2800.
    const auto rings = [&](double side) {
        for (int radius = 200; radius <= 300; radius += 20)
            for (int a = 0; a <= 180; ++a) {
                const double t = a * 3.14159265358979323846 / 180;
                ch2->point(300 + radius * std::cos(t), 2800 + side * radius * std::sin(t) * opening, ringColour);
            }
    };
    // The back half is drawn first, the filled disc then covers its middle, and the front half is
    // drawn last over the disc; -front and front pick opposite halves.
    rings(-front);
    ch2->setFillStyle(platform::FillStyle::Solid);
    ch2->setFillColour(planetColour);
    ch2->circle(300, 2800, 150, planetColour);
    // The fill goes back to white and transparent, so later drawing starts unfilled.
    ch2->setFillColour(kWhite);
    ch2->setFillStyle(platform::FillStyle::Transparent);
    rings(front);
}

}  // namespace astronomy
