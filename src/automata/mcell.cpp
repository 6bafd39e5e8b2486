/*
 * Reads MCell pattern text onto an Automaton. read_pattern_file reads the lines and notes a
 * foreign "#GAME" family. load_pattern_file turns such files away, resets the rule for unreadable
 * ones, and otherwise passes the lines to load_pattern. load_pattern first runs trouve over the
 * same cell stream to measure and centre the pattern, then walks the stream again placing cells,
 * and sets the rule only after every cell is placed. Counts and positions saturate, so huge runs
 * cannot overflow.
 */
#include "automata/mcell.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/text_util.h"
#include "platform/textfile.h"

namespace automata {

namespace {

// Counts and positions of a measure stop here: far beyond any board, and far from overflow.
constexpr std::int64_t kMaxRun = 1'000'000'000;

bool allOf(std::string_view text, char low, char high)
{
    // An empty text passes, which is what lets S or B be empty.
    return std::all_of(text.begin(), text.end(), [=](char c) { return c >= low && c <= high; });
}

bool isCellLine(std::string_view line) { return line.substr(0, 3) == "#L "; }
bool isRuleLine(std::string_view line) { return line.substr(0, 5) == "#RULE"; }

// The cell text of a "#L " line.
std::string cellText(std::string_view line) { return platform::trimSpaces(line.substr(3)); }

// A pending run count: decimal digits, saturated.
void addDigit(std::int64_t& count, char digit)
{
    // The count stays at or below kMaxRun, so count * 10 + 9 fits in 64 bits; the digits "12" give
    // 1, then 12.
    count = std::min(count * 10 + (digit - '0'), kMaxRun);
}

// No digits, or an explicit 0, mean a run of one.
std::int64_t runOf(std::int64_t count) { return count == 0 ? 1 : count; }

// The second modulo lifts a negative remainder: v = -3, n = 10 gives -3 + 10 = 7.
int wrap(std::int64_t v, int n) { return static_cast<int>(((v % n) + n) % n); }

}  // namespace

Rule parse_rule(std::string_view text)
{
    const std::string t = platform::trimSpaces(text);
    std::vector<std::string_view> parts;
    std::string_view rest = t;
    for (;;) {
        const auto slash = rest.find('/');
        parts.push_back(rest.substr(0, slash));
        if (slash == std::string_view::npos)
            break;
        rest.remove_prefix(slash + 1);
    }
    // "23/3" gives two parts and "1/2/3/4" gives four, which is rejected.
    if (parts.size() < 2 || parts.size() > 3 || !allOf(parts[0], '0', '8') || !allOf(parts[1], '0', '8'))
        return Rule();
    Rule rule;
    rule.survive_rule = std::string(parts[0]);
    rule.birth_rule = std::string(parts[1]);
    rule.state_count = 0;
    if (parts.size() == 3) {
        if (!allOf(parts[2], '0', '9'))
            return Rule();
        std::int64_t c = 0;
        for (char d : parts[2])
            c = std::min<std::int64_t>(c * 10 + (d - '0'), kMaxState);
        rule.state_count = static_cast<int>(c);
    }
    return rule;
}

PatternStart trouve(const std::vector<std::string>& lines, int n)
{
    // Width is the furthest column reached by "." or a letter. lowestRow is the total of the "$"
    // runs, so it is the number of row ends rather than the row count.
    std::int64_t lowestRow = 0, width = 0, row = 0, col = 0, count = 0;
    for (const std::string& line : lines) {
        if (!isCellLine(line))
            continue;
        for (char c : cellText(line)) {
            if (c >= '0' && c <= '9') {
                addDigit(count, c);
            } else if (c == '.' || (c >= 'A' && c <= 'X')) {
                col = std::min(col + runOf(count), kMaxRun);
                width = std::max(width, col);
                count = 0;
            } else if (c == '$') {
                row = std::min(row + runOf(count), kMaxRun);
                lowestRow = std::max(lowestRow, row);
                col = 0;
                count = 0;
            }
        }
    }
    // Int() of a negative half rounds down, like floor division.
    const auto centre = [n](std::int64_t extent) {
        const std::int64_t free = n - 1 - extent;
        // Any negative free part is clamped to 0 below. With n = 100 and extent 10, free = 89 and
        // the start is 44; with extent 200 the start is 0.
        const std::int64_t half = free >= 0 ? free / 2 : -((-free + 1) / 2);
        return static_cast<int>(std::max<std::int64_t>(half, 0));
    };
    return {centre(lowestRow), centre(width)};
}

void load_pattern(const std::vector<std::string>& lines, Automaton& board)
{
    const int n = board.size();
    const PatternStart start = trouve(lines, n);
    Rule rule;  // 23/3/0 unless the file says otherwise
    int x = start.col, y = start.row;
    std::int64_t count = 0, multiplier = 1;
    for (const std::string& line : lines) {
        if (isRuleLine(line)) {
            rule = parse_rule(std::string_view(line).substr(5));
            continue;
        }
        if (!isCellLine(line))
            continue;
        for (char c : cellText(line)) {
            if (c >= '0' && c <= '9') {
                addDigit(count, c);
            } else if (c == '.') {
                // Reducing the run modulo N first keeps the sum small before it is wrapped.
                x = wrap(x + runOf(count) % n, n);
                count = 0;
                multiplier = 1;
            } else if (c == '$') {
                y = wrap(y + runOf(count) % n, n);
                x = start.col;
                count = 0;
                multiplier = 1;
            } else if (c >= 'A' && c <= 'X') {
                // The multiplier is the product of the lower-case letters before the capital, so
                // "bC" gives state 3 × 2 = 6 and "bbA" gives 4.
                const auto s = static_cast<int>(std::min<std::int64_t>((c - 'A' + 1) * multiplier, kMaxState));
                // A run longer than the board covers each column of the row once.
                const std::int64_t run = runOf(count);
                const auto placed = static_cast<int>(std::min<std::int64_t>(run, n));
                for (int k = 0; k < placed; ++k)
                    board.place_cell(wrap(static_cast<std::int64_t>(x) + k, n), y, s);
                // The cursor moves by the whole run, so a run longer than N wraps to the same
                // place as run % N.
                x = wrap(x + run % n, n);
                count = 0;
                multiplier = 1;
            } else if (c >= 'a' && c <= 'x') {
                multiplier = std::min<std::int64_t>(multiplier * (c - 'a' + 1), kMaxState);
            }
        }
    }
    // The rule comes from the last "#RULE" line; one that fails to parse gives 23/3/0.
    board.set_rule(rule);
}

std::string other_family(const std::vector<std::string>& lines)
{
    // Equal only when the lengths match. The unsigned char cast keeps tolower defined for bytes
    // above 127.
    const auto sameText = [](std::string_view a, std::string_view b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) ==
                                                      std::tolower(static_cast<unsigned char>(y)); });
    };
    for (const std::string& line : lines) {
        // Only the first "#GAME" line counts, since both branches below return.
        if (line.substr(0, 5) != "#GAME")
            continue;
        std::string family = platform::trimSpaces(std::string_view(line).substr(5));
        if (family.empty() || sameText(family, "Life") || sameText(family, "Generations"))
            return {};
        return family;
    }
    return {};
}

ReadPattern read_pattern_file(const std::filesystem::path& path)
{
    ReadPattern file;
    file.lines = platform::readTextLines(path);
    if (file.lines)
        file.otherFamily = other_family(*file.lines);
    return file;
}

PatternLoad load_pattern_file(const ReadPattern& file, Automaton& board)
{
    // A foreign family is checked first, so the board is left untouched even when the lines were
    // read.
    if (!file.otherFamily.empty())
        return PatternLoad::OtherFamily;
    if (!file.lines) {
        board.set_rule(Rule());
        return PatternLoad::Unreadable;
    }
    load_pattern(*file.lines, board);
    return PatternLoad::Loaded;
}

PatternLoad lec_file(const std::filesystem::path& path, Automaton& board)
{
    return load_pattern_file(read_pattern_file(path), board);
}

}  // namespace automata
