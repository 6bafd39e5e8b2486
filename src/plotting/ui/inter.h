// "Courbes Barycentriques": up to 64 control points dragged on a drawing area and the Bézier
// curve through them, with the curve's x and y coordinates as two series lists.
#pragma once

#include <array>
#include <memory>

#include <QPointF>

#include "shell/ui/tool_window.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class Canvas;
class UniformSource;
}

namespace plotting {

class inter : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit inter(QWidget* parent = nullptr);
    ~inter() override;

    // Redraws the control polygon and the curve and refills the two lists.
    void trace_bezier();
    void Command1_Click();  // "Ajout Point"
    void Command2_Click();  // "CLS"
    void histo_Click(bool xs);
    void copier_Click(bool xs);

    int nb_points() const { return m_count; }
    int point_saisi() const { return m_grabbed; }
    // The centre of marker i in the area's units.
    QPointF centre(int i) const;
    // Marker i's top left corner in twips from the area's inner corner (its place on screen).
    QPointF markerTwips(int i) const { return m_markers[static_cast<std::size_t>(i)]; }

    platform::Canvas* Picture1;
    QLabel* lnbp;
    std::array<QLineEdit*, 4> l{};
    QPlainTextEdit* xt;
    QPlainTextEdit* yt;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;  // Histo x
    QPushButton* Command5;  // Copier x
    QPushButton* Command6;  // Histo y
    QPushButton* Command7;  // Copier y

private:
    void l_Change(int index);       // l(0), l(1): the area's size in its units
    void placeChanged(int index);   // l(2), l(3): the dragged marker's centre
    void mouseDown(double x, double y);
    void mouseMove(double x, double y);
    void mouseUp();
    void showMarkers();
    void showPlace(int i);
    QPointF toUnits(QPointF twips) const;
    QPointF toTwips(QPointF units) const;

    std::array<QPointF, 64> m_markers{};
    int m_count = 1;
    int m_grabbed = -1;
    bool m_writingPlace = false;
    int m_placeShown = 0;  // the marker whose centre l(2) and l(3) show
    std::unique_ptr<platform::UniformSource> m_random;
};

}  // namespace plotting
