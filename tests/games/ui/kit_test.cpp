// The games' kit: sprite sizes, transparency and drawing order, the picture sprites' rules,
// the game timer (interval 0, no nested tick, stop and restart from a tick), best scores and
// held keys.

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "games/ui/best_score.h"
#include "games/ui/game_timer.h"
#include "games/ui/key_table.h"
#include "games/ui/sprite.h"
#include "games/ui/sprite_pictures.h"
#include "platform/ui/canvas.h"
#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using namespace games;

class GameKit : public testsupport::ProgramFolderTest {};

TEST_F(GameKit, BallsAre390TwipsWithTransparentCorners)
{
    QWidget host;
    host.show();
    for (int colour = 0; colour < 3; ++colour) {
        bille_c ball(&host, colour);
        ball.show();
        ball.resize(60, 40);  // any size snaps back
        EXPECT_EQ(ball.size(), QSize(26, 26)) << colour;
        EXPECT_FALSE(ball.opaqueAt({0, 0}));
        EXPECT_FALSE(ball.opaqueAt({25, 25}));
        EXPECT_TRUE(ball.opaqueAt({13, 13}));
    }
    // The three colours differ at the centre.
    const QRgb blue = ball_picture(0).pixel(15, 15), red = ball_picture(1).pixel(15, 15),
               green = ball_picture(2).pixel(15, 15);
    EXPECT_GT(qBlue(blue), qRed(blue));
    EXPECT_GT(qRed(red), qBlue(red));
    EXPECT_GT(qGreen(green), qRed(green));
}

TEST_F(GameKit, SpritesPressedOnlyOnOpaquePixels)
{
    platform::Canvas table;
    table.setBorder(false);
    table.resize(200, 200);
    table.show();
    auto* ball = new bille_c(&table, 1);
    ball->setLeftTop(150, 150);  // twips: 10 px
    ball->show();
    QApplication::processEvents();
    int ballPresses = 0, tablePresses = 0;
    QObject::connect(ball, &Sprite::mouseDown, [&] { ++ballPresses; });
    QObject::connect(&table, &platform::Canvas::mouseDown, [&] { ++tablePresses; });
    // Through the window, so that the press goes to the widget under the pointer.
    QWindow* window = table.windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(10 + 13, 10 + 13));  // centre
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(10 + 1, 10 + 1));    // corner
    EXPECT_EQ(ballPresses, 1);
    EXPECT_EQ(tablePresses, 1);
}

TEST_F(GameKit, DrawingOrder)
{
    QWidget host;
    auto* under = new bille_c(&host, 0);
    auto* ship = new subm(&host, 1);     // picture sprites go to the back
    auto* tank = new UserControl2(&host);
    auto* ball = new bille_c(&host, 2);  // balls come to the front
    const QObjectList& order = host.children();  // back to front
    EXPECT_LT(order.indexOf(tank), order.indexOf(under));
    EXPECT_LT(order.indexOf(ship), order.indexOf(under));
    EXPECT_EQ(order.last(), ball);
    under->setColor(1);
    EXPECT_EQ(host.children().last(), under);
}

TEST_F(GameKit, DiscSprites)
{
    QWidget host;
    UserControl1 disc(&host, 2);
    EXPECT_EQ(disc.size(), QSize(26, 26));
    EXPECT_TRUE(disc.opaqueAt({13, 13}));
    const QRgb red = disc.surface().pixel(13, 13);
    EXPECT_EQ(QColor(red), QColor(255, 0, 0));
    int presses = 0;
    QObject::connect(&disc, &Sprite::mouseDown, [&](int button, int, double x, double y) {
        ++presses;
        EXPECT_EQ(button, static_cast<int>(Qt::LeftButton));
        EXPECT_DOUBLE_EQ(x, 13 * 15);
        EXPECT_DOUBLE_EQ(y, 12 * 15);
    });
    disc.show();
    QTest::mouseClick(&disc, Qt::LeftButton, {}, QPoint(13, 12));
    EXPECT_EQ(presses, 1);

    Billep square(&host);
    EXPECT_EQ(square.size(), QSize(13, 13));  // 195 twips when new
    square.setSize(300 * 15, 200 * 15);
    EXPECT_EQ(square.size(), QSize(200, 200));
    EXPECT_TRUE(square.opaqueAt({100, 100}));
    square.setColor(4);  // no such disc: nothing shows
    for (QPoint p : {QPoint(100, 100), QPoint(5, 100), QPoint(100, 195)})
        EXPECT_FALSE(square.opaqueAt(p));
}

TEST_F(GameKit, PictureSpritesKeepTheirPictureSize)
{
    QWidget host;
    const struct {
        int colour;
        QSize twips;
    } sizes[] = {{0, {915, 210}}, {1, {810, 360}}, {2, {330, 180}}, {3, {195, 195}}, {4, {315, 195}}};
    subm sprite(&host);
    for (const auto& s : sizes) {
        sprite.resize(5, 5);
        sprite.setColor(s.colour);
        EXPECT_EQ(sprite.size() * 15, s.twips) << s.colour;
    }
    const QImage before = sprite.surface();
    const QSize size = sprite.size();
    sprite.setColor(5);  // no such picture: unchanged
    EXPECT_EQ(sprite.Color(), 5);
    EXPECT_EQ(sprite.size(), size);
    EXPECT_EQ(sprite.surface(), before);
    UserControl2 tank(&host);
    EXPECT_EQ(tank.size() * 15, QSize(495, 195));
}

TEST_F(GameKit, StretchedPictureRepaintRule)
{
    QWidget host;
    QImage picture(10, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0, 0, 255));
    UserControl3 planet(&host);
    planet.setBounds(0, 0, 1500, 1500);  // no picture yet: nothing painted, no error
    EXPECT_EQ(planet.paints(), 0);
    planet.setPicture(picture);          // same height as last seen: not painted
    EXPECT_EQ(planet.paints(), 0);
    planet.setSize(1500, 3000);          // new height, width as last seen
    EXPECT_EQ(planet.paints(), 0);
    EXPECT_EQ(planet.lastHeight(), 3000);
    planet.setSize(3000, 4500);
    EXPECT_EQ(planet.paints(), 1);
    EXPECT_EQ(planet.surface().size(), QSize(200, 300));
    planet.setSize(4500, 4500);          // width only: no repaint
    EXPECT_EQ(planet.paints(), 1);
    planet.setSize(3000, 6000);          // height only: remembered, not painted
    EXPECT_EQ(planet.paints(), 1);
    EXPECT_EQ(planet.lastHeight(), 6000);
    planet.setSize(4500, 6000);          // then width only: still no repaint
    EXPECT_EQ(planet.paints(), 1);
    planet.setSize(6000, 6001);          // too high: old image kept
    EXPECT_EQ(planet.paints(), 1);
    EXPECT_EQ(planet.surface().size(), QSize(200, 300));
    planet.setSize(1500, 1200);
    EXPECT_EQ(planet.paints(), 2);
}

TEST_F(GameKit, StretchedPictureFollowsItsHostsScale)
{
    // The rule compares sizes in twips: the same size in units after a zoom is a new size.
    platform::Canvas host;
    host.setBorder(false);
    host.resize(400, 300);
    host.setUserScale(0, 0, 6000, 4500);  // one unit is one twip
    QImage picture(10, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0, 0, 255));
    UserControl3 planet(&host);
    planet.setPicture(picture);
    planet.setSize(1500, 1500);
    EXPECT_EQ(planet.paints(), 1);
    EXPECT_EQ(planet.surface().size(), QSize(100, 100));
    planet.setSize(1500, 1500);  // unchanged: no repaint
    EXPECT_EQ(planet.paints(), 1);
    host.setUserScale(0, 0, 3000, 2250);  // everything twice as large
    planet.setSize(1500, 1500);
    EXPECT_EQ(planet.paints(), 2);
    EXPECT_EQ(planet.surface().size(), QSize(200, 200));
    EXPECT_EQ(planet.lastHeight(), 3000);
}

TEST_F(GameKit, TimerIntervalZeroNeverTicks)
{
    QWidget window;
    window.show();
    GameTimer timer(&window, 0);
    int ticks = 0;
    QObject::connect(&timer, &GameTimer::tick, [&] { ++ticks; });
    EXPECT_FALSE(timer.isRunning());
    QTest::qWait(60);
    EXPECT_EQ(ticks, 0);
    timer.setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
    timer.setInterval(0);
    const int seen = ticks;
    QTest::qWait(60);
    EXPECT_EQ(ticks, seen);
}

TEST_F(GameKit, TimerNeverNestsAndStopsFromItsTick)
{
    QWidget window;
    window.show();
    GameTimer timer(&window, 1);
    int ticks = 0, nested = 0, depth = 0;
    QObject::connect(&timer, &GameTimer::tick, [&] {
        ++ticks;
        if (++depth > 1)
            ++nested;
        EXPECT_FALSE(timer.fire());  // refused inside a tick
        if (ticks == 1)
            QTest::qWait(50);  // events run inside the tick, as a message box would let them
        if (ticks == 3)
            timer.setEnabled(false);
        --depth;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(nested, 0);
    EXPECT_FALSE(timer.isRunning());
    // Stopped and restarted within one tick: it goes on.
    int more = 0;
    QObject::disconnect(&timer, nullptr, nullptr, nullptr);
    QObject::connect(&timer, &GameTimer::tick, [&] {
        ++more;
        timer.setEnabled(false);
        if (more < 4)
            timer.setEnabled(true);
    });
    timer.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return more >= 4; }, 5000));
    QTest::qWait(30);
    EXPECT_EQ(more, 4);
}

TEST_F(GameKit, TimerKeepsItsCountWhenSetAgainAndCountsAnewOnRestart)
{
    QWidget window;
    window.show();
    {
        // Set again every 30 ms, as a window syncing its timers from another one's tick: the
        // 300 ms tick still comes.
        GameTimer timer(&window, 300);
        int ticks = 0;
        QObject::connect(&timer, &GameTimer::tick, [&] { ++ticks; });
        GameTimer other(&window, 30);
        QObject::connect(&other, &GameTimer::tick, [&] {
            timer.setInterval(300);
            timer.setEnabled(true);
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 30000));
    }
    // A restart counts the interval from then on. `timer` starts just before a reference of the
    // same interval and would tick first; restarted halfway, it ticks after the reference.
    // Due timers fire in the order they fall due, so a late event loop keeps that order.
    GameTimer timer(&window, 300);
    QTimer reference;
    reference.setSingleShot(true);
    reference.start(300);
    QTimer::singleShot(150, &window, [&] { timer.restart(); });
    int order = 0, referenceAt = 0, timerAt = 0;
    QObject::connect(&reference, &QTimer::timeout, [&] { referenceAt = ++order; });
    QObject::connect(&timer, &GameTimer::tick, [&] {
        if (!timerAt)
            timerAt = ++order;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return timerAt > 0 && referenceAt > 0; }, 30000));
    EXPECT_LT(referenceAt, timerAt);
}

TEST_F(GameKit, TimerStopsWhenItsWindowCloses)
{
    auto* window = new QWidget;
    window->show();
    auto* timer = new GameTimer(window, 1);
    int ticks = 0;
    QObject::connect(timer, &GameTimer::tick, [&] { ++ticks; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 5000));
    window->close();
    const int seen = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, seen);
    delete window;
}

TEST_F(GameKit, BestScoresAreWideAndStoredWhenBeaten)
{
    BestScore best("init", "balls");
    EXPECT_EQ(best.value(), 0);
    EXPECT_TRUE(best.offer(40000));
    EXPECT_EQ(shell::get_param("init", "balls"), "40000");
    EXPECT_FALSE(best.offer(40000));  // equal: not stored again
    EXPECT_FALSE(best.offer(12));
    EXPECT_TRUE(best.offer(5000000000LL));
    EXPECT_EQ(best.value(), 5000000000LL);
    shell::set_param("init", "balls", "junk");
    EXPECT_EQ(best.value(), 0);
    best.reset();
    EXPECT_EQ(shell::get_param("init", "balls"), "0");
}

TEST_F(GameKit, HeldKeysIgnoreAutoRepeat)
{
    KeyTable keys;
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    EXPECT_TRUE(keys.press(&down));
    EXPECT_FALSE(keys.release(&repeatUp));
    EXPECT_TRUE(keys.held(Qt::Key_Up));
    EXPECT_FALSE(keys.press(&repeatDown));
    EXPECT_TRUE(keys.release(&up));
    EXPECT_FALSE(keys.held(Qt::Key_Up));
    EXPECT_FALSE(keys.any());
}

}  // namespace
