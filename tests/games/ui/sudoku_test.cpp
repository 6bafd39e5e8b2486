// The "SuDoKu" windows: givens of puzzles with one solution, the entry rule, the level button,
// clear and solution, "You win !" for qqwing's completion of the givens, the candidate lists, a
// digit clicked in a list and the swap to the twin.
#include "games/ui/sudoku_window.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/declared_inputs_check.h"
#include "support/reference_tool.h"
#include "games/ui/register_windows.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using games::SudokuWindow;

class SudokuTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        games::register_windows();
    }

    template <class W>
    static W* open(const char* name)
    {
        auto* w = qobject_cast<W*>(shell::show_window(QString::fromLatin1(name)));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    // The disabled cells, which must be the puzzle's givens showing their digits, in bold.
    static int givens(const SudokuWindow* w)
    {
        int n = 0;
        for (int k = 0; k < games::kSudokuCells; ++k) {
            EXPECT_EQ(!w->cell(k)->isEnabled(), w->puzzle().given[k]) << k;
            if (!w->cell(k)->isEnabled()) {
                ++n;
                EXPECT_EQ(w->cellText(k), QString::number(w->puzzle().solution[k])) << k;
                EXPECT_TRUE(w->cell(k)->font().bold());
            }
        }
        return n;
    }

    // A new puzzle of `level` shows at least the level's givens and has one solution.
    static void expectNewPuzzle(const SudokuWindow* w, int level)
    {
        constexpr int kLeast[] = {34, 30, 26, 21};
        EXPECT_GE(givens(w), kLeast[level - 1]) << "level " << level;
        games::SudokuDigits clues{};
        for (int k = 0; k < games::kSudokuCells; ++k)
            clues[k] = w->puzzle().given[k] ? w->puzzle().solution[k] : 0;
        EXPECT_EQ(games::sudoku_solutions(clues), 1);
        for (int k = 0; k < games::kSudokuCells; ++k)
            EXPECT_EQ(w->grille()[k], clues[k]) << k;
    }

    // Types `digit` into the enabled cell k of sudoku1, replacing its text.
    static void type(games::sudoku1* w, int k, const QString& text)
    {
        QLineEdit* cell = w->t[static_cast<std::size_t>(k)];
        cell->selectAll();
        if (text.isEmpty())
            QTest::keyClick(cell, Qt::Key_Backspace);
        else
            QTest::keyClicks(cell, text);
    }
};

TEST_F(SudokuTest, LevelsGiveTheirGivensAndTheCaptionCycles)
{
    auto* w = open<games::sudoku1>("sudoku1");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "SuDoKu");
    EXPECT_EQ(w->cj->text(), "Level 1");
    expectNewPuzzle(w, 1);
    EXPECT_FALSE(w->essais->isVisible());
    const char* captions[] = {"Level 2", "Level 3", "Level 4", "Level 1"};
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(w->cj, Qt::LeftButton);
        EXPECT_EQ(w->cj->text(), captions[i]);
        const int level = i == 3 ? 1 : i + 2;
        EXPECT_EQ(w->cj->property("tag").toString(), QString::number(level));
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        expectNewPuzzle(w, level);
        EXPECT_TRUE(games::sudoku_complete(w->puzzle().solution));
    }
}

TEST_F(SudokuTest, EntryRuleEmptiesAndTheGridFollowsTheCells)
{
    auto* w = open<games::sudoku1>("sudoku1");
    ASSERT_TRUE(w);
    int k = 0;
    while (!w->t[static_cast<std::size_t>(k)]->isEnabled())
        ++k;
    for (const char* text : {"0", "10", "x"}) {
        type(w, k, "5");
        EXPECT_EQ(w->grille()[k], 5);
        type(w, k, text);
        EXPECT_EQ(w->t[static_cast<std::size_t>(k)]->text(), "") << text;
        EXPECT_EQ(w->grille()[k], 0) << text;
    }
    // A cell takes and refuses as declared, in both grids (the program-wide check cannot
    // reach a cell given in its grid).
    QStringList faults = inputcheck::checkShownInputs(w, {w->t[static_cast<std::size_t>(k)]});
    auto* lists = open<games::sudoku>("sudoku");
    ASSERT_TRUE(lists);
    int j = 0;
    while (!lists->t[static_cast<std::size_t>(j)]->isEnabled())
        ++j;
    faults << inputcheck::checkShownInputs(lists, {lists->t[static_cast<std::size_t>(j)]});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    lists->close();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    type(w, k, "7");
    EXPECT_EQ(w->grille()[k], 7);
    // The cells are not restored from the settings: the load has set the puzzle.
    w->close();
    EXPECT_EQ(shell::get_param("sudoku1", QStringLiteral("t(%1)").arg(k)), "7");
    auto* again = open<games::sudoku1>("sudoku1");
    ASSERT_TRUE(again);
    // (A new puzzle may give that cell a 7 of its own.)
    const bool given = again->puzzle().given[k];
    EXPECT_EQ(again->t[static_cast<std::size_t>(k)]->text(),
              given ? QString::number(again->puzzle().solution[k]) : QString());
}

TEST_F(SudokuTest, ClearAndSolution)
{
    auto* w = open<games::sudoku1>("sudoku1");
    ASSERT_TRUE(w);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    for (int k = 0; k < games::kSudokuCells; ++k)
        EXPECT_EQ(w->grille()[k], w->puzzle().solution[k]);
    EXPECT_TRUE(w->essais->isVisible());
    EXPECT_EQ(w->essais->text(), "You win !");
    const int shown = givens(w);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(givens(w), shown);
    for (int k = 0; k < games::kSudokuCells; ++k)
        EXPECT_EQ(w->grille()[k], w->puzzle().given[k] ? w->puzzle().solution[k] : 0) << k;
    EXPECT_FALSE(w->essais->isVisible());  // never over empty cells
}

// qqwing's completion of a level-4 puzzle's givens is the stored solution; typed in, its last
// digit shows "You win !".
TEST_F(SudokuTest, QqwingsCompletionWins)
{
    SKIP_IF_ABSENT(reftool::absentProgram("qqwing", "qqwing"));
    auto* w = open<games::sudoku1>("sudoku1");
    ASSERT_TRUE(w);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(w->cj, Qt::LeftButton);
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    QString line;
    for (int k = 0; k < games::kSudokuCells; ++k)
        line += w->t[static_cast<std::size_t>(k)]->isEnabled() ? QStringLiteral(".") : w->cellText(k);
    const auto out = reftool::run("qqwing --solve --one-line", line.toStdString() + "\n");
    ASSERT_TRUE(out.has_value());
    const QString completion = QString::fromStdString(*out).trimmed();
    ASSERT_EQ(completion.size(), games::kSudokuCells) << out->c_str();
    int last = -1;
    for (int k = 0; k < games::kSudokuCells; ++k) {
        EXPECT_EQ(completion[k].digitValue(), w->puzzle().solution[k]) << k;
        if (w->t[static_cast<std::size_t>(k)]->isEnabled()) {
            EXPECT_FALSE(w->essais->isVisible());
            type(w, k, completion.mid(k, 1));
            last = k;
        }
    }
    EXPECT_TRUE(w->essais->isVisible());
    // Emptying one cell hides it again.
    type(w, last, QString());
    EXPECT_FALSE(w->essais->isVisible());
}

TEST_F(SudokuTest, ListsOfferTheCandidates)
{
    auto* w = open<games::sudoku>("sudoku");
    ASSERT_TRUE(w);
    expectNewPuzzle(w, 1);
    for (int k = 0; k < games::kSudokuCells; ++k)
        w->setCellText(k, QString());
    w->setCellText(5, "5");          // row 1
    w->setCellText(9 * 7, "3");      // column 1
    w->setCellText(9 * 2 + 2, "9");  // box
    w->t[0]->setEnabled(true);
    // The cell takes the focus (sent directly: the focus moves only in an active window).
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w->t[0], &focusIn);
    QStringList offered;
    for (int i = 0; i < w->t[0]->count(); ++i)
        offered << w->t[0]->itemText(i);
    EXPECT_EQ(offered, (QStringList{"1", "2", "4", "6", "7", "8"}));
    EXPECT_EQ(w->cellText(0), "");
    // Choosing an entry enters it.
    w->t[0]->setCurrentIndex(2);
    EXPECT_EQ(w->grille()[0], 4);
    // A typed "x" empties the cell here too.
    w->t[0]->setEditText("x");
    EXPECT_EQ(w->cellText(0), "");
    EXPECT_EQ(w->grille()[0], 0);
}

// A digit clicked in a cell's open list is entered: the focus coming back from the list does
// not refill the list under the click.
TEST_F(SudokuTest, DigitClickedInTheListIsEntered)
{
    auto* w = open<games::sudoku>("sudoku");
    ASSERT_TRUE(w);
    int k = 0;
    while (!w->t[static_cast<std::size_t>(k)]->isEnabled())
        ++k;
    QComboBox* c = w->t[static_cast<std::size_t>(k)];
    c->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->hasFocus(); }, 30000));
    const QString digit = QString::number(w->puzzle().solution[k]);
    const int row = c->findText(digit);
    ASSERT_GE(row, 0) << "candidates of cell " << k;
    c->showPopup();
    QAbstractItemView* view = c->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }, 30000));
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }, 30000));
    EXPECT_EQ(c->currentText(), digit);
    EXPECT_EQ(w->grille()[k], digit.toInt());
    // The list still offers the candidates.
    EXPECT_GE(c->findText(digit), 0);
}

// Both windows: thick lines around the grid and between the 3 x 3 boxes, none between the
// other cells, and the givens drawn darker than the player's digits.
TEST_F(SudokuTest, BoxesSeparatedAndGivensDarkerThanEntries)
{
    // Starts of the runs of at least 3 dark pixels along a line of the picture.
    const auto darkRuns = [](const QImage& image, QPoint from, QPoint step, int length) {
        std::vector<int> starts;
        int run = 0;
        for (int i = 0; i < length; ++i) {
            run = image.pixelColor(from + i * step).lightness() < 80 ? run + 1 : 0;
            if (run == 3)
                starts.push_back(i - 2);
        }
        return starts;
    };
    for (const char* name : {"sudoku1", "sudoku"}) {
        SCOPED_TRACE(name);
        auto* w = qobject_cast<SudokuWindow*>(shell::show_window(QString::fromLatin1(name)));
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        const auto cellRect = [w](int k) { return w->cell(k)->geometry(); };
        // Where a cell's digit is drawn: its text box, inside the frame.
        const auto textRect = [w](int k) {
            QWidget* box = w->cell(k);
            if (auto* c = qobject_cast<QComboBox*>(box))
                box = c->lineEdit();
            return QRect(box->mapTo(w, QPoint(0, 0)), box->size()).adjusted(2, 2, -2, -2);
        };

        // The given's digit is darker than a typed one.
        int entered = 0;
        while (w->puzzle().given[entered])
            ++entered;
        w->setCellText(entered, QString::number(w->puzzle().solution[entered]));
        int given = 0;
        while (!w->puzzle().given[given])
            ++given;
        // The text cursor of a cell holding the focus is no digit.
        if (QWidget* focus = w->focusWidget())
            focus->clearFocus();
        const QImage digits = w->grab().toImage();
        const auto darkest = [&digits](const QRect& r) {
            int least = 255;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    least = std::min(least, digits.pixelColor(x, y).lightness());
            return least;
        };
        EXPECT_LT(darkest(textRect(given)) + 40, darkest(textRect(entered))) << "given " << given << ", entered " << entered;

        // With every cell empty: along rows and columns of cells, dark runs only at the frame
        // and the two box edges, each within 2 pixels of the cells' edges there.
        for (int k = 0; k < games::kSudokuCells; ++k)
            w->setCellText(k, QString());
        const QImage lines = w->grab().toImage();
        const int margin = 6;
        for (int row : {0, 4, 8}) {
            const QPoint from(cellRect(0).left() - margin, cellRect(9 * row).top() + 3);
            const auto runs = darkRuns(lines, from, {1, 0}, cellRect(8).right() - cellRect(0).left() + 2 * margin);
            ASSERT_EQ(runs.size(), 4u) << "row " << row;
            const int edges[] = {cellRect(0).left(), cellRect(3).left(), cellRect(6).left(), cellRect(8).right()};
            for (int i = 0; i < 4; ++i)
                EXPECT_LE(std::abs(from.x() + runs[i] + 1 - edges[i]), 2) << "row " << row << ", edge " << i;
        }
        for (int column : {0, 4, 8}) {
            const QPoint from(cellRect(column).left() + 3, cellRect(0).top() - margin);
            const auto runs = darkRuns(lines, from, {0, 1}, cellRect(72).bottom() - cellRect(0).top() + 2 * margin);
            ASSERT_EQ(runs.size(), 4u) << "column " << column;
            const int edges[] = {cellRect(0).top(), (cellRect(18).bottom() + cellRect(27).top()) / 2,
                                 (cellRect(45).bottom() + cellRect(54).top()) / 2, cellRect(72).bottom()};
            for (int i = 0; i < 4; ++i)
                EXPECT_LE(std::abs(from.y() + runs[i] + 1 - edges[i]), 2) << "column " << column << ", edge " << i;
        }
        w->close();
    }
}

// In a translated window, "Level" and "You win !" come from the table.
TEST_F(SudokuTest, LevelAndWinTextsTranslated)
{
    shell::set_langue(2);
    shell::translator().setRows({{"Level", "Stufe"}, {"You win !", "Gewonnen !"}});
    for (const char* name : {"sudoku1", "sudoku"}) {
        SCOPED_TRACE(name);
        auto* w = open<SudokuWindow>(name);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->cj->text(), "Stufe 1");
        QTest::mouseClick(w->cj, Qt::LeftButton);
        EXPECT_EQ(w->cj->text(), "Stufe 2");
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        EXPECT_TRUE(w->essais->isVisible());
        EXPECT_EQ(w->essais->text(), "Gewonnen !");
        w->close();
    }
}

TEST_F(SudokuTest, SwapShowsTheTwinAtLevelOne)
{
    auto* w = open<games::sudoku1>("sudoku1");
    ASSERT_TRUE(w);
    QTest::mouseClick(w->cj, Qt::LeftButton);
    QTest::mouseClick(w->cj, Qt::LeftButton);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(shell::open_window("sudoku1"), nullptr);
    auto* twin = qobject_cast<games::sudoku*>(shell::open_window("sudoku"));
    ASSERT_TRUE(twin);
    EXPECT_TRUE(twin->isVisible());
    EXPECT_EQ(twin->cj->text(), "Level 1");
    expectNewPuzzle(twin, 1);
    QTest::mouseClick(twin->Command4, Qt::LeftButton);
    EXPECT_EQ(shell::open_window("sudoku"), nullptr);
    auto* back = qobject_cast<games::sudoku1*>(shell::open_window("sudoku1"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cj->text(), "Level 1");
}

}  // namespace
