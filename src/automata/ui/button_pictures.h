// The pictures of the automaton viewers' tool buttons, drawn by the program.
#pragma once

#include <QIcon>

namespace automata {

enum class ButtonPicture { Step, Run, Pause, Help, Reset, Clear };

// Step: one right-pointing triangle; Run: two; Pause: two vertical bars; Help: a question
// mark; Reset: a folder with a star; Clear: a blank board.
QIcon button_picture(ButtonPicture picture);

}  // namespace automata
