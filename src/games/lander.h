// The rocket lander: a ship falls onto the ground and must touch the pad slowly enough. One
// tick every 50 ms; positions and speeds in twips (per tick), y downwards.
#pragma once

#include "platform/uniform_source.h"

namespace games {

struct Lander {
    enum class Outcome { Flying, Landed, Crashed };

    static constexpr int kFuel = 500;
    static constexpr int kGravity = 5;
    static constexpr int kLandingSpeed = 30;  // at most this speed lands
    static constexpr int kPadMargin = 20;     // twips around the pad's level
    static constexpr int kSpeedCap = 150;     // the velocity stops growing from this speed
    static constexpr int kPadWidth = 1000;

    int fuel = kFuel;
    int vy = 2, vx = 0;    // twips per tick, down and right positive
    int ay = kGravity, ax = 0;
    int ty = 0, tx = 0;    // thrust: ty -1 once up is used; tx -1 left, +1 right
    int speed = 0;         // whole part of the speed, as shown
    int left = 0, top = 240;
    int width = 480, height = 705;
    int padX1 = 0, padX2 = kPadWidth;
    int padY = 8100;       // the ground's level
    int areaWidth = 12255; // the window's width
    bool flame = false;

    // A new flight: the ship at a random place near the top, the pad at a random place.
    void depart(const platform::UniformDraw& draw);

    // Over the pad: the left or the right edge strictly between the pad's ends.
    bool overPad() const;

    // One tick with the keys held (up: main engine; left, right: thrusters). A landing or a
    // crash is found before the move, from the previous tick's place and speed; nothing then
    // moves.
    Outcome tick(bool up, bool leftKey, bool rightKey);
};

}  // namespace games
