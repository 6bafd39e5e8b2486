// The keypad calculator: a two-operand machine in the manner of a four-function pocket
// calculator, whose only display is the readout text. Numbers are read back from that text
// and results written into it; the memory register, the memory list and the undo/redo
// history live here too. No clock and no random source of its own: "now" and the generator
// come in as arguments.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calculator/display_forms.h"
#include "calculator/history.h"

namespace calculator {

// Operator keys by index: "/", "+", "x", "-", "=", power.
inline constexpr char kOperatorCodes[6] = {'/', '+', 'x', '-', '=', '^'};
inline constexpr int kEqualsKey = 4;

// What the engine tells its window while a key runs.
struct KeypadEvents {
    std::function<void()> divisionByZero;                  // show "Division par zéro"
    std::function<void(const std::string&)> tapeLine;      // append a line to the paper tape
};

class KeypadEngine {
public:
    explicit KeypadEngine(char decimalSep = '.');

    void setEvents(KeypadEvents events) { m_events = std::move(events); }

    // Start values, at every load of the main window: everything but operand1, operand2 and
    // the memory register; the memory list and the history start empty.
    void load(char decimalSep, int angleUnit);

    // Keys.
    void digitKey(int d);
    void separatorKey();
    void operatorKey(int index);
    // "CE/C": clears the entry; a second press within the same clock second clears all.
    // `nowSecond` is the current time counted in whole seconds.
    void cancelEntry(std::int64_t nowSecond);
    void changeSign();
    void eKey();
    void piKey();
    void alea(std::mt19937& rng);
    void stepKey(int delta);  // "+ 1" (1) and "- 1" (-1)
    void cycleDisplayMode();
    void cycleAngleUnit();

    // The readout as a free text field.
    // A character typed into the readout: the character that reaches the box ("." and ","
    // become the separator).
    char readoutCharTyped(char c);
    void readoutEnter();
    void readoutFocusLost();
    // The paste key: the clipboard's text becomes the readout and the running result.
    void paste(const std::string& text);

    // Memory keys and the memory drop-down.
    void sto();
    void rcl();
    void sPlus();
    void sMinus();
    void cm();
    // Entry i of the drop-down (0 the register, 1..n the memory list): recalled as the
    // running result; the unit and mode lines below do nothing.
    void chooseMemoryEntry(int i);

    void undo();
    void redo();

    // For the other pages of the main window.
    // The caller has written a number into the readout: completes a pending operation. A
    // readout that holds no number stays as it is and completes nothing.
    void valid_entry();
    // The readout becomes the running result, without computing and without the tape.
    void set_result_from_readout();
    // The snapshot step: history row, then the readout to the tape when it is new.
    void mem_op();

    // The readout read as a number (either separator, digits grouped by blanks); empty when it
    // is not one.
    std::optional<double> readoutValue() const;

    // A failure (an expression that fails, "7 / 0 =", a function outside its domain): the
    // calculator holds no value, whatever the readout shows, and a pending operation is
    // dropped. Operator keys, "=" and the function keys then do nothing until a new number
    // comes: a digit, a typed expression, a value key, a memory recall or "C".
    void fail();
    bool holdsNoValue() const { return no_value && last_input != LastInput::Nums; }
    // A value in the general number format with the keypad's separator.
    std::string fmt(double x) const;
    // The text of π that the trigonometric keys recognise.
    std::string piText() const;
    // "0" followed by the separator.
    std::string zeroText() const;

    // The state; the readout text is written by the window when the user edits it.
    std::string readout;
    double operand1 = 0.0;
    double operand2 = 0.0;
    bool has_decimal = false;
    int operand_count = 0;
    LastInput last_input = LastInput::None;
    char pending_op = ' ';
    std::string entry_text;
    char decimal_separator = '.';
    DisplayMode display_mode = DisplayMode::Stand;
    int angle_unit = 0;  // 0 radians, 1 degrees, 2 grads
    std::optional<std::int64_t> last_ce_time;
    bool no_value = false;

    double memory_register = 0.0;
    std::vector<std::string> memory_list;
    std::string last_tape_text;
    // Counts the completed entries ("=" run by valid_entry): the window then gives the readout
    // the focus, as the "=" key does.
    int valid_entries = 0;

    const History& history() const { return m_history; }

private:
    void snapshot(int count, LastInput input);
    void restore(const Snapshot& s);
    // False when the operation is impossible (division by zero, a non-finite result).
    bool applyPending();
    // False when the readout neither is a number nor evaluates to one.
    bool evaluateReadout();

    History m_history;
    KeypadEvents m_events;
};

// Rounds to 3 decimals, halves to even; a magnitude below 0.0001 is set to 0 in the caller's
// variable first.
double fround(double& x);
// "+" for x >= 0 or a value that cannot be compared, else "-".
std::string fsgn(double x);

}  // namespace calculator
