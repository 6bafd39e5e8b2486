#include "automata/ui/pattern_files.h"

#include "automata/pattern_library.h"
#include "shell/ui/app_state.h"

namespace automata {

void build_pattern_files() { writePatternFiles(shell::app_file(QStringLiteral("jdlv"))); }

}  // namespace automata
