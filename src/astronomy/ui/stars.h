// "Carte du Ciel": the catalogue's stars brighter than a limit seen from the observer's place,
// turned with the arrow keys, zoomed, with the constellation boundaries on request, and a
// flight through the star field at a chosen speed.
#pragma once

#include <array>

#include "astronomy/star_map.h"
#include "shell/ui/tool_window.h"

class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;

namespace platform {
class Canvas;
}

namespace astronomy {

class stars : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit stars(QWidget* parent = nullptr);

    platform::Canvas* sky;           // the drawing, origin at its centre
    QStatusBar* sb;
    std::array<QLabel*, 4> panels{};  // help, horizontal angle, vertical angle, distance
    QFrame* f1;
    QLabel* lm;  // magnitude limit 1..11
    QLabel* lz;  // zoom 0..4
    QLabel* lv;  // speed 0..9
    std::array<QPushButton*, 2> bm{}, bz{}, bv{};  // "-" and "+"
    QLabel* Label1;
    std::array<QLabel*, 2> Label3{};
    QLabel* lignes1;   // "Constell°"
    QLabel* tr1;       // "Trace"
    QLabel* Command2;  // "CLS"
    QTimer* Timer1;    // 20 ms

    StarMap map;
    bool star_trails_on = false;
    bool lines_on = false;

    void load();
    void activate();
    void trace();
    void tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void onActivated() override;
    void onUnload() override;

private:
    void stepLabel(QLabel* label, int delta, int low, int high);
    void cls();
};

}  // namespace astronomy
