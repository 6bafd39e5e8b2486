#include "shell/ui/sound_files.h"

#include "shell/sounds.h"
#include "shell/ui/app_state.h"

namespace shell {

void build_sound_files()
{
    writeSoundFiles(app_file(QStringLiteral("sounds")));
}

}  // namespace shell
