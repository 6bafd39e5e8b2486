/*
 * Iterates a random polynomial map of the plane in two phases that share orbit state. search()
 * calls search_step(), which advances the orbit and drops a set that escapes, stalls or stretches
 * too little. A drop sets m_needNew, so the next search iteration draws fresh coefficients and
 * restarts. draw_step() runs the same advance() and maps each point into the bounds that advance()
 * keeps growing.
 */
#include "plotting/attractor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plotting/lyapunov.h"

namespace plotting {

namespace {

double power(double v, int k)
{
    double p = 1;
    for (int i = 0; i < k; ++i)
        p *= v;
    return p;
}

// A channel as a 16-bit integer (halves to even); empty beyond its range.
std::optional<int> to_int16(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);
    if (r < -32768 || r > 32767)
        return std::nullopt;
    return static_cast<int>(r);
}

}  // namespace

double Attractor::poly_from(int counter, double x, double y) const
{
    double sum = 0;
    // At ordre 2 the terms run y^2, y, 1, xy, x, x^2; counter is raised before each read, so polx
    // reads coef[1..6] and poly reads coef[251..256].
    for (int i = 0; i <= ordre; ++i)
        for (int j = ordre - i; j >= 0; --j) {
            ++counter;
            if (counter < 0 || counter >= static_cast<int>(coef.size()))
                continue;
            const double term = coef[static_cast<std::size_t>(counter)] * power(x, i) * power(y, j);
            if (std::isfinite(term))
                sum += term;
        }
    return sum;
}

void Attractor::restart()
{
    m_x = m_y = 0;
    m_dx = m_dy = 1e-6;
    m_somme = 0;
    m_n = 0;
    m_xmin = m_xmax = m_ymin = m_ymax = 0;
    m_needNew = false;
}

void Attractor::new_set(std::mt19937& rng)
{
    for (double& c : coef)
        c = 2.5 * unit_random(rng) - 1.25;
    restart();
}

void Attractor::advance(double& x2, double& y2, double& D)
{
    const double x1 = polx(m_x, m_y), y1 = poly(m_x, m_y);
    ++m_n;
    x2 = polx(m_x + m_dx, m_y + m_dy);
    y2 = poly(m_x + m_dx, m_y + m_dy);
    // Scaled by 1e12, D is the squared stretch of the 1e-6 offset; dividing the image difference
    // by sqrt(D) brings the offset back to length 1e-6.
    D = 1e12 * ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // The offset back to its length of 1e-6; a step that cannot be computed keeps the old one.
    if (std::isfinite(D) && D > 0) {
        const double s = std::sqrt(D);
        const double ndx = (x2 - x1) / s, ndy = (y2 - y1) / s;
        if (std::isfinite(ndx) && std::isfinite(ndy)) {
            m_dx = ndx;
            m_dy = ndy;
        }
    }
    m_xmin = std::min(m_xmin, m_x);
    m_xmax = std::max(m_xmax, m_x);
    m_ymin = std::min(m_ymin, m_y);
    m_ymax = std::max(m_ymax, m_y);
    // A zero span would make draw_step divide by zero, so the frame is kept at least 1e-6 wide.
    if (m_xmax - m_xmin < 1e-6) {
        m_xmin -= 5e-7;
        m_xmax += 5e-7;
    }
    if (m_ymax - m_ymin < 1e-6) {
        m_ymin -= 5e-7;
        m_ymax += 5e-7;
    }
}

bool Attractor::search_step()
{
    double x2 = 0, y2 = 0, D = 0;
    advance(x2, y2, D);
    if (std::isfinite(D) && D > 0) {
        // log(D) adds twice the log of the stretch; the running sum is rounded to a whole number
        // and kept only while it fits int32.
        const double s = std::nearbyint(m_somme + std::log(D));
        if (std::isfinite(s) && s >= std::numeric_limits<std::int32_t>::min()
            && s <= std::numeric_limits<std::int32_t>::max())
            m_somme = static_cast<std::int32_t>(s);
    }
    const double far = std::abs(x2) + std::abs(y2);
    const double still = std::abs(m_x - x2) + std::abs(m_y - y2);
    bool dropped = !std::isfinite(far) || far > 1e6 || !std::isfinite(still) || still < 1e-6;
    if (!dropped && m_n > 100)
        dropped = static_cast<double>(m_somme) / m_n < 0.005;
    m_x = x2;
    m_y = y2;
    if (dropped)
        m_needNew = true;
    return dropped;
}

bool Attractor::search(std::mt19937& rng, long budget)
{
    for (long k = 0; k < budget; ++k) {
        if (m_needNew)
            new_set(rng);
        // m_n counts every step since the last restart, so reaching kSearchSteps without a drop
        // means the set survived all of them.
        if (!search_step() && m_n >= kSearchSteps)
            return true;
    }
    return false;
}

std::optional<AttractorPoint> Attractor::draw_step(double width, double height, int nmax)
{
    double x2 = 0, y2 = 0, D = 0;
    const double x = m_x, y = m_y;
    advance(x2, y2, D);
    const double xl = m_xmin - 0.1 * (m_xmax - m_xmin), xh = m_xmax + 0.1 * (m_xmax - m_xmin);
    const double yl = m_ymin - 0.1 * (m_ymax - m_ymin), yh = m_ymax + 0.1 * (m_ymax - m_ymin);
    // m_n has already been raised by advance; a value of 500 with nmax 1000 gives k = 127.5.
    const double k = 255 - 255.0 * m_n / std::max(nmax, 1);
    m_x = x2;
    m_y = y2;
    AttractorPoint p{width * (x - xl) / (xh - xl), height * (y - yl) / (yh - yl), 0};
    const auto red = to_int16((x - xl) * k), green = to_int16((y - yl) * k), blue = to_int16(k);
    // The point lies inside the frame, so a negative channel comes from k going negative once m_n
    // exceeds nmax; channels above 255 are clipped, not refused.
    if (!red || !green || !blue || !std::isfinite(p.x) || !std::isfinite(p.y) || *red < 0 || *green < 0 || *blue < 0)
        return std::nullopt;
    p.colour = static_cast<std::uint32_t>(std::min(*red, 255)) | static_cast<std::uint32_t>(std::min(*green, 255)) << 8
               | static_cast<std::uint32_t>(std::min(*blue, 255)) << 16;
    return p;
}

}  // namespace plotting
