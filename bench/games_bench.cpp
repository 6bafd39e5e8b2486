// The games' ticks against the shortest timer interval (10 ms); each must stay under 2 ms.
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
