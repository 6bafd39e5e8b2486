// Reading the RLE files that bgolly (Debian's golly) writes, for the comparisons with it.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "support/reference_tool.h"

namespace gollyrle {

using Grid = std::vector<std::vector<int>>;  // [row][column], 0 = empty

// The reason to skip when bgolly is not installed.
inline reftool::Absence absentBgolly() { return reftool::absentProgram("bgolly", "golly"); }

// The cells of an RLE file, in its bounding box.
inline Grid fromRle(const std::string& text)
{
    Grid g(1);
    std::istringstream lines(text);
    std::string line, body;
    while (std::getline(lines, line))
        if (!line.empty() && line[0] != '#' && line[0] != 'x')
            body += line;
    int count = 0, prefix = 0;
    for (char c : body) {
        if (c >= '0' && c <= '9') {
            count = count * 10 + (c - '0');
            continue;
        }
        const int run = count ? count : 1;
        count = 0;
        if (c == '!')
            break;
        if (c == '$') {
            for (int k = 0; k < run; ++k)
                g.emplace_back();
        } else if (c >= 'p' && c <= 'y') {
            prefix = (c - 'p' + 1) * 24;
            count = run == 1 ? 0 : run;  // the count belongs to the letter that follows
        } else if (c == 'b' || c == '.' || c == 'o' || (c >= 'A' && c <= 'X')) {
            const int v = c == 'b' || c == '.' ? 0 : c == 'o' ? 1 : prefix + (c - 'A' + 1);
            g.back().insert(g.back().end(), static_cast<std::size_t>(run), v);
            prefix = 0;
        }
    }
    return g;
}

}  // namespace gollyrle
