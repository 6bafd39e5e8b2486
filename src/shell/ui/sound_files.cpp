/*
 * Builds the sound folder through writeSoundFiles and reports the failing path, but only when the
 * folder or a file could not be written.
 */
#include "shell/ui/sound_files.h"

#include "shell/sounds.h"
#include "shell/ui/app_state.h"

namespace shell {

void build_sound_files()
{
    std::filesystem::path failure;
    const SoundBuild r = writeSoundFiles(app_file(QStringLiteral("sounds")), &failure);
    if (r == SoundBuild::FolderNotMade || r == SoundBuild::WriteFailed)
        report_unwritable(failure);
}

}  // namespace shell
