// Former name of the outside-program runner: tests/support/reference_tool.h holds it now. A
// failing command fails the test there; a test checks first for the program it needs:
//   SKIP_IF_ABSENT(reftool::absentProgram("qalc", "qalc"));
#pragma once

#include <unistd.h>

#include "support/reference_tool.h"

namespace outsidetool {

inline const char* const kDebianPython = reftool::kPython;

inline bool installed(const char* path) { return ::access(path, X_OK) == 0; }

inline std::optional<std::string> run(const std::string& command) { return reftool::run(command); }

}  // namespace outsidetool
