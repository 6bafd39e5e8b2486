// The automaton board painted from its planes in one widget: as round dots on a black picture
// scaled to 100 x 100 cells (Std view), or as a grid of bordered squares (Graph view).
#pragma once

#include <optional>

#include <QPoint>
#include <QWidget>

#include "automata/automaton.h"

namespace automata {

class BoardView : public QWidget {
    Q_OBJECT
public:
    enum class Style { Dots, Squares };

    BoardView(const Automaton& board, Style style, platform::VbColour dead, QWidget* parent = nullptr);

    Style style() const { return m_style; }
    platform::VbColour deadColour() const { return m_dead; }

    // Squares: the side of one cell in pixels. Dots: the picture always spans 100 cells.
    void setCellSize(int pixels);
    int cellSize() const { return m_cell; }
    // Dots: the diameter of a dot in pixels.
    int dotSize() const;

    // The cell under a point of the widget, or none. Squares: strictly inside a square (a point
    // on its left or top edge finds none). Dots: the cell whose dot is nearest.
    std::optional<QPoint> cellAt(QPoint pos) const;
    // The centre of a cell in the widget (for tests and pointers).
    QPoint cellCentre(int x, int y) const;

signals:
    // A mouse move or press over the board, with the buttons held.
    void pointer(QPoint pos, Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double dotPitch() const { return width() / 100.0; }

    const Automaton& m_board;
    Style m_style;
    platform::VbColour m_dead;
    int m_cell = 1;
};

}  // namespace automata
