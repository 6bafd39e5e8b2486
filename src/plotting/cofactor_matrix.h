// Determinants, inverses and products of small matrices (up to 12 x 12) by cofactor
// expansion along the first row. The memoised expansion keeps each minor by its column
// subset and expands it once, with the arithmetic of the plain recursion in the same order,
// so both give the same bits.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace plotting {

inline constexpr int kMaxMatrixSize = 12;

// n x n, row-major, indices from 0.
class SquareMatrix {
public:
    explicit SquareMatrix(int n = 0) : m_n(n < 0 ? 0 : n), m_v(static_cast<std::size_t>(m_n * m_n), 0.0) {}
    int size() const { return m_n; }
    double operator()(int r, int c) const { return m_v[static_cast<std::size_t>(r * m_n + c)]; }
    double& operator()(int r, int c) { return m_v[static_cast<std::size_t>(r * m_n + c)]; }

    // Without row `row` and column `col`.
    SquareMatrix minor(int row, int col) const;

private:
    int m_n;
    std::vector<double> m_v;
};

// The progress total of an order-g determinant: 0 for g <= 2, else g + g * fact1(g - 1)
// (3, 16, 85 for g = 3, 4, 5).
double fact1(int g);

// Recursive calls the plain expansion makes for order n: 1 up to n = 2, else
// 1 + n * calls(n - 1), that is fact1(n) + 1. One progress step each.
double expansionCalls(int n);

// The plain recursion (reference and benchmark). 0 for n <= 0.
double determinantPlain(const SquareMatrix& m);

// The memoised expansion: about n * 2^(n-1) products instead of n!.
double determinant(const SquareMatrix& m);

// Cell (row `l`, column `k`) of the inverse: (-1)^(k+l) times the determinant of the minor
// without row k and column l, over `det` (the determinant as shown). For n = 1 the cofactor
// is 1. Empty when the quotient is not finite.
std::optional<double> inverseCell(const SquareMatrix& a, int k, int l, double det);

// The product's magnitude: the largest of 0 and log10 |x| over the cells, zeros passed
// over, rounded half to even.
int productMagnitude(const std::vector<double>& cells);

// A product cell shown: the sum rounded half to even to M - 2 decimals, or unrounded when
// M - 2 < 0.
double roundProductCell(double sum, int magnitude);

}  // namespace plotting
