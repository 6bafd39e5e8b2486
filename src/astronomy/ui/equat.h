// "Equator": the whole sky in equatorial coordinates with the Sun, the Moon and the planets
// placed at the instant of the ephemeris window, scrolled with the arrow keys and animated
// with the keypad's + and - (hours per tick).
#pragma once

#include <array>

#include <QPointer>

#include "shell/ui/tool_window.h"

class QLabel;
class QTimer;

namespace platform {
class Canvas;
}

namespace astronomy {

class plan;

class equat : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit equat(QWidget* parent = nullptr);
    ~equat() override;

    platform::Canvas* im;       // the sky chart, far larger than the window
    std::array<QLabel*, 9> p{};  // Sun, Mercury .. Neptune, Moon
    QLabel* np;                  // help line
    QTimer* Timer1;              // animation, 100 ms
    QTimer* Timer2;              // hides the help line after 10 s

    double hours_per_tick() const { return m_hoursPerTick; }
    // The ephemeris window whose instant and results the map shows.
    plan* ephemeris();
    // A key code (37..40 arrows, 107 keypad +, 109 keypad -) or 0 for a pure redraw.
    void redraw(int keyCode);
    void tick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void onActivated() override;
    void onUnload() override;

private:
    double m_hoursPerTick = 0;
    QPointer<plan> m_plan;
    bool m_ownPlan = false;
};

}  // namespace astronomy
