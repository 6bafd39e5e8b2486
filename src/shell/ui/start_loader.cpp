/*
 * Loads the language, translations, program title and name-day list at each main-window load, and
 * defers the large planetary table until vsop_table() first asks for it. Both tables live in one
 * function-local static, so every accessor returns references into the same storage.
 */
#include "shell/ui/start_loader.h"

#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

#include "platform/textfile.h"
#include "shell/ui/app_state.h"

namespace shell {

namespace {

struct Tables {
    VsopTable vsop;
    std::optional<std::filesystem::path> planToRead;  // "plan.txt", read when first asked for
    std::vector<NameDay> nameDays;
};

Tables& tables()
{
    static Tables t;
    return t;
}

// The name-day list of the main window, rebuilt (never appended to) at every load.
void fillNameList()
{
    QStringList names;
    for (const NameDay& d : tables().nameDays)
        names << QString::fromStdString(d.names);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != QLatin1String("Calculator"))
            continue;
        // The control named pr1 may be a list or a combo box; either one is cleared and refilled.
        if (auto* list = top->findChild<QListWidget*>(QStringLiteral("pr1"))) {
            list->clear();
            list->addItems(names);
        } else if (auto* combo = top->findChild<QComboBox*>(QStringLiteral("pr1"))) {
            combo->clear();
            combo->addItems(names);
        }
    }
}

}  // namespace

void load_start_data()
{
    // The language is set first because the translation table and the translated title below
    // depend on it.
    set_langue(get_param_int(QStringLiteral("init"), QStringLiteral("des_trad"), 0));
    read_translations();
    set_program_title(traduit(kProgramTitle));

    const auto nameLines = platform::readTextLines(app_file(QStringLiteral("prenoms.txt")));
    // A missing or unreadable file gives an empty list, and the main window's list is then cleared
    // to match.
    tables().nameDays = nameLines ? parseNameDays(*nameLines) : std::vector<NameDay>();
    fillNameList();

    // The planetary terms (about 2 MB of text) are read when first asked for, off the start.
    tables().planToRead = app_file(QStringLiteral("plan.txt"));
}

const VsopTable& vsop_table()
{
    Tables& t = tables();
    // planToRead is emptied before parsing, so a failed or empty read is not tried again until the
    // next load_start_data().
    if (t.planToRead) {
        const auto planLines = platform::readTextLines(*t.planToRead);
        t.planToRead.reset();
        t.vsop = planLines ? parseVsopTable(*planLines) : VsopTable();
    }
    return t.vsop;
}

const std::vector<NameDay>& prenoms() { return tables().nameDays; }

const std::array<Departement, kDepartementRows>& departements() { return departementTable(); }

const std::array<UnicodeName, 256>& noms_unicode() { return unicodeNames(); }

}  // namespace shell
