// Left-to-right placement of a tool page's controls, one row at a time.
#pragma once

#include <algorithm>
#include <initializer_list>

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "calculator/ui/page_controls.h"
#include "shell/ui/forms.h"

namespace calculator {

inline constexpr int kPageRowH = 20;

class PageRow {
public:
    PageRow(QWidget* page, int y, int x = 3, int h = kPageRowH) : m_page(page), m_x(x), m_y(y), m_h(h) {}

    // A caption at least `w` pixels wide, wider when its text or its translation needs it
    // (the page is translated once filled). A caption right after another stands a blank
    // farther, so that the two do not read as one.
    QLabel* text(const QString& caption, int w = 0)
    {
        auto* l = new QLabel(caption, m_page);
        if (m_afterText)
            m_x += l->fontMetrics().horizontalAdvance(QLatin1Char(' '));
        w = std::max(w, textWidth(m_page, caption) + 2);
        l->setGeometry(m_x, m_y, w, m_h);
        m_x += w + 2;
        m_afterText = true;
        return l;
    }

    // A control named `name` (and array index when given), `w` pixels wide.
    template <typename W>
    W* add(const char* name, int w, int index = -1)
    {
        auto* c = named(new W(m_page), name, index);
        c->setGeometry(m_x, m_y, w, m_h);
        m_x += w + 2;
        m_afterText = false;
        return c;
    }

    // A button named `name` with `caption`, at least `w` pixels wide, wider when the caption or
    // its translation needs it to stand a blank inside the frame (but for the half pixel of
    // centring).
    QPushButton* button(const char* name, const QString& caption, int w)
    {
        auto* b = add<QPushButton>(name, w);
        b->setText(caption);
        const int need = shell::caption_width(b, caption, w);
        if (need > w) {
            b->resize(need, m_h);
            m_x += need - w;
        }
        return b;
    }

    void skip(int w) { m_x += w; }

    // Where the next control goes.
    int x() const { return m_x; }

    // The width of the wider of a French text and its translation in the page's font.
    static int textWidth(const QWidget* page, const QString& french)
    {
        const QString shown = french.size() > 1 ? tr8(french) : french;
        return std::max(page->fontMetrics().horizontalAdvance(french), page->fontMetrics().horizontalAdvance(shown));
    }

    // The width a column of captions takes: `least` pixels, more when one of them or its
    // translation needs it.
    static int columnWidth(const QWidget* page, std::initializer_list<QString> captions, int least)
    {
        for (const QString& c : captions)
            least = std::max(least, textWidth(page, c) + 2);
        return least;
    }

private:
    QWidget* m_page;
    int m_x;
    int m_y;
    int m_h;
    bool m_afterText = false;
};

// A small font for the crowded tool pages.
inline void usePageFont(QWidget* page, double points = 8)
{
    QFont f = page->font();
    f.setPointSizeF(points);
    page->setFont(f);
}

}  // namespace calculator
