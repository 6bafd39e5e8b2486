/*
 * Reads and saves single texts of the per-user settings store; each call opens its own QSettings
 * object on the application's INI file and keys the value by section and key.
 */
#include "platform/ui/user_settings.h"

#include <QSettings>

namespace platform {

namespace {

// Section "View" and key "Zoom" give "View/Zoom", which QSettings files as key Zoom in group
// [View].
QString settingKey(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }

}  // namespace

QString get_setting(const QString& application, const QString& section, const QString& key, const QString& fallback)
{
    const QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("toolbox"), application);
    return s.value(settingKey(section, key), fallback).toString();
}

void save_setting(const QString& application, const QString& section, const QString& key, const QString& value)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("toolbox"), application);
    s.setValue(settingKey(section, key), value);
}

}  // namespace platform
