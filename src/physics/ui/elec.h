// "Électricité": 44 electricity and radio formulas, each with its schematic; results follow
// every change of an input.
#pragma once

#include <array>

#include "shell/ui/tool_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform {
class Canvas;
}

namespace physics {

class elec : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit elec(QWidget* parent = nullptr);

    QComboBox* elecl;
    platform::Canvas* eleci;
    QLabel* eleclib;
    std::array<QLabel*, 7> eleclb{};
    std::array<QLineEdit*, 7> elece{};
    std::array<QLabel*, 7> elecun{};
    std::array<QLabel*, 7> eleclbr{};
    std::array<QLineEdit*, 7> elecr{};
    std::array<QLabel*, 7> elecunr{};
    QToolButton* image1;  // next formula
    QToolButton* Image2;  // previous formula
    QPushButton* off;

    // Shows input rows 0..nIn-1 and result rows 0..nOut-1, hides the others.
    void elecvis(int nIn, int nOut);
    // Sets the panel up for the list's selected formula (none when the index is -1).
    void select();
    // Evaluates the selected formula and rounds the results for display.
    void compute();
    void next();
    void previous();

private:
    void drawSchematic(int k);

    bool m_building = false;
};

}  // namespace physics
