// "Simulation du Système Solaire": the Sun, the eight planets from the planetary series, some
// moons, Pluto and a comet seen obliquely from outside, animated half a day per tick, with
// keys for the speed, the viewing distance and angle, the tilt, a legend and trails.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QDateTime>
#include <QPixmap>

#include "astronomy/solar_system.h"
#include "shell/ui/tool_window.h"

class QLabel;
class QTimer;

namespace platform {
class Canvas;
}

namespace astronomy {

class syssol : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit syssol(std::function<QDateTime()> now = {}, QWidget* parent = nullptr);

    platform::Canvas* drawing;        // the window's own drawing: the trails
    QLabel* so;                       // the Sun
    std::array<QLabel*, 9> p{};       // Mercury .. Neptune, Pluto
    std::array<QLabel*, 7> s{};       // the Moon, four of Jupiter's, one of Saturn's, Pluto's
    QLabel* co;                       // the comet
    std::vector<QPixmap> ilco;        // its 36 pictures
    std::array<QLabel*, 9> lpl{};     // legend pictures
    std::array<QLabel*, 11> np{};     // legend names 0..7 and 9, help line 8, date 10
    QTimer* Timer1;                   // 50 ms
    QTimer* Timer2;                   // hides the help line after 10 s

    QDateTime sim_date;
    SolarState state;
    bool tick_busy = false;

    void tick();
    void show_legend();
    // Applies a key code of the key table.
    void pressKey(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void onUnload() override;

private:
    QLabel* stackedPicture(Stacked which) const;
};

}  // namespace astronomy
