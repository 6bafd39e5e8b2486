// "Courbes Remarquables en nombres Complexes": the 56 remarkable curves at t = u + i v,
// blended by the bars, damped by u and v and scaled by each curve's constant.
#pragma once

#include <array>

#include "viewer3d/complex_steps.h"
#include "viewer3d/ui/vue_3d.h"

namespace viewer3d {

class csurf2 : public vue_3d {
    Q_OBJECT
public:
    explicit csurf2(QWidget* parent = nullptr);

    QLineEdit* ta;
    QScrollBar* hs;
    QLabel* lbta;
    std::array<QScrollBar*, 3> blend{};
    QLabel* lx;
    QLabel* ly;

    void crv_init();

protected:
    void nmc_Click() override;
    void afterChoice() override { crv_init(); }
    GridRanges ranges() override;
    GridEvaluator evaluator() override;

private:
    cx::C m_x, m_y;
};

}  // namespace viewer3d
