/*
 * Lays out a Formula tree as nested boxes and paints it. place() walks the tree and returns each
 * box's width, ascent and descent, drawing it as well when given a painter. Fractions, roots and
 * integrals first measure their parts without a painter to find where they go, then place them
 * again to draw. sizeHint and paintEvent use the same measuring pass, so the widget's size matches
 * its drawing.
 */
#include "plotting/ui/formula_picture.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace plotting {

namespace {

// A laid-out box: width, height above the baseline, depth below it.
struct Extent {
    double width = 0, ascent = 0, descent = 0;
};

QFont scaled(const QFont& f, double factor)
{
    QFont s = f;
    // A scaled font never goes below 5 points.
    s.setPointSizeF(std::max(5.0, f.pointSizeF() * factor));
    return s;
}

constexpr double kPad = 2;

// Measures `f` in `font`; with a painter, also draws it with its baseline at (x, y).
Extent place(const Formula& f, const QFont& font, QPainter* painter, double x, double y)
{
    const QFontMetricsF fm(font);
    switch (f.kind) {
    case Formula::Text: {
        if (painter) {
            painter->setFont(font);
            painter->drawText(QPointF(x, y), f.text);
        }
        return {fm.horizontalAdvance(f.text), fm.ascent(), fm.descent()};
    }
    case Formula::Row: {
        Extent e;
        for (const Formula& p : f.parts) {
            // Each part starts right after the width already used, on the shared baseline. The
            // row's ascent and descent are the largest among its parts.
            const Extent part = place(p, font, painter, x + e.width, y);
            e.width += part.width;
            e.ascent = std::max(e.ascent, part.ascent);
            e.descent = std::max(e.descent, part.descent);
        }
        return e;
    }
    // Needs two parts, numerator then denominator. Each is set 10% smaller and centred over a
    // width with kPad on either side.
    case Formula::Fraction: {
        const QFont small = scaled(font, 0.9);
        const Extent num = place(f.parts[0], small, nullptr, 0, 0);
        const Extent den = place(f.parts[1], small, nullptr, 0, 0);
        const double width = std::max(num.width, den.width) + 2 * kPad;
        const double bar = y - fm.xHeight() / 2;  // the fraction bar sits at the middle of the x height
        if (painter) {
            place(f.parts[0], small, painter, x + (width - num.width) / 2, bar - kPad - num.descent);
            place(f.parts[1], small, painter, x + (width - den.width) / 2, bar + kPad + den.ascent);
            painter->drawLine(QPointF(x + 1, bar), QPointF(x + width - 1, bar));
        }
        // The ascent runs from the baseline to the top of the numerator, and the descent to the
        // bottom of the denominator. Each stays kPad clear of the bar.
        return {width, y - (bar - kPad - num.descent - num.ascent), bar + kPad + den.ascent + den.descent - y};
    }
    case Formula::Root: {
        const Extent r = place(f.parts[0], font, nullptr, 0, 0);
        // The root sign's hook is 45% of the line height wide. The radicand starts after it, and
        // the overline runs kPad past the radicand's end.
        const double hook = fm.height() * 0.45;
        if (painter) {
            const double top = y - r.ascent - kPad;
            QPainterPath path;
            path.moveTo(x, y - fm.xHeight() * 0.5);
            path.lineTo(x + hook * 0.3, y - fm.xHeight() * 0.6);
            path.lineTo(x + hook * 0.6, y + r.descent);
            path.lineTo(x + hook, top);
            path.lineTo(x + hook + r.width + kPad, top);
            painter->drawPath(path);
            place(f.parts[0], font, painter, x + hook + kPad / 2, y);
        }
        return {hook + r.width + 2 * kPad, r.ascent + kPad + 1, r.descent};
    }
    case Formula::Integral: {
        const QFont sign = scaled(font, 2.0);
        const QFont limit = scaled(font, 0.7);
        const QFontMetricsF sm(sign);
        const QString glyph = QStringLiteral("∫");
        const double signWidth = sm.horizontalAdvance(glyph);
        // The sign is drawn at twice the size, with its baseline lowered by 0.3 of its ascent. The
        // upper limit goes to its right at the top, and the lower limit starts 0.6 of the sign's
        // width in, at the bottom.
        const double signY = y + sm.ascent() * 0.3;
        const Extent lower = place(f.parts[0], limit, nullptr, 0, 0);
        const Extent upper = place(f.parts[1], limit, nullptr, 0, 0);
        const double top = signY - sm.ascent() * 0.85;
        const double bottom = signY + sm.descent();
        if (painter) {
            painter->setFont(sign);
            painter->drawText(QPointF(x, signY), glyph);
            place(f.parts[1], limit, painter, x + signWidth, top + upper.ascent);
            place(f.parts[0], limit, painter, x + signWidth * 0.6, bottom);
        }
        return {std::max(signWidth * 0.6 + lower.width, signWidth + upper.width) + kPad, y - top,
                bottom + lower.descent - y};
    }
    }
    return {};
}

}  // namespace

FormulaPicture::FormulaPicture(Formula formula, QWidget* parent) : QWidget(parent), m_formula(std::move(formula)) {}

QSize FormulaPicture::sizeHint() const
{
    const Extent e = place(m_formula, font(), nullptr, 0, 0);
    // The extra 6 pixels are the 3-pixel left margin used by paintEvent plus the same on the
    // right. The extra 4 pixels leave 2 above and 2 below once centred.
    return {static_cast<int>(e.width) + 6, static_cast<int>(e.ascent + e.descent) + 4};
}

void FormulaPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    const Extent e = place(m_formula, font(), nullptr, 0, 0);
    // Centres the formula vertically: with height 30, ascent 12 and descent 4, the baseline lands
    // at 7 + 12 = 19.
    const double y = (height() - (e.ascent + e.descent)) / 2 + e.ascent;
    place(m_formula, font(), &painter, 3, y);
}

}  // namespace plotting
