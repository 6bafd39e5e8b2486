// The frame of the two cue billiards windows: the table (a canvas with the balls and the aim
// line) over a panel with the two score boxes, the count label, the roughness, impact and power
// sliders with the impact display and power gauge, and the restart, "OFF", "Reset", "CL" and
// "Trace" controls. The windows add their balls, markers and buttons.
#pragma once

#include <array>

#include "platform/ui/canvas.h"
#include "shell/ui/tool_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace games {

class GameTimer;

class CueWindow : public shell::ToolWindow {
    Q_OBJECT
public:
    platform::Canvas* table;  // the table; twips
    platform::Canvas* bp;     // the control panel; twips
    std::array<QLineEdit*, 2> lhsc;  // scores of player 0 (blue) and 1 (red)
    QLabel* sct;                    // count or points of the ball in play
    QSlider* rg;                    // roughness 0 to 100
    std::array<QSlider*, 3> sli;    // impact across (-100 to 100), impact up-down, power 0 to 100
    std::array<QLabel*, 9> np{};    // np(0) "Impact", np(8) "Rugosité"
    QPushButton* Command1;          // restart (star)
    QPushButton* Command2;          // "OFF"
    QPushButton* Command3;          // "Reset"
    QPushButton* Command5;          // "CL"
    QCheckBox* tr_;                 // "Trace" (objectName "tr"; tr is taken by QObject)
    GameTimer* Timer1;              // motion

    // The aim line on the table; the impact display (ball, point) and power gauge on the panel.
    const platform::LineElement& lb() const { return table->lineElements().front(); }
    const platform::ShapeElement& shi1() const { return bp->shapeElements()[0]; }
    const platform::ShapeElement& shi2() const { return bp->shapeElements()[1]; }
    const platform::LineElement& l2() const { return bp->lineElements().front(); }

    qint64 score(int player) const;

protected:
    // `clientHeight` in twips; the panel, 1335 twips high, lies along the bottom. Score changes
    // are stored under "init" and `scoreKeys`.
    CueWindow(const QString& name, const QString& caption, int clientHeight, std::array<QString, 2> scoreKeys,
              QWidget* parent);

    double table_w() const { return m_tableW; }
    double table_h() const { return m_tableH; }
    int impactX() const;
    int impactY() const;
    int power() const;
    int roughness() const;

    void setAim(double x1, double y1, double x2, double y2);
    void setAimVisible(bool visible);
    // Clears the traces on the table.
    void clearDrawings();
    // A trace dot in palette colour 1, 2 or 4.
    void dot(int x, int y, int qbColour);
    void setScore(int player, qint64 value);
    void addScore(int player, qint64 points);
    void resetSliders();

    void onUnload() override;

private:
    void impactDisplay();

    std::array<QString, 2> m_scoreKeys;
    double m_tableW;
    double m_tableH;
};

}  // namespace games
