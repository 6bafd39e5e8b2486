// The main window's keypad calculator: readout, keys, memory drop-down and paper tape, wired
// to the keypad engine. Other pages of the main window reach it through keypad_panel().
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include "calculator/keypad_engine.h"

class QPlainTextEdit;
class QPushButton;

namespace shell {
class Calculator;
}

namespace calculator {

class KeypadPanel;

// The readout: the display, and a text field that evaluates what is typed into it.
class ReadoutEdit : public QLineEdit {
    Q_OBJECT
public:
    ReadoutEdit(KeypadPanel& panel, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    KeypadPanel& m_panel;
};

// The drop-down beside the readout: its list is rebuilt each time it opens.
class MemoryDropDown : public QComboBox {
    Q_OBJECT
public:
    MemoryDropDown(KeypadPanel& panel, QWidget* parent);
    void showPopup() override;

private:
    KeypadPanel& m_panel;
};

class KeypadPanel : public QObject {
    Q_OBJECT
public:
    // Seconds of the wall clock, replaced by tests.
    using Clock = std::function<std::int64_t()>;

    explicit KeypadPanel(shell::Calculator& calc);

    // The load step of the main window: engine start values, separator, angle unit, tape.
    void load();

    KeypadEngine& engine() { return m_engine; }
    void setClock(Clock clock) { m_clock = std::move(clock); }
    std::mt19937& random() { return m_random; }

    // For the pages: the caller has written a number into `readout`.
    void valid_entry();
    void set_result_from_readout();
    void mem_op();
    // The readout as a number: nothing while the calculator holds no value since a failure, or
    // when it shows no number (digits grouped by blanks read).
    std::optional<double> readoutNumber();
    // A line of text at the end of the tape (amounts in words, factorisations...).
    void appendTape(const QString& line);
    // Runs an engine step on the readout: the box's text goes in, the new text comes out.
    void run(const std::function<void()>& step);

    // Readout handlers.
    void readoutEnter();
    void readoutFocusLost();
    void readoutFocusGained();
    void rebuildMemoryList();

    // The window's key handler (it sees every key of the window first).
    bool windowKey(QKeyEvent* event);

    // Controls, named as the main window's controls.
    ReadoutEdit* readout = nullptr;
    MemoryDropDown* readout1 = nullptr;
    std::array<QPushButton*, 10> Number{};
    QPushButton* Decimal = nullptr;
    std::array<QPushButton*, 6> Operator{};
    QPushButton* CancelEntry = nullptr;
    QPushButton* Command27 = nullptr;  // +/-
    QPushButton* Command26 = nullptr;  // e
    QPushButton* pi_b = nullptr;
    QPushButton* Command30 = nullptr;  // Alea
    QPushButton* Command43 = nullptr;  // + 1
    QPushButton* Command44 = nullptr;  // - 1
    QPushButton* fsi = nullptr;
    QPushButton* dg = nullptr;
    QPushButton* sto = nullptr;
    QPushButton* rcl0 = nullptr;
    QPushButton* Command22 = nullptr;  // S+
    QPushButton* Command21 = nullptr;  // S-
    QPushButton* Cancel = nullptr;     // CM
    QPushButton* Command17 = nullptr;  // undo
    QPushButton* Command18 = nullptr;  // redo
    QPushButton* Command11 = nullptr;  // copy
    QPushButton* Command12 = nullptr;  // paste
    QPlainTextEdit* rd1 = nullptr;     // the tape
    QPushButton* Command13 = nullptr;  // tape action
    QPushButton* voir_s = nullptr;     // next tape action
    QPushButton* Command10 = nullptr;  // amount in words

    bool keyboard_routing_off = false;

signals:
    // The memory list changed (the statistics page shows it).
    void memoryChanged();

private:
    void build();
    void focusReadout();
    void operatorClicked(int index);
    void displayModeClicked();
    void angleUnitClicked();
    void tapeActionClicked();
    void nextTapeAction();
    void amountInWords();
    void showDivisionByZero();
    void angleCaption();

    shell::Calculator& m_calc;
    KeypadEngine& m_engine;
    Clock m_clock;
    std::mt19937 m_random;
};

// The one keypad engine: its operands and memory register outlive a reload of the main window.
KeypadEngine& keypad();

// The keypad of the main window that is open, or null.
KeypadPanel* keypad_panel();

// Places a key on the keypad's grid: `row` and `col` from the top left key, over `cols`
// columns and `rows` rows.
void placeKey(QWidget* w, int row, int col, int cols = 1, int rows = 1);

// Adds the keypad, readout and tape to the main window; call once before shell::Main().
void register_main_window_parts();

}  // namespace calculator
