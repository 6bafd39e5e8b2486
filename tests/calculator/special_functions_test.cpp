// Special functions: worked examples, libstdc++'s special functions and qalc as references.
#include "calculator/special_functions.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

using calculator::GammaStatus;

// |a - b| within rel·|b| + abs.
::testing::AssertionResult near(double a, double b, double rel, double abs = 0.0)
{
    // A result that is NaN or infinite always fails. Tolerance example: rel 1e-14 and b = 120
    // allow a difference up to 1.2e-12.
    if (std::isfinite(a) && std::fabs(a - b) <= rel * std::fabs(b) + abs)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << a << ", expected " << b << " (relative error "
                                         << std::fabs(a - b) / std::fabs(b) << ")";
}

TEST(Factorielle, WholePartsAndLimits)
{
    struct Case {
        double x;
        std::optional<double> expected;
    };
    // Fractional inputs take the factorial of their whole part, so 1.9 gives 1 and 5.7 gives 120.
    // Yet 170.5 gives nothing, while 171, negatives and NaN give nothing as well.
    const Case cases[] = {
        {0, 1}, {1, 1}, {1.9, 1}, {5, 120}, {5.7, 120}, {10, 3628800}, {170, std::tgamma(171.0)},
        {170.5, std::nullopt}, {171, std::nullopt}, {-1, std::nullopt}, {-0.5, std::nullopt},
        {NAN, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const auto f = calculator::factorielle(c.x);
        ASSERT_EQ(f.has_value(), c.expected.has_value());
        if (c.expected) {
            EXPECT_TRUE(near(*f, *c.expected, 1e-14));
        }
    }
}

TEST(Gamma1, WorkedExamplesPolesAndOverflow)
{
    struct Case {
        const char* what;
        double n;
        GammaStatus status;
        double value;
    };
    // Poles at 0 and the negative integers, and a whole 172, give Failed, while 200.5 gives
    // NoValue. At -250.5 the value is too small for a double, so 0 is expected.
    const Case cases[] = {
        {"whole", 5, GammaStatus::Value, 24},
        {"one half", 0.5, GammaStatus::Value, std::sqrt(M_PI)},
        {"minus one half", -0.5, GammaStatus::Value, -2 * std::sqrt(M_PI)},
        {"between 1 and 2", 1.5, GammaStatus::Value, std::sqrt(M_PI) / 2},
        {"largest whole", 171, GammaStatus::Value, std::tgamma(171.0)},
        {"just below the overflow", 171.5, GammaStatus::Value, std::tgamma(171.5)},
        {"pole at 0", 0, GammaStatus::Failed, 0},
        {"pole at -1", -1, GammaStatus::Failed, 0},
        {"pole at -3", -3, GammaStatus::Failed, 0},
        {"whole overflow", 172, GammaStatus::Failed, 0},
        {"series overflow", 200.5, GammaStatus::NoValue, 0},
        {"far negative", -250.5, GammaStatus::Value, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto g = calculator::gamma1(c.n);
        ASSERT_EQ(g.status, c.status);
        if (c.status == GammaStatus::Value) {
            // The absolute term 1e-300 lets the far negative case, whose expected value is 0, pass
            // with a tiny result.
            EXPECT_TRUE(near(g.value, c.value, 2e-9, 1e-300));
        }
    }
}

// Stirling's series with nine terms after the shift to 3 or more: 2E-9 relative.
TEST(Gamma1, AgreesWithTgammaOverTheRealLine)
{
    // The fixed seed makes the 400 sample points the same on every run.
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> dist(-30.0, 171.0);
    for (int k = 0; k < 400; ++k) {
        const double n = dist(rng);
        SCOPED_TRACE(n);
        const auto g = calculator::gamma1(n);
        ASSERT_EQ(g.status, GammaStatus::Value);
        EXPECT_TRUE(near(g.value, std::tgamma(n), 2e-9));
    }
}

TEST(Digamma, WorkedExamplesAndPoles)
{
    struct Case {
        double n;
        double expected;
    };
    // ψ(1) = -γ, ψ(2) = 1 - γ, ψ(1/2) = -γ - 2 ln 2, ψ(-1/2) = ψ(1/2) + 2.
    const double gamma = 0.57721566490153286;
    const Case cases[] = {
        {1, -gamma}, {2, 0.422784335098467}, {0.5, -gamma - 2 * std::log(2.0)},
        {-0.5, -gamma - 2 * std::log(2.0) + 2}, {100, 4.60016185273809},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const auto v = calculator::digamma(c.n);
        ASSERT_TRUE(v.has_value());
        EXPECT_TRUE(near(*v, c.expected, 1e-13));
    }
    // Doubles as large as 1e20 are all integers, so -1e20 is a pole like -1 and -7.
    for (double pole : {0.0, -1.0, -7.0, -1e20}) {
        SCOPED_TRACE(pole);
        EXPECT_FALSE(calculator::digamma(pole).has_value());
    }
}

TEST(Bernoulli, ExactFractions)
{
    struct Case {
        int k;
        double numerator, denominator;
    };
    // B1 is taken as -1/2, and odd indexes above 1 give 0. B40's numerator needs more than 53
    // bits, so the literal is already rounded; the 1e-14 tolerance absorbs that.
    const Case cases[] = {
        {0, 1, 1}, {1, -1, 2}, {2, 1, 6}, {3, 0, 1}, {4, -1, 30}, {6, 1, 42}, {12, -691, 2730},
        {20, -174611, 330}, {30, 8615841276005.0, 14322},
        {40, -261082718496449122051.0, 13530},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_TRUE(near(calculator::bernoulli(c.k), c.numerator / c.denominator, 1e-14));
    }
    EXPECT_TRUE(near(calculator::bernoulli(40), -1.92965793419401E+16, 1e-14));
    // A fractional index gives 0. A negative one gives -1/(k + 1): for k = -4 that is -1/(-3) =
    // 1/3.
    EXPECT_EQ(calculator::bernoulli(2.5), 0.0);
    EXPECT_EQ(calculator::bernoulli(-4), 1.0 / 3);  // -1/(k + 1)
}

TEST(Bessel, WorkedExamples)
{
    struct Case {
        const char* what;
        bool firstKind;
        double x, n, expected;
    };
    // The cases rest on symmetries: J1 is odd, J-1 = -J1, half orders have sine and cosine closed
    // forms, and Y-2 = Y2.
    const Case cases[] = {
        {"J0(0)", true, 0, 0, 1},
        {"J0(1)", true, 1, 0, 0.765197686557967},
        {"J0(10)", true, 10, 0, -0.245935764451348},
        {"J1(-2) is odd", true, -2, 1, -0.576724807756873},
        {"J-1 = -J1", true, 2, -1, -0.576724807756873},
        {"J0.5 closed form", true, 2, 0.5, std::sqrt(2 / (M_PI * 2)) * std::sin(2.0)},
        {"J-0.5 closed form", true, 2, -0.5, std::sqrt(2 / (M_PI * 2)) * std::cos(2.0)},
        {"Y0(1)", false, 1, 0, 0.0882569642156769},
        {"Y1(50), far from the series' reach", false, 50, 1, -0.0567956685620148},
        {"Y-2 = Y2", false, 3, -2, -0.160400393484924},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto v = c.firstKind ? calculator::besselj(c.x, c.n) : calculator::bessely(c.x, c.n);
        ASSERT_TRUE(v.has_value());
        EXPECT_TRUE(near(*v, c.expected, 1e-10, 1e-15));
    }
    // Y at 0, Y of a negative argument, and J of a fractional order at a negative argument each
    // give nothing.
    EXPECT_FALSE(calculator::bessely(0, 0).has_value());
    EXPECT_FALSE(calculator::bessely(-1, 1).has_value());
    EXPECT_FALSE(calculator::besselj(-1, 0.5).has_value());
}

TEST(Bessel, AgreesWithLibstdcxx)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> xs(0.01, 60.0);
    std::uniform_int_distribution<int> orders(0, 12);
    for (int k = 0; k < 300; ++k) {
        const double x = xs(rng);
        // Every third sample adds 0.25 to the order to exercise non-whole orders.
        // std::cyl_bessel_j and std::cyl_neumann take the order first, the reverse of the
        // calculator functions.
        const double n = orders(rng) + (k % 3 == 0 ? 0.25 : 0.0);
        SCOPED_TRACE(testing::Message() << "x=" << x << " n=" << n);
        EXPECT_TRUE(near(*calculator::besselj(x, n), std::cyl_bessel_j(n, x), 1e-10, 1e-16));
        EXPECT_TRUE(near(*calculator::bessely(x, n), std::cyl_neumann(n, x), 1e-10, 1e-16));
    }
}

// A&S 7.1.28 carries an absolute error below 3E-7; the keys make erf odd and erfc = 1 - erf.
TEST(ErrorFunction, AgreesWithStdErfWithinTheApproximation)
{
    // At 0, erf must be exactly 0 and erfc exactly 1, and erf must be exactly odd, with no
    // tolerance.
    EXPECT_EQ(calculator::erfValue(0), 0.0);
    EXPECT_EQ(calculator::erfcValue(0), 1.0);
    EXPECT_NEAR(calculator::erfValue(1), 0.8427, 1e-4);
    EXPECT_EQ(calculator::erfValue(-1), -calculator::erfValue(1));
    EXPECT_NEAR(calculator::erfValue(3), 0.99998, 1e-5);
    // Sampled from -5 to 5 in steps of 1/60, with 601 points.
    for (int k = -300; k <= 300; ++k) {
        const double x = k / 60.0;
        SCOPED_TRACE(x);
        EXPECT_NEAR(calculator::erfValue(x), std::erf(x), 3e-7);
        EXPECT_NEAR(calculator::erfcValue(x), std::erfc(x), 3e-7);
    }
}

TEST(SmallFunctions, FisherAndNormalDensity)
{
    EXPECT_NEAR(*calculator::fisher(0.5), 0.549306144334055, 1e-14);
    EXPECT_NEAR(*calculator::fisher(-0.5), -0.549306144334055, 1e-14);
    for (double bad : {1.0, -1.0, 2.0})
        EXPECT_FALSE(calculator::fisher(bad).has_value()) << bad;
    EXPECT_NEAR(calculator::normSDist(0), 0.398942280401433, 1e-15);
    EXPECT_NEAR(calculator::normSDist(1), 0.241970724519143, 1e-15);
}

// qalc evaluates a batch of expressions, one result per line ("−" as its minus sign).
std::vector<double> qalcValues(const std::vector<std::string>& expressions)
{
    const std::string file = testing::TempDir() + "special_functions_qalc.txt";
    {
        std::ofstream out(file);
        for (const std::string& e : expressions)
            out << e << '\n';
    }
    // -t asks for terse output, precision 20 keeps digits beyond double precision, and -f reads
    // one expression per line.
    const auto text = reftool::run("qalc -t -set 'precision 20' -f " + file);
    std::vector<double> values;
    // A failed run gives an empty vector, and the caller's size check then fails.
    if (!text)
        return values;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        // qalc's minus sign, three bytes in UTF-8, becomes an ASCII '-' so strtod can read it.
        for (std::size_t p; (p = line.find("\xE2\x88\x92")) != std::string::npos;)
            line.replace(p, 3, "-");
        char* end = nullptr;
        const double v = std::strtod(line.c_str(), &end);
        // A line strtod cannot read becomes NaN, and near() fails against it.
        values.push_back(end != line.c_str() ? v : NAN);
    }
    return values;
}

TEST(SpecialFunctions, AgreeWithQalc)
{
    SKIP_IF_ABSENT(reftool::absentProgram("qalc", "qalc"));
    struct Sample {
        std::string expression;
        double value;
        double rel, abs;
    };
    std::vector<Sample> samples;
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> gammaArgs(-20.0, 160.0);
    std::uniform_real_distribution<double> psiArgs(-20.0, 200.0);
    std::uniform_real_distribution<double> besselArgs(0.05, 40.0);
    std::uniform_real_distribution<double> erfArgs(-4.0, 4.0);
    std::uniform_int_distribution<int> orders(0, 8);
    char buf[160];
    // 80 rounds of five expressions give 400 samples. %.17g prints enough digits that qalc gets
    // the same double.
    for (int k = 0; k < 80; ++k) {
        const double n = gammaArgs(rng);
        std::snprintf(buf, sizeof buf, "gamma(%.17g)", n);
        samples.push_back({buf, calculator::gamma1(n).value, 2e-9, 0});
        const double p = psiArgs(rng);
        std::snprintf(buf, sizeof buf, "digamma(%.17g)", p);
        samples.push_back({buf, *calculator::digamma(p), 1e-10, 1e-13});
        const double x = besselArgs(rng);
        const int order = orders(rng);
        std::snprintf(buf, sizeof buf, "besselj(%d, %.17g)", order, x);
        samples.push_back({buf, *calculator::besselj(x, order), 1e-10, 1e-15});
        std::snprintf(buf, sizeof buf, "bessely(%d, %.17g)", order, x);
        samples.push_back({buf, *calculator::bessely(x, order), 1e-10, 1e-15});
        const double e = erfArgs(rng);
        std::snprintf(buf, sizeof buf, "erf(%.17g)", e);
        // erf is compared only with the approximation's absolute bound of 3e-7.
        samples.push_back({buf, calculator::erfValue(e), 0, 3e-7});
    }
    std::vector<std::string> expressions;
    for (const Sample& s : samples)
        expressions.push_back(s.expression);
    const std::vector<double> reference = qalcValues(expressions);
    // Results are matched to samples by line, so the counts must agree before they are compared.
    ASSERT_EQ(reference.size(), samples.size()) << "qalc gave an unexpected output";
    for (std::size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(samples[i].expression);
        EXPECT_TRUE(near(samples[i].value, reference[i], samples[i].rel, samples[i].abs));
    }
}

}  // namespace
