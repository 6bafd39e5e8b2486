#pragma once

#include <QLabel>

namespace astronomy {

// "Mars" is also the month in the translation table: the planet's label keeps its own name.
inline QLabel* keep_planet_name(QLabel* label)
{
    if (label->text() == QLatin1String("Mars"))
        label->setProperty("tag", QStringLiteral("non"));
    return label;
}

}  // namespace astronomy
