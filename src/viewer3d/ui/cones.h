// "Intersections": a cylinder or a cone over one of the remarkable curves, the plane given
// by its intercepts on the three axes, and the red points where the cylinder's generatrices
// meet the plane, in one turning view. Choosing a curve or an option starts the drawing.
#pragma once

#include <array>
#include <memory>

#include "viewer3d/ui/vue_3d.h"

class QRadioButton;

namespace viewer3d {

class SectionCurve;

class cones : public vue_3d {
    Q_OBJECT
public:
    explicit cones(QWidget* parent = nullptr);
    ~cones() override;

    std::array<QRadioButton*, 2> o{};  // "Cône", "Cylindre"
    QScrollBar* plx;
    QScrollBar* ply;
    QScrollBar* plz;

    void o_Click();

protected:
    void nmc_Click() override;
    GridRanges ranges() override;
    GridEvaluator evaluator() override;
    void frameStep() override;

private:
    std::shared_ptr<SectionCurve> m_curve;
};

}  // namespace viewer3d
