// "Billard indien "Carrom"": two players in turn shoot the striker at their discs on a square
// board with four corner pockets. A disc pocketed counts for its owner, an own disc or the queen
// keeps the turn, the queen must be covered (5 points), the striker costs a point. The striker
// can be dragged along before a shot; the shot plays in passes on a timer until every disc
// rests. The scores carry over between openings (their boxes are restored).
#pragma once

#include <array>
#include <optional>

#include "games/carrom.h"
#include "platform/ui/canvas.h"
#include "shell/ui/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace games {

class GameTimer;
class UserControl1;

class billard2 : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit billard2(QWidget* parent = nullptr);

    platform::Canvas* table;           // the board; twips
    platform::Canvas* bp;              // the control panel
    std::array<UserControl1*, 22> ib;  // discs 0 to 19 on the board; 20, 21 turn markers
    std::array<QLineEdit*, 2> lhsc;    // scores of player 0 (green) and 1 (yellow)
    QSlider* rg;                       // roughness 0 to 100
    QLabel* np8;                       // "Rugosité"
    QPushButton* Command1;             // new game (star)
    QPushButton* Command2;             // "OFF"
    QLabel* Image1;                    // the logo
    GameTimer* shot_timer;             // the passes of a shot

    // The aim line; the four pockets and the outline of a dragged striker are the shapes.
    const platform::LineElement& lb() const { return table->lineElements().front(); }
    const platform::ShapeElement& Shape2(int i) const { return table->shapeElements()[static_cast<std::size_t>(i)]; }
    const platform::ShapeElement& drag_outline() const { return table->shapeElements()[4]; }

    const Carrom& carrom() const { return m_game; }
    Carrom& carrom() { return m_game; }

    void new_game();
    void moveSprites();

    // Passes run per timer step (at 10 ms).
    static constexpr int kPassesPerStep = 10;

protected:
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(int button, double x, double y);
    void move(int buttons, double x, double y);
    void release(int button);
    void step();
    void endShot();
    void showTurn();
    void setAim(double x2, double y2, std::optional<bool> visible = {});
    void dropStriker(QPoint global);
    void setOutline(QPoint global, bool visible);
    qint64 score(int player) const;

    Carrom m_game;
    bool m_dragging = false;
};

}  // namespace games
