// "Satellites": Mars, Jupiter or Saturn in the middle of a black window (Mars and Jupiter
// turning, Saturn's rings open as the Earth sees them), with its moons placed for the window's
// own instant, which runs one minute per tick; the keys pause, slow down, speed up and resize.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include <QDateTime>
#include <QPixmap>

#include "astronomy/satellites.h"
#include "shell/ui/tool_window.h"

class QLabel;
class QTimer;

namespace astronomy {

class sat : public shell::ToolWindow {
    Q_OBJECT
public:
    // `now` gives the present instant (the system clock unless a test sets another).
    explicit sat(std::function<QDateTime()> now = {}, QWidget* parent = nullptr);

    std::array<QLabel*, 3> pl{};     // "Mars", "Jupiter", "Saturne"
    QLabel* im;                      // the planet
    std::array<std::vector<QPixmap>, 3> il;  // the planet films
    std::array<QString, 3> ilTag;    // their periods in days
    std::array<QLabel*, 4> ls{};     // the moon pictures, never shown
    std::array<QLabel*, 14> s{};     // the moons
    std::array<QLabel*, 9> noms{};   // their names
    QLabel* dj;                      // "dd/mm/yyyy"
    QLabel* hj;                      // "hh:mm:ss"
    QLabel* np;                      // help line
    QTimer* Timer1;                  // 100 ms
    QTimer* Timer2;                  // hides the help line after 10 s

    QDateTime sat_instant;
    SatAnimation animation;
    int sat_frame = 1;
    int sat_mode = 0;
    double sat_aspect = 1;
    // The Earth's tilt above Saturn's rings that the Saturn picture shows (NaN before one is drawn).
    double sat_ring_tilt = std::numeric_limits<double>::quiet_NaN();

    void choosePlanet(int index);
    void tick();
    void satjup();
    void satsat();
    void satmar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void onUnload() override;

private:
    void centrePlanet();
    // Writes a moon's name at (x, y), moved back inside the window when it would run off.
    void placeName(QLabel* name, int x, int y, std::string_view text);
    void showInstant();
    // The date and time labels read back; false when they do not read.
    bool labelInstant(int& year, int& month, int& day, int& hour, int& minute, double& dayFraction) const;
    double widthTwips() const;
    double heightTwips() const;
};

}  // namespace astronomy
