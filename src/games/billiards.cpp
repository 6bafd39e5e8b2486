/*
 * Runs the carom table's motion. A shot sets a ball's speed, spins and heading from the aim line.
 * Each run tick then takes every listed record in turn: advance moves it by ten sub-steps,
 * cushions reflects it, choc settles a contact, and friction slows it. Records 0 to 2 play the
 * table with cushion sounds, and shadow records 5 to 7 play the preview. The carom and cushion
 * counts only react to records 0 to 2; shoot clears them and end_shot reads them.
 */
#include "games/billiards.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "games/ang.h"

namespace games {

namespace {

constexpr double kPi = std::numbers::pi;

// Stores a heading that a single-precision field can hold; anything else leaves it as it was.
void setHeading(etat_bille& ball, double v)
{
    // Rejects NaN, infinities and magnitudes beyond float's largest value, so the cast below
    // always has a value it can hold.
    if (std::isfinite(v) && std::abs(v) <= std::numeric_limits<float>::max())
        ball.heading = static_cast<float>(v);
}

double sgn(double v) { return (v > 0) - (v < 0); }

}  // namespace

// Example: a 10 ms tick gives 2000 / 10 = 200, and a 3000 ms tick rounds 0.67 up to 1. A zero or
// negative tick also gives 1, so run never divides by zero.
int motion_divisor(int tickMs)
{
    if (tickMs <= 0)
        return 1;
    const int n = static_cast<int>(std::nearbyint(2000.0 / tickMs));
    return n < 1 ? 1 : n;
}

// The integer product is taken before the division: slider 50 gives 100 / 100.0 = 1.0, and slider
// 0 is clamped to 1, giving 0.02.
double rough_factor(int rg) { return std::clamp(rg, 1, 100) * 2 / 100.0; }

// Scans 36001 angles 0.01 degree apart from 0 to 2 pi. It keeps the one whose sine and cosine come
// closest, by summed absolute error, to the unit aim vector; the strict < keeps the lower angle on
// a tie.
double shot_heading(double dx, double dy, double previous)
{
    const double len = std::hypot(dx, dy);
    // A zero, NaN or infinite length keeps the previous heading.
    if (!(len > 0) || !std::isfinite(len))
        return previous;
    const double c = dx / len, s = dy / len;
    double best = 1, heading = previous;
    for (int i = 0; i <= 36000; ++i) {
        const double a = 2 * kPi * i / 36000;
        const double e = std::abs(s - std::sin(a)) + std::abs(c - std::cos(a));
        if (e < best) {
            heading = a;
            best = e;
        }
    }
    return heading;
}

int advance(std::span<etat_bille> balls, std::span<const int> others, int i, double dx, double dy, double diam)
{
    etat_bille& m = balls[static_cast<std::size_t>(i)];
    const double x0 = m.x, y0 = m.y;
    // Balls are tried in the order of `others`, and the first one with a contact wins, even if a
    // later one would be touched at an earlier sub-step. Example: dx = 1 and a ball 395 ahead on
    // the line with diam 390: at k = 5 the gap is 390, so the mover stops 5 on and j is returned.
    for (int j : others) {
        const etat_bille& o = balls[static_cast<std::size_t>(j)];
        const double d = std::hypot(o.x - x0, o.y - y0);
        const double d1 = std::hypot(o.x - (x0 + dx), o.y - (y0 + dy));
        // A ball that is not approached, or a NaN distance, is passed over.
        if (!(d1 < d))
            continue;
        for (int k = 1; k <= 10; ++k) {
            const double x = x0 + k * dx, y = y0 + k * dy;
            if (std::hypot(o.x - x, o.y - y) <= diam) {
                m.x = static_cast<float>(x);
                m.y = static_cast<float>(y);
                return j;
            }
        }
    }
    m.x = static_cast<float>(x0 + 10 * dx);
    m.y = static_cast<float>(y0 + 10 * dy);
    return -1;
}

// Each wall is tested only when h0 points towards it. In a corner the second reflection acts on
// the heading the first one produced, while h0 still picks the walls.
int cushions(etat_bille& ball, double h0, double w, double h, double r)
{
    const double s = ball.speed;
    // The turn a side-spinning ball takes at a cushion: the slower, the stronger.
    const auto spin = [&](double share) { return s != 0 ? ball.side_spin * share * kPi / (4 * s) : 0.0; };
    // Side spin 10 at speed 20 with share 1 turns the ball by 10 * pi / 80 ≈ 0.39 rad. A ball at
    // rest turns by nothing.
    int n = 0;
    if (h0 >= kPi / 2 && h0 <= 3 * kPi / 2 && ball.x <= r) {
        ball.x = static_cast<float>(r);
        setHeading(ball, kPi - ball.heading - spin(std::abs(std::sin(h0))));
        ++n;
    }
    if ((h0 <= kPi / 2 || h0 >= 3 * kPi / 2) && ball.x >= w - r) {
        ball.x = static_cast<float>(w - r);
        setHeading(ball, kPi - ball.heading + spin(std::abs(std::sin(h0))));
        ++n;
    }
    if (h0 >= kPi && ball.y <= r) {
        ball.y = static_cast<float>(r);
        setHeading(ball, 2 * kPi - ball.heading - spin(std::abs(std::cos(h0))));
        ++n;
    }
    if (h0 <= kPi && ball.y >= h - r) {
        ball.y = static_cast<float>(h - r);
        setHeading(ball, 2 * kPi - ball.heading + spin(std::abs(std::cos(h0))));
        ++n;
    }
    return n;
}

bool choc(etat_bille& bi, etat_bille& bj, const SoundFn& sound)
{
    // The sound plays before the moving-apart test, so a pair that is left unchanged still clicks.
    if (sound)
        sound("TAC.WAV");
    const double hi = bi.heading, hj = bj.heading, si = bi.speed, sj = bj.speed;
    const double q = si == 0 ? 0 : sj / si;
    const double cx = bj.x - bi.x, cy = bj.y - bi.y;
    const double d = std::hypot(cx, cy);
    // One unit step of i against the matching step of j.
    const double d1 = std::hypot(bj.x + q * std::cos(hj) - (bi.x + std::cos(hi)),
                                 bj.y + q * std::sin(hj) - (bi.y + std::sin(hi)));
    if (d1 > d)
        return false;

    // The two balls' velocity sum (px, py) gives the direction tP, and R is the root of the summed
    // squared speeds.
    const double px = si * std::cos(hi) + sj * std::cos(hj);
    const double py = si * std::sin(hi) + sj * std::sin(hj);
    const double r = std::sqrt(si * si + sj * sj);
    // The momentum over R (not over its own length), as the table always did.
    const double tP = r == 0 ? 0 : ang(px / r, py / r);
    const double tC = d == 0 ? 0 : ang(cx / d, cy / d);
    // Head-on case: when the line of centres has tP's direction, delta is pi / 2, so i keeps r *
    // |cos| ≈ 0 and j takes the whole of r.
    const double delta = kPi / 2 + tC - tP;
    const double c = std::cos(delta), s = std::sin(delta);
    // si2² + sj2² = r², so the sum of squared speeds is kept.
    const double si2 = r * std::abs(c), sj2 = r * std::abs(s);
    bi.speed = static_cast<float>(si2);
    bj.speed = static_cast<float>(sj2);
    // A ball left without speed gets heading 0, which run's rest test needs.
    setHeading(bi, si2 == 0 ? 0 : tP + ang(std::abs(c), sgn(c) * s));
    setHeading(bj, sj2 == 0 ? 0 : tP + ang(std::abs(s), -sgn(s) * c));
    // The draw is spent at the contact.
    if (bi.back_spin < 0)
        bi.back_spin = -bi.back_spin;
    if (bj.back_spin < 0)
        bj.back_spin = -bj.back_spin;
    return true;
}

void shoot_ball(etat_bille& ball, double dx, double dy, int power, int a, int bImpact)
{
    const double len = std::hypot(dx, dy);
    // A line of length 1000 at power 50 gives speed 500, side spin a × 5 and back spin -bImpact ×
    // 5.
    const double speed = len * power / 100;
    // A non-finite speed leaves the ball untouched.
    if (!std::isfinite(speed))
        return;
    ball.speed = static_cast<float>(speed);
    // At zero speed the stored shot cosine and sine keep their old values.
    if (speed != 0) {
        ball.shot_cos = static_cast<float>(dx / speed);
        ball.shot_sin = static_cast<float>(dy / speed);
    }
    ball.side_spin = static_cast<float>(a * speed / 100);
    ball.back_spin = static_cast<float>(-bImpact * speed / 100);
    // Along the aim line whatever the power; a line without length keeps the heading.
    ball.heading = static_cast<float>(shot_heading(dx, dy, ball.heading));
}

// ---------------------------------------------------------------- CaromTable

void CaromTable::place_balls(const platform::UniformDraw& draw)
{
    const auto apart = [this] {
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                if (std::hypot(b[i].x - b[j].x, b[i].y - b[j].y) < diam)
                    return false;
        return true;
    };
    // Up to 10000 rounds, each one redrawing all three centres inside the table inset by a radius.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        for (int i = 0; i < 3; ++i) {
            const double left = (table_w - diam) * draw();
            const double top = (table_h - diam) * draw();
            b[i].x = static_cast<float>(left + diam / 2);
            b[i].y = static_cast<float>(top + diam / 2);
            b[i].speed = 0;
            b[i].heading = 0;
        }
        if (apart())
            return;
    }
    // A draw that never spreads them (a stuck source): a fixed row.
    for (int i = 0; i < 3; ++i) {
        // On a 12495 × 6255 table this gives x = 3123.75, 6247.5 and 9371.25 at y = 3127.5; speeds
        // and headings were already zeroed in the loop.
        b[i].x = static_cast<float>(table_w * (i + 1) / 4);
        b[i].y = static_cast<float>(table_h / 2);
    }
}

void CaromTable::shoot(double dx, double dy, int power, int a, int bImpact)
{
    shoot_ball(b[static_cast<std::size_t>(inb)], dx, dy, power, a, bImpact);
    // Both counts start fresh, so end_shot only sees this shot's contacts and cushions.
    carom_state = 0;
    cushions = 0;
}

bool CaromTable::tick(int rg, int dotsPerBall, const DotFn& dot)
{
    static constexpr int kTable[] = {0, 1, 2};
    return run(kTable, rg, true, dotsPerBall, dot);
}

void CaromTable::start_preview(double dx, double dy, int power, int a, int bImpact)
{
    // The cue ball's shadow is its own index plus 5; records 0 to 2 are copied over 5 to 7 before
    // it is shot.
    sim_cue = inb + 5;
    for (int i = 0; i < 3; ++i)
        b[static_cast<std::size_t>(i + 5)] = b[static_cast<std::size_t>(i)];
    shoot_ball(b[static_cast<std::size_t>(sim_cue)], dx, dy, power, a, bImpact);
}

bool CaromTable::preview_tick(int rg, const DotFn& dot)
{
    static constexpr int kShadows[] = {5, 6, 7};
    return run(kShadows, rg, false, 10, dot);
}

bool CaromTable::run(std::span<const int> records, int rg, bool sounds, int dotsPerBall, const DotFn& dot)
{
    const double rough = rough_factor(rg);
    const int n = motion_divisor(tick_ms);
    const double r = diam / 2;
    for (int i : records) {
        etat_bille& ball = b[static_cast<std::size_t>(i)];
        const double x0 = ball.x, y0 = ball.y;
        double dx = 0, dy = 0;
        if (ball.speed != 0) {
            // Ten sub-steps move speed × 10 / n in all, so at n = 200 a ball at speed 400 travels
            // 20 twips per tick. Records move one after another, so later balls see the new
            // positions of earlier ones.
            dx = ball.speed * std::cos(ball.heading) / n;
            dy = ball.speed * std::sin(ball.heading) / n;
        }
        int others[3];
        int count = 0;
        for (int j : records)
            if (j != i)
                others[count++] = j;
        const int partner = advance(b, std::span<const int>(others, static_cast<std::size_t>(count)), i, dx, dy, diam);

        const double len = std::hypot(dx, dy);
        // The heading is rebuilt from the step actually planned, which also brings it back into
        // the range ang gives.
        const double h0 = len == 0 ? 0 : ang(dx / len, dy / len);
        ball.heading = static_cast<float>(h0);
        // A ball at rest takes no cushion test.
        if (len != 0) {
            const int hits = games::cushions(ball, h0, table_w, table_h, r);
            for (int k = 0; k < hits; ++k) {
                if (sounds && sound)
                    sound("move.WAV");
                if (i == inb && carom_state < 3)
                    ++cushions;
            }
        }
        if (ball.heading > 2 * kPi)
            ball.heading = static_cast<float>(ball.heading - 2 * kPi);
        if (ball.heading < 0)
            ball.heading = static_cast<float>(ball.heading + 2 * kPi);

        // Only an accepted contact counts towards the carom.
        if (partner >= 0 && choc(ball, b[static_cast<std::size_t>(partner)], sound))
            carom_mark(i, partner);

        // Example: with rough 1 and a 10 ms tick the speed is multiplied by 0.99, and by 0.9 under
        // a draw. Below, a speed under 200 / tick_ms, that is 20 at 10 ms, stops the ball.
        const double f = ball.back_spin < 0 ? 10 : 1;
        ball.speed = static_cast<float>(ball.speed * (1 - rough * tick_ms * f / 1000));
        if (ball.speed * tick_ms / 200.0 < 1)
            ball.speed = 0;
        if (ball.speed == 0 && ball.side_spin == 0 && ball.back_spin == 0)
            ball.heading = 0;
        // A stopped ball with draw turns half round and keeps a positive back spin. Its heading of
        // pi or more keeps run from reporting rest.
        if (ball.speed == 0 && ball.back_spin < 0) {
            ball.back_spin = -ball.back_spin;
            ball.heading = static_cast<float>(ball.heading + kPi);
        }

        // Dots are spaced evenly from the start of the step to the final position, floored to
        // whole twips.
        if (dotsPerBall > 0 && dot)
            for (int k = 1; k <= dotsPerBall; ++k)
                dot(static_cast<int>(std::floor(x0 + k * (ball.x - x0) / dotsPerBall)),
                    static_cast<int>(std::floor(y0 + k * (ball.y - y0) / dotsPerBall)), i);
    }
    return std::all_of(records.begin(), records.end(), [this](int i) {
        const etat_bille& ball = b[static_cast<std::size_t>(i)];
        return ball.speed == 0 && ball.heading == 0;
    });
}

// Balls 0 and 1 meeting in either order count as the other cue ball, while inb meeting 2 in either
// order counts as green. Example: red then green goes 0 → 1 → 3, while hitting red twice stays at
// 1.
void CaromTable::carom_mark(int i, int j)
{
    // mark(a, b): the first contact sets a; a later contact with the other ball b makes the carom.
    const auto apply = [this](int first, int other) {
        if (carom_state == 0)
            carom_state = first;
        else if (carom_state == other)
            carom_state = 3;
    };
    if (i == 0 && j == 1)
        apply(1, 2);
    if (i == inb && j == 2)
        apply(2, 1);
    if (i == 1 && j == 0)
        apply(1, 2);
    if (i == 2 && j == inb)
        apply(2, 1);
}

CaromTable::ShotEnd CaromTable::end_shot()
{
    if (carom_state == 3)
        return {true, cushions};
    // Without a carom the turn passes to the other cue ball. carom_state stays as it is until the
    // next shoot.
    inb = inb == 0 ? 1 : 0;
    return {false, 0};
}

bool CaromTable::moving() const
{
    // Only speed is checked, so spin left on a stopped ball does not count as motion.
    return b[0].speed != 0 || b[1].speed != 0 || b[2].speed != 0;
}

}  // namespace games
