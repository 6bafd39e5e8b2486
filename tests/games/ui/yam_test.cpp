// The Yam window: holds and their colours, rolls that launch the free dice only and end after
// the third, rows scored at any moment (a rolling die counts 0), the end of a turn and of a
// game with the best score, and the rolling die control's timers.
#include "games/ui/yam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "games/program_random.h"
#include "games/ui/des.h"
#include "games/ui/game_timer.h"
#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using games::yam;

class YamWindow : public testsupport::ProgramFolderTest {
protected:
    yam* open()
    {
        auto* w = new yam();
        w->show();
        return w;
    }
    // Rolls die i to rest through its own timer steps.
    static void settle(games::des* die)
    {
        die->model().rollTimeElapsed = true;
        for (int k = 0; k < 20000 && die->rolling(); ++k)
            die->Timer1()->fire();
        ASSERT_FALSE(die->rolling());
    }
    // Puts chosen values on the dice (as if they had stopped there).
    static void show(yam* w, std::array<int, 5> values)
    {
        for (int i = 0; i < 5; ++i) {
            w->d[i]->model().value = values[static_cast<std::size_t>(i)];
            w->d[i]->model().rolling = false;
        }
    }
};

TEST_F(YamWindow, HoldsRollsAndDiceValues)
{
    shell::set_param("yam", "hs", "212");
    yam* w = open();
    EXPECT_EQ(w->tf[19]->text(), "212");
    games::seed_program_source(7);
    const QColor free = w->lr[2]->palette().color(QPalette::Window);
    w->toggle_hold(2);
    EXPECT_TRUE(w->held(2));
    EXPECT_EQ(w->lr[2]->palette().color(QPalette::WindowText), free);  // colours swapped
    QTest::mouseClick(w->lr[2], Qt::LeftButton);
    EXPECT_FALSE(w->held(2));

    // A die held before it ever rolled is not launched, and the roll does not wait for it.
    w->toggle_hold(4);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->rolls(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(w->d[i]->rolling()) << i;
    EXPECT_FALSE(w->d[4]->rolling());
    for (int i = 0; i < 4; ++i) {
        settle(w->d[i]);
        EXPECT_EQ(w->lr[i]->text(), QString::number(w->d[i]->value()));
        EXPECT_GE(w->d[i]->value(), 1);
    }
    EXPECT_TRUE(w->lr[4]->text().isEmpty());
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->rolls(), 3);
    EXPECT_FALSE(w->Command1->isEnabled());
}

TEST_F(YamWindow, RowsScoreTheDiceShownAndEndTheTurn)
{
    yam* w = open();
    // Every die held: nothing is launched, and the roll still counts.
    for (int i = 0; i < 5; ++i)
        w->toggle_hold(i);
    w->roll();
    EXPECT_EQ(w->rolls(), 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(w->d[i]->rolling());
        w->toggle_hold(i);
    }
    show(w, {3, 3, 3, 3, 3});
    w->toggle_hold(1);
    w->lr[0]->setText("3");
    QTest::mouseClick(w->tf[13], Qt::LeftButton);  // "Full" needs exactly three and two
    EXPECT_EQ(w->tf[13]->text(), "0");
    EXPECT_FALSE(w->tf[13]->isEnabled());
    EXPECT_FALSE(w->held(1));
    EXPECT_TRUE(w->lr[0]->text().isEmpty());
    EXPECT_EQ(w->rolls(), 0);
    QTest::mouseClick(w->tf[13], Qt::LeftButton);  // a scored row takes no second click
    EXPECT_EQ(w->tf[13]->text(), "0");
    QTest::mouseClick(w->tf[16], Qt::LeftButton);
    EXPECT_EQ(w->tf[16]->text(), "50");
    QTest::mouseClick(w->tf[2], Qt::LeftButton);
    EXPECT_EQ(w->tf[2]->text(), "15");
    EXPECT_EQ(w->tf[6]->text(), "15");
    EXPECT_EQ(w->tf[17]->text(), "50");
    EXPECT_EQ(w->tf[18]->text(), "65");

    // While dice roll they count 0.
    w->d[0]->launch();
    w->d[1]->launch();
    QTest::mouseClick(w->tf[10], Qt::LeftButton);
    EXPECT_EQ(w->tf[10]->text(), "9");

    // A number typed into an open row counts until the row is scored.
    w->tf[0]->setText("60");
    EXPECT_EQ(w->tf[6]->text(), "75");
    EXPECT_EQ(w->tf[7]->text(), "30");
    EXPECT_EQ(w->tf[8]->text(), "105");
}

TEST_F(YamWindow, GameOverKeepsABetterBestOnly)
{
    const struct {
        const char* best;
        const char* stored;  // what stays stored; nothing: the new total
    } cases[] = {{"9999", "9999"}, {"0", nullptr}};
    for (const auto& [best, stored] : cases) {
        shell::set_param("yam", "hs", best);
        yam* w = open();
        show(w, {6, 6, 6, 6, 6});
        for (int row : {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16})
            w->score_row(row);
        // 30 (sixes) + (-30 + 30 + 0 + 0 + 0 + 30 + 40 + 50)
        EXPECT_EQ(w->tf[18]->text(), "150");
        EXPECT_FALSE(w->Command1->isEnabled());
        EXPECT_EQ(shell::get_param("yam", "hs"), stored ? QString(stored) : QString("150"));
        EXPECT_EQ(w->tf[19]->text(), stored ? QString(stored) : QString("150"));
        // A new game opens every row again.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        EXPECT_TRUE(w->Command1->isEnabled());
        EXPECT_TRUE(w->tf[0]->text().isEmpty());
        EXPECT_TRUE(w->tf[0]->isEnabled());
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        EXPECT_EQ(shell::get_param("yam", "hs"), "0");
        delete w;
    }
}

TEST_F(YamWindow, DieTimersStopAtRestWithItsValue)
{
    yam* w = open();
    games::des* die = w->d[0];
    int reported = -1;
    QObject::connect(die, &games::des::stopped, [&](int v) { reported = v; });
    die->launch();
    EXPECT_EQ(die->value(), 0);
    EXPECT_TRUE(die->Timer1()->isRunning());
    // The roll time comes from Timer2 (or has passed at once when drawn as 0).
    if (die->model().rollTimeMs > 0) {
        EXPECT_EQ(die->Timer2()->interval(), die->model().rollTimeMs);
        die->Timer2()->fire();
        EXPECT_FALSE(die->Timer2()->isEnabled());
    }
    EXPECT_TRUE(die->model().rollTimeElapsed);
    for (int k = 0; k < 20000 && die->rolling(); ++k)
        die->Timer1()->fire();
    EXPECT_FALSE(die->Timer1()->isEnabled());
    EXPECT_EQ(reported, die->value());
    EXPECT_EQ(w->lr[0]->text(), QString::number(reported));
    // A resize draws a new colour and orientation without stopping a roll.
    die->launch();
    die->resize(140, 140);
    EXPECT_TRUE(die->rolling());
}

}  // namespace
