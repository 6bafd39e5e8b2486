/*
 * Holds the 28 complex minimal curves as a constant table of names, box flags and captions, turns
 * a curve's name into its 1-based member number, and evaluates that member at z = u + i v. The
 * member number is the table position plus one and selects a case in run, so the table order and
 * the case numbers must stay in step. run writes X, Y and Z straight into the caller's persistent
 * state and, for two members, also rewrites the shared parameters. operator() wraps run so that a
 * failed real step only stops the member, then blends the three stored coordinates into the grid
 * point.
 */
#include "viewer3d/complex_mincurves.h"

#include <cctype>
#include <cmath>
#include <string>

#include "mathlib/trigo.h"

namespace viewer3d {

namespace {

using mathlib::kPi;
using namespace cx;

// Entry k (counting from 1) is member k in run's switch, e.g. "cardioid" is fifth here... rather
// fourth, so it is case 4. Reordering or inserting a row shifts every later member number. The
// flags give the boxes a, b, n, m in that order, so "1100" shows a and b only.
constexpr MinCurve kCurves[] = {
    {"astroid", "1000", {"x = a * Cos(z) ^ 3", "y = a * Sin(z) ^ 3", "z = -3 * i / 4 * a * Cos(2 * z)"}},
    {"bour", "0001",
     {"x = z ^ (m - 1) / (m - 1) - z ^ (m + 1) / (m + 1)", "y = i * (z ^ (m - 1) / (m - 1) + z ^ (m + 1) / (m + 1))",
      "z = 2 * z ^ m / m"}},
    {"bourn", "0011",
     {"x = z ^ (m - 1) / (m - 1) - z ^ (m + 2 * n - 1) / (m + 2 * n - 1)",
      "y = i * (z ^ (m - 1) / (m - 1) + z ^ (m + 2 * n - 1) / (m + 2 * n - 1))", "z = 2 * z ^ (m + n - 1) / (m + n - 1)"}},
    {"cardioid", "1000",
     {"x = 2 * a * Cos(z) * (1 + Cos(z))", "y = 2 * a * (1 + Cos(z)) * Sin(z)", "z = 8 * i * a * Sin(z / 2)"}},
    {"catalan", "1000", {"x = a * z - a * Sin(z)", "y = a - a * Cos(z)", "z = -4 * i * a * Cos(z / 2) + 4 * i * a"}},
    {"catenoid", "1000", {"x = a * cosh(z / a)", "y = z", "z = -i * a * sinh(z / a)"}},
    {"cayleysextic", "1000",
     {"x = 4 * a * Cos(z / 2) ^ 4 * (-1 + 2 * Cos(z))", "y = 4 * a * Cos(z / 2) ^ 3 * Sin(3 * z / 2)",
      "z = 3 * i * a * (z + Sin(z))"}},
    {"cissoid", "1000",
     {"x = 2 * a * z ^ 2 / (1 + z ^ 2)", "y = 2 * a * z ^ 3 / (1 + z ^ 2)",
      "z = 2 * i * a * (Sqrt(4 + z ^ 2) - Sqrt(3) * ArcTanh(Sqrt(4 + z ^ 2) / Sqrt(3)))"}},
    {"deltoidinvolute", "1000",
     {"x = (a / 3) * (8 * Cos(z / 2) + 2 * Cos(z) - Cos(2 * z))", "y = (a / 3) * (-8 * Sin(z / 2) + 2 * Sin(z) + Sin(2 * z))",
      "z = (4 * a * i / 9) * (3 * z - 2 * Sin(3 * z / 2))"}},
    {"deltoid", "1000",
     {"x = -a + 2 * a * Cos(z) * (1 + Cos(z))", "y = 2 * a * (1 - Cos(z)) * Sin(z)", "z = -8 * (i / 3) * a * Cos(3 * z / 2)"}},
    {"ennepercatenoid", "0010",
     {"x = 1 / z + z - 2 * z ^ n / n - z ^ (2 * n + 1) / (2 * n + 1)",
      "y = i * (2 * z ^ (n + 1) + 2 * n ^ 2 * (z ^ 2 - 1) + n * (-1 + z ^ 2 + 4 * z ^ (n + 1) + z ^ (2 * (n + 1)))) / (n * (2 * n + 1) * z)",
      "z = 2 * z ^ (n + 1) / (n + 1) + 2 * Log(z)"}},
    {"ennepercatenoidb", "1110",
     {"x = a ^ 2 / z + z - 2 * a * b * z ^ n / n - b ^ 2 * z ^ (2 * n + 1) / (2 * n + 1)",
      "y = i * (-a ^ 2 * n * (2 * n + 1) + 2 * a * b * (2 * n + 1) * z ^ (n + 1) + n * z ^ 2 * (1 + 2 * n + b ^ 2 * z ^ (2 * n))) / (n * (2 * n + 1) * z)",
      "z = 2 * b * z ^ (n + 1) / (n + 1) + 2 * a * Log(z)"}},
    {"enneper", "0010",
     {"x = z - z ^ (2 * n + 1) / (2 * n + 1)", "y = i * (z + z ^ (2 * n + 1) / (2 * n + 1))", "z = 2 * z ^ (n + 1) / (n + 1)"}},
    {"epicycloid", "1100",
     {"x = (a + b) * Cos(z) - b * Cos((a + b) * z / b)", "y = (a + b) * Sin(z) - b * Sin((a + b) * z / b)",
      "z = -4 * i * b * (a + b) * Cos(a * z / (2 * b)) / a"}},
    {"henneberg", "0000",
     {"x = (z) - 8 * sinh(z) ^ 3 / 3", "y = 8 * i / 3 - 2 * i * cosh(z) - 2 * i / 3 * cosh(3 * z)", "z = 2 * cosh(2 * z)"}},
    {"hypocycloidinvolute", "1100",
     {"x = (a ^ 2 * Cos(z) - 3 * a * b * Cos(z) + 2 * b ^ 2 * Cos(z) - a * b * Cos(z - a * z / b) + 2 * b ^ 2 * Cos(z - a * z / b) + 4 * a * b * Cos(z - a * z / (2 * b)) - 4 * b ^ 2 * Cos(z - a * z / (2 * b))) / a",
      "y = (a ^ 2 * Sin(z) - 3 * a * b * Sin(z) + 2 * b ^ 2 * Sin(z) - a * b * Sin(z - a * z / b) + 2 * b ^ 2 * Sin(z - a * z / b) + 4 * a * b * Sin(z - a * z / (2 * b)) - 4 * b ^ 2 * Sin(z - a * z / (2 * b))) / a",
      "z = 2 * i * (a ^ 2 - 3 * a * b + 2 * b ^ 2) * (a * z - 2 * b * Sin(a * z / (2 * b))) / a ^ 2"}},
    {"hypocycloid", "1100",
     {"x = (a - b) * Cos(z) + b * Cos((a - b) * z / b)", "y = (a - b) * Sin(z) - b * Sin((a - b) * z / b)",
      "z = -4 * i * (a - b) * b * Cos(a * z / (2 * b)) / a"}},
    {"jorgemeeks2", "1000",
     {"x = -i / 4 * a * Pi + (a / 4) * Log((z + 1) / (z - 1))", "y = -i * a * z / (2 * (z ^ 2 - 1))",
      "z = a * (1 + z ^ 2) / (4 * (1 - z ^ 2))"}},
    {"jorgemeeks3", "1000",
     {"x = (a / 18) * (4 * i * Pi + 3 * z / (1 + z + z ^ 2) - 4 * Log(z - 1) + 2 * Log(1 + z + z ^ 2))",
      "y = -(i * a / 54) * (2 * Sqrt(3) * Pi + 3 * (3 * z * (z + 1) - 4 * Sqrt(3) * (z ^ 3 - 1) * ArcTan((2 * z + 1) / Sqrt(3))) / (z ^ 3 - 1))",
      "z = a * (z ^ 3 + 1) / (6 * (1 - z ^ 3))"}},
    {"jorgemeeks4", "1000",
     {"x = 3 * i / 16 * a * Pi + (a * (2 * z - 3 * (1 + z ^ 2) * Log(-1 + z) + 3 * (1 + z ^ 2) * Log(1 + z))) / (16 * (1 + z ^ 2))",
      "y = -i * a * z / (8 * (z ^ 2 - 1)) + 3 * i * a * ArcTan(z) / 8", "z = a * (1 + z ^ 4) / (8 * (1 - z ^ 4))"}},
    {"jorgemeeksprime", "1010",
     {"x = (a * (1 - z ^ (2 * n - 2))) / (2 * (z ^ n - 1) ^ 2)", "y = (a * i * (1 + z ^ (2 * n - 2))) / (2 * (z ^ n - 1) ^ 2)",
      "z = a * z ^ (n - 1) / (z ^ n - 1) ^ 2"}},
    {"logspiral", "1100",
     {"x = a * e ^ (b * z) * Cos(z)", "y = a * e ^ (b * z) * Sin(z)", "z = (i * a * Sqrt(1 + b ^ 2) * e ^ (b * z)) / b"}},
    {"nephroid", "1000", {"x = a * (3 * Cos(z) - Cos(3 * z))", "y = a * (3 * Sin(z) - Sin(3 * z))", "z = -6 * i * a * Cos(z)"}},
    {"parabola", "1000", {"x = 2 * a * z", "y = a * z ^ 2", "z = i * a * (z * Sqrt(1 + z ^ 2) + Log(z + Sqrt(1 + z ^ 2)))"}},
    {"richmond", "0010",
     {"x = -1 / (2 * z) - z ^ (2 * n + 1) / (4 * n + 2)", "y = -i / (2 * z) + i * z ^ (2 * n + 1) / (4 * n + 2)", "z = z ^ n / n"}},
    {"scherktowerprime", "0010",
     {"x = (1 - z ^ (2 * n - 2)) / (2 * (1 + z ^ (2 * n)))", "y = (i * (1 + z ^ (2 * n - 2))) / (2 * (1 + z ^ (2 * n)))",
      "z = z ^ (n - 1) / (1 + z ^ (2 * n))"}},
    {"sc", "0000", {"x = z ^ 2", "y = z ^ 3", "z = i * (4 / (27 * z) + z / 3) * Sqrt(4 * z ^ 2 + 9 * z ^ 4)"}},
    {"tractrix", "1000",
     {"x = a * Sin(z)", "y = a * (Cos(z) + Log(Tan(z / 2)))", "z = i * a * (Log(Cos(z / 2)) + Log(Sin(z / 2)))"}},
};
// Keeps the header's count equal to the table's length, so callers that size arrays by
// kMinCurveCount match the rows here.
static_assert(std::size(kCurves) == kMinCurveCount);

// z / p for a complex z and a real p: the real part of a quotient, 0 when p is 0.
C over(const C& w, double p) { return w / p; }

}  // namespace

// The span views a static array, so it stays valid for the whole run of the program.
std::span<const MinCurve> min_curves() { return kCurves; }

// Linear scan that is case-sensitive and returns the first match, e.g. "cardioid" gives 4 while
// "Cardioid" gives 0.
int min_curve_entry(std::string_view text)
{
    for (std::size_t i = 0; i < std::size(kCurves); ++i)
        if (kCurves[i].name == text)
            return static_cast<int>(i) + 1;
    // Also reached for any text that matches no name, including an empty one; 0 selects run's
    // default case, which stores nothing.
    return 0;
}

int min_curve_member(std::string_view text)
{
    // Copies the text so the caller's view is left untouched, then lowers it byte by byte.
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // E.g. "Cardioid" becomes "cardioid" and gives 4; the lowering uses the current C locale.
    return min_curve_entry(lower);
}

// The members: real coefficients are formed first (a division of reals by zero ends the
// member there), then X, Y and Z are stored in this order.
void MinCurveEvaluator::run(const C& z)
{
    // X, Y and Z are references into the caller's state, so each assignment is kept at once; if a
    // later step throws, the coordinates already assigned keep their new values and the rest keep
    // those of the previous evaluation.
    C& X = m_state.x;
    C& Y = m_state.y;
    C& Z = m_state.z;
    const C i = kI;
    // a and b are copies that may change, because members 16 and 17 replace them with values taken
    // from the boxes; n and m never change here.
    double a = m_params.a, b = m_params.b;
    const double n = m_params.n, m = m_params.m;
    // Reads the tx box on every call and throws when it is empty, before members 11 and 12 assign
    // anything, so all three coordinates stay as they were. With tx = 0.5 and z = 1, z' = 2 (1.5 +
    // 0.5 i) = 3 + i.
    const auto shifted = [&] {  // z' = 2 (z + tx (1 + i)) of the two catenoid-Enneper members
        if (!m_boxes.tx)
            throw StepFailure{};
        return 2.0 * (z + make(*m_boxes.tx, *m_boxes.tx));
    };
    // Any value outside 1..28 falls to the default case and leaves the state unchanged.
    switch (m_member) {
    case 1:  // astroid
        X = a * pw(cos(z / 2.0), 3);
        Y = a * pw(sin(z / 2.0), 3);
        Z = i / (a * cos(z));
        break;
    // With m = 1, X and Y are stored first because over does not throw; rdiv(2, m - ... ) then
    // rdiv(2, m) only runs after them, so with m = 0 only Z keeps its old value.
    case 2:  // bour
        X = over(pw(z, m - 1), m - 1) - over(pw(z, m + 1), m + 1);
        Y = i * (over(pw(z, m - 1), m - 1) + over(pw(z, m + 1), m + 1));
        Z = pw(z, m) * rdiv(2, m);
        break;
    case 3:  // bourn
        X = over(pw(z, m - 1), m - 1) - over(pw(z, m + 2 * n - 1), m + 2 * n - 1);
        Y = i * (over(pw(z, m - 1), m - 1) + over(pw(z, m + 2 * n - 1), m + 2 * n - 1));
        Z = pw(z, m + n - 1) * rdiv(2, m + n - 1);
        break;
    case 4:  // cardioid
        X = 2 * a * cos(z) * (1.0 + cos(z));
        Y = 2 * a * (1.0 + cos(z)) * sin(z);
        Z = 8 * a * (i * sin(z / 2.0));
        break;
    case 5:  // catalan
        X = a * z - a * sin(z);
        Y = a - a * cos(z);
        Z = -4 * a * (i * cos(z / 2.0)) + 4 * a * i;
        break;
    case 6: {  // catenoid
        // A zero a throws here, before X is assigned, so all three coordinates keep their previous
        // values.
        const double ia = rdiv(1, a);
        X = a * cosh(z * ia);
        Y = z;
        Z = -a * (i * sinh(z * ia));
        break;
    }
    case 7:  // cayleysextic
        X = a * pw(cos(z / 2.0), 4) * (2.0 * cos(z) - 1.0);
        Y = a * pw(cos(z / 2.0), 3) * sin(3.0 * z / 2.0);
        Z = a * (z + sin(z));
        break;
    case 8: {  // cissoid, at w = z / 2
        // The cissoid's formulas are taken at half of z.
        const C w = z / 2.0;
        const double r3 = std::sqrt(3.0);
        X = a * pw(w, 2) / (1.0 + pw(w, 2));
        Y = a * pw(w, 3) / (1.0 + pw(w, 2));
        Z = a * (sqrt(4.0 + pw(w, 2)) - r3 * artanh(sqrt(4.0 + pw(w, 2)) / r3));
        break;
    }
    case 9: {  // deltoidinvolute
        const double a3 = a / 3;
        X = a3 * (8.0 * cos(z / 2.0) + 2.0 * cos(z) - cos(2.0 * z));
        Y = a3 * (-8.0 * sin(z / 2.0) + 2.0 * sin(z) + sin(2.0 * z));
        Z = (4 * a / 9) * i * (3.0 * z - 2.0 * sin(3.0 * z / 2.0));
        break;
    }
    case 10:  // deltoid
        X = -a + 2 * a * cos(z) * (1.0 + cos(z));
        Y = 2 * a * (1.0 - cos(z)) * sin(z);
        Z = (-8 * a / 3) * i * cos(3.0 * z / 2.0);
        break;
    case 11: {  // ennepercatenoid, at z'
        const C w = shifted();
        // rdiv runs before X is assigned, so n = 0 ends the member with all three coordinates
        // unchanged.
        const double c2n = rdiv(2, n);
        X = inv(w) + w - pw(w, n) * c2n - over(pw(w, 2 * n + 1), 2 * n + 1);
        Y = i * (2.0 * pw(w, n + 1) + 2.0 * pw(w, 2) * (pw(w, 2) - 1.0) +
                 n * (-1.0 + pw(w, 2) + 4.0 * pw(w, n + 1) + pw(w, 2 * (n + 1)))) /
            ((n * (2 * n + 1)) * w);
        Z = pw(w, n + 1) * rdiv(2, n + 1) + 2.0 * log(w);
        break;
    }
    case 12: {  // ennepercatenoidb, at z'
        const C w = shifted();
        const double a2 = a * a, b2 = b * b;
        // A zero n throws here; a zero a or b only zeroes the coefficient, since the division is
        // by n.
        const double c2abn = rdiv(2 * a * b, n);
        X = a2 * inv(w) + w - pw(w, n) * c2abn - over(b2 * pw(w, 2 * n + 1), 2 * n + 1);
        Y = i * (-a2 * n * (2 * n + 1) + (2 * a * b * (2 * n + 1)) * pw(w, n + 1) +
                 n * pw(w, 2) * (1 + 2 * n + b2 * pw(w, 2 * n))) /
            ((n * (2 * n + 1)) * w);
        Z = pw(w, n + 1) * rdiv(2 * b, n + 1) + 2 * a * log(w);
        break;
    }
    case 13:  // enneper
        X = z - over(pw(z, 2 * n + 1), 2 * n + 1);
        Y = i * (z + over(pw(z, 2 * n + 1), 2 * n + 1));
        Z = pw(z, n + 1) * rdiv(2, n + 1);
        break;
    case 14: {  // epicycloid
        // All three coefficients are formed before any assignment, so b = 0 (from k) or a = 0
        // (from c) leaves X, Y and Z unchanged.
        const double k = rdiv(a + b, b), h = rdiv(a, 2 * b), c = rdiv(-4 * b * (a + b), a);
        X = (a + b) * cos(z) - b * cos(k * z);
        Y = (a + b) * sin(z) - b * sin(k * z);
        Z = c * (i * cos(h * z));
        break;
    }
    case 15:  // henneberg
        X = z + pw(sinh(z), 3);
        Y = cosh(z) + cosh(3.0 * z);
        Z = cosh(2.0 * z);
        break;
    case 16:
    case 17: {  // hypocycloidinvolute, hypocycloid: a and b from the boxes, halved and doubled
        // Both boxes must hold a number; otherwise the member ends before the parameters or any
        // coordinate change.
        if (!m_boxes.ta || !m_boxes.tb)
            throw StepFailure{};
        // Writes through to the window's parameters, so the halved a and doubled b persist after
        // the evaluation; e.g. ta = 3 and tb = 0.5 give a = 1.5 and b = 1. The float store rounds
        // both to single precision.
        m_params.a = static_cast<float>(*m_boxes.ta / 2);
        m_params.b = static_cast<float>(2 * *m_boxes.tb);
        // Reloads the locals from the rounded floats, so the formulas below use exactly what was
        // stored.
        a = m_params.a;
        b = m_params.b;
        if (m_member == 16) {
            // With b = 0 the first rdiv throws after the parameters were already updated but
            // before X is assigned.
            const double k1 = rdiv(a, b), k2 = rdiv(a, 2 * b), ia = rdiv(1, a);
            const double c0 = a * a - 3 * a * b + 2 * b * b, c1 = -a * b + 2 * b * b, c2 = 4 * a * b - 4 * b * b;
            X = (c0 * cos(z) + c1 * cos(z - k1 * z) + c2 * cos(z - k2 * z)) * ia;
            Y = (c0 * sin(z) + c1 * sin(z - k1 * z) + c2 * sin(z - k2 * z)) * ia;
            Z = (2 * c0 * rdiv(1, a * a)) * i * (a * z - 2 * b * sin(k2 * z));
        } else {
            // The same coefficient order as member 14, with a - b in place of a + b.
            const double k = rdiv(a - b, b), h = rdiv(a, 2 * b), c = rdiv(-4 * (a - b) * b, a);
            X = (a - b) * cos(z) + b * cos(k * z);
            Y = (a - b) * sin(z) - b * sin(k * z);
            Z = c * (i * cos(h * z));
        }
        break;
    }
    case 18:  // jorgemeeks2
        X = a * log((z + 1.0) / (z - 1.0));
        Y = a * z / (pw(z, 2) - 1.0);
        Z = a * (pw(z, 2) + 1.0) / (pw(z, 2) - 1.0);
        break;
    case 19: {  // jorgemeeks3
        const double r3 = std::sqrt(3.0);
        const C q = 1.0 + z + pw(z, 2);
        X = (a / 18) * (4 * kPi * i + 3.0 * z / q - 4.0 * log(z - 1.0) + 2.0 * log(q));
        Y = -(a / 54) * i *
            (2 * r3 * kPi + 3.0 * (3.0 * z * (z + 1.0) - 4 * r3 * (pw(z, 3) - 1.0) * arctan((2.0 * z + 1.0) / r3)) /
                                (pw(z, 3) - 1.0));
        Z = a * (pw(z, 3) + 1.0) / (6.0 * (1.0 - pw(z, 3)));
        break;
    }
    case 20: {  // jorgemeeks4
        const C q = 1.0 + pw(z, 2);
        X = (3 * a * kPi / 16) * i +
            a * (2.0 * z - 3.0 * q * log(-1.0 + z) + 3.0 * q * log(1.0 + z)) / (16.0 * q);
        Y = -a * i * z / (8.0 * (pw(z, 2) - 1.0)) + (3 * a / 8) * i * arctan(z);
        Z = a * (1.0 + pw(z, 4)) / (8.0 * (1.0 - pw(z, 4)));
        break;
    }
    case 21: {  // jorgemeeksprime
        // The squared denominator is built once and shared by X and Y; Z divides by the same
        // square without the factor 2.
        const C d = 2.0 * pw(pw(z, n) - 1.0, 2);
        X = a * (1.0 - pw(z, 2 * n - 2)) / d;
        Y = a * i * (1.0 + pw(z, 2 * n - 2)) / d;
        Z = a * pw(z, n - 1) / pw(pw(z, n) - 1.0, 2);
        break;
    }
    case 22: {  // logspiral
        // The exponential is computed once and shared by all three coordinates.
        const C e = exp(b * z);
        X = a * e * cos(z);
        Y = a * e * sin(z);
        // X and Y are already stored, so b = 0 leaves only Z at its previous value.
        Z = rdiv(a * std::sqrt(1 + b * b), b) * i * e;
        break;
    }
    case 23:  // nephroid
        X = a * (3.0 * cos(z) - cos(3.0 * z));
        Y = a * (3.0 * sin(z) - sin(3.0 * z));
        Z = -6 * a * i * cos(z);
        break;
    case 24: {  // parabola
        // The root is shared by the logarithm and the product in Z.
        const C r = sqrt(1.0 + pw(z, 2));
        X = 2 * a * z;
        Y = a * pw(z, 2);
        Z = a * i * (z * r + log(z + r));
        break;
    }
    case 25:  // richmond: the second term of Y subtracted
        X = -1.0 / (2.0 * z) - over(pw(z, 2 * n + 1), 4 * n + 2);
        Y = -1.0 * i / (2.0 * z) - over(i * pw(z, 2 * n + 1), 4 * n + 2);
        Z = over(pw(z, n), n);
        break;
    case 26: {  // scherktowerprime
        // Shared denominator; none of these divisions uses rdiv, so no value of n ends this
        // member.
        const C d = 1.0 + pw(z, 2 * n);
        X = (1.0 - pw(z, 2 * n - 2)) / (2.0 * d);
        Y = i * (1.0 + pw(z, 2 * n - 2)) / (2.0 * d);
        Z = pw(z, n - 1) / d;
        break;
    }
    case 27:  // sc
        X = pw(z, 2);
        Y = pw(z, 3);
        Z = i * ((4.0 / 27) * inv(z) + z / 3.0) * sqrt(4.0 * pw(z, 2) + 9.0 * pw(z, 4));
        break;
    case 28:  // tractrix
        X = a * sin(z);
        Y = a * (cos(z) + log(tan(z / 2.0)));
        Z = a * i * (log(cos(z / 2.0)) + log(sin(z / 2.0)));
        break;
    // Unknown members store nothing, so the point repeats the coordinates left by the last
    // evaluation.
    default:
        break;
    }
}

void MinCurveEvaluator::operator()(double u, double v, GridPoint& p)
{
    // Swallows the failure so a stopped member still yields a point from whatever the state now
    // holds.
    try {
        run(make(u, v));
    } catch (const StepFailure&) {
    }
    // Each axis has its own bar: at 0 the real part, at 1000 the imaginary part, e.g. bar 250
    // gives 0.75 re + 0.25 im.
    p = {blend(m_state.x, m_bars.rx), blend(m_state.y, m_bars.ry), blend(m_state.z, m_bars.rz)};
}

}  // namespace viewer3d
