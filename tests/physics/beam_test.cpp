// Beam solver: worked examples, how statements fail one by one, the boxes each case writes,
// and reading law texts back.
#include "physics/beam.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "physics/beam_law.h"
#include "platform/numtext.h"

namespace {

using physics::BeamBox;
using physics::BeamInputs;
using physics::BeamTexts;
using physics::box;

// l = 1000 mm, E = 210000 MPa, Iz = 1E6 mm4 throughout.
BeamInputs inputs(const std::string& p, const std::string& a = "300", const std::string& c = "")
{
    return {"1000", p, a, c, "210000", "1000000"};
}

BeamTexts solve(int caseNo, const BeamInputs& in, char sep = ',')
{
    BeamTexts t;
    physics::solveBeam(caseNo, in, t, sep);
    return t;
}

double number(const BeamTexts& t, BeamBox b)
{
    const auto v = platform::readNumber(box(t, b));
    EXPECT_TRUE(v.has_value()) << "box text \"" << box(t, b) << "\"";
    return v.value_or(NAN);
}

TEST(BeamSolver, WorkedExamplesWriteTheseTexts)
{
    struct Row {
        int caseNo;
        BeamInputs in;
        BeamBox b;
        const char* text;
    };
    const Row rows[] = {
        {0, inputs("7"), BeamBox::ra, "7"},
        {0, inputs("7"), BeamBox::ma, "2100"},
        {0, inputs("7"), BeamBox::f, "-0,00135"},
        {0, inputs("7"), BeamBox::f1, "-0,0003"},
        {0, inputs("7"), BeamBox::t1, "-7"},
        {0, inputs("7"), BeamBox::t2, "0"},
        {0, inputs("7"), BeamBox::m1, "7 x -2100"},
        {0, inputs("7"), BeamBox::m2, "0"},
        {0, inputs("7.0"), BeamBox::ra, "7"},  // P's value, in the general number format
        {5, inputs("7"), BeamBox::ra, "3500"},
        {5, inputs("7"), BeamBox::rb, "3500"},
        {5, inputs("7"), BeamBox::t1, "-7 x  +3500"},
        {5, inputs("7"), BeamBox::m1, "-3,5 x2  +3500 x"},
        {12, inputs("7"), BeamBox::ra, "3500"},
        {19, inputs("", "300", "50000"), BeamBox::ra, "63"},
        {19, inputs("", "300", "50000"), BeamBox::rb, "-63"},
        {19, inputs("", "300", "50000"), BeamBox::ma, "3500"},
        {19, inputs("", "300", "50000"), BeamBox::mb, "16500"},
        {19, inputs("", "300", "50000"), BeamBox::t1, "63"},
        // A negative value after a piece ending in a sign: the two signs read as one.
        {0, inputs("-7"), BeamBox::m1, "-7 x + 2100"},
        {3, inputs("-7"), BeamBox::m1, "-5,488 x + 1029"},
        {17, inputs("", "300", "50000"), BeamBox::defo1, "3,96825396825397E-11 x3 + 1,86507936507937E-05 x"},
        {4, inputs("-7"), BeamBox::m1, "3,5 x2  - 7000 x + 3500000"},
        {7, inputs("-7"), BeamBox::m1, "3,5 x2 - 3500 x + 583333,333333333"},
        {8, inputs("-7"), BeamBox::t1, "0,0035 x2 - 7 x+ 3500"},
        // A value after a piece without a sign keeps a "+" of its own when it has no minus.
        {4, inputs("7"), BeamBox::t1, "7 x-7000"},
        {4, inputs("-7"), BeamBox::t1, "-7 x + 7000"},
        // A sign that no negative value follows stays as written, exponents' signs too.
        {17, inputs("", "300", "-50000"), BeamBox::defo1, "-3,96825396825397E-11 x3 -1,86507936507937E-05 x"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("case " + std::to_string(r.caseNo) + " box " + std::to_string(static_cast<int>(r.b)));
        EXPECT_EQ(box(solve(r.caseNo, r.in), r.b), r.text);
    }
}

TEST(BeamSolver, WorkedExamplesGiveTheseValues)
{
    struct Row {
        int caseNo;
        BeamInputs in;
        BeamBox b;
        double value, tolerance;
    };
    const Row rows[] = {
        {5, inputs("7"), BeamBox::f, -0.434028, 5e-7},
        {12, inputs("7"), BeamBox::ma, 2333333.333, 1e-3},
        {12, inputs("7"), BeamBox::f, -3.05556, 5e-6},
        {16, inputs("", "300", "50000"), BeamBox::f, 0.0607143, 5e-8},
        {16, inputs("", "300", "50000"), BeamBox::f1, 0.0107143, 5e-8},
        // Mended: case 1's f1 is the mid-span deflection whichever side the load is on.
        {1, inputs("7", "300"), BeamBox::f1, -7 * 300 * (3e6 - 4 * 9e4) / (48 * 2.1e11), 1e-12},
        {1, inputs("7", "700"), BeamBox::f1, -7 * 300 * (3e6 - 4 * 9e4) / (48 * 2.1e11), 1e-12},
        // Mended: A pinned and B fixed.
        {2, inputs("7", "300"), BeamBox::mb, -7 * 300 * 700 * 1300 / 2e6, 1e-9},
        {6, inputs("7"), BeamBox::mb, -7e6 / 8, 1e-6},
        {6, inputs("7"), BeamBox::ra, 3 * 7000 / 8.0, 1e-9},
        {10, inputs("7"), BeamBox::mb, -7e6 / 15, 1e-6},
        {18, inputs("", "300", "50000"), BeamBox::mb, 50000 * (1e6 - 3 * 9e4) / 2e6, 1e-9},
        // Case 3: the moment under the load, the deflection on the longer side.
        {3, inputs("7", "300"), BeamBox::mmax, 2 * 7 * 9e4 * 49e4 / 1e9, 1e-9},
        {3, inputs("7", "300"), BeamBox::xmax, 300, 0},
        {3, inputs("7", "300"), BeamBox::f, -2 * 7 * 343e6 * 9e4 / (3 * 2.1e11 * 2400.0 * 2400.0), 1e-15},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("case " + std::to_string(r.caseNo) + " box " + std::to_string(static_cast<int>(r.b)));
        EXPECT_NEAR(number(solve(r.caseNo, r.in), r.b), r.value, r.tolerance);
    }
}

TEST(BeamSolver, EachCaseWritesExactlyTheBoxesItsTabShows)
{
    for (int k = 0; k < physics::kBeamCaseCount; ++k) {
        SCOPED_TRACE("case " + std::to_string(k));
        const BeamTexts t = solve(k, inputs("7", "300", "50000"));
        const physics::BeamCaptions captions = physics::beamCaptions(k);
        for (int b = 0; b < physics::kBeamBoxCount; ++b)
            EXPECT_EQ(t[static_cast<std::size_t>(b)].empty(), captions.results[static_cast<std::size_t>(b)].text.empty())
                << "box " << b;
    }
}

TEST(BeamSolver, RefusedInputsAndFailingStatementsEmptyTheirBoxes)
{
    // An input of the case that is not a number: no box keeps an earlier answer.
    struct Refused {
        int caseNo;
        BeamInputs in;
    };
    const Refused refused[] = {{0, inputs("abc")}, {0, inputs("7.0.0")}, {0, inputs("1 2")}, {16, inputs("", "300", "abc")},
                               {5, {"1000", "7", "", "", "210000", "1E6 mm4"}}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.caseNo);
        BeamTexts t = solve(r.caseNo, inputs("7", "300", "5"));
        physics::solveBeam(r.caseNo, r.in, t, ',');
        for (int b = 0; b < physics::kBeamBoxCount; ++b)
            EXPECT_EQ(t[static_cast<std::size_t>(b)], "") << "box " << b;
    }

    // Empty inputs: nothing shows, not even the laws that are 0 whatever the load.
    for (int k : {0, 16}) {
        SCOPED_TRACE(k);
        BeamTexts empty = solve(k, inputs("7", "300", "50000"));
        physics::solveBeam(k, {"", "", "", "", "", ""}, empty, ',');
        EXPECT_EQ(empty, BeamTexts{});
    }
    BeamTexts empty;
    // Results read from another box fail with it: case 3 without P.
    empty = solve(3, inputs("7"));
    physics::solveBeam(3, {"1000", "", "300", "", "210000", "1000000"}, empty, ',');
    for (BeamBox b : {BeamBox::ra, BeamBox::t1, BeamBox::t2, BeamBox::m1})
        EXPECT_EQ(box(empty, b), "");

    // A length, modulus or inertia of nothing or less, a load placed before A: no beam, no box
    // keeps an answer.
    const Refused outside[] = {{0, {"1000", "7", "300", "", "0", "1000000"}},
                               {5, {"0", "7", "", "", "210000", "1000000"}},
                               {1, {"-1000", "7", "300", "", "210000", "1000000"}},
                               {7, {"1000", "7", "", "", "210000", "-1"}},
                               {17, inputs("", "-1", "50000")}};
    for (const Refused& r : outside) {
        SCOPED_TRACE(r.caseNo);
        BeamTexts t = solve(r.caseNo, inputs("7", "300", "50000"));
        physics::solveBeam(r.caseNo, r.in, t, ',');
        for (int b = 0; b < physics::kBeamBoxCount; ++b)
            EXPECT_EQ(t[static_cast<std::size_t>(b)], "") << "box " << b;
    }
    // A load beyond B: what reads its place answers nothing, the rest stands.
    BeamTexts beyond = solve(0, inputs("7"));
    physics::solveBeam(0, inputs("7", "1000.5"), beyond, ',');
    EXPECT_EQ(box(beyond, BeamBox::ra), "7");
    EXPECT_EQ(box(beyond, BeamBox::t1), "-7");
    for (BeamBox b : {BeamBox::ma, BeamBox::f, BeamBox::f1, BeamBox::m1, BeamBox::defo1, BeamBox::defo2})
        EXPECT_EQ(box(beyond, b), "");
    // The load at either end is on the beam; one outside a case that has no a is not read.
    EXPECT_EQ(box(solve(1, inputs("7", "1000")), BeamBox::ra), "0");
    EXPECT_EQ(box(solve(1, inputs("7", "0")), BeamBox::rb), "0");
    EXPECT_EQ(box(solve(5, inputs("7", "5000")), BeamBox::ra), "3500");
}

// True when every "x" stands alone or with one power digit, followed by a blank, a sign or
// the end: "x1448491720" runs a coefficient into the power.
bool termsStandApart(const std::string& text)
{
    for (std::size_t i = text.find('x'); i != std::string::npos; i = text.find('x', i + 1)) {
        std::size_t j = i + 1;
        if (j < text.size() && text[j] >= '2' && text[j] <= '5')
            ++j;
        if (j < text.size() && text[j] != ' ' && text[j] != '+' && text[j] != '-')
            return false;
    }
    return true;
}

// True when no sign stands right after another, blanks between them or not: "+-7000",
// "--2100" and "- -1029" write one term with two signs.
bool oneSignPerTerm(const std::string& text)
{
    for (std::size_t i = text.find('-'); i != std::string::npos; i = text.find('-', i + 1)) {
        const std::size_t before = text.find_last_not_of(' ', i == 0 ? std::string::npos : i - 1);
        if (i > 0 && before != std::string::npos && (text[before] == '+' || text[before] == '-'))
            return false;
    }
    return true;
}

// An upward load (or an opposite couple) gives every law with the signs of all its
// coefficients changed: each text reads back, as the negative of the downward one's, and
// keeps its terms apart, each with one sign.
TEST(BeamSolver, UpwardLoadsNegateEveryLaw)
{
    const BeamBox laws[] = {BeamBox::t1, BeamBox::t2, BeamBox::m1, BeamBox::m2, BeamBox::defo1, BeamBox::defo2};
    for (int k = 0; k < physics::kBeamCaseCount; ++k) {
        const bool couple = k >= 16;
        const BeamTexts down = solve(k, couple ? inputs("", "300", "50000") : inputs("7"));
        const BeamTexts up = solve(k, couple ? inputs("", "300", "-50000") : inputs("-7"));
        for (const BeamBox b : laws) {
            SCOPED_TRACE("case " + std::to_string(k) + " box " + std::to_string(static_cast<int>(b)) + ": " + box(up, b));
            if (box(down, b).empty()) {
                EXPECT_TRUE(box(up, b).empty());
                continue;
            }
            const auto d = physics::parseLaw(box(down, b));
            const auto u = physics::parseLaw(box(up, b));
            ASSERT_TRUE(d.has_value());
            ASSERT_TRUE(u.has_value());
            EXPECT_TRUE(termsStandApart(box(down, b)));
            EXPECT_TRUE(termsStandApart(box(up, b)));
            EXPECT_TRUE(oneSignPerTerm(box(down, b))) << box(down, b);
            EXPECT_TRUE(oneSignPerTerm(box(up, b))) << box(up, b);
            for (std::size_t p = 0; p < 6; ++p)
                EXPECT_NEAR(u->c[p], -d->c[p], 1e-12 * std::max(1.0, std::fabs(d->c[p]))) << "x^" << p;
        }
    }
}

TEST(BeamLaw, ReadsLawTextsBack)
{
    struct Row {
        const char* text;
        std::array<double, 6> c;
    };
    const Row rows[] = {
        {"0", {0, 0, 0, 0, 0, 0}},
        {"7 x -2100", {-2100, 7, 0, 0, 0, 0}},
        {"-7 x --2100", {2100, -7, 0, 0, 0, 0}},
        {"-3,5 x2  +3500 x", {0, 3500, -3.5, 0, 0, 0}},
        {"-7 x7000", {7000, -7, 0, 0, 0, 0}},  // a number right after x is added
        {"1,5E-08 x5 - -0.25 x3 - 2E+03 x ", {0, -2000, 0, 0.25, 0, 1.5e-8}},
        {"-0,0035 x2 +7 x- 3500", {-3500, 7, -0.0035, 0, 0, 0}},
        {"5E-05 x -0,3 x -2", {-2, 5e-5 - 0.3, 0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const auto law = physics::parseLaw(r.text);
        ASSERT_TRUE(law.has_value());
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_DOUBLE_EQ(law->c[k], r.c[k]) << "x^" << k;
    }
    for (const char* junk : {"", "  ", "abc", "7 y", "x2"}) {
        SCOPED_TRACE(junk);
        EXPECT_FALSE(physics::parseLaw(junk).has_value());
    }
}

}  // namespace
