#include "calculator/loans.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Closed-form annuity: instalment of capital c over n periods at rate t.
double annuity(double c, double t, double n) { return c * t / (1 - std::pow(1 + t, -n)); }

TEST(Loan, WorkedExample)
{
    // Capital 10000 at 1 % a period over 12 instalments.
    const auto m = calculator::loanInstalment(10000, 0.01, 12);
    ASSERT_TRUE(m);
    EXPECT_DOUBLE_EQ(*m, 888.49);
    const auto c = calculator::loanCapital(888.49, 0.01, 12);
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(*c, 10000.02);
    const auto n = calculator::loanCount(10000.02, 0.01, 888.49);
    ASSERT_TRUE(n);
    EXPECT_DOUBLE_EQ(*n, 12);
    // The rate solved to convergence (the 101-step iteration stops short at 1,001206 %).
    const auto t = calculator::loanRate(10000.02, 12, 888.49);
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(*t, 0.01000006);
    EXPECT_DOUBLE_EQ(*calculator::loanRate(10000, 12, 888.49), 0.01000038);
}

TEST(Loan, SolversInvertTheClosedForm)
{
    struct Case {
        const char* what;
        double capital, rate, count;
    };
    const Case cases[] = {
        {"car loan, 0,5 % a month over 4 years", 15000, 0.005, 48},
        {"mortgage, 0,3 % a month over 25 years", 250000, 0.003, 300},
        {"short loan at a high rate", 1000, 0.2, 3},
        {"yearly instalments", 80000, 0.045, 15},
        {"a single instalment", 500, 0.02, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double exact = annuity(c.capital, c.rate, c.count);
        const auto m = calculator::loanInstalment(c.capital, c.rate, c.count);
        ASSERT_TRUE(m);
        EXPECT_DOUBLE_EQ(*m, std::floor(100 * exact + 0.5) / 100);
        const auto capital = calculator::loanCapital(exact, c.rate, c.count);
        ASSERT_TRUE(capital);
        EXPECT_NEAR(*capital, c.capital, 0.005);
        const auto n = calculator::loanCount(c.capital, c.rate, exact);
        ASSERT_TRUE(n);
        EXPECT_DOUBLE_EQ(*n, c.count);
        const auto t = calculator::loanRate(c.capital, c.count, exact);
        ASSERT_TRUE(t);
        EXPECT_NEAR(*t, c.rate, 1e-8);
    }
}

TEST(Loan, RateSolverCoversZeroAndNegativeRates)
{
    // Instalments that only repay the capital: rate 0; less than that: a negative rate.
    EXPECT_DOUBLE_EQ(*calculator::loanRate(1200, 12, 100), 0);
    const double negative = -0.004;
    const auto t = calculator::loanRate(1200, 12, annuity(1200, negative, 12));
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, negative, 1e-8);
}

TEST(Loan, ZeroRateRepaysTheCapitalInEqualParts)
{
    EXPECT_DOUBLE_EQ(calculator::loanInstalment(1200, 0, 12).value_or(-1), 100);
    EXPECT_DOUBLE_EQ(calculator::loanCapital(100, 0, 12).value_or(-1), 1200);
    EXPECT_DOUBLE_EQ(calculator::loanCount(1200, 0, 100).value_or(-1), 12);
}

TEST(Loan, NothingOutsideTheDomainOrWhenTheFormulaFails)
{
    // A negative, fractional or zero count, a capital or an instalment not above 0, a rate
    // of -100 % or below, and an instalment that never repays give nothing.
    EXPECT_FALSE(calculator::loanInstalment(10000, 0.01, -12));   // was -788,49
    EXPECT_FALSE(calculator::loanInstalment(10000, 0.01, 0));
    EXPECT_FALSE(calculator::loanInstalment(10000, 0.01, 1.5));
    EXPECT_FALSE(calculator::loanInstalment(-10000, 0.01, 12));
    EXPECT_FALSE(calculator::loanInstalment(10000, -1, 12));
    EXPECT_FALSE(calculator::loanInstalment(10000, 0.01, 1e308));
    EXPECT_FALSE(calculator::loanCapital(888.49, 0.01, -12));
    EXPECT_FALSE(calculator::loanCapital(-888.49, 0.01, 12));
    EXPECT_FALSE(calculator::loanCapital(0, 0.01, 12));
    EXPECT_FALSE(calculator::loanCapital(888.49, -1.5, 12));
    EXPECT_FALSE(calculator::loanCount(10000, 0.01, 50));        // instalment below the interest
    EXPECT_FALSE(calculator::loanCount(10000, 0.01, 100.0));     // ... and equal to it
    // Equal to it as typed, though 0,007 x 1000 rounds below 7 in binary: no count, not 5247.
    for (const double capital : {250.0, 1000.0, 12345.0, 100000.0}) {
        SCOPED_TRACE(capital);
        EXPECT_FALSE(calculator::loanCount(capital, 0.7 / 100, capital * 7 / 1000));
    }
    EXPECT_DOUBLE_EQ(calculator::loanCount(1000, 0.7 / 100, 7.01).value_or(-1), 939);  // just above it
    EXPECT_FALSE(calculator::loanCount(-10000, 0.01, 888.49));
    EXPECT_FALSE(calculator::loanCount(10000, 0.01, -888.49));
    EXPECT_FALSE(calculator::loanCount(1, 0, 1000));             // repaid before one instalment
    EXPECT_FALSE(calculator::loanRate(0, 12, 888.49));           // no capital
    EXPECT_FALSE(calculator::loanRate(10000, 0, 888.49));        // no instalment count
    EXPECT_FALSE(calculator::loanRate(10000, -12, 888.49));
    EXPECT_FALSE(calculator::loanRate(10000, 12.5, 888.49));
    EXPECT_FALSE(calculator::loanRate(10000, 12, -5));           // negative instalment
}

TEST(Rates, NominalAndEffective)
{
    struct Case {
        const char* what;
        double nominal, periods, effective;
    };
    const Case cases[] = {
        {"12 % monthly", 0.12, 12, 0.12682503},
        {"5 % quarterly", 0.05, 4, 0.05094534},
        {"one period: the same rate", 0.07, 1, 0.07},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(calculator::effectiveRate(c.nominal, c.periods).value_or(-1), c.effective);
        EXPECT_DOUBLE_EQ(calculator::nominalRate(c.effective, c.periods).value_or(-1), c.nominal);
    }
    EXPECT_FALSE(calculator::effectiveRate(0.12, 0));  // no periods
    EXPECT_FALSE(calculator::nominalRate(0.12, 0));
    EXPECT_FALSE(calculator::effectiveRate(0.12, -12));  // periods are a count
    EXPECT_FALSE(calculator::effectiveRate(0.12, 1.5));
    EXPECT_FALSE(calculator::effectiveRate(-13, 12));    // 1 + j/p below 0
    EXPECT_FALSE(calculator::nominalRate(-1.5, 12));   // below -100 %
    EXPECT_FALSE(calculator::effectiveRate(-3, 0.5));  // the root of a negative number
}

}  // namespace
