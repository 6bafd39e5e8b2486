// Runs an outside program for a comparison test and returns what it printed.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include <unistd.h>

namespace outsidetool {

// Debian's own python3 (the first python3 on PATH may lack Debian's modules).
inline constexpr const char* kDebianPython = "/usr/bin/python3";

inline bool installed(const char* path) { return ::access(path, X_OK) == 0; }

// The standard output of a shell command; empty when it cannot run or exits with an error.
inline std::optional<std::string> run(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    if (::pclose(pipe) != 0)
        return std::nullopt;
    return out;
}

}  // namespace outsidetool
