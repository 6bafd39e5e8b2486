// "Quadriques": five quadric surfaces on a 101 x 101 grid, recomputed every frame, with
// sliders for a, b, c and a random draw.
#pragma once

#include <array>
#include <random>

#include "viewer3d/ui/vue_3d.h"

class QSlider;

namespace viewer3d {

class Quadriques : public vue_3d {
    Q_OBJECT
public:
    explicit Quadriques(QWidget* parent = nullptr);

    void Command3_Click();  // random parameters, then draw
    void Command5_Click();  // previous equation, then draw
    void Command6_Click();  // next equation, then draw
    // The loading: random sliders and equation, then Next (which draws).
    void load();

    QPushButton* Command3;
    QPushButton* Command5;
    QPushButton* Command6;
    QLineEdit* txt;
    std::array<QSlider*, 3> sl{};

    int number() const;  // the current equation, kept in the tag of txt

protected:
    void frameStep() override;
    void onActivated() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setNumber(int n);
    void randomSliders();

    std::mt19937 m_rng;
};

}  // namespace viewer3d
