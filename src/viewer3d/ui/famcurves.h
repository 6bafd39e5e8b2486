// "Courbes remarquables": one of the 56 remarkable curves traced point by point on the
// window's canvas, its parameters a and n, two handles that stretch or reverse the axes,
// and the buttons to the complex curves, the 3-D variations and the sections.
#pragma once

#include <QString>

#include "shell/ui/tool_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace platform {
class Canvas;
}

namespace viewer3d {

class famcurves : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit famcurves(QWidget* parent = nullptr);

    void tract();     // traces the chosen curve anew
    void crv_init();  // the captions of the entry the list names
    void abc();       // the scale factors from the handles
    void setUp();     // load, double-click: axes, handles, the list with no entry

    platform::Canvas* canvas;
    QComboBox* nmc;
    QScrollBar* hs;
    QPushButton* Command1;  // trace again
    QLabel* ln;
    QScrollBar* hn;
    QLineEdit* tn;
    QLabel* la;
    QScrollBar* ha;
    QLineEdit* ta;
    QPushButton* Command3;  // "Complexes"
    QPushButton* Command4;  // "Variations 3D"
    QPushButton* Command5;  // "Intersections"
    QPushButton* Command2;  // "OFF"
    QLabel* lx;
    QLabel* ly;

    double a = 1, n = 2;
    float sx = 0;
    double sy = 0;
    int half = 0;
    int dragState = 0;
    // Handle places in drawing units: left and top edges.
    double caLeft = 0, caTop = 0, cbLeft = 0, cbTop = 0;

    void nmc_Click();
    void hs_Change(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mouseDown(double x, double y);
    void mouseMove(double x, double y);
    void mouseUp();
    void placeElements();
    void openAndLeave(const QString& window);
    void spin(QScrollBar* bar, int value, double step, QLineEdit* box);

    bool m_selecting = false;
    bool m_traced = false;
};

}  // namespace viewer3d
