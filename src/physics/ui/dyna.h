// "Dynamique": hollow cylinder, centrifugal force and the damped mass-spring's step responses,
// with a spring and its mass swinging at the window's left edge.
#pragma once

#include <array>

#include <QTimer>

#include "shell/ui/tool_window.h"

class QLineEdit;
class QPushButton;

namespace platform {
class Chart;
}

namespace physics {

class CalcPanel;
class SketchView;

class dyna : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit dyna(QWidget* parent = nullptr);

    CalcPanel* Picture1;  // hollow cylinder
    CalcPanel* Picture3;  // centrifugal force
    CalcPanel* Picture2;  // mass-spring
    std::array<QLineEdit*, 7> e{};
    std::array<QLineEdit*, 6> r{};
    QLineEdit *k, *m, *f, *d, *dt, *fp, *fa, *ds;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    platform::Chart* ch1;
    SketchView* ir;  // the spring, stretched to its box
    SketchView* ib;  // the mass
    QTimer Timer1;

    void cylinder();
    void centrifugal();
    void spring();
    // One animation tick (Timer1, every 100 ms).
    void swing();
    double angle() const { return m_theta; }

protected:
    void onUnload() override;

private:
    int m_h = 0;         // design height of the spring (twips)
    double m_theta = 0;  // animation angle (degrees)
};

}  // namespace physics
