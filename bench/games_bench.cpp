// Games' benchmarks (engines only). Sudoku: puzzles per second of the generator beside
// `qqwing --generate 1000` (Debian's qqwing; same count, run in turn in each iteration; its
// process start-up is counted, a few milliseconds). Run on one core:
// `taskset -c 2 build-release/bench/games_bench`.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "games/sudoku.h"

namespace {

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double timedCommand(const std::string& command)
{
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = std::system(command.c_str());
    const double t = seconds(std::chrono::steady_clock::now() - t0);
    return rc == 0 ? t : -1;
}

constexpr int kSudokuCount = 1000;

void SudokuGeneratorBesideQqwing(benchmark::State& state)
{
    const bool qqwing = std::system("command -v qqwing >/dev/null 2>&1") == 0;
    platform::UniformSource source(1);
    const platform::UniformDraw rnd = source.draw();
    double ours = 0, theirs = 0;
    int givens = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kSudokuCount; ++i) {
            const games::SudokuPuzzle p = games::make_sudoku(1 + i % 4, rnd);
            givens += p.given[static_cast<std::size_t>(i % games::kSudokuCells)];
        }
        const double t = seconds(std::chrono::steady_clock::now() - t0);
        state.SetIterationTime(t);
        ours += t;
        if (qqwing)
            theirs += timedCommand("qqwing --generate " + std::to_string(kSudokuCount) + " --one-line >/dev/null");
    }
    benchmark::DoNotOptimize(givens);
    const double n = static_cast<double>(state.iterations()) * kSudokuCount;
    state.counters["ours_per_s"] = n / ours;
    if (qqwing && theirs > 0) {
        state.counters["qqwing_per_s"] = n / theirs;
        state.counters["ratio"] = theirs / ours;
    } else
        state.SetLabel("qqwing not installed: no comparison");
}
BENCHMARK(SudokuGeneratorBesideQqwing)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
