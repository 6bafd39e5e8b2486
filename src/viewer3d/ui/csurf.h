// "Surfaces Complexes": 31 remarkable surfaces at complex arguments s and t, shown through
// the blend bars rx, ry, rz; fitted to the view, over -pi tx..pi tx.
#pragma once

#include <array>

#include "viewer3d/ui/vue_3d.h"

namespace viewer3d {

class csurf : public vue_3d {
    Q_OBJECT
public:
    explicit csurf(QWidget* parent = nullptr);

    std::array<QLineEdit*, 4> params{};  // ta, tb, tc, td
    std::array<QScrollBar*, 5> hs{};     // a..d, then tx
    std::array<QLabel*, 7> Label1{};     // 0..3 "a".."d", 4..6 the caption rows
    std::array<QScrollBar*, 3> blend{};  // rx, ry, rz

    int entry = 0;  // the slot chosen, 0 until a choice

    void crv_init();

protected:
    void showEntry() override;
    void nmc_Click() override;
    GridRanges ranges() override;
    GridEvaluator evaluator() override;

private:
    std::array<float, 4> m_params{};
};

}  // namespace viewer3d
