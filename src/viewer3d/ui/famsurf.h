// "Surfaces remarquables": the 36 remarkable surfaces turning in the viewer frame, with
// buttons to the complex surfaces, minimal curves, further surfaces and quadrics windows.
#pragma once

#include <array>

#include "viewer3d/ui/vue_3d.h"

namespace viewer3d {

class famsurf : public vue_3d {
    Q_OBJECT
public:
    explicit famsurf(QWidget* parent = nullptr);

    // Ranges, zoom and captions of the entry the list's text names.
    void crv_init();

    std::array<QLineEdit*, 4> params{};      // a, b, c, d
    std::array<QScrollBar*, 4> hs{};
    std::array<QLabel*, 7> Label1{};         // 0..3 "a".."d", 4..6 the caption rows
    QPushButton* Command3;                   // "Complexes"
    QPushButton* Command5;                   // "Min Curves"
    QPushButton* Command6;                   // "Plus..."
    QPushButton* Command7;                   // "Quadriques"

    int entry_index = 0;
    double umin = 0, umax = 0, vmin = 0, vmax = 0, zoom = 0;

protected:
    void showEntry() override;
    void nmc_Click() override;
    GridRanges ranges() override { return {umin, umax, vmin, vmax}; }
    GridEvaluator evaluator() override;

private:
    void openAndLeave(const QString& window);
};

}  // namespace viewer3d
