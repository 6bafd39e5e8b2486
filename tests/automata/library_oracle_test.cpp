// The written library beside bgolly (Debian's golly): bgolly opens every file with the cells our
// reader places, and for the square boards its cells after 10 generations on a torus of the
// board's size equal our engine's. bgolly writes a pattern's bounding box without its place, so
// cells are compared under the one shift of the torus that lines them up. Skipped when bgolly
// is not installed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "automata/golly_rle.h"
#include "automata/mcell.h"
#include "automata/pattern_library.h"

namespace {

namespace fs = std::filesystem;

struct OracleCell {
    int x, y, state;
};

std::vector<OracleCell> cellsOf(const gollyrle::Grid& g, bool life)
{
    std::vector<OracleCell> cells;
    for (std::size_t y = 0; y < g.size(); ++y)
        for (std::size_t x = 0; x < g[y].size(); ++x)
            if (g[y][x])
                cells.push_back({static_cast<int>(x), static_cast<int>(y), life ? 1 : g[y][x]});
    return cells;
}

// A Life cell's state plane counts its age: only life matters there.
std::vector<OracleCell> cellsOf(const automata::Automaton& a, bool life)
{
    std::vector<OracleCell> cells;
    for (int y = 0; y < a.size(); ++y)
        for (int x = 0; x < a.size(); ++x)
            if (a.alive(x, y))
                cells.push_back({x, y, life ? 1 : a.state(x, y)});
    return cells;
}

// Whether `theirs` is `ours` moved on the torus of side n.
bool sameUnderShift(const std::vector<OracleCell>& ours, const std::vector<OracleCell>& theirs, int n)
{
    if (ours.size() != theirs.size())
        return false;
    if (ours.empty())
        return true;
    std::vector<int> board(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);
    for (const OracleCell& c : ours)
        board[static_cast<std::size_t>(c.y) * static_cast<std::size_t>(n) + static_cast<std::size_t>(c.x)] = c.state;
    const OracleCell& first = theirs.front();
    for (const OracleCell& o : ours) {
        if (o.state != first.state)
            continue;
        const int dx = o.x - first.x, dy = o.y - first.y;
        const bool all = std::all_of(theirs.begin(), theirs.end(), [&](const OracleCell& t) {
            const int x = ((t.x + dx) % n + n) % n, y = ((t.y + dy) % n + n) % n;
            return board[static_cast<std::size_t>(y) * static_cast<std::size_t>(n) + static_cast<std::size_t>(x)] ==
                   t.state;
        });
        if (all)
            return true;
    }
    return false;
}

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> fileLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l.substr(0, l.find('\r')));
    return lines;
}

// bgolly's cells of a pattern file after `generations`; empty when it fails (the test then
// fails with bgolly's error output).
std::optional<gollyrle::Grid> bgolly(const fs::path& file, bool life, int generations)
{
    const fs::path out = file.string() + "." + std::to_string(generations) + ".rle";
    const std::string command = std::string("bgolly -q -q ") + (life ? "" : "-a Generations ") + "-m " +
                                std::to_string(generations) + " -o '" + out.string() + "' '" + file.string() + "'";
    if (!reftool::run(command) || !fs::exists(out))
        return std::nullopt;
    return gollyrle::fromRle(readAll(out));
}

// What went wrong with library file `index` (written into `folder`), or nothing.
std::string check(const fs::path& folder, const fs::path& work, std::size_t index)
{
    const automata::PatternFile& f = automata::pattern_files()[index];
    const std::string name(f.name);
    const std::string text = readAll(folder / name);
    std::vector<std::string> lines = fileLines(text);
    const bool life = text.find("#GAME Life") != std::string::npos;
    int w = 0, h = 0;
    for (const std::string& l : lines)
        if (l.rfind("#BOARD ", 0) == 0)
            std::sscanf(l.c_str() + 7, "%dx%d", &w, &h);

    // Generation 0: bgolly reads the written bytes (under a plain name) as our reader does.
    const fs::path copy = work / ("f" + std::to_string(index) + ".mcl");
    std::ofstream(copy, std::ios::binary) << text;
    const auto start = bgolly(copy, life, 0);
    if (!start)
        return name + ": bgolly cannot open it";
    automata::Automaton ours(std::max(w, h));
    automata::load_pattern(lines, ours);
    if (!sameUnderShift(cellsOf(ours, life), cellsOf(*start, life), ours.size()))
        return name + ": other cells at generation 0";
    if (w != h)
        return {};

    // 10 generations on a torus of the board's size: the copy wraps.
    for (std::string& l : lines)
        if (l.rfind("#WRAP ", 0) == 0)
            l = "#WRAP 1";
    const fs::path torus = work / ("t" + std::to_string(index) + ".mcl");
    {
        std::ofstream out(torus, std::ios::binary);
        for (const std::string& l : lines)
            out << l << "\r\n";
    }
    const auto later = bgolly(torus, life, 10);
    if (!later)
        return name + ": bgolly cannot run it";
    for (int g = 0; g < 10; ++g)
        ours.next_generation();
    if (!sameUnderShift(cellsOf(ours, life), cellsOf(*later, life), w))
        return name + ": other cells after 10 generations";
    return {};
}

TEST(LibraryOracle, BgollyReadsAndRunsEveryFileAsWeDo)
{
    SKIP_IF_ABSENT(gollyrle::absentBgolly());
    const fs::path root = fs::temp_directory_path() / ("library_oracle_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path folder = root / "jdlv", work = root / "work";
    fs::create_directories(work);
    ASSERT_EQ(automata::writePatternFiles(folder).written, automata::kPatternFileCount);

    // Files shared out over a few threads; each runs bgolly in turn.
    const std::size_t threads = 8;
    std::vector<std::future<std::vector<std::string>>> jobs;
    for (std::size_t t = 0; t < threads; ++t)
        jobs.push_back(std::async(std::launch::async, [&, t] {
            std::vector<std::string> problems;
            for (std::size_t i = t; i < automata::kPatternFileCount; i += threads)
                if (std::string p = check(folder, work, i); !p.empty())
                    problems.push_back(p);
            return problems;
        }));
    std::vector<std::string> problems;
    for (auto& j : jobs)
        for (const std::string& p : j.get())
            problems.push_back(p);
    fs::remove_all(root);
    EXPECT_TRUE(problems.empty()) << problems.size() << " files differ, first: " << problems.front();
}

}  // namespace
