// Start-up: program folder, settings, data-file builders, first-run language choice,
// then the main window. Other parts of the program plug in here before Main() runs.
#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace shell {

class Calculator;

// Data-file builders, run by Main() in this order whatever the order they were added in;
// a builder that throws ends only itself.
enum class StartBuilder { Flags, Patterns, Sounds, Quotations };
void add_start_builder(StartBuilder which, std::function<void()> builder);

// The language chooser, shown modally on the first run and by the language button; it sets
// langue and "init"/"des_trad". Without one, nothing is shown.
void set_language_chooser(std::function<void(QWidget* parent)> chooser);
void show_language_chooser(QWidget* parent);

// The start-up data loader (translation table, title, name days...), run at every load of
// the main window before its parts load.
void add_load_hook(std::function<void()> hook);
void run_load_hooks();

// Runs the start-up steps in the program folder `programFolder` (default: the executable's
// folder) and returns the main window, shown. From then on every single-line box keeps text
// that reads on its background (platform::keepBoxTextsReadable) and shows the start of a text
// the program wrote (platform::showStartOfWrittenBoxes).
Calculator* Main(const QString& programFolder = QString());

// Forgets every builder, chooser and load hook (tests).
void reset_startup_hooks();

}  // namespace shell
