// "Matrices": four grids of up to 12 x 12 boxes (A, B, 1/A and AxB) with their sizes,
// random fill, determinants with a progress bar, the inverse by cofactors, the product and
// the copy of 1/A into B. Every cell is a text box of its own, kept in the settings.
#pragma once

#include <array>
#include <functional>
#include <random>

#include <QList>

#include "shell/ui/tool_window.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace platform {
class StepRunner;
}

namespace plotting {

class matrices : public shell::ToolWindow {
    Q_OBJECT
public:
    static constexpr int kCells = 12;
    using Grid = std::array<std::array<QLineEdit*, kCells>, kCells>;  // [row][column] from 0

    explicit matrices(QWidget* parent = nullptr);

    // Shows each grid's cells within its sizes and hides the others.
    void aff_mat();
    // "D" beside grid i (0 A, 1 1/A, 2 B, 3 AxB).
    void Command5_Click(int index);
    void Command1_Click();  // inverse
    void Command2_Click();  // product
    void Command3_Click();  // 1/A into B
    void Command4_Click();  // random A
    void Command6_Click();  // random B
    bool busy() const;

    // The bar's value and maximum in progress steps (wider than the bar's own integers).
    double progressValue() const { return m_pbValue; }
    double progressMaximum() const { return m_pbMax; }

    Grid a, b, v, p;
    QLineEdit *la, *ca, *lb, *cb, *lv, *cv, *lp, *cp;
    QLineEdit *da, *db, *dv, *dp;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command6;
    std::array<QPushButton*, 4> Command5;
    QProgressBar* pb;
    platform::StepRunner* runner;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sizeChanged(QLineEdit* box);
    Grid& grid(int index);
    // The rows and columns of grid `index` (A, 1/A, B, AxB) from the sizes the user set; 0
    // when a size is refused.
    int rowsOf(int index) const;
    int columnsOf(int index) const;
    QLineEdit* detBox(int index) const;
    // Runs "D" for grid `index`; `then` follows a determinant that was written.
    void determinant(int index, std::function<void()> then);
    void inverseCells();
    void showProgress(double maximum);
    void setProgress(double value);
    void endProgress();
    void fillRandom(Grid& g, int rows, int columns);

    std::mt19937 m_random;
    std::function<void()> m_then;
    QList<QLineEdit*> m_partial;  // what the running computation writes, emptied if it is stopped
    double m_pbValue = 0, m_pbMax = 0;
};

}  // namespace plotting
