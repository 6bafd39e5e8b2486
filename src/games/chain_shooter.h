// The chain shooter: a chain of coloured balls rolls along a random wavy track towards a
// hole; a shot ball joins the chain where it hits, and runs of three or more of one colour go,
// with chain reactions where the chain closes up. Places are in twips, y growing downwards.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/uniform_source.h"

namespace games {

class ChainShooter {
public:
    static constexpr double kBall = 390;        // ball width
    static constexpr double kHole = 435;
    static constexpr int kChainStart = 50;
    static constexpr int kColours = 3;          // 0 blue, 1 red, 2 green
    static constexpr double kChainStep = 10;    // twips a chain tick
    static constexpr double kShotStep = 50;     // twips a shot tick
    static constexpr double kLayoutStep = 5;
    static constexpr int kTrackSamples = 500;

    struct Ball {
        double x = 0, y = 0;  // centre
        int colour = 0;
        bool shown = false;
    };

    explicit ChainShooter(platform::UniformDraw draw);

    // The window's client size, twips.
    double width = 9795, height = 8235;
    std::array<double, 6> coef{};  // track coefficients 1..5
    double fMin = 0, fMax = 1;
    std::vector<Ball> chain;       // chain[0] is the head
    double headX = 0;
    double holeLeft = 0, holeTop = 0;
    double shooterLeft = 0, shooterTop = 0;
    int shooterColour = 0;
    bool shotFlying = false;
    double shotUx = 0, shotUy = 0;
    bool aiming = false;           // the aiming line is shown
    double aimX = 0, aimY = 0;     // its far end (it starts at the shooter's centre)
    std::int64_t score = 0;
    int restarts = 0;              // new games so far

    // A new game laid out for a client of width x height twips.
    void newGame(double w, double h);
    void newGame() { newGame(width, height); }

    // The track f(x) and the screen: x = 1 + 19 X / W, Y = 0.2 H + 0.5 H (v - fMin) / (fMax - fMin).
    double track(double x) const;
    double screenY(double X) const;

    // The chain's 50-ms tick: the head moves on and the chain follows along the track; a
    // game whose chain has all gone into the hole starts again.
    void chainTick();
    // Lays the chain out along the track from headX.
    void layout();

    // Mouse: the right button cycles the shooter's colour, another shows the aiming line;
    // moves stretch it and the release fires. Ignored while a shot flies.
    void press(bool right, double x, double y);
    void move(double x, double y);
    void release(double x, double y);

    // The shot's 10-ms tick: it flies on, leaves the window (free) or joins the chain.
    void shotTick();

    // Gives chain place i (0-based) a ball of `colour`, the colours from there on moving one
    // place towards the tail (the places themselves stay until the next layout).
    void insert(std::size_t i, int colour);
    // Removes the run through chain place i when it holds three balls or more, then the runs
    // where the chain closes up, each scoring m (m + 1) / 2; a cleared chain starts a new game.
    void removeRuns(std::size_t i);

    double shooterCentreX() const { return shooterLeft + kBall / 2; }
    double shooterCentreY() const { return shooterTop + kBall / 2; }

private:
    int drawColour() { return static_cast<int>(kColours * m_draw()) % kColours; }
    void resetShooter();

    platform::UniformDraw m_draw;
};

}  // namespace games
