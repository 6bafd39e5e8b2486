// "Géométrie du Triangle": a triangle ABC dragged with the mouse and its centres, notable lines
// and circles shown by eight options; a solver panel with the five forms of each angle; digits
// of e and π; Buffon's needle and the file of π's digits.
//
// The figure is painted on one canvas covering the window: sides, pool lines and circles are
// its line and shape elements, point labels are printed on its picture.
#pragma once

#include <array>

#include "graphics/triangle_figure.h"
#include "graphics/triangle_solver.h"
#include "shell/ui/tool_window.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class Canvas;
}

namespace graphics {

// The points as `point_deplace` numbers them.
enum TrianglePointNumber { kNoPoint = 0, kPointA = 1, kPointB = 2, kPointC = 3, kPointP = 4 };

class dessins : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit dessins(QWidget* parent = nullptr);

    platform::Canvas* surface;
    std::array<QCheckBox*, kTriangleOptions> choix{};
    std::array<QLabel*, kReadouts> tpos{};
    std::array<QLabel*, 33> lmo{};
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Command1;  // e
    QPushButton* Command2;  // π
    QPushButton* Command3;  // solver panel
    QPushButton* Command4;  // OFF
    QPushButton* Command5;  // hide the panel
    QPushButton* Command6;  // empty the boxes
    QPushButton* Command7;  // solve and draw
    QPushButton* Command8;  // Buffon's needle
    QPushButton* Command9;  // pi.txt
    QLineEdit* nd;
    QPlainTextEdit* npi;
    QFrame* pmore;
    // Angle rows: degrees, minutes, seconds, decimal degrees, radians; then the sides.
    QLineEdit *ad, *am, *ase, *adc, *ar;
    QLineEdit *bd, *bm, *bse, *bdc, *br;
    QLineEdit *cd, *cm, *cse, *cdc, *cr;
    QLineEdit *ab, *ac, *bc;

    // The recompute of the whole figure from the four markers.
    void tract();
    // False when the boxes give no triangle: a box refused, fewer than three elements, or
    // elements that admit none.
    bool resol_triangle();
    void dec_e(double n);
    void dec_pi(double n);

    const TriangleFigure& figure() const { return m_figure; }
    // Top-left corner of a point's marker (its centre is 50 twips right and below).
    Pt markerCorner(int point) const;
    void setMarkerCorner(int point, Pt corner);
    // Shown by the options (the last refresh).
    bool lineShown(int i) const { return m_lineShown[static_cast<std::size_t>(i)]; }
    bool pointShown(int i) const { return m_pointShown[static_cast<std::size_t>(i)]; }
    bool circleShown(int i) const { return m_circleShown[static_cast<std::size_t>(i)]; }
    bool pShown() const { return m_pShown; }
    // False while no triangle is drawn: after a "Calc" that solved none, until a corner is
    // moved or a triangle is solved.
    bool figureDrawn() const { return m_drawn; }

    int point_deplace = kNoPoint;
    bool occupe = false;
    AngleField champ_source = AngleField::None;
    double angle_a = 0, angle_b = 0, angle_c = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPanel();
    void widenRowCaptions();
    void buildDigits();
    void mouseDown(double x, double y);
    void mouseMove(double x, double y);
    void refreshOptions();
    void paintFigure();
    void angleChanged(int row, AngleField field);
    void writeElement(TriangleElement e, double value);
    void emptyElement(TriangleElement e);
    void forgetAnswers();
    void calc();
    void clearBoxes();
    void digits(bool pi);

    TriangleFigure m_figure;
    std::array<Pt, 4> m_points{};  // marker centres of A, B, C, P
    std::array<bool, kPoolLines> m_lineShown{};
    std::array<bool, kPoolPoints> m_pointShown{};
    std::array<bool, kPoolPoints> m_labelShown{};
    std::array<bool, kPoolCircles> m_circleShown{};
    bool m_pShown = false;
    bool m_drawn = true;
    std::array<std::array<QLineEdit*, 5>, 3> m_rows{};
    // The elements the last solve found: answers to its input, not given to the next solve,
    // until the user types into their boxes.
    std::array<bool, 6> m_found{};
    // The kind of box each angle was last converted from (radians when the solver wrote it).
    std::array<AngleField, 3> m_typedAs{};
};

}  // namespace graphics
