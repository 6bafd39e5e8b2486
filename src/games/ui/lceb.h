// "Calcul !": six tiles and a target from 100 to 1000. Nine rows combine numbers with
// + - x /; double-clicks move tiles and results into the rows and back; the solve button
// prints the best way found. F12 shows an expression box and the prime factorisation.
#pragma once

#include <array>

#include "games/numbers_game.h"
#include "shell/ui/tool_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace games {

class GameTimer;

class lceb : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit lceb(QWidget* parent = nullptr);

    static constexpr int kRows = 9;
    std::array<QLineEdit*, kNumberTiles + 1> c{};  // the tiles, then the target c(6)
    std::array<QLineEdit*, kRows> s1{};            // first operands
    std::array<QComboBox*, kRows> l{};             // "+", "-", "x", "/"
    std::array<QLineEdit*, kRows> s2{};            // second operands
    std::array<QLabel*, kRows> Label1{};           // "="
    std::array<QLineEdit*, kRows> s3{};            // results
    QPlainTextEdit* r;       // solver and factorisation output
    QLineEdit* ht;           // expression box, hidden until F12
    QPushButton* Command4;   // "Fact", hidden until F12
    QPushButton* Command1;   // solve
    QPushButton* Command3;   // "CLS"
    QPushButton* Command2;   // "OFF"
    GameTimer* countUp;      // the target's count-up after "CLS"

    // "CLS": a new draw with its sound and count-up, also during a count-up.
    void new_draw();
    void solve();
    void recompute();
    void factorise();
    // Enter in the expression box.
    void evaluate_expression();
    void show_tools();
    // The double-click moves.
    void take_tile(int k);
    void take_result(int k);
    void give_back(QLineEdit* operand);

protected:
    void onUnload() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void clearRows();
    void showDraw(const NumbersDraw& draw);
    void countStep();
    // Ends the count-up at once on the drawn target.
    void finishCountUp();
    QLineEdit* firstFreeOperand() const;

    NumbersDraw m_draw;
    int m_counted = 0;  // the number the count-up shows
};

}  // namespace games
