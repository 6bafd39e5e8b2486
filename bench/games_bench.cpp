// Game players against their budgets, on one core (taskset -c N): the Hex computer's answer
// (budget 1 ms, worst over seeded games played to the end) and the five-in-a-row answer (budget
// 50 ms, worst over seeded games), the latter beside a plain two-ply search without cut-offs
// on the same positions. Times are the thread's processor time per answer. The gravitation
// games' ticks (10 ms): a pendulum step with its trace segment, and a sea-game tick (world step
// and the depth charge's shot step), each meant to stay under 0.2 ms. Each game keeps its
// benchmarks in functions of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <random>
#include <vector>

#include "games/five.h"
#include "games/gravitation.h"
#include "games/hex.h"
#include "platform/uniform_source.h"

namespace {

// Processor time of this thread: on a loaded machine the wall clock would count the time other
// processes hold the core.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Hex: seeded games of random red stones to the end; every answer timed.
void HexAnswer(benchmark::State& state)
{
    double worst = 0, total = 0;
    long answers = 0;
    for (auto _ : state) {
        for (unsigned seed = 1; seed <= 50; ++seed) {
            std::mt19937 rng(seed);
            games::hex::Game g;
            while (!g.occupe) {
                std::vector<int> empty;
                for (int k = 0; k < games::hex::kCells; ++k)
                    if (g.cells[static_cast<std::size_t>(k)] == games::hex::kEmpty)
                        empty.push_back(k);
                if (empty.empty())
                    break;
                const int k = empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(rng)];
                // The red stone, then the computer's answer alone under the clock.
                g.cells[static_cast<std::size_t>(k)] = games::hex::kRed;
                g.occupe = true;
                g.der_i = k / games::hex::kSide;
                g.der_j = k % games::hex::kSide;
                // The answer (winner tests and rule scan), timed five times on copies of the
                // position: the fastest run is its cost, free of the preemptions of a loaded
                // machine.
                double s = 1;
                for (int run = 0; run < 5; ++run) {
                    games::hex::Game copy = g;
                    const double t0 = cpuSeconds();
                    games::hex::joue(copy);
                    s = std::min(s, cpuSeconds() - t0);
                    benchmark::DoNotOptimize(copy);
                }
                games::hex::joue(g);
                worst = std::max(worst, s);
                total += s;
                ++answers;
            }
        }
    }
    state.counters["answers"] = static_cast<double>(answers);
    state.counters["mean_us"] = total / static_cast<double>(answers) * 1e6;
    state.counters["worst_us"] = worst * 1e6;
    state.counters["budget_over_worst"] = 1e-3 / worst;
}
BENCHMARK(HexAnswer)->Iterations(1)->Unit(benchmark::kMillisecond);

// Five in a row: the plain two-ply search, every computer move and every reply, no cut-off.
std::int32_t FiveInARowPlainSearch(games::five::Game& g)
{
    using namespace games::five;
    std::int32_t best = kFive;
    for (int k = 0; k < kCells; ++k) {
        if (g.Cells[static_cast<std::size_t>(k)] != kEmpty)
            continue;
        g.Cells[static_cast<std::size_t>(k)] = kComputer;
        const std::int32_t kept = g.PositionScore;
        EvaluateMove(g, k / kSide, k % kSide);
        std::int32_t value = g.PositionScore;
        if (value != -kFive) {
            const std::int32_t afterMove = g.PositionScore;
            value = -kFive;
            for (int r = 0; r < kCells; ++r) {
                if (g.Cells[static_cast<std::size_t>(r)] != kEmpty)
                    continue;
                g.Cells[static_cast<std::size_t>(r)] = kUser;
                EvaluateMove(g, r / kSide, r % kSide);
                value = std::max(value, g.PositionScore);
                g.PositionScore = afterMove;
                g.Cells[static_cast<std::size_t>(r)] = kEmpty;
            }
        }
        g.PositionScore = kept;
        g.Cells[static_cast<std::size_t>(k)] = kEmpty;
        best = std::min(best, value);
    }
    return best;
}

// Seeded games (user stones drawn near the centre, the computer answering) to the end; each
// answer timed with cut-offs and, on the same position, by the plain search.
void FiveInARowAnswer(benchmark::State& state)
{
    using namespace games::five;
    double worst = 0, plainWorst = 0, total = 0, plainTotal = 0;
    long answers = 0;
    std::int32_t check = 0;
    for (auto _ : state) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            std::mt19937 rng(seed);
            std::mt19937 ties(seed + 1000);
            const platform::UniformDraw draw = [&ties] { return std::uniform_real_distribution<float>(0, 1)(ties); };
            Game g;
            while (!g.over) {
                int k;
                do
                    k = std::uniform_int_distribution<int>(0, kCells - 1)(rng);
                while (g.Cells[static_cast<std::size_t>(k)] != kEmpty);
                user_move(g, k / kSide, k % kSide);
                if (g.over)
                    break;
                Game same = g;
                double t0 = cpuSeconds();
                check += FiveInARowPlainSearch(same);
                const double plain = cpuSeconds() - t0;
                t0 = cpuSeconds();
                computer_move(g, draw);
                const double s = cpuSeconds() - t0;
                worst = std::max(worst, s);
                plainWorst = std::max(plainWorst, plain);
                total += s;
                plainTotal += plain;
                ++answers;
            }
        }
    }
    benchmark::DoNotOptimize(check);
    state.counters["answers"] = static_cast<double>(answers);
    state.counters["mean_ms"] = total / static_cast<double>(answers) * 1e3;
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["plain_worst_ms"] = plainWorst * 1e3;
    state.counters["plain_over_cutoffs"] = plainTotal / total;
    state.counters["budget_over_worst"] = 50e-3 / worst;
}
BENCHMARK(FiveInARowAnswer)->Iterations(1)->Unit(benchmark::kMillisecond);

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

void GravitationPendulumStep(benchmark::State& state)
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
BENCHMARK(GravitationPendulumStep)->Unit(benchmark::kMicrosecond);

void GravitationSeaTick(benchmark::State& state)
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
BENCHMARK(GravitationSeaTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
