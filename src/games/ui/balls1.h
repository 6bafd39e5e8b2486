// "Balls !": a chain of blue, red and green balls rolls along a random track towards a hole;
// the shooter's ball, aimed with the mouse, joins the chain and runs of three or more go.
#pragma once

#include <vector>

#include "games/chain_shooter.h"
#include "shell/ui/tool_window.h"

class QLabel;
class QPushButton;

namespace platform {
class Canvas;
}

namespace games {

class BestScore;
class GameTimer;
class bille_c;

class balls1 : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit balls1(QWidget* parent = nullptr);
    ~balls1() override;

    platform::Canvas* field;  // the window's surface: the hole and the aiming line
    std::vector<bille_c*> ib; // ib[0] the shooter, ib[1..] the chain
    QLabel* sc;               // score
    QLabel* hsc;              // best score
    QPushButton* Command6;    // new game
    QPushButton* Command2;    // "OFF"
    GameTimer* Timer1;        // chain motion, 50 ms
    GameTimer* Timer2;        // shot flight, 10 ms while a shot flies

    ChainShooter& game() { return m_game; }
    // Shows the game as it stands: sprites, hole, aiming line, score and timers.
    void sync();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void onUnload() override;

private:
    void init_jeu();

    ChainShooter m_game;
    BestScore* m_best;
};

}  // namespace games
