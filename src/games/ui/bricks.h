// "Bricks": a paddle on the mouse sends a ball against a wall of bricks built for each level;
// falling bonuses change the paddle or the ball. The rally runs on a fixed-rate timer.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "games/bricks_game.h"
#include "shell/ui/tool_window.h"

class QAction;
class QLabel;
class QMenuBar;
class QScrollBar;
class QStatusBar;

namespace platform {
class Canvas;
}

namespace games {

class BestScore;
class GameTimer;

class bricks : public shell::ToolWindow {
    Q_OBJECT
public:
    // `clockMs` gives a steady time in milliseconds (a monotonic clock unless a test sets one).
    explicit bricks(std::function<double()> clockMs = {}, QWidget* parent = nullptr);
    ~bricks() override;

    QMenuBar* menus;
    QAction* mnuNew;        // "Go !"
    QAction* mnuGameStop;   // "Pause" / "Continuer"
    QAction* mnuGameQuit;   // "OFF"
    platform::Canvas* field;  // 1,000,000 x 1,000,000 units
    QStatusBar* sb;
    std::array<QLabel*, 4> panels{};  // balls, level, score, best
    QScrollBar* hs;           // ball speed 100..1000
    GameTimer* rally;

    BricksGame& game() { return *m_game; }
    // Draws the field and writes the status bar from the game.
    void paintField();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void onUnload() override;

private:
    void load();
    void launch();
    void rallyTick();
    void pauseOrContinue();
    void setPaused(bool paused);
    void afterTurns();

    std::function<double()> m_clock;
    std::unique_ptr<BricksGame> m_game;
    BestScore* m_best;
    bool m_paused = false;  // by the pause menu: the paddle stays still until it is undone
};

}  // namespace games
