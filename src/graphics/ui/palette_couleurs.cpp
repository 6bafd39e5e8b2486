/*
 * Builds the palette's cells and passes their clicks on. The constructor creates one
 * PaletteCellBox per entry of paletteCells(), sizes and places it from that entry's twip position,
 * and connects its clicked() to a lambda that emits clicked(k) with the cell's number, so the host
 * learns the cell without touching the boxes. Cells stay white with no tag or tooltip until
 * remp_cl copies each entry's colour, tag and tooltip, so it has to run after construction.
 */
#include "graphics/ui/palette_couleurs.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>

#include "platform/ui/qt_helpers.h"

namespace graphics {

PaletteCellBox::PaletteCellBox(QWidget* parent) : QWidget(parent) {}

void PaletteCellBox::setBackColor(platform::VbColour colour)
{
    m_colour = colour;
    // The colour is used only in paintEvent, so the box is repainted at once.
    update();
}

QString PaletteCellBox::tag() const { return property("tag").toString(); }

void PaletteCellBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), platform::toQColor(m_colour));
    p.setPen(QColor(64, 64, 64));
    // Shrinking the rectangle by one pixel on the right and bottom keeps the whole outline inside
    // the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PaletteCellBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged out of the cell before the release emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

palette_couleurs::palette_couleurs(QWidget* parent, int captionLeftTwips) : QWidget(parent)
{
    setObjectName(QStringLiteral("pclr"));
    setFixedSize(platform::twipsToPixels(3315), platform::twipsToPixels(4215));
    safeCaption = new QLabel(QStringLiteral("Safe Colors"), this);
    namedCaption = new QLabel(QStringLiteral("Named Colors"), this);
    platform::setGeometryTwips(safeCaption, captionLeftTwips, 0, 2400, 255);
    platform::setGeometryTwips(namedCaption, captionLeftTwips, 2460, 2400, 255);
    const auto& cells = paletteCells();
    for (int k = 0; k < kPaletteCells; ++k) {
        auto* c = new PaletteCellBox(this);
        c->setObjectName(QStringLiteral("clr"));
        c->setProperty("index", k);
        c->setProperty("notrad", true);  // colour codes and names
        const PaletteCell& cell = cells[static_cast<std::size_t>(k)];
        platform::setGeometryTwips(c, cell.leftTwips, cell.topTwips, kPaletteCellTwips, kPaletteCellTwips);
        // k is captured by value, so each lambda reports its own cell's number.
        connect(c, &PaletteCellBox::clicked, this, [this, k] { emit clicked(k); });
        clr[static_cast<std::size_t>(k)] = c;
    }
}

void palette_couleurs::remp_cl()
{
    const auto& cells = paletteCells();
    for (int k = 0; k < kPaletteCells; ++k) {
        const PaletteCell& cell = cells[static_cast<std::size_t>(k)];
        PaletteCellBox* c = clr[static_cast<std::size_t>(k)];
        c->setBackColor(cell.colour);
        c->setProperty("tag", QString::fromStdString(cell.tag));
        c->setToolTip(QString::fromStdString(cell.tip));
    }
}

}  // namespace graphics
