#include "platform/ui/font_family_box.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace platform {

namespace {

std::function<QStringList()>& familySource()
{
    static std::function<QStringList()> source;
    return source;
}

}  // namespace

QStringList fontFamilies()
{
    return familySource() ? familySource()() : QFontDatabase::families();
}

void setFontFamilySource(std::function<QStringList()> source) { familySource() = std::move(source); }

FontFamilyBox::FontFamilyBox(QWidget* parent) : QComboBox(parent) {}

int FontFamilyBox::textRoom() const
{
    // A line edit keeps two pixels of margin on each side.
    if (const QLineEdit* edit = lineEdit())
        return edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right() - 4;
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The label is drawn one pixel in from each side of the edit field.
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width() - 2;
}

QString FontFamilyBox::shownText() const
{
    if (isEditable())
        return currentText();
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, textRoom());
}

void FontFamilyBox::showPopup()
{
    // The list is as wide as its longest entry, with its frame and scroll bar.
    QAbstractItemView* list = view();
    const int width = list->sizeHintForColumn(0) + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(width);
    QComboBox::showPopup();
}

bool FontFamilyBox::event(QEvent* e)
{
    const bool done = QComboBox::event(e);
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        refresh();
        break;
    default:
        break;
    }
    return done;
}

void FontFamilyBox::paintEvent(QPaintEvent*)
{
    refresh();
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText = shownText();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void FontFamilyBox::refresh()
{
    QLineEdit* edit = lineEdit();
    if (edit && m_hooked != edit) {
        m_hooked = edit;
        connect(edit, &QLineEdit::textChanged, this, [this] { refresh(); });
    }
    // A box the user is not typing in shows the start of the name.
    if (edit && !edit->hasFocus() && edit->cursorPosition() != 0)
        edit->setCursorPosition(0);
    const QString text = currentText();
    const QString tip = fontMetrics().horizontalAdvance(text) > textRoom() ? text : QString();
    if (toolTip() != tip)
        setToolTip(tip);
}

}  // namespace platform
