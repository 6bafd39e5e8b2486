// The aliens game: a block of 4 x 12 aliens sweeping sideways and down while dropping bombs,
// and a ship firing up to four rockets. All places are in twips, y growing downwards.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/uniform_source.h"

namespace games {

class AliensGame {
public:
    static constexpr int kRows = 4;
    static constexpr int kColumns = 12;
    static constexpr int kAliens = kRows * kColumns;
    static constexpr double kAlienSize = 345;
    static constexpr double kShipWidth = 465, kShipHeight = 480;
    static constexpr double kShotSize = 240;  // rockets and bombs
    static constexpr double kExplosionWidth = 825, kExplosionHeight = 495;
    static constexpr double kWindowWidth = 11300, kWindowHeight = 8300;
    static constexpr double kFieldTop = 800;  // rockets above it are gone
    static constexpr double kFirstWaveTop = 800 + kAlienSize + 300;
    static constexpr int kRocketSlots = 4, kBombSlots = 11;
    static constexpr int kRowPoints[kRows] = {60, 45, 30, 15};
    static constexpr int kLives = 3;

    // Virtual-key codes of the keys the game answers.
    static constexpr int kKeySpace = 32, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39;

    struct Alien {
        double left = 0, top = 0;
        bool alive = true;
    };
    struct Shot {
        double left = 0, top = 0;
        bool flying = false;  // the slot is taken
        bool visible = false;
    };

    // `reseed` reseeds the source of `draw` (the windows: from the clock) before each step.
    explicit AliensGame(platform::UniformDraw draw, std::function<void()> reseed = {});

    std::array<std::array<Alien, kColumns>, kRows> aliens{};  // [row][column], row 0 on top
    double shipLeft = (kWindowWidth - kShipWidth) / 2;
    double shipTop = kWindowHeight - 2 * kShipHeight;
    std::array<Shot, kRocketSlots> rockets{};
    std::array<Shot, kBombSlots> bombs{};
    bool explosionVisible = false;
    double explosionLeft = 0, explosionTop = 0;
    int lives = kLives;
    std::int64_t points = 0;
    int level = 1;
    int stepX = 30;             // sign: direction of the block
    double waveTop = kFirstWaveTop;
    double leftBound = 200, rightBound = kWindowWidth - 600;
    bool gameOver = false;
    int explosionTicks = 0;
    bool stepping = false;      // the step timer runs (a game is on)
    int stepIntervalMs = 0;
    std::vector<std::string> sounds;  // asked for since the window last took them

    // Points, level 1, three lives, every alien alive.
    void startGame();
    // A new wave at the start places, rockets cleared, then one step.
    void placeAliens();
    // What the start button does: a new game and a new wave, stepping.
    void start();
    // One step of the block: 1 go on, 0 no alien left, -1 the block reached the ship.
    int moveAliens();
    // The step timer's tick.
    void alienStep();
    // The 30 ms tick: rockets, bombs and hits.
    void bulletsTick();

    // A key (virtual-key code); ignored unless stepping.
    void keyAction(int key);
    // The pointer's x: centres the ship on it, without bounds, while stepping.
    void pointerAt(double x);

    int living() const;
    // The step interval of `alive` aliens at `level`.
    static int stepInterval(int alive, int level);
    // The bomb slots open when `killed` aliens are down.
    static int bombSlots(int killed);

private:
    int drawNumber(int killed);
    void fire();
    void dropBomb(const Alien& alien, int stepNumber, int killed);

    platform::UniformDraw m_draw;
    std::function<void()> m_reseed;
};

}  // namespace games
