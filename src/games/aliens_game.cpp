/*
 * Runs the rules of the aliens game without drawing anything. The window's step timer calls
 * alienStep, which moves the block with moveAliens and lets each living alien try dropBomb. The
 * faster tick calls bulletsTick, which moves rockets and bombs and settles hits. start must come
 * first, because keyAction and pointerAt act only while stepping is set; alienStep clears it and
 * sets it again only when the block moves on or a new wave begins. Sound names collect in sounds
 * until the window takes them.
 */
#include "games/aliens_game.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace games {

namespace {

constexpr double kRowSpacing = AliensGame::kAlienSize + 200;
constexpr double kColumnSpacing = AliensGame::kAlienSize + 300;
constexpr double kFirstLeft = 2 * AliensGame::kAlienSize + 45;

// Halves to the even neighbour.
int roundHalfEven(double x)
{
    const double f = std::floor(x);
    const double frac = x - f;
    // A fraction of exactly one half rounds up only from an odd floor, so 3.5 becomes 4 and 2.5
    // stays 2.
    if (frac > 0.5 || (frac == 0.5 && std::fmod(f, 2.0) != 0))
        return static_cast<int>(f) + 1;
    return static_cast<int>(f);
}

}  // namespace

AliensGame::AliensGame(platform::UniformDraw draw, std::function<void()> reseed)
    : m_draw(std::move(draw)), m_reseed(std::move(reseed))
{
}

int AliensGame::stepInterval(int alive, int level)
{
    // The interval in milliseconds drops by 10 a level and by 1 for each alien lost: 48 alive
    // gives 148 at level 1 and 48 at level 11, and from level 12 on it is alive + 10.
    return level >= 12 ? alive + 10 : alive + 110 - 10 * level;
}

// With none killed this gives 11 slots; 12 killed gives 10 − 1.5 = 8.5, rounded to 8, so 9 slots;
// all 48 killed gives 5.
int AliensGame::bombSlots(int killed) { return roundHalfEven(10 - killed / 8.0) + 1; }

int AliensGame::living() const
{
    int n = 0;
    for (const auto& row : aliens)
        n += static_cast<int>(std::count_if(row.begin(), row.end(), [](const Alien& a) { return a.alive; }));
    return n;
}

void AliensGame::startGame()
{
    points = 0;
    level = 1;
    lives = kLives;
    gameOver = false;
    for (auto& row : aliens)
        for (Alien& a : row)
            a.alive = true;
}

void AliensGame::placeAliens()
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            aliens[r][c].left = kFirstLeft + c * kColumnSpacing;
            aliens[r][c].top = kFirstWaveTop + r * kRowSpacing;
            aliens[r][c].alive = true;
        }
    stepX = 30;
    for (Shot& r : rockets)
        r = Shot{r.left, r.top, false, false};
    waveTop = kFirstWaveTop;
    moveAliens();
}

void AliensGame::start()
{
    startGame();
    placeAliens();
    stepping = true;
}

int AliensGame::drawNumber(int killed)
{
    // An alien drops a bomb only when its own draw equals the step's draw. The multiplier shrinks
    // from 255 with none killed to 135 with all 48 killed, so each survivor's chance of a match
    // grows.
    return 1 + static_cast<int>(std::floor(m_draw() * (255 - 2.5 * killed)));
}

int AliensGame::moveAliens()
{
    int n = 0;
    double minLeft = rightBound, maxLeft = leftBound;
    for (const auto& row : aliens)
        for (const Alien& a : row)
            if (a.alive) {
                ++n;
                minLeft = std::min(minLeft, a.left);
                maxLeft = std::max(maxLeft, a.left);
            }
    const int killed = kAliens - n;
    if (n == 0)
        return 0;
    // Only living aliens set the extremes, so the block turns when its outermost survivor would
    // cross leftBound or rightBound; the turn lowers it by a third of an alien, 115 twips.
    const bool atEdge = minLeft + stepX < leftBound || maxLeft + stepX > rightBound;
    stepIntervalMs = stepInterval(n, level);
    if (atEdge) {
        stepX = -stepX;
        waveTop += kAlienSize / 3;
    }
    // Extra sideways speed in the block's direction: 1 killed gives 2 twips, 3 killed gives 4 (4.5
    // rounded to even), and 48 killed gives 72.
    const int drift = roundHalfEven(1.5 * killed) * (stepX < 0 ? -1 : 1);
    if (m_reseed)
        m_reseed();
    const int stepNumber = drawNumber(killed);
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            Alien& a = aliens[r][c];
            a.left += stepX + drift;
            a.top = waveTop + r * kRowSpacing;
            dropBomb(a, stepNumber, killed);
        }
    // Row 4's line counts, whatever aliens are left.
    return waveTop + (kRows - 1) * kRowSpacing > shipTop - kAlienSize ? -1 : 1;
}

void AliensGame::dropBomb(const Alien& alien, int stepNumber, int killed)
{
    if (!alien.alive || drawNumber(killed) != stepNumber)
        return;
    const int slots = std::min(bombSlots(killed), kBombSlots);
    for (int i = 0; i < slots; ++i)
        if (!bombs[i].flying) {
            bombs[i] = Shot{alien.left, alien.top + kAlienSize + 15, true, false};
            return;
        }
}

void AliensGame::alienStep()
{
    // An alien's explosion is set to 3 and hides at the next step; the ship's is set to 1 and
    // hides on the third step.
    if (++explosionTicks > 3) {
        explosionVisible = false;
        explosionTicks = 0;
    }
    // Cleared before the move, so a game over or a block reaching the ship leaves stepping off and
    // the keys ignored.
    stepping = false;
    if (gameOver)
        return;
    switch (moveAliens()) {
    case 1: stepping = true; break;
    case 0:
        ++level;
        placeAliens();
        stepping = true;
        break;
    default: break;  // the block reached the ship: the game stops
    }
}

void AliensGame::bulletsTick()
{
    for (Shot& b : bombs)
        b.visible = false;
    for (Shot& r : rockets) {
        if (!r.flying)
            continue;
        r.top -= kShotSize / 2;
        if (r.top < kFieldTop)
            r.flying = false;
        r.visible = r.flying;
    }
    for (Shot& r : rockets) {
        if (!r.flying)
            continue;
        bool hit = false;
        for (int row = 0; row < kRows && !hit; ++row)
            for (Alien& a : aliens[row]) {
                // Both boxes are narrowed: the rocket counts from 90 twips in on each side, and
                // its top must lie within the alien's top 315 twips. Rows are tried from the top
                // down, and one rocket takes at most one alien.
                if (!a.alive || r.left + 90 < a.left || a.left + kAlienSize < r.left + kShotSize - 90 || r.top < a.top
                    || a.top + kAlienSize - 30 < r.top)
                    continue;
                points += kRowPoints[row];
                sounds.emplace_back("HITFLOOR.WAV");
                r.flying = r.visible = false;
                explosionVisible = true;
                explosionLeft = a.left;
                explosionTop = a.top;
                a.alive = false;
                explosionTicks = 3;
                hit = true;
                break;
            }
    }
    int hitting = -1;
    for (int i = 0; i < kBombSlots; ++i) {
        Shot& b = bombs[i];
        if (!b.flying)
            continue;
        b.top += kShotSize / 4;
        if (b.top < kWindowHeight) {
            b.visible = true;
            // The bomb's middle 80 twips must overlap the ship from 90 twips in on the left to 60
            // twips in on the right, and the bomb's bottom, less 20 twips, must be at or below the
            // ship's top.
            if (b.left + 80 >= shipLeft + 90 && shipLeft + kShipWidth - 60 >= b.left + kShotSize - 80
                && b.top + kShotSize - 20 >= shipTop)
                hitting = i;
        } else {
            b.flying = b.visible = false;
        }
    }
    // One life at most a tick, whichever bomb hit.
    if (hitting >= 0 && !gameOver) {
        --lives;
        // Only the last overlapping bomb is cleared; any other bomb still over the ship keeps
        // flying and is checked again on the next tick.
        bombs[hitting].flying = bombs[hitting].visible = false;
        sounds.emplace_back("WHOP.WAV");
        explosionVisible = true;
        explosionLeft = shipLeft;
        explosionTop = shipTop;
        explosionTicks = 1;
        if (lives <= 0) {
            lives = 0;
            gameOver = true;
            stepping = false;
        }
    }
}

void AliensGame::fire()
{
    for (Shot& r : rockets)
        if (!r.flying) {
            // The rocket starts centred on the ship, one shot's height above it. Each shot costs a
            // point, so points can go below zero, and with all four slots flying nothing happens.
            r = Shot{shipLeft + (kShipWidth - kShotSize) / 2, shipTop - kShotSize, true, true};
            sounds.emplace_back("LAZER.WAV");
            --points;
            return;
        }
}

void AliensGame::keyAction(int key)
{
    if (!stepping)
        return;
    switch (key) {
    case kKeySpace:
    case kKeyUp: fire(); break;
    case kKeyLeft:
        shipLeft -= 60;
        if (shipLeft < 0)
            shipLeft += 60;
        break;
    case kKeyRight:
        shipLeft += 60;
        if (shipLeft + kShipWidth > kWindowWidth)
            shipLeft -= 60;
        break;
    default: break;
    }
}

void AliensGame::pointerAt(double x)
{
    if (stepping)
        shipLeft = x - kShipWidth / 2;
}

}  // namespace games
