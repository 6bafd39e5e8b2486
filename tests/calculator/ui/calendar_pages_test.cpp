// The dates page (analysis, week lookup, calendar converter, date-time arithmetic) and the
// time page (durations) of the main window.
#include "calculator/ui/calendar_pages.h"

#include <array>
#include <functional>
#include <sstream>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "astronomy/ui/ephemeris_state.h"
#include "calculator/calendars.h"
#include "support/reference_tool.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/start_loader.h"
#include "support/test_support.h"

namespace {

using calculator::CalendarPages;

class CalendarPagesTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        calculator::register_calendar_pages();
        shell::load_start_data();  // no plan.txt: no series
    }
    void TearDown() override
    {
        delete m_calc;
        ProgramFolderTest::TearDown();
    }
    CalendarPages& open()
    {
        m_calc = new shell::Calculator;
        auto* pages = m_calc->findChild<CalendarPages*>(QStringLiteral("calendarPages"));
        EXPECT_NE(pages, nullptr);
        return *pages;
    }
    // The shipped series terms, read by the start-up loader.
    bool loadSeries()
    {
        if (!QFile::copy(QStringLiteral(TOOLBOX_DATA_DIR "/plan.txt"), file(QStringLiteral("plan.txt"))))
            return false;
        shell::load_start_data();
        return astronomy::loaded_series().has(astronomy::Body::Earth);
    }
    static void enter(CalendarPages& p, const QString& year, int monthIndex, int dayIndex)
    {
        p.cca->setText(year);
        p.ccm->setCurrentIndex(monthIndex);
        p.ccj->setCurrentIndex(dayIndex);
    }
    static QString background(QLineEdit* box) { return box->styleSheet(); }
    static bool marked(QLineEdit* box) { return box->styleSheet().contains(QLatin1String("#ffc0c0")); }

    shell::Calculator* m_calc = nullptr;
};

TEST_F(CalendarPagesTest, ControlsCarryTheirNames)
{
    CalendarPages& p = open();
    for (const char* name : {"d", "jr", "wn", "wa", "cca", "ccdg", "ccdj", "ccdr", "cd1", "cd2", "cdr"})
        EXPECT_NE(m_calc->page(13)->findChild<QLineEdit*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(m_calc->page(13)->findChildren<QLabel*>(QStringLiteral("lu")).size(), 8);
    EXPECT_EQ(m_calc->page(30)->findChildren<QLineEdit*>(QStringLiteral("zch")).size(), 9);
    EXPECT_EQ(p.zch[7]->property("index").toInt(), 7);
    ASSERT_EQ(p.ccm->count(), 25);
    EXPECT_EQ(p.ccm->itemText(12), QStringLiteral("Vendémiaire"));
    EXPECT_EQ(p.ccm->itemText(24), QStringLiteral("Sans-Culottides"));
    EXPECT_EQ(p.ccj->count(), 31);
}

// The converter opens on a whole date, today's (read around the opening: a test run across
// midnight sees either day), and Ok converts it.
TEST_F(CalendarPagesTest, TheConverterOpensOnTodayAndConvertsIt)
{
    const QDate before = QDate::currentDate();
    CalendarPages& p = open();
    const QDate after = QDate::currentDate();
    const QDate shown(p.cca->text().toInt(), p.ccm->currentIndex() + 1, p.ccj->currentIndex() + 1);
    EXPECT_TRUE(shown == before || shown == after) << shown.toString(Qt::ISODate).toStdString();
    QTest::mouseClick(p.ccok, Qt::LeftButton);
    EXPECT_EQ(p.ccdg->text(), shown.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_FALSE(p.ccdj->text().isEmpty());

    // The year 2026 typed and Ok: that day of 2026, never a day of 2025.
    p.cca->setText(QStringLiteral("2026"));
    QTest::mouseClick(p.ccok, Qt::LeftButton);
    EXPECT_TRUE(p.ccdg->text().endsWith(QStringLiteral("/2026"))) << p.ccdg->text().toStdString();
}

// The converter's year and its three answers are kept with the window: made again (at the next
// start, after a language switch) it shows them beside the day and month they belong to, not
// beside today's.
TEST_F(CalendarPagesTest, TheConverterReopensOnTheDayOfItsAnswers)
{
    CalendarPages& p = open();
    m_calc->show();
    enter(p, QStringLiteral("1500"), 1, 28);  // Julian 29 February 1500
    QTest::mouseClick(p.ccok, Qt::LeftButton);
    ASSERT_EQ(p.ccdj->text(), QStringLiteral("29/02/1500"));
    m_calc->close();
    delete m_calc;
    CalendarPages& again = open();
    m_calc->show();
    EXPECT_EQ(again.cca->text(), QStringLiteral("1500"));
    EXPECT_EQ(again.ccm->currentIndex(), 1);
    EXPECT_EQ(again.ccj->currentIndex(), 28);
    EXPECT_EQ(again.ccdj->text(), QStringLiteral("29/02/1500"));
    QTest::mouseClick(again.ccok, Qt::LeftButton);
    EXPECT_EQ(again.ccdj->text(), QStringLiteral("29/02/1500"));
    EXPECT_EQ(again.ccdg->text(), QStringLiteral("10/03/1500"));
}

TEST_F(CalendarPagesTest, AnalysesADate)
{
    CalendarPages& p = open();
    p.d->setText(QStringLiteral("26/2/1998"));
    QTest::mouseClick(p.Command1, Qt::LeftButton);
    EXPECT_EQ(p.d->text(), QStringLiteral("26/2/1998"));
    EXPECT_EQ(p.jr->text(), QStringLiteral("Jeudi"));
    EXPECT_EQ(p.wn->text(), QStringLiteral("9"));
    EXPECT_EQ(p.wa->text(), QStringLiteral("1998"));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(p.lu[k]->isVisibleTo(m_calc->page(13)), k == 0) << k;  // new moon
    EXPECT_EQ(p.cca->text(), QStringLiteral("1998"));
    EXPECT_EQ(p.ccm->currentIndex(), 1);
    EXPECT_EQ(p.ccj->currentIndex(), 25);
    EXPECT_EQ(p.ccdg->text(), QStringLiteral("26/02/1998"));
    EXPECT_EQ(p.ccdj->text(), QStringLiteral("13/02/1998"));
    EXPECT_TRUE(marked(p.ccdg));
    EXPECT_TRUE(p.ccdr->text().isEmpty());  // no series loaded: no Republican date

    // The last day of 2012, a leap year that begins on a Sunday, is in week 54.
    p.d->setText(QStringLiteral("31/12/2012"));
    QTest::mouseClick(p.Command1, Qt::LeftButton);
    EXPECT_EQ(p.wn->text(), QStringLiteral("54"));
    EXPECT_EQ(p.wa->text(), QStringLiteral("2012"));
    EXPECT_EQ(p.jr->text(), QStringLiteral("Lundi"));
}

// The converter's year, day and month are inputs of its own, which a date analysed or looked up
// by its week enters as a user would. A refused date, week or year leaves that entry and the
// days it converted (emptying an input is no answer to another box's refusal).
TEST_F(CalendarPagesTest, RefusalsLeaveTheConvertersEntry)
{
    CalendarPages& p = open();
    const auto typeInto = [](QLineEdit* box, const QString& t) {
        box->clear();
        QTest::keyClicks(box, t);
    };
    typeInto(p.d, QStringLiteral("14/07/1789"));
    QTest::mouseClick(p.Command1, Qt::LeftButton);
    ASSERT_EQ(p.cca->text(), QStringLiteral("1789"));
    ASSERT_EQ(p.ccdg->text(), QStringLiteral("14/07/1789"));
    const struct {
        const char* what;
        std::function<void()> act;
    } refusals[] = {
        {"refused date", [&] { typeInto(p.d, QStringLiteral("abc")); QTest::mouseClick(p.Command1, Qt::LeftButton); }},
        {"refused week", [&] { typeInto(p.wn, QStringLiteral("abc")); QTest::mouseClick(p.Command46, Qt::LeftButton); }},
        {"refused year", [&] {
             typeInto(p.wn, QStringLiteral("4"));
             typeInto(p.wa, QStringLiteral("abc"));
             QTest::mouseClick(p.Command46, Qt::LeftButton);
         }},
        {"267 days of a refused date", [&] { typeInto(p.d, QStringLiteral("31/02/2024")); QTest::mouseClick(p.Image5, Qt::LeftButton); }},
        {"converter's Ok", [&] { QTest::mouseClick(p.ccok, Qt::LeftButton); }},
    };
    for (const auto& step : refusals) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(p.cca->text(), QStringLiteral("1789"));
        EXPECT_EQ(p.ccm->currentIndex(), 6);
        EXPECT_EQ(p.ccj->currentIndex(), 13);
        EXPECT_EQ(p.ccdg->text(), QStringLiteral("14/07/1789"));
        EXPECT_EQ(p.ccdj->text(), QStringLiteral("03/07/1789"));
        EXPECT_TRUE(marked(p.ccdg));
    }
    // A week looked up enters its first day.
    typeInto(p.wn, QStringLiteral("4"));
    typeInto(p.wa, QStringLiteral("2026"));
    QTest::mouseClick(p.Command46, Qt::LeftButton);
    EXPECT_EQ(p.cca->text(), QStringLiteral("2026"));
    EXPECT_EQ(p.ccdg->text(), QStringLiteral("19/01/2026"));
}

TEST_F(CalendarPagesTest, AnUnreadableDateEmptiesItsAnalysis)
{
    CalendarPages& p = open();
    p.d->setText(QStringLiteral("13/03/1998"));
    QTest::mouseClick(p.Command1, Qt::LeftButton);
    EXPECT_TRUE(p.lu[4]->isVisibleTo(m_calc->page(13)));  // full moon
    p.d->setText(QStringLiteral("31/02/1998"));
    QTest::mouseClick(p.Command1, Qt::LeftButton);
    EXPECT_EQ(p.d->text(), QStringLiteral("31/02/1998"));
    for (QLineEdit* e : {p.jr, p.wn, p.wa})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    for (QLabel* moon : p.lu)
        EXPECT_FALSE(moon->isVisibleTo(m_calc->page(13)));
}

TEST_F(CalendarPagesTest, FindsTheFirstDayOfAWeekAndAddsNineMonths)
{
    CalendarPages& p = open();
    p.wn->setText(QStringLiteral("2"));
    p.wa->setText(QStringLiteral("2012"));
    QTest::mouseClick(p.Command46, Qt::LeftButton);
    EXPECT_EQ(p.d->text(), QStringLiteral("02/01/2012"));
    EXPECT_EQ(p.jr->text(), QStringLiteral("Lundi"));
    EXPECT_EQ(p.wn->text(), QStringLiteral("2"));

    p.wn->setText(QStringLiteral("54"));  // refused: the week stays, no date of week 2 beside it
    QTest::mouseClick(p.Command46, Qt::LeftButton);
    EXPECT_EQ(p.d->text(), QString());
    EXPECT_EQ(p.jr->text(), QString());
    EXPECT_EQ(p.wn->text(), QStringLiteral("54"));
    EXPECT_EQ(p.wa->text(), QStringLiteral("2012"));

    // Every year the box takes gives its weeks, the first and the last too.
    const struct {
        const char *week, *year, *first;
    } ends[] = {{"1", "1", "01/01/0001"}, {"53", "1", "31/12/0001"}, {"1", "9999", "01/01/9999"},
                {"53", "9999", "27/12/9999"}};
    for (const auto& e : ends) {
        SCOPED_TRACE(std::string(e.week) + " " + e.year);
        p.wn->setText(QString::fromLatin1(e.week));
        p.wa->setText(QString::fromLatin1(e.year));
        QTest::mouseClick(p.Command46, Qt::LeftButton);
        EXPECT_EQ(p.d->text(), QString::fromLatin1(e.first));
        EXPECT_FALSE(p.jr->text().isEmpty());
    }

    p.d->setText(QStringLiteral("01/01/2024"));
    QTest::mouseClick(p.Image5, Qt::LeftButton);
    EXPECT_EQ(p.d->text(), QStringLiteral("24/09/2024"));
    EXPECT_EQ(p.jr->text(), QStringLiteral("Mardi"));
}

TEST_F(CalendarPagesTest, ConvertsJulianEntriesAndStepsAcrossTheReform)
{
    CalendarPages& p = open();
    enter(p, QStringLiteral("1582"), 9, 3);  // 4 October 1582
    QTest::mouseClick(p.ccok, Qt::LeftButton);
    EXPECT_EQ(p.ccdj->text(), QStringLiteral("04/10/1582"));
    EXPECT_EQ(p.ccdg->text(), QStringLiteral("14/10/1582"));
    EXPECT_TRUE(marked(p.ccdj));
    EXPECT_FALSE(marked(p.ccdg));

    QTest::mouseClick(p.ccmoins, Qt::LeftButton);  // one day forward: Gregorian 15 October
    EXPECT_EQ(p.cca->text(), QStringLiteral("1582"));
    EXPECT_EQ(p.ccj->currentIndex(), 14);
    EXPECT_EQ(p.ccdg->text(), QStringLiteral("15/10/1582"));
    EXPECT_EQ(p.ccdj->text(), QStringLiteral("05/10/1582"));
    EXPECT_TRUE(marked(p.ccdg));
    QTest::mouseClick(p.ccplus, Qt::LeftButton);  // and back: Julian 4 October
    EXPECT_EQ(p.ccj->currentIndex(), 3);
    EXPECT_EQ(p.ccdj->text(), QStringLiteral("04/10/1582"));
    EXPECT_TRUE(marked(p.ccdj));

    enter(p, QStringLiteral("1500"), 1, 28);  // Julian 29 February 1500
    QTest::mouseClick(p.ccok, Qt::LeftButton);
    EXPECT_EQ(p.ccdj->text(), QStringLiteral("29/02/1500"));
    EXPECT_EQ(p.ccdg->text(), QStringLiteral("10/03/1500"));
    QTest::mouseClick(p.ccplus, Qt::LeftButton);  // one day back, in the Julian calendar
    EXPECT_EQ(p.ccdj->text(), QStringLiteral("28/02/1500"));

    enter(p, QStringLiteral("1700"), 2, 10);  // Gregorian 11 March 1700
    QTest::mouseClick(p.ccok, Qt::LeftButton);
    EXPECT_EQ(p.ccdj->text(), QStringLiteral("29/02/1700"));

}

// After a good entry, an input that cannot be read or taken empties every answer it feeds and
// keeps what was typed: the converter's year, 5 to 14 October 1582, the analysed date, the week
// lookup, the date-time entries and the durations.
TEST_F(CalendarPagesTest, ARefusedInputLeavesNoEarlierAnswer)
{
    CalendarPages& p = open();
    const bool series = loadSeries();
    struct Case {
        const char* what;
        std::function<void()> good, bad;
        QLineEdit* input;
        QString typed;
        std::vector<QLineEdit*> answers;
    };
    const auto typeInto = [](QLineEdit* box, const QString& t) {
        box->clear();
        QTest::keyClicks(box, t);
    };
    std::vector<Case> cases;
    for (const char* year : {"abc", "", "1E308", "10000", "-10000", "1,5"})
        cases.push_back({"converter year", [&] { enter(p, "1789", 6, 13); QTest::mouseClick(p.ccok, Qt::LeftButton); },
                         [&, year] { typeInto(p.cca, year); QTest::mouseClick(p.ccok, Qt::LeftButton); }, p.cca,
                         QString::fromLatin1(year), {p.ccdg, p.ccdj, p.ccdr}});
    for (int day : {5, 10, 14})
        cases.push_back({"reform gap", [&] { enter(p, "1582", 9, 3); QTest::mouseClick(p.ccok, Qt::LeftButton); },
                         [&, day] { p.ccj->setCurrentIndex(day - 1); QTest::mouseClick(p.ccok, Qt::LeftButton); },
                         p.cca, "1582", {p.ccdg, p.ccdj, p.ccdr}});
    // An empty day or month converts nothing.
    for (const bool dayEmpty : {true, false})
        cases.push_back({dayEmpty ? "empty day" : "empty month",
                         [&] { enter(p, "2026", 0, 0); QTest::mouseClick(p.ccok, Qt::LeftButton); },
                         [&, dayEmpty] {
                             (dayEmpty ? p.ccj : p.ccm)->setCurrentIndex(-1);
                             QTest::mouseClick(p.ccok, Qt::LeftButton);
                         },
                         p.cca, "2026", {p.ccdg, p.ccdj, p.ccdr}});
    for (const char* date : {"abc", "", "31/02/2024", "1/1/10000"})
        cases.push_back({"analysed date", [&] { p.d->setText("26/02/1998"); QTest::mouseClick(p.Command1, Qt::LeftButton); },
                         [&, date] { typeInto(p.d, date); QTest::mouseClick(p.Command1, Qt::LeftButton); }, p.d,
                         QString::fromLatin1(date), {p.jr, p.wn, p.wa}});
    cases.push_back({"267 days past 9999", [&] { p.d->setText("26/02/1998"); QTest::mouseClick(p.Command1, Qt::LeftButton); },
                     [&] { typeInto(p.d, "01/12/9999"); QTest::mouseClick(p.Image5, Qt::LeftButton); }, p.d,
                     "01/12/9999", {p.jr, p.wn, p.wa}});
    for (const char* year : {"abc", "1E308", "10000", "0", "-1"})
        cases.push_back({"week year", [&] { p.wn->setText("2"); p.wa->setText("2012"); QTest::mouseClick(p.Command46, Qt::LeftButton); },
                         [&, year] { typeInto(p.wa, year); QTest::mouseClick(p.Command46, Qt::LeftButton); }, p.wa,
                         QString::fromLatin1(year), {p.d, p.jr}});
    for (const char* week : {"abc", "", "0", "54"})
        cases.push_back({"week", [&] { p.wn->setText("2"); p.wa->setText("2012"); QTest::mouseClick(p.Command46, Qt::LeftButton); },
                         [&, week] { typeInto(p.wn, week); QTest::mouseClick(p.Command46, Qt::LeftButton); }, p.wn,
                         QString::fromLatin1(week), {p.d, p.jr}});
    for (const char* entry : {"abc", "", "32/01/2024"})
        cases.push_back({"date-time entry", [&] { p.cd1->setText("10:30:00"); p.cd2->setText("20:45:00"); },
                         [&, entry] { typeInto(p.cd2, entry); }, p.cd2, QString::fromLatin1(entry), {p.cdr}});
    for (const char* minutes : {"abc", "1E400"})
        cases.push_back({"duration", [&] {
                             for (int i = 0; i < 6; ++i)
                                 p.zch[i]->setText(i % 3 ? "10" : "1");
                         },
                         [&, minutes] {
                             typeInto(p.zch[1], minutes);
                             QFocusEvent out(QEvent::FocusOut);
                             QApplication::sendEvent(p.zch[1], &out);  // the normal form keeps the text
                         },
                         p.zch[1], QString::fromLatin1(minutes), {p.zch[6], p.zch[7], p.zch[8]}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.typed.toStdString());
        c.good();
        for (QLineEdit* answer : c.answers) {
            if (answer != p.ccdr || series) {
                ASSERT_FALSE(answer->text().isEmpty()) << answer->objectName().toStdString();
            }
        }
        c.bad();
        EXPECT_EQ(c.input->text(), c.typed);
        for (QLineEdit* answer : c.answers)
            EXPECT_EQ(answer->text(), QString()) << answer->objectName().toStdString();
    }
    for (QLabel* moon : p.lu)
        EXPECT_FALSE(moon->isVisibleTo(m_calc->page(13)));
}

// Every year the converter's calendars have, years counted as astronomers do: Julian -44 and
// the year 0 convert, shown with their sign, and the day steps go on from them.
TEST_F(CalendarPagesTest, TheConverterTakesEveryYearOfItsCalendars)
{
    CalendarPages& p = open();
    struct Case {
        const char* year;
        int monthIndex, dayIndex;
        const char* julian;
        const char* gregorian;
    };
    const Case cases[] = {
        {"-44", 2, 14, "15/03/-0044", "13/03/-0044"},
        {"0", 0, 0, "01/01/0000", "30/12/-0001"},
        {"-1", 11, 30, "31/12/-0001", "29/12/-0001"},
        {"1", 0, 0, "01/01/0001", "30/12/0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        enter(p, QString::fromLatin1(c.year), c.monthIndex, c.dayIndex);
        QTest::mouseClick(p.ccok, Qt::LeftButton);
        EXPECT_EQ(p.ccdj->text(), QString::fromLatin1(c.julian));
        EXPECT_EQ(p.ccdg->text(), QString::fromLatin1(c.gregorian));
        EXPECT_TRUE(marked(p.ccdj));
        EXPECT_EQ(p.cca->text(), QString::fromLatin1(c.year));
    }
    // One day back from Julian 1 January 0 is 31 December -1, and forward again.
    QTest::mouseClick(p.ccplus, Qt::LeftButton);
    EXPECT_EQ(p.cca->text(), "0");
    EXPECT_EQ(p.ccdj->text(), "31/12/0000");
    enter(p, "0", 0, 0);
    QTest::mouseClick(p.ccok, Qt::LeftButton);
    QTest::mouseClick(p.ccplus, Qt::LeftButton);
    EXPECT_EQ(p.cca->text(), "-1");
    EXPECT_EQ(p.ccm->currentIndex(), 11);
    EXPECT_EQ(p.ccj->currentIndex(), 30);
    EXPECT_EQ(p.ccdj->text(), "31/12/-0001");
    QTest::mouseClick(p.ccmoins, Qt::LeftButton);
    EXPECT_EQ(p.ccdj->text(), "01/01/0000");
}

// A step goes from the entry as it stands: a year typed and not converted yet is the one
// stepped from, and a refused year keeps its text and shows no day.
TEST_F(CalendarPagesTest, ConverterStepsFromTheEntryAsTyped)
{
    CalendarPages& p = open();
    enter(p, QStringLiteral("2024"), 6, 13);  // 14 July 2024
    QTest::mouseClick(p.ccok, Qt::LeftButton);
    ASSERT_EQ(p.ccdg->text(), QStringLiteral("14/07/2024"));
    struct Case {
        const char* year;
        QToolButton* step;
        const char* gregorian;
    };
    const Case cases[] = {
        {"1900", p.ccmoins, "15/07/1900"},
        {"1789", p.ccplus, "13/07/1789"},
        {"abc", p.ccmoins, ""},
        {"", p.ccplus, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        enter(p, QString::fromLatin1(c.year), 6, 13);
        QTest::mouseClick(c.step, Qt::LeftButton);
        EXPECT_EQ(p.ccdg->text(), QString::fromLatin1(c.gregorian));
        EXPECT_EQ(p.cca->text(), QString::fromLatin1(c.year));
        if (!*c.gregorian) {
            EXPECT_EQ(p.ccdj->text(), "");
            EXPECT_EQ(p.ccdr->text(), "");
        }
        enter(p, QStringLiteral("2024"), 6, 13);  // back to a day shown
        QTest::mouseClick(p.ccok, Qt::LeftButton);
    }
}

// Every date box of the page reads dd/mm/yyyy, dd.mm.yyyy, dd-mm-yyyy and yyyy-mm-dd, the day
// first whatever the system's locale, as typed by the user.
TEST_F(CalendarPagesTest, DateBoxesReadEveryFormDayFirst)
{
    testsupport::ScopedLocale american{QLocale(QLocale::English, QLocale::UnitedStates)};
    CalendarPages& p = open();
    struct Case {
        const char* typed;
        const char* week;
        const char* weekday;
    };
    const Case cases[] = {
        {"05/04/2000", "15", "Mercredi"},
        {"14.07.2024", "28", "Dimanche"},
        {"14-07-2024", "28", "Dimanche"},
        {"2024-07-14", "28", "Dimanche"},
        {"1/2/2000", "6", "Mardi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        p.d->clear();
        QTest::keyClicks(p.d, QString::fromLatin1(c.typed));
        QTest::mouseClick(p.Command1, Qt::LeftButton);
        // The box keeps the date as typed.
        EXPECT_EQ(p.d->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(p.wn->text(), QString::fromLatin1(c.week));
        EXPECT_EQ(p.jr->text(), QString::fromUtf8(c.weekday));
    }
    // The date-time entries: a date in any of those forms, alone or before its time.
    p.cd1->setText(QStringLiteral("2024-12-25 10:00:00"));
    p.cd2->clear();
    QTest::keyClicks(p.cd2, QStringLiteral("24.12.2024 12:30:00"));
    QTest::mouseClick(p.cdo, Qt::LeftButton);
    EXPECT_EQ(p.cdr->text(), QStringLiteral("0j 21:30:0"));
    p.cd2->setText(QStringLiteral("05/04/2000"));
    p.cd1->setText(QStringLiteral("06/04/2000"));
    EXPECT_EQ(p.cdr->text(), QStringLiteral("1j 0:0:0"));
}

TEST_F(CalendarPagesTest, RepublicanDatesBothWays)
{
    CalendarPages& p = open();
    ASSERT_TRUE(loadSeries()) << "data/plan.txt not found";
    enter(p, QStringLiteral("1792"), 8, 21);  // 22 September 1792
    QTest::mouseClick(p.ccok, Qt::LeftButton);
    EXPECT_EQ(p.ccdr->text(), QStringLiteral("1 Vendémiaire 1"));
    EXPECT_DOUBLE_EQ(astronomy::current_jd(), 2375839.5);  // the 0 h Julian Day of the last day tried

    enter(p, QStringLiteral("1794"), 6, 26);  // 27 July 1794, 9 Thermidor II
    QTest::mouseClick(p.ccok, Qt::LeftButton);
    EXPECT_EQ(p.ccdr->text(), QStringLiteral("9 Thermidor 2"));

    enter(p, QStringLiteral("8"), 13, 17);  // 18 Brumaire VIII
    QTest::mouseClick(p.ccok, Qt::LeftButton);
    EXPECT_EQ(p.cca->text(), QStringLiteral("1799"));
    EXPECT_EQ(p.ccm->currentIndex(), 10);
    EXPECT_EQ(p.ccj->currentIndex(), 8);
    EXPECT_EQ(p.ccdg->text(), QStringLiteral("09/11/1799"));
    EXPECT_EQ(p.ccdr->text(), QStringLiteral("18 Brumaire 8"));
    EXPECT_TRUE(marked(p.ccdg));
}

// Days before the reform, entered as the page takes them (Julian up to 4 October 1582), and
// their Republican dates typed back, against python3-convertdate's equinox method: also the
// Julian calendar's first years (-44) and Republican years before I, before year 1 too.
TEST_F(CalendarPagesTest, RepublicanDatesBeforeTheReformAgreeWithConvertdate)
{
    CalendarPages& p = open();
    ASSERT_TRUE(loadSeries()) << "data/plan.txt not found";
    SKIP_IF_ABSENT(reftool::absentPython({"convertdate"}, "python3-convertdate"));
    const auto printed = reftool::run(std::string(reftool::kPython) + " -c \""
        "from convertdate import french_republican as fr, gregorian, julian\n"
        "for jd in (julian.to_jd(1500, 3, 10), gregorian.to_jd(1400, 6, 10), gregorian.to_jd(1582, 10, 15),\n"
        "           julian.to_jd(1582, 10, 4), julian.to_jd(800, 12, 25), julian.to_jd(-44, 3, 15),\n"
        "           fr.to_jd(-5, 1, 1), fr.to_jd(-2000, 1, 1)):\n"
        "  print(int(jd + 0.5), *julian.from_jd(jd), *gregorian.from_jd(jd), *fr.from_jd(jd))\n"
        "\"");
    ASSERT_TRUE(printed);
    std::istringstream in(*printed);
    int rows = 0;
    long long jdn;
    calculator::Ymd j, g;
    int ry, rm, rd;
    for (; in >> jdn >> j.year >> j.month >> j.day >> g.year >> g.month >> g.day >> ry >> rm >> rd; ++rows) {
        const bool julianEntry = jdn <= calculator::kLastJulianJdn;
        const calculator::Ymd entered = julianEntry ? j : g;
        SCOPED_TRACE(calculator::formatDate(entered));
        const std::string republican = QStringLiteral("%1 %2 %3").arg(rd).arg(p.ccm->itemText(11 + rm)).arg(ry).toStdString();
        enter(p, QString::number(entered.year), entered.month - 1, entered.day - 1);
        QTest::mouseClick(p.ccok, Qt::LeftButton);
        EXPECT_EQ(p.ccdj->text().toStdString(), calculator::formatDate(j));
        EXPECT_EQ(p.ccdg->text().toStdString(), calculator::formatDate(g));
        EXPECT_EQ(p.ccdr->text().toStdString(), republican);

        // The Republican date typed in: the same day, in the calendar the lists are read in.
        enter(p, QString::number(ry), 11 + rm, rd - 1);
        QTest::mouseClick(p.ccok, Qt::LeftButton);
        EXPECT_EQ(p.cca->text().toInt(), entered.year);
        EXPECT_EQ(p.ccm->currentIndex(), entered.month - 1);
        EXPECT_EQ(p.ccj->currentIndex(), entered.day - 1);
        EXPECT_EQ(p.ccdj->text().toStdString(), calculator::formatDate(j));
        EXPECT_EQ(p.ccdg->text().toStdString(), calculator::formatDate(g));
        EXPECT_EQ(p.ccdr->text().toStdString(), republican);
        EXPECT_TRUE(marked(julianEntry ? p.ccdj : p.ccdg));
    }
    EXPECT_EQ(rows, 8);
}

TEST_F(CalendarPagesTest, WithoutSeriesTheRepublicanBoxStaysEmpty)
{
    CalendarPages& p = open();
    p.ccdr->setText(QStringLiteral("old"));
    enter(p, QStringLiteral("1"), 12, 0);  // 1 Vendémiaire I
    QTest::mouseClick(p.ccok, Qt::LeftButton);
    EXPECT_TRUE(p.ccdr->text().isEmpty());
    EXPECT_TRUE(marked(p.ccdr));
    EXPECT_TRUE(p.ccdg->text().isEmpty());
}

TEST_F(CalendarPagesTest, DateTimeArithmeticFollowsEveryKeystroke)
{
    CalendarPages& p = open();
    p.cd1->setText(QStringLiteral("25/12/2024 10:00:00"));
    p.cd2->clear();
    QTest::keyClicks(p.cd2, QStringLiteral("24/12/2024 12:30:00"));
    EXPECT_EQ(p.cdr->text(), QStringLiteral("91301j 22:30:0"));  // "+" adds the day numbers
    QTest::mouseClick(p.cdo, Qt::LeftButton);
    EXPECT_EQ(p.cdo->text(), QStringLiteral("-"));
    EXPECT_EQ(p.cdr->text(), QStringLiteral("0j 21:30:0"));
}

// Durations have a sign: the page's own negative result typed back, key by key, as the page
// shows it or with a last box of one digit, is a duration it computes with.
TEST_F(CalendarPagesTest, NegativeDurationsTypedBack)
{
    CalendarPages& p = open();
    struct Case {
        std::array<const char*, 6> typed;
        bool minus;
        std::array<const char*, 3> result;
    };
    const Case cases[] = {
        {{"-2", "30", "00", "0", "0", "0"}, false, {"-2", "30", "00"}},
        {{"-2", "30", "0", "0", "0", "0"}, false, {"-2", "30", "00"}},
        {{"-2", "30", "00", "", "", ""}, false, {"-2", "30", "00"}},
        {{"-1,5", "", "", "1", "0", "0"}, false, {"-1", "30", "00"}},
        {{"-2", "30", "00", "1", "0", "0"}, true, {"-3", "30", "00"}},
        {{"1", "0", "0", "-2", "30", "00"}, true, {"2", "30", "00"}},
        {{"0", "-30", "0", "0", "0", "0"}, false, {"-1", "30", "00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed[0] << " " << c.typed[1] << " " << c.typed[2] << (c.minus ? " - " : " + ")
                                        << c.typed[3] << " " << c.typed[4] << " " << c.typed[5]);
        if ((p.zchc->text() == QLatin1String("-")) != c.minus)
            QTest::mouseClick(p.zchc, Qt::LeftButton);
        for (int i = 0; i < 6; ++i) {
            p.zch[i]->clear();
            QTest::keyClicks(p.zch[i], QString::fromLatin1(c.typed[static_cast<std::size_t>(i)]));
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(p.zch[6 + i]->text(), QString::fromLatin1(c.result[static_cast<std::size_t>(i)])) << i;
    }
    // Leaving the box writes the negative duration in the page's own form.
    for (int i = 0; i < 6; ++i)
        p.zch[i]->setText(QString::fromLatin1(i == 0 ? "-1,5" : "0"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(p.zch[0], &out);
    EXPECT_EQ(p.zch[0]->text(), "-2");
    EXPECT_EQ(p.zch[1]->text(), "30");
    EXPECT_EQ(p.zch[2]->text(), "00");
}

TEST_F(CalendarPagesTest, DurationsAndTheirNormalForm)
{
    CalendarPages& p = open();
    m_calc->page(30)->show();
    m_calc->show();
    const char* first[] = {"1", "45", "30"};
    const char* second[] = {"2", "30", "45"};
    for (int i = 0; i < 3; ++i) {
        p.zch[i]->setText(QString::fromLatin1(first[i]));
        p.zch[3 + i]->setText(QString::fromLatin1(second[i]));
    }
    EXPECT_EQ(p.zch[6]->text(), QStringLiteral("4"));
    EXPECT_EQ(p.zch[7]->text(), QStringLiteral("16"));
    EXPECT_EQ(p.zch[8]->text(), QStringLiteral("15"));

    QTest::mouseClick(p.zchc, Qt::LeftButton);
    EXPECT_EQ(p.zchc->text(), QStringLiteral("-"));
    EXPECT_EQ(p.zch[6]->text(), QStringLiteral("-1"));
    EXPECT_EQ(p.zch[7]->text(), QStringLiteral("14"));
    EXPECT_EQ(p.zch[8]->text(), QStringLiteral("45"));

    // 0 h 90 min 59,6 s left: rewritten 1, "31", "00" (never "60").
    p.zch[0]->setText(QStringLiteral("0"));
    p.zch[1]->setText(QStringLiteral("90"));
    p.zch[2]->setText(QStringLiteral("59,6"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(p.zch[2], &out);
    EXPECT_EQ(p.zch[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(p.zch[1]->text(), QStringLiteral("31"));
    EXPECT_EQ(p.zch[2]->text(), QStringLiteral("00"));
    EXPECT_EQ(p.zch[3]->text(), QStringLiteral("2"));
    EXPECT_EQ(p.zch[4]->text(), QStringLiteral("30"));
    EXPECT_EQ(p.zch[5]->text(), QStringLiteral("45"));
    EXPECT_EQ(p.zch[6]->text(), QStringLiteral("-1"));  // 1:31:00 - 2:30:45
    EXPECT_EQ(p.zch[7]->text(), QStringLiteral("00"));
    EXPECT_EQ(p.zch[8]->text(), QStringLiteral("15"));

    p.zch[4]->clear();  // an empty box counts as 0: 2:00:45
    QApplication::sendEvent(p.zch[4], &out);
    EXPECT_EQ(p.zch[3]->text(), QStringLiteral("2"));
    EXPECT_EQ(p.zch[4]->text(), QStringLiteral("00"));
    EXPECT_EQ(p.zch[5]->text(), QStringLiteral("45"));
}

// An hour typed into empty boxes, then Tab: the duration is that hour, its minutes and seconds
// written 00, and the sum follows.
TEST_F(CalendarPagesTest, AnHourTypedAloneStays)
{
    CalendarPages& p = open();
    m_calc->show();
    m_calc->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_calc));
    m_calc->switch_size();
    for (int top = 0; top < 4 && !p.zch[0]->isVisible(); ++top)
        m_calc->show_top_page(top);
    ASSERT_TRUE(p.zch[0]->isVisible());
    for (QLineEdit* box : p.zch)
        box->clear();
    p.zch[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(p.zch[0], QStringLiteral("1"));
    QTest::keyClick(p.zch[0], Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(p.zch[0]->hasFocus());
    EXPECT_EQ(p.zch[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(p.zch[1]->text(), QStringLiteral("00"));
    EXPECT_EQ(p.zch[2]->text(), QStringLiteral("00"));
    EXPECT_EQ(p.zch[6]->text(), QStringLiteral("1"));
    EXPECT_EQ(p.zch[7]->text(), QStringLiteral("00"));
    EXPECT_EQ(p.zch[8]->text(), QStringLiteral("00"));
}

TEST_F(CalendarPagesTest, BoxesAreRememberedWithTheMainWindow)
{
    CalendarPages& p = open();
    p.cd1->setText(QStringLiteral("10:30:00"));
    p.zch[4]->setText(QStringLiteral("15"));
    m_calc->close();
    EXPECT_EQ(shell::get_param(QStringLiteral("Calculator"), QStringLiteral("cd1")), QStringLiteral("10:30:00"));
    EXPECT_EQ(shell::get_param(QStringLiteral("Calculator"), QStringLiteral("zch(4)")), QStringLiteral("15"));
}

}  // namespace
