/*
 * Paints an Automaton's cells, read through shown_colour, in one of two ways. In the Squares view
 * they are a scaled one-pixel-a-cell image with grid lines; in the Dots view they are antialiased
 * dots on a picture 100 cells wide. The view also maps widget points back to cells. It holds only
 * a reference to the automaton, so it must not outlive it, and changes appear after update().
 * Mouse moves and presses are both passed on as pointer, with the buttons held.
 */
#include "automata/ui/board_view.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/qt_helpers.h"

namespace automata {

BoardView::BoardView(const Automaton& board, Style style, platform::VbColour dead, QWidget* parent)
    : QWidget(parent), m_board(board), m_style(style), m_dead(dead)
{
    setMouseTracking(true);
    // paintEvent always fills the whole widget black first, so Qt need not erase it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::setCellSize(int pixels)
{
    // Kept at least 1, so the divisions and remainders in cellAt never divide by zero.
    m_cell = std::max(pixels, 1);
    update();
}

// A picture 30000 twips tall gives 0.05 * 30000 / 100 = 15 px. Small pictures fall back to 1 px.
int BoardView::dotSize() const
{
    // 0.05 of the picture's height in twips over its 100 units, in pixels.
    return std::max(1, static_cast<int>(0.05 * platform::pixelsToTwips(height()) / 100.0));
}

std::optional<QPoint> BoardView::cellAt(QPoint pos) const
{
    if (pos.x() < 0 || pos.y() < 0)
        return std::nullopt;
    if (m_style == Style::Dots) {
        // The pitch is the width over 100. A width of 500 px gives 5 px, so x = 12 maps to column
        // 2.
        const int x = static_cast<int>(pos.x() / dotPitch());
        const int y = static_cast<int>(pos.y() / dotPitch());
        // The Dots picture always spans 100 cells, whatever the engine's side.
        if (x >= 100 || y >= 100)
            return std::nullopt;
        return QPoint(x, y);
    }
    // Points on grid lines, at multiples of m_cell, find no cell. With 1 px cells every point is
    // such a multiple.
    if (pos.x() % m_cell == 0 || pos.y() % m_cell == 0)
        return std::nullopt;
    const int x = pos.x() / m_cell, y = pos.y() / m_cell;
    if (x >= m_board.size() || y >= m_board.size())
        return std::nullopt;
    return QPoint(x, y);
}

QPoint BoardView::cellCentre(int x, int y) const
{
    if (m_style == Style::Dots)
        return QPoint(static_cast<int>((x + 0.5) * dotPitch()), static_cast<int>((y + 0.5) * dotPitch()));
    // The + 1 steps past the border line: 7 px cells and x = 2 give 14 + 3 + 1 = 18.
    return QPoint(x * m_cell + m_cell / 2 + 1, y * m_cell + m_cell / 2 + 1);
}

void BoardView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const int n = m_board.size();
    if (m_style == Style::Squares) {
        // One pixel a cell, stretched to the squares; then the squares' black borders.
        QImage cells(n, n, QImage::Format_RGB32);
        for (int y = 0; y < n; ++y) {
            auto* line = reinterpret_cast<QRgb*>(cells.scanLine(y));
            for (int x = 0; x < n; ++x)
                line[x] = platform::toQColor(m_board.shown_colour(x, y, m_dead)).rgb();
        }
        p.drawImage(QRect(0, 0, n * m_cell, n * m_cell), cells);
        // Under 3 px a cell would be mostly border, so no lines are drawn.
        if (m_cell >= 3) {
            p.setPen(Qt::black);
            for (int k = 0; k <= n; ++k) {
                p.drawLine(k * m_cell, 0, k * m_cell, n * m_cell);
                p.drawLine(0, k * m_cell, n * m_cell, k * m_cell);
            }
        }
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double d = dotSize();
    const double pitch = dotPitch();
    // The brush changes only when the colour differs from the last dot drawn.
    platform::VbColour last = m_dead;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const platform::VbColour c = m_board.shown_colour(x, y, m_dead);
            // Dead cells draw nothing and leave the black fill, whatever m_dead is.
            if (c == m_dead)
                continue;
            if (c != last) {
                p.setBrush(platform::toQColor(c));
                last = c;
            }
            p.drawEllipse(QPointF((x + 0.5) * pitch, (y + 0.5) * pitch), d / 2, d / 2);
        }
}

// Mouse tracking is on, so moves with no button held are sent too.
void BoardView::mouseMoveEvent(QMouseEvent* event) { emit pointer(event->position().toPoint(), event->buttons()); }

void BoardView::mousePressEvent(QMouseEvent* event) { emit pointer(event->position().toPoint(), event->buttons()); }

}  // namespace automata
