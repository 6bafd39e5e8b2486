// The games' engines against the time they stand for. Each benchmark reports "budget", how many
// times its work fits into its budget (above 1: faster than needed).
#include <benchmark/benchmark.h>

#include <chrono>

#include "games/billiards.h"
#include "games/carrom.h"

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

// --- carrom

// A break shot from the home group.
games::Carrom carromBreak()
{
    games::Carrom c;
    c.shoot(-60, -2900);
    return c;
}

// One pass over the 20 discs in the first moments of a break shot, when most of them move;
// budget 0.05 ms (the window runs ten passes in each 10 ms step).
void carromPass(benchmark::State& state)
{
    games::Carrom start = carromBreak();
    const auto moving = [](const games::Carrom& c) {
        int n = 0;
        for (int k = 0; k < 20; ++k)
            n += c.shown[static_cast<std::size_t>(k)] && c.d[static_cast<std::size_t>(k)].speed != 0;
        return n;
    };
    for (int k = 0; k < 1000 && moving(start) < 10; ++k)  // into the group
        start.pass(50);
    games::Carrom c = start;
    int passes = 0;
    const auto t0 = Clock::now();
    for (auto _ : state) {
        c.pass(50);
        if (++passes == 200) {  // stay where many discs move
            c = start;
            passes = 0;
        }
    }
    benchmark::DoNotOptimize(c.d[0].x);
    state.counters["budget"] = fitsInto(0.05e-3, t0, state);
    state.counters["moving"] = moving(start);
}
BENCHMARK(carromPass);

// A whole break shot played to rest, against the time its paced passes take on the screen
// (ten passes every 10 ms).
void carromBreakShot(benchmark::State& state)
{
    int passes = 0;
    const auto t0 = Clock::now();
    for (auto _ : state) {
        games::Carrom c = carromBreak();
        passes = 1;
        while (c.pass(50))
            ++passes;
        c.end_shot();
        benchmark::DoNotOptimize(c.d[0].x);
    }
    state.counters["passes"] = passes;
    state.counters["budget"] = fitsInto(passes / 10 * 10e-3, t0, state);
}
BENCHMARK(carromBreakShot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
