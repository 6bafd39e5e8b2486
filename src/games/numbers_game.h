// The numbers game: six tiles and a target drawn at random, the calculation rows, the
// depth-first solver and the prime factorisation of the hidden tools.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uniform_source.h"

namespace games {

inline constexpr int kNumberTiles = 6;
// The table the tiles are drawn from.
inline constexpr std::array<int, 24> kTileValues = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2,
                                                    3, 4, 5, 6, 7, 8, 9, 10, 25, 50, 75, 100};

// The tile of draw r: entry Round(r * 23) of the table, the product in single precision and
// halves to even (entries 1 and 24 come up half as often as the others).
int numbers_tile(float r);
// Round(r * 900) + 100.
int numbers_target(float r);

struct NumbersDraw {
    std::array<int, kNumberTiles> tiles{};
    int countFrom = 0, countTo = 0;  // the count-up shown before the target (none at load)
    int target = 0;
};
// Six tiles, then with `countUp` the count-up's ends Round(Rnd * 50) and Round(Rnd * 900) + 100,
// then the target, drawn in that order.
NumbersDraw draw_numbers(const platform::UniformDraw& rnd, bool countUp);

// One calculation row: operands read as numbers ("," or "." decimals) and the operator "+",
// "-", "x" or "/". Empty when an operand or the operator is empty or unreadable, the divisor
// is 0 or the quotient is not whole.
std::optional<double> numbers_row(std::string_view first, std::string_view op, std::string_view second);
std::optional<double> numbers_row(double first, std::string_view op, double second);

struct NumbersStep {
    long long first = 0, second = 0;
    char op = '+';  // '+', '-', '*' or '/'
    long long value = 0;
    bool operator==(const NumbersStep&) const = default;
};

struct NumbersSolution {
    long long nearestTile = 0;       // the tile nearest the target, the larger on a tie
    long long distance = 0;          // of the best value found from the target
    std::vector<NumbersStep> steps;  // empty when no computed value beats the nearest tile
};

// Depth-first search over five levels of operations: at each level every pair of the numbers
// left (sorted decreasing, the larger first) with +, -, * and exact /, keeping values from 1 to
// 2E9. A closer value wins; at equal distance the shorter sequence; then the first found.
NumbersSolution solve_numbers(const std::array<long long, kNumberTiles>& tiles, long long target);

// The solver's text: a CR LF and a line per step (" 100 +  75 =  175"), or a CR LF and the
// nearest tile when no computed value beats it.
std::string numbers_solution_text(const NumbersSolution& s);

// The factor lines of a whole number 2 <= n < 2^53 ("2^3", "3^2", "5" for 360); none for 1.
std::vector<std::string> factor_lines(long long n);

}  // namespace games
