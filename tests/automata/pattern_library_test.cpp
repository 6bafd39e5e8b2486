// The pattern library: its writer (order, every missing file written, CR LF, temporary
// names), the table's names and header figures, the conventions of its cell data, and every
// file read back by the pattern reader.
#include "automata/pattern_library.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

#include "automata/mcell.h"

namespace {

namespace fs = std::filesystem;
using automata::pattern_files;
using automata::PatternFile;

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    // The folder name joins the process id with a counter that rises on each construction, so two
    // TempFolders in one run, or two test processes running at once, get different paths.
    TempFolder()
    {
        static int serial = 0;
        m_path = fs::temp_directory_path() /
                 ("pattern_library_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        // A folder with the same name left by an earlier process that had the same pid is cleared
        // first, so each test starts from an empty folder.
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    // Removes the whole tree, including everything writePatternFiles put there; because it is a
    // destructor, this also happens when an ASSERT returns from the test early.
    ~TempFolder() { fs::remove_all(m_path); }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Binary mode keeps every CR LF pair as it is on disk, which the writer tests compare byte for
// byte.
std::string readBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits only on CR LF, so a bare LF stays inside a line. For "a\r\nb\r\n" the loop takes "a" (end
// 1, start 3), then "b" (end 4, start 6), and stops at size 6 without adding an empty last line. A
// tail with no final CR LF is still returned: find gives npos and min clamps it to the size.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = std::min(text.find("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        // Skips the two-byte separator. After a tail without CR LF, start goes two past the size,
        // which also ends the loop.
        start = end + 2;
    }
    return lines;
}

// One file's header values, keyed by keyword ("#RULE" ...), its header keywords in order and
// its cell data.
struct Parsed {
    // When a keyword repeats, the last value wins; order still records every occurrence.
    std::map<std::string, std::string> value;
    // Keywords in the order they appear, joined later to compare whole header sequences.
    std::vector<std::string> order;
    // Each "#L " line without its prefix, kept separate so that line lengths can be checked.
    std::vector<std::string> cellLines;
    // All cell lines joined with nothing between them, so a run written across a line break reads
    // as one.
    std::string cells;
};

// A line starting with "#L " is cell data. Every other line is split at its first space into
// keyword and value. A line with no space gives npos, so the whole line becomes the keyword, and
// substr(npos + 1) wraps to substr(0), which makes the value the whole line as well.
Parsed parse(const PatternFile& f)
{
    Parsed p;
    for (const std::string& line : linesOf(automata::pattern_file_text(f))) {
        // rfind starting at position 0 can only match at the front, so this is a prefix test.
        if (line.rfind("#L ", 0) == 0) {
            p.cellLines.push_back(line.substr(3));
            p.cells += line.substr(3);
            continue;
        }
        const auto space = line.find(' ');
        p.order.push_back(line.substr(0, space));
        p.value[line.substr(0, space)] = line.substr(space + 1);
    }
    return p;
}

// Reads the state count from a three-part rule: "345/26/5" gives 5. The two-part Life rule "23/3"
// gives 0, and so does any other number of slashes.
int statesOf(const std::string& rule)
{
    const auto slash = rule.rfind('/');
    return std::count(rule.begin(), rule.end(), '/') == 2 ? std::stoi(rule.substr(slash + 1)) : 0;
}

// Splits a "#BOARD" value at its first 'x': "600x600" gives {600, 600} and "100x80" gives {100,
// 80}.
std::pair<int, int> boardOf(const std::string& board)
{
    const auto x = board.find('x');
    return {std::stoi(board.substr(0, x)), std::stoi(board.substr(x + 1))};
}

// One run of cell data: an optional decimal count followed by a single symbol.
struct CellRun {
    long count;  // 0: written without a count
    // '.' stands for empty cells, '$' ends a row, and a letter from A to X is a living state.
    char symbol;
    int repeat;  // 1 or 2 for a run written without a count
};

// Digits accumulate into count, then the next character becomes the symbol. Only an uncounted
// symbol that is directly followed by the same symbol is folded into one run with repeat 2. So
// "AA" is one run, "AAA" is a pair followed by a single, and "3AA" is two runs. Example: "3A$A.A"
// gives {3,'A',1}, {0,'$',1}, {0,'A',1}, {0,'.',1}, {0,'A',1}.
std::vector<CellRun> runsOf(const std::string& cells)
{
    std::vector<CellRun> runs;
    for (std::size_t i = 0; i < cells.size();) {
        long count = 0;
        while (i < cells.size() && std::isdigit(static_cast<unsigned char>(cells[i])))
            count = count * 10 + (cells[i++] - '0');
        const char s = cells[i++];
        int repeat = 1;
        // This pairing lets CellDataFollowTheConventions require every written count to be at
        // least 3 and neighbouring runs to differ, since a pair is spelled as two letters and not
        // as "2A".
        if (count == 0 && i < cells.size() && cells[i] == s) {
            repeat = 2;
            ++i;
        }
        runs.push_back({count, s, repeat});
    }
    return runs;
}

// Width and height from the first row and column, as the reader measures them.
std::pair<long, long> extentOf(const std::string& cells)
{
    // x is the column just past the last cell placed in the current row, and y is the current row.
    // A counted '$' skips that many rows, so "A2$A" places cells in rows 0 and 2 and gives {1, 3}.
    // Height grows only when a non-'$' run lands on a row, so trailing row ends add nothing, while
    // '.' runs do widen w.
    long x = 0, y = 0, w = 0, h = 0;
    for (const CellRun& r : runsOf(cells)) {
        const long n = r.count ? r.count : r.repeat;
        if (r.symbol == '$') {
            y += n;
            x = 0;
        } else {
            x += n;
            w = std::max(w, x);
            h = std::max(h, y + 1);
        }
    }
    return {w, h};
}

// Every pattern is parsed once, on first use, into a map keyed by file name. Iteration therefore
// follows the byte order of the names, not the table order. The function-local static is
// initialised only once even when the threads of GenerationsPatternsLiveOn100Generations reach it
// together; after that, all callers only read it.
const std::map<std::string, Parsed>& library()
{
    static const std::map<std::string, Parsed> all = [] {
        std::map<std::string, Parsed> m;
        for (const PatternFile& f : pattern_files())
            m[std::string(f.name)] = parse(f);
        return m;
    }();
    return all;
}

// Counts files under the key the callback returns; a nullopt leaves the file out. The result is a
// sorted map, so literal expectations compare equal whatever order they are written in.
template <typename Key>
std::map<Key, int> tally(const std::function<std::optional<Key>(const Parsed&)>& key)
{
    std::map<Key, int> out;
    for (const auto& [name, p] : library())
        if (auto k = key(p))
            ++out[*k];
    return out;
}

// --- The writer --------------------------------------------------------------------------

TEST(PatternWriter, EmptyFolderGetsTheLibraryInOrderWithCrLf)
{
    TempFolder tmp;
    const fs::path jdlv = tmp.path() / "jdlv";
    // The target folder does not exist yet; the test expects the writer to create it and write all
    // 595 files without a failure.
    const auto result = automata::writePatternFiles(jdlv);
    EXPECT_EQ(result.written, 595u);
    EXPECT_EQ(result.failed, 0u);
    EXPECT_TRUE(result.firstFailure.empty());

    // Compared as sets, the folder must hold exactly the table's names, no more and no fewer.
    std::set<std::string> onDisk;
    for (const auto& e : fs::directory_iterator(jdlv))
        onDisk.insert(e.path().filename().string());
    std::set<std::string> names;
    for (const PatternFile& f : pattern_files())
        names.insert(std::string(f.name));
    EXPECT_EQ(onDisk, names);  // no temporary file left either
    // The table starts at "1 cell.mcl" and ends at "Zygote.mcl", the same ends that NamesAndGroups
    // gives for groups 1 and 6.
    EXPECT_EQ(pattern_files().front().name, "1 cell.mcl");
    EXPECT_EQ(pattern_files().back().name, "Zygote.mcl");

    for (const PatternFile& f : pattern_files()) {
        const std::string bytes = readBytes(jdlv / std::string(f.name));
        // ASSERT ends the test at the first file whose bytes differ from pattern_file_text, so the
        // CR LF scan below runs only on matching text.
        ASSERT_EQ(bytes, automata::pattern_file_text(f)) << f.name;
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << f.name;
        // Every LF must follow a CR; the i > 0 guard covers a first byte, which cannot have a CR
        // before it.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << f.name << " has a bare LF";
            }
        }
    }
    // One literal file pins the exact layout: six header lines and one "#L A" cell line, each
    // ending in CR LF.
    EXPECT_EQ(readBytes(jdlv / "1 cell.mcl"),
              "#MCell 2.0\r\n#GAME Life\r\n#RULE 23/3\r\n#BOARD 20x20\r\n#SPEED 0\r\n#WRAP 1\r\n#L A\r\n");
}

TEST(PatternWriter, LaterRunsWriteEveryMissingFileAndKeepThePresentOnes)
{
    TempFolder tmp;
    const fs::path jdlv = tmp.path() / "jdlv";
    automata::writePatternFiles(jdlv);
    const fs::path first = jdlv / "1 cell.mcl", middle = jdlv / "Oscil 04.mcl", last = jdlv / "Zygote.mcl";
    const fs::path edited = jdlv / "Acorn.mcl", emptied = jdlv / "Bloomerang.mcl";
    // One file gets user text and one is truncated to zero bytes. Both still exist, so the next
    // run must leave both alone.
    std::ofstream(edited, std::ios::binary) << "mine";
    std::ofstream(emptied, std::ios::binary).flush();

    auto again = automata::writePatternFiles(jdlv);  // a second start
    EXPECT_EQ(again.written, 0u);
    EXPECT_EQ(again.failed, 0u);
    EXPECT_EQ(readBytes(edited), "mine");  // a file present is never rewritten, even empty
    EXPECT_EQ(readBytes(emptied), "");

    // Removes the first, a middle and the last file in table order, so refilling is shown not to
    // depend on a file's position in the list.
    for (const fs::path& p : {first, middle, last})
        fs::remove(p);
    again = automata::writePatternFiles(jdlv);
    EXPECT_EQ(again.written, 3u);
    EXPECT_EQ(again.failed, 0u);
    for (const fs::path& p : {first, middle, last}) {
        // Looks each removed name up in the table to get its expected text; the ASSERT guards the
        // dereference when a name is not found.
        const auto f = std::find_if(pattern_files().begin(), pattern_files().end(),
                                    [&](const PatternFile& pf) { return pf.name == p.filename().string(); });
        ASSERT_NE(f, pattern_files().end());
        EXPECT_EQ(readBytes(p), automata::pattern_file_text(*f)) << p;
    }
    EXPECT_EQ(readBytes(edited), "mine");
}

// A folder written before the R-pentomino's name was mended keeps the user's file under the old
// name and gains the file under the new one.
TEST(PatternWriter, FormerlyMisspeltFileStaysBesideTheNewName)
{
    TempFolder tmp;
    const fs::path jdlv = tmp.path() / "jdlv";
    automata::writePatternFiles(jdlv);
    // The fresh file is moved to the old name and a comment line is appended, so its bytes differ
    // from anything the writer produces.
    const fs::path former = jdlv / "R-pontomino.mcl", current = jdlv / "R-pentomino.mcl";
    fs::rename(current, former);
    std::ofstream(former, std::ios::app | std::ios::binary) << "#D mine\r\n";
    const std::string formerText = readBytes(former);

    // Only the current name is missing, so exactly one file is written and the old file keeps its
    // bytes.
    const auto again = automata::writePatternFiles(jdlv);
    EXPECT_EQ(again.written, 1u);
    EXPECT_EQ(readBytes(former), formerText);
    const auto f = std::find_if(pattern_files().begin(), pattern_files().end(),
                                [](const PatternFile& pf) { return pf.name == "R-pentomino.mcl"; });
    ASSERT_NE(f, pattern_files().end());
    EXPECT_EQ(readBytes(current), automata::pattern_file_text(*f));
}

TEST(PatternWriter, AFolderNamedLikeAFileIsNoFile)
{
    TempFolder tmp;
    const fs::path jdlv = tmp.path() / "jdlv";
    // A directory takes the first file's name. The writer cannot replace it, reports that path as
    // the first failure and still writes "Zygote.mcl" and the rest.
    fs::create_directories(jdlv / "1 cell.mcl");
    const auto result = automata::writePatternFiles(jdlv);
    EXPECT_EQ(result.written, 594u);  // it cannot be written over; the others are
    EXPECT_EQ(result.failed, 1u);
    EXPECT_EQ(result.firstFailure, jdlv / "1 cell.mcl");
    EXPECT_TRUE(fs::is_directory(jdlv / "1 cell.mcl"));
    EXPECT_TRUE(fs::is_regular_file(jdlv / "Zygote.mcl"));
}

TEST(PatternWriter, NoFolderNoFiles)
{
    TempFolder tmp;
    const fs::path blocked = tmp.path() / "jdlv";
    // A regular file sits where the folder should be, so no file can be made inside it: all 595
    // count as failures, and the blocking path itself is the first failure.
    std::ofstream(blocked) << "a file where the folder should be";
    const auto result = automata::writePatternFiles(blocked);
    EXPECT_EQ(result.written, 0u);
    EXPECT_EQ(result.failed, 595u);
    EXPECT_EQ(result.firstFailure, blocked);
    // Here the parent folders are missing too. The test expects nothing written and the full
    // target path reported; the failed count is not checked for this case.
    const auto inMissing = automata::writePatternFiles(tmp.path() / "no" / "such" / "jdlv");
    EXPECT_EQ(inMissing.written, 0u);
    EXPECT_EQ(inMissing.firstFailure, tmp.path() / "no" / "such" / "jdlv");
}

// --- Names and headers --------------------------------------------------------------------

TEST(PatternTable, NamesAndGroups)
{
    const auto& files = pattern_files();
    // Names folded to lower case must be unique, so two names that differ only in letter case
    // would fail here.
    std::set<std::string> folded;
    for (const PatternFile& f : files) {
        std::string lower(f.name);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(folded.insert(lower).second) << f.name;
        // Every name ends in ".mcl"; the substr assumes each name has at least four characters.
        EXPECT_EQ(f.name.substr(f.name.size() - 4), ".mcl") << f.name;
    }
    // One expected group: its number, how many consecutive table entries it covers, its first and
    // last names, how many of its files have opener set, and roughly how many "#L" lines they
    // hold.
    struct GroupCase {
        int group, files;
        const char* first;
        const char* last;
        int openers, cellLines;
    };
    const GroupCase groups[] = {
        {1, 92, "1 cell.mcl", "Chenille.mcl", 66, 827},
        {2, 118, "Circuit Genesis.mcl", "FlamingStarbows.mcl", 0, 1399},
        {3, 95, "Fringetail.mcl", "Oscil 04.mcl", 72, 1069},
        {4, 92, "Oscillator 01.mcl", "Rose.mcl", 52, 1152},
        {5, 79, "Rotator.mcl", "Ships 6.mcl", 0, 1524},
        {6, 119, "Ships 7.mcl", "Zygote.mcl", 0, 2185},
    };
    // at walks the table one group slice at a time. The final check that at equals the table size
    // proves every file belongs to exactly one group: 92 + 118 + 95 + 92 + 79 + 119 = 595.
    std::size_t at = 0;
    for (const GroupCase& g : groups) {
        SCOPED_TRACE(g.group);
        EXPECT_EQ(files[at].name, g.first);
        EXPECT_EQ(files[at + g.files - 1].name, g.last);
        int openers = 0, cellLines = 0;
        for (int k = 0; k < g.files; ++k) {
            const PatternFile& f = files[at + k];
            EXPECT_EQ(f.group, g.group) << f.name;
            const Parsed& p = library().at(std::string(f.name));
            // The opener writes the first two lines of exactly the "2.0" Generations files
            // of groups 1, 3 and 4.
            const bool opens = (g.group == 1 || g.group == 3 || g.group == 4) && p.value.at("#MCell") == "2.0" &&
                               p.value.at("#GAME") == "Generations";
            EXPECT_EQ(f.opener, opens) << f.name;
            openers += f.opener;
            cellLines += static_cast<int>(p.cellLines.size());
        }
        EXPECT_EQ(openers, g.openers);
        // Line totals per group: the figures within 5 %.
        EXPECT_NEAR(cellLines, g.cellLines, g.cellLines * 0.05);
        at += g.files;
    }
    EXPECT_EQ(at, files.size());
    // Names with a space before the extension, a double space, an apostrophe and an ampersand must
    // be present exactly as spelled.
    for (const char* odd : {"Comparison .mcl", "Junction  3.mcl", "At the hairdresser's.mcl", "e&f oscil 4.mcl"})
        EXPECT_EQ(library().count(odd), 1u) << odd;
}

TEST(PatternTable, HeaderOrdersAndValues)
{
    // Each file's keyword sequence becomes one string with a space after every keyword, which is
    // why each expected string ends in a space.
    std::map<std::string, int> sequences;
    for (const auto& [name, p] : library()) {
        std::string seq;
        for (const auto& k : p.order)
            seq += k + " ";
        ++sequences[seq];
        // For Generations files, #CCOLORS must equal the rule's state count. Life files such as
        // Acorn carry #CCOLORS 16 while statesOf gives 0 for "23/3", so they are left out.
        if (p.value.count("#CCOLORS") && p.value.at("#GAME") == "Generations") {
            EXPECT_EQ(std::stoi(p.value.at("#CCOLORS")), statesOf(p.value.at("#RULE"))) << name;
        }
    }
    const std::map<std::string, int> wantSequences = {
        {"#MCell #GAME #RULE #BOARD #WRAP ", 426},
        {"#MCell #GAME #RULE #BOARD #SPEED #WRAP #CCOLORS ", 93},
        {"#MCell #GAME #RULE #BOARD #SPEED #WRAP ", 73},
        {"#MCell #GAME #RULE #BOARD #WRAP #CCOLORS ", 2},
        {"#MCell #GAME #RULE #BOARD #WRAP #SPEED ", 1},
    };
    // The counts add up to 595. The 93 + 2 sequences that contain #CCOLORS match the 95 files the
    // #CCOLORS tally below finds with a value.
    EXPECT_EQ(sequences, wantSequences);
    // 4p4gun is the only file with #SPEED after #WRAP: its fifth keyword, at index 4, is #WRAP,
    // whereas the other sequences that carry #SPEED have it at index 4.
    EXPECT_EQ(library().at("4p4gun.mcl").order[4], "#WRAP");

    using Tally = std::map<std::string, int>;
    // Tallies the values of one keyword, counting files that lack it under "none". It never
    // returns nullopt, so each tally covers all 595 files: for #SPEED, 428 + 58 + 54 + 41 + 7 + 6
    // + 1 = 595.
    auto field = [](const char* key) {
        return tally<std::string>([key](const Parsed& p) -> std::optional<std::string> {
            const auto it = p.value.find(key);
            return it == p.value.end() ? std::string("none") : it->second;
        });
    };
    // at() throws if a file lacks #MCell or #GAME, so this tally also requires both keywords in
    // every file.
    auto versions = tally<std::string>([](const Parsed& p) -> std::optional<std::string> {
        return p.value.at("#MCell") + " " + p.value.at("#GAME");
    });
    EXPECT_EQ(versions, (Tally{{"2.0 Generations", 360}, {"3.00 Generations", 135}, {"4.00 Generations", 81},
                               {"2.0 Life", 9}, {"2.50 Generations", 6}, {"2.20 Generations", 4}}));
    // Fifty distinct rules whose counts add up to 595. The nine "23/3" files match the nine "2.0
    // Life" files in the version tally.
    EXPECT_EQ(field("#RULE"),
              (Tally{{"03467/25/6", 131}, {"345/2/4", 101}, {"6/246/3", 94}, {"012478/36/18", 44}, {"0345/26/6", 42},
                     {"3456/2/6", 21}, {"235678/3468/9", 19}, {"3467/2678/6", 14}, {"345/26/5", 11},
                     {"012468/37/18", 10}, {"23/3", 9}, {"345/24/25", 9}, {"0235678/3468/9", 8}, {"3467/25/6", 8},
                     {"45678/2478/25", 7}, {"2/13/21", 6}, {"2/234/5", 6}, {"45678/25678/4", 6}, {"23/34/8", 5},
                     {"035678/245678/7", 4}, {"124567/378/4", 4}, {"2367/3457/5", 4}, {"2/2/25", 3},
                     {"05678/24567/6", 2}, {"12/34/3", 2}, {"012345/458/3", 1}, {"01245678/3/8", 1},
                     {"035678/245678/5", 1}, {"1234/34/48", 1}, {"12345/45678/8", 1}, {"13458/38/6", 1},
                     {"1456/2356/16", 1}, {"145678/23/8", 1}, {"2/23/8", 1}, {"23/2/8", 1}, {"23/23/8", 1},
                     {"234/34678/24", 1}, {"2345/1234/8", 1}, {"3/2/4", 1}, {"345/2/6", 1}, {"345/3/6", 1},
                     {"345/34/6", 1}, {"345/34678/5", 1}, {"3456/2/5", 1}, {"3467/25/10", 1}, {"3467/25/25", 1},
                     {"3467/25/8", 1}, {"3467/25/9", 1}, {"347/23/8", 1}, {"356/23/6", 1}}));
    EXPECT_EQ(field("#BOARD"),
              (Tally{{"400x400", 223}, {"600x600", 92}, {"300x300", 56}, {"200x200", 50}, {"800x300", 48},
                     {"1500x1500", 34}, {"400x300", 18}, {"500x500", 10}, {"100x100", 6}, {"100x80", 6},
                     {"160x160", 5}, {"120x120", 4}, {"300x200", 4}, {"80x80", 4}, {"180x180", 3}, {"20x20", 3},
                     {"220x220", 3}, {"160x120", 2}, {"200x100", 2}, {"200x120", 2}, {"200x160", 2}, {"200x20", 2},
                     {"1000x1000", 1}, {"120x80", 1}, {"1400x500", 1}, {"140x20", 1}, {"200x180", 1},
                     {"240x240", 1}, {"400x200", 1}, {"40x400", 1}, {"420x420", 1}, {"500x400", 1}, {"620x740", 1},
                     {"700x700", 1}, {"800x800", 1}, {"80x20", 1}, {"80x40", 1}, {"80x60", 1}}));
    EXPECT_EQ(field("#SPEED"),
              (Tally{{"none", 428}, {"10", 58}, {"0", 54}, {"50", 41}, {"20", 7}, {"2", 6}, {"1", 1}}));
    // Every file has #WRAP, either 0 or 1.
    EXPECT_EQ(field("#WRAP"), (Tally{{"0", 331}, {"1", 264}}));
    EXPECT_EQ(field("#CCOLORS"), (Tally{{"none", 500}, {"6", 31}, {"4", 20}, {"25", 14}, {"18", 6}, {"5", 6},
                                        {"16", 5}, {"21", 5}, {"8", 4}, {"9", 2}, {"10", 1}, {"3", 1}}));
}

TEST(PatternTable, NotableFiles)
{
    // name, version, game, rule, board, speed, wrap, ccolors ("" none), "#L" lines
    struct Row {
        // nullptr skips a field. "" requires the keyword to be absent, because value() returns an
        // empty string for a missing keyword.
        const char *name, *version, *game, *rule, *board, *speed, *wrap, *ccolors;
        // 0 skips the "#L" line-count check, which the last four rows rely on.
        std::size_t lines;
    };
    const Row rows[] = {
        {"1 cell.mcl", "2.0", "Life", "23/3", "20x20", "0", "1", "", 1},
        {"2 horizontal cells.mcl", "2.0", "Life", "23/3", "20x20", "0", "0", "", 1},
        {"2 vertical cells.mcl", "2.0", "Life", "23/3", "20x20", "0", "0", "", 1},
        {"Acorn.mcl", "2.0", "Life", "23/3", "600x600", "50", "0", "16", 1},
        {"B-heptomino.mcl", "2.0", "Life", "23/3", "600x600", "50", "0", "16", 1},
        {"Glider.mcl", "2.0", "Life", "23/3", "600x600", "50", "0", "16", 1},
        {"Gliders madness.mcl", "2.0", "Life", "23/3", "100x100", "0", "1", "", 2},
        {"Pi.mcl", "2.0", "Life", "23/3", "600x600", "50", "0", "16", 1},
        {"R-pentomino.mcl", "2.0", "Life", "23/3", "620x740", "50", "0", "16", 1},
        {"3x2.mcl", "4.00", "Generations", "345/26/5", "80x40", "", "1", "", 1},
        {"3x5.mcl", "2.0", "Generations", "3456/2/6", "100x100", "10", "1", "6", 1},
        {"and.mcl", "2.0", "Generations", "345/2/4", "100x100", "10", "0", "4", 2},
        {"Bicarnate.mcl", "2.0", "Generations", "345/26/5", "100x80", "10", "1", "5", 2},
        {"Bloomerang.mcl", "4.00", "Generations", "234/34678/24", "80x80", "", "1", "", 1},
        {"Dynomandala.mcl", "4.00", "Generations", "012478/36/18", "100x100", "", "1", "", 9},
        {"Glidathon.mcl", "4.00", "Generations", "035678/245678/7", "100x100", "", "1", "", 1},
        {"Glissergy.mcl", "4.00", "Generations", "035678/245678/5", "80x80", "", "1", "", 1},
        {"OrthoGo.mcl", "4.00", "Generations", "3/2/4", "80x20", "20", "1", "", 1},
        {"SoftFreeze.mcl", "4.00", "Generations", "13458/38/6", "100x100", "", "1", "", 1},
        {"ThrillGrill.mcl", "4.00", "Generations", "1234/34/48", "80x80", "", "1", "", 1},
        {"TransS1.mcl", "2.0", "Generations", "345/26/5", "100x80", "10", "1", "5", 1},
        {"TransS2.mcl", "2.0", "Generations", "345/26/5", "100x80", "10", "1", "5", 1},
        {"WormsS3.mcl", "2.0", "Generations", "3467/25/6", "100x80", "10", "1", "6", 1},
        {"WormsS4.mcl", "2.0", "Generations", "3467/25/6", "100x80", "10", "1", "6", 1},
        {"WormsS5.mcl", "2.0", "Generations", "3467/25/6", "100x80", "10", "1", "6", 1},
        {"Xtasy.mcl", "4.00", "Generations", "1456/2356/16", "80x80", "", "1", "", 1},
        {"Zygote.mcl", "4.00", "Generations", "345/26/5", "80x60", "", "1", "", 1},
        {"Shuttle ship.mcl", nullptr, nullptr, nullptr, "1400x500", nullptr, nullptr, nullptr, 135},
        {"Worms.mcl", nullptr, nullptr, "3467/25/6", nullptr, nullptr, "0", "", 2},
        {"Worms_C08.mcl", nullptr, nullptr, "3467/25/8", nullptr, nullptr, "1", "8", 2},
        {"Worms_C09.mcl", nullptr, nullptr, "3467/25/9", nullptr, nullptr, "1", "9", 2},
        {"Worms_C10.mcl", nullptr, nullptr, "3467/25/10", nullptr, nullptr, "1", "10", 2},
        {"Worms_C25.mcl", nullptr, nullptr, "3467/25/25", nullptr, nullptr, "1", "25", 2},
        {"4p4gun.mcl", nullptr, nullptr, "345/2/4", nullptr, "20", "0", "", 0},
        {"ShortLongLaser.mcl", nullptr, nullptr, nullptr, "1000x1000", nullptr, nullptr, nullptr, 0},
        {"Banner.mcl", nullptr, nullptr, nullptr, "800x800", nullptr, nullptr, nullptr, 0},
        {"DSnake.mcl", nullptr, nullptr, nullptr, "40x400", nullptr, nullptr, nullptr, 0},
    };
    auto value = [](const Parsed& p, const char* key) {
        const auto it = p.value.find(key);
        return it == p.value.end() ? std::string() : it->second;
    };
    int small = 0;
    for (const auto& [name, p] : library()) {
        const auto [w, h] = boardOf(p.value.at("#BOARD"));
        // The comparison adds 0 or 1: "100x80" counts, while "40x400" does not because its height
        // is over 100.
        small += w <= 100 && h <= 100;
    }
    EXPECT_EQ(small, 22);  // exactly the small boards of the table
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Confirms the name exists before at(), which would throw and end the test with a less
        // specific message.
        ASSERT_EQ(library().count(r.name), 1u);
        const Parsed& p = library().at(r.name);
        if (r.version) {
            EXPECT_EQ(value(p, "#MCell"), r.version);
        }
        if (r.game) {
            EXPECT_EQ(value(p, "#GAME"), r.game);
        }
        if (r.rule) {
            EXPECT_EQ(value(p, "#RULE"), r.rule);
        }
        if (r.board) {
            EXPECT_EQ(value(p, "#BOARD"), r.board);
        }
        if (r.speed) {
            EXPECT_EQ(value(p, "#SPEED"), r.speed);
        }
        if (r.wrap) {
            EXPECT_EQ(value(p, "#WRAP"), r.wrap);
        }
        if (r.ccolors) {
            EXPECT_EQ(value(p, "#CCOLORS"), r.ccolors);
        }
        if (r.lines) {
            EXPECT_EQ(p.cellLines.size(), r.lines);
        }
    }
    const char* const huge[] = {
        "4 Rake Puffer 1.mcl", "4 Rake Puffer 2.mcl", "Carpet 1.mcl", "Carpet 2.mcl", "Carpet 3.mcl", "Carpet 4.mcl",
        "Complex Expansion 01.mcl", "Complex Expansion 02.mcl", "Complex Expansion 03.mcl", "Complex Expansion 05.mcl",
        "Complex Expansion 06.mcl", "Complex Expansion 07.mcl", "Complex Expansion 08.mcl", "Complex Puffers 07.mcl",
        "Complex Puffers 08.mcl", "Complex Puffers 09.mcl", "Complex Puffers 10.mcl", "Complex Puffers 11.mcl",
        "Complex Puffers 15.mcl", "Complex Puffers 16.mcl", "Complex Puffers 17.mcl", "Double Rake Puffer 11.mcl",
        "Double Rake Puffer 12.mcl", "Double Rake Puffer 13.mcl", "Expanding wing.mcl", "Multi Rake Puffer 4.mcl",
        "Multi Rake Puffer 5.mcl", "Multi Rake Puffer 6.mcl", "Multi Rake Puffer 7.mcl", "Puffers 09.mcl",
        "Shuttle Puffer 1.mcl", "Shuttle Puffer 2.mcl", "Shuttle Puffer 3.mcl", "Square 2.mcl"};
    // This list has 34 names, the same as the "1500x1500" tally, so these are exactly the files
    // with that board.
    for (const char* name : huge)
        EXPECT_EQ(library().at(name).value.at("#BOARD"), "1500x1500") << name;
    // The Part's largest state counts.
    for (const auto& [name, p] : library()) {
        // "1234/34/48" and "234/34678/24" each occur in one file. Comparing the two booleans fails
        // both when another file has that state count and when the named file lacks it.
        const int c = statesOf(p.value.at("#RULE"));
        EXPECT_EQ(c == 48, name == "ThrillGrill.mcl") << name;
        EXPECT_EQ(c == 24, name == "Bloomerang.mcl") << name;
    }
}

// --- Cell data ----------------------------------------------------------------------------

TEST(PatternTable, CellDataFollowTheConventions)
{
    long maxCount = 0;
    for (const auto& [name, p] : library()) {
        SCOPED_TRACE(name);
        // Every file has at least one "#L" line; the joined-data checks below depend on it.
        ASSERT_FALSE(p.cellLines.empty());
        for (std::size_t i = 0; i < p.cellLines.size(); ++i) {
            const std::string& l = p.cellLines[i];
            // Lines hold at most 70 characters, and every line but the last holds at least 67, so
            // data is broken only close to the limit; the last line needs only one character.
            EXPECT_LE(l.size(), 70u);
            EXPECT_GE(l.size(), i + 1 < p.cellLines.size() ? 67u : 1u);
            // No line ends in a digit, so each count stays on the same line as its symbol.
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(l.back())));
        }
        // A plain loop: std::regex recurses per character and overflows the stack on long data.
        ASSERT_FALSE(p.cells.empty());
        // Allowed characters are '.', '$', the digits and the 24 state letters A to X.
        const auto bad = std::find_if_not(p.cells.begin(), p.cells.end(), [](char c) {
            return c == '.' || c == '$' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'X');
        });
        ASSERT_EQ(bad, p.cells.end()) << "unexpected cell character at " << (bad - p.cells.begin());
        const auto runs = runsOf(p.cells);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const CellRun& r = runs[i];
            // Written counts run from 3 to 283, since runs of 1 or 2 are spelled as one or two
            // symbols, which is how runsOf reads them.
            if (r.count) {
                EXPECT_GE(r.count, 3);
                EXPECT_LE(r.count, 283);
                maxCount = std::max(maxCount, r.count);
            }
            if (i + 1 < runs.size()) {
                // With runsOf's pairing, neighbouring runs with the same symbol would mean a run
                // written in two pieces, such as "AAA" or "3AA".
                EXPECT_NE(r.symbol, runs[i + 1].symbol) << "a run split in two at " << i;
                // '.' directly before '$' would spell out empty cells at a row's end, which the
                // data never does.
                EXPECT_FALSE(r.symbol == '.' && runs[i + 1].symbol == '$') << "a row ending in empty cells";
            }
        }
        // Each pattern has an 'A' and ends in a letter, never in '.' or '$'.
        EXPECT_NE(p.cells.find('A'), std::string::npos);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(p.cells.back())));
        // The largest character is the top state letter, because '$', '.' and the digits all sort
        // below 'A' in ASCII.
        const char top = *std::max_element(p.cells.begin(), p.cells.end());
        const int states = statesOf(p.value.at("#RULE"));
        if (p.value.at("#GAME") == "Life") {
            EXPECT_EQ(top, 'A');
        } else {
            // top - 'A' + 1 is the highest state used, with A as 1. It must stay below the rule's
            // count: with "345/2/4", letters up to C (3) pass and D (4) fails.
            EXPECT_LT(top - 'A' + 1, states);
        }
        const auto [w, h] = extentOf(p.cells);
        const auto [bw, bh] = boardOf(p.value.at("#BOARD"));
        // The measured extent must fit on the board the file declares.
        EXPECT_LE(w, bw);
        EXPECT_LE(h, bh);
    }
    // 283 is both the ceiling and a count that actually occurs.
    EXPECT_EQ(maxCount, 283);
}

TEST(PatternTable, CellDataFigures)
{
    long characters = 0, fullLines = 0, living = 0, zeros = 0, beforeRowEnd = 0, cellLines = 0, oneLine = 0;
    long wide = 0, hundred = 0;
    std::map<char, int> highest;
    for (const auto& [name, p] : library()) {
        characters += static_cast<long>(p.cells.size());
        cellLines += static_cast<long>(p.cellLines.size());
        oneLine += p.cellLines.size() == 1;
        for (const auto& l : p.cellLines)
            fullLines += l.size() == 70;
        for (const CellRun& r : runsOf(p.cells)) {
            // Living cells are the letter runs, each taken at its count or at the 1 or 2 an
            // uncounted run stands for; '.' and '$' are not counted.
            if (r.symbol >= 'A' && r.symbol <= 'X')
                living += r.count ? r.count : r.repeat;
            // Zeros are counted only in written counts, so an uncounted run contributes nothing.
            const std::string digits = r.count ? std::to_string(r.count) : "";
            zeros += std::count(digits.begin(), digits.end(), '0');
            // Counts written before '$', that is, jumps over several rows at once.
            beforeRowEnd += r.count && r.symbol == '$';
        }
        // Tallies each file by its top state letter, using the same character order as in
        // CellDataFollowTheConventions.
        ++highest[*std::max_element(p.cells.begin(), p.cells.end())];
        const auto [w, h] = extentOf(p.cells);
        // wide counts extents with a side over 100, and hundred counts those whose longer side is
        // exactly 100.
        wide += std::max(w, h) > 100;
        hundred += std::max(w, h) == 100;
    }
    EXPECT_EQ(cellLines, 8156);
    EXPECT_EQ(oneLine, 88);
    EXPECT_EQ(wide, 202);
    EXPECT_EQ(hundred, 7);
    struct Figure {
        const char* what;
        long got, want;
    };
    // These bulk figures only need to land within 5 % of the expected values.
    for (const Figure& f : {Figure{"characters", characters, 546632}, Figure{"full lines", fullLines, 5058},
                            Figure{"living cells", living, 300013}, Figure{"zeros in counts", zeros, 4896},
                            Figure{"counts before $", beforeRowEnd, 717}})
        EXPECT_NEAR(f.got, f.want, f.want * 0.05) << f.what;
    // The counts add up to 595, one per file. The four 'X' files are the ones NamedPatterns names.
    const std::map<char, int> wantHighest = {{'A', 160}, {'B', 94}, {'C', 94}, {'D', 39}, {'E', 174}, {'G', 2},
                                             {'H', 14},  {'I', 1},  {'M', 1},  {'Q', 10}, {'T', 2},   {'X', 4}};
    EXPECT_EQ(highest, wantHighest);
}

TEST(PatternTable, NamedPatterns)
{
    struct LifeCase {
        const char* name;
        const char* cells;
    };
    // Exact cell strings for small Life patterns. Glider ".A$..A$3A" is row 0 ".A", row 1 "..A"
    // and row 2 three cells, with each '$' closing a row.
    const LifeCase life[] = {{"1 cell.mcl", "A"},           {"2 horizontal cells.mcl", "AA"},
                             {"2 vertical cells.mcl", "A$A"}, {"Acorn.mcl", ".A$3.A$AA..3A"},
                             {"B-heptomino.mcl", "A.AA$3A$.A"}, {"Glider.mcl", ".A$..A$3A"},
                             {"Pi.mcl", "3A$A.A$A.A"},      {"R-pentomino.mcl", ".AA$AA$.A"}};
    for (const LifeCase& c : life)
        EXPECT_EQ(library().at(c.name).cells, c.cells) << c.name;
    // Spark has the same single cell as "1 cell.mcl", which SharedData expects as a group.
    EXPECT_EQ(library().at("Spark.mcl").cells, "A");

    // Shuttle ship is the widest pattern (1063) and GunInhibitor the tallest (402); the loop below
    // requires every other file to be strictly smaller in that direction.
    EXPECT_EQ(extentOf(library().at("Shuttle ship.mcl").cells), std::make_pair(1063L, 136L));
    EXPECT_EQ(extentOf(library().at("GunInhibitor.mcl").cells), std::make_pair(74L, 402L));
    // 4p4gun opens with a counted jump of four rows, so its first cells sit in row 4 and extentOf
    // counts the empty rows in its height.
    EXPECT_EQ(library().at("4p4gun.mcl").cells.substr(0, 2), "4$");
    for (const auto& [name, p] : library()) {
        const auto [w, h] = extentOf(p.cells);
        if (name != "Shuttle ship.mcl") {
            EXPECT_LT(w, 1063) << name;
        }
        if (name != "GunInhibitor.mcl") {
            EXPECT_LT(h, 402) << name;
        }
        // 'X', the 24th state letter, occurs only in the three Bombers files and Ships.
        const bool x = p.cells.find('X') != std::string::npos;
        EXPECT_EQ(x, name == "Bomber1.mcl" || name == "Bomber2.mcl" || name == "Bomber3.mcl" || name == "Ships.mcl")
            << name;
    }
}

TEST(PatternTable, SharedData)
{
    // Pairs whose whole file text is identical, headers included.
    const std::pair<const char*, const char*> identical[] = {
        {"Bombers Seed 10x10b.mcl", "Seed 10x10b.mcl"}, {"Brain 6 Oscillators 21.mcl", "Oscillators 2.mcl"},
        {"BurstII.mcl", "StellarEvolution.mcl"},        {"Generator 4.mcl", "TransersII.mcl"},
        {"Glisserati.mcl", "Kaleidoglide.mcl"},         {"Railroad18.mcl", "rr18.mcl"},
        {"Rake Ships.mcl", "Rake.mcl"}};
    std::map<std::string, const PatternFile*> byName;
    for (const PatternFile& f : pattern_files())
        byName[std::string(f.name)] = &f;
    for (const auto& [a, b] : identical)
        EXPECT_EQ(automata::pattern_file_text(*byName.at(a)), automata::pattern_file_text(*byName.at(b))) << a;

    // Groups that share identical cell data, whatever their headers. Each identical pair above is
    // also contained in one of these groups.
    const std::vector<std::set<std::string>> groups = {
        {"1 cell.mcl", "Spark.mcl"}, {"2 expanding rakes.mcl", "Great hope.mcl"},
        {"2 vertical cells.mcl", "OrthoGo.mcl", "Seed 2x1.mcl", "StarWars_01.mcl"},
        {"4 puffers.mcl", "Exploder.mcl", "Seed_01.mcl"}, {"Beauty_01.mcl", "Ebb&FlowII.mcl"},
        {"Bombers Seed 10x10b.mcl", "Seed 10x10a.mcl", "Seed 10x10b.mcl"}, {"Bombers.mcl", "StarWars_02.mcl"},
        {"Brain 6 Oscillators 21.mcl", "Oscillators 2.mcl"}, {"Brain 6.mcl", "Collider Beams 01.mcl"},
        {"BurstII.mcl", "StellarEvolution.mcl"}, {"Cooties.mcl", "Faders.mcl"}, {"e&f oscil 4.mcl", "Oscil 04.mcl"},
        {"Generator 4.mcl", "TransersII.mcl"},
        {"Glisserati.mcl", "Glissergy.mcl", "Kaleidoglide.mcl", "Seed 4x4.mcl", "Sunshine.mcl"},
        {"Railroad18.mcl", "rr18.mcl"}, {"Rake Ships.mcl", "Rake.mcl"}, {"SoftFreeze.mcl", "Super.mcl"},
        {"StarWars_03.mcl", "TransS1.mcl", "Zygote.mcl"}, {"Tiling 05.mcl", "Tiling 3.mcl"},
        {"Worms.mcl", "Worms_C08.mcl", "Worms_C09.mcl", "Worms_C10.mcl", "Worms_C25.mcl"}};
    // Inverts the library from cell string to the names that use it; any string held by more than
    // one name forms a shared group.
    std::map<std::string, std::set<std::string>> byCells;
    for (const auto& [name, p] : library())
        byCells[p.cells].insert(name);
    std::vector<std::set<std::string>> shared;
    for (const auto& [cells, names] : byCells)
        if (names.size() > 1)
            shared.push_back(names);
    // Sorting both vectors of sets makes the comparison independent of the map's cell-string order
    // and of the order in which the groups are written.
    std::sort(shared.begin(), shared.end());
    auto want = groups;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(shared, want);
}

TEST(PatternTable, EveryFileLoadsWithItsOwnRule)
{
    // One board is reused for every file, with reset_automaton(100) called before each load.
    automata::Automaton board(100);
    for (const PatternFile& f : pattern_files()) {
        const Parsed& p = library().at(std::string(f.name));
        board.reset_automaton(100);
        const auto lines = linesOf(automata::pattern_file_text(f));
        EXPECT_EQ(automata::other_family(lines), "") << f.name;  // read, not refused
        automata::load_pattern(lines, board);
        const std::string rule = p.value.at("#RULE");
        // Life files expect a default-constructed Rule, and Generations files the rule parsed from
        // their "#RULE" text.
        const automata::Rule want = p.value.at("#GAME") == "Life" ? automata::Rule() : automata::parse_rule(rule);
        EXPECT_EQ(board.rule(), want) << f.name;
        // Rebuilding the text as survive/birth, plus "/states" when state_count is nonzero, must
        // give back the header exactly. So the default Rule must read as "23/3", and a Generations
        // rule as, for example, "345/2/4".
        EXPECT_EQ(board.rule().survive_rule + "/" + board.rule().birth_rule +
                      (want.state_count ? "/" + std::to_string(want.state_count) : ""),
                  rule)
            << f.name;
        EXPECT_GT(board.live_count(), 0) << f.name;
    }
}

// Each Generations pattern still has a cell in state 1 after 100 generations on an open plane:
// a torus 204 cells wider than the pattern, where nothing meets itself round the back in time.
TEST(PatternTable, GenerationsPatternsLiveOn100Generations)
{
    const auto& files = pattern_files();
    // Files are dealt round-robin to 8 async threads: thread t takes indices t, t+8, t+16 and so
    // on. Each thread keeps its own list of dead patterns, so the threads share only the library
    // and the table, which they only read.
    const std::size_t threads = 8;
    std::vector<std::future<std::vector<std::string>>> jobs;
    for (std::size_t t = 0; t < threads; ++t)
        jobs.push_back(std::async(std::launch::async, [&files, t] {
            std::vector<std::string> dead;
            for (std::size_t i = t; i < files.size(); i += threads) {
                const Parsed& p = library().at(std::string(files[i].name));
                if (p.value.at("#GAME") != "Generations")
                    continue;
                const auto [w, h] = extentOf(p.cells);
                // A square torus of the larger extent plus 204 cells: a pattern 30 wide and 12
                // tall gets a board of 234.
                automata::Automaton board(static_cast<int>(std::max(w, h)) + 204);
                automata::load_pattern(linesOf(automata::pattern_file_text(files[i])), board);
                for (int g = 0; g < 100; ++g)
                    board.next_generation();
                bool live = false;
                // The search stops at the first cell that is alive and in state 1; cells in higher
                // states do not count on their own.
                for (int y = 0; y < board.size() && !live; ++y)
                    for (int x = 0; x < board.size() && !live; ++x)
                        live = board.alive(x, y) && board.state(x, y) == 1;
                if (!live)
                    dead.push_back(std::string(files[i].name));
            }
            return dead;
        }));
    std::vector<std::string> dead;
    // get() waits for each thread in turn and rethrows any exception raised inside it.
    for (auto& j : jobs)
        for (const std::string& name : j.get())
            dead.push_back(name);
    // gtest evaluates the message after << only when the check fails, so front() is reached only
    // when dead has an entry.
    EXPECT_TRUE(dead.empty()) << dead.size() << " patterns die out, first: " << dead.front();
}

// Debian's golly ships 13 of these files among its Generations patterns: the same headers.
// Golly's named Generations rules (name -> rule) as its help page lists them; nullopt when
// golly is not installed.
std::optional<std::map<std::string, std::string>> gollyNamedRules()
{
    // If the page cannot be opened, the stream fails and the function returns nullopt.
    std::ifstream in("/usr/share/golly/Help/Algorithms/Generations.html");
    if (!in)
        return std::nullopt;
    std::stringstream page;
    page << in.rdbuf();
    const std::string text = page.str();
    // Captures the rule in each href="rule:..." link, whose last part needs at least one digit,
    // and the first bracketed text after it as the name. [^\[]* keeps the match from running past
    // the next '['.
    static const std::regex row(R"re(href="rule:([0-9]*/[0-9]*/[0-9]+)"[^\[]*\[([^\]]+)\])re");
    std::map<std::string, std::string> rules;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
        rules[(*it)[2]] = (*it)[1];
    return rules;
}

// A name reduced to its lower-case letters and digits, without ".mcl" and a trailing number
// ("StarWars_01.mcl", "SticksS1.mcl" and "Star Wars" all give a rule's key).
std::string ruleKeyOf(std::string name)
{
    // The ".mcl" ending is dropped only when something comes before it.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mcl") == 0)
        name.resize(name.size() - 4);
    // Drops one trailing number, with an optional space or underscore and an optional 'S' before
    // it: "StarWars_01" becomes "StarWars" and "SticksS1" becomes "Sticks".
    static const std::regex numbered(R"re([ _]?S?[0-9]+$)re");
    name = std::regex_replace(name, numbered, "");
    std::string key;
    // Only letters and digits are kept, lower-cased, so "StarWars" and "Star Wars" both become
    // "starwars".
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// A file named after one of golly's named Generations rules runs that rule.
TEST(PatternTable, FilesNamedAfterARuleRunIt)
{
    SKIP_IF_ABSENT(reftool::absentFile("/usr/share/golly/Help/Algorithms/Generations.html", "golly"));
    const auto named = gollyNamedRules();
    ASSERT_TRUE(named);
    // A minimum size and one known entry make sure the regex still matches the page, so the loop
    // below cannot pass by checking nothing.
    ASSERT_GE(named->size(), 10u);
    ASSERT_EQ(named->at("Banners"), "2367/3457/5");
    // Golly's names reduced with ruleKeyOf; if two names reduce to the same key, the last one in
    // name order wins.
    std::map<std::string, std::string> ruleOfKey;
    for (const auto& [name, rule] : *named)
        ruleOfKey[ruleKeyOf(name)] = rule;
    std::set<std::string> checked;
    for (const auto& [name, p] : library()) {
        // A file is checked only when its reduced name equals a key: "StarWars_02.mcl" reduces to
        // "starwars".
        const auto rule = ruleOfKey.find(ruleKeyOf(name));
        if (rule == ruleOfKey.end())
            continue;
        checked.insert(name);
        EXPECT_EQ(p.value.at("#RULE"), rule->second) << name;
    }
    // These six must each have matched a key, so the name matching cannot quietly find nothing.
    for (const char* name : {"Banners.mcl", "Cooties.mcl", "Lines.mcl", "StarWars_02.mcl", "SticksS1.mcl", "Xtasy.mcl"})
        EXPECT_TRUE(checked.count(name)) << name;
}

// Rules named after a pattern of their own, beyond golly's list.
TEST(PatternTable, FilesOfOtherNamedRules)
{
    const std::pair<const char*, const char*> cases[] = {
        {"BelZhab Sediment.mcl", "145678/23/8"},
        {"TransersII.mcl", "0345/26/6"},
        {"Generator 4.mcl", "0345/26/6"},  // written alike with TransersII.mcl
        {"BelZhab.mcl", "23/23/8"},
    };
    // at() throws, and the test fails, if a name is missing from the library or lacks "#RULE".
    for (const auto& [name, rule] : cases)
        EXPECT_EQ(library().at(name).value.at("#RULE"), rule) << name;
}

TEST(PatternTable, HeadersMatchGollysCopies)
{
    const fs::path folder = "/usr/share/golly/Patterns/Generations";
    SKIP_IF_ABSENT(reftool::absentFile(folder, "golly"));
    // Our name paired with golly's. Two differ in spelling: "Ebb&Flow" against "Ebb-and-Flow", and
    // "Perfect spiral" against "Perfect-spiral".
    const std::pair<const char*, const char*> copies[] = {
        {"Banner.mcl", "Banner.mcl"},
        {"Bloomerang.mcl", "Bloomerang.mcl"},
        {"Burst.mcl", "Burst.mcl"},
        {"Caterpillars.mcl", "Caterpillars.mcl"},
        {"Ebb&Flow.mcl", "Ebb-and-Flow.mcl"},
        {"Lava.mcl", "Lava.mcl"},
        {"Lines.mcl", "Lines.mcl"},
        {"MeteorGuns.mcl", "MeteorGuns.mcl"},
        {"Nova.mcl", "Nova.mcl"},
        {"Perfect spiral.mcl", "Perfect-spiral.mcl"},
        {"SediMental.mcl", "SediMental.mcl"},
        {"Steeplechase.mcl", "Steeplechase.mcl"},
        {"Transers.mcl", "Transers.mcl"},
    };
    // Only these seven header keywords are compared; every other line of golly's copy is skipped.
    const std::set<std::string> keys = {"#MCell", "#GAME", "#RULE", "#BOARD", "#SPEED", "#WRAP", "#CCOLORS"};
    for (const auto& [ours, theirs] : copies) {
        SCOPED_TRACE(ours);
        std::ifstream in(folder / theirs);
        ASSERT_TRUE(in);
        std::vector<std::string> header;
        for (std::string line; std::getline(in, line);) {
            // getline splits only on LF; removing a trailing CR lets files with either line ending
            // compare alike.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // The keyword is the text before the first space; a line with no space is tested
            // whole.
            if (keys.count(line.substr(0, line.find(' '))))
                header.push_back(line);
        }
        std::vector<std::string> mine;
        const Parsed& p = library().at(ours);
        // Rebuilt from the parsed header in file order, so the comparison checks the keyword order
        // as well as the values.
        for (const std::string& k : p.order)
            mine.push_back(k + " " + p.value.at(k));
        EXPECT_EQ(mine, header);
    }
}

}  // namespace
