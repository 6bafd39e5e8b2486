#include "shell/ui/start_services.h"

#include "shell/ui/prem.h"
#include "shell/ui/sound_files.h"
#include "shell/ui/start_loader.h"
#include "shell/ui/startup.h"
#include "shell/ui/window_registry.h"
#include "shell/ui/ztrad.h"

namespace shell {

void install_start_services()
{
    register_window(QStringLiteral("Prem"), [] { return new Prem; });
    register_window(QStringLiteral("ztrad"), [] { return new ztrad; });
    add_start_builder(StartBuilder::Sounds, build_sound_files);
    set_language_chooser([](QWidget* parent) { Prem::showModal(parent); });
    add_load_hook(load_start_data);
}

}  // namespace shell
