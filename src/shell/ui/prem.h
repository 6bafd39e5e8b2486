// The language chooser: one click on a flag picks the program's language.
#pragma once

#include <array>

#include "shell/ui/tool_window.h"

class QLabel;
class QToolButton;

namespace shell {

class Prem : public ToolWindow {
    Q_OBJECT
public:
    explicit Prem(QWidget* parent = nullptr);

    // Shows a chooser modally and returns when it has closed (by a flag or its close box).
    static void showModal(QWidget* parent = nullptr);

    // Language i: `langue` and "init"/des_trad become i, then the window closes.
    void choose(int language);

    QLabel* Label1;
    std::array<QToolButton*, 2> ln{};    // second pictures of languages 0 and 1
    std::array<QToolButton*, 11> ln1{};  // languages 0 .. 10
};

}  // namespace shell
