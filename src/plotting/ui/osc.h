// "Oscillo": a two-channel oscilloscope fed by two generators (sine, square or triangle, a
// frequency and an amplitude each), shown as A, B, both, their sum, their product or the
// Lissajous figure, swept on a timer while the window is open.
#pragma once

#include <array>

#include "plotting/scope_sweep.h"
#include "shell/ui/tool_window.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace platform {
class Canvas;
class StepRunner;
}

namespace plotting {

class osc : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit osc(QWidget* parent = nullptr);

    // What an activation does: the sweep starts again unless it runs.
    void Form_Activate();
    void Command1_Click();  // "ON": stops a running sweep, restarts a stopped one
    void Command2_Click();  // "OFF"
    // Frequencies into the readouts (a slider or range changed); clears the screen.
    void readouts();
    // The sweep loop: runs on the window's timer until scope_stopped is set.
    void run_scope();
    bool sweeping() const;
    ScopeSettings settings() const;

    bool scope_stopped = true;
    ScopeSweep sweep;

    std::array<QGroupBox*, 2> f{};
    std::array<QSlider*, 5> s{};      // frequencies A and B, sweep rate, phase, pitch
    std::array<QSlider*, 2> a{};      // amplitudes
    std::array<QRadioButton*, 6> t{};  // waveforms: A 0..2, B 3..5
    std::array<QLineEdit*, 2> v{};    // readouts; their "tag" holds the frequency in hertz
    std::array<QRadioButton*, 8> m{};  // ranges: A 0..3, B 4..7
    std::array<QRadioButton*, 6> c{};  // modes
    QCheckBox *fx, *ip;
    QPushButton *Command1, *Command2;
    platform::Canvas* p;
    platform::StepRunner* runner;

protected:
    void onActivated() override;
    void onUnload() override;
    void showEvent(QShowEvent* event) override;

private:
    void clearScreen();
};

}  // namespace plotting
