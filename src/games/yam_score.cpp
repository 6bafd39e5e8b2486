/*
 * Scores five dice for one row of the Yam sheet and sums a filled sheet into its totals.
 * yam_row_score counts the dice by face, and each row's rule reads those counts or the plain sum;
 * yam_totals adds the face rows, applies the bonus and adds the lower rows.
 */
#include "games/yam_score.h"

#include <algorithm>

namespace games {

std::optional<int> yam_row_score(int row, const YamDice& dice)
{
    if (!yam_scored_row(row))
        return std::nullopt;
    // Index 0 is unused, so count[f] is the number of dice showing face f.
    std::array<int, 7> count{};  // by face; a rolling die (0) counts under none
    int sum = 0;
    for (int v : dice) {
        if (v >= 1 && v <= 6)
            ++count[v];
        sum += v;
    }
    const auto has = [&](std::initializer_list<int> faces) {
        return std::all_of(faces.begin(), faces.end(), [&](int f) { return count[f] > 0; });
    };
    const int most = *std::max_element(count.begin() + 1, count.end());
    switch (row) {
    // Mini is scored as minus the sum, so a lower sum is worth more: dice 1,1,2,2,3 give -9.
    case 9: return -sum;
    case 10: return sum;
    // Any four consecutive faces give 20, e.g. 1,2,3,4,4.
    case 11: return has({1, 2, 3, 4}) || has({2, 3, 4, 5}) || has({3, 4, 5, 6}) ? 20 : 0;
    case 12: return has({1, 2, 3, 4, 5}) || has({2, 3, 4, 5, 6}) ? 30 : 0;
    case 13: {
        // Needs exactly three and exactly two of a kind, so five of a kind is not a Full.
        const bool three = std::count(count.begin() + 1, count.end(), 3) > 0;
        const bool two = std::count(count.begin() + 1, count.end(), 2) > 0;
        return three && two ? 20 : 0;
    }
    case 14: return most >= 3 ? 30 : 0;
    case 15: return most >= 4 ? 40 : 0;
    case 16: return most >= 5 ? 50 : 0;
    // Rows 0 to 5 score face row+1 times its count: row 2 with dice 3,3,5,3,1 gives 3 * 3 = 9.
    default: return (row + 1) * count[row + 1];
    }
}

YamTotals yam_totals(const std::array<long long, 17>& rows)
{
    YamTotals t;
    for (int r = 0; r <= 5; ++r)
        t.subTotal += rows[r];
    // The bonus needs a face-row sum of at least 63 and adds 30 to Total 1.
    t.bonus = t.subTotal >= 63;
    t.total1 = t.subTotal + (t.bonus ? 30 : 0);
    for (int r = 9; r <= 16; ++r)
        t.total2 += rows[r];
    t.total = t.total1 + t.total2;
    return t;
}

}  // namespace games
