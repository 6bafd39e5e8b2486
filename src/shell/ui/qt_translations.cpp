/*
 * Maps the program's language numbers to Qt locale names and keeps at most one translator of Qt's
 * own strings installed. Each call to load_qt_translations first removes and deletes the previous
 * translator, then installs the first qtbase catalogue that loads from Qt's translations
 * directory.
 */
#include "shell/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <iterator>

namespace shell {

namespace {

QTranslator*& installed()
{
    static QTranslator* t = nullptr;
    return t;
}

}  // namespace

QString language_locale(int langue)
{
    // Indexed by language number: 5 gives pt_BR, 10 gives nb.
    static const char* const kLocales[] = {"fr", "en", "de", "es", "it", "pt_BR", "nl", "pl", "sv", "da", "nb"};
    if (langue < 0 || langue >= static_cast<int>(std::size(kLocales)))
        return {};
    return QString::fromLatin1(kLocales[langue]);
}

bool load_qt_translations(int langue)
{
    if (QTranslator* old = installed()) {
        QCoreApplication::removeTranslator(old);
        delete old;
        installed() = nullptr;
    }
    const QString locale = language_locale(langue);
    if (locale.isEmpty())
        return false;
    // Qt may ship Norwegian only as Nynorsk: a Bokmål reader reads it better than English.
    QStringList names{QStringLiteral("qtbase_") + locale};
    if (locale == QLatin1String("nb"))
        names << QStringLiteral("qtbase_nn");
    auto* t = new QTranslator;
    // For language 10 this tries qtbase_nb, then qtbase_nn.
    for (const QString& name : names)
        if (t->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(t);
            installed() = t;
            return true;
        }
    // When no catalogue loads, no translator is left installed.
    delete t;
    return false;
}

}  // namespace shell
