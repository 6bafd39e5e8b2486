// The two automaton viewers: state after loading, speed, board side, the Graph view's read-out,
// hand painting, runs that stop themselves, minimising, "File", "Last" (files of other
// families refused), swap and settings.
#include "automata/ui/evolution.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "automata/ui/register_windows.h"
#include "shell/ui/app_state.h"
#include "shell/ui/file_picker.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using automata::AutomatonWindow;
using automata::BoardView;

// A Life pattern on a wrapping 20x20 board; once loaded it gives three live cells in row 49 of the
// 100-cell board, starting at column 48.
const char* const kBlinker = "#MCell 4.00\r\n#GAME Life\r\n#RULE 23/3\r\n#BOARD 20x20\r\n#WRAP 1\r\n#L 3A\r\n";
// A Generations pattern with no board line; loading it leaves three live cells.
const char* const kStarWars = "#MCell 4.00\r\n#GAME Generations\r\n#RULE 345/2/4\r\n#L AB$.C\r\n";

class EvolutionTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Registering before each test lets show_window find the "evolution" (Std) and
        // "evolution1" (Graph) names.
        automata::register_windows();
    }

    // A window of either view, shown.
    static AutomatonWindow* open(bool graph)
    {
        auto* w = shell::show_window(graph ? "evolution1" : "evolution");
        auto* a = qobject_cast<AutomatonWindow*>(w);
        EXPECT_NE(a, nullptr);
        if (a) {
            // Activation stores the view's number: wait for it, not just for the exposure.
            a->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(a));
        }
        return a;
    }

    QString pattern(const QString& name, const char* text)
    {
        // The QFile closes when the function returns, so the text is on disk before the caller
        // loads the path.
        QFile f(file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return file(name);
    }

    // Sends a move event with the given buttons held and no press; painting and the Graph read-out
    // both react to moves alone.
    static void mouse(BoardView* board, QPoint pos, Qt::MouseButtons buttons)
    {
        QMouseEvent move(QEvent::MouseMove, pos, board->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
    }

    static int live(const AutomatonWindow* w) { return w->automaton().live_count(); }

    // Every cell's state (0 when empty), row by row.
    static std::vector<int> cells(const AutomatonWindow* w)
    {
        const automata::Automaton& a = w->automaton();
        std::vector<int> out;
        for (int y = 0; y < a.size(); ++y)
            for (int x = 0; x < a.size(); ++x)
                out.push_back(a.alive(x, y) ? a.state(x, y) : 0);
        return out;
    }

    // Clicks `name` in the file picker once it shows, then closes it.
    static void pickWhenShown(const QString& name)
    {
        // The picker is modal and blocks inside the button's click, so the action has to be armed
        // by timer beforehand; an ASSERT here only leaves the lambda.
        QTimer::singleShot(200, [name] {
            auto* picker = qobject_cast<shell::file*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            const auto items = picker->File1->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            QTest::mouseClick(picker->File1->viewport(), Qt::LeftButton, {},
                              picker->File1->visualItemRect(items[0]).center());
            picker->close();
        });
    }
};

TEST_F(EvolutionTest, AfterLoadingTheBoardIsEmptyAndStopped)
{
    for (bool graph : {false, true}) {
        SCOPED_TRACE(graph ? "Graph view" : "Std view");
        AutomatonWindow* w = open(graph);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->automaton().size(), 100);
        EXPECT_EQ(w->ha[0]->value(), 100);
        EXPECT_EQ(w->va[0]->text(), "100");
        EXPECT_EQ(w->windowTitle(), " Évolution ! Rule=23/3/0");
        EXPECT_FALSE(w->Timer1->isActive());
        // Interval in ms: the Graph view runs 20 times slower than the Std view at the same slider
        // position.
        EXPECT_EQ(w->Timer1->interval(), graph ? 20 : 1);
        EXPECT_TRUE(w->Command1->isEnabled());
        EXPECT_TRUE(w->Command2->isEnabled());
        EXPECT_FALSE(w->Command3->isEnabled());
        EXPECT_EQ(w->Command10->text(), graph ? "Graph" : "Std");
        // The active view's number (1 Graph, 0 Std) is stored under "evol"/"init" when the window
        // activates.
        EXPECT_EQ(shell::get_param("init", "evol"), graph ? "1" : "0");
        EXPECT_EQ(live(w), 0);
    }
}

// The size box beside the scroll bar only shows the board's side: it takes no typing, and a
// size stored with the window does not replace the side the board has.
TEST_F(EvolutionTest, SizeBoxShowsTheBoardSideOnly)
{
    for (bool graph : {false, true}) {
        SCOPED_TRACE(graph ? "Graph view" : "Std view");
        // A stored side of 77 must be ignored on opening.
        shell::set_param(graph ? "evolution1" : "evolution", "va(0)", "77");
        AutomatonWindow* w = open(graph);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->va[0]->text(), "100");
        EXPECT_TRUE(w->va[0]->isReadOnly());
        w->va[0]->setFocus();
        QTest::keyClicks(w->va[0], "20");
        QTest::keyClick(w->va[0], Qt::Key_Return);
        EXPECT_EQ(w->va[0]->text(), "100");
        EXPECT_EQ(w->automaton().size(), 100);
        // Only the scroll bar changes the side, and the box then follows it.
        w->ha[0]->setValue(40);
        EXPECT_EQ(w->va[0]->text(), "40");
        EXPECT_EQ(w->automaton().size(), 40);
        // Command5 closes the window, so the next iteration starts with one viewer open.
        w->Command5->click();
    }
}

TEST_F(EvolutionTest, SliderSetsTheIntervalAndItsTooltip)
{
    for (bool graph : {false, true}) {
        SCOPED_TRACE(graph ? "Graph view" : "Std view");
        AutomatonWindow* w = open(graph);
        ASSERT_TRUE(w);
        // The Std interval equals the slider value, while the Graph view's is 20 times it: 50
        // gives 1000 ms, and 100 later gives 2000 ms.
        w->Slider1->setValue(50);
        EXPECT_EQ(w->Timer1->interval(), graph ? 1000 : 50);
        EXPECT_EQ(w->Slider1->toolTip(), graph ? "1000 ms" : "50 ms");
        // A reset applies the slider again.
        w->Command4->click();
        EXPECT_EQ(w->Timer1->interval(), graph ? 1000 : 50);
    }
}

TEST_F(EvolutionTest, SmallestBoardHasTenTimesLargerSquares)
{
    AutomatonWindow* graph = open(true);
    AutomatonWindow* std = open(false);
    ASSERT_TRUE(graph && std);
    for (AutomatonWindow* w : {graph, std}) {
        // A fixed height of 700 makes the square and dot sizes comparable before and after the
        // side changes.
        w->resize(w->width(), 700);
        QTest::qWait(50);
        ASSERT_EQ(w->height(), 700);
    }
    const int square = graph->board->cellSize(), gridSide = graph->board->width();
    const int dot = std->board->dotSize(), pictureSide = std->board->width();
    graph->ha[0]->setValue(10);
    std->ha[0]->setValue(10);
    EXPECT_EQ(graph->automaton().size(), 10);
    EXPECT_EQ(graph->va[0]->text(), "10");
    EXPECT_EQ(graph->board->cellSize(), 10 * square);
    EXPECT_EQ(graph->board->width(), gridSide);  // the same square, filled by ten columns
    // The Std view keeps its dots and its picture: the board takes its top-left tenth.
    EXPECT_EQ(std->automaton().size(), 10);
    EXPECT_EQ(std->board->dotSize(), dot);
    EXPECT_EQ(std->board->width(), pictureSide);
    // Cell (9, 9) is the last cell of the 10-cell board, yet it still lies within the picture's
    // first tenth.
    EXPECT_LT(std->board->cellCentre(9, 9).x(), pictureSide / 10);
}

TEST_F(EvolutionTest, GraphReadOutShowsTheCellUnderThePointer)
{
    AutomatonWindow* w = open(true);
    ASSERT_TRUE(w);
    BoardView* board = w->board;
    // The read-out is 1-based: cell (6, 41) shows "7" and "42".
    mouse(board, board->cellCentre(0, 0), Qt::NoButton);
    EXPECT_EQ(w->lx->text(), "1");
    EXPECT_EQ(w->ly->text(), "1");
    mouse(board, board->cellCentre(6, 41), Qt::NoButton);
    EXPECT_EQ(w->lx->text(), "7");
    EXPECT_EQ(w->ly->text(), "42");
    // Exactly on a square's left or top edge: no cell.
    const int cell = board->cellSize();
    // One point lies on the left edge of column 3 and the other on the top edge of row 2, each two
    // pixels inside along the other axis.
    for (QPoint edge : {QPoint(3 * cell, 2 * cell + 2), QPoint(3 * cell + 2, 2 * cell)}) {
        mouse(board, edge, Qt::NoButton);
        EXPECT_EQ(w->lx->text(), "");
        EXPECT_EQ(w->ly->text(), "");
    }
    // While running the read-out is only emptied.
    w->Command2->click();
    mouse(board, board->cellCentre(0, 0), Qt::NoButton);
    EXPECT_EQ(w->lx->text(), "");
}

TEST_F(EvolutionTest, HandPaintingWhileStopped)
{
    for (bool graph : {false, true}) {
        SCOPED_TRACE(graph ? "Graph view" : "Std view");
        AutomatonWindow* w = open(graph);
        ASSERT_TRUE(w);
        BoardView* board = w->board;
        mouse(board, board->cellCentre(3, 4), Qt::LeftButton);
        mouse(board, board->cellCentre(4, 4), Qt::LeftButton);
        mouse(board, board->cellCentre(5, 4), Qt::LeftButton);
        // Two buttons held at once paint nothing, so the count stays at 3.
        mouse(board, board->cellCentre(6, 4), Qt::LeftButton | Qt::RightButton);  // not exactly one button
        EXPECT_EQ(live(w), 3);
        EXPECT_TRUE(w->automaton().alive(4, 4));
        // A painted cell starts in state 0 and is drawn in the colour for new cells.
        EXPECT_EQ(w->automaton().state(4, 4), 0);
        EXPECT_EQ(w->automaton().shown_colour(4, 4, 0), automata::kNewCellColour);
        // Holding only the right button clears a cell.
        mouse(board, board->cellCentre(5, 4), Qt::RightButton);
        EXPECT_FALSE(w->automaton().alive(5, 4));
        EXPECT_EQ(live(w), 2);

        // Beyond the last cell of a smaller board nothing is painted.
        w->ha[0]->setValue(10);
        if (!graph) {
            // Only the Std view is checked here: (50, 50) and (10, 2) both lie past the last row
            // or column of the 10-cell board.
            mouse(board, board->cellCentre(50, 50), Qt::LeftButton);
            mouse(board, board->cellCentre(10, 2), Qt::LeftButton);
            EXPECT_EQ(live(w), 0);
        }
        mouse(board, board->cellCentre(9, 9), Qt::LeftButton);
        EXPECT_TRUE(w->automaton().alive(9, 9));

        // Nothing is painted while running.
        w->Command2->click();
        mouse(board, board->cellCentre(2, 2), Qt::LeftButton);
        EXPECT_FALSE(w->automaton().alive(2, 2));
        w->Command3->click();
    }
}

TEST_F(EvolutionTest, RunStopsItselfWhenTheBoardEmpties)
{
    AutomatonWindow* w = open(false);
    ASSERT_TRUE(w);
    // Two neighbouring cells have one neighbour each, and no empty cell touches three, so under
    // 23/3 both die in the first generation and the board empties.
    mouse(w->board, w->board->cellCentre(10, 10), Qt::LeftButton);
    mouse(w->board, w->board->cellCentre(11, 10), Qt::LeftButton);
    w->Command2->click();
    // While running, only Stop (Command3) is enabled; the step, start and reset buttons are not.
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_TRUE(w->Command3->isEnabled());
    // The run has to stop without help once no cell is left alive; the wait allows up to 10 s.
    EXPECT_TRUE(QTest::qWaitFor([w] { return !w->Timer1->isActive(); }, 10000));
    EXPECT_EQ(live(w), 0);
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_FALSE(w->Command3->isEnabled());
}

TEST_F(EvolutionTest, EveryPressAfterStopComputesAGeneration)
{
    AutomatonWindow* w = open(true);
    ASSERT_TRUE(w);
    w->lec_file(pattern("blinker.mcl", kBlinker));
    ASSERT_TRUE(w->automaton().alive(48, 49));
    w->Slider1->setValue(100);  // 2 s a generation: no tick before the stop
    w->Command2->click();
    w->Command3->click();
    // After the stop, the step button computes a generation at once: the horizontal blinker turns
    // upright around (49, 49), and that cell's state reaches 2.
    w->Command1->click();
    EXPECT_TRUE(w->automaton().alive(49, 48));  // turned upright at once
    EXPECT_FALSE(w->automaton().alive(48, 49));
    EXPECT_EQ(w->automaton().state(49, 49), 2);
}

TEST_F(EvolutionTest, MinimisingKeepsTheBoardAndResizingResetsIt)
{
    AutomatonWindow* w = open(false);
    ASSERT_TRUE(w);
    w->lec_file(pattern("sw.mcl", kStarWars));
    ASSERT_EQ(live(w), 3);
    // What a window manager sends: an icon-sized frame while minimised, then the old size back.
    const QSize size = w->size();
    w->showMinimized();
    ASSERT_TRUE(w->isMinimized());
    QResizeEvent iconic(QSize(160, 30), size);
    QApplication::sendEvent(w, &iconic);
    w->showNormal();
    QResizeEvent restored(size, QSize(160, 30));
    QApplication::sendEvent(w, &restored);
    QTest::qWait(100);
    EXPECT_EQ(live(w), 3);
    EXPECT_EQ(w->windowTitle(), " Évolution ! Rule=345/2/4");

    // A real change of height clears the board, brings back the default rule, and resizes the
    // squares to the new height divided by 100.
    w->resize(w->width(), w->height() - 60);
    EXPECT_TRUE(QTest::qWaitFor([w] { return live(w) == 0; }, 10000));
    EXPECT_EQ(w->windowTitle(), " Évolution ! Rule=23/3/0");
    EXPECT_EQ(w->board->cellSize(), w->height() / 100);
}

TEST_F(EvolutionTest, LastLoadsTheRememberedFile)
{
    AutomatonWindow* w = open(false);
    ASSERT_TRUE(w);
    // Nothing remembered: the board is cleared, the rule kept.
    w->lec_file(pattern("sw.mcl", kStarWars));
    // An empty remembered path makes "Last" (Command9) clear the board and the selected file while
    // keeping the rule.
    shell::set_param("evol", "fic", "");
    shell::set_selected_file("something");
    w->Command9->click();
    EXPECT_EQ(live(w), 0);
    EXPECT_EQ(shell::selected_file(), "");
    EXPECT_EQ(w->windowTitle(), " Évolution ! Rule=345/2/4");

    // Remembered by the other view's load.
    AutomatonWindow* other = open(true);
    ASSERT_TRUE(other);
    // Both views share the "evol"/"fic" entry, so a load in one view is what "Last" finds in the
    // other.
    other->lec_file(pattern("blinker.mcl", kBlinker));
    EXPECT_EQ(shell::get_param("evol", "fic"), file("blinker.mcl"));
    w->Command2->click();
    w->Command9->click();
    EXPECT_TRUE(w->Timer1->isActive());  // "Last" does not stop the run
    w->Command3->click();
    EXPECT_EQ(w->windowTitle(), " Évolution ! Rule=23/3/0");
    EXPECT_EQ(shell::selected_file(), file("blinker.mcl"));
    EXPECT_EQ(live(w), 3);

    // A file that cannot be read: its path is still remembered, the board stays cleared, and
    // each load says which file is missing.
    EXPECT_TRUE(testsupport::recorded().messages.isEmpty());
    // A failed load still records its path, so the following "Last" fails too; that makes two
    // messages, and the second names the missing file.
    w->lec_file(file("missing.mcl"));
    EXPECT_EQ(shell::get_param("evol", "fic"), file("missing.mcl"));
    w->Command9->click();
    EXPECT_EQ(live(w), 0);
    ASSERT_EQ(testsupport::recorded().messages.size(), 2);
    EXPECT_TRUE(testsupport::recorded().messages[1].endsWith(QDir::toNativeSeparators(file("missing.mcl"))));
    EXPECT_EQ(w->windowTitle(), " Évolution ! Rule=23/3/0");
}

TEST_F(EvolutionTest, FileLoadsThePickedPatternAndCancelOnlyStops)
{
    AutomatonWindow* w = open(true);
    ASSERT_TRUE(w);
    // The picker opens on the "jdlv" folder, so the pattern is placed there.
    ASSERT_TRUE(QDir().mkpath(folder() + "jdlv"));
    pattern("jdlv/sw.mcl", kStarWars);

    pickWhenShown("sw.mcl");
    w->Command8->click();
    EXPECT_EQ(w->windowTitle(), " Évolution ! Rule=345/2/4");
    EXPECT_EQ(live(w), 3);
    EXPECT_EQ(shell::get_param("evol", "fic"), file("jdlv/sw.mcl"));

    // Closed without a click: the run stops, the board stays.
    w->Slider1->setValue(100);
    w->Command2->click();
    QTimer::singleShot(200, [] {
        if (QWidget* picker = QApplication::activeModalWidget())
            picker->close();
    });
    w->Command8->click();
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(live(w), 3);
    EXPECT_EQ(w->windowTitle(), " Évolution ! Rule=345/2/4");
}

// A file of another family, picked with "File" or reloaded with "Last": one message naming
// the family each time, and board, rule, caption and remembered file stay as they were.
TEST_F(EvolutionTest, FileOfAnotherFamilyIsRefusedAndChangesNothing)
{
    // A pattern of a family the viewers do not run.
    const char* const kLargerThanLife = "#MCell 4.00\r\n#GAME Larger than Life\r\n"
                                        "#RULE R5,C0,M1,S34..58,B34..45,NM\r\n#BOARD 100x100\r\n#L 3A$3A\r\n";
    for (bool graph : {false, true}) {
        SCOPED_TRACE(graph ? "Graph view" : "Std view");
        testsupport::recorded().messages.clear();
        AutomatonWindow* w = open(graph);
        ASSERT_TRUE(w);
        ASSERT_TRUE(QDir().mkpath(folder() + "jdlv"));
        const QString ltl = pattern("jdlv/ltl.mcl", kLargerThanLife);
        w->lec_file(pattern("sw.mcl", kStarWars));
        // A snapshot of the board, taken to prove later that the refused loads change nothing.
        const std::vector<int> board = cells(w);
        ASSERT_EQ(live(w), 3);

        pickWhenShown("ltl.mcl");
        w->Command8->click();
        ASSERT_EQ(testsupport::recorded().messages.size(), 1);
        EXPECT_TRUE(testsupport::recorded().messages[0].contains(": Larger than Life\n"))
            << testsupport::recorded().messages[0].toStdString();
        EXPECT_EQ(cells(w), board);
        EXPECT_EQ(w->windowTitle(), " Évolution ! Rule=345/2/4");
        EXPECT_EQ(shell::get_param("evol", "fic"), file("sw.mcl"));

        // Pointing the remembered path straight at the refused file tests "Last" without going
        // through the picker.
        shell::set_param("evol", "fic", ltl);
        w->Command9->click();
        ASSERT_EQ(testsupport::recorded().messages.size(), 2);
        EXPECT_TRUE(testsupport::recorded().messages[1].contains("Larger than Life"));
        EXPECT_EQ(cells(w), board);
        EXPECT_EQ(w->windowTitle(), " Évolution ! Rule=345/2/4");
        // Closing keeps the next iteration's view as the only one open.
        w->close();
    }
}

TEST_F(EvolutionTest, PickerOpensOnTheLibraryFolderEvenWhenMissing)
{
    AutomatonWindow* w = open(false);
    ASSERT_TRUE(w);
    QString shown;
    // The folder is read while the picker is open and compared after the blocking click returns;
    // "jdlv" is not created in this test.
    QTimer::singleShot(200, [&shown] {
        if (auto* picker = qobject_cast<shell::file*>(QApplication::activeModalWidget())) {
            shown = picker->folder();
            picker->close();
        }
    });
    w->Command8->click();
    EXPECT_EQ(shown, QDir::cleanPath(folder() + "jdlv"));
}

TEST_F(EvolutionTest, SwapClosesThisViewAndOpensTheOther)
{
    AutomatonWindow* w = open(false);
    ASSERT_TRUE(w);
    // Text in the size box is what gets saved when the view swaps, even though the box is
    // read-only to typing.
    w->va[0]->setText("77");
    // Command10 unloads this view and opens the other one at the default side and rule.
    w->Command10->click();
    EXPECT_TRUE(w->isUnloaded());
    EXPECT_EQ(shell::get_param("evolution", "va(0)"), "77");
    auto* graph = qobject_cast<AutomatonWindow*>(shell::open_window("evolution1"));
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isVisible());
    EXPECT_EQ(graph->automaton().size(), 100);
    EXPECT_EQ(graph->windowTitle(), " Évolution ! Rule=23/3/0");

    // The help panel opens over the board and closes with "Ok".
    graph->Command6->click();
    EXPECT_TRUE(graph->Picture1->isVisible());
    graph->Command7->click();
    EXPECT_FALSE(graph->Picture1->isVisible());
    // Command5 unloads the Graph view too.
    graph->Command5->click();
    EXPECT_TRUE(graph->isUnloaded());
}

}  // namespace
