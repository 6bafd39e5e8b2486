// The animated sky windows played as a user plays them: opened by name as the launcher opens
// them, started with their own keys and buttons, and left to their own timers until what the
// user watches has moved.
#include <array>
#include <functional>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "astronomy/ui/equat.h"
#include "astronomy/ui/plan.h"
#include "astronomy/ui/register_windows.h"
#include "astronomy/ui/sat.h"
#include "astronomy/ui/stars.h"
#include "astronomy/ui/syssol.h"
#include "platform/ui/canvas.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/start_loader.h"
#include "shell/ui/window_registry.h"
#include "sky_window_test.h"
#include "support/play.h"
#include "support/test_support.h"

namespace {

using testsupport::openByName;
using testsupport::waitFor;

// Fixture that adds, to the copied sky data, both window registrations, so that openByName reaches
// each window by its launcher name.
class SkyPlayTest : public skytest::SkyDataTest {
protected:
    void SetUp() override
    {
        // Runs first: it copies the data files and reads them as at start-up, which the windows
        // need when they open.
        SkyDataTest::SetUp();
        shell::register_placeholders();
        // Registered after the placeholders, as in the launcher test, so the names open the sky
        // windows and not placeholder windows.
        astronomy::register_windows();
    }
};

TEST_F(SkyPlayTest, SolarSystemPlanetsTurnAndTheDateRuns)
{
    auto* w = openByName<astronomy::syssol>("syssol");
    ASSERT_TRUE(w);
    // p[2] is the Earth and np[10] carries the animated date.
    QLabel* earth = w->p[2];
    QLabel* date = w->np[10];
    // The first tick writes the date and shows the Earth, so the baseline is taken only after it.
    ASSERT_TRUE(waitFor([&] { return !date->text().isEmpty() && earth->isVisible(); }));
    const QString firstDate = date->text();
    const QPoint firstPlace = earth->pos();
    // Timer1 is left running, so only the window's own timer can move the date and the Earth.
    EXPECT_TRUE(waitFor([&] { return date->text() != firstDate; }));
    EXPECT_TRUE(waitFor([&] { return earth->pos() != firstPlace; }));
}

TEST_F(SkyPlayTest, EquatorialMapBodiesMoveOnceKeypadPlusIsPressed)
{
    auto* w = openByName<astronomy::equat>("equat");
    ASSERT_TRUE(w);
    const QString title = w->windowTitle();
    // p[8] is the Moon, the body placed from ephemeris boxes 80 and 81.
    const QPoint moon = w->p[8]->pos();
    // Each keypad plus adds one hour per tick from a stopped start, so six presses give six hours.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(w, Qt::Key_Plus, Qt::KeypadModifier);  // six hours a tick
    // The title holds the ephemeris date and hour, so it changes once a tick has run.
    EXPECT_TRUE(waitFor([&] { return w->windowTitle() != title; }));
    EXPECT_TRUE(waitFor([&] { return w->p[8]->pos() != moon; }));
}

TEST_F(SkyPlayTest, SatellitesOfJupiterMoveAsTheClockRuns)
{
    auto* w = openByName<astronomy::sat>("sat");
    ASSERT_TRUE(w);
    // pl[1] selects Jupiter, which sets sat_mode to 1.
    QTest::mouseClick(w->pl[1], Qt::LeftButton);  // Jupiter
    ASSERT_EQ(w->sat_mode, 1);
    // s[2] to s[5] are Io, Europa, Ganymede and Callisto.
    ASSERT_TRUE(waitFor([&] { return w->s[2]->isVisible(); }));  // Io, placed by a tick
    const QString time = w->hj->text();
    std::array<QPoint, 4> moons;
    for (std::size_t i = 0; i < 4; ++i)
        moons[i] = w->s[i + 2]->pos();
    EXPECT_TRUE(waitFor([&] { return w->hj->text() != time; }));
    // The wait succeeds as soon as any one of the four moons has left its place.
    EXPECT_TRUE(waitFor([&] {
        for (std::size_t i = 0; i < 4; ++i)
            if (w->s[i + 2]->pos() != moons[i])
                return true;
        return false;
    }));
}

TEST_F(SkyPlayTest, StarMapFliesAwayFromTheSunOnceGivenSpeed)
{
    auto* w = openByName<astronomy::stars>("stars");
    ASSERT_TRUE(w);
    const QImage still = w->sky->image();
    // Each click on bv[1] adds one to the speed, up to 9.
    for (int i = 0; i < 9; ++i)
        QTest::mouseClick(w->bv[1], Qt::LeftButton);
    ASSERT_EQ(w->lv->text(), "9");
    // Panel 3 reads "Soleil" at the Sun, then a distance in parsecs; a reading that starts with "0
    // " means the flight has not yet gone far enough.
    EXPECT_TRUE(waitFor([&] { return w->panels[3]->text().endsWith(" parsecs") && !w->panels[3]->text().startsWith("0 "); }));
    EXPECT_NE(w->sky->image(), still);
}

TEST_F(SkyPlayTest, EphemerisAnimationStepsTheHourAndTheGrid)
{
    auto* w = openByName<astronomy::plan>("plan");
    ASSERT_TRUE(w);
    const QString hour = w->hj->text();
    // cg[80] holds the Moon's right ascension.
    const QString moonRa = w->cg[80]->text();
    ASSERT_FALSE(moonRa.isEmpty());
    // Command7 toggles the animation, so the second click stops Timer1.
    QTest::mouseClick(w->Command7, Qt::LeftButton);  // "Animation"
    EXPECT_TRUE(waitFor([&] { return w->hj->text() != hour; }));
    EXPECT_TRUE(waitFor([&] { return w->cg[80]->text() != moonRa; }));
    QTest::mouseClick(w->Command7, Qt::LeftButton);  // and off again
    EXPECT_FALSE(w->Timer1->isActive());
}

}  // namespace
