/*
 * Runs one round of the Retz table. new_round hides and parks every ball, drops the green target
 * at random and brings ball 1 to the left edge. The caller then slides and shoots the ball to
 * play, calls tick until it returns true, and calls after_ball to score the position and bring on
 * the next ball. Every method reads and writes the shared b and shown arrays. cur_ball climbs from
 * 1 to 7 and gates slide and shoot. tick moves each shown ball with the shared helpers advance,
 * cushions and choc, then applies friction and the pull of the curved bands. Scoring reads only
 * positions: calc_score ranks by distance for game 1, and calc_score1 uses the quarter of the
 * table for game 2.
 */
#include "games/retz.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "games/ang.h"

namespace games {

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

void RetzTable::set_table(double w, double h)
{
    table_w = w;
    table_h = h;
    // Example: the default height 6240 gives 6240 / 7 = 891.4, floored to 891, the default band.
    band = static_cast<int>(std::floor(h / 7));
}

void RetzTable::new_round(const platform::UniformDraw& draw)
{
    for (std::size_t i = 0; i < b.size(); ++i) {
        b[i] = etat_bille{};
        // Hidden balls sit half a diameter left of the table until place_at_edge brings them on;
        // moving, tick and the scores skip them through shown.
        b[i].x = static_cast<float>(-diam / 2);
        shown[i] = false;
    }
    // With draw() in [0, 1) the left side falls between half the width less one diameter and the
    // full width less two diameters, so the whole target lies right of the middle and clear of the
    // right edge.
    const double left = (0.5 * table_w - diam) * (1 + draw());
    // In game 2 the top lies between the upper band and one diameter above the middle line, so the
    // whole ball stays in the upper half; game 1 keeps it between both bands.
    const double top = game2 ? (table_h / 2 - diam - band) * draw() + band
                             : (table_h - diam - 2.0 * band) * draw() + band;
    b[0].x = static_cast<float>(left + diam / 2);
    b[0].y = static_cast<float>(top + diam / 2);
    shown[0] = true;
    cur_ball = 1;
    place_at_edge(1);
}

void RetzTable::place_at_edge(int ball)
{
    etat_bille& m = b[static_cast<std::size_t>(ball)];
    // The centre half a diameter from the left side puts the ball against the left edge, at
    // mid-height.
    m.x = static_cast<float>(diam / 2);
    m.y = static_cast<float>(table_h / 2);
    m.speed = 0;
    m.heading = 0;
    shown[static_cast<std::size_t>(ball)] = true;
}

bool RetzTable::slide(double y)
{
    // cur_ball is 7 once the sixth ball is played, which refuses the slide; the test on y is
    // strict, so a centre exactly on a band line is refused.
    if (cur_ball < 1 || cur_ball > 6 || moving() || !(y > band && y < table_h - band))
        return false;
    etat_bille& m = b[static_cast<std::size_t>(cur_ball)];
    m.x = static_cast<float>(diam / 2);
    m.y = static_cast<float>(y);
    return true;
}

void RetzTable::shoot(double dx, double dy, int power, int a, int bImpact)
{
    if (cur_ball >= 1 && cur_ball <= 6)
        shoot_ball(b[static_cast<std::size_t>(cur_ball)], dx, dy, power, a, bImpact);
}

bool RetzTable::moving() const
{
    for (std::size_t i = 0; i < b.size(); ++i)
        if (shown[i] && b[i].speed != 0)
            return true;
    return false;
}

bool RetzTable::tick(int rg, const DotFn& dot)
{
    const double rough = rough_factor(rg);
    const int n = motion_divisor(tick_ms);
    const double r = diam / 2;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 7; ++i) {
            if (!shown[static_cast<std::size_t>(i)])
                continue;
            etat_bille& ball = b[static_cast<std::size_t>(i)];
            const double y0 = ball.y;
            // The curved sides: the step shrinks towards the edge.
            double g = 1;
            // Example: with band 891, a centre at y 445.5 gives g = 0.5, so the ball covers half
            // its usual step.
            if (y0 < band)
                g = y0 / band;
            if (y0 > table_h - band)
                g = (table_h - y0) / band;
            double dx = 0, dy = 0;
            if (ball.speed != 0) {
                dx = ball.speed * std::cos(ball.heading) * g / n;
                dy = ball.speed * std::sin(ball.heading) * g / n;
            }
            int others[6];
            int count = 0;
            for (int j = 0; j < 7; ++j)
                if (j != i && shown[static_cast<std::size_t>(j)])
                    others[count++] = j;
            // A non-negative result is used as the index of the ball met, which then goes through
            // choc below.
            const int partner = advance(b, std::span<const int>(others, static_cast<std::size_t>(count)), i, dx, dy, diam);

            const double len = std::hypot(dx, dy);
            // The heading is rebuilt from the step, so a ball with a zero step gets heading 0.
            const double h0 = len == 0 ? 0 : ang(dx / len, dy / len);
            ball.heading = static_cast<float>(h0);
            if (len != 0) {  // a ball at rest takes no cushion test
                const int hits = cushions(ball, h0, table_w, table_h, r);
                for (int k = 0; k < hits && sound; ++k)
                    sound("move.WAV");
            }
            if (ball.heading > 2 * kPi)
                ball.heading = static_cast<float>(ball.heading - 2 * kPi);
            if (ball.heading < 0)
                ball.heading = static_cast<float>(ball.heading + 2 * kPi);
            if (partner >= 0)
                choc(ball, b[static_cast<std::size_t>(partner)], sound);

            // Back spin brakes over 13 times as hard: at tick_ms 10 the speed is multiplied by 1 -
            // rough × 0.1 instead of 1 - rough × 0.0075.
            const double f = ball.back_spin < 0 ? 10 : 0.75;
            ball.speed = static_cast<float>(ball.speed * (1 - rough * tick_ms * f / 1000));

            // The push of the curved sides towards the middle, strongest at the edge.
            const double y = ball.y;
            if (y < band || y > table_h - band) {
                const double vx = ball.speed * std::cos(ball.heading);
                double vy = ball.speed * std::sin(ball.heading);
                if (y < band)
                    vy += std::floor(std::sqrt(double(band) * band - y * y)) / 10;
                if (y > table_h - band)
                    vy -= std::floor(std::sqrt(double(band) * band - (table_h - y) * (table_h - y))) / 10;
                const double speed = std::hypot(vx, vy);
                ball.speed = static_cast<float>(speed);
                ball.heading = static_cast<float>(speed == 0 ? 0 : ang(vx / speed, vy / speed));
            }
            // No turning back under back spin here.
            if (ball.speed * tick_ms / 200.0 < 1)
                ball.speed = 0;
            // The test above stops any ball slower than 200 / tick_ms, 20 at the default 10 ms, so
            // a band push below that leaves a resting ball at rest.
            if (ball.speed == 0)
                ball.heading = 0;

            if (dot)
                dot(static_cast<int>(std::floor(ball.x)), static_cast<int>(std::floor(ball.y)), i);
        }
    }
    return !moving();
}

RetzTable::Score RetzTable::calc_score() const
{
    std::array<int, 6> ranked{};
    int count = 0;
    for (int i = 1; i <= 6; ++i)
        if (shown[static_cast<std::size_t>(i)])
            ranked[static_cast<std::size_t>(count++)] = i;
    // With no ball played yet, the score is 0 points for player 0.
    if (count == 0)
        return {};
    const auto dist = [this](int i) {
        return std::hypot(b[static_cast<std::size_t>(i)].x - b[0].x, b[static_cast<std::size_t>(i)].y - b[0].y);
    };
    // Equal distances keep the order of the balls.
    std::stable_sort(ranked.begin(), ranked.begin() + count, [&](int p, int q) { return dist(p) < dist(q); });
    // Example: ranked blue 1, blue 3, red 2, blue 5 gives 2 points to blue (0); the run stops at
    // the first ball of the other colour.
    const int leader = colour_of(ranked[0]);
    int points = 1;
    for (int k = 1; k < count && colour_of(ranked[static_cast<std::size_t>(k)]) == leader; ++k)
        ++points;
    return {points, leader};
}

RetzTable::Score RetzTable::calc_score1() const
{
    // A centre on a dividing line counts to the left or upper square.
    const auto square = [this](const etat_bille& m) {
        const bool left = m.x <= table_w / 2, upper = m.y <= table_h / 2;
        if (left)
            return upper ? 1 : 2;
        return upper ? 4 : 3;
    };
    // Squares go 1 upper left, 2 lower left, 3 lower right and 4 upper right, so each diagonal
    // pair shares an owner.
    const int sq = square(b[0]);
    const int owner = (sq == 1 || sq == 3) ? 0 : 1;  // 1 and 3 blue, 2 and 4 red
    int points = 1;
    for (int i = 1; i <= 6; ++i) {
        if (!shown[static_cast<std::size_t>(i)] || square(b[static_cast<std::size_t>(i)]) != sq)
            continue;
        // Example: the target in square 1 (blue) with three blue balls there gives 1 - 3 = -2,
        // which after_ball turns into 2 points for red.
        points += colour_of(i) == owner ? -1 : 1;
    }
    return {points, owner};
}

RetzTable::Played RetzTable::after_ball()
{
    Played p;
    // cur_ball moves on before scoring, which reads only positions; 7 after the sixth ball makes
    // slide and shoot refuse.
    ++cur_ball;
    p.score = game2 ? calc_score1() : calc_score();
    if (cur_ball > 6) {
        p.round_over = true;
        p.scorer = p.score.points < 0 ? 1 - p.score.player : p.score.player;
        p.points = std::abs(p.score.points);
    } else {
        place_at_edge(cur_ball);
    }
    return p;
}

}  // namespace games
