// Buffon's needle window: the first crossing after a reset, the totals in the settings and
// across a settings round trip, the throw count, "Rapide", sounds, and closing mid-throw.
#include "plotting/ui/fspi.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "platform/numtext.h"
#include "platform/ui/canvas.h"
#include "platform/ui/step_runner.h"
#include "shell/ui/app_state.h"
#include "shell/ui/sound_files.h"
#include "support/test_support.h"

namespace {

using plotting::fspi;

class FspiWindow : public testsupport::ProgramFolderTest {
protected:
    fspi* open()
    {
        auto* w = new fspi();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    static void press(fspi* w)
    {
        w->Command7->click();
        w->runner->runToEnd();
    }
};

TEST_F(FspiWindow, FirstCrossingAfterAResetShowsTwo)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    shell::set_param("pia", "nlt", "40");
    shell::set_param("pia", "nlc", "25");
    fspi* w = open();
    EXPECT_EQ(w->nlt->text(), "40");
    EXPECT_EQ(w->pia->text(), "3,2");
    EXPECT_EQ(w->erp->text(), "1,8592");  // unsigned on activation
    w->r->setChecked(true);
    bool crossed = false;
    for (int i = 0; i < 60 && !crossed; ++i) {
        w->Command1->click();  // reset
        EXPECT_EQ(w->nlt->text(), "0");
        EXPECT_EQ(shell::get_param("pia", "nlt"), "0");
        press(w);
        crossed = w->nlc->text() == "1";
        if (!crossed) {
            EXPECT_EQ(w->nlt->text(), "1");
            EXPECT_EQ(w->nlc->text(), "0");
        }
    }
    ASSERT_TRUE(crossed);
    EXPECT_EQ(w->nlt->text(), "1");
    EXPECT_EQ(w->pia->text(), "2");
    EXPECT_EQ(w->erp->text(), "-36,338");
    EXPECT_EQ(shell::get_param("pia", "nlt"), "1");
    EXPECT_EQ(shell::get_param("pia", "nlc"), "1");
    w->close();
}

TEST_F(FspiWindow, TotalsSurviveASettingsRoundTrip)
{
    fspi* w = open();
    w->Command1->click();
    w->nbl->setText("200");
    press(w);
    EXPECT_TRUE(w->r->isChecked());  // more than 10 throws tick "Rapide"
    EXPECT_EQ(w->nbl->text(), "200");
    EXPECT_EQ(w->nlt->text(), "200");
    const QString crossings = w->nlc->text();
    const double b = crossings.toDouble();
    EXPECT_GT(b, 100);
    EXPECT_LT(b, 160);
    EXPECT_EQ(w->pia->text().toStdString(), platform::formatNumber(400 / b));
    EXPECT_EQ(w->erp->text().toStdString(), platform::formatNumber(plotting::piErrorPercent(400 / b, true)));
    w->close();
    ASSERT_TRUE(shell::write_params());
    shell::params() = {};
    ASSERT_TRUE(shell::read_params());
    EXPECT_EQ(shell::get_param("pia", "nlt"), "200");
    EXPECT_EQ(shell::get_param("pia", "nlc"), crossings);
    fspi* again = open();
    EXPECT_EQ(again->nlt->text(), "200");
    EXPECT_EQ(again->nlc->text(), crossings);
    again->close();
}

TEST_F(FspiWindow, ThrowCountAndRapide)
{
    fspi* w = open();
    EXPECT_FALSE(w->r->isChecked());
    w->nbl->setText("3");
    w->r->setChecked(true);
    const double before = w->nlt->text().toDouble();
    press(w);
    EXPECT_EQ(w->nbl->text(), "3");
    EXPECT_EQ(w->nlt->text().toDouble(), before + 3);
    // Throwing more than 10 ticks "Rapide"; typing a count, or a count refused, ticks nothing.
    for (const char* typed : {"25", "abc", "1000000001"}) {
        SCOPED_TRACE(typed);
        w->r->setChecked(false);
        w->nbl->clear();
        QTest::keyClicks(w->nbl, typed);
        EXPECT_FALSE(w->r->isChecked());
    }
    w->Command7->click();
    EXPECT_FALSE(w->r->isChecked());
    w->nbl->setText("25");
    press(w);
    EXPECT_TRUE(w->r->isChecked());
    w->close();
}

// A count that is not a whole number from 1 throws nothing and stays as typed (the issue's
// "abc", which was rewritten to 1 and threw one needle); the totals, the estimate and the
// needle of earlier throws are not shown beside it, and come back with the next throw.
TEST_F(FspiWindow, RefusedCountThrowsNothing)
{
    fspi* w = open();
    w->r->setChecked(true);
    press(w);
    const QString stored = shell::get_param("pia", "nlt");
    ASSERT_FALSE(stored.isEmpty());
    const QImage withNeedle = w->field->grab().toImage();
    for (const char* typed : {"abc", "0", "-2", "1.5", "1e", "12cm", "1E308"}) {
        SCOPED_TRACE(typed);
        w->nbl->setText(typed);
        w->Command7->click();
        EXPECT_FALSE(w->busy());
        EXPECT_EQ(w->nbl->text(), typed);
        EXPECT_EQ(shell::get_param("pia", "nlt"), stored);
        for (QLineEdit* e : {w->nlt, w->nlc, w->pia, w->erp})
            EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
        EXPECT_NE(w->field->grab().toImage(), withNeedle);
    }
    w->nbl->setText("2");
    press(w);
    EXPECT_EQ(w->nlt->text().toStdString(), platform::formatNumber(stored.toDouble() + 2));
    w->close();
}

// An empty count throws one needle, as a count that cannot be read did before, and the box
// stays empty.
TEST_F(FspiWindow, EmptyCountThrowsOne)
{
    fspi* w = open();
    w->r->setChecked(true);
    const double before = shell::get_param("pia", "nlt").toDouble();
    w->nbl->setText("");
    press(w);
    EXPECT_EQ(shell::get_param("pia", "nlt").toDouble(), before + 1);
    EXPECT_EQ(w->nlt->text().toStdString(), platform::formatNumber(before + 1));
    EXPECT_EQ(w->nbl->text(), "");
    w->close();
}

// The count box is the user's: a run never writes there (no countdown); the run is seen in the
// totals, which grow throw by throw.
TEST_F(FspiWindow, ARunLeavesTheCountBoxAsTyped)
{
    fspi* w = open();
    w->r->setChecked(true);
    w->nbl->setText("3");
    QStringList shown;
    QObject::connect(w->nbl, &QLineEdit::textChanged, w, [&shown](const QString& t) { shown << t; });
    QStringList totals;
    QObject::connect(w->nlt, &QLineEdit::textChanged, w, [&totals](const QString& t) { totals << t; });
    const double before = shell::get_param("pia", "nlt").toDouble();
    press(w);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(' ').toStdString();
    EXPECT_EQ(w->nbl->text(), "3");
    const QStringList grown{platform::fmt(before + 1), platform::fmt(before + 2), platform::fmt(before + 3)};
    EXPECT_EQ(totals, grown);
    w->close();
}

// Long work in the user's hand, with the window's own timers: a billion throws, pressed again
// with 2, throw just 2 more; Escape stops a run and keeps its totals; only the reset clears them.
TEST_F(FspiWindow, ASecondPressRestartsAndEscapeStopsKeepingTheTotals)
{
    fspi* w = open();
    w->nbl->setText("1000000000");
    w->Command7->click();
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->nlt->text().toDouble() >= 3; }, 60000));
    ASSERT_TRUE(w->busy());
    w->nbl->setText("2");
    const double atRestart = w->nlt->text().toDouble();
    w->Command7->click();
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->busy(); }, 60000));
    EXPECT_EQ(w->nlt->text(), platform::fmt(atRestart + 2));
    EXPECT_EQ(w->nbl->text(), "2");

    w->nbl->setText("1000000000");
    w->Command7->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->nlt->text().toDouble() >= atRestart + 5; }, 60000));
    QTest::keyClick(w->nbl, Qt::Key_Escape);
    EXPECT_FALSE(w->busy());
    const QString kept = w->nlt->text();
    QTest::qWait(50);
    EXPECT_EQ(w->nlt->text(), kept);
    EXPECT_EQ(shell::get_param("pia", "nlt"), kept);
    EXPECT_EQ(w->nbl->text(), "1000000000");
    w->close();
}

TEST_F(FspiWindow, SlowThrowPlaysBothSoundsAndLandsTheNeedle)
{
    shell::set_son_actif(true);
    shell::build_sound_files();
    fspi* w = open();
    press(w);
    const QStringList& played = testsupport::recorded().played;
    ASSERT_EQ(played.size(), 2);
    EXPECT_TRUE(played[0].endsWith("WILDEEP.WAV", Qt::CaseInsensitive));
    EXPECT_TRUE(played[1].endsWith("TAC.WAV", Qt::CaseInsensitive));
    const plotting::Needle n = w->needle();
    EXPECT_NEAR(std::hypot(n.x1 - n.x2, n.y1 - n.y2), 600, 1e-9);
    EXPECT_GE(n.y2, 600);
    w->close();
}

TEST_F(FspiWindow, ClosingDuringAThrowIsClean)
{
    fspi* w = open();
    w->Command1->click();
    w->Command7->click();
    QTest::qWait(50);
    ASSERT_TRUE(w->busy());
    w->Command7->click();  // starts over; the next needle is thrown at its first step
    ASSERT_TRUE(w->busy());
    QSignalSpy finished(w->runner, &platform::StepRunner::finished);
    w->close();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_EQ(shell::get_param("pia", "nlt"), "1");
}

// A run of a billion throws stops at the reset, which then clears the totals; no throw of
// the run lands after it.
TEST_F(FspiWindow, ResetStopsALongRun)
{
    fspi* w = open();
    w->nbl->setText("1E9");
    w->Command7->click();
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->nlt->text().toDouble() >= 3; }, 60000));
    ASSERT_TRUE(w->busy());
    w->Command1->click();
    EXPECT_FALSE(w->busy());
    EXPECT_EQ(w->nlt->text(), "0");
    EXPECT_EQ(w->nbl->text(), "1E9");
    QTest::qWait(50);
    EXPECT_EQ(w->nlt->text(), "0");
    EXPECT_EQ(shell::get_param("pia", "nlt"), "0");
    w->close();
}

}  // namespace
