/*
 * Holds the star catalogue and constellation segments read from text lines, together with the view
 * and observer state. readStars fills a table that is reused between reads. fly moves the observer
 * along the view and rewrites every kept star's angles, distance and magnitude as seen from there,
 * so after a flight the table no longer holds catalogue directions. project maps a direction to
 * picture twips, and normaliseView keeps turn's one-degree steps within 0..2 pi.
 */
#include "astronomy/star_map.h"

#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

#include "platform/numtext.h"
#include "platform/textfile.h"

namespace astronomy {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDegree = kPi / 180;

double sgn(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// Arc sine of a ratio; empty beyond +-1 or when the ratio is not a number.
std::optional<double> asinOf(double x)
{
    if (!(x >= -1 && x <= 1))
        return std::nullopt;
    return std::asin(x);
}

}  // namespace

std::size_t StarMap::readStars(const std::vector<std::string>& lines, double limit)
{
    m_count = 0;
    for (std::size_t i = 1; i < lines.size() && m_count < kStarCapacity; ++i) {
        if (m_table.size() <= m_count)
            m_table.resize(m_count + 1);
        StarRow& row = m_table[m_count];
        std::string_view rest = lines[i];
        // Right ascension in hours, declination in degrees, distance in parsecs.
        const std::pair<double*, double> columns[] = {{&row.vertical, kPi / 12}, {&row.horizontal, kDegree},
                                                      {&row.distance, 1.0}};
        // distance starts from the row's catalogue distance rather than its current one, so a line
        // with no distance field keeps the value read, not a distance changed by flight.
        double distance = row.catalogueDistance;
        for (const auto& [column, factor] : columns) {
            const std::size_t tab = rest.find('\t');
            if (tab == std::string_view::npos)
                continue;  // the field keeps what the row held; the rest is read as it stands
            *column = platform::leadingNumber(rest.substr(0, tab)) * factor;
            if (column == &row.distance)
                distance = row.distance;
            rest.remove_prefix(tab + 1);
        }
        const double magnitude = platform::leadingNumber(rest);
        // A magnitude equal to the limit is kept. The first fainter row ends the reading, and its
        // parsed fields stay in the table beyond the count.
        if (magnitude > limit)
            break;
        row.distance = distance;
        row.catalogueDistance = distance;
        row.magnitude = magnitude;
        row.catalogueMagnitude = magnitude;
        ++m_count;
    }
    return m_count;
}

std::size_t StarMap::readStarsFile(const std::filesystem::path& path, double limit)
{
    const auto lines = platform::readTextLines(path);
    return readStars(lines ? *lines : std::vector<std::string>{}, limit);
}

std::size_t StarMap::readSegments(const std::vector<std::string>& lines)
{
    m_segments.clear();
    m_segmentLines = lines.size();
    for (const std::string& raw : lines) {
        if (m_segments.size() >= kSegmentCapacity)
            break;
        // Cutting and padding to 221 characters makes the 7-character fields at 1-based columns 1,
        // 9, 17 and 25 exist however short the line is.
        std::string line = raw.substr(0, 221);
        line.resize(221, ' ');
        const auto at = [&](std::size_t first) {
            return platform::leadingNumber(std::string_view(line).substr(first - 1, 7)) * kDegree;
        };
        m_segments.push_back({at(1), at(9), at(17), at(25)});
    }
    return m_segmentLines;
}

std::size_t StarMap::readSegmentsFile(const std::filesystem::path& path)
{
    const auto lines = platform::readTextLines(path);
    return readSegments(lines ? *lines : std::vector<std::string>{});
}

double StarMap::observerDistance() const
{
    return std::sqrt(observerX * observerX + observerY * observerY + observerZ * observerZ);
}

void StarMap::turn(Turn direction)
{
    switch (direction) {
    case Turn::Left: viewH += kDegree; break;
    case Turn::Right: viewH -= kDegree; break;
    case Turn::Up: viewV -= kDegree; break;
    case Turn::Down: viewV += kDegree; break;
    }
}

void StarMap::normaliseView()
{
    for (double* angle : {&viewH, &viewV}) {
        if (!std::isfinite(*angle))
            *angle = 0;
        while (*angle > kTwoPi)
            *angle -= kTwoPi;
        while (*angle < 0)
            *angle += kTwoPi;
    }
}

int StarMap::wholeDegrees(double angle)
{
    // A hair of tolerance, so that 2 pi - 1 degree shows 359 and not 358.
    return static_cast<int>(std::floor(angle / kDegree + 1e-9));
}

std::optional<MapPoint> StarMap::project(double vertical, double horizontal, double viewV, double viewH, double k)
{
    const double a = vertical - viewV;
    const double b = horizontal - viewH;
    const double cosA = std::cos(a);
    // Only directions with sin b cos a > 0 are kept. With a = 0 and b = pi/4 at k = 10000, the
    // point is x = floor(7071.07) = 7071, y = 0; b = pi/2 lands on the centre.
    if (!(std::sin(b) * cosA > 0))
        return std::nullopt;
    const double x = std::cos(b) * sgn(cosA);
    const double y = std::sin(a) / cosA;
    if (!std::isfinite(y))
        return std::nullopt;
    return MapPoint{std::floor(x * k), std::floor(y * k)};
}

int StarMap::rings(double magnitude)
{
    return magnitude < 1 ? 3 : magnitude < 2 ? 2 : magnitude < 3 ? 1 : 0;
}

void StarMap::fly(double step)
{
    // The observer moves step parsecs along the view direction (cos V sin H, cos V cos H, sin V).
    observerX += step * std::cos(viewV) * std::sin(viewH);
    observerY += step * std::cos(viewV) * std::cos(viewH);
    observerZ += step * std::sin(viewV);
    for (StarRow& star : stars()) {
        const double d = star.distance;
        double a = star.vertical - viewV;
        double b = star.horizontal - viewH;
        if (b < 0)
            b += kTwoPi;
        if (b > kTwoPi)
            b -= kTwoPi;
        // The star is set in view axes with y along the view, so moving forward only subtracts
        // step from y; b was first brought into 0..2 pi.
        const double cosA = std::cos(a), sinA = std::sin(a);
        const double x = cosA * std::cos(b) * d;
        const double y = cosA * std::sin(b) * d - step;
        const double z = sinA * d;
        const double d2 = std::sqrt(x * x + y * y + z * z);
        // a and b are brought into -pi..pi to pick the asin branch: within a quarter turn of the
        // view, the principal value is used, otherwise pi minus it.
        if (a > kPi)
            a -= kTwoPi;
        if (a < -kPi)
            a += kTwoPi;
        if (b > kPi)
            b -= kTwoPi;
        if (b < -kPi)
            b += kTwoPi;
        if (const auto s = asinOf(z / d2)) {
            const bool near = a >= -kPi / 2 && a <= kPi / 2;
            const double a2 = near ? *s : kPi - *s;
            star.vertical = viewV + a2;
            const double ratio = z / d2;
            // Taking the sign of cos a2 from the branch keeps a star that is behind the view
            // behind it. A zero cosine makes the next ratio non-finite, and then the horizontal
            // angle stays.
            const double cosA2 = (near ? 1 : -1) * std::sqrt(1 - ratio * ratio);  // cos a2 without a cosine
            if (const auto t = asinOf(y / (d2 * cosA2)))
                star.horizontal = viewH + ((b >= -kPi / 2 && b <= kPi / 2) ? *t : kPi - *t);
        }
        if (std::isfinite(d2))
            star.distance = d2;
        if (star.catalogueDistance != 0 && d2 > 0) {
            // A magnitude-1 star read at 10 pc and now 5 pc away shows 1 + 5 log10(0.5), about
            // -0.51.
            const double m = star.catalogueMagnitude + 5 * std::log10(d2 / star.catalogueDistance);
            if (std::isfinite(m))
                star.magnitude = m;
        }
    }
}

}  // namespace astronomy
