// A second check of the deflection laws: sympy integrates E·Iz·y'' = m from each case's own
// moment law and fits the supports; the result must be the case's deflection law.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

#include "physics/beam.h"
#include "physics/beam_law.h"
#include "platform/numtext.h"

// Named: its helpers share names with other tests compiled in the same batch.
namespace beam_sympy_test {

using physics::BeamBox;
using physics::LawSet;

// The span is 1000 mm and E·Iz is 210000 MPa × 1e6 mm4 = 2.1e11. These match the inputs given to
// solveBeam and the "1000 210000000000" written in each case's header line.
constexpr double kL = 1000, kEI = 210000 * 1e6;

// Gives the word the script reads for a support. The final return is reached only for a value
// outside the four enumerators, since every case returns.
const char* supportName(physics::Support s)
{
    switch (s) {
    case physics::Support::Fixed: return "fixed";
    case physics::Support::Pin: return "pin";
    case physics::Support::Roller: return "roller";
    case physics::Support::Free: return "free";
    }
    return "free";
}

TEST(BeamSympy, DeflectionLawsIntegrateTheMomentLaws)
{
    SKIP_IF_ABSENT(reftool::absentPython({"sympy"}, "python3-sympy"));
    const std::string script = std::string(TOOLBOX_SOURCE_DIR) + "/tests/physics/beam_sympy_check.py";
    // The process id in the name keeps two runs at the same time from writing one input file.
    const auto input = std::filesystem::temp_directory_path() / ("beam_sympy_" + std::to_string(::getpid()) + ".txt");

    // A cantilever, the propped and built-in cases, a linear load, a half law and couples.
    const int cases[] = {0, 2, 6, 10, 11, 14, 17, 18};
    // This is the load position passed as "300" below. It also splits the two-segment cases at x =
    // 300.
    const double a = 300;
    struct Laws {
        // Holds the moment and deflection laws of the first and second segments. They are optional
        // because parseLaw yields nothing for a text it cannot read.
        std::optional<physics::LawPolynomial> m1, y1, m2, y2;
    };
    std::vector<Laws> laws;
    {
        // The inner scope closes the stream, flushing the file before the script reads it.
        std::ofstream f(input);
        for (const int caseNo : cases) {
            const physics::BeamCase& k = physics::beamCase(caseNo);
            physics::BeamTexts t;
            // The inputs are l, P, a, c, E and Iz in the same order as the other beam tests, with
            // '.' as the decimal separator.
            physics::solveBeam(caseNo, {"1000", "7", "300", "50000", "210000", "1000000"}, t, '.');
            Laws l{physics::parseLaw(box(t, BeamBox::m1)), physics::parseLaw(box(t, BeamBox::defo1)),
                   physics::parseLaw(box(t, BeamBox::m2)), physics::parseLaw(box(t, BeamBox::defo2))};
            const bool twoSegments = k.laws == LawSet::TwoSegments;
            // m2 and y2 are required only when the case has two segments.
            ASSERT_TRUE(l.m1 && l.y1 && (!twoSegments || (l.m2 && l.y2))) << "case " << caseNo;
            const bool halfOnly = k.laws == LawSet::LeftHalf;
            // Each case block starts with a header line: support A, support B, length, E·Iz, and 1
            // when the case gives only the left half.
            f << supportName(k.supportA) << ' ' << supportName(k.supportB) << " 1000 210000000000 "
              << (halfOnly ? 1 : 0) << '\n';
            // Writes one segment line: its start, its end, then each moment coefficient from x^0
            // upward. %.17g lets each double round-trip exactly.
            const auto segment = [&f](double from, double to, const physics::LawPolynomial& m) {
                f << platform::formatNumber(from) << ' ' << platform::formatNumber(to);
                for (double c : m.c) {
                    char buffer[40];
                    std::snprintf(buffer, sizeof buffer, " %.17g", c);
                    f << buffer;
                }
                f << '\n';
            };
            if (twoSegments) {
                segment(0, a, *l.m1);
                segment(a, kL, *l.m2);
            } else {
                segment(0, halfOnly ? kL / 2 : kL, *l.m1);
            }
            // A blank line ends the case's block.
            f << '\n';
            laws.push_back(l);
        }
    }
    const auto printed = reftool::run(std::string(reftool::kPython) + " '" + script + "' '" + input.string() + "'");
    ASSERT_TRUE(printed);
    const std::string& out = *printed;
    std::vector<double> values;
    std::size_t pos = 0;
    // Splits the output into lines and reads each one with strtod. The npos case takes a last line
    // that has no newline, and a trailing newline adds no empty value.
    while (pos < out.size()) {
        const std::size_t end = out.find('\n', pos);
        values.push_back(std::strtod(out.substr(pos, end - pos).c_str(), nullptr));
        pos = end == std::string::npos ? out.size() : end + 1;
    }
    // Each case gives 21 values. v[0] is the residual of the supports and continuity, and v[1..20]
    // are deflections at x = j·kL/20.
    ASSERT_EQ(values.size(), 21 * std::size(cases)) << out;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(cases[i]));
        const physics::BeamCase& k = physics::beamCase(cases[i]);
        const double* v = &values[21 * i];
        // yMax scales both tolerances. ASSERT_GT stops a zero scale from accepting anything.
        double yMax = 0;
        for (int j = 1; j <= 20; ++j)
            yMax = std::max(yMax, std::fabs(v[j]));
        ASSERT_GT(yMax, 0);
        EXPECT_LT(v[0], 1e-9 * yMax) << "supports and continuity do not hold together";
        for (int j = 1; j <= 20; ++j) {
            double x = kL * j / 20;
            // For a half law, points past mid-span are mirrored. For example, j = 14 gives x =
            // 700, which reads y1 at 300.
            if (k.laws == LawSet::LeftHalf && x > kL / 2)
                x = kL - x;
            // At x = a exactly (j = 6) the first segment's law is used.
            const double y = (k.laws == LawSet::TwoSegments && x > a) ? laws[i].y2->at(x) : laws[i].y1->at(x);
            EXPECT_NEAR(y, v[j], 1e-9 * yMax) << "x = " << x;
        }
    }
    // This line is reached only when no ASSERT returned early. Otherwise the input file stays in
    // the temp directory.
    std::filesystem::remove(input);
}

}  // namespace beam_sympy_test
