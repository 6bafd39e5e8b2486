// The desktop's per-user settings store: texts under (application, section, key), kept by
// QSettings in INI files of the user's configuration folder ("toolbox/<application>.ini").
#pragma once

#include <QString>

namespace platform {

QString get_setting(const QString& application, const QString& section, const QString& key,
                    const QString& fallback = QString());
void save_setting(const QString& application, const QString& section, const QString& key, const QString& value);

}  // namespace platform
