// The départements quiz's game: which départements are found, the next one to ask, and the
// marks out of 20.
#pragma once

#include <array>
#include <random>
#include <string>

#include "geography/departements.h"

namespace geography {

class DepartementQuiz {
public:
    void clearFound() { m_found.fill(false); }
    bool found(int row) const { return m_found[static_cast<std::size_t>(row - 1)]; }
    void setFound(int row) { m_found[static_cast<std::size_t>(row - 1)] = true; }
    // Rows still to be found.
    int remaining() const;

    // The target for a draw r (1..96): walking the rows cyclically and counting down at each
    // row still to be found, the row where r reaches 0; 0 when every row is found.
    int targetFor(int r) const;

    // A draw 1 + Int(96 u), u uniform in [0, 1).
    static int draw(std::mt19937& rng);

private:
    std::array<bool, kDepartementCount> m_found{};
};

// The mark of `found` finds in `clicks` clicks: 20 F / C to the nearest whole, half to even,
// as "15/20"; "" while no click was made.
std::string markText(long long found, long long clicks);

// The mark of a best game (96 finds in `best` clicks); "" while there is no best (0).
std::string bestMarkText(long long best);

}  // namespace geography
