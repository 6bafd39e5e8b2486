// The gravitation games window: the panel and its buttons per game, the aim with the mouse
// (any button, not from a sprite), counters shown and kept across a reopening, the sprites,
// explosion and pendulum drawn from the games' state, the trace cleared by a new game, and the
// pale shell and planets seen on their backgrounds.
#include "games/ui/jeux.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "games/ui/game_timer.h"
#include "games/ui/register_windows.h"
#include "games/ui/sprite.h"
#include "platform/ui/canvas.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"
#include "game_window_test.h"

namespace {

using games::jeux;

class JeuxTest : public testsupport::ProgramFolderTest {
protected:
    // The window with its timer stopped: the tests drive the ticks.
    jeux* open()
    {
        QDir().mkpath(file("sounds"));
        for (const char* name : {"TON.WAV", "BGDIE.WAV", "HITFLOOR.WAV", "BOING.WAV"})
            QFile(file(QStringLiteral("sounds/") + QLatin1String(name))).open(QIODevice::WriteOnly);
        shell::set_son_actif(true);
        auto* w = new jeux();
        w->Timer1->setEnabled(false);
        w->show();
        QApplication::processEvents();
        return w;
    }

    static void ticks(jeux* w, int n)
    {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(w->Timer1->fire());
    }

    static QPoint pixel(double x, double y) { return QPoint(qRound(x / 15), qRound(y / 15)); }

    static QStringList played()
    {
        QStringList names;
        for (const QString& path : testsupport::recorded().played)
            names << path.section(QLatin1Char('/'), -1);
        return names;
    }
};

TEST_F(JeuxTest, PanelButtonsAndCountersPerGame)
{
    jeux* w = open();
    EXPECT_EQ(w->windowTitle(), "Jeux sur la Gravitation");
    EXPECT_EQ(w->cj[1]->text(), "Sous-marins");
    EXPECT_EQ(w->cj[2]->geometry(), QRect(230, 4, 108, 20));  // 3450, 60, 1620 x 300 twips
    EXPECT_EQ(w->Command4->text(), "OFF");
    struct Case {
        int game;
        int panelPx;
        bool counters;
    };
    const Case cases[] = {{1, 113, true}, {2, 31, false}, {3, 31, false}, {0, 31, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        QTest::mouseClick(w->cj[static_cast<std::size_t>(c.game)], Qt::LeftButton);
        EXPECT_EQ(w->engine().jeu, c.game);
        EXPECT_EQ(w->ifj->height(), c.panelPx);
        EXPECT_EQ(w->raz->isVisibleTo(w), c.counters);
        EXPECT_EQ(w->la->isVisibleTo(w), c.counters);
    }
    // In game 1 the panel shows the sea's surface and the ship rides on its lower edge, over it.
    QTest::mouseClick(w->cj[1], Qt::LeftButton);
    EXPECT_EQ(w->sm1->geometry().bottom() + 1, w->ifj->geometry().bottom() + 1);
    const QObjectList order = w->zone->children();
    EXPECT_LT(order.indexOf(w->ifj), order.indexOf(w->sm1));
    EXPECT_NE(w->ifj->image().pixel(5, 5), w->ifj->image().pixel(5, 110));  // sky over sea
}

// The share of the pixels just around `piece` (a ring 2 to 4 pixels outside it) on which its
// middle colour has a contrast of at least 3:1, in the window as drawn.
double contrastingShare(jeux* w, const QWidget* piece)
{
    const QImage shot = w->grab().toImage();
    const QRect r(piece->mapTo(w, QPoint(0, 0)), piece->size());
    const QColor colour = shot.pixelColor(r.center());
    int pixels = 0, contrasting = 0;
    for (int gap = 2; gap <= 4; ++gap) {
        const QRect ring = r.adjusted(-gap, -gap, gap, gap);
        for (int x = ring.left(); x <= ring.right(); ++x)
            for (int y = ring.top(); y <= ring.bottom(); ++y) {
                if (x != ring.left() && x != ring.right() && y != ring.top() && y != ring.bottom())
                    continue;
                ++pixels;
                contrasting += testsupport::contrast(colour, shot.pixelColor(x, y)) >= 3 ? 1 : 0;
            }
    }
    return double(contrasting) / pixels;
}

TEST_F(JeuxTest, PaleShellAndPlanetsShowOnTheirBackgrounds)
{
    jeux* w = open();
    games::Gravitation& g = w->engine();
    // Game 0: a shell in the middle of the sky.
    QTest::mouseClick(w->cj[0], Qt::LeftButton);
    g.plColor[2] = 0;
    g.pl[2].left = g.W / 2;
    g.pl[2].top = g.H / 3;
    g.pl[2].visible = true;
    w->sync();
    ASSERT_TRUE(w->pl[2]->isVisibleTo(w));
    EXPECT_GE(contrastingShare(w, w->pl[2]), 0.9);
    // Game 2: both planets, where the layout drew them.
    QTest::mouseClick(w->cj[2], Qt::LeftButton);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(w->pl[static_cast<std::size_t>(i)]->isVisibleTo(w));
        EXPECT_EQ(g.plColor[static_cast<std::size_t>(i)], 0);  // pale yellow
        EXPECT_GE(contrastingShare(w, w->pl[static_cast<std::size_t>(i)]), 0.9);
    }
}

TEST_F(JeuxTest, ResizeStretchesThePanelOnly)
{
    jeux* w = open();
    const QPoint tank = w->tank->pos(), cannon = w->pl[0]->pos();
    w->setFixedSize(w->width() + 120, w->height() + 60);
    QApplication::processEvents();
    EXPECT_EQ(w->ifj->width(), w->width());
    EXPECT_EQ(w->ifj->height(), 31);
    EXPECT_EQ(w->tank->pos(), tank);
    EXPECT_EQ(w->pl[0]->pos(), cannon);
    EXPECT_EQ(w->cj[3]->pos(), QPoint(342, 4));
    EXPECT_DOUBLE_EQ(w->engine().W, w->width() * 15.0);
}

TEST_F(JeuxTest, AimWithAnyButtonButNotFromASprite)
{
    jeux* w = open();
    QWindow* window = w->windowHandle();
    games::Gravitation& g = w->engine();
    g.tank.left = 6000;
    w->sync();

    // A press on the tank goes to the tank: no aim, and its release fires nothing.
    const QPoint onTank = w->tank->geometry().center();
    ASSERT_TRUE(w->tank->opaqueAt(onTank - w->tank->pos()));
    QTest::mousePress(window, Qt::LeftButton, {}, onTank);
    EXPECT_EQ(g.etat_tir, -1);
    QTest::mouseRelease(window, Qt::LeftButton, {}, onTank);
    EXPECT_EQ(g.etat_tir, -1);
    EXPECT_TRUE(played().isEmpty());

    // The right button aims from the cannon: the blue line follows, the release fires.
    const QPoint from = pixel(g.pl[0].left, g.pl[0].top);
    QTest::mousePress(window, Qt::RightButton, {}, from + QPoint(40, -10));
    EXPECT_EQ(g.etat_tir, -2);
    QTest::mouseMove(window, from + QPoint(100, -100));
    ASSERT_EQ(w->zone->lineElements().size(), 3u);
    const platform::LineElement lb = w->zone->lineElements()[0];
    EXPECT_TRUE(lb.visible);
    EXPECT_EQ(lb.colour, 0xFF0000);
    EXPECT_DOUBLE_EQ(lb.x1, g.pl[0].left);
    EXPECT_EQ(g.vitesse_tir, 4);  // 2121 twips
    QTest::mouseRelease(window, Qt::RightButton, {}, from + QPoint(100, -100));
    EXPECT_EQ(g.etat_tir, 0);
    EXPECT_FALSE(w->zone->lineElements()[0].visible);
    EXPECT_EQ(played(), QStringList{"TON.WAV"});
    EXPECT_TRUE(w->pl[2]->isVisibleTo(w));

    // A press during the shot does nothing.
    QTest::mousePress(window, Qt::LeftButton, {}, from + QPoint(200, 0));
    EXPECT_EQ(g.etat_tir, 0);
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(200, 0));
    EXPECT_EQ(played(), QStringList{"TON.WAV"});
    // Restart makes it ready again.
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(g.etat_tir, -1);
}

TEST_F(JeuxTest, ShotsPerHitShownInTheLocaleAndKeptAcrossAReopening)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    shell::set_param("tir", "tirt", "3");
    shell::set_param("tir", "tirg", "2");
    jeux* w = open();
    EXPECT_EQ(w->la->text(), "1,500");
    // No hit yet: nothing shown.
    QTest::mouseClick(w->raz, Qt::LeftButton);
    EXPECT_EQ(w->la->text(), "");
    EXPECT_EQ(shell::get_param("tir", "tirt"), "0");

    // A hit through the ticks: the tank hit shows its flashing explosion, then the counter.
    games::Gravitation& g = w->engine();
    g.tank.left = 10;
    g.tank.top = g.pl[0].top + 50;
    g.vitesse_cible = 0;
    g.etat_tir = -2;
    g.release();
    g.vitesse_tir = 0;
    g.angle_tir = 0;
    ticks(w, 1);
    EXPECT_TRUE(w->expl1->isVisibleTo(w));
    EXPECT_EQ(w->expl1->size(), QSize(33, 17));
    int flashes = 0;
    bool wasShown = true;
    for (int k = 1; k < games::Gravitation::kFlashTicks; ++k) {
        ticks(w, 1);
        const bool shown = w->expl1->isVisibleTo(w);
        flashes += shown && !wasShown ? 1 : 0;
        wasShown = shown;
    }
    EXPECT_GT(flashes, 5);
    EXPECT_EQ(w->la->text(), "");
    ticks(w, 1);
    EXPECT_FALSE(w->expl1->isVisibleTo(w));
    EXPECT_EQ(w->la->text(), "1,000");
    EXPECT_EQ(played(), (QStringList{"TON.WAV", "HITFLOOR.WAV"}));

    // One more shot, then the window closed and opened again.
    g.etat_tir = -2;
    g.release();
    w->sync();
    EXPECT_EQ(w->la->text(), "2,000");
    w->close();
    QApplication::processEvents();
    jeux* again = open();
    EXPECT_EQ(again->la->text(), "2,000");
    EXPECT_EQ(shell::get_param("tir", "tirt"), "2");
    EXPECT_EQ(shell::get_param("tir", "tirg"), "1");
}

TEST_F(JeuxTest, SeaScoreStoredAtEveryChangeAndKept)
{
    shell::set_param("tir", "sm", "4");
    jeux* w = open();
    QTest::mouseClick(w->cj[1], Qt::LeftButton);
    EXPECT_EQ(w->la->text(), "4");
    games::Gravitation& g = w->engine();
    for (auto& fish : g.sm3)
        fish.left = 1e7;
    g.sm2.top = 1e6;
    const QPoint keel = pixel(g.sm1.left + g.sm1.width / 2, g.sm1.top + g.sm1.height);
    QWindow* window = w->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, keel + QPoint(30, 40));
    QTest::mouseRelease(window, Qt::LeftButton, {}, keel + QPoint(30, 40));
    EXPECT_EQ(played(), QStringList{"BGDIE.WAV"});
    EXPECT_EQ(w->la->text(), "3");
    EXPECT_EQ(shell::get_param("tir", "sm"), "3");
    EXPECT_EQ(w->pl[2]->Color(), 3);
    // The submarine in the charge's way: +5.
    g.sm2.left = g.pos_x - 300;
    g.sm2.top = g.pos_y;
    ticks(w, 1);
    EXPECT_TRUE(w->expl->isVisibleTo(w));
    EXPECT_EQ(w->la->text(), "8");
    EXPECT_EQ(shell::get_param("tir", "sm"), "8");
    EXPECT_EQ(played(), (QStringList{"BGDIE.WAV", "HITFLOOR.WAV"}));
    w->close();
    QApplication::processEvents();
    jeux* again = open();
    QTest::mouseClick(again->cj[1], Qt::LeftButton);
    EXPECT_EQ(again->la->text(), "8");
    // The reset clears the sea's score only.
    shell::set_param("tir", "tirt", "5");
    QTest::mouseClick(again->raz, Qt::LeftButton);
    EXPECT_EQ(again->la->text(), "0");
    EXPECT_EQ(shell::get_param("tir", "sm"), "0");
    EXPECT_EQ(shell::get_param("tir", "tirt"), "5");
}

TEST_F(JeuxTest, CountersNoPlayReachesReadAsZero)
{
    shell::set_param("tir", "sm", "-9223372036854775808");
    shell::set_param("tir", "tirt", "9223372036854775807");
    jeux* w = open();
    EXPECT_EQ(w->engine().tirs, 0);
    QTest::mouseClick(w->cj[1], Qt::LeftButton);
    EXPECT_EQ(w->engine().score, 0);
    EXPECT_EQ(w->la->text(), "0");
}

TEST_F(JeuxTest, PendulumDrawnWithItsTraceUntilTheGameIsChosenAgain)
{
    jeux* w = open();
    QTest::mouseClick(w->cj[3], Qt::LeftButton);
    games::Gravitation& g = w->engine();
    const auto& lines = w->zone->lineElements();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].visible);
    EXPECT_EQ(lines[1].colour, 0x0000FF);
    EXPECT_EQ(lines[1].widthPx, 2);
    QWindow* window = w->windowHandle();
    const QPoint pivot = pixel(g.pivotX(), g.pivotY());
    QTest::mousePress(window, Qt::LeftButton, {}, pivot + QPoint(150, 40));
    QTest::mouseMove(window, pivot + QPoint(160, -30));
    EXPECT_FALSE(w->zone->lineElements()[0].visible);  // no aim line
    EXPECT_NEAR(w->zone->lineElements()[2].x2, (pivot.x() + 160) * 15.0, 15);
    QTest::mouseRelease(window, Qt::LeftButton, {}, pivot + QPoint(160, -30));
    w->zone->startRecording();
    ticks(w, 30);
    int points = 0;
    for (const platform::DrawOp& op : w->zone->recorded())
        points += op.kind == platform::DrawOp::Point && op.colour == 0 ? 1 : 0;
    EXPECT_GT(points, 30);
    EXPECT_DOUBLE_EQ(w->zone->lineElements()[2].x2, g.tipX);
    const platform::DrawOp& last = w->zone->recorded().back();
    const QPoint lastPx(static_cast<int>(last.x1 / 15), static_cast<int>(last.y1 / 15));
    ASSERT_TRUE(w->zone->image().rect().contains(lastPx));
    EXPECT_EQ(w->zone->image().pixelColor(lastPx), QColor(Qt::black));  // the trace stays
    // Choosing the game again clears the trace and poses a new pendulum at rest.
    QTest::mouseClick(w->cj[3], Qt::LeftButton);
    EXPECT_EQ(w->zone->recorded().back().kind, platform::DrawOp::Cls);
    EXPECT_EQ(g.etat_tir, -1);
}

TEST_F(JeuxTest, SatelliteCrashThenBackAtTheLaunchPoint)
{
    jeux* w = open();
    QTest::mouseClick(w->cj[2], Qt::LeftButton);
    games::Gravitation& g = w->engine();
    EXPECT_EQ(w->pl[0]->Color(), w->pl[1]->Color());
    const QPoint launch = w->sat1->pos();
    g.etat_tir = -2;
    g.release();
    g.pos_x = g.pl[1].left + 10;
    g.pos_y = g.pl[1].top + 50;
    ticks(w, 1);
    EXPECT_TRUE(w->expl->isVisibleTo(w));
    EXPECT_EQ(w->expl->size(), QSize(37, 25));
    EXPECT_TRUE(played().isEmpty());  // the second planet: no sound
    ticks(w, 101);
    EXPECT_FALSE(w->expl->isVisibleTo(w));
    EXPECT_EQ(w->sat1->pos(), launch);
}

TEST_F(JeuxTest, OpenedFromTheLauncherOffClosesAndStopsTheTimer)
{
    games::register_windows();
    auto* w = qobject_cast<jeux*>(shell::show_window(QStringLiteral("jeux")));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Timer1->isRunning());
    games::GameTimer* timer = w->Timer1;
    w->Command4->click();
    EXPECT_TRUE(w->isUnloaded());
    EXPECT_FALSE(timer->isRunning());
}

}  // namespace
