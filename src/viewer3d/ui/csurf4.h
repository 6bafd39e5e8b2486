// "Composé de fonctions": the surface X = f(u) sin v, Y = g(u) cos v, Z = v, with f and g
// picked from one list of 47 functions, fitted to the view.
#pragma once

#include <array>

#include "viewer3d/ui/vue_3d.h"

namespace viewer3d {

class csurf4 : public vue_3d {
    Q_OBJECT
public:
    explicit csurf4(QWidget* parent = nullptr);

    std::array<QComboBox*, 2> ex{};  // f and g

    // The list position of the function a list's text names, -1 for none. Found by position,
    // so a translated list still names its functions.
    int function_of(int list) const;

protected:
    GridRanges ranges() override;
    GridEvaluator evaluator() override;

private:
    double rangeValue() const;
};

}  // namespace viewer3d
