// The start-up writer of the pattern library into the program folder's "jdlv".
#pragma once

namespace automata {

// Writes the missing library files; a failed write is told once.
void build_pattern_files();

}  // namespace automata
