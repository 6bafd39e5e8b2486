// "Solitaire": peg solitaire on the 33-hole cross, painted on the window. A marble is dragged
// with the mouse and dropped two holes away over a marble; the first drop of a game only
// removes the marble dropped back on its own hole. Undo and redo back to the start, Ctrl-click
// and Shift-click on the board do the same; one marble left is a win.
#pragma once

#include <QImage>

#include "games/peg_solitaire.h"
#include "shell/ui/tool_window.h"

class QLabel;
class QPushButton;

namespace games {

class solitaire : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit solitaire(QWidget* parent = nullptr);

    QLabel* lblMarblesLeft;
    QPushButton* mnuUndo;
    QPushButton* mnuRedo;
    QPushButton* Command7;  // new game
    QPushButton* Command2;  // "OFF"

    const PegSolitaire& game() const { return m_game; }
    // The marble being dragged, -1 when none.
    int dragIndex() const { return m_drag; }
    // The hole's top left corner in the window, in pixels.
    static QPoint holeCorner(int k);
    // The position whose hole lies under `pixel`, -1 when none.
    static int positionAt(QPoint pixel);

    void new_game();
    void undo();
    void redo();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refresh();

    PegSolitaire m_game;
    int m_drag = -1;
    QPoint m_dragAt;  // the pointer while dragging
    QImage m_marble;
};

}  // namespace games
