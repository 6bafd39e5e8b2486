// The on-screen formula keypad of the plotter and the series window: digit, separator,
// bracket, "x" and operator keys, a backspace key and the function list, writing into the
// window's formula box `f`. Each window owns one, with its own tokens.
#pragma once

#include <array>

#include <QWidget>

#include "plotting/formula_keypad.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace plotting {

class FormulaKeypadPanel : public QWidget {
    Q_OBJECT
public:
    // withFactorial: the series window's list, which ends with "f!".
    FormulaKeypadPanel(QPlainTextEdit* f, bool withFactorial, QWidget* parent = nullptr);

    // Empties the tokens and refills the function list (the window's load).
    void reset();

    // Declares every key as writing `typed`, the formula box the user types in that shows the
    // same text as `f`: building the formula there is what the keys are for.
    void declareWrites(QWidget* typed);

    std::array<QPushButton*, 10> Number{};
    QPushButton* Decimal;
    std::array<QPushButton*, 9> bf{};  // ( ) x + - * / ^ ,
    QPushButton* bs;
    QComboBox* cf;

private:
    void show(const std::string& text);

    QPlainTextEdit* m_f;
    bool m_withFactorial;
    FormulaKeypad m_keys;
};

// A multi-line box that looks like a one-line one (formula and range boxes: not stored).
QPlainTextEdit* formulaBox(const char* name, QWidget* parent = nullptr);

// Writes a box only when its text differs, so that boxes copying each other come to rest.
void setBoxText(QPlainTextEdit* box, const QString& text);

// `f` and `f1` show the same text: a change of either is copied into the other.
void mirrorFormulaBoxes(QPlainTextEdit* f, QPlainTextEdit* f1);

}  // namespace plotting
