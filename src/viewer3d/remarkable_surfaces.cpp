/*
 * Holds the 36 remarkable surfaces with their parameter boxes, u and v ranges, zoom and x, y, z
 * captions, and evaluates them point by point. formulas() compiles each entry's captions once and
 * replaces an entry's three texts wholesale where kOverrides lists it. On every call,
 * RemarkableEvaluator picks that compiled triple, or lamePoint for entry 22. The evaluator keeps
 * the unscaled last point in m_raw, passes it in as the formulas' x, y, z and scales only the copy
 * it returns, by 2 zoom. remarkable_defaults supplies the a, b, c, d starting values, and
 * remarkable_entry maps a name, current or former, to its entry.
 */
#include "viewer3d/remarkable_surfaces.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "mathlib/trigo.h"
#include "viewer3d/caption_formula.h"

namespace viewer3d {

namespace {

using mathlib::kPi;

// Name, boxes shown, u range, v range, zoom, captions.
constexpr RemarkableSurface kSurfaces[] = {
    {"Ellipsoïde", 3, -kPi/2, kPi/2, -kPi, kPi, 1, {"x = a * Cos(u) * Cos(v)", "y = b * Cos(u) * Sin(v)", "z = c * Sin(u)"}},
    {"Alysséide", 1, 0, 3, -kPi, kPi, 1, {"x = a * u * Cos(v)", "y = a * u * Sin(v)", "z = a * HCos(u)"}},
    {"Surface de Möbius", 1, -kPi, kPi, -0.4, 0.4, 2, {"x = a * (Cos(u) + (v * Cos(u / 2) * Cos(u)))", "y = a * (Sin(u) + (v * Cos(u / 2) * Sin(u)))", "z = a * v * Sin(u / 2)"}},
    {"Astroidale", 1, -kPi, kPi, -kPi/2, kPi/2, 2, {"x = a * ((Cos(u) * Cos(v)) ^ 3)", "y = a * ((Sin(u) * Cos(v)) ^ 3)", "z = a * (Sin(v) ^ 3)"}},
    {"Pseudosphère", 1, -kPi, kPi, -kPi, kPi, 1, {"x = a * Cos(v) / HCos(u)", "y = a * Sin(v) / HCos(u)", "z = a * (u - HTan(u))"}},
    {"Berlingot", 1, -1.5, 1.5, -kPi, kPi, 1.5, {"x = a * (1 + u) * Cos(v) / 2", "y = a * (1 - u) * Sin(v) / 2", "z = a * u"}},
    {"Cyclide de Dupin", 4, 0, 2 * kPi, 0, 2 * kPi, 1, {"x = (d * (c - (a * Cos(u) * Cos(v))) + (b * b * Cos(u))) / (a - (c * Cos(u) * Cos(v)))", "y = b * Sin(u) * (a - (d * Cos(v))) / (a - (c * Cos(u) * Cos(v)))", "z = -b * Sin(v) * (d - (c * Cos(u))) / (a - (c * Cos(u) * Cos(v)))"}},
    {"Dôme de Bohème", 3, 0, 2 * kPi, 0, 2 * kPi, 1, {"x = a * Cos(u)", "y = b * Cos(v)", "z = (a * Sin(u)) + (b * Sin(v))"}},
    {"Boîte à oeufs", 2, -kPi, kPi, -kPi, kPi, 1, {"x = b * u", "y = b * v", "z = a * (Sin(u) + Sin(v))"}},
    {"Bonnet croisé", 1, 0, kPi, 0, kPi, 1, {"x = a * Sin(2 * u) * Cos(v)", "y = a * Sin(2 * u) * Sin(v)", "z = a * (Cos(2 * u) + ((Sin(u) * Cos(v)) ^ 2))"}},
    {"Bouteille de Klein", 3, 0, 2 * kPi, 0, 2 * kPi, 1, {"x = (a * (1 + Sin(u)) + ((c * (1 - (Cos(u) / 2))) * Cos(v))) * Cos(u)", "y = (b + ((c * (1 - (Cos(u) / 2))) * Cos(v))) * Sin(u)", "z = (c * (1 - (Cos(u) / 2))) * Sin(v)"}},
    {"Surface de Boy", 2, -kPi/2, kPi/2, 0, kPi, 1, {"x = a * (Cos(u) / (1 - (Sqr(2) * Sin(u) * Cos(u) * Sin(3 * v)))) * (((Sqr(2) / 3) * Cos(u) * Cos(2 * v)) + ((2 / 3) * Sin(u) * Cos(v)))", "y = a * (Cos(u) / (1 - (Sqr(2) * Sin(u) * Cos(u) * Sin(3 * v)))) * (((Sqr(2) / 3) * Cos(u) * Sin(2 * v)) - ((2 / 3) * Sin(u) * Sin(v)))", "z = b + (a * (Cos(u) / (1 - (Sqr(2) * Sin(u) * Cos(u) * Sin(3 * v)))) * Cos(u))"}},
    {"Surface de Cassini", 1, -2, 2, -2, 2, 1, {"x = a * Sqr(Cos(2 * u) + Sqr((b ^ 4) - (Sin(2 * u) ^ 2))) * Cos(u) * Cos(v)", "y = a * Sqr(Cos(2 * u) + Sqr((b ^ 4) - (Sin(2 * u) ^ 2))) * Sin(u) * Cos(v)", "z = Sqr((x * x) + (y * y)) * Sin(v)"}},
    {"Caténoïde", 1, -kPi, kPi, -kPi, kPi, 1, {"x = a * HCos(u) * Cos(v)", "y = a * HCos(u) * Sin(v)", "z = a * u"}},
    {"Tore", 2, -kPi, kPi, -kPi, kPi, 1, {"x = (a + (b * Cos(u))) * Cos(v)", "y = (a + (b * Cos(u))) * Sin(v)", "z = b * Sin(u)"}},
    {"Coin Conique", 1, -kPi, kPi, -kPi, kPi, 1, {"x = u", "y = u * Sin(v)", "z = a * Cos(v)"}},
    {"Cône elliptique", 2, -kPi, kPi, -kPi, kPi, 1, {"x = a * u * Cos(v)", "y = b * u * Sin(v)", "z = u"}},
    {"Coquillage", 4, -kPi, kPi, -kPi, kPi, 3, {"x = a * (1 - v / (2 * pi)) * Cos(d * v) * (1 + Cos(u)) + c * Cos(d * v)", "y = a * (1 - v / (2 * pi)) * Sin(d * v) * (1 + Cos(u)) + c * Sin(d * v)", "z = b * v / (2 * pi) + a * (1 - v / (2 * pi)) * Sin(u)"}},
    {"Trompette de Gabriel", 2, -kPi, kPi, -kPi, kPi, 1, {"x = a * u * Cos(v)", "y = b * u * Sin(v)", "z = a / u"}},
    {"Surface de Guimard", 3, -kPi, kPi, -kPi, kPi, 1, {"x = (((1 - u) * a) + (u * b)) * Cos(v)", "y = b * u * Sin(v)", "z = c * u * Sin(v) * Sin(v)"}},
    {"Hélicoïde", 1, -kPi, kPi, -kPi, kPi, 1, {"x = u * Cos(v)", "y = u * Sin(v)", "z = a * v"}},
    {"Surface de Lamé", 2, 0, 4 * kPi, 0, kPi/2, 1, {"x = a * ((Cos(u) * Cos(v)) ^ 1/b)", "y = a * ((Sin(u) * Cos(v)) ^ 1/b)", "z = a * (Sin(v) ^ 1/b)"}},
    {"Parapluie de Whitney", 1, -kPi, kPi, -kPi, kPi, 1, {"x = u", "y = a * u * v", "z = (a * v * v)"}},
    {"Conoïde de Plücker", 2, -kPi, kPi, -kPi, kPi, 1, {"x = u * Cos(v)", "y = u * Sin(v)", "z = a * Cos(b * v)"}},
    {"Surface Romaine", 1, 0, kPi, 0, kPi, 1, {"x = a * Sin(2 * u) * Cos(v)", "y = a * Sin(2 * u) * Sin(v)", "z = a * Sin(u) * Sin(u) * Sin(2 * v)"}},
    {"Surface de Scherk", 1, -3, 3, -3, 3, 1, {"x = u", "y = v", "z = Log(Cos(a * x) / Cos(a * y)) / a"}},
    {"Selle de singe", 2, 0, 1, -kPi, kPi, 1, {"x = a * u * Cos(v)", "y = a * u * Sin(v)", "z = a * (u ^ b) * Cos(b * v)"}},
    {"Serpentin", 3, 0, 2 * kPi, 0, 2 * kPi, 1, {"x = ((a + (b * Cos(u))) * Cos(v)) + (b * c * Sin(u) * Sin(v) / Sqr((a * a) + (b * b)))", "y = ((a + (b * Cos(u))) * Sin(v)) - (b * c * Sin(u) * Cos(v) / Sqr((a * a) + (b * b)))", "z = (c * v) + (b * a * Sin(u) / Sqr((a * a) + (b * b)))"}},
    {"Soucoupoide", 1, 0, 2 * kPi, 0, kPi, 1, {"x = a * Cos(u) * Cos(v)", "y = a * Cos(u) * Sin(v)", "z = a * (Sin(u) ^ 3)"}},
    {"Surface de Kuen", 1, -3 * kPi/2, 3 * kPi/2, 0.05 - kPi, kPi - 0.05, 1, {"x = 2 * (Cos(u) + u * Sin(u)) * Sin(v) / (1 + u * u * Sin(v) * Sin(v))", "y = 2 * (Sin(u) - u * Cos(u)) * Sin(v) / (1 + u * u * Sin(v) * Sin(v))", "z =(Log(Tan(v / 2)) + 2 * Cos(v)) / (1 + u * u * Sin(v) * Sin(v))"}},
    {"Surface d'Enneper", 0, -2, 2, -2, 2, 1, {"x = u - (u * u * u / 3) + u * v * v", "y = v - (v * v * v / 3) + u * u * v", "z = u * u - v * v"}},
    {"Huit", 0, -kPi, kPi, -kPi/2, kPi/2, 1, {"x = Cos(u) * Sin(2 * v)", "y = Sin(u) * Sin(2 * v)", "z = Sin(v)"}},
    {"Paraboloïde elliptique", 3, -kPi/2, kPi/2, -kPi/2, kPi/2, 1, {"x = a * u * Cos(v)", "y = b * u * Sin(v)", "z = c * u * u"}},
    {"Paraboloïde hyperbolique", 3, -kPi/2, kPi/2, -kPi/2, kPi/2, 1, {"x = a * u * HCos(v + 0)", "y = b * u * HSin(v + 0)", "z = c * u * u"}},
    {"Hyperboloïde à une nappe", 3, -kPi, kPi, -kPi, kPi, 1, {"x = a * HCos(u + 0) * Cos(v)", "y = b * HCos(u + 0) * Sin(v)", "z = c * HSin(u + 0)"}},
    {"Hyperboloïde à 2 nappes", 3, -kPi, kPi, -kPi, kPi, 1, {"x = a * HSin(u + 0) * Cos(v)", "y = b * HSin(u + 0) * Sin(v)", "z = c * HCos(u + 0)"}},
};
// formulas(), its table size of 37 and the evaluator's 1..36 check all assume exactly this count.
static_assert(std::size(kSurfaces) == 36);

// The entries whose evaluation is not what their captions read, in caption notation.
// Entry 22 is computed by lamePoint().
struct Override {
    // 1-based entry number, used directly as the row index of formulas().
    int entry;
    std::array<const char*, 3> xyz;
};
// Applied after the captions in formulas(), so a listed entry has all three of its formulas
// replaced; each entry here must lie in 1..36, as the table index is not checked.
constexpr Override kOverrides[] = {
    {2, {"a * u * Cos(v)", "a * u * Sin(v)", "a * HCos(u) - 2"}},
    {8, {"a * Cos(u)", "b * Cos(v) + a * Sin(u)", "c * Sin(v)"}},
    {11,
     {"0.8 * (a * (1 + Sin(u)) + c * (1 - Cos(u) / 2) * Cos(v)) * Cos(u)",
      "0.8 * (b + c * (1 - Cos(u) / 2) * Cos(v)) * Sin(u)", "0.8 * c * (1 - Cos(u) / 2) * Sin(v)"}},
    {12,
     {"1.2 * a * (Cos(u) / (1 - Sqr(2) * Sin(u) * Cos(u) * Sin(3 * v))) * (Sqr(2) / 3 * Cos(u) * Cos(2 * v) + 2 / 3 * "
      "Sin(u) * Cos(v))",
      "1.2 * a * (Cos(u) / (1 - Sqr(2) * Sin(u) * Cos(u) * Sin(3 * v))) * (Sqr(2) / 3 * Cos(u) * Sin(2 * v) - 2 / 3 * "
      "Sin(u) * Sin(v))",
      "b + 1.2 * a * (Cos(u) / (1 - Sqr(2) * Sin(u) * Cos(u) * Sin(3 * v))) * Cos(u)"}},
    {13, {"u", "v", "(((u + a) ^ 2 + v ^ 2) * ((u - a) ^ 2 + v ^ 2)) ^ 0.25"}},
    {19, {"a * u * Cos(v) / 2", "b * u * Sin(v) / 2", "a / (2 * u)"}},
    {21, {"u * Cos(v) / 2", "u * Sin(v) / 2", "a * v / 2"}},
    {23, {"u / 2", "a * u * v / 2", "a * v ^ 2 / 2 - 2"}},
    {24, {"u * Cos(v) / 2", "u * Sin(v) / 2", "a * Cos(b * v) / 2"}},
    {26, {"u / 2", "v / 2", "Log(Cos(a * x) / Cos(a * y)) / (2 * a)"}},
    {28,
     {"((a + (b * Cos(u))) * Cos(v)) + (b * c * Sin(u) * Sin(v) / Sqr((a * a) + (b * b)))",
      "((a + (b * Cos(u))) * Sin(v)) - (b * c * Sin(u) * Cos(v) / Sqr((a * a) + (b * b)))",
      "c * v - 2 + a * b * Sin(u) / Sqr(a ^ 2 + b ^ 2)"}},
    {30,
     {"2 * a * (Cos(u) + u * Sin(u)) * Sin(v) / (1 + u * u * Sin(v) * Sin(v))",
      "2 * a * (Sin(u) - u * Cos(u)) * Sin(v) / (1 + u * u * Sin(v) * Sin(v))",
      "(Log(Tan(v / 2)) + 2 * Cos(v)) / (1 + u * u * Sin(v) * Sin(v))"}},
    {31, {"(u - u ^ 3 / 3 + u * v ^ 2) / 2", "(v - v ^ 3 / 3 + u ^ 2 * v) / 2", "(u ^ 2 - v ^ 2) / 2"}},
    {34, {"u", "v", "c * (a ^ 2 * u ^ 2 - b ^ 2 * v ^ 2)"}},
    {35, {"a * HCos(u) * Cos(v) / 2", "b * HCos(u) * Sin(v) / 2", "c * HSin(u) / 2"}},
    {36, {"a * HSin(u) * Cos(v) / 2", "b * HSin(u) * Sin(v) / 2", "c * HCos(u) / 2"}},
};

// The position of Surface de Lamé in kSurfaces; operator() sends this entry to lamePoint instead
// of to compiled formulas.
constexpr int kLame = 22;

using Formulas = std::array<std::optional<CaptionFormula>, 3>;

// Compiled once: the override where an entry has one, else its captions.
const std::array<Formulas, 37>& formulas()
{
    // A function-local static: built on the first call, thread-safe by the language rules, and
    // shared by every later call. Row 0 stays empty so that row numbers equal entry numbers.
    static const std::array<Formulas, 37> table = [] {
        std::array<Formulas, 37> t{};
        for (int e = 1; e <= 36; ++e)
            for (std::size_t k = 0; k < 3; ++k)
                t[static_cast<std::size_t>(e)][k] = CaptionFormula::compile(kSurfaces[e - 1].captions[k]);
        // This second pass lets an override overwrite the caption formulas it replaces.
        for (const Override& o : kOverrides)
            for (std::size_t k = 0; k < 3; ++k)
                t[static_cast<std::size_t>(o.entry)][k] = CaptionFormula::compile(o.xyz[k]);
        return t;
    }();
    return table;
}

// Lamé: the quarter turn q of u picks the signs; outside quarters 1..8 every sign is 0.
void lamePoint(double u, double v, double a, double b, GridPoint& raw)
{
    // One row per quarter turn of u, quarter 1 first; with the entry's u range of 0..4 pi, the
    // eight quarters cover every u except the end value.
    constexpr int kSigns[8][3] = {{1, 1, 1},  {1, 1, -1},  {1, -1, 1},  {-1, 1, 1},
                                  {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}, {-1, -1, -1}};
    // q numbers the quarter turn from 1: u = 3 pi / 4 gives floor(1.5) + 1 = 2.
    const double q = std::floor(2 * u / kPi) + 1;
    // theta is u within its quarter, in [0, pi/2) up to rounding, so its cosine and sine are not
    // negative and the row of signs restores the octant. u = 3 pi / 4 gives theta = pi / 4 and
    // signs (1, 1, -1).
    const double theta = u - (q - 1) * kPi / 2;
    // u = 4 pi gives q = 9, and u below 0 gives q below 1; the signs then stay 0, so every
    // coordinate written there is 0.
    int s[3] = {0, 0, 0};
    if (q >= 1 && q <= 8)
        for (int k = 0; k < 3; ++k)
            s[k] = kSigns[static_cast<int>(q) - 1][k];
    const auto coord = [&](double base, int sign, double& out) {
        // A zero b, or a missing (NaN) a or b, writes nothing, so the coordinate keeps m_raw's
        // previous value.
        if (b == 0 || !std::isfinite(a) || !std::isfinite(b))
            return;
        // Exponent 2 / b: the default b = 1.1 gives about 1.818.
        const double e = 2 / b;
        // The same refusals as steps::pw: a fractional power of a negative base, and 0 to a
        // negative power.
        if ((base < 0 && e != std::floor(e)) || (base == 0 && e < 0))
            return;
        // With a = 1, b = 1.1, u = pi / 4 and v = 0, x is 2 * 1 * 1 * 0.7071^1.818, about 1.065,
        // before the evaluator's scale.
        const double r = 2 * a * sign * std::pow(base, e);
        // An overflowing power is dropped like a refused one.
        if (std::isfinite(r))
            out = r;
    };
    coord(std::cos(theta) * std::cos(v), s[0], raw.x);
    coord(std::sin(theta) * std::cos(v), s[1], raw.y);
    coord(std::sin(v), s[2], raw.z);
}

}  // namespace

// A view of the static table, valid for the whole program.
std::span<const RemarkableSurface> remarkable_surfaces() { return kSurfaces; }

int remarkable_entry(std::string_view text)
{
    // Names as they were written before their tréma and umlaut were mended: a name typed or
    // kept that way still finds its entry.
    constexpr std::pair<std::string_view, int> kFormerNames[] = {
        {"Ellipsoide", 1}, {"Caténoide", 14}, {"Hélicoide", 21}, {"Conoide de Plucker", 24}};
    // Current names are tried first, exact and case-sensitive, so a former spelling only matters
    // when no current name matches it.
    for (std::size_t i = 0; i < std::size(kSurfaces); ++i)
        if (kSurfaces[i].name == text)
            return static_cast<int>(i) + 1;
    for (const auto& [name, entry] : kFormerNames)
        if (name == text)
            return entry;
    // 0 means no entry; the evaluator also maps 0 to nothing to compute.
    return 0;
}

std::array<double, 4> remarkable_defaults(int e)
{
    // The order is a, b, c, d; an entry that no test below names, including any number below 1,
    // keeps these values.
    std::array<double, 4> p{1, 0.5, 2, -4};
    // The bindings are references into p, so each assignment below changes the returned array.
    auto& [a, b, c, d] = p;
    // Entry 7 replaces all four values, d included; the other tests change only the members they
    // name.
    if (e == 7)
        p = {1.5, 1.1, 0.7, 0.5};
    if (e == 8)
        a = 1.5, b = 0.3, c = 0.5;
    if (e == 11)
        a = 1.5, b = 0.5, c = 1;
    if (e == 12)
        b = -1.5;
    if (e == 13)
        a = 1, b = 1;
    if (e == 15)
        a = 1.5, b = 0.5;
    if (e == 18)
        a = 0.2, b = 1, c = 0.1, d = 2;
    if (e == 20)
        a = b = c = 1;
    if (e == 22)
        a = 1, b = 1.1;
    if (e == 24)
        a = 1, b = 3;
    if (e == 26)
        a = 0.5;
    if (e == 27)
        a = 1, b = 3;
    if (e == 28)
        a = 1, b = 0.5, c = 0.5;
    // Covers 32..36 and any larger number, and runs before the tests for 34 and 35, which then
    // change one value each: entry 34 ends as (0.5, 1, 1, -4) and entry 35 as (1, 0.5, 1, -4).
    if (e > 31)
        a = b = c = 1;
    if (e == 34)
        a = 0.5;
    if (e == 35)
        b = 0.5;
    return p;
}

// An entry outside 1..36 becomes 0, for which operator() computes nothing. The scale is twice the
// zoom: zoom 1 gives 2 and zoom 2 gives 4.
RemarkableEvaluator::RemarkableEvaluator(int entry, const std::array<std::optional<double>, 4>& params, double zoom)
    : m_entry(entry >= 1 && entry <= 36 ? entry : 0), m_scale(2 * zoom)
{
    // A parameter not given becomes NaN; lamePoint then writes no coordinate at all.
    for (std::size_t k = 0; k < 4; ++k)
        m_params[k] = params[k].value_or(std::numeric_limits<double>::quiet_NaN());
}

// Not const: m_raw holds the last unscaled point between calls, so a coordinate that is not
// written repeats the previous point's value, and results depend on the order of calls.
void RemarkableEvaluator::operator()(double u, double v, GridPoint& p)
{
    if (m_entry == kLame) {
        lamePoint(u, v, m_params[0], m_params[1], m_raw);
    } else if (m_entry != 0) {
        // The variable list gives, in this order, u, v, a, b, c, d and m_raw's x, y, z, which the
        // Scherk formula for z reads; m_raw's coordinates are also the outputs.
        writeCoordinates(formulas()[static_cast<std::size_t>(m_entry)],
                         {u, v, m_params[0], m_params[1], m_params[2], m_params[3], m_raw.x, m_raw.y, m_raw.z},
                         m_raw.x, m_raw.y, m_raw.z);
    }
    // Only the returned point is scaled; m_raw stays unscaled, so a carried-over coordinate is not
    // multiplied again on the next call.
    p.x = m_raw.x * m_scale;
    p.y = m_raw.y * m_scale;
    p.z = m_raw.z * m_scale;
}

}  // namespace viewer3d
