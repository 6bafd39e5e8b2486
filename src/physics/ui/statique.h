// "Statique": bolt tightening and a workpiece sliding in a collet; "Excentrique": the eccentric
// clamp's clamping force, loosening torque and self-locking over half a turn.
#pragma once

#include <array>

#include "shell/ui/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Chart;
}

namespace physics {

class CalcPanel;
class SketchView;

class statique : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit statique(QWidget* parent = nullptr);

    CalcPanel* Picture2;  // bolt
    SketchView* Image1;
    QLineEdit *pv, *dv, *mf, *da, *ma, *mt, *af, *ro, *fs, *mr, *ms, *md;
    QPushButton* Command1;

    CalcPanel* Picture1;  // collet
    std::array<SketchView*, 2> gp{};
    std::array<QRadioButton*, 2> gpo{};
    QLineEdit *fa, *mp, *m1, *a, *b, *fp, *r, *fr;
    QPushButton* Command2;

    void bolt();
    void collet();
    // Shows the picture and the inputs of the pushed (0) or pulled (1) collet.
    void chooseCollet(int index);
};

class excentr : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit excentr(QWidget* parent = nullptr);

    CalcPanel* Picture2;
    SketchView* Picture1;
    QLineEdit *r1, *r2, *re, *mu, *mu0, *ms;
    QPushButton* Command2;
    platform::Chart* ch1;

    void sweep();
};

}  // namespace physics
