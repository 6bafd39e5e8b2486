// The colour palette `pclr`: 360 small cells `clr(0)` to `clr(359)` (web-safe colours, then
// named colours) under the captions "Safe Colors" and "Named Colors". A click on a cell
// reports its number; what the host takes from the cell (tag or colour) is its own business.
#pragma once

#include <array>

#include <QWidget>

#include "graphics/palette.h"

class QLabel;

namespace graphics {

// One cell: a small box filled with its BackColor; the dynamic property "tag" holds its tag.
class PaletteCellBox : public QWidget {
    Q_OBJECT
public:
    explicit PaletteCellBox(QWidget* parent = nullptr);

    platform::VbColour backColor() const { return m_colour; }
    void setBackColor(platform::VbColour colour);
    QString tag() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    platform::VbColour m_colour = 0xFFFFFF;
};

class palette_couleurs : public QWidget {
    Q_OBJECT
public:
    // `captionLeftTwips`: 60 in the style-sheet builder, 0 in the vector editor.
    explicit palette_couleurs(QWidget* parent = nullptr, int captionLeftTwips = 60);

    // Colours, tags ("#RRGGBB") and tooltips (the "#RRGGBB" text or the colour's name) of
    // every cell.
    void remp_cl();

    std::array<PaletteCellBox*, kPaletteCells> clr{};
    QLabel* safeCaption = nullptr;
    QLabel* namedCaption = nullptr;

signals:
    void clicked(int cell);
};

}  // namespace graphics
