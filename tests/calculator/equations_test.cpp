// The equation page's solver: worked examples, listing order and texts, and random cubics
// against numpy.roots.
#include "calculator/equations.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "outside_tool.h"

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

TEST(EquationSolver, ComplexPairTexts)
{
    EXPECT_EQ(texts(0, 1, -2, 5), (std::vector<std::string>{"1+2i", "1-2i"}));
    // A negative x^2 coefficient carries its sign into the imaginary part.
    EXPECT_EQ(texts(0, -1, 2, -2), (std::vector<std::string>{"1+-1i", "1--1i"}));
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

TEST(EquationSolver, ArcCosineArgumentRoundingGivesThreeRoots)
{
    // x^2 (x - s): rounding puts the arc-cosine argument 2.2E-16 beyond 1; clamped, the
    // three roots come out instead of none.
    const double s = 8.6443687437311112e-09;
    auto roots = solveEquation(1, -s, 0, 0);
    ASSERT_EQ(roots.size(), 3u);
    std::sort(roots.begin(), roots.end(), [](const EquationRoot& x, const EquationRoot& y) { return x.re < y.re; });
    EXPECT_NEAR(roots[0].re, 0, 1e-15);
    EXPECT_NEAR(roots[1].re, 0, 1e-15);
    EXPECT_NEAR(roots[2].re, s, 1e-15);
}

// numpy.roots of the cubics, each line the real roots sorted, or "skip" near a double root.
std::optional<std::vector<std::vector<double>>> numpyRealRoots(const std::vector<std::array<double, 4>>& cubics)
{
    std::ostringstream args;
    args.precision(17);
    for (const auto& q : cubics)
        args << ' ' << q[0] << ' ' << q[1] << ' ' << q[2] << ' ' << q[3];
    const std::string script =
        "import sys, numpy\n"
        "v = [float(x) for x in sys.argv[1:]]\n"
        "for k in range(0, len(v), 4):\n"
        "    r = numpy.roots(v[k:k+4])\n"
        "    if any(1e-7 < abs(z.imag) < 1e-3 for z in r): print('skip'); continue\n"
        "    print(' '.join(repr(z.real) for z in sorted(r, key=lambda z: z.real) if abs(z.imag) <= 1e-7))\n";
    const auto out = outsidetool::run(std::string(outsidetool::kDebianPython) + " -c \"" + script + "\"" + args.str());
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

TEST(EquationSolver, RandomCubicsMatchNumpy)
{
    if (!outsidetool::installed(outsidetool::kDebianPython)
        || !outsidetool::run(std::string(outsidetool::kDebianPython) + " -c 'import numpy'"))
        GTEST_SKIP() << "python3-numpy not installed";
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

}  // namespace
