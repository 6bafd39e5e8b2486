// Makes the bitrate and biorhythm windows openable from the launcher.
#pragma once

namespace calculator {

// Registers `divx` and `bio`, replacing any placeholder of those names.
void register_divx_bio();

}  // namespace calculator
