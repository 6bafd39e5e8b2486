// Carrom: a square board with four corner pockets, nine discs for each of two players, the red
// queen and the striker. A shot runs in passes until every disc rests; a disc pocketed counts
// for its owner, pocketing one's own disc or the queen keeps the turn, the queen must be covered
// by an own disc in the same or the next shot (5 points), the striker costs its shooter a point.
// The game ends when the queen and all of one player's discs are down. Twips, y downwards.
#pragma once

#include <array>

#include "games/ball_state.h"
#include "games/billiards.h"

namespace games {

// The discs' designed places (Left, Top in twips): the queen at the centre (4395, 4455), the
// eighteen discs touching in rings around it, the striker at (4455, 7455).
std::array<std::array<int, 2>, 20> carrom_home();

class Carrom {
public:
    Carrom();

    // 0 queen, 1 to 9 player 0's discs, 10 striker, 11 to 19 player 1's discs. `side_spin` and
    // `step_y` hold the step of a pass, `head_cos` and `head_sin` the heading's cosine and sine.
    std::array<etat_bille, 20> d{};
    std::array<bool, 20> shown{};  // a pocketed disc is hidden
    std::array<std::array<int, 2>, 20> home_pos;
    double table_w = 8835;
    double table_h = 8880;
    double diam = kBallDiam;
    double pocket = 615;  // distance from a corner that pockets a disc's centre
    int player = 0;       // to shoot
    int queen_mark = 0;   // 0 none pending, 1 pocketed and to be covered, 2 or more covered
    bool shot_running = false;
    bool game_over = false;  // the board ignores shots until a new game
    std::array<long long, 2> points{};  // of the shot running
    bool own = false;                    // the shooter pocketed an own disc or the queen
    SoundFn sound;

    bool busy() const { return shot_running || game_over; }
    // Every disc home and at rest, player 0 to shoot. Refused (false) while a shot runs.
    bool new_game();
    // A shot of the striker along (dx, dy) from its centre: speed 10 x length, heading along
    // the line (kept for a line without length). Refused (false) while busy.
    bool shoot(double dx, double dy);
    // One pass over the moving discs at roughness rg (0 to 100; 0 brakes as 1). True while a
    // disc on the board still moves.
    bool pass(int rg);

    struct ShotEnd {
        std::array<long long, 2> points{};  // to add to the players' scores
        bool kept = false;                  // the shooter plays again
        bool covered = false;               // the queen was covered (+5)
        bool over = false;                  // end of the game
    };
    // Turn, queen and end of the game once every disc rests.
    ShotEnd end_shot();

    // The striker dropped with its centre at (x, y) (whole twips of its corner). Refused (false)
    // while a shot runs.
    bool place_striker(double x, double y);

    // Contact of disc a (the mover) with disc i: "TAC.WAV", then the equal-mass split of their
    // speeds (a leaves across the line of centres, i along it); with no momentum at all (equal
    // speeds head-on) both turn back.
    void choc(int a, int i);

private:
    void toHome(int disc);
    void steps(int disc);
};

}  // namespace games
