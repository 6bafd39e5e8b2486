// Writes the program's sound files into "sounds" on the first start.
#pragma once

namespace shell {

// Creates the folder "sounds" in the program folder and writes the fifteen WAV files; does
// nothing when the folder exists already (even empty) or cannot be made.
void build_sound_files();

}  // namespace shell
