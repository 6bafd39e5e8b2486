// "Hex !": the user (red) against the computer (blue) on the 11 x 11 board. The board, its
// side lines, the stones and the win markers are painted on one canvas; a click on a cell
// places the red stone and the computer answers at once.
#pragma once

#include "games/hex.h"
#include "shell/ui/tool_window.h"

class QLabel;
class QPushButton;

namespace platform {
class Canvas;
}

namespace games {

class fhex : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit fhex(QWidget* parent = nullptr);

    platform::Canvas* Image1;  // the board with its cells, side lines and win markers
    QLabel* Label1;            // the user's goal
    QPushButton* Command6;     // new game
    QPushButton* Command2;     // "OFF"

    // The game; after changing it directly, paint() shows it.
    hex::Game& game() { return m_game; }
    void paint();

    // The user's stone on cell k (a click on that cell).
    void c_Click(int k);
    void new_game();

private:
    void pressed(int button, double x, double y);
    void released(int button, double x, double y);

    hex::Game m_game;
    int m_pressedCell = -1;
};

}  // namespace games
