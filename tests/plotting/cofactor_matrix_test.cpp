// Determinants, inverse cells and product rounding of the matrices window: worked examples,
// the memoised expansion against the plain recursion bit for bit, and Eigen's LU.
#include "plotting/cofactor_matrix.h"

#include <bit>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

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
    GTEST_SKIP() << "Eigen not installed";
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

TEST(CofactorMatrix, ProductMagnitudeAndRounding)
{
    EXPECT_EQ(plotting::productMagnitude({}), 0);
    EXPECT_EQ(plotting::productMagnitude({0, 0.5, -3}), 0);
    EXPECT_EQ(plotting::productMagnitude({999, 12}), 3);      // log10 999 = 2.9996
    EXPECT_EQ(plotting::productMagnitude({-31.6}), 1);        // 1.4997
    struct Case {
        double sum;
        int magnitude;
        double shown;
    };
    const Case cases[] = {
        {1234.5678, 3, 1234.6},   // one decimal
        {1234.5678, 4, 1234.57},  // two decimals
        {0.123456, 1, 0.123456},  // M - 2 < 0: unrounded
        {0.125, 4, 0.12},         // half to even
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(plotting::roundProductCell(c.sum, c.magnitude), c.shown) << c.sum << " M " << c.magnitude;
}

}  // namespace
