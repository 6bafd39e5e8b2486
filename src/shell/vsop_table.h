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
    // Amplitude (rad or AU), phase (rad), frequency (rad per Julian millennium), read in double
    // precision: single precision moves the Earth's longitude by 0.1" in 1992 and 3" by 2100.
    double a = 0, b = 0, c = 0;
};

struct VsopTable {
    std::vector<VsopTerm> terms;  // the rows of one body are contiguous
    // Row index of the first term of Earth, Mercury, Venus, Mars, Jupiter, Saturn, Uranus,
    // Neptune, in this order; -1 when the file holds none.
    std::array<int, 8> first_term{-1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace shell
