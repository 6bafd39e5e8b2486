// tools/make_patterns.py draws each file of the pattern library from its own row of
// tools/pattern_table.tsv and a seed of its own name. Run on the table with one name changed and
// the rules of two files swapped, it gives every other file as the program writes it, byte for
// byte: a change to one file's row changes that file alone.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "automata/pattern_library.h"
#include "support/reference_tool.h"

namespace patterngen {

namespace fs = std::filesystem;

std::vector<std::string> splitOn(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// A file's text from the script's "--files" output, where "\\", CR and LF are escaped.
std::string unescaped(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
    }
    return out;
}

// The table's row of `name` (its fields), by reference into `rows`.
std::vector<std::string>& rowOf(std::vector<std::vector<std::string>>& rows, const std::string& name)
{
    for (auto& r : rows)
        if (r.size() > 1 && r[1] == name)
            return r;
    ADD_FAILURE() << name << " is not in the table";
    static std::vector<std::string> none;
    return none;
}

}  // namespace patterngen

TEST(PatternGenerator, ChangingOneRowChangesThatFileAlone)
{
    using namespace patterngen;
    SKIP_IF_ABSENT(reftool::absentPython({"numpy"}, "python3-numpy"));
    const fs::path tools = fs::path(TOOLBOX_SOURCE_DIR) / "tools";
    std::ifstream in(tools / "pattern_table.tsv");
    ASSERT_TRUE(in);
    std::vector<std::string> comments;
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            comments.push_back(line);
        else
            rows.push_back(splitOn(line, '\t'));
    }
    ASSERT_EQ(rows.size(), automata::kPatternFileCount);

    // One name changed; two files of rules with 4 and 6 states (no colour line, highest
    // state 1) trade their rules, which keeps every figure of the table.
    const std::string renamedFrom = "Cycle.mcl", renamedTo = "Cycles.mcl";
    const std::string traded[2] = {"AdjGun2.mcl", "Guns1.mcl"};
    rowOf(rows, renamedFrom)[1] = renamedTo;
    std::swap(rowOf(rows, traded[0])[4], rowOf(rows, traded[1])[4]);
    ASSERT_NE(rowOf(rows, traded[0])[4], rowOf(rows, traded[1])[4]);

    const fs::path table = fs::temp_directory_path() / ("pattern_table_" + std::to_string(::getpid()) + ".tsv");
    {
        std::ofstream out(table);
        for (const auto& c : comments)
            out << c << '\n';
        for (const auto& r : rows) {
            for (std::size_t i = 0; i < r.size(); ++i)
                out << (i ? "\t" : "") << r[i];
            out << '\n';
        }
    }
    const auto out = reftool::run(std::string(reftool::kPython) + " '" + (tools / "make_patterns.py").string() +
                                  "' --table '" + table.string() + "' --files");
    fs::remove(table);
    ASSERT_TRUE(out);
    std::map<std::string, std::string> drawn;
    for (const std::string& line : reftool::lines(*out)) {
        const auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        drawn[line.substr(0, tab)] = unescaped(line.substr(tab + 1));
    }
    ASSERT_EQ(drawn.size(), automata::kPatternFileCount);

    std::vector<std::string> changed;
    for (const automata::PatternFile& f : automata::pattern_files()) {
        const std::string name(f.name), ours = automata::pattern_file_text(f);
        if (name == renamedFrom) {
            ASSERT_EQ(drawn.count(renamedFrom), 0u);
            ASSERT_EQ(drawn.count(renamedTo), 1u);
            const std::string& theirs = drawn.at(renamedTo);
            const auto cellsAt = [](const std::string& t) { return t.find("#L "); };
            EXPECT_EQ(theirs.substr(0, cellsAt(theirs)), ours.substr(0, cellsAt(ours)));  // the same header
            EXPECT_NE(theirs.substr(cellsAt(theirs)), ours.substr(cellsAt(ours)));         // cells of its own
        } else if (name == traded[0] || name == traded[1]) {
            const std::string& theirs = drawn.at(name);
            const std::string& otherRule = rowOf(rows, name)[4];
            EXPECT_NE(theirs.find("#RULE " + otherRule + "\r\n"), std::string::npos) << name;
            EXPECT_NE(theirs, ours) << name;
        } else if (!drawn.count(name) || drawn.at(name) != ours) {
            changed.push_back(name);
        }
    }
    EXPECT_TRUE(changed.empty()) << changed.size() << " other files changed, the first " << changed.front();
}
