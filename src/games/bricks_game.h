// The bricks game on a field of 1,000,000 x 1,000,000 units: the level generator, the wall of
// up to 19 x 14 bricks, the paddle, one or two balls with their wall, paddle and brick
// rebounds, and the falling bonus. The rally runs as turns at a fixed rate.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/uniform_source.h"

namespace games {

class BricksGame {
public:
    static constexpr double kField = 1e6;
    static constexpr int kColumns = 14, kRows = 19;
    static constexpr int kBricks = 266;  // rows 1..19 of 14
    static constexpr int kPictures = 20;
    static constexpr int kLevels = 10;
    static constexpr int kBalls = 3;
    static constexpr int kBonusLife = 2000;  // in tenth turns
    // The rally's pace, whatever the machine, and the most it catches up at once.
    static constexpr double kTurnsPerMs = 2;
    static constexpr double kMaxCatchUpMs = 100;

    // Sizes in field units, as the window lays them out.
    struct Geometry {
        double brickWidth = kField / 16, brickHeight = kField / 30;
        double floorY = kField * 29 / 30;
        double paddleWidth = kField / 9, paddleHeight = kField / 60;
        double ballWidth = kField / 55, ballHeight = kField / 55;
    };
    struct Brick {
        double left = 0, top = 0;
        int value = 0;    // 0: no brick
        int picture = 0;  // 0 (brick 0's own) or 1..20
        bool shown = false;
    };
    struct Ball {
        double x = 0, y = 0;  // left and top
        double dx = 0, dy = 0;  // units per turn
        bool shown = false;
    };
    enum Bonus { Shrink = 1, Grow = 2, SecondBall = 3, RedBall = 4 };

    // `reseed` reseeds the source of `draw` (the windows: from the clock).
    BricksGame(Geometry geometry, platform::UniformDraw draw, std::function<void()> reseed = {});

    Geometry geo;
    std::array<Brick, kBricks> bricks{};
    std::array<Ball, 2> balls{};
    bool red = false;          // ball 0 goes through bricks
    double paddleLeft = 0, paddleWidth = 0;
    int playState = 0;         // 0 no ball in play, 1 playing
    int ballsLeft = kBalls;
    int level = 1;
    int brickCount = 0;
    std::array<std::string, 21> levelRows{};  // rows 0..20, one character a column
    std::int64_t score = 0;
    std::int64_t best = 0;
    double ballSpeed = 150;
    int bonusBrick = -1;       // the brick falling as a bonus, -1 none
    int bonusKind = 0;
    std::array<int, 5> bonusAges{};  // by kind, 1..4
    int turnCounter = 0;
    std::vector<std::string> sounds;  // asked for since the window last took them

    // Brick pictures drawn anew, level 1, three balls, score 0, the wall built.
    void newGame();
    // Builds level n (above 10: level 1) and puts the ball on the centred paddle.
    void buildLevel(int n);
    // The wall rows of level n from the draw, as levelRows holds them.
    void generateRows(int n);
    double paddleTop() const { return geo.floorY - geo.paddleHeight; }
    // The brick under a point, -1 in the margins or off the wall.
    int brickAt(double x, double y) const;

    // A left click: launches the ball when none is in play and balls are left.
    bool launch();
    // The start of a rally (launch or continue): bonuses end, the pace starts at `nowMs`.
    void startRally(double nowMs = 0);
    // One turn of the rally.
    void turn();
    // Runs the turns due by `nowMs` (at most kMaxCatchUpMs worth); turns run.
    int advanceTo(double nowMs);
    // The pointer's x: moves the paddle, and the resting ball with it.
    void movePaddle(double x);
    // The speed bar: the ball's velocity scales to the new speed.
    void setSpeed(double speed);
    // Hidden keys: the next level; one more ball.
    void nextLevel();
    void extraBall();

private:
    int drawInt(double scale) { return static_cast<int>(scale * m_draw()); }
    void restBallOnPaddle();
    void moveBall(int i);
    void strike(int index);
    void moveBonus();
    void loseBall();
    void sound(const char* name) { sounds.emplace_back(name); }

    platform::UniformDraw m_draw;
    std::function<void()> m_reseed;
    double m_rallyStartMs = 0;
    std::int64_t m_turnsDone = 0;
};

}  // namespace games
