// The games' ticks against their budgets. Gravitation games (10-ms tick): a pendulum step
// with its trace segment, and a sea-game tick (world step and the depth charge's shot step),
// each meant to stay under 0.2 ms on one core.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "games/gravitation.h"
#include "platform/uniform_source.h"

namespace {

// ---------------------------------------------------------------- gravitation

games::Gravitation gravitationGame(platform::UniformSource& source)
{
    return games::Gravitation(source.draw(), [] {},
                              games::GravitationIo{
                                  [](const char*) { return std::int64_t{0}; },
                                  [](const char*, std::int64_t) {},
                                  [](const char*) {},
                                  [] {},
                              });
}

void gravitationPendulumStep(benchmark::State& state)
{
    platform::UniformSource source(1);
    games::Gravitation g = gravitationGame(source);
    g.choose(3);
    g.press(g.pivotX() + 3000, g.pivotY() - 1500);  // a high pose: fast swings, long traces
    g.release();
    std::size_t points = 0;
    for (auto _ : state) {
        g.tick();
        points += g.trace.size();
    }
    benchmark::DoNotOptimize(points);
    state.counters["trace_points"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kAvgIterations);
}
BENCHMARK(gravitationPendulumStep)->Unit(benchmark::kMicrosecond);

void gravitationSeaTick(benchmark::State& state)
{
    platform::UniformSource source(2);
    games::Gravitation g = gravitationGame(source);
    g.choose(1);
    for (auto _ : state) {
        if (g.etat_tir != 0) {  // a new charge when the last one ended
            g.press(g.sm1.left + 1500, 4000);
            g.release();
        }
        g.tick();
    }
    benchmark::DoNotOptimize(g.score);
}
BENCHMARK(gravitationSeaTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
