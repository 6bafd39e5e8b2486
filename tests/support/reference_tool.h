// Runs the outside programs and scripts that tests compare with (Python modules, node packages,
// GNU units, qalc, sox, bgolly...). Two cases stay apart:
//  - the tool is absent: the test skips, and its reason starts with kAbsentMarker and names the
//    package that installs the tool (./test.sh lists those skips, and fails on them under CI);
//  - the tool ran and failed: the test fails, showing the command and the tool's own error
//    output.
// A test asks first (SKIP_IF_ABSENT), then runs (run, runPython) and asserts on the result.
#pragma once

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace reftool {

// Starts the reason of every skip for want of a tool; ./test.sh looks for it.
inline constexpr const char* kAbsentMarker = "reference tool absent:";
// Debian's own python3 (the first python3 on PATH may lack Debian's modules), or the one
// TOOLBOX_PYTHON names (tools/break_references.sh gives a broken one there).
inline const char* const kPython = [] {
    const char* chosen = std::getenv("TOOLBOX_PYTHON");
    return chosen && *chosen ? chosen : "/usr/bin/python3";
}();

using Absence = std::optional<std::string>;

// With TOOLBOX_REFERENCE_LOG naming a file (tools/break_references.sh sets it), each time a
// test asks for a reference tool or runs one, a line "asks|runs<TAB>test name" is added to it.
inline void noteUse(const char* what = "asks")
{
    const char* log = std::getenv("TOOLBOX_REFERENCE_LOG");
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (log && *log && test)
        std::ofstream(log, std::ios::app) << what << '\t' << test->test_suite_name() << '.' << test->name() << '\n';
}

inline std::string absentText(const std::string& tool, const std::string& installedBy)
{
    return std::string(kAbsentMarker) + " " + tool + " (install " + installedBy + ")";
}

// The program's full path: `program` itself when it holds a slash, else the first match on PATH.
inline std::optional<std::filesystem::path> findProgram(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return ::access(program.c_str(), X_OK) == 0 ? std::optional<std::filesystem::path>(program)
                                                    : std::nullopt;
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const auto candidate = std::filesystem::path(dir.empty() ? "." : dir) / program;
        if (::access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate))
            return candidate;
    }
    return std::nullopt;
}

// `program` (a name looked up on PATH, or a path) and the Debian package that installs it.
inline Absence absentProgram(const std::string& program, const std::string& debianPackage)
{
    if (findProgram(program))
        return std::nullopt;
    return absentText(program, "Debian package " + debianPackage);
}

// Debian's python3 with `modules` (top-level names). A module counts as present when Python
// finds it, without importing it: one that is there but breaks makes the run fail, not skip.
inline Absence absentPython(std::initializer_list<std::string> modules, const std::string& debianPackages)
{
    if (::access(kPython, X_OK) != 0)
        return absentText(kPython, "Debian package python3");
    if (modules.size() == 0)
        return std::nullopt;
    std::string command = std::string(kPython) +
                          " -c 'import importlib.util, sys; sys.exit(3 if any(importlib.util.find_spec(m) is None "
                          "for m in sys.argv[1:]) else 0)'";
    std::string names;
    for (const auto& m : modules) {
        command += " '" + m + "'";
        names += (names.empty() ? "" : ", ") + m;
    }
    const int status = std::system(command.c_str());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
        return absentText("Python module " + names, "Debian package " + debianPackages);
    return std::nullopt;
}

// The folder holding the npm packages of the tests (scripts/install-deps.sh fills it).
inline std::filesystem::path npmRoot()
{
    if (const char* dir = std::getenv("TOOLBOX_NPM_DIR"))
        return dir;
#ifdef TOOLBOX_NPM_DIR
    return TOOLBOX_NPM_DIR;  // chosen when the build was configured
#endif
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "/root") / ".cache" / "toolbox-npm";
}

// The folder of the npm package `package`, or empty when it is not installed.
inline std::optional<std::filesystem::path> npmPackage(const std::string& package)
{
    const auto p = npmRoot() / "node_modules" / package;
    if (!std::filesystem::exists(p / "package.json"))
        return std::nullopt;
    return p;
}

// The npm package `package` in npmRoot(), and node (Debian's nodejs) unless a test only reads
// the package's files.
inline Absence absentNpm(const std::string& package, bool withNode = true)
{
    if (auto a = withNode ? absentProgram("node", "nodejs") : std::nullopt)
        return a;
    if (npmPackage(package))
        return std::nullopt;
    return absentText("npm package " + package + " in " + npmRoot().string(),
                      "with scripts/install-deps.sh");
}

// A file an installed package brings (fonts, patterns, translations).
inline Absence absentFile(const std::filesystem::path& file, const std::string& debianPackage)
{
    if (std::filesystem::exists(file))
        return std::nullopt;
    return absentText(file.string(), "Debian package " + debianPackage);
}

// The reason for a test compiled without the library it compares with (CMake did not find it).
inline std::string absentLibrary(const std::string& library, const std::string& debianPackage)
{
    return absentText(library, "Debian package " + debianPackage + ", then configure again");
}

namespace detail {

struct TempFile {
    std::filesystem::path path;
    explicit TempFile(const std::string& suffix)
    {
        static std::atomic<int> counter = 0;  // runs may come from several threads
        path = std::filesystem::temp_directory_path() /
               ("toolbox_ref_" + std::to_string(::getpid()) + "_" + std::to_string(++counter) + suffix);
    }
    ~TempFile()
    {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    std::string quoted() const { return "'" + path.string() + "'"; }
};

inline std::string readAll(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace detail

// The standard output of the shell command `command` fed with `input`. When the command cannot
// start or exits with a non-zero status, the test fails here with the command and its error
// output, and the result is empty: follow with ASSERT_TRUE(out).
inline std::optional<std::string> run(const std::string& command, const std::string& input = {})
{
    noteUse("runs");
    detail::TempFile in(".in"), err(".err");
    std::ofstream(in.path, std::ios::binary) << input;
    const std::string full = "( " + command + "\n) < " + in.quoted() + " 2> " + err.quoted();
    FILE* pipe = ::popen(full.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "could not start the reference command: " << command;
        return std::nullopt;
    }
    std::string out;
    char buf[65536];
    while (const std::size_t n = std::fread(buf, 1, sizeof buf, pipe))
        out.append(buf, n);
    const int status = ::pclose(pipe);
    if (status != 0) {
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ADD_FAILURE() << "the reference command failed (exit status " << code << "): " << command
                      << "\n--- its error output ---\n"
                      << detail::readAll(err.path) << "--- its standard output ---\n"
                      << out.substr(0, 4000);
        return std::nullopt;
    }
    return out;
}

// `text` cut into lines (no line ends).
inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

// The words the French dictionary (hunspell-fr, `hunspell -l`) refuses among `words`; a failed
// run refuses "(hunspell failed)", so that no check passes on it.
inline std::set<std::string> frenchRefusedWords(const std::vector<std::string>& words)
{
    std::string input;
    for (const std::string& w : words)
        input += w + '\n';
    const auto out = run("hunspell -i UTF-8 -d fr_FR -l", input);
    if (!out)
        return {"(hunspell failed)"};
    const auto refused = lines(*out);
    return {refused.begin(), refused.end()};
}

// Output lines of the Python script `script` (Debian's python3) fed with `input` lines, run with
// `arguments` (already quoted for the shell). Fails the test as run() does.
inline std::optional<std::vector<std::string>> runPython(const std::string& script,
                                                         const std::vector<std::string>& input = {},
                                                         const std::string& arguments = {})
{
    detail::TempFile file(".py");
    std::ofstream(file.path) << script;
    std::string text;
    for (const auto& line : input)
        text += line + '\n';
    const auto out = run(std::string(kPython) + " " + file.quoted() + (arguments.empty() ? "" : " " + arguments), text);
    if (!out)
        return std::nullopt;
    return lines(*out);
}

}  // namespace reftool

// Skips the test when the tool that `absence` checks is not installed (an expression of type
// reftool::Absence, e.g. reftool::absentPython({"mpmath"}, "python3-mpmath")). One statement:
// an `else` after it belongs to the caller's `if`.
#define SKIP_IF_ABSENT(absence)                                                                     \
    do {                                                                                            \
        if (const ::reftool::Absence reftool_absence_ = (::reftool::noteUse(), (absence)); reftool_absence_) \
            GTEST_SKIP() << *reftool_absence_;                                                      \
    } while (false)
