// Writes the program's sound files into "sounds" on the first start.
#pragma once

namespace shell {

// Creates the folder "sounds" in the program folder and writes the fifteen WAV files; does
// nothing when the folder exists already (even empty). A folder that cannot be made or a file
// that cannot be written is told once.
void build_sound_files();

}  // namespace shell
