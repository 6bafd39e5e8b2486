// The ephemeris window: the grid for a fixed "now", the date and time steps and the animation
// step, bad boxes, the readers of the grid texts, the strip chart, the two satellite sketches,
// the settings it stores and its place in the launcher.
#include "astronomy/ui/plan.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "astronomy/satellite_sketch.h"
#include "astronomy/ui/ephemeris_state.h"
#include "astronomy/ui/register_windows.h"
#include "platform/ui/canvas.h"
#include "shell/ui/app_state.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/start_loader.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using astronomy::plan;

class PlanWindowTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOOLBOX_DATA_DIR "/plan.txt"), file("plan.txt")));
        shell::load_start_data();
    }

    plan* open(const QDateTime& now)
    {
        auto* w = new plan([now] { return now; });
        w->show();
        return w;
    }

    static QString box(plan* w, int i) { return w->cg[static_cast<std::size_t>(i)]->text(); }

    static std::vector<platform::DrawOp> circles(const platform::Canvas* c)
    {
        std::vector<platform::DrawOp> out;
        for (const auto& op : c->recorded())
            if (op.kind == platform::DrawOp::Circle)
                out.push_back(op);
        return out;
    }
};

// Meeus's example 33.a at 1992-12-20 0h: Venus at 21h 04m 41.5s, -18° 53' 16.8".
TEST_F(PlanWindowTest, GridForAFixedNow)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    plan* w = open(QDateTime(QDate(1992, 12, 20), QTime(0, 0)));
    EXPECT_EQ(w->dj->text(), "20/12/1992");
    EXPECT_EQ(w->hj->text(), "00:00:00");
    EXPECT_EQ(w->inca->text(), "1");
    EXPECT_EQ(box(w, 2), "21:04:41,5");
    EXPECT_EQ(box(w, 10), "-18°53'16,8\"");
    EXPECT_EQ(box(w, 48), "-");  // the Sun's magnitude
    EXPECT_EQ(box(w, 53), "-");  // Saturn's
    EXPECT_EQ(box(w, 50), "-4,2");
    EXPECT_EQ(box(w, 34), "136,260615");
    for (int i = 0; i < 84; ++i)
        EXPECT_FALSE(box(w, i).isEmpty()) << "box " << i;
    EXPECT_EQ(astronomy::coord_mode(), "EC");
    EXPECT_DOUBLE_EQ(astronomy::current_jd(), 2448976.5);
    // The hidden parts of the instant.
    EXPECT_EQ(w->zjo->text(), "20");
    EXPECT_EQ(w->zmo->text(), "12");
    EXPECT_EQ(w->zan->text(), "1992");
    EXPECT_EQ(w->zh->text(), "00");
}

TEST_F(PlanWindowTest, DayAndHourSteps)
{
    plan* w = open(QDateTime(QDate(2024, 2, 28), QTime(23, 30)));
    const QString date0 = w->dj->text();
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(plan::readDate(w->dj->text()), QDate(2024, 2, 29));
    EXPECT_EQ(w->hj->text(), "23:30:00");
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    EXPECT_EQ(plan::readDate(w->dj->text()), QDate(2024, 3, 1));
    EXPECT_EQ(w->hj->text(), "00:30:00");
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_EQ(plan::readDate(w->dj->text()), QDate(2024, 2, 28));
    EXPECT_EQ(w->hj->text(), "23:30:00");
    EXPECT_EQ(w->dj->text(), date0);
    // The grid follows the instant.
    EXPECT_DOUBLE_EQ(astronomy::current_jd(), 2460368.5 + 23.5 / 24);  // 2024-02-28 at 0h is JD 2460368.5
}

// The system's short date, with the year on four digits, when it puts the day first: a date of
// 1950 stays in 1950 however often it goes through the box. A system form that puts the month
// first gives way to dd/mm/yyyy, which the box reads back as it reads every date.
TEST_F(PlanWindowTest, DateKeepsAFourDigitYear)
{
    struct Case {
        QLocale locale;
        const char* shown;
        const char* next;
    };
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "01.06.1950", "02.06.1950"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "01/06/1950", "02/06/1950"},
        {QLocale(QLocale::Swedish, QLocale::Sweden), "1950-06-01", "1950-06-02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        testsupport::ScopedLocale locale{c.locale};
        plan* w = open(QDateTime(QDate(1950, 6, 1), QTime(8, 0)));
        EXPECT_EQ(w->dj->text(), c.shown);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        EXPECT_EQ(w->dj->text(), c.next);
        EXPECT_DOUBLE_EQ(astronomy::current_jd(), 2433434.5 + 8.0 / 24);
        // A two-digit year is 1930 to 2029, as in every date box.
        w->dj->setText(QStringLiteral("6/3/50"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(astronomy::current_jd(), 2433346.5 + 8.0 / 24);
        w->close();
    }
}

// Whatever the system's locale, the box reads dates as every date box of the program does:
// dd/mm/yyyy, dd.mm.yyyy, dd-mm-yyyy or yyyy-mm-dd, the day first and never the month; its
// tooltip says so.
TEST_F(PlanWindowTest, DateReadsDayMonthYearWhateverTheSystemsForm)
{
    struct Case {
        QLocale locale;
        const char* typed;
        QDate read;
    };
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const Case cases[] = {
        {american, "05/04/2000", QDate(2000, 4, 5)},
        {american, "01/02/2000", QDate(2000, 2, 1)},
        {american, "13/01/2000", QDate(2000, 1, 13)},
        {american, "14.07.2024", QDate(2024, 7, 14)},
        {american, "2024-07-14", QDate(2024, 7, 14)},
        {QLocale(QLocale::German, QLocale::Germany), "01/02/2000", QDate(2000, 2, 1)},
        {QLocale(QLocale::German, QLocale::Germany), "1.2.2000", QDate(2000, 2, 1)},
        {QLocale(QLocale::Chinese, QLocale::China), "25/12/1999", QDate(1999, 12, 25)},
        {QLocale(QLocale::French, QLocale::France), "25/12/1999", QDate(1999, 12, 25)},
        {QLocale(QLocale::French, QLocale::France), "14.07.2024", QDate(2024, 7, 14)},
        {QLocale(QLocale::French, QLocale::France), "14-07-2024", QDate(2024, 7, 14)},
        {QLocale(QLocale::French, QLocale::France), "2024-07-14", QDate(2024, 7, 14)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.typed);
        testsupport::ScopedLocale locale{c.locale};
        plan* w = open(QDateTime(QDate(1950, 6, 1), QTime(0, 0)));
        EXPECT_TRUE(w->dj->toolTip().contains(QLatin1String("jj/mm/aaaa")));
        EXPECT_TRUE(w->dj->toolTip().contains(QLatin1String("aaaa-mm-jj")));
        w->dj->clear();
        QTest::keyClicks(w->dj, QString::fromLatin1(c.typed));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        EXPECT_EQ(plan::readDate(w->dj->text()), c.read);
        EXPECT_DOUBLE_EQ(astronomy::current_jd(), 2451544.5 + QDate(2000, 1, 1).daysTo(c.read));
        EXPECT_NE(w->cg[2]->text(), "");
        w->close();
    }
}

TEST_F(PlanWindowTest, AnimationStepReadsEitherSeparator)
{
    struct Case {
        const char* inca;
        const char* after;
    };
    // A step of 0 still recomputes but does not move.
    const Case cases[] = {{"0.5", "12:30:00"}, {"0,5", "12:30:00"}, {"-2", "10:00:00"}, {"0", "12:00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inca);
        plan* w = open(QDateTime(QDate(2001, 5, 5), QTime(12, 0)));
        w->inca->setText(QString::fromLatin1(c.inca));
        w->cg[0]->clear();
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        EXPECT_TRUE(w->Timer1->isActive());
        EXPECT_EQ(w->Timer1->interval(), 500);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->cg[0]->text().isEmpty(); }, 10000));
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        EXPECT_FALSE(w->Timer1->isActive());
        EXPECT_EQ(w->hj->text(), c.after);
        w->unload();
    }
}

// A date or a time that does not read, typed after a good computation: the grid and the Moon
// are emptied, the strip and the sketch cleared, and the boxes keep what was typed.
// A step that is refused moves nothing: the animation does not start on it, and typed while
// the animation runs, its next tick stops it where it stands; the box keeps what was typed.
TEST_F(PlanWindowTest, RefusedAnimationStepMovesNothing)
{
    for (const char* bad : {"abc", "1e", "", "1,2,3"}) {
        SCOPED_TRACE(bad);
        plan* w = open(QDateTime(QDate(2001, 5, 5), QTime(12, 0)));
        w->inca->setText(QString::fromLatin1(bad));
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        EXPECT_FALSE(w->Timer1->isActive());
        EXPECT_EQ(w->hj->text(), "12:00:00");

        w->inca->setText(QStringLiteral("1"));
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->hj->text() != QLatin1String("12:00:00"); }, 10000));
        w->inca->setText(QString::fromLatin1(bad));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Timer1->isActive(); }, 10000));
        const QString stopped = w->hj->text();
        QTest::qWait(1200);  // two periods of the animation
        EXPECT_EQ(w->hj->text(), stopped);
        EXPECT_EQ(w->inca->text(), QString::fromLatin1(bad));
        w->unload();
    }
}

// A step that would move the instant past the last date the box reads is not written: the day
// step leaves the instant and its grid as they were, and the animation stops at the last hour
// it could show (its own timer running).
TEST_F(PlanWindowTest, StepPastTheLastDateMovesNothing)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    plan* w = open(QDateTime(QDate(9999, 12, 31), QTime(22, 0)));
    ASSERT_EQ(w->dj->text(), "31/12/9999");
    const QString venus = box(w, 2);
    ASSERT_FALSE(venus.isEmpty());
    const double jd = astronomy::current_jd();
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(w->dj->text(), "31/12/9999");
    EXPECT_EQ(w->hj->text(), "22:00:00");
    EXPECT_EQ(box(w, 2), venus);
    EXPECT_DOUBLE_EQ(astronomy::current_jd(), jd);

    w->inca->setText(QStringLiteral("1"));
    QTest::mouseClick(w->Command7, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Timer1->isActive(); }, 60000));
    EXPECT_EQ(w->dj->text(), "31/12/9999");
    EXPECT_EQ(w->hj->text(), "23:00:00");
    EXPECT_FALSE(box(w, 2).isEmpty());

    // A step too large for any instant stops the animation at once.
    w->inca->setText(QStringLiteral("-1E300"));
    QTest::mouseClick(w->Command7, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Timer1->isActive(); }, 60000));
    EXPECT_EQ(w->dj->text(), "31/12/9999");
    EXPECT_EQ(w->hj->text(), "23:00:00");
    w->unload();
}

TEST_F(PlanWindowTest, BadDateOrTimeEmptiesTheGrid)
{
    struct Case {
        const char* date;
        const char* time;
    };
    const Case cases[] = {{"31/02/abc", "12:00:00"}, {"abc", "00:00:00"}, {"", "00:00:00"},
                          {"31/02/1992", "00:00:00"}, {"20/12/99999", "00:00:00"}, {"20/12/1992", "25:99"},
                          {"20/12/1992", "abc"},      {"20/12/1992", ""}};
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    plan* w = open(QDateTime(QDate(1992, 12, 20), QTime(0, 0)));
    w->ch1->startRecording();
    w->ch2->startRecording();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time);
        w->dj->setText(QStringLiteral("20/12/1992"));
        w->hj->setText(QStringLiteral("00:00:00"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        ASSERT_EQ(box(w, 2), "21:04:41,5");
        ASSERT_FALSE(box(w, 80).isEmpty());
        ASSERT_FALSE(circles(w->ch1).empty());
        w->dj->clear();
        QTest::keyClicks(w->dj, QString::fromUtf8(c.date));
        w->hj->clear();
        QTest::keyClicks(w->hj, QString::fromUtf8(c.time));
        w->ch1->startRecording();
        w->ch2->startRecording();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        EXPECT_EQ(w->dj->text(), QString::fromUtf8(c.date));  // left as typed
        EXPECT_EQ(w->hj->text(), QString::fromUtf8(c.time));
        for (int i = 0; i < 84; ++i)
            EXPECT_EQ(box(w, i), "") << "cg(" << i << ")";
        EXPECT_TRUE(circles(w->ch1).empty());
        EXPECT_TRUE(circles(w->ch2).empty());
        // The shared instant stays the last one computed.
        EXPECT_DOUBLE_EQ(astronomy::current_jd(), 2448976.5);
    }
    // Steps leave unreadable boxes as they are.
    w->hj->setText(QStringLiteral("25:99"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(w->hj->text(), "25:99");
    EXPECT_EQ(box(w, 2), "");
}

TEST_F(PlanWindowTest, GridTextsReadBack)
{
    plan* w = open(QDateTime(QDate(1992, 12, 20), QTime(0, 0)));
    EXPECT_NEAR(w->h2dec(QStringLiteral("12:34:56")), 12.5667, 5e-5);
    EXPECT_DOUBLE_EQ(w->d2dec(QStringLiteral("-12°30'00.0\"")), -12.5);
    EXPECT_DOUBLE_EQ(w->d2dec(QStringLiteral("+0°45'10.0\"")), 0.75);
    // What the equatorial map reads: Venus at 21h 04m and -18° 53'.
    EXPECT_NEAR(w->h2dec(box(w, 2)), 21 + 4.0 / 60, 1e-9);
    EXPECT_NEAR(w->d2dec(box(w, 10)), -(18 + 53.0 / 60), 1e-9);
    // affpl writes the fields of a line into the grid.
    w->affpl(QStringLiteral("   01h 02m 03.4s |   +5° 06' 07.8\" |    1.000000 km* |  00' 01.0\" | +1.0"), 1, 8);
    EXPECT_EQ(box(w, 7), "01:02:03.4");
    EXPECT_EQ(box(w, 15), "+5°06'07.8\"");
    EXPECT_EQ(box(w, 39), "1.000000");
    EXPECT_EQ(box(w, 55), "+1.0");
}

TEST_F(PlanWindowTest, StripChartHoldsTheSunAndSevenPlanets)
{
    plan* w = open(QDateTime(QDate(1992, 12, 20), QTime(0, 0)));
    w->ch1->startRecording();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    const auto c = circles(w->ch1);
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].x2, 60);
    for (std::size_t i = 1; i < 8; ++i)
        EXPECT_EQ(c[i].x2, 30);
    // The Sun at 268° 38' of longitude: floor(W * 92 / 360) from the left.
    EXPECT_DOUBLE_EQ(c[0].x1, std::floor(w->ch1->scaleWidth() * (360 - 268) / 360));
    QStringList labels;
    for (const auto& op : w->ch1->recorded())
        if (op.kind == platform::DrawOp::Text)
            labels << op.text;
    EXPECT_EQ(labels, (QStringList{"Me", "Ve", "Ma", "Ju", "Sa", "Ur", "Ne"}));
}

TEST_F(PlanWindowTest, JupiterSketchPlacesTheFourMoons)
{
    plan* w = open(QDateTime(QDate(1992, 12, 16), QTime(0, 0)));
    w->ch2->startRecording();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    const auto sys = astronomy::jupiter_moons(astronomy::jupiter_millennia(1992, 12, 16, 0));
    const double unit = w->ch2->scaleWidth() / 60;
    const auto c = circles(w->ch2);
    ASSERT_EQ(c.size(), 5u);
    EXPECT_DOUBLE_EQ(c[0].x2, unit);  // Jupiter
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(c[k + 1].x2, 20);
        EXPECT_DOUBLE_EQ(c[k + 1].x1, unit * (30 + sys.moons[k].offsetRadii));
        EXPECT_EQ(c[k + 1].colour, sys.moons[k].nearConjunction ? 0u : 0xFFFFFFu);
    }
    // Io to the east (left) of Jupiter, the three others to the west, as in Meeus 44.a.
    EXPECT_LT(c[1].x1, c[0].x1);
    EXPECT_GT(c[2].x1, c[0].x1);
    QStringList names;
    for (const auto& op : w->ch2->recorded())
        if (op.kind == platform::DrawOp::Text)
            names << op.text;
    EXPECT_EQ(names, (QStringList{"IO", "EUROPE", "GANYMEDE", "CALLISTO"}));
}

TEST_F(PlanWindowTest, SaturnSketchDrawsTitanAsACircle)
{
    plan* w = open(QDateTime(QDate(2017, 10, 16), QTime(0, 0)));
    w->ch2->startRecording();
    QTest::mouseClick(w->os[1], Qt::LeftButton);
    ASSERT_TRUE(w->os[1]->isChecked());
    const auto c = circles(w->ch2);
    const auto titan = std::find_if(c.begin(), c.end(), [](const platform::DrawOp& op) { return op.x2 == 28; });
    EXPECT_NE(titan, c.end());
    // Hyperion, magnitude 14.3, is a point: no circle of 4 twips.
    EXPECT_TRUE(std::none_of(c.begin(), c.end(), [](const platform::DrawOp& op) { return op.x2 == 4; }));
    QStringList texts;
    for (const auto& op : w->ch2->recorded())
        if (op.kind == platform::DrawOp::Text)
            texts << op.text;
    EXPECT_EQ(texts, (QStringList{"Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Hyperion", "Iapetus",
                                  "Inclin."}));
    // The planet of the inset, filled in its own colour.
    EXPECT_TRUE(std::any_of(c.begin(), c.end(), [](const platform::DrawOp& op) {
        return op.x1 == 300 && op.y1 == 2800 && op.x2 == 150 && op.colour == platform::vbRgb(220, 140, 50);
    }));
    EXPECT_DOUBLE_EQ(astronomy::current_jd(), 2458042.5);
}

// The inset of the Saturn sketch opens the rings as PyEphem's earth_tilt (the Earth's latitude
// above the rings, positive north; PyEphem 4.1) gives them: sin |tilt| as high as wide, and the
// half drawn over the planet below its centre when the north face is seen.
TEST_F(PlanWindowTest, SaturnInsetOpensTheRingsAsTheEarthSeesThem)
{
    struct Case {
        QDate date;
        double earthTiltDeg;
    };
    const Case cases[] = {{QDate(2005, 7, 1), -21.853}, {QDate(2017, 10, 16), 26.963},
                          {QDate(2026, 12, 1), -6.098}, {QDate(2030, 6, 1), -24.417}};
    const platform::VbColour ringColour = platform::vbRgb(250, 220, 150);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        plan* w = open(QDateTime(c.date, QTime(0, 0)));
        w->ch2->startRecording();
        QTest::mouseClick(w->os[1], Qt::LeftButton);
        const auto& ops = w->ch2->recorded();
        const auto planet = std::find_if(ops.begin(), ops.end(), [](const platform::DrawOp& op) {
            return op.kind == platform::DrawOp::Circle && op.x1 == 300 && op.y1 == 2800 && op.x2 == 150;
        });
        ASSERT_NE(planet, ops.end());
        // The rings' points drawn after the planet are the half in front of it.
        double wide = 0, high = 0, below = 0, above = 0;
        for (auto op = planet; op != ops.end(); ++op)
            if (op->kind == platform::DrawOp::Point && op->colour == ringColour) {
                const double dy = op->y1 - 2800;  // downwards
                wide = std::max(wide, std::abs(op->x1 - 300));
                high = std::max(high, std::abs(dy));
                below = std::max(below, dy);
                above = std::max(above, -dy);
            }
        ASSERT_GT(wide, 0);
        EXPECT_NEAR(high / wide, std::abs(std::sin(c.earthTiltDeg * M_PI / 180)), 0.005);
        EXPECT_EQ(below > 1, c.earthTiltDeg > 0);
        EXPECT_EQ(above > 1, c.earthTiltDeg < 0);
        w->close();
    }
}

TEST_F(PlanWindowTest, ClosingStoresTheBoxes)
{
    plan* w = open(QDateTime(QDate(1992, 12, 20), QTime(0, 0)));
    const QString date = w->dj->text();
    const QString venusRa = box(w, 2);
    QTest::mouseClick(w->Command7, Qt::LeftButton);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(shell::get_param("plan", "dj"), date);
    EXPECT_EQ(shell::get_param("plan", "inca"), "1");
    EXPECT_EQ(shell::get_param("plan", "cg(2)"), venusRa);
    EXPECT_EQ(shell::get_param("plan", "zan"), "1992");
}

TEST_F(PlanWindowTest, OpenedByNameAndOpensTheMapAndSatellites)
{
    shell::register_placeholders();
    astronomy::register_windows();
    shell::ToolWindow* w = shell::show_window(QStringLiteral("plan"));
    ASSERT_NE(qobject_cast<plan*>(w), nullptr);
    EXPECT_EQ(w->windowTitle(), "Calculs Astronomiques");
    QTest::mouseClick(static_cast<plan*>(w)->Command8, Qt::LeftButton);
    EXPECT_NE(shell::open_window(QStringLiteral("equat")), nullptr);
    QTest::mouseClick(static_cast<plan*>(w)->Command9, Qt::LeftButton);
    EXPECT_NE(shell::open_window(QStringLiteral("sat")), nullptr);
}

}  // namespace

namespace {

// Each activation from another window starts again from now and closes the map and the
// satellites window.
TEST_F(PlanWindowTest, ActivationResetsTheInstant)
{
    shell::register_placeholders();
    plan* w = open(QDateTime(QDate(1992, 12, 20), QTime(0, 0)));
    const QString now = w->dj->text();
    w->dj->setText(QStringLiteral("01/01/2000"));
    w->inca->setText(QStringLiteral("5"));
    shell::ToolWindow* sat = shell::show_window(QStringLiteral("sat"));
    ASSERT_NE(sat, nullptr);
    QApplication::setActiveWindow(sat);
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isActiveWindow(); }, 2000));
    EXPECT_EQ(w->dj->text(), now);
    EXPECT_EQ(w->inca->text(), "1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell::open_window(QStringLiteral("sat")) == nullptr; }, 2000));
}

}  // namespace

namespace {

// "Mars" is the month in the translation table as well: the planet's rows read the row of
// the planet's context; a planet without such a row reads its plain row.
TEST_F(PlanWindowTest, PlanetRowsReadThePlanetContext)
{
    shell::set_langue(4);
    shell::translator().setRows({{"Mars", "Marzo"}, {"Mars [planète]", "Marte"}, {"Mercure", "Mercurio"}});
    plan* w = open(QDateTime(QDate(1992, 12, 20), QTime(0, 0)));
    QStringList texts;
    for (const QLabel* l : w->findChildren<QLabel*>())
        texts << l->text();
    EXPECT_EQ(texts.count(QStringLiteral("Marte")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("Mercurio")), 2);
    EXPECT_FALSE(texts.contains(QStringLiteral("Marzo")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Mars")));
}

}  // namespace
