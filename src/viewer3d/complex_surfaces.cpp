/*
 * Offers a subset of the remarkable surfaces, chosen by slot, reusing their names and captions
 * with u and v written as s and t, and supplies each one's default parameters. The evaluator
 * builds complex s and t from u, v and the mean of the three blend bars, computes X, Y and Z as
 * three separate statements so one failed coordinate keeps its previous value, and blends each
 * coordinate by its own bar. Slot numbers are 1-based positions in remarkable_surfaces() and must
 * match the evaluator's switch cases.
 */
#include "viewer3d/complex_surfaces.h"

#include <string>
#include <vector>

#include "mathlib/trigo.h"
#include "viewer3d/remarkable_surfaces.h"

namespace viewer3d {

namespace {

using mathlib::kPi;
using namespace cx;

// Slot and boxes shown, in list order.
constexpr std::pair<int, int> kOffered[] = {
    {1, 3},  {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 4},  {8, 3},  {9, 2},  {10, 1}, {11, 3},
    {14, 1}, {15, 2}, {16, 1}, {17, 2}, {18, 4}, {19, 2}, {20, 3}, {21, 1}, {23, 1}, {24, 2}, {25, 1},
    {26, 1}, {27, 2}, {29, 1}, {31, 0}, {32, 0}, {33, 3}, {34, 3}, {35, 3}, {36, 3},
};

// The remarkable surfaces' captions with u read as s and v as t (no function name holds
// either letter).
std::string renamed(std::string_view caption)
{
    // Every u and v in the whole caption is swapped, including the left-hand side, e.g. "Cos(u)"
    // becomes "Cos(s)".
    std::string s(caption);
    for (char& c : s)
        if (c == 'u')
            c = 's';
        else if (c == 'v')
            c = 't';
    return s;
}

// texts owns the renamed captions; entries is built from them afterwards.
struct Tables {
    std::vector<std::array<std::string, 3>> texts;
    std::vector<ComplexSurface> entries;
};

const Tables& tables()
{
    // Built once on first use (a function-local static, initialised thread-safely), then shared by
    // every caller.
    static const Tables t = [] {
        Tables r;
        // The texts are all built, and never resized afterwards, before any entry is made from
        // them, so the strings the entries take stay at fixed addresses.
        r.texts.reserve(std::size(kOffered));
        for (const auto& [slot, shown] : kOffered) {
            const auto& caps = remarkable_surfaces()[static_cast<std::size_t>(slot - 1)].captions;
            r.texts.push_back({renamed(caps[0]), renamed(caps[1]), renamed(caps[2])});
        }
        for (std::size_t k = 0; k < std::size(kOffered); ++k)
            r.entries.push_back({kOffered[k].first, kOffered[k].second,
                                 {r.texts[k][0], r.texts[k][1], r.texts[k][2]}});
        return r;
    }();
    return t;
}

// Slots absent from kOffered, such as 12, 13, 22, 28 and 30, give false.
bool offered(int slot)
{
    for (const auto& o : kOffered)
        if (o.first == slot)
            return true;
    return false;
}

}  // namespace

std::span<const ComplexSurface> complex_surfaces() { return tables().entries; }

std::string_view complex_surface_name(int slot)
{
    // Returns an empty view for a slot that is not offered, so the caller can test for emptiness.
    if (!offered(slot))
        return {};
    return remarkable_surfaces()[static_cast<std::size_t>(slot - 1)].name;
}

// Compares only against offered slots, returning the first slot whose name matches exactly, or 0.
int complex_surface_slot(std::string_view text)
{
    for (const auto& o : kOffered)
        if (complex_surface_name(o.first) == text)
            return o.first;
    return 0;
}

std::array<double, 4> complex_surface_defaults(int e)
{
    // The common defaults a, b, c, d; the ifs below override parts of them in order, so a later
    // one wins.
    std::array<double, 4> p{1, 0.5, 2, -4};
    auto& [a, b, c, d] = p;
    if (e == 7)
        p = {2, 2, 5, 1};
    if (e == 8)
        a = 1, b = 0.5, c = 1;
    if (e == 9)
        a = 1, b = 1;
    if (e == 11)
        a = 1.5, b = 0.5, c = 1;
    if (e == 15)
        a = 1.5, b = 0.5;
    if (e == 18)
        a = 0.2, b = 1, c = 0.1, d = 2;
    if (e == 20)
        a = b = c = 1;
    if (e == 24)
        a = 1, b = 3;
    if (e == 26)
        a = 0.5;
    if (e == 27)
        a = 1, b = 3;
    // Covers slots 32 to 36; the two tests after it then adjust one value, e.g. slot 34 ends as
    // {0.5, 1, 1, -4}.
    if (e > 31)
        a = b = c = 1;
    if (e == 34)
        a = 0.5;
    if (e == 35)
        b = 0.5;
    return p;
}

// A slot that is not offered becomes 0, which hits the default case and leaves the coordinates
// unchanged.
ComplexSurfaceEvaluator::ComplexSurfaceEvaluator(int slot, const std::array<float, 4>& params, BlendBars bars)
    : m_slot(offered(slot) ? slot : 0), m_params(params), m_bars(bars)
{
}

void ComplexSurfaceEvaluator::operator()(double u, double v, GridPoint& p)
{
    // The mean of the three bars scaled to 0..1 decides how u and v split into real and imaginary
    // parts: bars all at 1000 give s = u, all at 0 give s = i u, all at 500 give s = 0.5 u + 0.5 u
    // i.
    const double k = (m_bars.rx + m_bars.ry + m_bars.rz) / 3000.0;
    const C s = make(k * u, (1 - k) * u);
    const C t = make(k * v, (1 - k) * v);
    const double a = m_params[0], b = m_params[1], c = m_params[2], d = m_params[3];
    // Single-precision copies for fmul, whose product throws when it overflows a float.
    const float fa = m_params[0], fb = m_params[1];
    // These alias the evaluator's own fields, so a coordinate whose statement fails keeps the
    // value from the previous call.
    C& X = m_x;
    C& Y = m_y;
    C& Z = m_z;
    // Each coordinate runs as its own statement, so a failure in one leaves the other two
    // computed.
    const auto xyz = [&](auto fx, auto fy, auto fz) {
        statement(X, fx);
        statement(Y, fy);
        statement(Z, fz);
    };
    switch (m_slot) {
    case 1:
        xyz([&] { return a * cos(s) * cos(t); }, [&] { return b * cos(s) * sin(t); }, [&] { return c * sin(s); });
        break;
    case 2:
        xyz([&] { return a * s * cos(t); }, [&] { return a * s * sin(t); }, [&] { return a * cosh(s); });
        break;
    case 3:
        xyz([&] { return a * (cos(s) + t * cos(s / 2.0) * cos(s)); },
            [&] { return a * (sin(s) + t * cos(s / 2.0) * sin(s)); }, [&] { return a * t * sin(s / 2.0); });
        break;
    case 4:
        xyz([&] { return a * pw(cos(s) * cos(t), 3); }, [&] { return a * pw(sin(s) * cos(t), 3); },
            [&] { return a * pw(sin(t), 3); });
        break;
    case 5:
        xyz([&] { return a * cos(t) / cosh(s); }, [&] { return a * sin(t) / cosh(s); }, [&] { return a * (s - tanh(s)); });
        break;
    case 6:  // no halving, and s - 1 in place of 1 - s
        xyz([&] { return a * (1.0 + s) * cos(t); }, [&] { return a * (s - 1.0) * sin(t); }, [&] { return a * s; });
        break;
    case 7: {  // the caption's z with the opposite sign
        const C cc = cos(s) * cos(t);
        const C den = c * cc - a;
        // fmul(fb, fb) throws only for X, leaving Y and Z to be computed as usual.
        xyz([&] { return (d * (a * cc - c) + fmul(fb, fb) * cos(s)) / den; },
            [&] { return b * sin(s) * (d * cos(t) - a) / den; }, [&] { return b * sin(t) * (c * cos(s) - d) / den; });
        break;
    }
    case 8:
        xyz([&] { return a * cos(s); }, [&] { return b * cos(t) + a * sin(s); }, [&] { return c * sin(t); });
        break;
    case 9:
        xyz([&] { return b * s; }, [&] { return b * t; }, [&] { return a * (sin(s) + sin(t)); });
        break;
    case 10:
        xyz([&] { return a * sin(2.0 * s) * cos(t); }, [&] { return a * sin(2.0 * s) * sin(t); },
            [&] { return a * (cos(2.0 * s) + pw(sin(s) * cos(t), 2) - 2.0); });
        break;
    case 11: {
        const C kk = c * (cos(s) / 2.0 - 1.0);
        xyz([&] { return (a * (1.0 + sin(s)) + kk * cos(t)) * cos(s); }, [&] { return (b + kk * cos(t)) * sin(s); },
            [&] { return kk * sin(t); });
        break;
    }
    case 14:
        xyz([&] { return a * cosh(s) * cos(t); }, [&] { return a * cosh(s) * sin(t); }, [&] { return a * s; });
        break;
    case 15:
        xyz([&] { return (a + b * cos(s)) * cos(t); }, [&] { return (a + b * cos(s)) * sin(t); }, [&] { return b * sin(s); });
        break;
    case 16:
        xyz([&] { return a * s; }, [&] { return s * sin(t); }, [&] { return cos(t); });
        break;
    case 17:
        xyz([&] { return a * s * cos(t); }, [&] { return b * s * sin(t); }, [&] { return a * s; });
        break;
    case 18: {  // the captions' factor 1 - t/(2 pi) is t/(2 pi) - 1
        const double twoPiInv = 1 / (2 * kPi);
        const C w = t * twoPiInv - 1.0;
        xyz([&] { return a * w * cos(d * t) * (1.0 + cos(s)) + c * cos(d * t); },
            [&] { return a * w * sin(d * t) * (1.0 + cos(s)) + c * sin(d * t); },
            [&] { return b * t * twoPiInv + a * w * sin(s); });
        break;
    }
    case 19:
        xyz([&] { return a * s * cos(t); }, [&] { return b * s * sin(t); }, [&] { return inv(s) * a; });
        break;
    case 20:
        xyz([&] { return ((1.0 - s) * a + s * b) * cos(t); }, [&] { return b * s * sin(t); },
            [&] { return c * s * sin(t) * sin(t); });
        break;
    case 21:
        xyz([&] { return s * cos(t); }, [&] { return s * sin(t); }, [&] { return a * t; });
        break;
    case 23:
        xyz([&] { return t; }, [&] { return a * s * t; }, [&] { return a * pw(s, 2); });
        break;
    case 24:
        xyz([&] { return s * cos(t); }, [&] { return s * sin(t); }, [&] { return a * cos(b * t); });
        break;
    case 25:
        xyz([&] { return a * sin(2.0 * s) * cos(t); }, [&] { return a * sin(2.0 * s) * sin(t); },
            [&] { return a * sin(s) * sin(s) * sin(2.0 * t); });
        break;
    case 26:  // z = Log(Cos(a X) / Cos(a Y)) / a with X = s and Y = t; a = 0 fails
        // The rdiv throws after X and Y are stored, so with a = 0 only Z keeps its old value.
        xyz([&] { return s; }, [&] { return t; }, [&] { return log(cos(a * s) / cos(a * t)) * rdiv(1, a); });
        break;
    case 27:
        xyz([&] { return a * s * cos(t); }, [&] { return a * s * sin(t); }, [&] { return a * pw(s, b) * cos(b * t); });
        break;
    case 29:
        xyz([&] { return a * cos(s) * cos(t); }, [&] { return a * cos(s) * sin(t); }, [&] { return a * pw(sin(s), 3); });
        break;
    case 31:
        xyz([&] { return s - (s * s * s / 3.0) + s * t * t; }, [&] { return t - (t * t * t / 3.0) + s * s * t; },
            [&] { return s * s - t * t; });
        break;
    case 32:
        xyz([&] { return cos(s) * sin(2.0 * t); }, [&] { return sin(s) * sin(2.0 * t); }, [&] { return sin(t); });
        break;
    case 33:
        xyz([&] { return a * s * cos(t); }, [&] { return b * s * sin(t); }, [&] { return c * s * s; });
        break;
    case 34:
        xyz([&] { return s; }, [&] { return t; },
            [&] { return c * (fmul(fa, fa) * pw(s, 2) - fmul(fb, fb) * pw(t, 2)); });
        break;
    case 35:
        xyz([&] { return a * cosh(s + 0.0) * cos(t); }, [&] { return b * cosh(s + 0.0) * sin(t); },
            [&] { return c * sinh(s + 0.0); });
        break;
    case 36:
        xyz([&] { return a * sinh(s + 0.0) * cos(t); }, [&] { return b * sinh(s + 0.0) * sin(t); },
            [&] { return c * cosh(s + 0.0); });
        break;
    default:
        break;
    }
    // Unlike s and t, each axis is blended by its own bar rather than by the mean.
    p = {blend(X, m_bars.rx), blend(Y, m_bars.ry), blend(Z, m_bars.rz)};
}

}  // namespace viewer3d
