// Determinants, inverses and products of small matrices (up to 12 x 12) by cofactor
// expansion along the first row. The memoised expansion keeps each minor by its column
// subset and expands it once, with the arithmetic of the plain recursion in the same order,
// so both give the same bits (but for the memoised one's 0 within its rounding).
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

// The memoised expansion: about n * 2^(n-1) products instead of n!. A value no larger than
// the rounding of the expansion (n² units of the last place of the sum of the products'
// magnitudes) is 0: the matrix is singular but for the binary rounding of its entries.
double determinant(const SquareMatrix& m);

// Cell (row `l`, column `k`) of the inverse: (-1)^(k+l) times the determinant of the minor
// without row k and column l, over `det` (the determinant as shown). For n = 1 the cofactor
// is 1. Empty when the quotient is not finite.
std::optional<double> inverseCell(const SquareMatrix& a, int k, int l, double det);

// A cell of A x B from a row of A and a column of B (the shorter one sets the length): the
// sum of the products A(i,k) B(k,j), rounded half to even at the 12th significant digit of
// the largest term. That takes away the binary noise of the sum (A x 1/A shows 1 and 0) and
// none of its decimals; 0 when every term is 0.
double productCell(const std::vector<double>& row, const std::vector<double>& column);

}  // namespace plotting
