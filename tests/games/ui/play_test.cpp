// The game windows played as a user plays them: opened from the launcher, started and played
// with mouse and keys, their own timers left to run; each test waits for what a player sees.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "games/ui/alien.h"
#include "games/ui/game_timer.h"
#include "games/ui/register_windows.h"
#include "games/ui/sprite.h"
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
    QTRY_VERIFY_WITH_TIMEOUT(steps > 0 || bullets >= 100, kPlayMs);
    ASSERT_GT(steps, 0) << "no step in " << bullets << " bullets ticks";
    QTRY_VERIFY_WITH_TIMEOUT(w->aliens[0][0]->left() != left, kPlayMs);

    // After the last alien a new wave comes, one level up.
    for (auto& row : game.aliens)
        for (auto& a : row)
            a.alive = false;
    QTRY_COMPARE_WITH_TIMEOUT(w->lblLevel->text(), QStringLiteral("2"), kPlayMs);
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
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (int i = 0; i < games::AliensGame::kBombSlots; ++i)
                if (w->K[i]->isVisible())
                    bomb = i;
            return bomb >= 0;
        }(),
        kPlayMs);
    const double top = w->K[bomb]->top();
    QTRY_VERIFY_WITH_TIMEOUT(w->K[bomb]->top() > top, kPlayMs);
    EXPECT_GT(steps * 20, bullets) << steps << " steps in " << bullets << " bullets ticks";
}

}  // namespace
