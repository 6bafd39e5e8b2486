// The twin "SuDoKu" windows: `sudoku1` with 81 text boxes and `sudoku` with 81 editable lists
// that offer the digits still possible in a cell when it takes the focus. Each one's swap
// button shows the other and unloads itself.
#pragma once

#include <array>

#include "games/sudoku.h"
#include "shell/ui/tool_window.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace games {

class SudokuWindow : public shell::ToolWindow {
    Q_OBJECT
public:
    QPushButton* Command5;  // new puzzle
    QPushButton* Command1;  // clear the entries
    QPushButton* Command3;  // show the solution
    QPushButton* cj;        // "Level n"
    QPushButton* Command4;  // the twin window
    QPushButton* Command2;  // "OFF"
    QLineEdit* essais;      // "You win !"

    const SudokuPuzzle& puzzle() const { return m_puzzle; }
    // The digits of the visible cells, 0 where a cell is empty.
    const SudokuDigits& grille() const { return m_grille; }
    int level() const { return m_level; }

    virtual QWidget* cell(int k) const = 0;
    virtual QString cellText(int k) const = 0;
    virtual void setCellText(int k, const QString& text) = 0;

    void new_puzzle();
    void clear_entries();
    void show_solution();
    void next_level();
    void show_twin();
    // Shows "You win !" when the visible digits solve the puzzle, hides it otherwise.
    void comp_sj();

protected:
    // `gridWidthTwips`: where the cells end and the buttons begin.
    SudokuWindow(const QString& name, QString twin, int gridWidthTwips, QWidget* parent);
    // The window's load, once the cells exist: level 1 and a new puzzle.
    void load();
    // The cell's text changed, by the user or the program.
    void cellChanged(int k);

private:
    QString m_twin;
    int m_level = 1;
    SudokuPuzzle m_puzzle;
    SudokuDigits m_grille{};
};

// Cells as text boxes.
class sudoku1 : public SudokuWindow {
    Q_OBJECT
public:
    explicit sudoku1(QWidget* parent = nullptr);

    std::array<QLineEdit*, kSudokuCells> t;

    QWidget* cell(int k) const override;
    QString cellText(int k) const override;
    void setCellText(int k, const QString& text) override;
};

// Cells as editable lists.
class sudoku : public SudokuWindow {
    Q_OBJECT
public:
    explicit sudoku(QWidget* parent = nullptr);

    std::array<QComboBox*, kSudokuCells> t;

    QWidget* cell(int k) const override;
    QString cellText(int k) const override;
    void setCellText(int k, const QString& text) override;
    // Fills cell k's list with the digits no other cell of its row, column or box holds.
    void fill_candidates(int k);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace games
