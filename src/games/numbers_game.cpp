/*
 * Draws the numbers game from a uniform draw, checks one calculation row at a time, and finds a
 * best solution. solve_numbers sorts the tiles in decreasing order and starts from the tile
 * nearest the target. Search::run then tries every pair and operator, writing each step into path.
 * descend removes the pair, inserts the result in sorted order and recurses, up to kLevels levels
 * deep. The best prefix of path is copied into bestSteps. The file also formats the solution text
 * and the prime factor lines.
 */
#include "games/numbers_game.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calculator/integer_tools.h"
#include "platform/numtext.h"

namespace games {

namespace {

constexpr long long kLargestValue = 2000000000;
constexpr int kLevels = 5;

// Round(r * n), the product in single precision, halves to even.
int roundedDraw(float r, float n) { return static_cast<int>(std::nearbyint(r * n)); }

struct Search {
    long long target = 0;
    long long best = 0;  // distance
    int bestLength = 0;
    // path[level - 1] holds the step tried at each level; only the first `level` entries belong to
    // the current line of play.
    NumbersStep path[kLevels] = {};
    std::vector<NumbersStep> bestSteps;

    // `numbers`: the `count` numbers of `level`, sorted decreasing.
    void run(const long long* numbers, int count, int level)
    {
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b) {
                const long long x = numbers[a], y = numbers[b];
                for (int op = 0; op < 4; ++op) {
                    long long v = 0;
                    switch (op) {
                    case 0: v = x + y; break;
                    case 1: v = x - y; break;
                    case 2: v = x * y; break;  // both at most 2E9: no overflow in 64 bits
                    // An inexact quotient becomes 0, and the check below then skips it. Because
                    // the numbers are sorted in decreasing order, x - y is never negative, so a
                    // difference of 0 is dropped as well.
                    default: v = (y != 0 && x % y == 0) ? x / y : 0; break;
                    }
                    if (v <= 0 || v > kLargestValue)
                        continue;
                    path[level - 1] = {x, y, "+-*/"[op], v};
                    const long long d = std::llabs(v - target);
                    // bestLength starts at 0, so a computed value that is only as close as the
                    // nearest tile never replaces it. Only a strictly closer value, or an equal
                    // one found at a shallower level, does.
                    if (d < best || (d == best && level < bestLength)) {
                        best = d;
                        bestLength = level;
                        bestSteps.assign(path, path + level);
                    }
                    if (level < kLevels)
                        descend(numbers, count, level, a, b, v);
                }
            }
    }

    void descend(const long long* numbers, int count, int level, int a, int b, long long v)
    {
        // At most count - 1 entries are placed here: 6 tiles give 4 leftovers plus the new value.
        long long next[kNumberTiles];
        int n = 0;
        for (int i = 0; i < count; ++i)
            if (i != a && i != b)
                next[n++] = numbers[i];
        // v into its place among the others, which stay sorted decreasing.
        int at = n;
        // The strict < puts v after any equal values. From {100, 75, 8, 3}, 100 + 75 gives {175,
        // 8, 3}.
        while (at > 0 && next[at - 1] < v) {
            next[at] = next[at - 1];
            --at;
        }
        next[at] = v;
        run(next, n + 1, level + 1);
    }
};

}  // namespace

int numbers_tile(float r)
{
    const int i = std::clamp(roundedDraw(r, 23.0f), 0, 23);
    return kTileValues[static_cast<std::size_t>(i)];
}

// Targets run from 100 to 1000.
int numbers_target(float r) { return roundedDraw(r, 900.0f) + 100; }

NumbersDraw draw_numbers(const platform::UniformDraw& rnd, bool countUp)
{
    NumbersDraw d;
    for (int& t : d.tiles)
        t = numbers_tile(rnd());
    // The draw order fixes a seeded game: with countUp, two extra draws come before the target, so
    // the same seed gives a different target.
    if (countUp) {
        d.countFrom = roundedDraw(rnd(), 50.0f);
        d.countTo = roundedDraw(rnd(), 900.0f) + 100;
    }
    d.target = numbers_target(rnd());
    return d;
}

std::optional<double> numbers_row(std::string_view first, std::string_view op, std::string_view second)
{
    const auto a = platform::readNumber(first);
    const auto b = platform::readNumber(second);
    if (!a || !b)
        return std::nullopt;
    return numbers_row(*a, op, *b);
}

std::optional<double> numbers_row(double a, std::string_view op, double b)
{
    double v;
    if (op == "+")
        v = a + b;
    else if (op == "-")
        v = a - b;
    else if (op == "x")
        v = a * b;
    else if (op == "/") {
        if (b == 0)
            return std::nullopt;
        v = a / b;
        // Division must be exact: 7 / 2 gives nothing.
        if (v != std::floor(v))
            return std::nullopt;
    } else
        return std::nullopt;
    // A huge product that overflows to infinity is rejected.
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

NumbersSolution solve_numbers(const std::array<long long, kNumberTiles>& tiles, long long target)
{
    std::array<long long, kNumberTiles> sorted = tiles;
    // Sorting in decreasing order makes the larger number the first operand of each pair.
    // Stability keeps equal tiles in their drawn order.
    std::stable_sort(sorted.begin(), sorted.end(), [](long long a, long long b) { return a > b; });
    NumbersSolution s;
    s.nearestTile = sorted[0];
    s.distance = std::llabs(sorted[0] - target);
    // The strict < keeps the earlier, larger tile on a tie. For target 60, tile 75 beats tile 45.
    for (long long t : sorted)
        if (std::llabs(t - target) < s.distance) {
            s.nearestTile = t;
            s.distance = std::llabs(t - target);
        }
    // A tile equal to the target needs no steps.
    if (s.distance == 0)
        return s;
    Search search;
    search.target = target;
    search.best = s.distance;
    search.run(sorted.data(), kNumberTiles, 1);
    s.distance = search.best;
    s.steps = std::move(search.bestSteps);
    return s;
}

std::string numbers_solution_text(const NumbersSolution& s)
{
    if (s.steps.empty())
        return "\r\n" + std::to_string(s.nearestTile);
    std::string out;
    for (const NumbersStep& step : s.steps) {
        out += "\r\n " + std::to_string(step.first) + " " + step.op + "  " + std::to_string(step.second) +
               " =  " + std::to_string(step.value);
    }
    return out;
}

std::vector<std::string> factor_lines(long long n)
{
    std::vector<std::string> lines;
    // Numbers below 2, or at or above calculator::kExactLimit, give no lines.
    if (n < 2 || static_cast<double>(n) >= calculator::kExactLimit)
        return lines;
    for (const calculator::PrimeFactor& f : calculator::factorise(static_cast<std::uint64_t>(n)))
        lines.push_back(std::to_string(f.prime) + (f.exponent > 1 ? "^" + std::to_string(f.exponent) : ""));
    return lines;
}

}  // namespace games
