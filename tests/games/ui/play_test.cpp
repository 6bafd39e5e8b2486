// The game windows played as a user plays them: opened from the launcher, started and played
// with mouse and keys, their own timers left to run; each test waits for what a player sees.
#include <cmath>
#include <functional>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <fstream>

#include "games/five.h"
#include "games/ui/alien.h"
#include "games/ui/ballistic.h"
#include "games/ui/balls.h"
#include "games/ui/balls1.h"
#include "games/ui/billard.h"
#include "games/ui/billard1.h"
#include "games/ui/billard2.h"
#include "games/ui/blocs.h"
#include "games/ui/bricks.h"
#include "games/ui/cit.h"
#include "games/ui/des.h"
#include "games/ui/fusee.h"
#include "games/ui/jeux.h"
#include "games/ui/jeux1.h"
#include "games/ui/jeux2.h"
#include "games/ui/lceb.h"
#include "games/ui/tictac.h"
#include "games/ui/game_timer.h"
#include "games/ui/register_windows.h"
#include "games/ui/sprite.h"
#include "games/ui/yam.h"
#include "platform/textfile.h"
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
    // The point of a canvas, in the canvas's scale, on the canvas and on its window.
    static QPoint on(const platform::Canvas* c, double x, double y)
    {
        return (c->toPixels(x, y) + c->contentsRect().topLeft()).toPoint();
    }
    static QPoint at(const platform::Canvas* c, double x, double y) { return c->mapTo(c->window(), on(c, x, y)); }
    // A drag with the left button from `from` to `to` on the window, as a player aims.
    static void drag(QWidget* w, QPoint from, QPoint to)
    {
        QWindow* window = w->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, (from + to) / 2);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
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

// Puts the focus on each push button of game window `w` in turn (a click no longer gives it, a
// program still may) and presses `key` through the window system, as the keyboard does; `took`
// is asked before the key for a check, after it, that the game took it.
void keyOnEachButton(QWidget* w, Qt::Key key, const std::function<std::function<bool()>()>& took)
{
    const QPointer<QWidget> window(w);
    const auto buttons = w->findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (QPushButton* b : buttons) {
        if (!b->isVisible() || !b->isEnabled())
            continue;
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
        b->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        const std::function<bool()> check = took();
        QTest::keyClick(w->windowHandle(), key);
        QApplication::processEvents();
        ASSERT_TRUE(window && window->isVisible()) << "the key closed the window";
        EXPECT_TRUE(check());
    }
}

int flyingRockets(const games::AliensGame& game)
{
    int n = 0;
    for (const auto& r : game.rockets)
        n += r.flying;
    return n;
}

// The keys a game uses reach the game whatever button has the focus; a button clicked with the
// mouse leaves the focus where it was, so a key after it is no second click.
TEST_F(Play, GameKeysReachTheGameWhateverButtonHasTheFocus)
{
    {
        SCOPED_TRACE("alien: Space fires");
        auto* w = open<games::alien>("alien");
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w->cmdStart, Qt::LeftButton);
        // A still picture: the rockets fired stay in the air.
        w->tmrMonster->setEnabled(false);
        w->tmrBulletsMove->setEnabled(false);
        ASSERT_NO_FATAL_FAILURE(keyOnEachButton(w, Qt::Key_Space, [w] {
            const int before = flyingRockets(w->game());
            return [w, before] { return flyingRockets(w->game()) == before + 1; };
        }));
        w->close();
    }
    {
        SCOPED_TRACE("blocs: Space is no game key and presses no button");
        auto* w = open<games::blocs>("blocs");
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w->cmdPause, Qt::LeftButton);
        QTest::mouseClick(w->cmdPause, Qt::LeftButton);
        ASSERT_TRUE(w->tmrFall->isEnabled());
        EXPECT_FALSE(qobject_cast<QAbstractButton*>(w->focusWidget()));
        QTest::keyClick(w->windowHandle(), Qt::Key_Space);
        EXPECT_TRUE(w->tmrFall->isEnabled()) << "Space pressed \"Pause\" after its click";
        ASSERT_NO_FATAL_FAILURE(keyOnEachButton(w, Qt::Key_Space, [w] {
            return [w] { return w->tmrFall->isEnabled() && w->cmdPause->text() == QLatin1String("Pause"); };
        }));
    }
}

// Aliens played with the focus put on "OFF": Space fires all the same, the rockets fly on the
// game's timers and hit.
TEST_F(Play, AliensFireWithTheFocusOnOff)
{
    auto* w = open<games::alien>("alien");
    ASSERT_NE(w, nullptr);
    const QPointer<QWidget> window(w);
    auto& game = w->game();
    QTest::mouseClick(w->cmdStart, Qt::LeftButton);
    w->Command1->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(playUntil([&] { return !window || game.points > 0; },
                          [&] {
                              if (window && flyingRockets(game) == 0)
                                  QTest::keyClick(w->windowHandle(), Qt::Key_Space);
                              QTest::qWait(20);
                          }));
    ASSERT_TRUE(window) << "Space on \"OFF\" closed the game";
    EXPECT_GT(game.points, 0);
    EXPECT_EQ(w->focusWidget(), w->Command1);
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

    // The preview comes once the pointer has rested for its delay (300 ms). A reference of that
    // delay starts with the first move; a second move halfway re-arms the preview, so it comes
    // after the reference. Due timers fire in the order they fall due, so a late event loop
    // keeps that order.
    int order = 0, referenceAt = 0, setUpAt = 0;
    bool movedAgain = false;
    QObject watching;
    QObject::connect(w->Timer2, &games::GameTimer::tick, &watching, [&] {
        if (!setUpAt)  // the first tick sets the preview up
            setUpAt = ++order;
    });
    w->table->startRecording();
    QWindow* window = w->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, aim(900));
    QTest::mouseMove(window, aim(750));
    QTimer reference;
    reference.setSingleShot(true);
    QObject::connect(&reference, &QTimer::timeout, &watching, [&] { referenceAt = ++order; });
    reference.start(300);
    QTimer::singleShot(150, &watching, [&] {
        QTest::mouseMove(window, aim(600));
        movedAgain = true;
    });
    ASSERT_TRUE(waitFor([&] { return movedAgain && setUpAt > 0 && referenceAt > 0 && w->Timer2->interval() == 0; }));
    EXPECT_LT(referenceAt, setUpAt) << "the preview came before the pointer had rested after the last move";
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
    // are answered on the window's event loop, where no timer ticks meanwhile; each answer
    // takes 100 ms here, as a slow exchange over the accessibility bus may.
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
            // The die turns by its 10 ms steps however late its timer comes: at its roll time
            // it has made about that time's steps (the roll-time timer may fire 5 % early, the
            // last steps may be made just after it), and it rests within one turn of its
            // slowest angle (360 steps) after it.
            if (rollTime[i] > 0) {
                EXPECT_GE(stepsAtRollTime[i], rollTime[i] * 85 / 1000 - 5) << i << ": roll time " << rollTime[i] << " ms";
            }
            EXPECT_LE(w->d[i]->steps() - std::max(stepsAtRollTime[i], 0), 360) << i;
        }
    }
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_GT(asked, 0);
}

TEST_F(Play, BallisticTargetDriftsAndAShotLandsAndIsCounted)
{
    auto* w = open<games::ballistic>("ballistic");
    ASSERT_NE(w, nullptr);
    const QPointF target(w->sat->left(), w->sat->top());
    ASSERT_TRUE(waitFor([&] { return QPointF(w->sat->left(), w->sat->top()) != target; }));

    // A shot at the middle of the area flies, lands, shows its impact for a second, is counted.
    QTest::mouseClick(w->area, Qt::LeftButton, {}, on(w->area, 4000, 3000));
    EXPECT_TRUE(w->game.shotRunning);
    ASSERT_TRUE(waitFor([&] { return w->ex->isVisible(); }));
    ASSERT_TRUE(waitFor([&] { return !w->game.shotRunning && !w->ex->isVisible(); }));
    EXPECT_EQ(w->game.shots, 1);
    EXPECT_EQ(w->sc->text(), QStringLiteral("%1 %").arg(w->game.hitRate()));
    EXPECT_EQ(played("HITFLOOR.WAV") + played("BOING.WAV"), 1);
}

TEST_F(Play, BallsGroupGoesBallByBallAndScores)
{
    auto* w = open<games::balls>("balls");
    ASSERT_NE(w, nullptr);
    int k = 0;
    while (k < games::kGroupCells && w->game().group(k).size() < 3)
        ++k;
    ASSERT_LT(k, games::kGroupCells) << "a new grid always has a group of three";
    const auto group = w->game().group(k);
    QTest::mouseClick(w, Qt::LeftButton, {}, games::balls::cellRect(k).center());
    EXPECT_TRUE(w->removing());
    ASSERT_TRUE(waitFor([&] { return !w->removing(); }));
    const auto points = games::group_points(static_cast<long long>(group.size()));
    EXPECT_EQ(w->game().score, points);
    EXPECT_EQ(w->sc->text(), QString::number(points));
    EXPECT_EQ(shell::get_param("init", "balls"), QString::number(points));
}

TEST_F(Play, ChainRollsAndAShotFlies)
{
    auto* w = open<games::balls1>("balls1");
    ASSERT_NE(w, nullptr);
    auto& game = w->game();
    const double head = game.headX;
    ASSERT_TRUE(waitFor([&] { return game.headX != head; }));

    // Aimed straight up from the shooter and fired: the shot flies until it leaves the window
    // or joins the chain, and the shooter is loaded again.
    const double x = game.shooterCentreX(), y = game.shooterCentreY();
    drag(w, at(w->field, x, y - 600), at(w->field, x, y - 1200));
    EXPECT_TRUE(game.shotFlying);
    EXPECT_TRUE(w->Timer2->isRunning());
    const double shotTop = w->ib[0]->top();
    ASSERT_TRUE(waitFor([&] { return !game.shotFlying || w->ib[0]->top() < shotTop - 500; }));
    ASSERT_TRUE(waitFor([&] { return !game.shotFlying; }));
    EXPECT_FALSE(w->Timer2->isRunning());
    EXPECT_DOUBLE_EQ(game.shooterCentreX(), x);
    EXPECT_DOUBLE_EQ(game.shooterCentreY(), y);
}

TEST_F(Play, RetzBallRollsToRestAndTheNextComes)
{
    auto* w = open<games::billard1>("billard1");
    ASSERT_NE(w, nullptr);
    const auto& table = w->retz();
    ASSERT_EQ(table.cur_ball, 1);
    const games::etat_bille ball = table.b[1];
    const double mx = w->table->scaleWidth() / 2 - ball.x, my = w->table->scaleHeight() / 2 - ball.y;
    const double norm = std::max(std::hypot(mx, my), 1.0);
    drag(w, at(w->table, ball.x + 700 * mx / norm, ball.y + 700 * my / norm),
         at(w->table, ball.x + 600 * mx / norm, ball.y + 600 * my / norm));
    EXPECT_TRUE(w->Timer1->isRunning());
    ASSERT_TRUE(waitFor([&] { return !w->Timer1->isRunning(); }));
    EXPECT_FALSE(table.moving());
    EXPECT_EQ(table.cur_ball, 2);
    EXPECT_TRUE(w->ib[2]->isVisible());
    EXPECT_NE(w->ib[1]->left(), ball.x - table.diam / 2);
}

TEST_F(Play, CarromShotRunsItsPassesToRest)
{
    auto* w = open<games::billard2>("billard2");
    ASSERT_NE(w, nullptr);
    const auto& game = w->carrom();
    const games::etat_bille striker = game.d[10];
    // Aimed from the striker towards the middle of the board, pressed where no disc lies.
    const double cx = w->table->scaleWidth() / 2, cy = w->table->scaleHeight() / 2;
    const QPoint press = at(w->table, (striker.x + cx) / 2, (striker.y + cy) / 2);
    ASSERT_EQ(w->table->childAt(w->table->mapFrom(w, press)), nullptr);
    drag(w, press, at(w->table, (striker.x * 2 + cx) / 3, (striker.y * 2 + cy) / 3));
    EXPECT_TRUE(game.shot_running);
    EXPECT_TRUE(w->shot_timer->isRunning());
    ASSERT_TRUE(waitFor([&] { return !game.shot_running; }));
    EXPECT_FALSE(w->shot_timer->isRunning());
    EXPECT_GE(played("TAC.WAV"), 1);  // the striker met the pack
}

TEST_F(Play, BlocsPieceFallsLocksAndTheNextFalls)
{
    auto* w = open<games::blocs>("blocs");
    ASSERT_NE(w, nullptr);
    auto& game = w->game();
    const auto lowest = [&] {
        int y = -99;
        for (const games::BlockPos& b : game.blocks)
            y = std::max(y, b.y);
        return y;
    };
    const auto locked = [&] {
        int n = 0;
        for (int r = 1; r <= games::FallingBlocks::kRows; ++r)
            for (int c = 1; c <= games::FallingBlocks::kColumns; ++c)
                n += game.grid[r][c] != 0;
        return n;
    };
    const int start = lowest();
    ASSERT_TRUE(waitFor([&] { return lowest() > start; }));
    // A right click drops the piece; it locks on the floor and the next one falls.
    QTest::mouseClick(w->TetrisBoard, Qt::RightButton, {}, w->TetrisBoard->rect().center());
    ASSERT_TRUE(waitFor([&] { return locked() == 4; }));
    const int next = lowest();
    ASSERT_TRUE(waitFor([&] { return lowest() > next; }));
    EXPECT_FALSE(game.over);
}

TEST_F(Play, BricksRallyBreaksBricks)
{
    auto* w = open<games::bricks>("bricks");
    ASSERT_NE(w, nullptr);
    auto& game = w->game();
    QTest::mouseClick(w->field, Qt::LeftButton, {}, w->field->rect().center());
    EXPECT_EQ(game.playState, 1);
    EXPECT_TRUE(w->rally->isRunning());
    ASSERT_TRUE(waitFor([&] { return game.score > 0; }));
    EXPECT_EQ(w->panels[2]->text(), QStringLiteral("Score %1").arg(game.score));
}

TEST_F(Play, QuotationClockRunsAndTheSolvedGridFlashes)
{
    const auto pad = [](const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); };
    std::ofstream(file("cit0.txt").toStdString(), std::ios::binary)
        << pad(platform::utf8ToCp1252("Oui."), 100) + pad("Auteur", 100) + pad("", 21);
    auto* w = open<games::cit>("cit");
    ASSERT_NE(w, nullptr);
    const auto& cells = w->game().cells();
    const auto type = [&](bool all) {
        for (int i = 1; i <= w->game().size(); ++i) {
            const auto& cell = cells[static_cast<std::size_t>(i - 1)];
            if (cell.letter && cell.typed != cell.ch) {
                QTest::keyClick(w->l[static_cast<std::size_t>(i)], QChar(cell.ch).toLower().toLatin1());
                if (!all)
                    return;
            }
        }
    };
    // The clock runs from the first letter typed.
    const QString zero = w->s->text();
    type(false);
    ASSERT_TRUE(waitFor([&] { return w->s->text() != zero; }));
    type(true);
    EXPECT_TRUE(w->flashing());
    ASSERT_TRUE(waitFor([&] { return !w->flashing(); }));
    EXPECT_FALSE(w->tm1->isRunning());
    EXPECT_EQ(w->rt->text(), QStringLiteral("1"));
}

TEST_F(Play, RocketFallsCrashesAndTheNextFlightStarts)
{
    auto* w = open<games::fusee>("fusee");
    ASSERT_NE(w, nullptr);
    const double top = w->imgShip->top();
    ASSERT_TRUE(waitFor([&] { return w->imgShip->top() > top; }));
    // Left to fall without thrust, the rocket crashes, costs a point, and flies again.
    ASSERT_TRUE(waitFor([&] { return w->waiting(); }));
    EXPECT_TRUE(w->imgExplod->isVisible());
    ASSERT_TRUE(waitFor([&] { return !w->waiting(); }));
    EXPECT_EQ(w->score, -1);
    EXPECT_EQ(w->ls->text(), QStringLiteral("-1"));
    EXPECT_EQ(shell::get_param("fusee", "ls"), QStringLiteral("-1"));
    EXPECT_FALSE(w->imgExplod->isVisible());
    EXPECT_TRUE(w->Timer1->isRunning());
}

TEST_F(Play, GravitationShellFliesAndIsCounted)
{
    auto* w = open<games::jeux>("jeux");
    ASSERT_NE(w, nullptr);
    auto& g = w->engine();
    ASSERT_EQ(g.jeu, 0);
    // Aimed up and to the side of the cannon, away from the edges.
    const double x = g.pl[0].left, y = g.pl[0].top;
    const double side = x < g.W / 2 ? 1 : -1;
    drag(w, at(w->zone, x + side * 400, y - 400), at(w->zone, x + side * 1500, y - 2500));
    EXPECT_EQ(g.etat_tir, 0);
    ASSERT_TRUE(waitFor([&] { return g.etat_tir == -1; }));
    EXPECT_EQ(g.tirs, 1);
    EXPECT_EQ(shell::get_param("tir", "tirt"), QStringLiteral("1"));
}

TEST_F(Play, OrbitingSatelliteAndAGuess)
{
    auto* w = open<games::jeux1>("jeux1");
    ASSERT_NE(w, nullptr);
    const QPointF start(w->sat1->left(), w->sat1->top());
    ASSERT_TRUE(waitFor([&] { return QPointF(w->sat1->left(), w->sat1->top()) != start; }));
    QTest::mouseClick(w->frame1, Qt::LeftButton, {}, w->frame1->rect().center());
    EXPECT_EQ(w->ess->text(), QStringLiteral("1"));
    EXPECT_FALSE(w->res->text().isEmpty());
    const QPointF later(w->sat1->left(), w->sat1->top());
    ASSERT_TRUE(waitFor([&] { return QPointF(w->sat1->left(), w->sat1->top()) != later; }));
}

TEST_F(Play, SatellitesOpensMaximisedAndASatelliteFlies)
{
    auto* w = open<games::jeux2>("jeux2");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isMaximized());
    // The stars twinkle on their own timer.
    w->area->startRecording();
    ASSERT_TRUE(waitFor([&] { return dots(w->area) > 0; }));
    // Thrown from the satellite along the aim line, it flies and scores its time in flight.
    const double x = w->sat1->left(), y = w->sat1->top();
    drag(w, at(w->area, x, y - 300), at(w->area, x + 200, y - 900));
    EXPECT_TRUE(w->game.inFlight);
    ASSERT_TRUE(waitFor([&] { return w->sat1->left() != x || w->sat1->top() != y; }));
}

TEST_F(Play, NumbersTargetCountsUpAfterANewDraw)
{
    auto* w = open<games::lceb>("lceb");
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Command3, Qt::LeftButton);  // "CLS"
    EXPECT_EQ(played("BEEP1.WAV"), 1);
    QStringList shown;
    ASSERT_TRUE(waitFor([&] {
        if (shown.isEmpty() || shown.back() != w->c[6]->text())
            shown << w->c[6]->text();
        return !w->countUp->isEnabled();
    }));
    EXPECT_GE(shown.size(), 2) << "the count-up showed " << shown.join(' ').toStdString();
    EXPECT_EQ(w->ht->text(), w->c[6]->text());
    const int target = w->c[6]->text().toInt();
    EXPECT_GE(target, 100);
    EXPECT_LE(target, 999);
}

TEST_F(Play, TicTacToeComputerAnswersAMove)
{
    auto* w = open<games::tictac>("tictac");
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Board, Qt::LeftButton, {}, on(w->Board, 7.5, 7.5));
    const auto count = [&](std::uint8_t who) {
        return std::count(w->game().Cells.begin(), w->game().Cells.end(), who);
    };
    EXPECT_EQ(count(five::kUser), 1);
    ASSERT_TRUE(waitFor([&] { return !w->thinking(); }));
    EXPECT_EQ(count(five::kComputer), 1);
    EXPECT_TRUE(w->Board->isEnabled());
}

}  // namespace
