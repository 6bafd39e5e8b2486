// The "Solitaire" window: drags of marbles with the mouse, the first drop, jumps and refused
// drops, the undo and redo buttons and clicks, and a whole solution (found in Python) played by
// drags up to the translated win message, shown once.
#include "games/ui/solitaire.h"

#include <sstream>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/reference_tool.h"
#include "games/ui/register_windows.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using games::solitaire;

class SolitaireTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        games::register_windows();
    }

    static solitaire* open()
    {
        auto* w = qobject_cast<solitaire*>(shell::show_window(QStringLiteral("solitaire")));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    static QPoint centre(int k) { return solitaire::holeCorner(k) + QPoint(16, 16); }

    // Presses on `from`, moves and lets go over `to`.
    static void drag(solitaire* w, int from, int to)
    {
        QTest::mousePress(w, Qt::LeftButton, {}, centre(from));
        EXPECT_EQ(w->dragIndex(), from);
        QTest::mouseMove(w, (centre(from) + centre(to)) / 2);
        QTest::mouseRelease(w, Qt::LeftButton, {}, centre(to));
        EXPECT_EQ(w->dragIndex(), -1);
    }
};

TEST_F(SolitaireTest, FirstDropJumpsAndRefusedDrops)
{
    solitaire* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Solitaire");
    EXPECT_EQ(w->lblMarblesLeft->text(), "33");
    EXPECT_FALSE(w->mnuUndo->isEnabled());
    EXPECT_FALSE(w->mnuRedo->isEnabled());
    // Before the first drop no other hole is free: the marble goes back.
    drag(w, 10, 24);
    EXPECT_EQ(w->lblMarblesLeft->text(), "33");
    drag(w, 24, 24);
    EXPECT_EQ(w->lblMarblesLeft->text(), "32");
    EXPECT_FALSE(w->game().marble[24]);
    EXPECT_FALSE(w->mnuUndo->isEnabled());

    drag(w, 10, 24);
    EXPECT_EQ(w->lblMarblesLeft->text(), "31");
    EXPECT_FALSE(w->game().marble[17]);
    EXPECT_TRUE(w->mnuUndo->isEnabled());
    EXPECT_FALSE(w->mnuRedo->isEnabled());

    // Three places away, diagonal, onto a marble, beside the board: each marble goes back.
    const auto before = w->game().marble;
    for (auto [from, to] : {std::pair{31, 10}, {26, 10}, {22, 24}}) {
        drag(w, from, to);
        EXPECT_TRUE(w->game().marble[from]) << from;
    }
    QTest::mousePress(w, Qt::LeftButton, {}, centre(22));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->game().marble, before);
    EXPECT_EQ(w->lblMarblesLeft->text(), "31");
    // A press on an empty hole drags nothing.
    QTest::mousePress(w, Qt::LeftButton, {}, centre(17));
    EXPECT_EQ(w->dragIndex(), -1);
    QTest::mouseRelease(w, Qt::LeftButton, {}, centre(17));
}

TEST_F(SolitaireTest, UndoRedoButtonsAndModifierClicks)
{
    solitaire* w = open();
    ASSERT_TRUE(w);
    drag(w, 24, 24);
    drag(w, 10, 24);
    drag(w, 31, 17);  // over 24
    EXPECT_EQ(w->lblMarblesLeft->text(), "30");

    QTest::mouseClick(w->mnuUndo, Qt::LeftButton);
    EXPECT_EQ(w->lblMarblesLeft->text(), "31");
    EXPECT_TRUE(w->mnuRedo->isEnabled());
    // Ctrl with a click on an empty hole undoes, Shift with a click on the window redoes.
    QTest::mouseClick(w, Qt::LeftButton, Qt::ControlModifier, centre(17));
    EXPECT_EQ(w->lblMarblesLeft->text(), "32");
    EXPECT_FALSE(w->mnuUndo->isEnabled());
    QTest::mouseClick(w, Qt::LeftButton, Qt::ControlModifier, centre(17));  // nothing left to undo
    EXPECT_EQ(w->lblMarblesLeft->text(), "32");
    QTest::mouseClick(w, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));  // the bare window
    EXPECT_EQ(w->lblMarblesLeft->text(), "31");
    QTest::mouseClick(w, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(5, 5));
    EXPECT_EQ(w->lblMarblesLeft->text(), "31");  // neither alone
    QTest::mouseClick(w->mnuRedo, Qt::LeftButton);
    EXPECT_EQ(w->lblMarblesLeft->text(), "30");
    EXPECT_FALSE(w->mnuRedo->isEnabled());

    // A new jump after an undo: the undone jump is gone.
    QTest::mouseClick(w->mnuUndo, Qt::LeftButton);
    drag(w, 15, 17);  // over 16
    EXPECT_FALSE(w->mnuRedo->isEnabled());
    QTest::mouseClick(w, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    EXPECT_EQ(w->lblMarblesLeft->text(), "30");
    EXPECT_EQ(w->game().moves.back(), (games::PegJump{15, 17}));

    QTest::mouseClick(w->Command7, Qt::LeftButton);
    EXPECT_EQ(w->lblMarblesLeft->text(), "33");
    EXPECT_FALSE(w->mnuUndo->isEnabled());
}

TEST_F(SolitaireTest, WholeSolutionWinsOnce)
{
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    const auto out = reftool::run(std::string(reftool::kPython) + " " TOOLBOX_SOURCE_DIR "/tests/games/ui/peg_solution.py");
    ASSERT_TRUE(out.has_value());
    shell::set_langue(1);
    shell::translator().setRows({{"Gagné !", "You won!"}});
    solitaire* w = open();
    ASSERT_TRUE(w);
    drag(w, 24, 24);
    std::istringstream jumps(*out);
    int from, to, count = 0;
    while (jumps >> from >> to) {
        EXPECT_TRUE(testsupport::recorded().messages.isEmpty()) << "after " << count << " jumps";
        drag(w, from, to);
        ++count;
    }
    EXPECT_EQ(count, 31);
    EXPECT_EQ(w->lblMarblesLeft->text(), "1");
    EXPECT_EQ(testsupport::recorded().messages, QStringList{"You won!"});
    // Undo and redo of the last jump: no second message.
    QTest::mouseClick(w->mnuUndo, Qt::LeftButton);
    QTest::mouseClick(w->mnuRedo, Qt::LeftButton);
    EXPECT_EQ(w->lblMarblesLeft->text(), "1");
    EXPECT_EQ(testsupport::recorded().messages.size(), 1);
}

}  // namespace
