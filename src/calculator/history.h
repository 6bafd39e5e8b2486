// Undo/redo history of the keypad: one snapshot of the engine state per step.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace calculator {

// What the keypad was waiting for after its last input.
enum class LastInput {
    Nums,  // a number was typed or set
    Ops,   // an operator or a result
    Neg,   // a minus sign waits for its number
    Ce,    // entry cleared
    None,  // all cleared
};

struct Snapshot {
    double operand1 = 0.0;
    double operand2 = 0.0;
    bool has_decimal = false;
    int operand_count = 0;
    LastInput last_input = LastInput::None;
    char pending_op = ' ';
    std::string readout;
    bool no_value = false;  // a failure left the calculator without a value

    bool operator==(const Snapshot&) const = default;
};

// Rows in the order taken; `position()` rows are "done", the rest can be redone.
class History {
public:
    // Drops the rows that could have been redone, then appends.
    void push(Snapshot s);

    // The row to restore, or null when there is nothing to step to.
    const Snapshot* undo();
    const Snapshot* redo();

    // The row last taken or restored, or null when the history is empty.
    const Snapshot* current() const { return m_position ? &m_rows[m_position - 1] : nullptr; }

    void clear();
    std::size_t size() const { return m_rows.size(); }
    std::size_t position() const { return m_position; }
    const Snapshot& row(std::size_t i) const { return m_rows.at(i); }

private:
    std::vector<Snapshot> m_rows;
    std::size_t m_position = 0;  // the current snapshot is row m_position - 1
};

}  // namespace calculator
