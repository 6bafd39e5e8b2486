// The pictures of the automaton viewers' tool buttons, drawn by the program.
#pragma once

#include <QIcon>

class QPushButton;
class QWidget;

namespace automata {

enum class ButtonPicture { Step, Run, Pause, Help, Reset, Clear };

// Step: one right-pointing triangle; Run: two; Pause: two vertical bars; Help: a question
// mark; Reset: a folder with a star; Clear: a blank board.
QIcon button_picture(ButtonPicture picture);

// A named button showing `picture`.
QPushButton* picture_button(QWidget* parent, const char* name, ButtonPicture picture);

}  // namespace automata
