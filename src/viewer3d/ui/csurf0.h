// "Complex Mincurves": 28 minimal curves X(z), Y(z), Z(z) of z = u + i v, shown through
// the blend bars; fitted to the view, over -tx..tx.
#pragma once

#include <array>

#include "viewer3d/complex_mincurves.h"
#include "viewer3d/ui/vue_3d.h"

namespace viewer3d {

class csurf0 : public vue_3d {
    Q_OBJECT
public:
    explicit csurf0(QWidget* parent = nullptr);

    std::array<QLineEdit*, 4> params{};  // ta, tb, tc, td: a, b, n, m
    std::array<QScrollBar*, 5> hs{};
    std::array<QLabel*, 4> Label1{};
    std::array<QScrollBar*, 3> blend{};
    QLabel* labx;
    QLabel* laby;
    QLabel* labz;

    int entry = 0;
    MinCurveParams values;  // read from the boxes by the draw button

    void readParameters();

protected:
    void showEntry() override;
    void afterChoice() override { readParameters(); }
    void onActivated() override;
    GridRanges ranges() override;
    GridEvaluator evaluator() override;

private:
    MinCurveState m_state;
    bool m_parametersRead = true;  // the last draw found every parameter it shows
};

}  // namespace viewer3d
