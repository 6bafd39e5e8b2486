// "Rocket": land the ship on the pad with the arrow keys (up: main engine; left, right:
// thrusters) while fuel lasts; space pauses. A landing scores +1, a crash -1; the total is kept.
#pragma once

#include "games/lander.h"
#include "games/ui/key_table.h"
#include "platform/ui/canvas.h"
#include "platform/uniform_source.h"
#include "shell/ui/tool_window.h"

class QLabel;

namespace games {

class GameTimer;
class Sprite;

class fusee : public shell::ToolWindow {
    Q_OBJECT
public:
    // `source` is the random source (the program's when null).
    explicit fusee(platform::UniformSource* source = nullptr, QWidget* parent = nullptr);

    platform::Canvas* area;
    Sprite* imgShip;
    Sprite* imgRea;     // the flame
    Sprite* imgExplod;
    QLabel* ls;         // score
    QLabel* lc;         // fuel
    QLabel* lv;         // speed
    GameTimer* Timer1;  // the 50 ms tick
    GameTimer* wait;    // the pause after a landing or a crash, then the next flight

    Lander game;
    KeyTable keys;
    qint64 score = 0;

    // The pause between flights is running.
    bool waiting() const { return m_waiting; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void onUnload() override;

private:
    void depart();
    void tick();
    void endFlight(int points);
    void afterWait();
    void showShip();
    void showPad();

    platform::UniformSource* m_source;
    bool m_waiting = false;
    bool m_pauseNext = false;  // space pressed during the pause: the next flight starts paused
    int m_points = 0;          // +1 landed, -1 crashed
};

}  // namespace games
