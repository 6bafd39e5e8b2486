// "Inertie des Sections droites": area, centroid and second moments of seven cross-sections.
#pragma once

#include <array>

#include "shell/ui/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Canvas;
}

namespace physics {

class inertie : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit inertie(QWidget* parent = nullptr);

    // isec(0..6): the shape pictures that select; isec(7): the large picture.
    std::array<platform::Canvas*, 8> isec{};
    std::array<QLabel*, 4> l{};
    std::array<QLineEdit*, 4> e{};
    std::array<QLabel*, 4> u{};
    QLineEdit* s;
    QLineEdit* xc;
    QLineEdit* yc;
    QLineEdit* ix;
    QLineEdit* iy;
    QLineEdit* iz;
    QPushButton* Command1;

    int shape() const { return m_shape; }
    // Selects shape k (0..6) as a click on its picture does; nothing for the large picture.
    void selectShape(int k);
    // "Ok".
    void compute();

protected:
    void onUnload() override;

private:
    void drawShape(platform::Canvas* canvas, int shape, bool detailed);

    int m_shape = 0;
};

}  // namespace physics
