// The equation page's solver: worked examples, listing order and texts, random cubics against
// numpy.roots, and equations whose textbook formulas cancel against mpmath.polyroots.
#include "calculator/equations.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

using calculator::EquationRoot;
using calculator::rootText;
using calculator::solveEquation;

std::vector<std::string> texts(double a, double b, double c, double d)
{
    std::vector<std::string> out;
    for (const EquationRoot& r : solveEquation(a, b, c, d))
        out.push_back(rootText(r, ','));
    return out;
}

struct RealCase {
    const char* what;
    double a, b, c, d;
    std::vector<double> roots;  // in listing order
};

TEST(EquationSolver, RealRootsInListingOrder)
{
    const RealCase cases[] = {
        {"linear 2x - 4", 0, 0, 2, -4, {2}},
        {"double root of x^2 - 2x + 1 listed twice", 0, 1, -2, 1, {1, 1}},
        {"x^2 - 5x + 6: + root first", 0, 1, -5, 6, {3, 2}},
        {"x^3 - 7x + 6, trigonometric form", 1, 0, -7, 6, {2, -3, 1}},
        {"x^3 - 3x + 2, double root first", 1, 0, -3, 2, {1, -2}},
        // Decimal coefficients are not exact in binary: a double root stays one.
        {"(x - 0.1)^2 (x + 0.2)", 1, 0, -0.03, 0.002, {0.1, -0.2}},
        {"(x - 0.2)^2 (x - 0.1)", 1, -0.5, 0.08, -0.004, {0.2, 0.1}},
        {"x^2 - 0.2x + 0.01 lists 0.1 twice", 0, 1, -0.2, 0.01, {0.1, 0.1}},
        {"x^3 - x^2: the double root 0, then 1", 1, -1, 0, 0, {0, 1}},
        {"x^3 + x + 1, Cardano", 1, 0, 1, 1, {-0.682327803828019}},
        {"x^3 = 8, p = 0", 1, 0, 0, -8, {2}},
        {"x^3 = -27, p = 0, q > 0", 1, 0, 0, 27, {-3}},
        {"shifted: (x-1)^3 = 0", 1, -3, 3, -1, {1}},
        {"2x^3 - 4x^2 - 22x + 24 = 2(x-1)(x+3)(x-4)", 2, -4, -22, 24, {4, -3, 1}},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto roots = solveEquation(c.a, c.b, c.c, c.d);
        ASSERT_EQ(roots.size(), c.roots.size());
        for (std::size_t i = 0; i < roots.size(); ++i) {
            EXPECT_FALSE(roots[i].complex);
            EXPECT_NEAR(roots[i].re, c.roots[i], 1e-9 * std::max(1.0, std::abs(c.roots[i])));
        }
    }
}

// Coefficients so far apart that scaling them for the largest root took the others below the
// smallest double: the small roots came out 0 (x³ + 1E110 x² + x + 1 listed 0, -1E110 and
// -1E-110, though its small roots are a complex pair). Roots from mpmath.polyroots at 8000
// bits, each to 1e-12 relative.
TEST(EquationSolver, CoefficientsFarApartKeepTheirSmallRoots)
{
    const RealCase cases[] = {
        {"x^3 + 1E110 x^2 + x + 1", 1, 1e110, 1, 1, {-1e110}},
        {"x^3 + 1E110 x^2 - 2x + 1", 1, 1e110, -2, 1, {-1e110}},
        {"x^3 + 1E200 x^2 + x + 1", 1, 1e200, 1, 1, {-9.9999999999999997e+199}},
        {"1E-300 x^3 + x^2 - 3x + 2", 1e-300, 1, -3, 2, {2, -9.9999999999999997e+299, 1}},
        {"roots 1E200, 1 and 1E-200", 1, -1e200, 1e200, -1, {9.9999999999999997e+199, 1e-200, 1}},
        {"1E-300 x^2 + x + 1E-300", 0, 1e-300, 1, 1e-300, {-1e-300, -9.9999999999999997e+299}},
        {"1E300 x^3 + x^2 + x + 1E-300", 1e300, 1, 1, 1e-300, {-1e-300}},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto roots = solveEquation(c.a, c.b, c.c, c.d);
        ASSERT_EQ(roots.size(), c.roots.size());
        for (std::size_t i = 0; i < roots.size(); ++i) {
            EXPECT_FALSE(roots[i].complex);
            EXPECT_NEAR(roots[i].re, c.roots[i], 1e-12 * std::abs(c.roots[i])) << "root " << i;
        }
    }
}

TEST(EquationSolver, ComplexPairTexts)
{
    EXPECT_EQ(texts(0, 1, -2, 5), (std::vector<std::string>{"1+2i", "1-2i"}));
    // A negative x^2 coefficient carries its sign into the imaginary part: the first root is
    // written with "-", the second with "+", never "+-" nor "--".
    EXPECT_EQ(texts(0, -1, 2, -2), (std::vector<std::string>{"1-1i", "1+1i"}));
    EXPECT_EQ(texts(0, -12, 22, -12), (std::vector<std::string>{"0,91666667-0,39965263i", "0,91666667+0,39965263i"}));
    EXPECT_EQ(texts(0, 12, 22, 12), (std::vector<std::string>{"-0,91666667+0,39965263i", "-0,91666667-0,39965263i"}));
    EXPECT_EQ(texts(0, -12, -22, -12), (std::vector<std::string>{"-0,91666667-0,39965263i", "-0,91666667+0,39965263i"}));
    // Parts rounded to 8 decimals: x^2 + x + 1 has -1/2 ± (√3/2)i.
    EXPECT_EQ(texts(0, 1, 1, 1), (std::vector<std::string>{"-0,5+0,8660254i", "-0,5-0,8660254i"}));
}

TEST(EquationSolver, DegenerateEquationsListNothing)
{
    for (double d : {0.0, 5.0, -3.0}) {
        SCOPED_TRACE(d);
        EXPECT_TRUE(solveEquation(0, 0, 0, d).empty());
    }
}

TEST(EquationSolver, DoubleRootAtZeroListedOnceThenTheOther)
{
    // x^2 (x - s): the trigonometric form's arc-cosine argument comes out 2.2E-16 beyond 1
    // here; the double root 0 is listed first, then s, as for any double root.
    const double s = 8.6443687437311112e-09;
    for (const double k : {1.0, -1.0}) {
        SCOPED_TRACE(k * s);
        const auto roots = solveEquation(1, -k * s, 0, 0);
        ASSERT_EQ(roots.size(), 2u);
        EXPECT_EQ(roots[0].re, 0);
        EXPECT_EQ(roots[1].re, k * s);
    }
}

// Runs a python3 script on the coefficients of each polynomial; each line it prints holds one
// polynomial's real roots, or "skip" (a NaN) where the reference cannot judge them.
std::optional<std::vector<std::vector<double>>> realRootLines(const std::string& script,
                                                              const std::vector<std::array<double, 4>>& polys)
{
    std::ostringstream args;
    args.precision(17);
    for (const auto& q : polys)
        args << ' ' << q[0] << ' ' << q[1] << ' ' << q[2] << ' ' << q[3];
    const auto out = reftool::run(std::string(reftool::kPython) + " -c \"" + script + "\"" + args.str());
    if (!out)
        return std::nullopt;
    std::vector<std::vector<double>> result;
    std::istringstream lines(*out);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<double> roots;
        if (line == "skip")
            roots.push_back(NAN);
        std::istringstream in(line == "skip" ? std::string() : line);
        double x;
        while (in >> x)
            roots.push_back(x);
        result.push_back(roots);
    }
    return result;
}

// numpy.roots of the cubics, each line the real roots sorted, or "skip" near a double root.
std::optional<std::vector<std::vector<double>>> numpyRealRoots(const std::vector<std::array<double, 4>>& cubics)
{
    const std::string script =
        "import sys, numpy\n"
        "v = [float(x) for x in sys.argv[1:]]\n"
        "for k in range(0, len(v), 4):\n"
        "    r = numpy.roots(v[k:k+4])\n"
        "    if any(1e-7 < abs(z.imag) < 1e-3 for z in r): print('skip'); continue\n"
        "    print(' '.join(repr(z.real) for z in sorted(r, key=lambda z: z.real) if abs(z.imag) <= 1e-7))\n";
    return realRootLines(script, cubics);
}

TEST(EquationSolver, RandomCubicsMatchNumpy)
{
    SKIP_IF_ABSENT(reftool::absentPython({"numpy"}, "python3-numpy"));
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> coef(-10, 10);
    std::vector<std::array<double, 4>> cubics;
    for (int i = 0; i < 200; ++i)
        cubics.push_back({coef(rng), coef(rng), coef(rng), coef(rng)});
    const auto reference = numpyRealRoots(cubics);
    ASSERT_TRUE(reference.has_value());
    ASSERT_EQ(reference->size(), cubics.size());
    int compared = 0;
    for (std::size_t i = 0; i < cubics.size(); ++i) {
        const auto& ref = (*reference)[i];
        if (!ref.empty() && std::isnan(ref[0]))
            continue;
        const auto& q = cubics[i];
        SCOPED_TRACE(testing::Message() << "cubic " << q[0] << " " << q[1] << " " << q[2] << " " << q[3]);
        std::vector<double> ours;
        for (const EquationRoot& r : solveEquation(q[0], q[1], q[2], q[3]))
            ours.push_back(r.re);
        std::sort(ours.begin(), ours.end());
        ASSERT_EQ(ours.size(), ref.size());
        for (std::size_t k = 0; k < ours.size(); ++k)
            EXPECT_NEAR(ours[k], ref[k], 1e-7 * std::max(1.0, std::abs(ref[k])));
        ++compared;
    }
    EXPECT_GT(compared, 150);
}

// mpmath.polyroots of each polynomial (leading zeros dropped), each line its real roots sorted,
// or "skip" for a near-multiple root, which the coefficients' rounding moves by far more than
// 1e-9 (a pair of roots closer than 1e-6 relative, or a complex pair that close to the axis).
std::optional<std::vector<std::vector<double>>> mpmathRealRoots(const std::vector<std::array<double, 4>>& polys)
{
    const std::string script =
        "import sys, mpmath\n"
        "mpmath.mp.dps = 60\n"
        "v = [float(x) for x in sys.argv[1:]]\n"
        "for k in range(0, len(v), 4):\n"
        "    c = v[k:k+4]\n"
        "    while c[0] == 0: c = c[1:]\n"
        "    r = mpmath.polyroots([mpmath.mpf(x) for x in c], maxsteps=500, extraprec=500)\n"
        "    real = sorted(z for z in r if mpmath.im(z) == 0)\n"
        "    near = any(mpmath.im(z) != 0 and abs(mpmath.im(z)) < 1e-6 * abs(z) for z in r)\n"
        "    near = near or any(abs(x - y) < 1e-6 * max(abs(x), abs(y)) for x, y in zip(real, real[1:]))\n"
        "    print('skip' if near else ' '.join(repr(float(z)) for z in real))\n";
    return realRootLines(script, polys);
}

// Every real root to 1e-9 relative, listed in the order of the closed forms: a quadratic's
// (-b + √Δ) / 2a first (the larger root when a > 0), a cubic's three roots as the largest,
// the smallest, the middle one. Returns the number of polynomials compared.
int expectRootsAsMpmath(const std::vector<std::array<double, 4>>& polys)
{
    const auto reference = mpmathRealRoots(polys);
    EXPECT_TRUE(reference.has_value());
    if (!reference)
        return 0;
    EXPECT_EQ(reference->size(), polys.size());
    int compared = 0;
    for (std::size_t i = 0; i < std::min(polys.size(), reference->size()); ++i) {
        const auto& ref = (*reference)[i];
        if (!ref.empty() && std::isnan(ref[0]))
            continue;
        const auto& q = polys[i];
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << q[0] << " x3 + " << q[1] << " x2 + " << q[2]
                                        << " x + " << q[3]);
        std::vector<double> expected = ref;
        if (q[0] == 0 && q[1] < 0)
            std::sort(expected.begin(), expected.end());
        else
            std::sort(expected.begin(), expected.end(), std::greater<>());
        if (q[0] != 0 && expected.size() == 3)
            std::swap(expected[1], expected[2]);
        std::vector<double> listed;
        for (const EquationRoot& r : solveEquation(q[0], q[1], q[2], q[3])) {
            EXPECT_FALSE(r.complex);
            listed.push_back(r.re);
        }
        ++compared;
        EXPECT_EQ(listed.size(), expected.size()) << testing::PrintToString(listed);
        if (listed.size() != expected.size())
            continue;
        for (std::size_t k = 0; k < listed.size(); ++k)
            EXPECT_NEAR(listed[k], expected[k], 1e-9 * std::abs(expected[k])) << "root " << k;
    }
    return compared;
}

TEST(EquationSolver, CancellingEquationsMatchMpmath)
{
    SKIP_IF_ABSENT(reftool::absentPython({"mpmath"}, "python3-mpmath"));
    const std::vector<std::array<double, 4>> polys = {
        {0, 1, 1e8, 1},    // -1E-8 lost to -b + √Δ
        {1, -1e6, 1, 1},   // three real roots where p³/27 + q²/4 cancels
        {1, 0, 1e6, 1},    // Cardano's u - p/(3u) cancels to -1E-6
        {1, -1e8, 1, -1},  // the small roots a complex pair beside 1E8
        {1, -1e8, -1, 1},
        {0, -3, 1e9, 2},   // a < 0: the smaller root first
        {0, 1e-10, 1, 1e-10},
        {0, 1e200, 3e200, 2e200},  // b² would overflow
        {0, 1e-200, -3e-200, 2e-200},
        {1, -3003, 3006002, -1003002000},  // 1000, 1001, 1002: close beside their shift
        {2e-20, 1, 0, -1},                 // ±1 and -5E19
        {1e300, 0, -3e300, 2e299},
        {1e-300, 0, -3e-300, 2e-301},
        {-1, 1e5, 1, -1e-5},
        {1, 4e-5, 1e-10, -6e-15},  // 1E-5, -2E-5, -3E-5
        {3, -1e12, 5, 1e-3},
    };
    EXPECT_EQ(expectRootsAsMpmath(polys), static_cast<int>(polys.size()));
}

// Real roots spread over twelve orders of magnitude, of either sign, three or one of them (then
// with a complex pair), times a leading coefficient from 1E-3 to 1E3; and quadratics alike.
TEST(EquationSolver, RandomWideEquationsMatchMpmath)
{
    SKIP_IF_ABSENT(reftool::absentPython({"mpmath"}, "python3-mpmath"));
    std::mt19937 rng(62135);
    std::uniform_real_distribution<double> exponent(-6, 6), unit(0, 1);
    const auto root = [&] { return (unit(rng) < 0.5 ? -1 : 1) * std::pow(10.0, exponent(rng)); };
    std::vector<std::array<double, 4>> polys;
    for (int i = 0; i < 300; ++i) {
        const double a = (unit(rng) < 0.5 ? -1 : 1) * std::pow(10.0, 3 * (2 * unit(rng) - 1));
        const double r1 = root(), r2 = root();
        switch (i % 3) {
        case 0: {  // three real roots
            const double r3 = root();
            polys.push_back({a, -a * (r1 + r2 + r3), a * (r1 * r2 + r1 * r3 + r2 * r3), -a * r1 * r2 * r3});
            break;
        }
        case 1: {  // r1 and r2 ± i r2 / 3
            const double s = 2 * r2, pr = r2 * r2 * (1 + 1.0 / 9);
            polys.push_back({a, -a * (r1 + s), a * (pr + r1 * s), -a * r1 * pr});
            break;
        }
        default:
            polys.push_back({0, a, -a * (r1 + r2), a * r1 * r2});
            break;
        }
    }
    EXPECT_GT(expectRootsAsMpmath(polys), 250);
}

}  // namespace
