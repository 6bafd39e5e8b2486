// Runs a Python script of Debian's interpreter over input lines, for comparisons with an
// independent implementation (math, cmath, mpmath).
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace mathtest {

inline constexpr const char* kPython = "/usr/bin/python3";

// Output lines of `script` fed with `input` on stdin; empty when the interpreter or one of
// its modules is missing (the script exits with status 3 on a failed import).
inline std::optional<std::vector<std::string>> runPython(const std::string& script,
                                                         const std::vector<std::string>& input)
{
    if (!std::filesystem::exists(kPython))
        return std::nullopt;
    const auto dir = std::filesystem::temp_directory_path();
    const std::string stem = "mathlib_ref_" + std::to_string(::getpid());
    const auto scriptPath = dir / (stem + ".py");
    const auto inputPath = dir / (stem + ".in");
    {
        std::ofstream(scriptPath) << script;
        std::ofstream in(inputPath);
        for (const auto& line : input)
            in << line << '\n';
    }
    const std::string cmd = std::string(kPython) + " " + scriptPath.string() + " < " +
                            inputPath.string();
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string out;
    char buf[4096];
    while (const std::size_t n = std::fread(buf, 1, sizeof buf, pipe))
        out.append(buf, n);
    const int status = ::pclose(pipe);
    std::filesystem::remove(scriptPath);
    std::filesystem::remove(inputPath);
    if (status != 0)
        return std::nullopt;
    std::vector<std::string> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace mathtest
