/*
 * Builds the two sudoku windows on a shared base: sudoku1 with line edits as cells, and sudoku
 * with editable combo boxes whose lists offer the digits still possible for the focused cell. Each
 * subclass creates its 81 cells, wires their text changes to cellChanged and then calls load,
 * which needs the cells in place. Every cell write, by the player or by the program, passes
 * through cellChanged into m_grille and the win check. The buttons deal a new puzzle, clear the
 * entries, show the solution, cycle the level, switch to the twin window or close.
 */
#include "games/ui/sudoku_window.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "games/program_random.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"
#include "shell/ui/window_registry.h"

namespace games {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    platform::setGeometryTwips(b, left, top, 1620, 405);  // room for the longer translations
    return b;
}

QFont boldFont(const QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    return f;
}

// Bold; a given (a disabled cell) in black, darker than the player's digits in blue.
void styleCell(QWidget* cell)
{
    cell->setFont(boldFont(cell));
    QPalette p = cell->palette();
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(QPalette::Disabled, role, Qt::black);
    for (auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Text, QColor(20, 90, 210));
    cell->setPalette(p);
}

// Thick lines around the grid and between its 3 x 3 boxes, drawn over the cells' edges.
class SudokuBoxLines : public QWidget {
public:
    explicit SudokuBoxLines(SudokuWindow* window) : QWidget(window), m_window(window)
    {
        // Mouse events pass through to the cells under the lines, and it never takes focus.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // Spans from the first cell to the last, so it must be built after all 81 cells exist; the
        // kWidth margin on each side leaves room for the outer frame.
        const QRect cells = m_window->cell(0)->geometry().united(m_window->cell(kSudokuCells - 1)->geometry());
        setGeometry(cells.adjusted(-kWidth, -kWidth, kWidth, kWidth));
        // Raised above the cells, so the lines cover their edges.
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor colour(40, 40, 40);
        const auto cellRect = [this](int row, int column) {
            // Cell rectangles in this widget's own coordinates.
            return m_window->cell(9 * row + column)->geometry().translated(-pos());
        };
        // Box edges halfway between neighbouring cells (they touch, overlap or leave a gap);
        // the frame just outside the grid.
        const auto edgeX = [&](int column) {
            if (column == 0)
                return cellRect(0, 0).left() - 1;
            if (column == 9)
                return cellRect(0, 8).right() + 1;
            // The integer midpoint of two neighbouring edges: with cell 0 ending at x 40 and cell
            // 1 starting at 38, the edge is (40 + 38 + 1) / 2 = 39.
            return (cellRect(0, column - 1).right() + cellRect(0, column).left() + 1) / 2;
        };
        const auto edgeY = [&](int row) {
            if (row == 0)
                return cellRect(0, 0).top() - 1;
            if (row == 9)
                return cellRect(8, 0).bottom() + 1;
            return (cellRect(row - 1, 0).bottom() + cellRect(row, 0).top() + 1) / 2;
        };
        const int half = kWidth / 2;
        const int x0 = edgeX(0) - half, y0 = edgeY(0) - half;
        // The bars reach from one outer frame edge to the other, plus half the line width beyond
        // each.
        const int width = edgeX(9) + half + 1 - x0, height = edgeY(9) + half + 1 - y0;
        // i = 0, 3, 6 and 9 give four vertical and four horizontal 3 pixel bars, each from edge -
        // 1 to edge + 1.
        for (int i = 0; i <= 9; i += 3) {
            painter.fillRect(QRect(edgeX(i) - half, y0, kWidth, height), colour);
            painter.fillRect(QRect(x0, edgeY(i) - half, width, kWidth), colour);
        }
    }

private:
    static constexpr int kWidth = 3;
    const SudokuWindow* m_window;
};

QString levelText(const QWidget* window, int level)
{
    return shell::traduit(window, QStringLiteral("Level")) + QLatin1Char(' ') + QString::number(level);
}

}  // namespace

SudokuWindow::SudokuWindow(const QString& name, QString twin, int gridWidthTwips, QWidget* parent)
    : shell::ToolWindow(name, QStringLiteral("SuDoKu"), shell::FormFlag::Game, parent), m_twin(std::move(twin))
{
    // The button column starts 225 twips right of the grid width the subclass passes; the window
    // is 1740 twips wider than that.
    const int left = gridWidthTwips + 225;
    platform::setGeometryTwips(this, 0, 0, left + 1740, 4800);
    Command5 = button(this, "Command5", QStringLiteral("Nouvelle grille"), left, 210);
    cj = button(this, "cj", levelText(this, 1), left, 690);
    cj->setProperty("tag", QStringLiteral("1"));
    cj->setProperty("notrad", true);  // its text is translated as it is written
    Command1 = button(this, "Command1", QStringLiteral("Effacer"), left, 1170);
    Command3 = button(this, "Command3", QStringLiteral("Solution"), left, 1650);
    // The caption is chosen by window name: sudoku1 gets one, any other name the other.
    Command4 = button(this, "Command4", name == QLatin1String("sudoku1") ? QStringLiteral("Avec listes")
                                                                        : QStringLiteral("Sans listes"),
                      left, 2130);
    essais = new QLineEdit(this);
    essais->setObjectName("essais");
    essais->setReadOnly(true);
    essais->setProperty("norestore", true);  // the check writes it, in the window's language
    essais->setAlignment(Qt::AlignCenter);
    essais->setFont(boldFont(essais));
    platform::setGeometryTwips(essais, left, 2850, 1620, 405);
    // Hidden until comp_sj finds the grid solved.
    essais->hide();
    Command2 = button(this, "Command2", QStringLiteral("OFF"), left, 4140);
    // The column of buttons is as wide as its longest caption in the language needs.
    shell::widen_button_column({Command5, Command1, Command3, Command4, Command2}, {cj});
    // After widening, the window grows if needed to keep 120 twips right of the column; it never
    // shrinks here.
    resize(std::max(width(), Command5->x() + Command5->width() + platform::twipsToPixels(120)), height());

    connect(Command5, &QPushButton::clicked, this, &SudokuWindow::new_puzzle);
    connect(Command1, &QPushButton::clicked, this, &SudokuWindow::clear_entries);
    connect(Command3, &QPushButton::clicked, this, &SudokuWindow::show_solution);
    connect(cj, &QPushButton::clicked, this, &SudokuWindow::next_level);
    connect(Command4, &QPushButton::clicked, this, &SudokuWindow::show_twin);
    connect(Command2, &QPushButton::clicked, this, &SudokuWindow::close);
}

void SudokuWindow::load()
{
    // Always starts at level 1, with the tag and caption of cj kept in step with m_level.
    m_level = 1;
    cj->setProperty("tag", QStringLiteral("1"));
    cj->setText(levelText(this, 1));
    // Randomize runs before new_puzzle draws from program_draw.
    Randomize();
    new_puzzle();
    // The box lines come last, since their geometry is taken from the cells.
    new SudokuBoxLines(this);
}

void SudokuWindow::new_puzzle()
{
    // A wait cursor while the puzzle is made, restored at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    essais->hide();
    for (int k = 0; k < kSudokuCells; ++k) {
        // Clearing a cell runs cellChanged for it; every cell is made editable again before the
        // givens are placed.
        setCellText(k, QString());
        cell(k)->setEnabled(true);
    }
    m_grille.fill(0);
    // The level, 1 to 4, and a value from program_draw decide the new puzzle.
    m_puzzle = make_sudoku(m_level, program_draw());
    // Each given enters the grid through its cell, as a typed digit would.
    for (int k = 0; k < kSudokuCells; ++k)
        if (m_puzzle.given[k]) {
            setCellText(k, QString::number(m_puzzle.solution[k]));
            // Disabled after its digit is written, so the given shows in the black of the disabled
            // palette and can't be edited.
            cell(k)->setEnabled(false);
        }
    QApplication::restoreOverrideCursor();
}

void SudokuWindow::clear_entries()
{
    for (int k = 0; k < kSudokuCells; ++k)
        if (cell(k)->isEnabled())
            setCellText(k, QString());
}

void SudokuWindow::show_solution()
{
    // Every cell, given or not, gets its solution digit; each write goes through cellChanged, so
    // m_grille and the win check follow.
    for (int k = 0; k < kSudokuCells; ++k)
        setCellText(k, QString::number(m_puzzle.solution[k]));
}

void SudokuWindow::next_level()
{
    // Cycles 1, 2, 3, 4 and back to 1; the new level applies to the next new puzzle, not to the
    // one shown.
    m_level = m_level >= 4 ? 1 : m_level + 1;
    cj->setProperty("tag", QString::number(m_level));
    cj->setText(levelText(this, m_level));
}

void SudokuWindow::show_twin()
{
    // The twin is shown by name before this window is unloaded.
    shell::show_window(m_twin);
    unload();
}

namespace {

// A cell holds a digit or nothing; it takes no other key.
bool isCellEntry(const QString& text) { return text.isEmpty() || sudoku_entry(text.toStdString()).has_value(); }

// A cell is the player's move and shows itself: it feeds no other box. A given cell is disabled
// in its grid and takes an entry in another, as its test types one.
void declareCell(platform::InputDeclaration* d)
{
    d->answersInItself()->samples(QStringLiteral("1"), QStringLiteral("2"))->coveredBy("SudokuTest.EntryRuleEmptiesAndTheGridFollowsTheCells");
}

}  // namespace

void SudokuWindow::cellChanged(int k)
{
    // The cell's text decides its grid value: a digit that sudoku_entry accepts, or 0 for anything
    // else.
    const auto digit = sudoku_entry(cellText(k).toStdString());
    m_grille[k] = digit.value_or(0);
    // Rejected text is emptied; that write runs cellChanged again with empty text, which takes the
    // else branch, so the win check runs once. Typing x gives value 0, clears the text, then
    // checks.
    if (!digit && !cellText(k).isEmpty())
        setCellText(k, QString());  // runs here again with the empty text
    else
        comp_sj();
}

void SudokuWindow::comp_sj()
{
    // The win message is set only on a win, in the window's language; otherwise the box is just
    // hidden.
    const bool won = sudoku_solved(m_grille, m_puzzle);
    if (won)
        essais->setText(shell::traduit(this, QStringLiteral("You win !")));
    essais->setVisible(won);
}

sudoku1::sudoku1(QWidget* parent) : SudokuWindow(QStringLiteral("sudoku1"), QStringLiteral("sudoku"), 240 + 480 * 9, parent)
{
    for (int k = 0; k < kSudokuCells; ++k) {
        auto* e = new QLineEdit(this);
        e->setObjectName("t");
        e->setProperty("index", k);
        e->setProperty("norestore", true);  // the load has just set the puzzle
        styleCell(e);
        e->setAlignment(Qt::AlignCenter);
        // Cell k sits in column k % 9 and row k / 9, at 480 twip steps and 495 wide, so neighbours
        // overlap by 15: k = 10 goes to (720, 690).
        platform::setGeometryTwips(e, 240 + 480 * (k % 9), 210 + 480 * (k / 9), 495, 495);
        declareCell(platform::declareText(e, platform::InputKind::Text, isCellEntry));
        // k is captured by value, so each cell reports its own index.
        connect(e, &QLineEdit::textChanged, this, [this, k] { cellChanged(k); });
        t[static_cast<std::size_t>(k)] = e;
    }
    // load runs last: it writes the first puzzle into the cells and needs them all.
    load();
}

QWidget* sudoku1::cell(int k) const { return t[static_cast<std::size_t>(k)]; }
QString sudoku1::cellText(int k) const { return t[static_cast<std::size_t>(k)]->text(); }
void sudoku1::setCellText(int k, const QString& text) { t[static_cast<std::size_t>(k)]->setText(text); }

sudoku::sudoku(QWidget* parent) : SudokuWindow(QStringLiteral("sudoku"), QStringLiteral("sudoku1"), 240 + 660 * 9, parent)
{
    for (int k = 0; k < kSudokuCells; ++k) {
        auto* c = new QComboBox(this);
        c->setObjectName("t");
        c->setProperty("index", k);
        c->setProperty("tag", QStringLiteral("non"));  // digits, never translated
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        styleCell(c);
        // Combo cells step 660 twips across (675 wide, a 15 twip overlap) and 480 down (420 high,
        // a 60 twip gap).
        platform::setGeometryTwips(c, 240 + 660 * (k % 9), 210 + 480 * (k / 9), 675, 420);
        c->installEventFilter(this);
        // Focus in an editable combo goes to its line edit, so both are watched for the focus that
        // refills the list.
        c->lineEdit()->installEventFilter(this);
        declareCell(platform::declareText(c, platform::InputKind::Text, isCellEntry));
        connect(c, &QComboBox::editTextChanged, this, [this, k] { cellChanged(k); });
        // A pick from the list repaints the window.
        connect(c, &QComboBox::activated, this, [this] { update(); });
        t[static_cast<std::size_t>(k)] = c;
    }
    load();
}

QWidget* sudoku::cell(int k) const { return t[static_cast<std::size_t>(k)]; }
QString sudoku::cellText(int k) const { return t[static_cast<std::size_t>(k)]->currentText(); }
// setEditText fires editTextChanged, so program writes reach cellChanged like typed ones.
void sudoku::setCellText(int k, const QString& text) { t[static_cast<std::size_t>(k)]->setEditText(text); }

void sudoku::fill_candidates(int k)
{
    SudokuDigits values{};
    // The current digits of all 81 cells, 0 for empty or rejected text, feed the candidate rule.
    for (int i = 0; i < kSudokuCells; ++i)
        values[i] = sudoku_entry(cellText(i).toStdString()).value_or(0);
    QComboBox* c = t[static_cast<std::size_t>(k)];
    const QString text = c->currentText();
    // Signals are blocked while the list is rebuilt, so clear and addItem send no interim text to
    // cellChanged; the saved text is put back after.
    const QSignalBlocker quiet(c);
    c->clear();
    for (int d : sudoku_candidates(values, k))
        c->addItem(QString::number(d));
    c->setEditText(text);
}

bool sudoku::eventFilter(QObject* watched, QEvent* event)
{
    // The focus coming back from the cell's own open list is no new focus: refilling the list
    // then would drop the entry just clicked.
    if (event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        // The combo itself or, for its line edit, the parent combo; the name t keeps other combo
        // boxes out.
        QObject* owner = qobject_cast<QComboBox*>(watched) ? watched : watched->parent();
        if (auto* c = qobject_cast<QComboBox*>(owner); c && c->objectName() == QLatin1String("t"))
            fill_candidates(c->property("index").toInt());
    }
    // The event is never consumed here: the base filter's answer decides.
    return SudokuWindow::eventFilter(watched, event);
}

}  // namespace games
