// The games' ticks against the shortest timer interval (10 ms); each must stay under 2 ms.
#include <benchmark/benchmark.h>

#include "games/aliens_game.h"
#include "games/bricks_game.h"
#include "games/chain_shooter.h"
#include "games/falling_blocks.h"

namespace {

// Falling blocks: the tick that locks a bar into four rows and removes them.
void BlocksTickWithFourRows(benchmark::State& state)
{
    games::FallingBlocks ready([] { return 0.5f; });
    for (int r = 17; r <= games::FallingBlocks::kRows; ++r)
        for (int c = 1; c <= games::FallingBlocks::kColumns; ++c)
            ready.grid[r][c] = c == 6 ? 0 : 2;
    ready.blockType = 1;
    ready.orientation = 1;
    ready.blocks = games::FallingBlocks::creation(1);
    for (auto& b : ready.blocks)
        b.y += 20;
    for (auto _ : state) {
        games::FallingBlocks game = ready;
        game.fallTick();
        benchmark::DoNotOptimize(game.score);
        if (game.score != 400)
            state.SkipWithError("the four rows were not removed");
    }
}
BENCHMARK(BlocksTickWithFourRows);

// Aliens: one step of the full block with every bomb slot and rocket in flight, then the
// bullets tick that moves them and tests every hit.
void AliensStepAndBulletsTick(benchmark::State& state)
{
    games::AliensGame ready([k = 0]() mutable { return float((k++ * 37) % 101) / 101; });
    ready.start();
    for (auto& b : ready.bombs)
        b = {5000, 3000, true, true};
    for (int i = 0; i < games::AliensGame::kRocketSlots; ++i)
        ready.rockets[i] = {1000.0 + 2500 * i, 6000, true, true};
    for (auto _ : state) {
        games::AliensGame game = ready;
        game.alienStep();
        game.bulletsTick();
        benchmark::DoNotOptimize(game.points);
    }
}
BENCHMARK(AliensStepAndBulletsTick);

// Bricks: turns of a level-10 wall with two balls in play (each doubled, four corners each);
// the game starts over from the same place whenever the rally stops.
void BricksTurnWithTwoBalls(benchmark::State& state)
{
    games::BricksGame ready({}, [k = 0]() mutable { return float((k++ * 37) % 101) / 101; });
    ready.newGame();
    ready.buildLevel(10);
    ready.ballSpeed = 1000;
    ready.launch();
    ready.startRally();
    ready.balls[0] = {400000, 600000, -700, -1000, true};
    ready.balls[1] = {600000, 650000, 800, -1000, true};
    games::BricksGame game = ready;
    for (auto _ : state) {
        game.turn();
        if (game.playState != 1 || !game.balls[1].shown)
            game = ready;
        benchmark::DoNotOptimize(game.score);
    }
}
BENCHMARK(BricksTurnWithTwoBalls);

// Chain shooter: the motion tick that lays out a chain of 100 balls along the track.
void ChainMotionTickWith100Balls(benchmark::State& state)
{
    games::ChainShooter game([k = 0]() mutable { return float((k++ * 37) % 101) / 101; });
    game.newGame(9795, 8235);
    while (game.chain.size() < 100)
        game.insert(0, static_cast<int>(game.chain.size() % 2));  // no runs
    game.headX = 4000;
    for (auto _ : state) {
        game.chainTick();
        if (game.headX > 8000)
            game.headX = 4000;
        benchmark::DoNotOptimize(game.chain.back().x);
    }
    if (game.chain.size() != 100)
        state.SkipWithError("the chain changed");
}
BENCHMARK(ChainMotionTickWith100Balls);

}  // namespace

BENCHMARK_MAIN();
