// Former name of the Python runner: tests/support/reference_tool.h holds it now. A failing
// script fails the test there; a test checks first for the modules it needs:
//   SKIP_IF_ABSENT(reftool::absentPython({"mpmath"}, "python3-mpmath"));
#pragma once

#include "support/reference_tool.h"

namespace mathtest {

inline const char* const kPython = reftool::kPython;

inline std::optional<std::vector<std::string>> runPython(const std::string& script,
                                                         const std::vector<std::string>& input)
{
    return reftool::runPython(script, input);
}

}  // namespace mathtest
