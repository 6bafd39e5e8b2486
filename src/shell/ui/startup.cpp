/*
 * Collects builders, a language chooser and load hooks in one static Hooks record. Main() then
 * runs a fixed sequence: program folder, settings, message setup, builders, first-run chooser,
 * main window. The std::map runs the builders in enum order, and every builder and load hook goes
 * through runGuarded, so a step that throws lets the others carry on.
 */
#include "shell/ui/startup.h"

#include <exception>
#include <map>
#include <vector>

#include <QCoreApplication>

#include "platform/ui/box_start.h"
#include "platform/ui/readable_boxes.h"
#include "platform/ui/services.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"

namespace shell {

namespace {

struct Hooks {
    std::map<StartBuilder, std::vector<std::function<void()>>> builders;
    std::function<void(QWidget*)> chooser;
    std::vector<std::function<void()>> loaders;
};

Hooks& hooks()
{
    static Hooks h;
    return h;
}

// A failing step ends only itself.
void runGuarded(const std::function<void()>& step)
{
    // An empty function is skipped, and any exception, std or not, is swallowed without a report.
    try {
        if (step)
            step();
    } catch (const std::exception&) {
    } catch (...) {
    }
}

}  // namespace

void add_start_builder(StartBuilder which, std::function<void()> builder)
{
    hooks().builders[which].push_back(std::move(builder));
}

void set_language_chooser(std::function<void(QWidget*)> chooser) { hooks().chooser = std::move(chooser); }

void show_language_chooser(QWidget* parent)
{
    if (hooks().chooser)
        hooks().chooser(parent);
}

void add_load_hook(std::function<void()> hook) { hooks().loaders.push_back(std::move(hook)); }

void run_load_hooks()
{
    for (const auto& h : hooks().loaders)
        runGuarded(h);
}

// Assigning a fresh Hooks drops every stored function at once.
void reset_startup_hooks() { hooks() = Hooks(); }

Calculator* Main(const QString& programFolder)
{
    // The program folder is set first because app_file() below builds paths from it.
    set_app_path(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder);
    platform::keepBoxTextsReadable();
    platform::showStartOfWrittenBoxes();
    read_params();
    platform::setMessageTitle(program_title());
    // Qt has no words for some languages: the boxes' buttons read the translation table.
    platform::setButtonWords([](const QString& french) { return traduit(french); });
    if (params().unreadable())
        report_unreadable(app_file(QStringLiteral("param_calc.txt")));
    for (const auto& [which, builders] : hooks().builders)
        for (const auto& b : builders)
            runGuarded(b);
    // The chooser shows only while fpk3 is 0. fpk3 is then set to 1 even when no chooser was
    // installed, so it is not offered at a later start.
    if (get_param_int("init", "fpk3", 0) == 0)
        show_language_chooser(nullptr);
    set_param("init", "fpk3", 1);
    auto* main = new Calculator;
    main->show();
    return main;
}

}  // namespace shell
