// "Autres jeux sur la Gravitation et les Mathématiques...": four guessing puzzles on one
// drawing area: the Sun of a satellite's orbit, the barycentre of five points and the centre
// of a homothety (click where it is), and the coefficients of a cubic (marked out of 20).
#pragma once

#include <array>
#include <vector>

#include "games/guess_puzzles.h"
#include "platform/ui/canvas.h"
#include "platform/uniform_source.h"
#include "shell/ui/tool_window.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace games {

class GameTimer;
class Sprite;

class jeux1 : public shell::ToolWindow {
    Q_OBJECT
public:
    // `source` is the random source (the program's when null).
    explicit jeux1(platform::UniformSource* source = nullptr, QWidget* parent = nullptr);

    std::array<QPushButton*, 4> cj{};  // "Satellites", "Barycentre", "Homothétie", "Courbes"
    QPushButton* Command4;             // "OFF"
    platform::Canvas* frame1;
    QLabel* Label1;
    Sprite* sat1;
    std::array<QLabel*, 4> l2{};       // axis labels
    QCheckBox* tr_;  // `tr`, "Trace" (QObject::tr takes the name)
    QLineEdit* ess;  // tries
    QLineEdit* res;  // distance or mark
    GameTimer* Timer1;
    QFrame* pr;      // the cubic's formula panel
    QLineEdit* ea;
    QLineEdit* eb;
    QLineEdit* ec;
    QLineEdit* ed;
    std::array<QScrollBar*, 4> hs{};
    QPushButton* Command24;  // mark

    // The frame's shapes: the marker `so` first, then the circles `s1(0)` to `s1(4)`; its
    // lines `l1(0)` to `l1(9)`.
    std::vector<platform::ShapeElement> shapes;
    std::vector<platform::LineElement> l1;

    int puzzle = 0;
    Orbit orbit;
    Point2 answer;
    Cubic cubic;
    int tries = 0;

    void choose(int index);
    // A click on the frame at (x, y), twips.
    void guessAt(double x, double y);
    void trace();
    void mark();
    void reveal();

protected:
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpOrbit();
    void setUpBarycentre();
    void setUpHomothety();
    void setUpCubic();
    void boxChanged(int i);
    void barChanged(int i);
    void placeSatellite();
    void showElements();
    void centreShape(std::size_t k, Point2 at);
    QLineEdit* box(int i) const;

    platform::UniformSource* m_source;
    bool m_settingUp = false;
    bool m_typing = false;     // the bar follows a box being typed in, which it does not rewrite
    bool m_barWrites = false;  // a bar writes its box, which marks once, with the bar
};

}  // namespace games
