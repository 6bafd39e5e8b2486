// "Gravitation interne à une sphère creuse": the pull on a mass resting inside a rotating hollow
// sphere with a core, by a closed form and by a summation over the shell, with the cross-section.
#pragma once

#include <array>
#include <memory>

#include "shell/ui/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace platform {
class Canvas;
class StepRunner;
}

namespace physics {

class ShellSummation;
struct SphereModel;
struct SphereResults;

class fmeta : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit fmeta(QWidget* parent = nullptr);
    ~fmeta() override;

    platform::Canvas* mc;
    std::array<QSlider*, 6> sl{};
    std::array<QLineEdit*, 6> r{};  // r(4): the summation's progress counter
    QPushButton* Command1;  // "OFF"
    QPushButton* Command2;  // summation
    QPushButton* Command5;  // closed form
    platform::StepRunner* runner;

    // Shapes of the cross-section, in the order of mc's shape elements.
    enum Shape { kShell = 0, kCavity, kCore, kInnerMass, kOuterMass };

    SphereModel model() const;
    void closedForm();
    void summation();
    // The cross-section for the sliders' values.
    void draw();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showResults(const SphereResults& results);

    std::unique_ptr<ShellSummation> m_sum;
    std::unique_ptr<SphereModel> m_summedModel;
};

}  // namespace physics
