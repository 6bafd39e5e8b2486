// MCell pattern files (".mcl"): the rule line "#RULE S/B/C" and the cell lines "#L ", whose
// texts joined in order form one run-length stream: a count (decimal digits, none = 1) before
// "." (empty cells), "$" (row ends) or "A" to "X" (cells in state 1 to 24); "a" to "x"
// multiply the state of the next upper-case letter. The family line "#GAME" only decides
// whether the file is read at all (Life and Generations are); every other line and character
// is ignored.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automata/automaton.h"

namespace automata {

// A rule text S/B or S/B/C, S and B of digits 0-8 (either may be empty), C a whole number
// (absent or empty: 0; saturated at kMaxState). Anything else gives 23/3/0.
Rule parse_rule(std::string_view text);

// Where `trouve` puts the pattern's top-left corner so that it sits in the middle of an
// N x N board.
struct PatternStart {
    int row = 0;
    int col = 0;
};

// Measures the pattern of the file's lines and centres it on an N x N board (a start below
// 0 becomes 0).
PatternStart trouve(const std::vector<std::string>& lines, int n);

// Loads the lines onto the board (which the caller has cleared): sets the rule (23/3/0 when
// no "#RULE" line), and places the cells from the centred start, wrapping modulo N.
void load_pattern(const std::vector<std::string>& lines, Automaton& board);

// The family that the file's first "#GAME" line names (trimmed) when it is neither "Life" nor
// "Generations", whatever the case; empty for those two, and without a "#GAME" line or name.
std::string other_family(const std::vector<std::string>& lines);

// A pattern file as read from disk.
struct ReadPattern {
    std::optional<std::vector<std::string>> lines;  // empty when the file cannot be read
    std::string otherFamily;                        // see other_family
};

ReadPattern read_pattern_file(const std::filesystem::path& path);

enum class PatternLoad {
    Loaded,
    Unreadable,   // the board's cells left alone, the rule 23/3/0
    OtherFamily,  // nothing changed
};

// Loads a file read by read_pattern_file as load_pattern does.
PatternLoad load_pattern_file(const ReadPattern& file, Automaton& board);

// Reads the file and loads it.
PatternLoad lec_file(const std::filesystem::path& path, Automaton& board);

}  // namespace automata
