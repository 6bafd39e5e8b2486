/*
 * Simulates a carrom board of twenty discs in discrete passes. shoot gives the striker a speed and
 * heading and marks a shot running. The caller then calls pass repeatedly: each pass recomputes
 * every disc's step, resolves contacts through choc, bounces discs off the cushions, brakes them
 * and pockets them, until pass returns false. end_shot then settles the turn, the queen and the
 * end of the game from the points and own flag that pass gathered, and clears them for the next
 * shot. Headings are radians, brought back into [0, 2pi] by intoTurn, and steps turns each heading
 * and speed into that pass's displacement.
 */
#include "games/carrom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mathlib/trigo.h"

namespace games {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStepDivisor = 800;  // a pass moves a disc by speed / 800

// The polar angle of (x, y), in (-pi, pi], formed as pi/2 - angle_xy(x, y); empty for (0, 0).
std::optional<double> polar(double x, double y)
{
    const auto a = mathlib::angle_xy(x, y);
    if (!a)
        return std::nullopt;
    return kPi / 2 - *a;
}

// Brings an angle back by one turn, so -pi/2 becomes 3pi/2 and 5pi/2 becomes pi/2; a value more
// than one turn outside [0, 2pi] is moved only once.
double intoTurn(double h)
{
    if (h < 0)
        h += 2 * kPi;
    if (h > 2 * kPi)
        h -= 2 * kPi;
    return h;
}

}  // namespace

std::array<std::array<int, 2>, 20> carrom_home()
{
    // A hexagonal packing, its spacing a little over a diameter so that no two discs overlap
    // once their corners are rounded to whole twips.
    constexpr double kQueenX = 4395, kQueenY = 4455, kSpacing = 392, kR = 195;
    std::array<std::array<int, 2>, 20> home{};
    const auto put = [&](int disc, double x, double y) {
        // Converts a centre to the disc's top-left corner by subtracting kR and rounding. The
        // queen's centre (4395, 4455) is stored as (4200, 4260), and the striker's (4455, 7455) as
        // (4260, 7260).
        home[static_cast<std::size_t>(disc)] = {static_cast<int>(std::lround(x - kR)), static_cast<int>(std::lround(y - kR))};
    };
    put(0, kQueenX, kQueenY);
    put(10, 4455, 7455);
    // next holds the next free index for each colour, starting at 1 and 11, and k runs on across
    // both rings. The inner ring fills 1, 11, 2, 12, 3, 13 and the outer ring 4, 14 … 9, 19, so
    // each player gets nine discs.
    int next[2] = {1, 11};
    int k = 0;
    // Inner ring: six discs, the colours alternating; outer ring: twelve, alternating.
    for (int i = 0; i < 6; ++i, ++k) {
        // Starts at -pi/2, straight up since y grows downwards, and steps 60 degrees.
        const double a = i * kPi / 3 - kPi / 2;
        put(next[k % 2]++, kQueenX + kSpacing * std::cos(a), kQueenY + kSpacing * std::sin(a));
    }
    for (int i = 0; i < 12; ++i, ++k) {
        const double a = i * kPi / 6 - kPi / 2;
        // Even outer places lie at two spacings along the inner ring's directions. Odd ones sit
        // between them at spacing x sqrt 3, the next hexagonal distance; for example i = 1 gives
        // about 679 twips at -pi/3.
        const double rho = i % 2 == 0 ? 2 * kSpacing : kSpacing * std::sqrt(3.0);
        put(next[k % 2]++, kQueenX + rho * std::cos(a), kQueenY + rho * std::sin(a));
    }
    return home;
}

// home_pos must be filled before new_game, because toHome reads it.
Carrom::Carrom() : home_pos(carrom_home()) { new_game(); }

void Carrom::toHome(int disc)
{
    etat_bille& m = d[static_cast<std::size_t>(disc)];
    // Resetting the whole state clears any speed and heading left from a shot, so every disc
    // starts at rest.
    m = etat_bille{};
    // The centre is the stored home corner plus half of diam.
    m.x = static_cast<float>(home_pos[static_cast<std::size_t>(disc)][0] + diam / 2);
    m.y = static_cast<float>(home_pos[static_cast<std::size_t>(disc)][1] + diam / 2);
    shown[static_cast<std::size_t>(disc)] = true;
}

bool Carrom::new_game()
{
    if (shot_running)
        return false;
    player = 0;
    for (int i = 0; i < 20; ++i)
        toHome(i);
    // game_over is cleared here, so busy() lets shots through again.
    queen_mark = 0;
    game_over = false;
    points = {};
    own = false;
    return true;
}

void Carrom::steps(int disc)
{
    etat_bille& m = d[static_cast<std::size_t>(disc)];
    m.head_cos = static_cast<float>(std::cos(m.heading));
    m.head_sin = static_cast<float>(std::sin(m.heading));
    // The step along x is stored in side_spin. For heading 0 and speed 800 the step is (1, 0); for
    // heading pi/2 it is (0, 1), downwards on screen.
    m.side_spin = static_cast<float>(m.head_cos * m.speed / kStepDivisor);
    m.step_y = static_cast<float>(m.head_sin * m.speed / kStepDivisor);
}

bool Carrom::shoot(double dx, double dy)
{
    if (busy())
        return false;
    etat_bille& striker = d[10];
    const double len = std::hypot(dx, dy);
    // An infinite or NaN length is refused before any state changes.
    if (!std::isfinite(len))
        return false;
    // For example, (dx, dy) = (30, 40) gives len 50 and speed 500.
    striker.speed = static_cast<float>(10 * len);
    // A zero-length line gives speed 0 and leaves the previous heading.
    if (len > 0)
        if (const auto h = polar(dx / len, dy / len))
            striker.heading = static_cast<float>(intoTurn(*h));
    // points and own are cleared so that pass gathers only this shot's results.
    points = {};
    own = false;
    shot_running = true;
    return true;
}

void Carrom::choc(int a, int i)
{
    if (sound)
        sound("TAC.WAV");
    etat_bille& da = d[static_cast<std::size_t>(a)];
    etat_bille& di = d[static_cast<std::size_t>(i)];
    // Both headings and speeds are read before either disc is overwritten.
    const double ha = da.heading, hi = di.heading, sa = da.speed, si = di.speed;
    // (px, py) is the sum of the two velocity vectors, the shared momentum of two equal masses.
    const double px = sa * std::cos(ha) + si * std::cos(hi);
    const double py = sa * std::sin(ha) + si * std::sin(hi);
    // r is kept so that the new speeds r|c| and r|s| have squares summing to r squared, as the old
    // speeds did.
    const double r = std::sqrt(sa * sa + si * si);
    // No momentum to share (equal speeds head-on): both turn back.
    if (std::hypot(px, py) <= 1e-4 * r || r == 0) {
        da.heading = static_cast<float>(intoTurn(ha + kPi));
        di.heading = static_cast<float>(intoTurn(hi + kPi));
        steps(a);
        steps(i);
        return;
    }
    const double tP = *polar(px, py);
    const double D = std::hypot(di.x - da.x, di.y - da.y);
    double delta = 0;  // coincident centres have no line of centres
    if (D > 0)
        if (const auto c = mathlib::angle_xy((di.x - da.x) / D, (di.y - da.y) / D))
            delta = kPi - *c - tP;  // pi/2 + the line of centres' angle, less tP
    const double c = std::cos(delta), s = std::sin(delta);
    // c squared + s squared = 1 splits r between the two discs; at delta = 0, a keeps all of r and
    // i stops.
    da.speed = static_cast<float>(r * std::abs(c));
    di.speed = static_cast<float>(r * std::abs(s));
    // Each new heading is tP plus the angle of that disc's share: c(c, s) for a and s(s, -c) for
    // i. The two shares add up to (1, 0). A zero share leaves that disc's heading unchanged.
    if (const auto h = polar(c * c, c * s))
        da.heading = static_cast<float>(intoTurn(tP + *h));
    if (const auto h = polar(s * s, -c * s))
        di.heading = static_cast<float>(intoTurn(tP + *h));
    // The steps are refreshed because pass moves disc a by its step right after this call.
    steps(a);
    steps(i);
}

bool Carrom::pass(int rg)
{
    // For example, rg 50 keeps 99.5% of the speed each pass, and rg 0 or less is clamped to 1,
    // keeping 99.99%.
    const double brake = 1 - std::clamp(rg, 1, 100) / 10000.0;
    const double r = diam / 2;
    // Every disc's step is computed before any disc moves, so the approach test compares the steps
    // of the same pass.
    for (int k = 0; k < 20; ++k)
        steps(k);
    for (int a = 0; a < 20; ++a) {
        etat_bille& m = d[static_cast<std::size_t>(a)];
        // Hidden or resting discs are not moved, but a resting disc can still be struck in the
        // inner loop.
        if (!shown[static_cast<std::size_t>(a)] || m.speed == 0)
            continue;
        // The loop includes a itself. There w and w1 are both 0, so w > w1 fails and a disc never
        // strikes itself.
        for (int i = 0; i < 20; ++i) {
            if (!shown[static_cast<std::size_t>(i)])
                continue;
            const etat_bille& o = d[static_cast<std::size_t>(i)];
            const double w = std::hypot(o.x - m.x, o.y - m.y);
            if (w >= diam)
                continue;
            // w1 is the distance after both discs take their step. A touching pair that is already
            // separating is not struck again.
            const double w1 = std::hypot(o.x + o.side_spin - (m.x + m.side_spin), o.y + o.step_y - (m.y + m.step_y));
            if (w > w1) {  // they approach
                choc(a, i);
                // A moving disc handles at most one contact per pass.
                break;
            }
        }
        m.x += m.side_spin;
        m.y += m.step_y;
        // Cushions, whatever the direction.
        bool hit = false;
        // Mirrors the heading: turn - heading, with pi for the side cushions and 2pi for the top
        // and bottom. The disc's centre is pinned at the limit. For example, heading 0.3 at the
        // right cushion becomes pi - 0.3.
        const auto cushion = [&](bool acts, double turn, float& at, double limit) {
            if (!acts)
                return;
            m.heading = static_cast<float>(turn - m.heading);
            at = static_cast<float>(limit);
            if (sound)
                sound("move.WAV");
            hit = true;
        };
        cushion(m.x <= r, kPi, m.x, r);
        cushion(m.x >= table_w - r, kPi, m.x, table_w - r);
        cushion(m.y <= r, 2 * kPi, m.y, r);
        cushion(m.y >= table_h - r, 2 * kPi, m.y, table_h - r);
        // Only the cached cosine and sine are refreshed; the step itself is recomputed at the
        // start of the next pass.
        if (hit) {
            m.head_cos = static_cast<float>(std::cos(m.heading));
            m.head_sin = static_cast<float>(std::sin(m.heading));
        }
        m.speed = static_cast<float>(m.speed * brake);
        // Below 0.1 twips of speed the disc stops, so the geometric braking ends in a finite
        // number of passes.
        if (m.speed < 0.1f) {
            m.speed = 0;
            m.heading = 0;
        }
        // Pockets.
        const double corners[4][2] = {{0, 0}, {0, table_h}, {table_w, 0}, {table_w, table_h}};
        for (const auto& c : corners) {
            // The pocket is a circle of radius pocket around each corner, tested on the disc's
            // centre.
            if (std::hypot(m.x - c[0], m.y - c[1]) >= pocket)
                continue;
            shown[static_cast<std::size_t>(a)] = false;
            // Points count by the disc's colour, whoever shot. Only a disc of the shooter's own
            // colour keeps the turn and doubles queen_mark, which turns a pending 1 into 2
            // (covered) and leaves 0 as 0.
            if (a >= 1 && a <= 9) {
                ++points[0];
                if (player == 0) {
                    own = true;
                    queen_mark *= 2;
                }
            } else if (a >= 11) {
                ++points[1];
                if (player == 1) {
                    own = true;
                    queen_mark *= 2;
                }
            } else if (a == 0) {
                // Index 0 comes first in the outer loop, so a queen pocketed in the same pass as
                // an own disc is marked before the doubling.
                queen_mark = 1;
                own = true;
            } else {
                --points[static_cast<std::size_t>(player)];  // the striker
            }
            break;
        }
    }
    // A pocketed disc is hidden, so it no longer counts as moving even if its speed is not 0.
    for (int k = 0; k < 20; ++k)
        if (shown[static_cast<std::size_t>(k)] && d[static_cast<std::size_t>(k)].speed != 0)
            return true;
    return false;
}

Carrom::ShotEnd Carrom::end_shot()
{
    ShotEnd e;
    if (own) {
        e.kept = true;
        // For example, the queen pocketed in the previous shot (mark 1) and an own disc this shot
        // (mark 2) gives the shooter 5 points.
        if (queen_mark >= 2) {
            queen_mark = 0;
            points[static_cast<std::size_t>(player)] += 5;
            e.covered = true;
        }
    } else {
        // The turn passes. A queen still waiting to be covered goes back to the centre.
        player = 1 - player;
        if (queen_mark == 1) {
            queen_mark = 0;
            toHome(0);
        }
    }
    // A pocketed striker is put back home for the next shot.
    if (!shown[10])
        toHome(10);
    const auto down = [this](int from, int to) {
        for (int k = from; k <= to; ++k)
            if (shown[static_cast<std::size_t>(k)])
                return false;
        return true;
    };
    // down(0, 9) covers the queen together with player 0's discs. The other test requires player
    // 1's discs and the queen.
    if (down(0, 9) || (down(11, 19) && !shown[0])) {
        e.over = true;
        game_over = true;
        // A queen still pending at the end gives one point to the player now to shoot; the turn
        // has already switched unless the shot kept it.
        if (queen_mark == 1) {
            ++points[static_cast<std::size_t>(player)];
            queen_mark = 0;
        }
    }
    shot_running = false;
    // The points are handed to the caller and then cleared, along with own.
    e.points = points;
    points = {};
    own = false;
    return e;
}

bool Carrom::place_striker(double x, double y)
{
    if (shot_running || !std::isfinite(x) || !std::isfinite(y))
        return false;
    const double r = diam / 2;
    // Snaps the corner down to whole twips. With a radius of 195, x = 1000.3 gives a left edge of
    // 805 and a centre of 1000.
    const double left = std::floor(x - r), top = std::floor(y - r);
    d[10].x = static_cast<float>(left + r);
    d[10].y = static_cast<float>(top + r);
    return true;
}

}  // namespace games
