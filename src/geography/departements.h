// The 96 départements of metropolitan France asked by the départements quiz, with the marker
// that stands for each on the quiz map.
#pragma once

#include <array>
#include <string>

namespace geography {

struct Departement {
    std::string number;     // "1" .. "95", "2A", "2B"
    std::string name;
    std::string prefecture;
    std::string region;
    int marker;             // marker number: the département number, 201 for "2A", 202 for "2B"
    int x, y;               // marker's top-left corner on the quiz map, pixels
};

inline constexpr int kDepartementCount = 96;
inline constexpr int kQuizMapWidth = 554;
inline constexpr int kQuizMapHeight = 565;
inline constexpr int kMaxMarker = 202;

// Rows 1 to 96 at indexes 0 to 95, in number order with "2A" and "2B" after "19".
const std::array<Departement, kDepartementCount>& departementTable();

// Side of a marker in pixels: 23 for the seven of the Paris-region inset, else 31.
int markerSize(int marker);

// True for the markers of the enlarged Paris region (75, 78, 91 to 95).
bool inParisInset(int marker);

}  // namespace geography
