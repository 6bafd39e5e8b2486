// GNU units (Debian package units) for the comparison tests: one run answers a batch of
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

// Each (have, want) query's value of `have` in `want`, with `digits` digits; an empty answer
// where units refuses it (not conformable, outside a function's domain, an unknown unit). Empty
// as a whole, the test failed, when units could not run.
inline std::optional<std::vector<std::optional<double>>> convert(
    const std::vector<std::pair<std::string, std::string>>& queries, int digits = 15)
{
    std::string input;
    for (const auto& [have, want] : queries)
        input += have + "\n" + want + "\n";
    const auto out = reftool::run("units -d " + std::to_string(digits) + " -t", input);
    if (!out)
        return std::nullopt;
    // An answer is one number line. A refusal is text: a caret line then its reason, "Unknown
    // unit ..." alone, or "conformability error" and the two reduced units on their lines.
    std::vector<std::optional<double>> answers;
    const auto lines = reftool::lines(*out);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i];
        const auto start = text.find_first_not_of(" \t");
        if (start == std::string::npos)
            continue;
        if (text.compare(start, 20, "conformability error") == 0) {
            answers.push_back(std::nullopt);
            i += 2;
        } else if (text[start] == '^' || text.compare(start, 12, "Unknown unit") == 0) {
            answers.push_back(std::nullopt);
        } else if (const auto number = platform::readNumber(text.substr(start))) {
            answers.push_back(number);
        }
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
