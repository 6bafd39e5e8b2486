// The planetary series terms filled at start-up from "plan.txt" and evaluated by astronomy.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace shell {

struct VsopTerm {
    std::string code;  // "EA", "ME", "VE", "MA", "JU", "SA", "UR", "NE"
    char variable = 'l';  // 'l', 'b' or 'r'
    int power = 0;
    float a = 0, b = 0, c = 0;  // amplitude (rad or AU), phase (rad), frequency (rad per Julian millennium)
};

struct VsopTable {
    std::vector<VsopTerm> terms;  // the rows of one body are contiguous
    // Row index of the first term of Earth, Mercury, Venus, Mars, Jupiter, Saturn, Uranus,
    // Neptune, in this order; -1 when the file holds none.
    std::array<int, 8> first_term{-1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace shell
