// "Géographie": the map of France that names the town under the pointer, places points by
// click or from the list of towns, and marks their barycentre with the town nearest to it.
#pragma once

#include <map>

#include "geography/towns.h"
#include "shell/ui/tool_window.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace geography {

// A disc of the map (the shapes `sh`).
class Disc : public QWidget {
    Q_OBJECT
public:
    Disc(const QColor& colour, QWidget* parent);
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

class fgeo1 : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit fgeo1(QWidget* parent = nullptr);

    // Map units (across, down) at a pixel of the window and back.
    static double unitsX(double px);
    static double unitsY(double py);
    static double pixelsX(double x);
    static double pixelsY(double y);

    // Fills the list of towns.
    void init();
    // Nearest town within 4 map units, or "".
    QString tr_v(double x, double y) const;
    // Counts the points and places the barycentre.
    void trouve_d();
    // Places a point at (x across, y down).
    void placePoint(double x, double y);
    // Moves the hover name to the pointer at (x, y).
    void hover(double x, double y);
    void clearPoints();

    QComboBox* v;
    QPushButton* cmdExit;
    QPushButton* Command1;
    std::map<int, Disc*> sh;
    std::map<int, QLabel*> Label1;
    QLabel* np;
    QLabel* bv;
    QLabel* pll;
    int n_sh = 4;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_map;
    PointSet m_points;
};

}  // namespace geography
