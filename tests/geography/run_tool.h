// Former name of the outside-tool runner: tests/support/reference_tool.h holds it now. A
// failing command fails the test there; a test checks first for the tool it needs:
//   SKIP_IF_ABSENT(reftool::absentProgram("cs2cs", "proj-bin"));
#pragma once

#include "support/reference_tool.h"

namespace testtools {

inline bool haveProgram(const std::string& name) { return reftool::findProgram(name).has_value(); }

inline std::optional<std::string> runTool(const std::string& command, const std::string& input = {})
{
    return reftool::run(command, input);
}

inline std::optional<std::filesystem::path> npmPackage(const std::string& package)
{
    return reftool::npmPackage(package);
}

}  // namespace testtools
