// The Yam score sheet: the score of each of the fourteen rows a player fills from five dice
// (a die still rolling shows 0 and counts under no face), and the computed totals.
#pragma once

#include <array>
#include <optional>

namespace games {

using YamDice = std::array<int, 5>;

// Rows 0-5 the faces 1-6, 9 "Mini", 10 "Maxi", 11 "Petite Suite", 12 "Grande Suite",
// 13 "Full", 14 "Brelan", 15 "Carré", 16 "Yam"; nothing for the computed rows.
std::optional<int> yam_row_score(int row, const YamDice& dice);

// The open rows a player scores.
constexpr bool yam_scored_row(int row) { return (row >= 0 && row <= 5) || (row >= 9 && row <= 16); }

struct YamTotals {
    long long subTotal = 0;  // row 6
    bool bonus = false;      // row 7: "30" from 63
    long long total1 = 0;    // row 8
    long long total2 = 0;    // row 17
    long long total = 0;     // row 18
};

// From the numbers in rows 0..16 (empty rows count 0; a player may type into an open row).
YamTotals yam_totals(const std::array<long long, 17>& rows);

}  // namespace games
