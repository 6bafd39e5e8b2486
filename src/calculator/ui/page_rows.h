// Left-to-right placement of a tool page's controls, one row at a time.
#pragma once

#include <algorithm>

#include <QLabel>
#include <QString>
#include <QWidget>

#include "calculator/ui/page_controls.h"

namespace calculator {

inline constexpr int kPageRowH = 20;

class PageRow {
public:
    PageRow(QWidget* page, int y, int x = 3) : m_page(page), m_x(x), m_y(y) {}

    // A caption at least `w` pixels wide, wider when its text needs it.
    QLabel* text(const QString& caption, int w = 0)
    {
        auto* l = new QLabel(caption, m_page);
        w = std::max(w, l->fontMetrics().horizontalAdvance(caption) + 2);
        l->setGeometry(m_x, m_y, w, kPageRowH);
        m_x += w + 2;
        return l;
    }

    // A control named `name` (and array index when given), `w` pixels wide.
    template <typename W>
    W* add(const char* name, int w, int index = -1)
    {
        auto* c = named(new W(m_page), name, index);
        c->setGeometry(m_x, m_y, w, kPageRowH);
        m_x += w + 2;
        return c;
    }

    void skip(int w) { m_x += w; }

private:
    QWidget* m_page;
    int m_x;
    int m_y;
};

// A small font for the crowded tool pages.
inline void usePageFont(QWidget* page, double points = 8)
{
    QFont f = page->font();
    f.setPointSizeF(points);
    page->setFont(f);
}

}  // namespace calculator
