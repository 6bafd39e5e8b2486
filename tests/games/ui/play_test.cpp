// The game windows played as a user plays them: opened from the launcher, started and played
// with mouse and keys, their own timers left to run; each test waits for what a player sees.
#include <cmath>

#include <QAccessible>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "games/ui/alien.h"
#include "games/ui/billard.h"
#include "games/ui/des.h"
#include "games/ui/game_timer.h"
#include "games/ui/register_windows.h"
#include "games/ui/sprite.h"
#include "games/ui/yam.h"
#include "platform/ui/canvas.h"
#include "shell/launcher_table.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "game_window_test.h"

namespace {

constexpr int kPlayMs = 60000;  // bound of every wait: far above what a game needs

class Play : public gametest::GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        games::register_windows();
        shell::set_param("init", "os", 1);  // sound on, as the fixture has it
        m_launcher = new shell::Calculator;
        m_launcher->show();
        m_launcher->switch_size();
    }
    void TearDown() override
    {
        if (m_window)
            m_window->close();
        delete m_launcher;
        GameWindowTest::TearDown();
    }

    // Opens the window through its launcher button, shown and active.
    template <class W>
    W* open(const char* name)
    {
        for (const shell::LauncherButton& b : shell::launcher_buttons())
            if (b.window == name)
                m_launcher->cjeux[static_cast<std::size_t>(b.index)]->click();
        auto* w = qobject_cast<W*>(shell::open_window(QString::fromLatin1(name)));
        EXPECT_NE(w, nullptr) << name;
        if (!w)
            return nullptr;
        m_window = w;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    // Runs the event loop until `done` holds; false after the bound. (Qt Test's QTRY macros
    // would return from the test without telling GoogleTest.)
    template <class Done>
    static bool waitFor(Done done)
    {
        return QTest::qWaitFor(done, kPlayMs);
    }
    // Runs the event loop until `done`, calling `play` between turns (a player's moves).
    template <class Done, class Move>
    static bool playUntil(Done done, Move play)
    {
        return QTest::qWaitFor(
            [&] {
                if (done())
                    return true;
                play();
                return false;
            },
            kPlayMs);
    }

    // Where a player clicks a check box: on its box.
    static QPoint indicator(const QCheckBox* box)
    {
        QStyleOptionButton option;
        option.initFrom(box);
        return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    }
    // The window point of a canvas point in the canvas's scale.
    static QPoint at(const platform::Canvas* c, double x, double y)
    {
        return c->mapTo(c->window(), (c->toPixels(x, y) + c->contentsRect().topLeft()).toPoint());
    }
    static int dots(const platform::Canvas* c)
    {
        int n = 0;
        for (const platform::DrawOp& op : c->recorded())
            n += op.kind == platform::DrawOp::Point;
        return n;
    }

    shell::Calculator* m_launcher = nullptr;
    QPointer<QWidget> m_window;
};

TEST_F(Play, AliensStepDropBombsScoreAndComeInWaves)
{
    auto* w = open<games::alien>("alien");
    ASSERT_NE(w, nullptr);
    auto& game = w->game();
    // The step (148 ms at the start) and the bullets (30 ms) run side by side: about five
    // bullets ticks to a step, whatever the speed of the machine.
    int steps = 0, bullets = 0;
    QObject counting;
    QObject::connect(w->tmrMonster, &games::GameTimer::tick, &counting, [&] { ++steps; });
    QObject::connect(w->tmrBulletsMove, &games::GameTimer::tick, &counting, [&] { ++bullets; });
    QTest::mouseClick(w->cmdStart, Qt::LeftButton);
    bullets = 0;

    // The block sweeps sideways.
    const double left = game.aliens[0][0].left;
    ASSERT_TRUE(waitFor([&] { return steps > 0 || bullets >= 100; }));
    ASSERT_GT(steps, 0) << "no step in " << bullets << " bullets ticks";
    ASSERT_TRUE(waitFor([&] { return w->aliens[0][0]->left() != left; }));

    // After the last alien a new wave comes, one level up.
    for (auto& row : game.aliens)
        for (auto& a : row)
            a.alive = false;
    ASSERT_TRUE(waitFor([&] { return w->lblLevel->text() == QLatin1String("2"); })) << w->lblLevel->text().toStdString();
    EXPECT_EQ(game.living(), games::AliensGame::kAliens);
    EXPECT_TRUE(w->aliens[3][11]->isVisible());

    // Rockets fired from under the block hit aliens; the best score is stored at a step.
    const auto firing = [&] {
        if (!game.rockets[0].flying)
            QTest::keyClick(w->Text1, Qt::Key_Space);
        QTest::qWait(20);
    };
    ASSERT_TRUE(playUntil([&] { return shell::get_param("init", "alien").toInt() > 0; }, firing));
    EXPECT_GT(game.points, 0);
    EXPECT_EQ(w->lhsc->text(), shell::get_param("init", "alien"));
    EXPECT_GE(played("HITFLOOR.WAV"), 1);

    // Bombs drop and fall.
    int bomb = -1;
    ASSERT_TRUE(waitFor([&] {
        for (int i = 0; i < games::AliensGame::kBombSlots; ++i)
            if (w->K[i]->isVisible())
                bomb = i;
        return bomb >= 0;
    }));
    const double top = w->K[bomb]->top();
    ASSERT_TRUE(waitFor([&] { return w->K[bomb]->top() > top; }));
    EXPECT_GT(steps * 20, bullets) << steps << " steps in " << bullets << " bullets ticks";
}

TEST_F(Play, BillardPreviewsOnceThePointerRestsAndTheShotEnds)
{
    auto* w = open<games::billard>("billard");
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->thlp, Qt::LeftButton, {}, indicator(w->thlp));  // "Help"
    ASSERT_TRUE(w->thlp->isChecked());
    const auto& table = w->carom();
    const auto shooter = static_cast<std::size_t>(table.inb);
    const games::etat_bille cue = table.b[shooter];
    // A short shot towards the middle of the table: the pointer k twips from the cue ball.
    const double mx = w->table->scaleWidth() / 2 - cue.x, my = w->table->scaleHeight() / 2 - cue.y;
    const double norm = std::max(std::hypot(mx, my), 1.0);
    const auto aim = [&](double k) { return at(w->table, cue.x + k * mx / norm, cue.y + k * my / norm); };

    QElapsedTimer clock;
    clock.start();
    qint64 movedAt = -1, setUpAt = -1;
    QObject watching;
    QObject::connect(w->Timer2, &games::GameTimer::tick, &watching, [&] {
        if (movedAt >= 0 && setUpAt < 0)  // the first tick after the last move sets the preview up
            setUpAt = clock.elapsed();
    });
    w->table->startRecording();
    QWindow* window = w->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, aim(900));
    QTest::mouseMove(window, aim(750));
    QTest::qWait(150);
    // A move before the preview came re-arms it: it starts once the pointer rests.
    QTest::mouseMove(window, aim(600));
    movedAt = clock.elapsed();
    ASSERT_TRUE(waitFor([&] { return setUpAt >= 0 && w->Timer2->interval() == 0; }));
    EXPECT_GE(setUpAt - movedAt, 250) << "the preview came " << setUpAt - movedAt << " ms after the last move";
    EXPECT_GT(dots(w->table), 0);

    QTest::mouseRelease(window, Qt::LeftButton, {}, aim(600));
    EXPECT_TRUE(w->Timer1->isRunning());
    ASSERT_TRUE(waitFor([&] { return !w->Timer1->isRunning(); }));
    EXPECT_FALSE(table.moving());
    EXPECT_NE(w->ib[shooter]->left(), cue.x - table.diam / 2);  // the cue ball went somewhere
}

// What a screen reader asks of a window: its name, and each control's name, value and state.
int readAloud(QAccessibleInterface* a, int depth = 0)
{
    if (!a || depth > 8)
        return 0;
    int asked = 1;
    (void)a->text(QAccessible::Name);
    (void)a->text(QAccessible::Value);
    (void)a->text(QAccessible::Description);
    (void)a->state();
    (void)a->rect();
    for (int i = 0; i < a->childCount(); ++i)
        asked += readAloud(a->child(i), depth + 1);
    return asked;
}

TEST_F(Play, YamDiceStopWhileAScreenReaderAsks)
{
    auto* w = open<games::yam>("yam");
    ASSERT_NE(w, nullptr);
    // A screen reader asks about the window every 250 ms during the whole game. Its questions
    // reach the program over the accessibility bus, which holds the event loop while each one
    // is answered and sent back: 100 ms here, during which no timer of the window can tick.
    int asked = 0;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Yam"));
        asked += readAloud(window);
        QThread::msleep(100);
    });
    reader.start(250);

    std::array<int, 5> stepsAtRollTime{};
    QObject counting;
    for (int i = 0; i < 5; ++i)
        QObject::connect(w->d[i]->Timer2(), &games::GameTimer::tick, &counting,
                         [&stepsAtRollTime, w, i] { stepsAtRollTime[i] = w->d[i]->steps(); });
    for (int roll = 1; roll <= 3; ++roll) {
        SCOPED_TRACE(roll);
        if (roll > 1)
            QTest::mouseClick(w->lr[roll], Qt::LeftButton);  // hold one more die
        stepsAtRollTime.fill(-1);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        std::array<int, 5> rollTime{};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(w->d[i]->rolling(), !w->held(i)) << i;
            rollTime[i] = w->d[i]->model().rollTimeMs;
        }
        ASSERT_TRUE(waitFor([&] {
            for (int i = 0; i < 5; ++i)
                if (w->d[i]->rolling() || w->lr[i]->text().isEmpty())
                    return false;
            return true;
        }));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(w->lr[i]->text(), QString::number(w->d[i]->value())) << i;
            if (w->held(i))
                continue;
            // The die turns by its 10 ms steps however late its timer comes (a timer may fire
            // up to 5 % early): at its roll time it has made that time's steps, and it rests
            // within one turn of its slowest angle (360 steps) after it.
            if (rollTime[i] > 0)
                EXPECT_GE(stepsAtRollTime[i], rollTime[i] * 9 / 100 - 2) << i << ": roll time " << rollTime[i] << " ms";
            EXPECT_LE(w->d[i]->steps() - std::max(stepsAtRollTime[i], 0), 360) << i;
        }
    }
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_GT(asked, 0);
}

}  // namespace
