#include "shell/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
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
    auto* t = new QTranslator;
    if (!t->load(QStringLiteral("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    installed() = t;
    return true;
}

}  // namespace shell
