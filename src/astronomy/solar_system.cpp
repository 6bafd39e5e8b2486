/*
 * Turns the animation state and a date into one frame of squares in window twips. solar_key
 * applies a key code to the SolarState, and solar_frame later reads that state. solar_frame takes
 * the planets' places from the VSOP series, turns their longitudes by state.angle and flattens the
 * cosine part by the tilt. grow enlarges bodies with a larger r cos l. Moons circle their planet's
 * placed centre, and the frame ends with trail points and the depth keys sorted back to front.
 */
#include "astronomy/solar_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace astronomy {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180;

struct MoonData {
    int planet;  // index in SolarFrame::planets
    double k, period, f;
};
// The Moon, Jupiter's four, Saturn's one (Pluto's moon apart).
constexpr MoonData kMoons[] = {
    {2, 0.3, 28, 0.1}, {4, 0.5, 20, 0.1}, {4, 0.5, 40, 0.15}, {4, 0.5, 60, 0.2}, {4, 0.5, 80, 0.3}, {5, 0.5, 80, 0.1},
};
constexpr double kPlanetSize[] = {0.38, 0.95, 1, 0.53, 11, 11, 4, 4};
constexpr Body kPlanets[] = {Body::Mercury, Body::Venus, Body::Earth, Body::Mars,
                             Body::Jupiter, Body::Saturn, Body::Uranus, Body::Neptune};

// With sc 1, r cos l = 0 gives 0.5 * 0.5^3 = 0.0625, r cos l = 1 gives 0.5 and r cos l = 3 gives
// 4; below r cos l = -sc the cube is negative and is held at 0.
double grow(double r, double cosL, double sc)
{
    const double g = 0.5 * std::pow((1 + r * cosL / sc) / 2, 3);
    return g < 0 ? 0 : g;
}

}  // namespace

SolarKeyEffect solar_key(SolarState& s, int key)
{
    SolarKeyEffect effect;
    if (key == 32)
        s.step = 0;
    // The increment is taken after a space has zeroed the step but before plus or minus apply it:
    // 0.5 with plus gives 0.6, 1 with plus gives 2, and 1 with minus gives 0.
    const double inc = (s.step > -1 && s.step < 1) ? 0.1 : 1;
    if (key == 45 || key == 109)
        s.step -= inc;
    if (key == 38) {
        s.distance -= 1;
        effect.clearDrawing = true;
    }
    if (key == 43 || key == 107)
        s.step += inc;
    if (key == 40) {
        s.distance += 1;
        effect.clearDrawing = true;
    }
    if (key == 37)
        s.angle -= 1;
    if (key == 39)
        s.angle += 1;
    // Only values above 360 wrap, so 360 itself stays and -1 becomes 359.
    if (s.angle > 360)
        s.angle -= 360;
    if (s.angle < 0)
        s.angle += 360;
    if (s.distance < 2)
        s.distance = 2;
    if (key == 112) {
        s.legend = !s.legend;
        effect.showLegend = true;
    }
    if (key == 113) {
        s.trails = !s.trails;
        if (!s.trails)
            effect.clearDrawing = true;
    }
    if (key == 114)
        s.tilt -= 0.1;
    if (key == 115)
        s.tilt += 0.1;
    s.tilt = std::clamp(s.tilt, -0.8, 0.8);
    return effect;
}

PlutoPlace pluto3(double jd)
{
    // theta turns once every 90717.1 days of jd. The longitude is theta in degrees with no
    // reduction, and the latitude is -17 sin theta. The distance runs from about 31.67 AU at theta
    // = 0 to about 52.58 AU at theta = pi.
    const double theta = 2 * kPi * jd / 90717.09999999999 - kPi / 2;
    return {theta / kRad, 17 * std::sin(kPi + theta), 39.53 / (1 + 0.2482 * std::cos(theta))};
}

int comet_frame(double x, double y, double cx, double cy)
{
    const double dx = x - cx, dy = y - cy;
    double phi = 0;
    if (dx > 0)
        phi = std::atan(dy / dx) / kRad;
    else if (dx < 0)
        phi = std::atan(dy / dx) / kRad + 180;
    else
        phi = dy > 0 ? 90 : dy < 0 ? -90 : 0;
    // 375 - phi maps phi's range of -90..270 onto 105..465 before wrapping; a comet straight right
    // of the Sun (phi 0) gives 15, which is picture 2.
    double a = 375 - phi;
    if (a > 360)
        a -= 360;
    if (a < 0)
        a += 360;
    return tail_frame(a);
}

int tail_frame(double a)
{
    const int frame = static_cast<int>(std::floor(a / 10)) + 1;
    return frame > 36 ? 1 : frame;  // exactly 360 is the first picture
}

std::array<Stacked, kStackedCount> depth_order(const std::array<double, kStackedCount>& keys)
{
    // Sorting indices keeps each key tied to its Stacked value; among equal keys, such as unplaced
    // bodies at depth 0, the table order stays.
    std::array<int, kStackedCount> index{};
    for (int i = 0; i < kStackedCount; ++i)
        index[static_cast<std::size_t>(i)] = i;
    std::stable_sort(index.begin(), index.end(), [&](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    std::array<Stacked, kStackedCount> order{};
    for (int i = 0; i < kStackedCount; ++i)
        order[static_cast<std::size_t>(i)] = static_cast<Stacked>(index[static_cast<std::size_t>(i)]);
    return order;
}

SolarFrame solar_frame(const VsopSeries& series, double jd, double dayCount, double width, double height,
                       const SolarState& state)
{
    SolarFrame frame;
    // The Sun sits at mid-width and 30% of the height. At distance 10 (sc 1), kx makes one AU span
    // half the width, and ky is that scale times the tilt.
    const double cx = width / 2, cy = 0.6 * height / 2;
    const double sc = state.distance / 10.0;
    const double kx = cx / sc, ky = state.tilt * cy / sc;
    const double base = std::floor(400 / sc);
    const double t = std::round(dayCount * 100) / 100;
    const auto inside = [&](const Placed& p) {
        return !(p.left < 0 || p.left + p.size > width || p.top < 0 || p.top + p.size > height);
    };
    const auto square = [](double centreX, double centreY, double size, double depth) {
        Placed p;
        p.placed = std::isfinite(centreX) && std::isfinite(centreY) && std::isfinite(size) && std::isfinite(depth);
        if (p.placed) {
            p.left = centreX - size / 2;
            p.top = centreY - size / 2;
            p.size = size;
            p.depth = depth;
        }
        return p;
    };

    const double sunSize = 600 / sc;
    frame.sun = square(cx, cy, sunSize, 0);
    frame.sun.visible = true;

    std::array<double, 9> grows{}, radii{}, cosL{};
    // A planet with no series place keeps an unplaced default square and zero grow, radius and
    // cosine, so its moons are skipped below.
    for (std::size_t i = 0; i < 8; ++i) {
        const auto lbr = vsop_body(series, kPlanets[i], jd);
        if (!lbr)
            continue;
        const double l = (lbr->lDeg + state.angle) * kRad;
        const double r = lbr->rAu;
        // Only Mercury uses its latitude. With a positive tilt, a larger r cos l means lower on
        // screen, larger and later in the stacking.
        const double b = i == 0 ? lbr->bDeg * kRad : 0;
        const double x = kx * r * std::sin(l) * std::cos(b);
        const double y = r * (ky * std::cos(l) * std::cos(b) + (cy / sc) * std::tan(b));
        grows[i] = grow(r, std::cos(l), sc);
        radii[i] = r;
        cosL[i] = std::cos(l);
        const double size = grows[i] * std::floor(kPlanetSize[i] * base);
        frame.planets[i] = square(cx + x, cy + y, size, r * std::cos(l));
        frame.planets[i].visible = frame.planets[i].placed && inside(frame.planets[i]);
    }
    // A moon's visibility follows its planet's, not its own inside test. Its depth adds f
    // cos(phase) to the planet's, so it passes in front and behind. For example, the Moon at t = 7
    // of its 28 days is at phase pi/2, sits g * kx * r * 0.1 to the side and shares the Earth's
    // depth.
    for (std::size_t m = 0; m < 6; ++m) {
        const MoonData& moon = kMoons[m];
        const Placed& planet = frame.planets[static_cast<std::size_t>(moon.planet)];
        if (!planet.placed)
            continue;
        const double g = grows[static_cast<std::size_t>(moon.planet)], r = radii[static_cast<std::size_t>(moon.planet)];
        const double phase = 2 * kPi * t / moon.period;
        const double dx = g * kx * r * moon.f * std::sin(phase);
        const double dy = g * ky * r * moon.f * std::cos(phase);
        const double size = g * std::floor(moon.k * base);
        frame.moons[m] = square(planet.centreX() + dx, planet.centreY() + dy, size,
                                r * (cosL[static_cast<std::size_t>(moon.planet)] + moon.f * std::cos(phase)));
        frame.moons[m].visible = frame.moons[m].placed && planet.visible;
    }

    // Pluto and its moon.
    const PlutoPlace pluto = pluto3(jd);
    {
        const double l = pluto.lDeg * kRad, b = pluto.bDeg * kRad, r = pluto.rAu;
        const double x = kx * r * std::sin(l) * std::cos(b);
        const double y = r * (ky * std::cos(l) * std::cos(b) + (cy / sc) * std::tan(b));
        const double g = grow(r, std::cos(l), sc);
        Placed& p = frame.planets[8];
        p = square(cx + x, cy + y, g * std::floor(base), r * std::cos(l));
        p.visible = p.placed && inside(p);
        const double phase = 2 * kPi * t / 50;
        const double dx = g * kx * r * 0.006 * std::sin(phase);
        const double dy = g * ky * r * 0.005 * std::cos(phase);
        Placed& moon = frame.moons[6];
        moon = square(p.centreX() + dy, p.centreY() + dx, g * std::floor(0.5 * base),
                      r * (std::cos(l) * std::cos(b) + 0.005 * std::cos(phase)));
        moon.visible = moon.placed && p.visible;
    }

    // The comet, in the plane of the screen.
    {
        const double e = 0.9673, q = 0.8952879581151831;
        // Both comet axes use kx, so the tilt never flattens the comet's path; theta makes one
        // turn per 27740 days of t, counted from t = 17897.25.
        const double theta = 2 * kPi * (t - 17897.25) / 27740;
        const double r = q / (1 + e * std::cos(theta));
        const double shift = 2 * e * q * kx / (1 - e * e);
        const double x = r * kx * std::cos(theta) + cx + shift;
        const double y = r * kx * std::sin(theta) + cy;
        const double size = 500 / sc;
        Placed& c = frame.comet;
        c.placed = std::isfinite(x) && std::isfinite(y);
        if (c.placed) {
            // The comet's corner is floored, unlike the other squares. cometFrame keeps 1 when the
            // place is not finite, and the comet is marked visible either way.
            c.left = std::floor(x - size / 2);
            c.top = std::floor(y - size / 2);
            c.size = size;
            c.depth = y / kx;
            frame.cometFrame = comet_frame(x, y, cx, cy);
        }
        c.visible = true;
    }

    const auto trailPoint = [&](const Placed& p) {
        if (p.placed)
            frame.trail.emplace_back(std::lround(p.centreX()), std::lround(p.centreY()));
    };
    for (const Placed& p : frame.planets)
        trailPoint(p);
    trailPoint(frame.moons[0]);
    trailPoint(frame.comet);

    // The keys follow the Stacked order, which puts Pluto and its moon after the comet. The Sun's
    // depth is 0, so planets with r cos l > 0 stack over it.
    std::array<double, kStackedCount> keys{};
    keys[0] = frame.sun.depth;
    for (std::size_t i = 0; i < 8; ++i)
        keys[1 + i] = frame.planets[i].depth;
    for (std::size_t m = 0; m < 6; ++m)
        keys[9 + m] = frame.moons[m].depth;
    keys[15] = frame.comet.depth;
    keys[16] = frame.planets[8].depth;
    keys[17] = frame.moons[6].depth;
    frame.stacking = depth_order(keys);
    return frame;
}

}  // namespace astronomy
