/*
 * Draws a tab bar whose tabs wrap into rows of a fixed count, keeps the row holding the current
 * tab at the bottom, and picks tabs by click or arrow key. Painting and hit-testing both go
 * through tabRect, which places a tab by its column and by visualRow, so they always agree.
 * Changing the current tab reorders the rows, and only setCurrentIndex announces the change.
 */
#include "platform/ui/tab_rows.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace platform {

TabRows::TabRows(const QStringList& texts, int perRow, QWidget* parent)
    : QWidget(parent), m_texts(texts), m_perRow(std::max(perRow, 1))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TabRows::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    update();
    emit currentChanged(index);
}

void TabRows::setTabText(int index, const QString& text)
{
    if (index < 0 || index >= count())
        return;
    m_texts[index] = text;
    // The widest text sets sizeHint, so the layout is told to ask for the size again.
    updateGeometry();
    update();
}

int TabRows::rowCount() const { return (count() + m_perRow - 1) / m_perRow; }

int TabRows::visualRow(int index) const
{
    // Example: 7 tabs, 3 per row, current 4: groups 0, 1 and 2 sit in visual rows 2, 0 and 1,
    // where row 0 is the bottom one.
    const int group = index / m_perRow, selected = m_current / m_perRow;
    if (group == selected)
        return 0;
    // Groups after the selected one keep their places; the ones before it move up by one.
    return group < selected ? rowCount() - 1 - group : rowCount() - group;
}

int TabRows::tabHeight() const { return fontMetrics().height() + 10; }

QRect TabRows::tabRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const int column = index % m_perRow;
    // Edges come from integer division of the running total, so neighbouring tabs share an edge
    // and the last one ends at width(): width 100 with 3 per row gives 0–33, 33–66 and 66–100.
    const int x0 = width() * column / m_perRow, x1 = width() * (column + 1) / m_perRow;
    const int y = height() - tabHeight() * (visualRow(index) + 1);
    return QRect(x0, y, x1 - x0, tabHeight());
}

QSize TabRows::sizeHint() const
{
    int widest = 0;
    for (const QString& t : m_texts)
        widest = std::max(widest, fontMetrics().horizontalAdvance(t));
    return {(widest + 24) * m_perRow, tabHeight() * rowCount()};
}

QSize TabRows::minimumSizeHint() const { return sizeHint(); }

void TabRows::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    // Back rows first, so that the selected tab overlaps its neighbours.
    for (int row = rowCount() - 1; row >= 0; --row)
        for (int i = 0; i < count(); ++i) {
            if (visualRow(i) != row || i == m_current)
                continue;
            QStyleOptionTab o;
            o.initFrom(this);
            o.rect = tabRect(i);
            o.text = m_texts[i];
            o.shape = QTabBar::RoundedNorth;
            o.state &= ~QStyle::State_HasFocus;
            p.drawControl(QStyle::CE_TabBarTab, o);
        }
    if (m_current >= 0 && m_current < count()) {
        QStyleOptionTab o;
        o.initFrom(this);
        o.rect = tabRect(m_current);
        o.text = m_texts[m_current];
        o.shape = QTabBar::RoundedNorth;
        o.state |= QStyle::State_Selected;
        if (!hasFocus())
            o.state &= ~QStyle::State_HasFocus;
        p.drawControl(QStyle::CE_TabBarTab, o);
    }
}

void TabRows::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).contains(event->position().toPoint())) {
            setCurrentIndex(i);
            return;
        }
}

void TabRows::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // setCurrentIndex ignores an index out of range, so Left on the first tab and Right on the
    // last tab do nothing.
    case Qt::Key_Left: setCurrentIndex(m_current - 1); break;
    case Qt::Key_Right: setCurrentIndex(m_current + 1); break;
    default: QWidget::keyPressEvent(event); break;
    }
}

}  // namespace platform
