/*
 * Helpers for the windows: colour conversion, number text written and read with the locale's
 * decimal separator, named buttons and boxes, caption widths and twip geometry. fmt and showNumber
 * both write through decimalSeparator, so shown numbers follow the current locale.
 */
#include "platform/ui/qt_helpers.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QLocale>
#include <QPushButton>
#include <QWidget>

#include "platform/numtext.h"

namespace platform {

QColor toQColor(VbColour c) { return QColor(vbRed(c), vbGreen(c), vbBlue(c)); }

VbColour fromQColor(const QColor& c) { return vbRgb(c.red(), c.green(), c.blue()); }

char decimalSeparator()
{
    // Formats 2.5 in the current locale and takes its second character, so "2,5" gives ','; a text
    // shorter than two characters or a non-ASCII separator falls back to '.'.
    const QString s = QLocale().toString(2.5);
    return s.size() >= 2 && s.at(1).unicode() < 128 ? static_cast<char>(s.at(1).unicode()) : '.';
}

QString fmt(double x, bool single)
{
    return QString::fromStdString(
        single ? formatSingle(static_cast<float>(x), decimalSeparator()) : formatNumber(x, decimalSeparator()));
}

std::optional<double> readNumber(const QString& text) { return readNumber(text.toStdString()); }

void showNumber(QLineEdit* box, std::optional<double> value)
{
    // An empty value or a non-finite one (NaN, infinity) empties the box rather than writing a
    // text.
    if (value && std::isfinite(*value))
        box->setText(fmt(*value));
    else
        box->clear();
}

double val(const QString& text, bool commaToo) { return leadingNumber(text.toStdString(), commaToo); }

QPushButton* namedButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

void explainPicture(QWidget* button, const QString& text)
{
    button->setToolTip(text);
    button->setAccessibleName(text);
}

QLineEdit* namedBox(const char* name, QWidget* parent)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

int centredCaptionRoom(const QFont& font, const QString& text)
{
    const QFontMetrics fm(font);
    const int blank = fm.horizontalAdvance(QLatin1Char(' '));
    int room = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const int advance = fm.horizontalAdvance(line);
        const QRect ink = fm.tightBoundingRect(line);
        // Ink past the left edge or past the advance counts on both sides, plus a blank each side,
        // less one: advance 50, ink right 52, blank 4 gives 50 + 6 + 8 - 1 = 63.
        const int overhang = line.isEmpty() ? 0 : std::max({0, -ink.left(), ink.right() + 1 - advance});
        room = std::max(room, advance + 2 * overhang + 2 * blank - 1);
    }
    return room;
}

void setGeometryTwips(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

}  // namespace platform
