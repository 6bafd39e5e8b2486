// "Variations 3D sur les Courbes remarquables": for each remarkable curve a surface in which
// v varies a constant of the curve, with z = v, over -a pi..a pi, flat ("2D") or solid.
#pragma once

#include <array>

#include "viewer3d/ui/vue_3d.h"

class QRadioButton;

namespace viewer3d {

class csurf3 : public vue_3d {
    Q_OBJECT
public:
    explicit csurf3(QWidget* parent = nullptr);

    QLabel* la;
    QLineEdit* ta;
    QScrollBar* ha;
    std::array<QRadioButton*, 2> xyz{};  // "2D", "3D"
    QLabel* lx;
    QLabel* ly;
    QLabel* lz;

    double a = 1;

    void crv_init();
    void load();  // the list with no entry, ta "1"

protected:
    void showEntry() override;
    void nmc_Click() override;
    void afterChoice() override { crv_init(); }
    GridRanges ranges() override;
    GridEvaluator evaluator() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace viewer3d
