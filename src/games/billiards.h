// Carom billiards with three balls: the 10 ms motion tick of ten sub-steps with its contact
// look-ahead, cushions that turn a side-spinning ball, the contact of two equal balls, rolling
// friction with a stronger braking under back spin, the carom bookkeeping of the shooter's cue
// ball and the end of a shot. The shot preview runs the same tick on shadow records 5 to 7.
// Twips, y growing downwards; headings in radians, 0 towards +x.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "games/ball_state.h"
#include "platform/uniform_source.h"

namespace games {

inline constexpr double kBallDiam = 390;

// Plays a sound of the sounds folder ("TAC.WAV", "move.WAV").
using SoundFn = std::function<void(std::string_view file)>;
// A trace dot at (x, y), drawn by ball record `ball`.
using DotFn = std::function<void(int x, int y, int ball)>;

// Sub-steps per speed unit: Round(2000 / tick_ms), at least 1 (200 at 10 ms).
int motion_divisor(int tickMs);
// The rolling resistance of the roughness slider (0 to 100): rg * 2 / 100. A slider at 0
// brakes as at 1, so that every shot ends.
double rough_factor(int rg);
// The heading of a shot along (dx, dy), to the hundredth of a degree (the lower on a tie), in
// [0, 2 pi]; `previous` when the line has no length.
double shot_heading(double dx, double dy, double previous);
// A shot of `ball` along (dx, dy) (from the ball to the pointer) at power 0 to 100 with the
// point of impact (a, b), each -100 to 100 (b < 0 above the centre): speed length x power / 100,
// side spin a x speed / 100, back spin -b x speed / 100, heading along the line.
void shoot_ball(etat_bille& ball, double dx, double dy, int power, int a, int b);

// Moves ball `i` by up to ten sub-steps (dx, dy): it stops at the first sub-step within one
// diameter of a ball of `others` that it approaches (the first such ball in order).
// Returns that ball's index, or -1 when i went its whole way.
int advance(std::span<etat_bille> balls, std::span<const int> others, int i, double dx, double dy, double diam);

// Cushions of a table spanning [0, w] x [0, h] for a ball of radius r moving towards `h0`:
// reflects the heading (turned by the side spin) and puts the ball back on the cushion.
// Returns how many cushions acted (two in a corner).
int cushions(etat_bille& ball, double h0, double w, double h, double r);

// Contact of ball i (the mover) with ball j: "TAC.WAV", then, unless the pair is moving apart,
// the equal-mass split of their speeds (i leaves across the line of centres, j along it) and
// any back spin spent. False for a pair moving apart, which is left unchanged.
bool choc(etat_bille& bi, etat_bille& bj, const SoundFn& sound);

class CaromTable {
public:
    // Records 0 blue, 1 red, 2 green; 5, 6, 7 their shadows for the preview.
    std::array<etat_bille, 8> b{};
    double table_w = 12495;
    double table_h = 6255;
    double diam = kBallDiam;
    int tick_ms = 10;
    int inb = 0;          // player to shoot: 0 blue, 1 red
    int carom_state = 0;  // 0 no contact, 1 other cue ball first, 2 green first, 3 carom made
    int cushions = 0;     // cushions of the cue ball before the carom
    int sim_cue = 5;      // cue record of the preview
    SoundFn sound;

    // Places balls 0 to 2 at random, at rest, at least a diameter apart.
    void place_balls(const platform::UniformDraw& draw);

    // A shot of the cue ball `inb` (shoot_ball); clears the carom and cushion counts.
    void shoot(double dx, double dy, int power, int a, int b);

    // One motion tick of the table (records 0 to 2) at roughness rg; with `dotsPerBall` above 0
    // each ball draws that many dots along its step. True when every ball rests.
    bool tick(int rg, int dotsPerBall = 0, const DotFn& dot = {});

    // Preview: copies the table into records 5 to 7 and shoots the shadow of the cue ball.
    void start_preview(double dx, double dy, int power, int a, int b);
    // One tick of the shadows: no cushion sound, ten dots per ball. True when they all rest.
    bool preview_tick(int rg, const DotFn& dot);

    struct ShotEnd {
        bool carom;  // the shooter plays again
        int points;  // cushions of the carom
    };
    // End of a shot: a carom scores the cushions and keeps the turn; otherwise the turn passes.
    ShotEnd end_shot();

    bool moving() const;  // some ball of the table has a speed

    // The carom bookkeeping of a contact of ball i (the mover) with ball j.
    void carom_mark(int i, int j);

private:
    bool run(std::span<const int> records, int rg, bool sounds, int dotsPerBall, const DotFn& dot);
};

}  // namespace games
