// The program's shared state and services: program folder, settings table, translation,
// sound flag, the last file picked. Windows reach them through these functions.
#pragma once

#include <filesystem>

#include <QSet>
#include <QString>

#include "shell/settings.h"
#include "shell/translation.h"

class QWidget;

namespace shell {

inline const QString kProgramTitle = QStringLiteral("Boîte à outils");
inline const QString kProgramVersion = QStringLiteral("1.0.0");

// The program folder, with a trailing "/".
QString app_path();
void set_app_path(const QString& folder);
// A file of the program folder.
std::filesystem::path app_file(const QString& name);

// Settings table (section, key, value) and the file "param_calc.txt" in app_path().
Params& params();
bool read_params();
bool write_params();
// write_params, telling the user once when the file cannot be written (not when it was found
// unreadable at the start: that was told then).
bool save_params();
QString get_param(const QString& section, const QString& key, const QString& fallback = QString());
// The stored value read as a number (either decimal separator), or `fallback` when the
// key is absent or its value is not a number.
double get_param_num(const QString& section, const QString& key, double fallback);
int get_param_int(const QString& section, const QString& key, int fallback);
void set_param(const QString& section, const QString& key, const QString& value);
void set_param(const QString& section, const QString& key, const char* value);
// Numbers are stored in the general number format with the locale's separator.
void set_param(const QString& section, const QString& key, double value);
void set_param(const QString& section, const QString& key, int value);

// Translation: the language number (0 French), the table and the lookup.
Translator& translator();
int langue();
void set_langue(int langue);
bool read_translations();
// `context` names the meaning of a text that has two (see Translator::traduit).
QString traduit(const QString& text, const QString& context = QString());

// A window shows its texts in the language it was prepared in: one open at a language switch
// keeps its captions, and writes what it shows afterwards (answers, captions it changes) in
// that language too, until it is closed. The language of the window that holds `shown`: the
// one it was prepared in, else the current one (a window not prepared, a message box).
int window_langue(const QWidget* shown);
// Records the current language as the one `window` shows (the window preparation).
void set_window_langue(QWidget* window);
// `text` in the language of the window that holds `shown`.
QString traduit(const QWidget* shown, const QString& text, const QString& context = QString());

// The translated program title (set by the start-up data loader) and the version.
QString program_title();
void set_program_title(const QString& title);
// "Version 1.0.0" in the language shown.
QString version_caption();

// Sound flag and playback of a WAV file of the "sounds" folder (name matched without
// regard to case); nothing happens while the flag is off.
bool son_actif();
void set_son_actif(bool on);
void play_sound(const QString& fileName);

// Tells the user, once per file and run, that `file` exists but could not be read and will
// therefore not be written.
void report_unreadable(const std::filesystem::path& file);
// Tells the user, once per file and run, that a save the program made by itself into `file`
// (a file or a folder) failed.
void report_unwritable(const std::filesystem::path& file);
// The words of that message ("Ce fichier n'a pas pu être écrit :" and the file), for a message
// that says more.
QString unwritable_text(const std::filesystem::path& file);
// Tells the user that `file`, which a window needs, is missing or cannot be read.
void report_missing(const QString& file);

// The path last chosen in the file picker.
QString selected_file();
void set_selected_file(const QString& path);

// 4 x arctan(1).
inline constexpr double pi = 3.14159265358979323846;

// Back to a fresh state (tests): empty tables, language 0, sound off.
void reset_state();

}  // namespace shell
