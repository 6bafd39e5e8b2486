// Aliens: step intervals, rockets and their cost, bomb slots, lives, hits by row, the block's
// edges and its reaching the ship, and the next level.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "games/aliens_game.h"

namespace {

using games::AliensGame;

platform::UniformDraw constant(float value)
{
    return [value] { return value; };
}

// Draws 3/255 apart: no alien's number equals the step's, so no bomb falls.
platform::UniformDraw noBombs()
{
    return [k = 0]() mutable { return static_cast<float>(std::fmod(3.0 / 255 * k++, 1.0)); };
}

// Every alien destroyed but `keep` of them (from the top left, column by column).
void killAllBut(AliensGame& game, int keep)
{
    for (int c = 0; c < AliensGame::kColumns; ++c)
        for (int r = 0; r < AliensGame::kRows; ++r)
            game.aliens[r][c].alive = keep-- > 0;
}

long count(const std::vector<std::string>& sounds, const std::string& name)
{
    return std::count(sounds.begin(), sounds.end(), name);
}

TEST(AliensGame, StepIntervalFromAliensLeftAndLevel)
{
    const struct {
        int alive, level, ms;
    } cases[] = {{1, 1, 101}, {1, 11, 1}, {1, 12, 11}, {48, 1, 148}, {48, 11, 48}, {20, 15, 30}};
    for (const auto& c : cases) {
        AliensGame game(noBombs());
        game.start();
        killAllBut(game, c.alive);
        game.level = c.level;
        game.moveAliens();
        EXPECT_EQ(game.stepIntervalMs, c.ms) << c.alive << " aliens, level " << c.level;
    }
}

TEST(AliensGame, AtMostFourRocketsAndNoPointForARefusedOne)
{
    AliensGame game(noBombs());
    game.start();
    killAllBut(game, 0);
    for (int shot = 0; shot < 6; ++shot)
        game.keyAction(shot % 2 ? AliensGame::kKeySpace : AliensGame::kKeyUp);
    EXPECT_EQ(game.points, -4);
    EXPECT_TRUE(std::all_of(game.rockets.begin(), game.rockets.end(), [](const auto& r) { return r.flying; }));
    EXPECT_EQ(count(game.sounds, "LAZER.WAV"), 4);
    // A slot is free again once its rocket leaves the field.
    for (int tick = 0; tick < 80; ++tick)
        game.bulletsTick();
    game.keyAction(AliensGame::kKeySpace);
    EXPECT_EQ(game.points, -5);
}

TEST(AliensGame, KeysDoNothingBeforeTheStartOrAfterTheGameStops)
{
    AliensGame game(noBombs());
    game.placeAliens();
    game.startGame();
    const double shipLeft = game.shipLeft;
    for (int key : {AliensGame::kKeySpace, AliensGame::kKeyUp, AliensGame::kKeyLeft, AliensGame::kKeyRight})
        game.keyAction(key);
    game.pointerAt(100);
    EXPECT_EQ(game.shipLeft, shipLeft);
    EXPECT_EQ(game.points, 0);
    EXPECT_FALSE(game.rockets[0].flying);

    game.start();
    game.keyAction(AliensGame::kKeyLeft);
    EXPECT_EQ(game.shipLeft, shipLeft - 60);
    game.shipLeft = 30;  // the keys keep the ship inside the window
    game.keyAction(AliensGame::kKeyLeft);
    EXPECT_EQ(game.shipLeft, 30);
    game.pointerAt(-500);  // the mouse does not
    EXPECT_EQ(game.shipLeft, -500 - AliensGame::kShipWidth / 2);
}

TEST(AliensGame, BombSlotsShrinkAsAliensFall)
{
    const struct {
        int killed, slots;
    } table[] = {{0, 11}, {4, 11}, {12, 9}, {20, 9}, {47, 5}};
    for (const auto& t : table)
        EXPECT_EQ(AliensGame::bombSlots(t.killed), t.slots) << t.killed;

    // Every alien's number matches the step's: each living alien drops a bomb into a free slot.
    for (const auto& [killed, slots] : {std::pair{0, 11}, std::pair{47, 5}}) {
        AliensGame game(constant(0.0f));
        game.start();
        killAllBut(game, AliensGame::kAliens - killed);
        game.bombs = {};
        for (int step = 0; step < 12; ++step)
            game.moveAliens();
        const auto used = std::count_if(game.bombs.begin(), game.bombs.end(), [](const auto& b) { return b.flying; });
        EXPECT_EQ(used, slots) << killed << " killed";
        EXPECT_TRUE(game.bombs[slots - 1].flying);
    }
}

TEST(AliensGame, OneLifeAtMostATickAndTheLastStopsTheGame)
{
    AliensGame game(noBombs());
    game.start();
    game.stepping = true;
    // Three bombs over the ship.
    for (int i : {1, 4, 7})
        game.bombs[i] = {game.shipLeft + 100, game.shipTop - 100, true, true};
    game.bulletsTick();
    EXPECT_EQ(game.lives, 2);
    EXPECT_FALSE(game.bombs[7].flying);  // the last in slot order goes
    EXPECT_TRUE(game.bombs[1].flying && game.bombs[4].flying);
    EXPECT_TRUE(game.explosionVisible);
    game.bulletsTick();
    EXPECT_EQ(game.lives, 1);
    EXPECT_TRUE(game.stepping);
    game.bulletsTick();
    EXPECT_EQ(game.lives, 0);
    EXPECT_TRUE(game.gameOver);
    EXPECT_FALSE(game.stepping);
    EXPECT_EQ(count(game.sounds, "WHOP.WAV"), 3);
    game.bombs[2] = {game.shipLeft + 100, game.shipTop, true, true};
    game.bulletsTick();
    EXPECT_EQ(game.lives, 0);
    game.alienStep();
    EXPECT_FALSE(game.stepping);
}

TEST(AliensGame, RocketsDestroyOneAlienAndScoreByRow)
{
    for (int row = 0; row < AliensGame::kRows; ++row) {
        AliensGame game(noBombs());
        game.start();
        // Clear the rows below, so the rocket reaches `row`.
        for (int r = row + 1; r < AliensGame::kRows; ++r)
            for (auto& a : game.aliens[r])
                a.alive = false;
        const auto& target = game.aliens[row][5];
        game.shipLeft = target.left + (AliensGame::kAlienSize - AliensGame::kShipWidth) / 2;
        game.keyAction(AliensGame::kKeySpace);
        for (int tick = 0; tick < 80 && game.points < 0; ++tick)
            game.bulletsTick();
        EXPECT_EQ(game.points, -1 + AliensGame::kRowPoints[row]) << "row " << row;
        EXPECT_FALSE(game.aliens[row][5].alive);
        EXPECT_EQ(game.living(), AliensGame::kColumns * (row + 1) - 1);
        EXPECT_FALSE(game.rockets[0].flying);
        EXPECT_TRUE(game.explosionVisible);
    }
}

TEST(AliensGame, BlockTurnsAtTheEdgesAndStopsAtTheShip)
{
    AliensGame game(noBombs());
    game.start();
    // Three aliens down: the drift is 1.5 x 3 = 4.5, rounded to 4.
    killAllBut(game, 45);
    const double top = game.waveTop;
    const double left = game.aliens[3][11].left;
    game.alienStep();
    EXPECT_EQ(game.aliens[3][11].left, left + 30 + 4);
    // At the right bound the block turns and comes down a third of an alien.
    const double shift = game.rightBound - 10 - game.aliens[3][11].left;
    for (auto& row : game.aliens)
        for (auto& a : row)
            a.left += shift;
    game.alienStep();
    EXPECT_EQ(game.stepX, -30);
    EXPECT_EQ(game.waveTop, top + AliensGame::kAlienSize / 3);
    EXPECT_TRUE(game.stepping);
    // Row 4's line past the ship's top less an alien: the game stops, whatever is alive.
    killAllBut(game, 1);
    game.waveTop = game.shipTop - AliensGame::kAlienSize - 3 * (AliensGame::kAlienSize + 200) + 1;
    game.alienStep();
    EXPECT_FALSE(game.stepping);
}

TEST(AliensGame, ClearedWaveStartsTheNextLevel)
{
    AliensGame game(noBombs());
    game.start();
    game.points = 500;
    killAllBut(game, 0);
    game.alienStep();
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(game.living(), AliensGame::kAliens);
    EXPECT_EQ(game.points, 500);
    EXPECT_TRUE(game.stepping);
    EXPECT_EQ(game.stepIntervalMs, 48 + 110 - 20);
}

}  // namespace
