// Qt-side conversions: colours, locale numbers and twips for widgets.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

#include <QColor>
#include <QString>

class QFont;

#include "platform/colours.h"
#include "platform/ui/declared_inputs.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {

QColor toQColor(VbColour c);
VbColour fromQColor(const QColor& c);

// A UTF-8 text as a QString.
inline QString fromView(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The user's decimal separator: the second character of 2.5 written in the locale.
char decimalSeparator();

// The general number format with the locale's separator (15 digits; 7 with `single`).
QString fmt(double x, bool single = false);

// readNumber (numtext.h) of a QString: the whole text, "," or "." as the separator whatever the
// locale; empty on junk. For texts the program keeps (settings, its own answers); a box the user
// types into is read through its declaration (declared_inputs.h).
std::optional<double> readNumber(const QString& text);

// An answer box: the value in the general number format, or emptied when there is none or it
// is not finite.
void showNumber(QLineEdit* box, std::optional<double> value);

// Leading-number reading ("." only unless commaToo); never fails. For fields of files and
// settings only.
double val(const QString& text, bool commaToo = false);

// A push button or a text box of `parent` whose object name is `name`.
QPushButton* namedButton(const char* name, const QString& caption, QWidget* parent);
QLineEdit* namedBox(const char* name, QWidget* parent);

// A picture button's words: its tooltip for the pointer and its accessible name for screen
// readers (both translated with the window).
void explainPicture(QWidget* button, const QString& text);

// The width of the room a caption centred in it needs (a button's face inside its frame) for
// each line of `text` in `font` to stand a blank clear of the room's edges, but for the half
// pixel that centring may leave on one side. Centring goes by the advance, so a glyph that
// reaches past it on one side takes its overhang on both.
int centredCaptionRoom(const QFont& font, const QString& text);

// Geometry given in twips.
void setGeometryTwips(QWidget* w, int left, int top, int width, int height);

// A new control of `parent` named `name`, placed in twips; `index` >= 0 is kept as its
// "index" property (a control array's index).
template <class Control>
Control* placed(QWidget* parent, const char* name, int left, int top, int width, int height, int index = -1)
{
    auto* c = new Control(parent);
    c->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        c->setProperty("index", index);
    setGeometryTwips(c, left, top, width, height);
    return c;
}

}  // namespace platform
