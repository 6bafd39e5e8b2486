#include "calculator/ui/calendar_pages.h"

#include <cmath>

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "astronomy/ui/ephemeris_state.h"
#include "calculator/time_arith.h"
#include "calculator/ui/page_controls.h"
#include "calculator/ui/page_rows.h"
#include "platform/numtext.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"

namespace calculator {

namespace {

const QColor kNeutral(254, 255, 227);  // &HE3FFFE
const QColor kMarked(255, 192, 192);   // &HC0C0FF

const char* const kMonths[] = {
    "Janvier",     "Février",  "Mars",     "Avril",     "Mai",       "Juin",      "Juillet",
    "Août",        "Septembre", "Octobre", "Novembre",  "Décembre",  "Vendémiaire", "Brumaire",
    "Frimaire",    "Nivôse",   "Pluviôse", "Ventôse",   "Germinal",  "Floréal",   "Prairial",
    "Messidor",    "Thermidor", "Fructidor", "Sans-Culottides",
};

QString text(const QLineEdit* e) { return e->text(); }
std::string utf8(const QLineEdit* e) { return e->text().toStdString(); }
QString fromUtf8(const std::string& s) { return QString::fromStdString(s); }

// The Moon in eighths of its cycle: 0 new, 4 full, the lit side on the right while waxing.
QPixmap moonPicture(int eighth)
{
    constexpr int kSize = 26;
    QPixmap pix(kSize, kSize);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1, 1, kSize - 2, kSize - 2);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(40, 40, 60));
    p.drawEllipse(disc);
    if (eighth != 0) {
        const double angle = eighth * M_PI / 4;  // 0 new, pi full
        const double r = disc.width() / 2;
        const QPointF c = disc.center();
        const bool waxing = eighth < 4;
        QPainterPath half;
        half.moveTo(c.x(), c.y() - r);
        half.arcTo(disc, 90, waxing ? -180 : 180);
        half.closeSubpath();
        const double w = std::abs(std::cos(angle)) * r;
        QPainterPath ellipse;
        ellipse.addEllipse(c, w, r);
        const QPainterPath lit = std::cos(angle) > 0 ? half.subtracted(ellipse) : half.united(ellipse);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 240, 190));
        p.drawPath(lit);
    }
    return pix;
}

}  // namespace

CalendarPages::CalendarPages(shell::Calculator& calc) : QObject(&calc), m_calc(calc)
{
    setObjectName(QStringLiteral("calendarPages"));
    buildDatesPage(calc.page(13));
    buildTimePage(calc.page(30));
}

void CalendarPages::buildDatesPage(QWidget* page)
{
    // Captions as wide as their translations need, the controls after them moved along.
    PageRow r1(page, 4, 4, 22);
    r1.text(QStringLiteral("Date"), 34);
    d = r1.add<QLineEdit>("d", 84);
    d->setToolTip(QStringLiteral("Indiquer une date postérieure au 15/10/1582 !"));
    d->installEventFilter(this);
    Command1 = r1.button("Command1", QStringLiteral("Ok"), 34);
    jr = r1.add<QLineEdit>("jr", 80);
    r1.skip(4);
    for (int k = 0; k < 8; ++k) {
        lu[k] = placed<QLabel>(page, "lu", r1.x(), 2, 26, 26);
        lu[k]->setProperty("index", k);
        lu[k]->setPixmap(moonPicture(k));
        lu[k]->hide();
    }
    r1.skip(32);
    Image5 = r1.add<QToolButton>("Image5", 42);
    Image5->setText(QStringLiteral("+267"));
    Image5->setToolTip(QStringLiteral("Date + 267 jours (9 mois)"));

    PageRow r2(page, 32, 4, 22);
    r2.text(QStringLiteral("Semaine"), 54);
    wn = r2.add<QLineEdit>("wn", 36);
    r2.skip(4);
    r2.text(QStringLiteral("An"), 18);
    wa = r2.add<QLineEdit>("wa", 50);
    for (QLineEdit* e : {wn, wa})
        e->setToolTip(QStringLiteral("Indiquer une semaine et une année pour trouver la date"));
    Command46 = r2.button("Command46", QStringLiteral("Ok"), 34);

    placedCaption(page, QStringLiteral("Conversions de Calendriers"), 4, 62, 220);
    ccj = placed<QComboBox>(page, "ccj", 4, 84, 48, 22);
    ccj->setToolTip(QStringLiteral("Jour"));
    ccm = placed<QComboBox>(page, "ccm", 56, 84, 124, 22);
    ccm->setToolTip(QStringLiteral("Mois"));
    cca = placed<QLineEdit>(page, "cca", 184, 84, 50, 22);
    cca->setToolTip(QStringLiteral("Année"));
    ccok = placed<QPushButton>(page, "ccok", 238, 84, 34, 22);
    ccok->setText(QStringLiteral("Ok"));
    ccplus = placed<QToolButton>(page, "ccplus", 278, 84, 24, 22);
    ccplus->setArrowType(Qt::LeftArrow);
    platform::explainPicture(ccplus, QStringLiteral("Jour précédent"));
    ccmoins = placed<QToolButton>(page, "ccmoins", 306, 84, 24, 22);
    ccmoins->setArrowType(Qt::RightArrow);
    platform::explainPicture(ccmoins, QStringLiteral("Jour suivant"));

    // The three calendars' boxes in one column, after the widest of their captions.
    const QString kCalendars[3] = {QStringLiteral("Grégorien"), QStringLiteral("Julien"), QStringLiteral("Républicain")};
    const int captionW = PageRow::columnWidth(page, {kCalendars[0], kCalendars[1], kCalendars[2]}, 78);
    QLineEdit** const boxes[3] = {&ccdg, &ccdj, &ccdr};
    static const char* const kBoxNames[3] = {"ccdg", "ccdj", "ccdr"};
    for (int k = 0; k < 3; ++k) {
        PageRow row(page, 112 + 24 * k, 4, 22);
        row.text(kCalendars[k], captionW);
        *boxes[k] = row.add<QLineEdit>(kBoxNames[k], k == 2 ? 200 : 110);
    }
    paintMark(std::nullopt);

    cd1 = placed<QLineEdit>(page, "cd1", 4, 196, 140, 22);
    cdo = placed<QLabel>(page, "cdo", 148, 196, 16, 22);
    cdo->setText(QStringLiteral("+"));
    cdo->setAlignment(Qt::AlignCenter);
    cdo->setToolTip(QStringLiteral("click + / -"));
    cdo->installEventFilter(this);
    cd2 = placed<QLineEdit>(page, "cd2", 168, 196, 140, 22);
    for (QLineEdit* e : {cd1, cd2})
        e->setToolTip(QStringLiteral("dd/mm/yyyy hh:mm:ss"));
    // Today's date to analyse and two times to add, until the stored entries replace them.
    d_DblClick();
    cd1->setText(QStringLiteral("10:30:00"));
    cd2->setText(QStringLiteral("20:45:00"));
    placedCaption(page, QStringLiteral("="), 152, 224, 12);
    cdr = placed<QLineEdit>(page, "cdr", 168, 222, 140, 22);

    page->setMinimumSize(330, 250);
    page->resize(page->size().expandedTo(QSize(330, 250)));

    using platform::Domain;
    using platform::InputKind;
    using platform::InputRule;
    // A date analysed, or looked up by its week, is also entered in the converter, which shows
    // that entry's days.
    const auto converter = {static_cast<QWidget*>(cca), static_cast<QWidget*>(ccj), static_cast<QWidget*>(ccm),
                            static_cast<QWidget*>(ccdg), static_cast<QWidget*>(ccdj), static_cast<QWidget*>(ccdr)};
    platform::declareText(d, InputKind::Date, [](const QString& t) { return parseDate(t.toStdString()).has_value(); })
        ->computedBy(Command1)
        ->samples(QStringLiteral("01/01/2024"), QStringLiteral("25/01/2025"))
        ->alsoFills(converter);
    // Weeks 1 to 54, the numbers the analysis writes (31 December of a leap year that begins
    // on a Sunday is in week 54, whose first day the lookup does not give). Years 1 to 9999,
    // those of the dates the page reads and writes; an empty year counts 0, which lsaq takes
    // for the current year (typed, 0 is refused: it is no year of the page's dates).
    platform::declareInput(wn, InputRule::whole(Domain::closed(1, 54)))->computedBy(Command46)->alsoFills(converter);
    const int thisYear = QDate::currentDate().year();
    platform::declareInput(wa, InputRule::whole(Domain::closed(1, 9999)).emptyMeans(0))
        ->computedBy(Command46)
        ->samples(QString::number(thisYear - 1), QString::number(thisYear))
        ->alsoFills(converter);
    // A year of either sign: a Republican year before 1792 is negative.
    platform::declareInput(cca, InputRule::whole(Domain::closed(-9999, 9999)))->computedBy(ccok);
    const auto dateTime = [](const QString& t) { return readDateTimeEntry(t.toStdString()).has_value(); };
    platform::declareText(cd1, InputKind::Date, dateTime)->samples(QStringLiteral("10:30:00"), QStringLiteral("25/12/2024 10:00:00"));
    platform::declareText(cd2, InputKind::Date, dateTime)->samples(QStringLiteral("20:45:00"), QStringLiteral("24/12/2024 12:30:00"));
    platform::declareAnswerBoxes({jr, ccdg, ccdj, ccdr, cdr});
    // The weekday and the "j" of the days are words of the language shown. (The Republican
    // months of ccdr are names alike in every language.)
    platform::declareWordedAnswers({jr}, [this] { weekdayOfDate(); });
    platform::declareWordedAnswers({cdr}, [this] { dateTimeResult(); });

    // The analysis shows the date's week and enters it in the converter; the week looked up
    // writes its date; "+267" moves the date; the converter's steps move its entry.
    platform::declareSets(Command1, {wn, wa, cca});
    platform::declareSets(Command46, {d, cca});
    platform::declareSets(Image5, {d, wn, wa, cca});
    platform::declareSets(ccplus, {cca});
    platform::declareSets(ccmoins, {cca});
    connect(Command1, &QPushButton::clicked, this, &CalendarPages::Command1_Click);
    connect(Command46, &QPushButton::clicked, this, &CalendarPages::Command46_Click);
    connect(Image5, &QToolButton::clicked, this, &CalendarPages::Image5_Click);
    connect(ccok, &QPushButton::clicked, this, &CalendarPages::ccok_Click);
    connect(ccmoins, &QToolButton::clicked, this, &CalendarPages::ccmoins_Click);
    connect(ccplus, &QToolButton::clicked, this, &CalendarPages::ccplus_Click);
    connect(cd1, &QLineEdit::textChanged, this, &CalendarPages::dateTimeResult);
    connect(cd2, &QLineEdit::textChanged, this, &CalendarPages::dateTimeResult);
    dateTimeResult();
}

void CalendarPages::buildTimePage(QWidget* page)
{
    static const char* const kUnits[] = {"h", "m", "s"};
    for (int row = 0; row < 3; ++row) {
        const int y = 4 + row * 28;
        for (int col = 0; col < 3; ++col) {
            const int i = row * 3 + col;
            const int x = 20 + col * 58;
            zch[i] = placed<QLineEdit>(page, "zch", x, y, 38, 22);
            zch[i]->setProperty("index", i);
            zch[i]->installEventFilter(this);
            placedCaption(page, QString::fromLatin1(kUnits[col]), x + 40, y + 2, 14);
            connect(zch[i], &QLineEdit::textChanged, this, &CalendarPages::durationResult);
        }
    }
    // A duration has a sign, as the page's own results do (1 h - 2 h 30 is -2 30 00, and typed
    // back that is -1 h 30); an empty box counts 0.
    for (int i = 0; i < 6; ++i)
        platform::declareInput(zch[i], platform::InputRule::real().emptyMeans(0));
    platform::declareAnswerBoxes({zch[6], zch[7], zch[8]});
    placedCaption(page, QStringLiteral("="), 6, 62, 12);
    zchc = placed<QPushButton>(page, "zchc", 196, 18, 30, 22);
    zchc->setText(QStringLiteral("+"));
    connect(zchc, &QPushButton::clicked, this, &CalendarPages::zchc_Click);
    page->setMinimumSize(232, 90);
    page->resize(page->size().expandedTo(QSize(232, 90)));
}

void CalendarPages::load()
{
    ccj->clear();
    for (int day = 1; day <= 31; ++day)
        ccj->addItem(QString::number(day));
    ccm->clear();
    for (const char* month : kMonths)
        ccm->addItem(QString::fromUtf8(month));
    // The converter opens on the day stored with its year and answers, to which they belong;
    // the first time on today, a whole date (a year stored with the window replaces this one).
    const QDate today = QDate::currentDate();
    const QString section = m_calc.objectName();
    ccj->setCurrentIndex(storedListPosition(section, ccj, today.day() - 1));
    ccm->setCurrentIndex(storedListPosition(section, ccm, today.month() - 1));
    if (cca->text().trimmed().isEmpty())
        cca->setText(QString::number(today.year()));
}

void CalendarPages::unload()
{
    storeListPosition(m_calc.objectName(), ccj);
    storeListPosition(m_calc.objectName(), ccm);
}

int CalendarPages::NoSem(long long& une_date) const
{
    if (une_date == 0)
        une_date = serialFromGregorian({QDate::currentDate().year(), QDate::currentDate().month(), QDate::currentDate().day()});
    return calculator::NoSem(une_date);
}

std::optional<long long> CalendarPages::lsaq(int semaine, int& an) const
{
    if (an == 0)
        an = QDate::currentDate().year();
    return calculator::lsaq(semaine, an);
}

void CalendarPages::Command1_Click()
{
    const auto typed = platform::readTextInput(d);
    const auto date = typed ? parseDate(typed->toStdString()) : std::nullopt;
    if (!date) {
        clearDateAnalysis({wn, wa});
        return;
    }
    // The date box keeps the date as it was typed, in whichever form.
    analyse(*date, false, true);
}

// The analysis of a date: the weekday, the Moon, the converter's entry and its days, and on
// request the date box and the week and year boxes. The converter's boxes are its own inputs,
// entered here as a user would enter them: a refused date leaves them, and the days they show
// always answer the entry shown.
void CalendarPages::analyse(const Ymd& date, bool writeDate, bool writeWeekAndYear)
{
    long long serial = serialFromGregorian(date);
    if (writeDate && !platform::writeInput(d, fromUtf8(formatDate(date)))) {
        clearDateAnalysis({});
        return;
    }
    if (writeWeekAndYear && !platform::writeInputs({{wn, QString::number(NoSem(serial))}, {wa, QString::number(date.year)}})) {
        clearDateAnalysis({});
        return;
    }
    jr->setText(shell::traduit(fromUtf8(weekdayName(serial))));
    const int phase = moonPhase(serial);
    for (int k = 0; k < 8; ++k)
        lu[k]->setVisible(k == phase);
    if (setEntry(entryFromYmd(date)))
        convert(0);
}

void CalendarPages::weekdayOfDate()
{
    const auto typed = platform::readTextInput(d);
    const auto date = typed ? parseDate(typed->toStdString()) : std::nullopt;
    if (date)
        jr->setText(shell::traduit(fromUtf8(weekdayName(serialFromGregorian(*date)))));
    else
        platform::clearAnswers({jr});
}

void CalendarPages::Command46_Click()
{
    // An empty year is 0, the current year. A refused week or year, or no such week: the
    // boxes keep what was typed and no date of an earlier week stays beside them.
    const auto semaine = platform::readInput(wn);
    const auto year = platform::readInput(wa);
    int an = year ? static_cast<int>(*year) : 0;
    const auto first = semaine && year ? lsaq(static_cast<int>(*semaine), an) : std::nullopt;
    if (!first) {
        clearDateAnalysis({d});
        return;
    }
    analyse(gregorianFromSerial(*first), true, false);
}

void CalendarPages::Image5_Click()
{
    if (text(d).trimmed().isEmpty())
        return;
    const auto typed = platform::readTextInput(d);
    const auto date = typed ? parseDate(typed->toStdString()) : std::nullopt;
    const Ymd later = date ? gregorianFromSerial(serialFromGregorian(*date) + 267) : Ymd{};
    // A text that is not a date, or a date whose 267th day is past the years the page takes,
    // keeps its text and gets no analysis.
    if (!date || later.year > 9999) {
        clearDateAnalysis({wn, wa});
        return;
    }
    analyse(later, true, true);
}

// No weekday and Moon of an earlier date, nor what else the refused input fed (`more`: the
// boxes of the lookup the other way); the refused box keeps its text.
void CalendarPages::clearDateAnalysis(std::initializer_list<QLineEdit*> more)
{
    platform::clearAnswers({jr});
    for (QLineEdit* box : more)
        platform::clearAnswers({box});
    for (QLabel* moon : lu)
        moon->hide();
}

void CalendarPages::d_DblClick()
{
    const QDate today = QDate::currentDate();
    d->setText(fromUtf8(formatDate({today.year(), today.month(), today.day()})));
}

void CalendarPages::paintMark(std::optional<Calendar> mark)
{
    m_mark = mark;
    // Pale backgrounds of their own, with black text.
    const auto paint = [](QLineEdit* box, const QColor& c) {
        box->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: black; }").arg(c.name()));
    };
    paint(ccdg, mark == Calendar::Gregorian ? kMarked : kNeutral);
    paint(ccdj, mark == Calendar::Julian ? kMarked : kNeutral);
    paint(ccdr, mark == Calendar::Republican ? kMarked : kNeutral);
}

bool CalendarPages::setEntry(const ConverterEntry& entry)
{
    if (!platform::writeInput(cca, QString::number(entry.year)))
        return false;
    ccj->setCurrentIndex(entry.dayIndex);
    ccm->setCurrentIndex(entry.monthIndex);
    return true;
}

void CalendarPages::ccok_Click() { convert(0); }

void CalendarPages::convert(int depth)
{
    paintMark(std::nullopt);
    // A year that is not a number, or a day the converter cannot take, leaves no day of an
    // earlier entry in the three calendars.
    const auto refuse = [this] { platform::clearAnswers({ccdg, ccdj, ccdr}); };
    const auto yearValue = platform::readInput(cca);
    if (!yearValue) {
        refuse();
        return;
    }
    const int year = static_cast<int>(*yearValue);
    const int monthIndex = ccm->currentIndex();
    const int dayIndex = ccj->currentIndex();
    // A day and a month are required: no day of a month nobody chose.
    if (monthIndex < 0 || dayIndex < 0) {
        refuse();
        return;
    }

    // Each day tried becomes the shared current instant.
    const EarthLongitude longitude =
        earthLongitudeFrom(astronomy::loaded_series(), [](double jd) { astronomy::current_jd() = jd; });

    if (monthIndex >= 12) {
        paintMark(Calendar::Republican);
        const auto day = serialFromRepublican(year, monthIndex, dayIndex, longitude);
        if (!day || depth > 0) {
            refuse();  // no series or no equinox: no made-up date
            return;
        }
        setEntry(entryOfDay(*day));
        convert(depth + 1);
        return;
    }

    const auto civil = convertCivil({year, monthIndex, dayIndex});
    if (!civil) {
        refuse();
        return;
    }
    if (civil->entered == Calendar::Julian) {
        ccdj->setText(fromUtf8(civil->julian));
        paintMark(Calendar::Julian);
        ccdg->setText(fromUtf8(civil->gregorian));
    } else {
        ccdg->setText(fromUtf8(civil->gregorian));
        paintMark(Calendar::Gregorian);
        ccdj->setText(fromUtf8(civil->julian));
    }
    const auto rep = republicanFromSerial(civil->serial, longitude);
    if (!rep) {
        ccdr->clear();
        return;
    }
    ccdr->setText(QStringLiteral("%1 %2 %3").arg(rep->day).arg(ccm->itemText(11 + rep->month)).arg(rep->year));
}

void CalendarPages::ccmoins_Click() { stepConverter(1); }

void CalendarPages::ccplus_Click() { stepConverter(-1); }

void CalendarPages::stepConverter(int days)
{
    // From the entry as it stands, a year typed and not yet converted included: a refused
    // entry shows no day and steps nowhere.
    convert(0);
    const bool julian = m_mark == Calendar::Julian;
    if (const auto entry = stepEntry(utf8(julian ? ccdj : ccdg), julian ? Calendar::Julian : Calendar::Gregorian, days)) {
        setEntry(*entry);
        convert(0);
    }
}

void CalendarPages::cdo_Click()
{
    cdo->setText(cdo->text() == QLatin1String("+") ? QStringLiteral("-") : QStringLiteral("+"));
    dateTimeResult();
}

void CalendarPages::dateTimeResult()
{
    const std::string unit = shell::traduit(QStringLiteral("j")).toStdString();
    const auto first = platform::readTextInput(cd1);
    const auto second = platform::readTextInput(cd2);
    const auto r = first && second ? calculator::dateTimeResult(first->toStdString(), second->toStdString(),
                                                                cdo->text() == QLatin1String("+"), unit)
                                   : std::nullopt;
    cdr->setText(r ? fromUtf8(*r) : QString());
}

void CalendarPages::zchc_Click()
{
    zchc->setText(zchc->text() == QLatin1String("+") ? QStringLiteral("-") : QStringLiteral("+"));
    durationResult();
}

void CalendarPages::durationResult()
{
    if (m_writingDurations)
        return;
    m_writingDurations = true;
    const auto first = duration(0);
    const auto second = duration(3);
    // A duration that cannot be read has no sum: empty strings.
    const Hms r = first && second ? durationHms(zchc->text() == QLatin1String("+") ? *first + *second : *first - *second)
                                  : Hms{};
    zch[6]->setText(fromUtf8(r.hours));
    zch[7]->setText(fromUtf8(r.minutes));
    zch[8]->setText(fromUtf8(r.seconds));
    m_writingDurations = false;
}

std::optional<double> CalendarPages::duration(int first) const
{
    const auto hms = platform::readInputs<3>({zch[first], zch[first + 1], zch[first + 2]});
    return hms ? durationHours((*hms)[0], (*hms)[1], (*hms)[2]) : std::nullopt;
}

void CalendarPages::normalForm()
{
    m_writingDurations = true;
    for (int first : {0, 3}) {
        // A text that is not a number stays as typed; a duration with nothing typed stays blank.
        const bool blank = zch[first]->text().trimmed().isEmpty() && zch[first + 1]->text().trimmed().isEmpty() &&
                           zch[first + 2]->text().trimmed().isEmpty();
        const auto hours = duration(first);
        if (!hours || blank)
            continue;
        const Hms v = durationHms(*hours);
        zch[first]->setText(fromUtf8(v.hours));
        zch[first + 1]->setText(fromUtf8(v.minutes));
        zch[first + 2]->setText(fromUtf8(v.seconds));
    }
    m_writingDurations = false;
    durationResult();
}

bool CalendarPages::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d && event->type() == QEvent::MouseButtonDblClick) {
        d_DblClick();
        return true;
    }
    if (watched == cdo && event->type() == QEvent::MouseButtonRelease) {
        cdo_Click();
        return true;
    }
    for (QLineEdit* box : zch) {
        if (watched != box)
            continue;
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, box, [box] { box->setSelection(0, 100); });
        else if (event->type() == QEvent::FocusOut)
            normalForm();
    }
    return QObject::eventFilter(watched, event);
}

void register_calendar_pages()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    shell::MainWindowPart part;
    part.build = [](shell::Calculator& calc) { new CalendarPages(calc); };
    part.load = [](shell::Calculator& calc) {
        if (auto* pages = calc.findChild<CalendarPages*>(QStringLiteral("calendarPages"), Qt::FindDirectChildrenOnly))
            pages->load();
    };
    part.unload = [](shell::Calculator& calc) {
        if (auto* pages = calc.findChild<CalendarPages*>(QStringLiteral("calendarPages"), Qt::FindDirectChildrenOnly))
            pages->unload();
    };
    shell::Calculator::add_part(std::move(part));
}

}  // namespace calculator
