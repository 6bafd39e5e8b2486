// Values the program writes into boxes the user can also type in: a date moved by a step, a box
// filled from another page or window, a list written back. A value the box's declaration
// refuses is not written: the box keeps what it held, and the caller stops there.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <variant>

#include <QString>

class QAbstractSlider;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace platform {

// A declared input the program writes a text into.
using InputBox = std::variant<QLineEdit*, QPlainTextEdit*, QComboBox*>;

// Writes `text` into `box` and returns true when the box's declaration takes it; otherwise
// leaves the box as it is and returns false. Writing into a box nobody declared is a mistake of
// the program's own: it stops checked builds.
bool writeInput(InputBox box, const QString& text);

// Several boxes written together: all of them when every declaration takes its text, none of
// them (and false) when one refuses.
bool writeInputs(std::initializer_list<std::pair<InputBox, QString>> writes);

// A slider or scroll bar set to `value`: a whole number of its declared domain and of its
// range, or nothing written and false.
bool writeInput(QAbstractSlider* slider, double value);

// The answer of a box the user may also type into (a loan's unknown, an amount converted):
// the value in the general number format (7 digits with `single`) when the box's declaration
// takes it; else, or with no value, the box is emptied, as an answer with no value is.
void showInputAnswer(QLineEdit* box, std::optional<double> value, bool single = false);

}  // namespace platform
