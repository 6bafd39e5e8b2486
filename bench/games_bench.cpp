// The games' engines against the time they stand for. Each benchmark reports "budget", how many
// times its work fits into its budget (above 1: faster than needed).
#include <benchmark/benchmark.h>

#include <chrono>

#include "games/billiards.h"

namespace {

using Clock = std::chrono::steady_clock;

// How many times the mean time of an iteration since `t0` fits into `budgetSeconds`.
double fitsInto(double budgetSeconds, Clock::time_point t0, const benchmark::State& state)
{
    const double each = std::chrono::duration<double>(Clock::now() - t0).count() / static_cast<double>(state.iterations());
    return each > 0 ? budgetSeconds / each : 0;
}

// --- billiards

// One motion tick of the billiards table (three balls, ten sub-steps each) against the 10 ms of
// play it stands for; budget 0.1 ms. The shot is played again whenever the balls come to rest.
void billiardsTick(benchmark::State& state)
{
    games::CaromTable start;
    const double at[3][2] = {{1500, 2000}, {4728, 2567}, {4096, 1941}};
    for (int i = 0; i < 3; ++i) {
        start.b[i].x = static_cast<float>(at[i][0]);
        start.b[i].y = static_cast<float>(at[i][1]);
    }
    start.table_w = 6000;
    start.table_h = 4000;
    start.shoot(-2500, -3000, 100, 40, 60);  // cushions, contacts, side and back spin
    games::CaromTable t = start;
    int shots = 0;
    const auto t0 = Clock::now();
    for (auto _ : state) {
        if (t.tick(50)) {
            t = start;
            ++shots;
        }
    }
    benchmark::DoNotOptimize(t.b[0].x);
    state.counters["budget"] = fitsInto(0.1e-3, t0, state);
    state.counters["shots"] = shots;
}
BENCHMARK(billiardsTick);

}  // namespace

BENCHMARK_MAIN();
