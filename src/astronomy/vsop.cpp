/*
 * Evaluates VSOP87 series for the eight bodies. The constructor copies each body's run of table
 * rows into setTerms, which sorts the terms by variable (l, b, r) and by power into parallel
 * arrays. sumsRad adds A·cos(B + C·t) within each group and scales the group by t^power, where t
 * is Julian millennia from J2000. heliocentric converts the result to degrees, and vsop_sun
 * derives the Sun from the Earth. planet_lbr writes a position as "L|B|R" text, and lbr_field
 * reads one field back.
 */
#include "astronomy/vsop.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "platform/numtext.h"
#include "platform/text_util.h"

namespace astronomy {

namespace {
// Julian day of J2000.0 and days per Julian millennium, which together give the series time t.
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerMillennium = 365250.0;
constexpr double kDegPerRad = 180.0 / std::numbers::pi;

// Both arrays are in Body order, so an index k converts directly to Body.
constexpr std::array<std::string_view, kBodyCount> kCodes{"EA", "ME", "VE", "MA", "JU", "SA", "UR", "NE"};
constexpr std::array<std::string_view, kBodyCount> kNames{"EARTH",  "MERCURY", "VENUS",  "MARS",
                                                          "JUPITER", "SATURN", "URANUS", "NEPTUNE"};

// Slot of a variable in BodySeries::variables; any other letter gives -1, and setTerms skips that
// row.
int variableIndex(char v)
{
    switch (v) {
    case 'l': return 0;
    case 'b': return 1;
    case 'r': return 2;
    default: return -1;
    }
}

// The unsigned char cast keeps toupper away from negative values.
std::string trimUpper(std::string_view text)
{
    std::string s(platform::trimmed(text, " \t"));
    for (char& ch : s)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}
}  // namespace

VsopSeries::VsopSeries(const shell::VsopTable& table)
{
    // A negative or out-of-range first_term leaves the body without a series. The run stops at the
    // first row with another code, so a body's rows must be contiguous; a run of zero rows still
    // marks the body present, with sums of 0.
    for (int k = 0; k < kBodyCount; ++k) {
        const int first = table.first_term[static_cast<std::size_t>(k)];
        if (first < 0 || static_cast<std::size_t>(first) >= table.terms.size())
            continue;
        std::vector<SeriesTerm> terms;
        for (std::size_t i = static_cast<std::size_t>(first);
             i < table.terms.size() && table.terms[i].code == kCodes[static_cast<std::size_t>(k)]; ++i) {
            const shell::VsopTerm& t = table.terms[i];
            terms.push_back({t.variable, t.power, t.a, t.b, t.c});
        }
        setTerms(static_cast<Body>(k), terms);
    }
}

void VsopSeries::setTerms(Body body, const std::vector<SeriesTerm>& terms)
{
    // The whole body is replaced and marked present, even if every row is skipped.
    BodySeries s;
    s.present = true;
    for (const SeriesTerm& t : terms) {
        const int v = variableIndex(t.variable);
        if (v < 0)
            continue;
        auto& groups = s.variables[static_cast<std::size_t>(v)];
        // Finds the group with the same power; groups keep the order in which each power first
        // appears.
        auto g = std::find_if(groups.begin(), groups.end(), [&](const PowerGroup& p) { return p.power == t.power; });
        if (g == groups.end()) {
            groups.push_back(PowerGroup{t.power, {}, {}, {}});
            g = groups.end() - 1;
        }
        g->a.push_back(t.a);
        g->b.push_back(t.b);
        g->c.push_back(t.c);
        ++s.terms;
    }
    m_bodies[index(body)] = std::move(s);
}

std::size_t VsopSeries::termCount(Body body) const { return m_bodies[index(body)].terms; }

std::optional<Lbr> VsopSeries::sumsRad(Body body, double jd) const
{
    const BodySeries& s = m_bodies[index(body)];
    if (!s.present)
        return std::nullopt;
    // jd 2816795 (J2000 plus 365250 days) gives t = 1.
    const double t = (jd - kJ2000) / kDaysPerMillennium;
    double sums[3] = {0, 0, 0};
    for (std::size_t v = 0; v < 3; ++v) {
        for (const PowerGroup& g : s.variables[v]) {
            const std::size_t n = g.a.size();
            const double* a = g.a.data();
            const double* b = g.b.data();
            const double* c = g.c.data();
            double sum = 0;
            for (std::size_t i = 0; i < n; ++i)
                sum += a[i] * std::cos(b[i] + c[i] * t);
            // t^0 is 1, also for t = 0.
            sums[v] += g.power == 0 ? sum : sum * std::pow(t, g.power);
        }
    }
    return Lbr{sums[0], sums[1], sums[2]};
}

std::optional<Lbr> VsopSeries::heliocentric(Body body, double jd) const
{
    const auto raw = sumsRad(body, jd);
    if (!raw)
        return std::nullopt;
    // Here the fields still hold radians; only the longitude is reduced.
    return Lbr{reduceDegrees(raw->lDeg * kDegPerRad), raw->bDeg * kDegPerRad, raw->rAu};
}

std::string_view bodyCode(Body body) { return kCodes[static_cast<std::size_t>(body)]; }

std::optional<Body> bodyFromName(std::string_view name)
{
    const std::string n = trimUpper(name);
    for (int k = 0; k < kBodyCount; ++k)
        if (n == kNames[static_cast<std::size_t>(k)])
            return static_cast<Body>(k);
    return std::nullopt;
}

// NaN and infinities pass through unchanged. Examples: -30 gives 330, 725 gives 5, and -725 gives
// 355 because floor(-2.01) = -3.
double reduceDegrees(double lDeg)
{
    if (!std::isfinite(lDeg))
        return lDeg;
    double l = lDeg;
    if (std::abs(l) >= 360)
        l -= 360 * std::floor(l / 360);
    if (l < 0)
        l += 360;
    // A tiny negative sum plus 360 rounds to 360 itself: that is 0.
    if (l >= 360)
        l = 0;
    return l;
}

std::optional<Lbr> vsop_body(const VsopSeries& series, Body body, double jd) { return series.heliocentric(body, jd); }

std::optional<Lbr> vsop_sun(const VsopSeries& series, double jd)
{
    // With an Earth longitude of 100°, the Sun's is 280; the latitude changes sign and the radius
    // is the same.
    const auto raw = series.sumsRad(Body::Earth, jd);
    if (!raw)
        return std::nullopt;
    return Lbr{reduceDegrees(raw->lDeg * kDegPerRad + 180), -(raw->bDeg * kDegPerRad), raw->rAu};
}

std::string lbr_text(const Lbr& position, char decimalSep)
{
    return platform::formatNumber(position.lDeg, decimalSep) + "|" + platform::formatNumber(position.bDeg, decimalSep)
        + "|" + platform::formatNumber(position.rAu, decimalSep);
}

std::optional<std::string> planet_lbr(const VsopSeries& series, std::string_view name, double jd)
{
    std::optional<Lbr> p;
    // "SUN" is tested first because it is not a Body.
    if (trimUpper(name) == "SUN") {
        p = vsop_sun(series, jd);
    } else if (const auto body = bodyFromName(name)) {
        p = vsop_body(series, *body, jd);
    }
    if (!p)
        return std::nullopt;
    return lbr_text(*p, '.');
}

// The caller sees the upper-cased key.
std::optional<double> lbr_field(std::string& key, std::string_view text)
{
    for (char& ch : key)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    int field = -1;
    if (key == "L" || key == "X" || key == "RA")
        field = 0;
    else if (key == "B" || key == "Y" || key == "DECL")
        field = 1;
    else if (key == "R" || key == "Z" || key == "DIST")
        field = 2;
    if (field < 0)
        return std::nullopt;
    // The third field is everything after the second '|', so any further '|' ends up in that
    // field, and leadingNumber reads only its leading number.
    const auto p1 = text.find('|');
    if (p1 == std::string_view::npos)
        return std::nullopt;
    const auto p2 = text.find('|', p1 + 1);
    if (p2 == std::string_view::npos)
        return std::nullopt;
    std::string_view part;
    // For "12.5|-0.3|1.01" with key "B", the part is "-0.3".
    if (field == 0)
        part = text.substr(0, p1);
    else if (field == 1)
        part = text.substr(p1 + 1, p2 - p1 - 1);
    else
        part = text.substr(p2 + 1);
    return platform::leadingNumber(part);
}

}  // namespace astronomy
