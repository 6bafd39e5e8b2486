/*
 * Registers the start-up windows, the sound builder, the chooser and the load hook. It must run
 * before Main(), which is where the builders and the chooser are used.
 */
#include "shell/ui/start_services.h"

#include "platform/ui/services.h"
#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"
#include "shell/ui/prem.h"
#include "shell/ui/sound_files.h"
#include "shell/ui/start_loader.h"
#include "shell/ui/startup.h"
#include "shell/ui/window_registry.h"
#include "shell/ui/ztrad.h"

#include <QApplication>

namespace shell {

void install_start_services()
{
    register_window(QStringLiteral("Prem"), [] { return new Prem; });
    register_window(QStringLiteral("ztrad"), [] { return new ztrad; });
    add_start_builder(StartBuilder::Sounds, build_sound_files);
    set_language_chooser([](QWidget* parent) { Prem::showModal(parent); });
    add_load_hook(load_start_data);
    install_fatal_saver();
}

void install_fatal_saver()
{
    // Only windows listed by forms_open() store their boxes, and the settings are written once,
    // after all of them.
    platform::setFatalSaver([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (forms_open().contains(w->objectName()))
                save_form(w);
        write_params();
    });
}

}  // namespace shell
