// The start-up writer of the pattern library into the program folder's "jdlv".
#pragma once

namespace automata {

// Writes the missing library files, stopping at the first one present.
void build_pattern_files();

}  // namespace automata
