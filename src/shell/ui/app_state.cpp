/*
 * Keeps the program-wide state in one function-local State object, created on first use, and
 * reaches it only through free functions. It holds the program folder that every data file path is
 * built from, the settings table and its file, the live translator and copies kept for earlier
 * languages, the title, the sound flag and the last picked file. Lookups for a widget go through
 * the language recorded on its top-level window and fall back to the live translator. The report
 * functions show message boxes and remember which files they have already named, and reset_state
 * puts every field back, including the message-box title.
 */
#include "shell/ui/app_state.h"

#include <map>

#include <QDir>
#include <QFileInfo>
#include <QVariant>
#include <QWidget>

#include "platform/numtext.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"

namespace shell {

namespace {

struct State {
    QString appPath;
    Params params;
    Translator translator;
    // The tables of the languages shown before a switch, for the windows still open in them.
    std::map<int, Translator> earlier;
    QString title = kProgramTitle;
    bool sound = false;
    QString selectedFile;
    QSet<QString> unreadableReported;
    QSet<QString> unwritableReported;
};

State& state()
{
    static State s;
    return s;
}

std::string s8(const QString& s) { return s.toStdString(); }

}  // namespace

QString app_path() { return state().appPath; }

std::filesystem::path app_file(const QString& name)
{
    return std::filesystem::path((app_path() + name).toStdString());
}

void set_app_path(const QString& folder)
{
    QString f = QDir::fromNativeSeparators(folder);
    // Ensures the trailing slash that app_file and play_sound rely on, since both append a name
    // directly.
    if (!f.endsWith('/'))
        f += '/';
    state().appPath = f;
}

Params& params() { return state().params; }

bool read_params() { return state().params.read(app_file("param_calc.txt")); }

bool write_params() { return state().params.write(app_file("param_calc.txt")); }

bool save_params()
{
    if (write_params())
        return true;
    // When the settings are marked unreadable, the failed write is not reported here.
    if (!state().params.unreadable())
        report_unwritable(app_file("param_calc.txt"));
    return false;
}

QString get_param(const QString& section, const QString& key, const QString& fallback)
{
    const auto v = state().params.find(s8(section), s8(key));
    return v ? QString::fromStdString(*v) : fallback;
}

double get_param_num(const QString& section, const QString& key, double fallback)
{
    const auto v = state().params.find(s8(section), s8(key));
    if (!v)
        return fallback;
    const auto n = platform::readNumber(*v);
    return n ? *n : fallback;
}

int get_param_int(const QString& section, const QString& key, int fallback)
{
    // The int fallback passes through as a double, so an absent or non-numeric value comes back
    // unchanged.
    const double v = get_param_num(section, key, fallback);
    // The negated test also rejects NaN, and any value outside the int range, such as 1e10, gives
    // the fallback instead of an overflowing cast.
    if (!(v >= -2147483648.0 && v <= 2147483647.0))
        return fallback;
    return static_cast<int>(platform::roundHalfEven(v, 0));
}

void set_param(const QString& section, const QString& key, const QString& value)
{
    state().params.set(s8(section), s8(key), s8(value));
}

void set_param(const QString& section, const QString& key, const char* value)
{
    set_param(section, key, QString::fromUtf8(value));
}

void set_param(const QString& section, const QString& key, double value)
{
    set_param(section, key, platform::fmt(value));
}

void set_param(const QString& section, const QString& key, int value)
{
    set_param(section, key, QString::number(value));
}

Translator& translator() { return state().translator; }
int langue() { return state().translator.langue(); }
void set_langue(int l)
{
    Translator& t = state().translator;
    // Before the switch, a copy of the live table is stored under the language it showed, so
    // windows prepared in that language still translate. Each switch away overwrites the entry for
    // that language, and the copy gets an empty miss listener instead of sharing the live one.
    if (l != t.langue()) {
        Translator& kept = state().earlier[t.langue()] = t;
        kept.setMissListener({});
    }
    t.setLangue(l);
}

bool read_translations() { return state().translator.read(app_file("translate.txt")); }

QString traduit(const QString& text, const QString& context)
{
    return QString::fromStdString(state().translator.traduit(s8(text), platform::decimalSeparator(), s8(context)));
}

namespace {

const char* const kWindowLangue = "toolbox_langue";

}  // namespace

int window_langue(const QWidget* shown)
{
    // The property is read from the top-level window, so any widget inside a prepared window finds
    // it.
    const QVariant l = shown ? shown->window()->property(kWindowLangue) : QVariant();
    return l.isValid() ? l.toInt() : langue();
}

void set_window_langue(QWidget* window) { window->setProperty(kWindowLangue, langue()); }

QString traduit(const QWidget* shown, const QString& text, const QString& context)
{
    const int l = window_langue(shown);
    const auto earlier = state().earlier.find(l);
    // The current language, or a language never switched away from, uses the live translator.
    if (l == langue() || earlier == state().earlier.end())
        return traduit(text, context);
    return QString::fromStdString(earlier->second.traduit(s8(text), platform::decimalSeparator(), s8(context)));
}

QString program_title() { return state().title; }
QString version_caption() { return traduit(QStringLiteral("Version")) + QLatin1Char(' ') + kProgramVersion; }
void set_program_title(const QString& title)
{
    state().title = title;
    platform::setMessageTitle(title);  // message boxes carry the title in the chosen language
}

bool son_actif() { return state().sound; }
void set_son_actif(bool on) { state().sound = on; }

void play_sound(const QString& fileName)
{
    if (!state().sound)
        return;
    const QDir dir(app_path() + "sounds");
    const QStringList entries = dir.entryList(QDir::Files);
    // The sound flag is checked before the folder is listed. The first entry that matches without
    // regard to case is played, and when none matches nothing happens.
    for (const QString& e : entries)
        if (e.compare(fileName, Qt::CaseInsensitive) == 0) {
            platform::soundOutput().play(dir.filePath(e));
            return;
        }
}

void report_unreadable(const std::filesystem::path& file)
{
    const QString name = QDir::toNativeSeparators(QString::fromStdString(file.string()));
    // Entries are keyed on the native-separator text and kept apart from the unwritable set, so
    // one file can get each message once.
    if (state().unreadableReported.contains(name))
        return;
    // The name is recorded before the box opens, so a call made while it is showing does not open
    // a second box.
    state().unreadableReported.insert(name);
    platform::messageBox(nullptr, traduit(QStringLiteral("Ce fichier n'a pas pu être lu ; il ne sera pas écrit :"))
                                      + QLatin1Char('\n') + name);
}

QString unwritable_text(const std::filesystem::path& file)
{
    return traduit(QStringLiteral("Ce fichier n'a pas pu être écrit :")) + QLatin1Char('\n') +
           QDir::toNativeSeparators(QString::fromStdString(file.string()));
}

void report_unwritable(const std::filesystem::path& file)
{
    const QString name = QDir::toNativeSeparators(QString::fromStdString(file.string()));
    if (state().unwritableReported.contains(name))
        return;
    state().unwritableReported.insert(name);
    platform::messageBox(nullptr, unwritable_text(file));
}

void report_missing(const QString& file)
{
    // Unlike the two reports above, this one keeps no record: every call shows a box.
    platform::messageBox(nullptr, traduit(QStringLiteral("Ce fichier est introuvable ou illisible :")) + QLatin1Char('\n') +
                                      QDir::toNativeSeparators(file));
}

QString selected_file() { return state().selectedFile; }
void set_selected_file(const QString& path) { state().selectedFile = path; }

void reset_state()
{
    State& s = state();
    s.params.clear();
    s.translator = Translator();
    s.earlier.clear();
    s.title = kProgramTitle;
    // The message-box title is reset along with the stored one, because set_program_title sets
    // both.
    platform::setMessageTitle(kProgramTitle);
    s.sound = false;
    s.selectedFile.clear();
    s.unreadableReported.clear();
    s.unwritableReported.clear();
}

}  // namespace shell
