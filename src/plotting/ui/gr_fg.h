// "Graphe Composé de deux fonctions": the plane curve (f(u), g(v)), f and g chosen among 29
// functions a·F(b·z), drawn point by point in timer steps with a colour ramp.
#pragma once

#include <array>
#include <memory>

#include "shell/ui/tool_window.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;

namespace platform {
class Canvas;
class StepRunner;
}

namespace plotting {

class ComposedTrace;
struct ComposedChoice;

class gr_fg : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit gr_fg(QWidget* parent = nullptr);
    ~gr_fg() override;

    // Starts the drawing, dropping one on the way.
    void trace_compose();
    bool busy() const;

    std::array<QComboBox*, 2> ex{};
    std::array<QSlider*, 2> sa{};
    std::array<QSlider*, 2> sb{};
    QLineEdit* x1;
    QLineEdit* x2;
    QLineEdit* y1;
    QLineEdit* y2;
    platform::Canvas* p;
    QPushButton* Command1;  // draw
    QPushButton* Command2;  // OFF
    QPushButton* Command3;  // 3D
    QPushButton* Command6;
    platform::StepRunner* runner;

protected:
    void onUnload() override;

private:
    ComposedChoice choice(int k) const;
    void finish(bool completed);

    std::unique_ptr<ComposedTrace> m_trace;
};

}  // namespace plotting
