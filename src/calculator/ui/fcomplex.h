// "Complex": the complex calculator window, 40 operations on A, B and a real R, with the
// result C in Cartesian and polar form.
#pragma once

#include <array>

#include "shell/ui/tool_window.h"

class QLineEdit;
class QPushButton;

namespace calculator {

class fcomplex : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit fcomplex(QWidget* parent = nullptr);

    // The click of key `index` (0..43).
    void fcpl_Click(int index);

    QLineEdit* a1 = nullptr;
    QLineEdit* b1 = nullptr;
    QLineEdit* a2 = nullptr;
    QLineEdit* b2 = nullptr;
    QLineEdit* r = nullptr;
    QLineEdit* rac = nullptr;
    QLineEdit* rbc = nullptr;
    QLineEdit* rap = nullptr;
    QLineEdit* rbpr = nullptr;
    QLineEdit* rbpd = nullptr;
    QLineEdit* rbpg = nullptr;
    std::array<QPushButton*, 44> fcpl{};
};

}  // namespace calculator
