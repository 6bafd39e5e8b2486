// Qt's own texts (standard dialogs, context menus, network errors) in the program's language.
#pragma once

#include <QString>

namespace shell {

// The locale name of language 0..10 (French, English, German, ...), empty for another number.
QString language_locale(int langue);

// Installs Qt's translation "qtbase_<locale>.qm" for the language (Norwegian Nynorsk when
// there is no Bokmål), replacing the one installed before. Without such a file (English, or
// Swedish, which Qt has no translation for) Qt keeps its English texts. True when a
// translation was installed.
bool load_qt_translations(int langue);

}  // namespace shell
