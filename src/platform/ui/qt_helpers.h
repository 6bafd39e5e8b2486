// Qt-side conversions: colours, locale numbers and twips for widgets.
#pragma once

#include <optional>

#include <QColor>
#include <QString>

#include "platform/colours.h"

class QWidget;

namespace platform {

QColor toQColor(VbColour c);
VbColour fromQColor(const QColor& c);

// The user's decimal separator: the second character of 2.5 written in the locale.
char decimalSeparator();

// The general number format with the locale's separator (15 digits; 7 with `single`).
QString fmt(double x, bool single = false);

// Locale reading of a whole text ("," or "." accepted); empty on junk.
std::optional<double> readLocale(const QString& text);

// Leading-number reading ("." only unless commaToo); never fails.
double val(const QString& text, bool commaToo = false);

// Geometry given in twips.
void setGeometryTwips(QWidget* w, int left, int top, int width, int height);

}  // namespace platform
