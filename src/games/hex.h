// Hex on an 11 x 11 rhombus: the board, the winner test by flood fill and the computer's
// rule-based player (blue), which answers every red stone of the user with one stone.
//
// Cell k = 11 i + j is row i, column j. Red joins rows 0 and 10, blue columns 0 and 10. The six
// neighbours of (i, j) are (i, j-1), (i, j+1), (i+1, j), (i+1, j+1), (i-1, j-1), (i-1, j).
#pragma once

#include <array>
#include <optional>

namespace games::hex {

inline constexpr int kSide = 11;
inline constexpr int kCells = kSide * kSide;

// Cell states, as the cells' tags: empty, red (the user), blue (the computer).
inline constexpr char kEmpty = '\0';
inline constexpr char kRed = 'r';
inline constexpr char kBlue = 'b';

using Board = std::array<char, kCells>;

// The game as the window keeps it.
struct Game {
    Board cells{};
    bool occupe = false;     // no user stone accepted: the computer is answering or the game is over
    int nb_coups = 0;        // user stones the computer has answered (or started to) in this game
    int der_i = 0;           // the user's last stone
    int der_j = 0;
    bool red_marker = false;   // red has won (its marker shows)
    bool blue_marker = false;  // blue has won
};

// 1 when red joins row 0 to row 10 (colour kRed), 2 when blue joins column 0 to column 10
// (colour kBlue), else 0.
int qui_gagne(const Board& cells, char colour);

// Red's and blue's results added (0 none, 1 red, 2 blue); shows the winner's marker.
int gagne(Game& game);

// The computer's choice on `cells` for the nb_coups-th answer after the user's stone (hi, hj):
// the opening, then the rules in their fixed order. Empty when no cell is empty.
std::optional<int> choose(const Board& cells, int nb_coups, int hi, int hj);

// The computer's turn: nothing when someone has already won (the board stays locked);
// otherwise nb_coups grows and the chosen cell gets a blue stone through bclick.
void joue(Game& game);

// Blue stone on (i, j); the board is free again unless the stone wins.
void bclick(Game& game, int i, int j);

// Empty board, no marker, user to play.
void new_game(Game& game);

// The user's red stone on cell k, then the computer's answer. False, and nothing changes, when
// the board is locked or the cell is taken.
bool play(Game& game, int k);

// Board geometry in twips from the window's top left: the cells' 480 x 480 squares stand at
// left 5160 + 480 (j - i), top 240 + 240 (i + j); each cell shows as a hexagon around the
// square's centre, 600 twips wide and 480 high, and the hexagons tile the board.
struct Point {
    double x;
    double y;
};
Point cell_centre(int k);
// The cell whose hexagon holds the point, or -1 off the board.
int cell_at(double x, double y);

}  // namespace games::hex
