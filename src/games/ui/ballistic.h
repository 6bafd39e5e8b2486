// "Ballistic 3D": click where the shell should land; it flies from the centre towards the
// click, shrinking, dropping and pushed by the wind, onto a drifting target. The hit rate is
// kept.
#pragma once

#include "games/ballistic_range.h"
#include "platform/ui/canvas.h"
#include "platform/uniform_source.h"
#include "shell/ui/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace games {

class GameTimer;
class Sprite;

class ballistic : public shell::ToolWindow {
    Q_OBJECT
public:
    static constexpr int kStepsPerTick = 50;  // flight steps per 10 ms

    // `source` is the random source (the program's when null).
    explicit ballistic(platform::UniformSource* source = nullptr, QWidget* parent = nullptr);

    platform::Canvas* area;
    Sprite* sat;        // the target
    Sprite* ex;         // the explosion
    QLabel* Label1;     // "Wind"
    QScrollBar* d;      // distance
    QLineEdit* sc;      // hit rate
    QPushButton* Command6;  // new target
    QPushButton* Command1;  // "CLS"
    QPushButton* Command2;  // "OFF"
    GameTimer* Timer1;  // drift changes
    GameTimer* tsat;    // target moves, 100 ms
    GameTimer* tmr;     // impact shown for 1 s
    GameTimer* flight;  // the shell's flight, kStepsPerTick steps every 10 ms

    BallisticRange game;

    // Shoots at (x, y), twips of the window; ignored while a shot runs.
    void shoot(double x, double y);
    void new_target();

protected:
    void onUnload() override;

private:
    void load();
    void flightTick();
    void impactStep();
    void showTarget();
    void showState();
    void showShell(bool visible);
    void showWind();

    platform::UniformSource* m_source;
};

}  // namespace games
