// Runs an outside tool for a comparison test: its standard output, or empty when it could
// not run (the test then skips).
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace testtools {

inline bool haveProgram(const std::string& name)
{
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// `command` reads `input` on its standard input.
inline std::optional<std::string> runTool(const std::string& command, const std::string& input = {})
{
    const auto in = std::filesystem::temp_directory_path() /
                    ("toolbox_tool_" + std::to_string(reinterpret_cast<std::uintptr_t>(&input)) + "_" +
                     std::to_string(std::rand()) + ".txt");
    {
        std::ofstream f(in);
        f << input;
    }
    FILE* p = popen((command + " < '" + in.string() + "'").c_str(), "r");
    if (!p) {
        std::filesystem::remove(in);
        return std::nullopt;
    }
    std::string out;
    std::array<char, 65536> buf;
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0)
        out.append(buf.data(), n);
    const int status = pclose(p);
    std::filesystem::remove(in);
    if (status != 0)
        return std::nullopt;
    return out;
}

// The folder of the npm packages the comparison tests read (installed by
// scripts/install-deps.sh), or empty when `package` is not there.
inline std::optional<std::filesystem::path> npmPackage(const std::string& package)
{
    std::filesystem::path root;
    if (const char* dir = std::getenv("TOOLBOX_NPM_DIR"))
        root = dir;
    else if (const char* home = std::getenv("HOME"))
        root = std::filesystem::path(home) / ".cache" / "toolbox-npm";
    else
        return std::nullopt;
    const auto p = root / "node_modules" / package;
    if (!std::filesystem::exists(p / "package.json"))
        return std::nullopt;
    return p;
}

}  // namespace testtools
