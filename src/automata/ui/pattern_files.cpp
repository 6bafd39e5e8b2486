/*
 * Writes the pattern library into the program folder's "jdlv" and reports only the first failed
 * file.
 */
#include "automata/ui/pattern_files.h"

#include "automata/pattern_library.h"
#include "shell/ui/app_state.h"

namespace automata {

void build_pattern_files()
{
    const PatternWriteResult r = writePatternFiles(shell::app_file(QStringLiteral("jdlv")));
    if (r.failed > 0)
        shell::report_unwritable(r.firstFailure);
}

}  // namespace automata
