// Determinants, inverse cells and product cells of the matrices window: worked examples,
// the memoised expansion against the plain recursion bit for bit, Eigen's LU and numpy.
#include "plotting/cofactor_matrix.h"

#include <bit>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

#ifdef HAVE_EIGEN
#include <Eigen/Dense>
#endif

namespace {

using plotting::SquareMatrix;

SquareMatrix fromRows(std::initializer_list<std::initializer_list<double>> rows)
{
    SquareMatrix m(static_cast<int>(rows.size()));
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (double v : row)
            m(r, c++) = v;
        ++r;
    }
    return m;
}

SquareMatrix randomMatrix(int n, std::mt19937& g, bool fractional)
{
    std::uniform_real_distribution<double> u(-1000, 1000);
    SquareMatrix m(n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            m(r, c) = fractional ? u(g) : std::floor(u(g));
    return m;
}

TEST(CofactorMatrix, TwoByTwoAndItsInverse)
{
    const SquareMatrix a = fromRows({{1, 2}, {3, 4}});
    const double det = plotting::determinant(a);
    EXPECT_EQ(det, -2);
    // Cell (row l, column k) of 1/A: -2, 1 on the first row; 1.5, -0.5 on the second.
    const double expected[2][2] = {{-2, 1}, {1.5, -0.5}};
    for (int l = 0; l < 2; ++l)
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(plotting::inverseCell(a, k, l, det), expected[l][k]) << "row " << l << " column " << k;
    // The inverse's own determinant.
    EXPECT_EQ(plotting::determinant(fromRows({{-2, 1}, {1.5, -0.5}})), -0.5);
}

TEST(CofactorMatrix, SmallAndDegenerateSizes)
{
    EXPECT_EQ(plotting::determinant(fromRows({{4}})), 4);
    EXPECT_EQ(plotting::inverseCell(fromRows({{4}}), 0, 0, 4), 0.25);  // the cofactor of a 1 x 1 is 1
    EXPECT_EQ(plotting::determinant(SquareMatrix(0)), 0);               // the empty sum
    const SquareMatrix singular = fromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    EXPECT_EQ(plotting::determinant(singular), 0);
    EXPECT_FALSE(plotting::inverseCell(singular, 0, 0, 0).has_value());  // no division by zero
}

// A matrix singular as typed, whose decimals binary cannot hold, has the determinant 0 and
// no inverse, never a noise of 1E-17 and an inverse of 1E+17; a small determinant of entries
// that are themselves small, or of a matrix only nearly singular, keeps its value.
TEST(CofactorMatrix, DeterminantWithinItsRoundingIsZero)
{
    const struct {
        const char* what;
        SquareMatrix m;
        double det;
    } cases[] = {
        {"0,1 0,2 / 0,3 0,6", fromRows({{0.1, 0.2}, {0.3, 0.6}}), 0},
        {"rows 0,1 .. 0,9", fromRows({{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}}), 0},
        {"third row the sum of the others", fromRows({{1.1, 2.3, 0.7}, {0.3, 1.9, 2.2}, {1.4, 4.2, 2.9}}), 0},
        {"two equal decimal rows", fromRows({{0.3, 0.7, 1.9}, {0.3, 0.7, 1.9}, {5, 1, 2}}), 0},
        {"tiny entries", fromRows({{1e-10, 0}, {0, 1e-10}}), 1e-20},
        {"nearly singular", fromRows({{1, 2}, {3, 6.000001}}), 1e-6},
    };
    for (const auto& c : cases) {
        const double det = plotting::determinant(c.m);
        if (c.det == 0) {
            EXPECT_EQ(det, 0) << c.what;
            EXPECT_FALSE(plotting::inverseCell(c.m, 0, 0, det).has_value()) << c.what;
        } else {
            EXPECT_NEAR(det, c.det, 1e-9 * c.det) << c.what;
        }
    }
}

// A determinant whose products overflow has no value (never 0, which would call a matrix
// singular whose determinant is huge); one whose sum of magnitudes alone overflows keeps the
// value of its cancelling products.
TEST(CofactorMatrix, OverflowIsNoValueNeverZero)
{
    const struct {
        const char* what;
        SquareMatrix m;
    } infinite[] = {
        {"1E200 on the diagonal", fromRows({{1e200, 2}, {3, 1e200}})},
        {"-1E200 and 1E200", fromRows({{-1e200, 2}, {3, 1e200}})},
        {"a huge minor of a 3 x 3", fromRows({{1, 0, 0}, {0, 1e200, 1}, {0, 1, 1e200}})},
    };
    for (const auto& c : infinite) {
        const double det = plotting::determinant(c.m);
        EXPECT_FALSE(std::isfinite(det)) << c.what << ": " << det;
    }
    // The cofactor of that huge minor is no value either, never a cell of 0.
    EXPECT_FALSE(plotting::inverseCell(infinite[2].m, 0, 0, 1).has_value());
    EXPECT_DOUBLE_EQ(plotting::determinant(fromRows({{1.5e308, 1e308}, {1, 1}})), 1.5e308 - 1e308);
}

TEST(CofactorMatrix, ProgressTotals)
{
    EXPECT_EQ(plotting::fact1(2), 0);
    EXPECT_EQ(plotting::fact1(3), 3);
    EXPECT_EQ(plotting::fact1(4), 16);
    EXPECT_EQ(plotting::fact1(5), 85);
    EXPECT_NEAR(plotting::fact1(12), 3.4e8, 0.1e8);
    // The plain recursion increments once per call: the bar fills and one more is refused.
    for (int n = 2; n <= 12; ++n)
        EXPECT_EQ(plotting::expansionCalls(n), plotting::fact1(n) + 1) << n;
}

TEST(CofactorMatrix, MemoisedExpansionEqualsPlainRecursionBitForBit)
{
    std::mt19937 g(20240519);
    for (int trial = 0; trial < 6; ++trial) {
        for (int n : {3, 5, 8}) {
            const SquareMatrix m = randomMatrix(n, g, trial % 2 == 0);
            const double plain = plotting::determinantPlain(m);
            const double memo = plotting::determinant(m);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(plain), std::bit_cast<std::uint64_t>(memo))
                << "n " << n << " trial " << trial << ": " << plain << " vs " << memo;
        }
    }
}

TEST(CofactorMatrix, AgreesWithEigen)
{
#ifndef HAVE_EIGEN
    GTEST_SKIP() << reftool::absentLibrary("Eigen", "libeigen3-dev");
#else
    std::mt19937 g(7);
    for (int trial = 0; trial < 3; ++trial) {
        const SquareMatrix m = randomMatrix(10, g, trial > 0);
        Eigen::MatrixXd e(10, 10);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                e(r, c) = m(r, c);
        const double det = plotting::determinant(m);
        const double reference = e.determinant();
        EXPECT_NEAR(det, reference, 1e-9 * std::abs(reference)) << "trial " << trial;
        const Eigen::MatrixXd inv = e.inverse();
        for (int l = 0; l < 10; ++l)
            for (int k = 0; k < 10; ++k) {
                const auto cell = plotting::inverseCell(m, k, l, det);
                ASSERT_TRUE(cell.has_value());
                EXPECT_NEAR(*cell, inv(l, k), 1e-9 * inv.cwiseAbs().maxCoeff()) << l << "," << k;
            }
    }
#endif
}

TEST(CofactorMatrix, TwelveByTwelveIsQuick)
{
    // The plain recursion would make 3.4e8 calls; the memoised one finishes at once. Compared
    // with the product of a triangular matrix's diagonal.
    SquareMatrix m(12);
    for (int r = 0; r < 12; ++r)
        for (int c = r; c < 12; ++c)
            m(r, c) = c == r ? r + 1 : 7;
    EXPECT_EQ(plotting::determinant(m), 479001600);  // 12!
}

// Worked cells, each derived by hand: the decimals stay whatever the size of the entries, and
// a product that is whole or 0 shows so without its binary noise.
TEST(CofactorMatrix, ProductCellsKeepTheirDecimals)
{
    struct Case {
        const char* what;
        std::vector<double> row, column;
        double shown;
    };
    const Case cases[] = {
        {"50 x 0,5 + 0,25 x 0,3", {50, 0.25}, {0.5, 0.3}, 25.075},
        {"50 x 1 + 0,25 x 0,7", {50, 0.25}, {1, 0.7}, 50.175},
        {"1 x 0,5 + 2 x 0,3", {1, 2}, {0.5, 0.3}, 1.1},
        {"1 x 1 + 2 x 0,7", {1, 2}, {1, 0.7}, 2.4},
        {"999 x 0,001 + 0,1 x 0,2", {999, 0.1}, {0.001, 0.2}, 1.019},
        {"(4 7) by (0,6 -0,2) of its inverse: 1", {4, 7}, {0.6, -0.2}, 1},
        {"(2 6) by (0,6 -0,2) of its inverse: 0", {2, 6}, {0.6, -0.2}, 0},
        {"(0,1 0,2 0,3) by (0,3 0,2 0,1): 0,1", {0.1, 0.2, 0.3}, {0.3, 0.2, 0.1}, 0.1},
        {"every term 0", {0, 5}, {7, 0}, 0},
        {"large terms: 1E+20 x 3 + 7 x 1", {1e20, 7}, {3, 1}, 3e20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plotting::productCell(c.row, c.column), c.shown);
    }
}

// Products of matrices whose entries range from 1E-3 to 1E+3 with decimals, against numpy's
// matmul: each cell within the 12th significant digit of its largest term.
TEST(CofactorMatrix, ProductCellsMatchNumpy)
{
    std::mt19937 g(11);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-3, 3);
    constexpr int kN = 5;
    double a[kN][kN], b[kN][kN];
    std::vector<std::string> input;
    for (auto* m : {&a, &b}) {
        std::ostringstream line;
        line.precision(17);
        for (int r = 0; r < kN; ++r)
            for (int c = 0; c < kN; ++c) {
                (*m)[r][c] = std::round(mantissa(g) * 1e4) / 1e4 * std::pow(10.0, exponent(g));
                line << (*m)[r][c] << ' ';
            }
        input.push_back(line.str());
    }
    const std::string script = R"(import sys
import numpy
a, b = (numpy.array([float(v) for v in line.split()]).reshape(5, 5) for line in sys.stdin)
for row in a @ b:
    print(' '.join(repr(float(v)) for v in row))
)";
    SKIP_IF_ABSENT(reftool::absentPython({"numpy"}, "python3-numpy"));
    const auto lines = reftool::runPython(script, input);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), std::size_t{kN});
    for (int i = 0; i < kN; ++i) {
        std::istringstream theirs((*lines)[static_cast<std::size_t>(i)]);
        for (int j = 0; j < kN; ++j) {
            std::vector<double> row, column;
            double largest = 0;
            for (int k = 0; k < kN; ++k) {
                row.push_back(a[i][k]);
                column.push_back(b[k][j]);
                largest = std::max(largest, std::abs(a[i][k] * b[k][j]));
            }
            double want = 0;
            theirs >> want;
            EXPECT_NEAR(plotting::productCell(row, column), want, 1e-11 * largest) << i << "," << j;
        }
    }
}

}  // namespace
