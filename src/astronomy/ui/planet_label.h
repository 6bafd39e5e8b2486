#pragma once

#include <QLabel>

namespace astronomy {

// "Mars" is also the month and "Mercure" the metal: such a planet's label is translated in
// the planet's context.
inline QLabel* as_planet_name(QLabel* label)
{
    if (label->text() == QLatin1String("Mars") || label->text() == QLatin1String("Mercure"))
        label->setProperty("trad_ctx", QStringLiteral("planète"));
    return label;
}

}  // namespace astronomy
