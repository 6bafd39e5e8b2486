#include "shell/ui/sound_files.h"

#include "shell/sounds.h"
#include "shell/ui/app_state.h"

namespace shell {

void build_sound_files()
{
    writeSoundFiles(std::filesystem::path((app_path() + QStringLiteral("sounds")).toStdString()));
}

}  // namespace shell
