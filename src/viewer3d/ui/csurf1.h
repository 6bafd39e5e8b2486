// "Surfaces": the catalogue of 92 parametric surfaces, fitted to the view, with a range box
// in multiples of pi and parameters a to d.
#pragma once

#include <array>

#include "viewer3d/ui/vue_3d.h"

namespace viewer3d {

class csurf1 : public vue_3d {
    Q_OBJECT
public:
    explicit csurf1(QWidget* parent = nullptr);

    std::array<QLineEdit*, 4> params{};   // ta, tb, tc, td
    std::array<QScrollBar*, 5> hs{};      // a..d, then tx
    std::array<QLabel*, 4> Label1{};      // "a".."d"
    QLabel* labx;
    QLabel* laby;
    QLabel* labz;

    int selected = 0;  // the entry chosen by the list's click, 1..92

protected:
    void showEntry() override;
    GridRanges ranges() override;
    GridEvaluator evaluator() override;
    void onActivated() override;
};

}  // namespace viewer3d
