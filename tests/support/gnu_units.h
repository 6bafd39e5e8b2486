// GNU units (Debian package units) for the comparison tests: a run answers a batch of
// conversions read on its standard input, in its terse mode.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/numtext.h"
#include "support/reference_tool.h"

namespace gnuunits {

inline reftool::Absence absent() { return reftool::absentProgram("units", "units"); }

namespace detail {

// A side units reads as one line of its own: not blank, one line.
inline bool askable(const std::string& side)
{
    return side.find_first_not_of(" \t") != std::string::npos && side.find_first_of("\r\n") == std::string::npos;
}

}  // namespace detail

// Each (have, want) query's value of `have` in `want`, with `digits` digits; an empty answer
// where units refuses it (not conformable, outside a function's domain, an unknown unit, a
// blank side). Empty as a whole, the test failed, when units could not run or answered too few.
//
// units reads a question as two lines. After a conformability error it goes on with the next
// question, but after any other refusal it reads the next line again for the side it refused,
// so every later line would answer the wrong question: a run stops there and the next run
// starts at the question after the refused one.
inline std::optional<std::vector<std::optional<double>>> convert(
    const std::vector<std::pair<std::string, std::string>>& queries, int digits = 15)
{
    std::vector<std::optional<double>> answers(queries.size());
    const auto askable = [&](std::size_t q) {
        return detail::askable(queries[q].first) && detail::askable(queries[q].second);
    };
    std::size_t next = 0;
    while (next < queries.size()) {
        if (!askable(next)) {
            ++next;  // a blank line would be skipped, one with a line end read as two
            continue;
        }
        std::size_t end = next;
        std::string input;
        for (; end < queries.size() && askable(end); ++end)
            input += queries[end].first + "\n" + queries[end].second + "\n";
        const auto out = reftool::run("units -d " + std::to_string(digits) + " -t", input);
        if (!out)
            return std::nullopt;
        // An answer is one number line; "conformability error" is followed by the two reduced
        // units on their lines. Any other text is a refusal after which units reads again.
        const auto lines = reftool::lines(*out);
        std::size_t q = next;
        bool readsAgain = false;
        for (std::size_t i = 0; i < lines.size() && q < end && !readsAgain; ++i) {
            const std::string& text = lines[i];
            const auto start = text.find_first_not_of(" \t");
            if (start == std::string::npos)
                continue;
            if (text.compare(start, 20, "conformability error") == 0) {
                answers[q++] = std::nullopt;
                i += 2;
            } else if (const auto number = platform::readNumber(text.substr(start))) {
                answers[q++] = number;
            } else {
                answers[q++] = std::nullopt;
                readsAgain = true;
            }
        }
        if (!readsAgain && q < end) {
            ADD_FAILURE() << "units answered " << q - next << " of " << end - next << " questions:\n" << *out;
            return std::nullopt;
        }
        next = q;
    }
    return answers;
}

// One conversion: the value, or empty where units refuses it or could not run (then the test
// has failed).
inline std::optional<double> convert(const std::string& have, const std::string& want, int digits = 15)
{
    const auto answers = convert({{have, want}}, digits);
    if (!answers || answers->size() != 1)
        return std::nullopt;
    return answers->front();
}

}  // namespace gnuunits
