// Planet positions from the VSOP87 series, version D: heliocentric ecliptic longitude,
// latitude and radius referred to the equinox of date (Bretagnon & Francou 1988).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/vsop_table.h"

namespace astronomy {

// In the order of shell::VsopTable::first_term.
enum class Body { Earth, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune };
inline constexpr int kBodyCount = 8;

// A position: longitude and latitude in degrees, radius in astronomical units.
struct Lbr {
    double lDeg = 0;
    double bDeg = 0;
    double rAu = 0;
};

// One series term A * t^power * cos(B + C * t), t in Julian millennia from J2000.0.
struct SeriesTerm {
    char variable = 'l';  // 'l', 'b' or 'r'
    int power = 0;
    double a = 0, b = 0, c = 0;  // rad or AU; rad; rad per millennium
};

// The terms of the eight bodies, grouped for evaluation. Built once from the loaded table
// (or, in tests, from full-precision terms); evaluation does no text conversion.
class VsopSeries {
public:
    VsopSeries() = default;
    // Each body takes the run of rows from its first_term while the code stays the body's;
    // a body whose first_term is -1 (or out of the table) has no series.
    explicit VsopSeries(const shell::VsopTable& table);

    // Replaces a body's terms; rows with a variable other than l, b, r are ignored.
    void setTerms(Body body, const std::vector<SeriesTerm>& terms);

    bool has(Body body) const { return m_bodies[index(body)].present; }
    // Number of terms evaluated for a body.
    std::size_t termCount(Body body) const;

    // Heliocentric position at `jd` (dynamical time): the sums in radians and AU, converted
    // to degrees, the longitude reduced to 0 <= L < 360. Empty without the body's series.
    std::optional<Lbr> heliocentric(Body body, double jd) const;

    // The raw sums (radians, AU), unreduced.
    std::optional<Lbr> sumsRad(Body body, double jd) const;

private:
    struct PowerGroup {
        int power = 0;
        std::vector<double> a, b, c;  // parallel arrays for a tight loop
    };
    struct BodySeries {
        bool present = false;
        std::size_t terms = 0;
        std::array<std::vector<PowerGroup>, 3> variables;  // l, b, r
    };
    static std::size_t index(Body body) { return static_cast<std::size_t>(body); }

    std::array<BodySeries, kBodyCount> m_bodies;
};

// The two-letter code of a body in the terms table ("EA", "ME", ...).
std::string_view bodyCode(Body body);

// The body named "MERCURY" .. "NEPTUNE" or "EARTH" (trimmed, any case); empty otherwise.
std::optional<Body> bodyFromName(std::string_view name);

// Longitude in degrees reduced to 0 <= L < 360.
double reduceDegrees(double lDeg);

// Heliocentric position of a body (the vsop_earth, vsop_mercury ... routines).
std::optional<Lbr> vsop_body(const VsopSeries& series, Body body, double jd);

// The Sun seen from the Earth's centre: Earth's longitude + 180 (reduced), latitude negated,
// same radius. Empty without the Earth's series.
std::optional<Lbr> vsop_sun(const VsopSeries& series, double jd);

// The position text "L|B|R": each number in the general number format (15 digits) with
// `decimalSep` as separator.
std::string lbr_text(const Lbr& position, char decimalSep = '.');

// The position text of "SUN", "MERCURY" .. "NEPTUNE" (name trimmed, any case) with "." as
// separator; empty for another name or a body without series.
std::optional<std::string> planet_lbr(const VsopSeries& series, std::string_view name, double jd);

// One field of a position text: "L", "X", "RA" the first; "B", "Y", "DECL" the second; "R",
// "Z", "DIST" the third. `key` is upper-cased in place. A field is read as a leading number
// with "." (a field not starting with a number gives 0). Empty for another key or a text
// with fewer than two "|".
std::optional<double> lbr_field(std::string& key, std::string_view text);

}  // namespace astronomy
