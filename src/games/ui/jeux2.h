// "Jeux sur la Gravitation": keep a satellite alive between two planets whose masses are set
// with two sliders; the score counts the 10 ms ticks it survives, the best is kept. Aim by
// pressing, moving and releasing the mouse; drag the planets or the satellite elsewhere.
#pragma once

#include <array>

#include "games/two_planets.h"
#include "platform/ui/canvas.h"
#include "platform/uniform_source.h"
#include "shell/ui/tool_window.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

namespace games {

class GameTimer;
class Sprite;
class UserControl3;

class jeux2 : public shell::ToolWindow {
    Q_OBJECT
public:
    // `source` is the random source (the program's when null).
    explicit jeux2(platform::UniformSource* source = nullptr, QWidget* parent = nullptr);

    platform::Canvas* area = nullptr;  // the window's drawing surface
    QFrame* f1 = nullptr;
    QSlider* s1;
    QSlider* s2;
    QLabel* lblScore;
    QLabel* lhsc;
    QPushButton* Command1;  // reset the best
    QCheckBox* tr_;  // `tr`, "Trace" (QObject::tr takes the name)
    QPushButton* Command5;  // zoom in
    QPushButton* Command3;  // zoom out
    QPushButton* Command2;  // restart
    QPushButton* Command4;  // "OFF"
    std::array<UserControl3*, 2> pl{};
    UserControl3* sat1;
    UserControl3* expl;
    GameTimer* Timer1;  // flight, 10 ms
    GameTimer* Timer2;  // stars, 20 ms

    TwoPlanets game;
    StarField stars;
    qint64 best = 0;
    bool firstActivation = false;

    void restart();
    // Scale width and height times `factor`, then restart.
    void zoom(double factor);
    bool aiming() const { return m_aim.visible; }
    // Planet i's size in scale units.
    double planetSide(int i) const;

protected:
    void onActivated() override;
    void onUnload() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutFrame();
    void flightTick();
    void starTick();
    void drawStar(int i, platform::VbColour colour);
    void showScore();
    void centreOn(UserControl3* sprite, double width, double height, double x, double y);
    void press(double x, double y);
    void move(double x, double y);
    void release();
    void refreshPlanetCentres();
    void drop(UserControl3* sprite, QPointF canvasPixel);

    platform::UniformSource* m_source;
    platform::LineElement m_aim;  // `da`, the aim line
    UserControl3* m_dragged = nullptr;
    QSize m_areaPixels;
};

}  // namespace games
