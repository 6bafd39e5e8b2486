/*
 * Spreads the texts of one instant into the grid's boxes and reads such texts back. compute_grid
 * takes every place from one apparent_places call and renders each as a result line. affpl then
 * maps that line's fields to boxes by table and row. The ecliptic heads it keeps feed strip_point.
 */
#include "astronomy/ephemeris_grid.h"

#include <cmath>

#include "astronomy/apparent.h"
#include "astronomy/formats.h"
#include "platform/numtext.h"
#include "platform/text_util.h"

namespace astronomy {

namespace {

// degrees.minutes (minutes as hundredths) to decimal degrees, the sign kept.
double fromDegreesMinutes(double v)
{
    const double a = std::abs(v);
    // The fraction is read as minutes: 12.30 gives 12 + 0.30 × 100 / 60 = 12.5, and -12.30 gives
    // -12.5.
    const double result = std::floor(a) + (a - std::floor(a)) * 100.0 / 60.0;
    return v < 0 ? -result : result;
}

std::string replaceFirst(std::string_view text, std::string_view what, std::string_view by)
{
    const auto p = text.find(what);
    if (p == std::string_view::npos)
        return std::string(text);
    return std::string(text.substr(0, p)) + std::string(by) + std::string(text.substr(p + what.size()));
}

}  // namespace

std::vector<std::pair<int, std::string>> affpl(std::string_view text, int table, int row)
{
    std::string s(text);
    // erase(p, 3) removes "km" and the "*" that follows it in a distance text, before the loop
    // below could turn that 'm' into ':'.
    if (const auto p = s.find("km"); p != std::string::npos)
        s.erase(p, 3);
    std::string rebuilt;
    for (char c : s) {
        // An hour text such as 05h 07m 03.2s becomes 05:07:03.2 for h2dec; the bytes of the degree
        // sign match none of these characters and pass through unchanged.
        if (c == 'h' || c == 'm')
            rebuilt += ':';
        else if (c != 's' && c != ' ')
            rebuilt += c;
    }
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const auto bar = rebuilt.find('|', start);
        fields.push_back(std::string(platform::trimmed(std::string_view(rebuilt).substr(start, bar - start), " ")));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<int> targets;
    // The box is 8 × column + row - 1. The Sun's equatorial fields go to boxes 0, 8, 32, 40 and
    // 48, table 2 fills columns 2 and 3, and table 3 starts at 56; any other table yields no
    // pairs.
    if (table == 1)
        targets = {row - 1, row + 7, row + 31, row + 39, row + 47};
    else if (table == 2)
        targets = {row + 15, row + 23};
    else if (table == 3)
        targets = {row + 55, row + 63, row + 71};
    std::vector<std::pair<int, std::string>> out;
    // Extra fields and out-of-range boxes are dropped, so a line with fewer fields fills only its
    // first targets.
    for (std::size_t i = 0; i < targets.size() && i < fields.size(); ++i)
        if (targets[i] >= 0 && targets[i] < kGridBoxes)
            out.emplace_back(targets[i], fields[i]);
    return out;
}

EphemerisGrid compute_grid(const VsopSeries& series, double jd, char sep)
{
    EphemerisGrid grid;
    const InstantPlaces places = apparent_places(series, jd);
    for (int k = 0; k < 8; ++k) {
        const auto& place = places.apparent[static_cast<std::size_t>(k)];
        if (!place)
            continue;
        const std::string_view name = kApparentBodies[static_cast<std::size_t>(k)];
        for (auto& [box, text] : affpl(apparent_line_of(name, *place, CoordMode::Equatorial, sep), 1, k + 1))
            grid.boxes[static_cast<std::size_t>(box)] = std::move(text);
        // Both lines come from the same place. Only the first 36 characters, the two angle fields,
        // are spread and kept for the strip chart.
        std::string head = leftChars(apparent_line_of(name, *place, CoordMode::Ecliptic, sep), 36);
        for (auto& [box, text] : affpl(head, 2, k + 1))
            grid.boxes[static_cast<std::size_t>(box)] = std::move(text);
        grid.eclipticHeads[static_cast<std::size_t>(k)] = std::move(head);
    }
    for (int k = 0; k < 8; ++k)
        if (const auto& helio = places.heliocentric[static_cast<std::size_t>(k)])
            if (const auto line = heliocentric_line_of(*helio, sep))
                for (auto& [box, text] : affpl(*line, 3, k + 1))
                    grid.boxes[static_cast<std::size_t>(box)] = std::move(text);
    return grid;
}

double h2dec(std::string_view text)
{
    const auto first = text.find(':');
    // The text is read up to the second ':' (or in full): 05:07:03.2 → 05:07 → 05.07 → 5 + 7/60 ≈
    // 5.1167 hours.
    std::string part(text.substr(0, first == std::string_view::npos ? text.size() : text.find(':', first + 1)));
    part = replaceFirst(part, ":", ".");
    return fromDegreesMinutes(platform::leadingNumber(part));
}

double d2dec(std::string_view text)
{
    std::string part(text.substr(0, text.find('\'')));
    part = replaceFirst(part, "°", ".");
    return fromDegreesMinutes(platform::leadingNumber(part));
}

StripPoint strip_point(std::string_view head, double width, double height)
{
    const auto bar = head.find('|');
    const std::string_view lonField = head.substr(0, bar);
    const std::string_view latField = bar == std::string_view::npos ? std::string_view{} : head.substr(bar + 1);
    const double lon = platform::leadingNumber(lonField.substr(0, lonField.find("°")));
    std::string lat;
    for (char c : latField)
        if (c != ' ')
            lat += c;
    lat = replaceFirst(lat, "°", ".");
    const double beta = fromDegreesMinutes(platform::leadingNumber(lat));
    // For example, longitude 90 in a width of 3600 gives x = floor(3600 × 270 / 360) = 2700, and
    // latitude 0 in a height of 1600 gives y = 1600 - 800 = 800.
    return {std::floor(width * (360 - lon) / 360), height - std::floor(height * (beta + 8) / 16)};
}

}  // namespace astronomy
