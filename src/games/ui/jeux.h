// "Jeux sur la Gravitation": four games on one play area (a cannon against a tank, a ship
// against a submarine, a satellite between two planets, a double pendulum), aimed with the
// mouse and stepped by a 10 ms timer. The rules live in games::Gravitation.
#pragma once

#include <array>

#include "games/gravitation.h"
#include "shell/ui/tool_window.h"

class QLabel;
class QPushButton;

namespace platform {
class Canvas;
}

namespace games {

class Billep;
class GameTimer;
class Sprite;
class UserControl2;
class subm;

class jeux : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit jeux(QWidget* parent = nullptr);

    platform::Canvas* zone;  // the play area, twips, under everything
    platform::Canvas* ifj;   // the button panel
    std::array<QPushButton*, 4> cj{};
    QPushButton* raz;
    QPushButton* Command2;
    QPushButton* Command4;
    QLabel* la;
    std::array<Billep*, 3> pl{};
    UserControl2* tank;
    subm* sm1;
    subm* sm2;
    std::array<subm*, 7> sm3{};
    subm* mine;
    subm* sat1;
    Sprite* expl;
    Sprite* expl1;
    GameTimer* Timer1;

    Gravitation& engine() { return m_engine; }
    // Game i with a new random layout, as its button does.
    void choose(int game);
    // Shows the engine's state (after a test set it by hand).
    void sync();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void onUnload() override;

private:
    void onTick();
    void followSize();
    void showLabel();

    Gravitation m_engine;
    int m_flashPhase = -1;
    bool m_panelPicture = false;
};

}  // namespace games
