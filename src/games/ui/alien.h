// "Aliens": a block of 48 aliens sweeps across the field dropping bombs; the ship below fires
// rockets (space, up or a click) and moves with the left and right keys or the mouse.
#pragma once

#include <array>

#include "games/aliens_game.h"
#include "shell/ui/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Canvas;
}

namespace games {

class BestScore;
class GameTimer;
class Sprite;

class alien : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit alien(QWidget* parent = nullptr);
    ~alien() override;

    platform::Canvas* field;   // the window's surface, with the outline Shape1
    std::array<std::array<Sprite*, AliensGame::kColumns>, AliensGame::kRows> aliens{};  // A, B, C, D
    Sprite* SH;                                        // the ship
    std::array<Sprite*, AliensGame::kRocketSlots> R{};
    std::array<Sprite*, AliensGame::kBombSlots> K{};
    Sprite* SE;                                        // the explosion
    std::array<Sprite*, AliensGame::kLives> Lives{};
    QLabel* lblPoints;
    QLabel* lblLevel;
    QLabel* lhsc;
    QPushButton* cmdStart;
    QPushButton* Command1;  // "OFF"
    QLineEdit* Text1;       // holds the keyboard focus during play
    GameTimer* tmrMonster;
    GameTimer* tmrBulletsMove;

    AliensGame& game() { return m_game; }
    // Shows the game as it stands (sprites, timers, sounds).
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void onUnload() override;

private:
    void start();
    void alienStep();
    void bulletsTick();

    AliensGame m_game;
    BestScore* m_best;
};

}  // namespace games
