// "Le Retz": two players place three balls each, in turn from the left edge, towards a green
// target ball, on a table whose long sides curve up (a ball in a band slows down and is pushed
// back towards the middle). Game 1 scores the balls nearest the target, game 2 the square the
// target ends on. Twips, y growing downwards.
#pragma once

#include <array>

#include "games/ball_state.h"
#include "games/billiards.h"
#include "platform/uniform_source.h"

namespace games {

class RetzTable {
public:
    // 0 green target; 1, 3, 5 blue; 2, 4, 6 red (played in that order). A ball not yet played
    // is hidden and parked off the table.
    std::array<etat_bille, 7> b{};
    std::array<bool, 7> shown{};
    double table_w = 12495;
    double table_h = 6240;
    double diam = kBallDiam;
    int band = 891;  // width of each curved side: Int(table_h / 7)
    int tick_ms = 10;
    int cur_ball = 1;  // the ball to play; 7 once the round is over
    bool game2 = false;
    SoundFn sound;

    void set_table(double w, double h);

    // Hides every ball, places the target at random in the right half (clear of the bands in
    // game 1, in the upper half in game 2) and ball 1 at the middle of the left edge.
    void new_round(const platform::UniformDraw& draw);
    // Slides the ball to play along the left edge to height y, between the bands; refused (false)
    // once the round is over or while a ball rolls.
    bool slide(double y);
    // A shot of the ball to play (shoot_ball).
    void shoot(double dx, double dy, int power, int a, int b);
    // One motion tick: two passes over the balls on the table at roughness rg, one trace dot per
    // ball and pass. True when every ball rests.
    bool tick(int rg, const DotFn& dot = {});
    bool moving() const;

    struct Score {
        int points = 0;
        int player = 0;  // who scores them: 0 blue, 1 red
    };
    // Game 1: one point for the ball nearest the target and one for each ball of its colour
    // that follows it in the ranking without a break.
    Score calc_score() const;
    // Game 2: 1, plus each ball of the other colour on the target's square, minus each of the
    // square's colour; the owner of the square scores (negative points go to the other player).
    Score calc_score1() const;

    struct Played {
        Score score;              // the standing after this ball
        bool round_over = false;
        int scorer = 0;           // at the end of the round: who wins the points
        long long points = 0;     // and how many
    };
    // After a ball has come to rest: scores the position, then brings the next ball to the left
    // edge, or ends the round after the sixth.
    Played after_ball();

    static int colour_of(int ball) { return ball % 2 == 1 ? 0 : 1; }

private:
    void place_at_edge(int ball);
};

}  // namespace games
