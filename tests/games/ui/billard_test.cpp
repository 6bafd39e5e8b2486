// The "Billard" window: placements, scores and player from the settings, the sliders and the
// impact display, aiming and shooting with the mouse, the motion and preview ticks driven one by
// one, "R/B", "CL", the return to the window and "Le Retz".
#include "games/ui/billard.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWindow>

#include "games/ui/game_timer.h"
#include "games/ui/register_windows.h"
#include "games/ui/sprite.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/state_change.h"
#include "support/test_support.h"

namespace {

using games::billard;

class BillardTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        games::register_windows();
        // The sounds the table plays, so that they are heard (recorded).
        ASSERT_TRUE(QDir().mkpath(file("sounds")));
        for (const char* name : {"sounds/MOVE.WAV", "sounds/TAC.WAV"}) {
            QFile f(file(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }

    static billard* open()
    {
        auto* w = qobject_cast<billard*>(shell::show_window(QStringLiteral("billard")));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    // Balls far apart, at rest, the blue ball at (2000, 3000).
    static void spread(billard* w)
    {
        auto& b = w->carom().b;
        const double at[3][2] = {{2000, 3000}, {9000, 1000}, {11000, 5000}};
        for (int i = 0; i < 3; ++i) {
            b[i] = games::etat_bille{};
            b[i].x = static_cast<float>(at[i][0]);
            b[i].y = static_cast<float>(at[i][1]);
        }
        w->moveSprites();
    }

    static void aim(billard* w, double x, double y, int button = Qt::LeftButton)
    {
        emit w->table->mouseDown(button, 0, x, y);
        emit w->table->mouseMove(button, 0, x, y);
    }

    static void shoot(billard* w, double x, double y)
    {
        aim(w, x, y);
        emit w->table->mouseUp(Qt::LeftButton, 0, x, y);
    }

    // Ticks until the shot ends; the number of ticks, or -1.
    static int roll(billard* w, int limit = 50000)
    {
        for (int k = 1; k <= limit; ++k) {
            w->Timer1->fire();
            if (!w->Timer1->isRunning())
                return k;
        }
        return -1;
    }

    static int dots(const platform::Canvas* c)
    {
        int n = 0;
        for (const platform::DrawOp& op : c->recorded())
            n += op.kind == platform::DrawOp::Point;
        return n;
    }
};

TEST_F(BillardTest, BallsAreLaidOutADiameterApart)
{
    billard* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Billard");
    for (int k = 0; k < 30; ++k) {
        w->Command1->click();
        const auto& b = w->carom().b;
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(w->ib[i]->left(), b[i].x - 195);
            EXPECT_DOUBLE_EQ(w->ib[i]->top(), b[i].y - 195);
            EXPECT_GE(b[i].x - 195, 0);
            EXPECT_LE(b[i].y + 195, 6255);
            for (int j = i + 1; j < 3; ++j)
                EXPECT_GE(std::hypot(b[i].x - b[j].x, b[i].y - b[j].y), 390);
        }
    }
}

TEST_F(BillardTest, ScoresAndPlayerComeFromTheSettings)
{
    shell::set_param("init", "billard0", "123456789012");
    shell::set_param("init", "billard1", "7");
    shell::set_param("billard", "inb", "1");
    billard* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lhsc[0]->text(), "123456789012");
    EXPECT_EQ(w->lhsc[1]->text(), "7");
    EXPECT_EQ(w->carom().inb, 1);
    EXPECT_FALSE(w->ib[3]->isVisible());
    EXPECT_TRUE(w->ib[4]->isVisible());
    // "R/B" swaps the player and stores it, "CL" clears both scores.
    w->Command4->click();
    EXPECT_EQ(w->carom().inb, 0);
    EXPECT_TRUE(w->ib[3]->isVisible());
    EXPECT_FALSE(w->ib[4]->isVisible());
    EXPECT_EQ(shell::get_param("billard", "inb"), "0");
    w->Command5->click();
    EXPECT_EQ(w->lhsc[0]->text(), "0");
    EXPECT_EQ(shell::get_param("init", "billard0"), "0");
    EXPECT_EQ(shell::get_param("init", "billard1"), "0");
}

TEST_F(BillardTest, StoredScoresInAnotherFormOrOutOfRange)
{
    // A general number reads as its value; one no score can hold, or junk, reads as 0.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"1,5E+3", "1500"}, {"1E300", "0"}, {"-1E300", "0"}, {"abc", "0"}};
    for (const auto& c : cases) {
        shell::set_param("init", "billard0", c.stored);
        billard* w = open();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->lhsc[0]->text(), c.shown) << c.stored;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(BillardTest, ResetAndTheImpactDisplay)
{
    billard* w = open();
    ASSERT_TRUE(w);
    w->rg->setValue(5);
    w->sli[0]->setValue(100);
    w->sli[1]->setValue(-100);
    w->sli[2]->setValue(0);
    const platform::ShapeElement ball = w->shi1();
    EXPECT_DOUBLE_EQ(w->shi2().left, ball.left + ball.width - w->shi2().width);  // right edge
    EXPECT_DOUBLE_EQ(w->shi2().top, ball.top);                                    // top: top spin
    EXPECT_DOUBLE_EQ(w->l2().y2, w->l2().y1 - 500);                               // power 0
    w->Command3->click();
    EXPECT_EQ(w->rg->value(), 50);
    EXPECT_EQ(w->sli[0]->value(), 0);
    EXPECT_EQ(w->sli[1]->value(), -50);
    EXPECT_EQ(w->sli[2]->value(), 100);
    EXPECT_DOUBLE_EQ(w->shi2().left, ball.left + (ball.width - w->shi2().width) / 2);
    EXPECT_DOUBLE_EQ(w->shi2().top, ball.top + (ball.height - w->shi2().height) / 4);
    EXPECT_DOUBLE_EQ(w->l2().y2, w->l2().y1);  // flat at full power
}

TEST_F(BillardTest, AimingFollowsThePointerFromTheCueBall)
{
    billard* w = open();
    ASSERT_TRUE(w);
    spread(w);
    emit w->table->mouseMove(Qt::NoButton, 0, 5000, 2500);
    EXPECT_FALSE(w->lb().visible);
    // A real press on the green ball reaches the table: the balls do not take the mouse.
    QWindow* window = w->windowHandle();
    const QPoint onGreen = w->ib[2]->mapTo(w, QPoint(13, 13));
    QTest::mousePress(window, Qt::LeftButton, {}, onGreen);
    EXPECT_TRUE(w->lb().visible);
    EXPECT_DOUBLE_EQ(w->lb().x1, 2000);
    EXPECT_DOUBLE_EQ(w->lb().y1, 3000);
    EXPECT_NEAR(w->lb().x2, 11000, 15);
    EXPECT_NEAR(w->lb().y2, 5000, 15);
    QTest::mouseRelease(window, Qt::LeftButton, {}, onGreen);
    EXPECT_FALSE(w->lb().visible);
    EXPECT_TRUE(w->Timer1->isRunning());
    EXPECT_NEAR(w->carom().b[0].heading, std::atan2(2000.0, 9000.0), 1e-3);
}

TEST_F(BillardTest, AShotRollsThenPassesTheTurnAndNothingAimsMeanwhile)
{
    shell::set_son_actif(true);
    billard* w = open();
    ASSERT_TRUE(w);
    spread(w);
    w->tr_->setChecked(true);
    w->table->startRecording();
    shoot(w, 5000, 3000);  // to the right, power 100: speed 3000
    EXPECT_FLOAT_EQ(w->carom().b[0].speed, 3000);
    w->Timer1->fire();
    EXPECT_EQ(dots(w->table), 9);  // "Trace": three dots a ball
    EXPECT_DOUBLE_EQ(w->ib[0]->left(), w->carom().b[0].x - 195);
    // While the ball rolls the line stays hidden and a release does not shoot again.
    aim(w, 2000, 500);
    EXPECT_FALSE(w->lb().visible);
    const float speed = w->carom().b[0].speed;
    const float heading = w->carom().b[0].heading;
    emit w->table->mouseUp(Qt::LeftButton, 0, 2000, 500);
    EXPECT_EQ(w->carom().b[0].speed, speed);
    EXPECT_EQ(w->carom().b[0].heading, heading);
    ASSERT_GT(roll(w), 0);
    EXPECT_EQ(w->carom().inb, 1);  // no carom
    EXPECT_EQ(shell::get_param("billard", "inb"), "1");
    EXPECT_TRUE(w->ib[4]->isVisible());
    EXPECT_FALSE(w->ib[3]->isVisible());
    EXPECT_TRUE(w->sct->text().isEmpty());
    EXPECT_FALSE(testsupport::recorded().played.filter("MOVE.WAV").isEmpty());  // the right cushion
}

// "Trace" clears the table whenever its value changes, not only on a mouse click (the frame
// shared with "Le Retz").
TEST_F(BillardTest, TraceClearsTheTableOnAnyChangeOfItsValue)
{
    const auto blank = [](const platform::Canvas* c) {
        const QImage& image = c->image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != image.pixel(0, 0))
                    return false;
        return true;
    };
    for (const auto way : {testsupport::StateChange::Accessibility, testsupport::StateChange::Code,
                           testsupport::StateChange::Keyboard}) {
        SCOPED_TRACE(testsupport::stateChangeName(way));
        billard* w = open();
        ASSERT_TRUE(w);
        spread(w);
        w->table->point(6000, 3000, 0x800000);
        ASSERT_FALSE(blank(w->table));
        testsupport::flipWithoutTheMouse(w->tr_, way);
        EXPECT_TRUE(blank(w->table));
        // A traced shot, then "Trace" off: the traces go.
        shoot(w, 5000, 3000);
        ASSERT_GT(roll(w), 0);
        ASSERT_FALSE(blank(w->table));
        testsupport::flipWithoutTheMouse(w->tr_, way);
        EXPECT_TRUE(blank(w->table));
        w->close();
    }
}

TEST_F(BillardTest, ACaromScoresTheCushionsAndStoresTheScore)
{
    billard* w = open();
    ASSERT_TRUE(w);
    spread(w);
    w->lhsc[0]->setText("40");
    auto& t = w->carom();
    t.inb = 0;
    // The cue ball has met two cushions, then grazes red and runs into green.
    t.b[1].x = 3000;
    t.b[1].y = 2750;
    t.b[2].x = 3342;
    t.b[2].y = 3767;
    shoot(w, 4000, 3000);
    t.cushions = 2;
    for (int k = 0; k < 1000 && t.carom_state != 3; ++k)
        w->Timer1->fire();
    ASSERT_EQ(t.carom_state, 3);
    EXPECT_EQ(w->sct->text(), "2");  // the count of the carom in progress
    ASSERT_GT(roll(w), 0);
    EXPECT_TRUE(w->sct->text().isEmpty());
    EXPECT_EQ(w->lhsc[0]->text(), "42");
    EXPECT_EQ(shell::get_param("init", "billard0"), "42");
    EXPECT_EQ(t.inb, 0);
    EXPECT_TRUE(w->ib[3]->isVisible());
}

TEST_F(BillardTest, PowerZeroPassesTheTurn)
{
    billard* w = open();
    ASSERT_TRUE(w);
    spread(w);
    w->sli[2]->setValue(0);
    shoot(w, 6000, 3000);
    EXPECT_EQ(roll(w), 1);
    EXPECT_FLOAT_EQ(w->carom().b[0].x, 2000);
    EXPECT_EQ(w->carom().inb, 1);
}

TEST_F(BillardTest, PreviewDotsAfterTheRestRedrawnAfterAMove)
{
    billard* w = open();
    ASSERT_TRUE(w);
    spread(w);
    w->thlp->setChecked(true);
    w->table->startRecording();
    aim(w, 2000, 3000);  // no length yet
    emit w->table->mouseMove(Qt::LeftButton, 0, 5000, 3200);
    EXPECT_EQ(w->Timer2->interval(), 300);
    EXPECT_EQ(dots(w->table), 0);  // nothing before the pointer has rested
    w->Timer2->fire();  // 300 ms later
    EXPECT_EQ(w->Timer2->interval(), 1);
    EXPECT_EQ(dots(w->table), 30);
    int ticks = 1;
    while (w->Timer2->isRunning() && ticks < 50000) {
        w->Timer2->fire();
        ++ticks;
    }
    EXPECT_EQ(dots(w->table), 30 * ticks);
    const auto firstDot = std::find_if(w->table->recorded().begin(), w->table->recorded().end(),
                                       [](const platform::DrawOp& op) { return op.kind == platform::DrawOp::Point; });
    EXPECT_EQ(firstDot->colour, 0x800000u);  // the blue cue ball first, dark blue
    // The table did not move.
    EXPECT_FLOAT_EQ(w->carom().b[0].x, 2000);
    EXPECT_EQ(w->carom().b[0].speed, 0);
    EXPECT_FALSE(w->Timer1->isRunning());
    // A move under 4 twips leaves the preview alone; a longer one re-arms it and it starts afresh.
    emit w->table->mouseMove(Qt::LeftButton, 0, 5002, 3201);
    EXPECT_EQ(w->Timer2->interval(), 0);
    w->table->startRecording();
    emit w->table->mouseMove(Qt::LeftButton, 0, 5000, 2500);
    EXPECT_EQ(w->Timer2->interval(), 300);
    w->Timer2->fire();
    ASSERT_GE(w->table->recorded().size(), 2u);
    EXPECT_EQ(w->table->recorded()[0].kind, platform::DrawOp::Cls);
    EXPECT_EQ(w->table->recorded()[1].kind, platform::DrawOp::Point);
    EXPECT_LT(w->table->recorded()[1].y1, 3000);  // now upwards
    // Without "Help" nothing is armed, and a release stops a preview.
    w->thlp->setChecked(false);
    emit w->table->mouseMove(Qt::LeftButton, 0, 6000, 2500);
    EXPECT_EQ(w->Timer2->interval(), 0);
    w->thlp->setChecked(true);
    emit w->table->mouseMove(Qt::LeftButton, 0, 6100, 2500);
    emit w->table->mouseUp(Qt::LeftButton, 0, 6100, 2500);
    EXPECT_EQ(w->Timer2->interval(), 0);
    EXPECT_TRUE(w->Timer1->isRunning());
}

TEST_F(BillardTest, ComingBackKeepsTheGame)
{
    billard* w = open();
    ASSERT_TRUE(w);
    shell::set_param("init", "billard0", "5");  // not read again on the way back
    const auto before = w->carom().b;
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w->carom().b[i].x, before[i].x);
        EXPECT_EQ(w->carom().b[i].y, before[i].y);
    }
    EXPECT_EQ(w->lhsc[0]->text(), "0");
}

TEST_F(BillardTest, LeRetzShowsTheOtherTableAndClosesThisOne)
{
    shell::register_window("billard1", [] { return new shell::ToolWindow("billard1", "Billard \"Le Retz\""); });
    billard* w = open();
    ASSERT_TRUE(w);
    QPointer<billard> guard(w);
    w->Command6->click();
    EXPECT_NE(shell::open_window("billard1"), nullptr);
    EXPECT_TRUE(!guard || guard->isUnloaded());
    if (auto* other = shell::open_window("billard1"))
        other->close();
}

TEST_F(BillardTest, ClosingStopsTheShot)
{
    billard* w = open();
    ASSERT_TRUE(w);
    spread(w);
    shoot(w, 6000, 3000);
    ASSERT_TRUE(w->Timer1->isRunning());
    w->Command2->click();
    EXPECT_TRUE(w->isUnloaded());
    EXPECT_FALSE(w->Timer1->isRunning());
}

}  // namespace
