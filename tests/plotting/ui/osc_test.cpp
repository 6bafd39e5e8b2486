// The oscilloscope window: readouts in kHz in the user's locale, flat traces without
// frequency, screen clearing, one sweep whatever the activations, "ON" and "OFF".
#include "plotting/ui/osc.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "platform/ui/canvas.h"
#include "platform/ui/step_runner.h"
#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using plotting::osc;

class ScopeWindow : public testsupport::ProgramFolderTest {
protected:
    osc* open()
    {
        auto* w = new osc();
        w->show();
        return w;
    }
};

TEST_F(ScopeWindow, ReadoutsInKilohertz)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    osc* w = open();
    EXPECT_EQ(w->v[0]->text(), "0 kHz");
    w->s[0]->setValue(50);
    EXPECT_EQ(w->v[0]->text(), "0,05 kHz");
    EXPECT_EQ(w->v[0]->property("tag").toString(), "50");
    w->s[1]->setValue(1);
    w->m[7]->click();  // "x 1000" for B
    EXPECT_EQ(w->v[1]->text(), "1 kHz");
    EXPECT_EQ(w->settings().freqB, 1000);
    w->close();
    EXPECT_EQ(shell::get_param("osc", "v(1)"), "1 kHz");  // the readouts are stored

    // Reopened, the sliders start at 0: the readouts show their frequency, not the one stored.
    w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->v[1]->text(), "0 kHz");
    EXPECT_EQ(w->v[1]->property("tag").toString(), "0");
    w->close();
}

TEST_F(ScopeWindow, NoFrequencyDrawsTheCentreLine)
{
    osc* w = open();
    ASSERT_TRUE(w->sweeping());
    w->p->startRecording();
    const auto points = [w] {
        int n = 0;
        for (const auto& op : w->p->recorded())
            n += op.kind == platform::DrawOp::Point;
        return n;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return points() > 0; }, 10000));
    for (const auto& op : w->p->recorded())
        if (op.kind == platform::DrawOp::Point) {
            ASSERT_EQ(op.y1, w->p->scaleHeight() / 2);
            ASSERT_EQ(op.colour, plotting::kTraceA);
        }
    w->close();
}

TEST_F(ScopeWindow, ChangesClearTheScreen)
{
    osc* w = open();
    w->Command1->click();  // stop, so that only the change draws
    ASSERT_FALSE(w->sweeping());
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(w->c[4]), static_cast<QAbstractButton*>(w->t[4])}) {
        w->p->startRecording();
        b->click();
        ASSERT_EQ(w->p->recorded().size(), 1u);
        EXPECT_EQ(w->p->recorded()[0].kind, platform::DrawOp::Cls);
    }
    w->p->startRecording();
    w->s[3]->setValue(40);
    ASSERT_FALSE(w->p->recorded().empty());
    EXPECT_EQ(w->p->recorded()[0].kind, platform::DrawOp::Cls);
    w->close();
}

TEST_F(ScopeWindow, OneSweepWhateverTheActivations)
{
    osc* w = open();
    ASSERT_TRUE(w->sweeping());
    for (int i = 0; i < 5; ++i)
        w->Form_Activate();
    QTest::qWait(30);
    w->Command1->click();  // "ON" while sweeping stops it, and nothing else goes on
    EXPECT_FALSE(w->sweeping());
    const double stoppedAt = w->sweep.scope_time;
    const long long column = w->sweep.scope_x;
    QTest::qWait(60);
    EXPECT_EQ(w->sweep.scope_time, stoppedAt);

    w->Command1->click();  // restarts from the current time and column
    EXPECT_TRUE(w->sweeping());
    QTest::qWait(60);
    EXPECT_GT(w->sweep.scope_time, stoppedAt);
    EXPECT_NE(w->sweep.scope_x, column);

    w->Command1->click();
    w->Form_Activate();  // an activation restarts a stopped sweep
    EXPECT_TRUE(w->sweeping());
    w->close();
}

TEST_F(ScopeWindow, ClosingWhileSweepingIsClean)
{
    osc* w = open();
    w->s[0]->setValue(80);
    w->c[3]->click();
    w->ip->setChecked(true);
    QTest::qWait(50);
    ASSERT_TRUE(w->sweeping());
    w->Command2->click();  // "OFF"
    EXPECT_TRUE(w->isUnloaded());
    QTest::qWait(50);  // no step runs on a closed window
}

}  // namespace
