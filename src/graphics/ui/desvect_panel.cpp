// The vector editor's property panel and its palette.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "graphics/ui/desvect.h"
#include "graphics/ui/palette_couleurs.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/font_family_box.h"
#include "platform/ui/qt_helpers.h"

namespace graphics {

namespace {

// Turns rowItems' list for this row and object kind into Qt strings, keeping their order.
QStringList items(int row, ObjectKind kind)
{
    QStringList list;
    for (const std::string& item : rowItems(row, kind))
        list << QString::fromStdString(item);
    return list;
}

// A list filled without choosing an item, as the lists start empty.
void fill(QComboBox* list, const QStringList& entries)
{
    // The blocker keeps the clear, fill and deselect steps from emitting change signals, so
    // refilling a list never looks like a user edit.
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(-1);
    list->clearEditText();
}

}  // namespace

// Text rows have no list and are skipped; the font-name row gets the font families, and every
// other list gets a label's items when os[0] is checked and a line's otherwise.
void desvect::remp_combos()
{
    for (int r = 0; r < kPropertyRows; ++r) {
        QComboBox* list = cp[static_cast<std::size_t>(r)];
        if (!list)
            continue;
        if (r == kRowFontName)
            fill(list, platform::fontFamilies());
        else
            fill(list, items(r, os[0]->isChecked() ? ObjectKind::Label : ObjectKind::Line));
    }
}

// Only the border-style list is refilled, with the object kind chosen the same way as in
// remp_combos.
void desvect::remp_bstyle()
{
    fill(cp[kRowBorderStyle], items(kRowBorderStyle, os[0]->isChecked() ? ObjectKind::Label : ObjectKind::Line));
}

// Signals are blocked, so the text is only shown; applyRow must be called for the object to take
// it.
void desvect::setRowText(int row, const QString& text)
{
    const auto k = static_cast<std::size_t>(row);
    if (tp[k]) {
        const QSignalBlocker block(tp[k]);
        tp[k]->setText(text);
    } else {
        const QSignalBlocker block(cp[k]);
        cp[k]->setEditText(text);
    }
}

QString desvect::rowValue(int row, const QString& text) const
{
    // The Boolean lists are read by position: their items, translated or not, are "False" and
    // "True".
    const QComboBox* list = cp[static_cast<std::size_t>(row)];
    // For example, items "No" and "Yes" turn a typed "Yes" into "True"; a text matching neither
    // item, or a list with fewer than two items, passes through unchanged.
    if (isBooleanRow(row) && list && list->count() > 1) {
        if (text == list->itemText(1))
            return QStringLiteral("True");
        if (text == list->itemText(0))
            return QStringLiteral("False");
    }
    return text;
}

void desvect::applyRow(int row)
{
    const auto k = static_cast<std::size_t>(row);
    const auto typed = tp[k] ? platform::readTextInput(tp[k]) : platform::readTextInput(cp[k]);
    // When readTextInput yields no value, the object keeps its current property.
    if (!typed)
        return;
    // The object is redrawn only when the editor accepts the value and something is selected.
    if (m_editor.applyRow(row, rowValue(row, *typed).toStdString()) && m_editor.selected)
        showObject(m_editor.kind, *m_editor.selected);
}

void desvect::aff_prop()
{
    const char sep = platform::decimalSeparator();
    // All texts are written before any row is applied, so each applyRow reads the panel exactly as
    // the editor produced it.
    for (int r = 0; r < kPropertyRows; ++r)
        setRowText(r, QString::fromStdString(m_editor.rowText(r, sep)));
    for (int r = 0; r < kPropertyRows; ++r) {
        const auto k = static_cast<std::size_t>(r);
        QWidget* editor = tp[k] ? static_cast<QWidget*>(tp[k]) : cp[k];
        // Rows that do not apply are only hidden; the last loop still applies them.
        editor->setVisible(rowApplies(m_editor.kind, r));
    }
    // Each text written goes back into the object, as a typed one would.
    for (int r = 0; r < kPropertyRows; ++r)
        applyRow(r);
}

// During a drag only the coordinate rows are refreshed (a line's two end points, otherwise left
// and top), and nothing is applied.
void desvect::showDragRows()
{
    const char sep = platform::decimalSeparator();
    static constexpr int kLineRows[] = {kRowX1, kRowX2, kRowY1, kRowY2};
    static constexpr int kPlaceRows[] = {kRowLeft, kRowTop};
    if (m_editor.kind == ObjectKind::Line)
        for (int r : kLineRows)
            setRowText(r, QString::fromStdString(m_editor.rowText(r, sep)));
    else
        for (int r : kPlaceRows)
            setRowText(r, QString::fromStdString(m_editor.rowText(r, sep)));
}

void desvect::openPalette(int target)
{
    // A target of -1 stands for the canvas colour box bc, as paletteClick reads it; any other
    // value is a property row.
    m_cible_couleur = target;
    // The palette keeps its x and is raised so its bottom sits 100 twips above Picture1's bottom
    // edge.
    pclr->move(pclr->x(), Picture1->height() - pclr->height() - platform::twipsToPixels(100));
    pclr->show();
    pclr->raise();
}

void desvect::paletteClick(int cell)
{
    const platform::VbColour colour = pclr->clr[static_cast<std::size_t>(cell)]->backColor();
    // A list row has no text box, so for it the palette only hides.
    QLineEdit* box = m_cible_couleur == -1 ? bc : tp[static_cast<std::size_t>(m_cible_couleur)];
    if (box) {
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, platform::toQColor(colour));
        box->setPalette(pal);
        // The colour is written as a decimal number, and the box's background is tinted with it.
        box->setText(QString::number(colour));
        box->setFocus();
    }
    pclr->hide();
}

}  // namespace graphics
