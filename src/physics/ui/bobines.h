// "Reels": how much wire a reel holds, how far a wanted length fills it, and the cross-section
// with every half turn of wire.
#pragma once

#include <array>

#include "shell/ui/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Canvas;
}

namespace physics {

class CalcPanel;
struct ReelLayout;

class bobines : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit bobines(QWidget* parent = nullptr);

    CalcPanel* Picture2;
    QLineEdit *de, *di, *l, *dt, *ls;
    QLineEdit *lm, *nbsm, *nbt, *nbtm, *lc;
    QPushButton* Command1;
    platform::Canvas* Picture1;
    std::array<QLabel*, 3> Label1{};  // "D", "d", "l"

    // "Ok": the computation and the drawing.
    void compute();

protected:
    void onActivated() override;

private:
    // Lays out flanges, drum and dimension lines for D, w and d (metres); clears the picture.
    ReelLayout traceBobine(double D, double w, double d);
};

}  // namespace physics
