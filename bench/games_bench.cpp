// Games' benchmarks (engines only). Sudoku: puzzles per second of the generator beside
// `qqwing --generate 1000` (Debian's qqwing; same count, run in turn in each iteration; its
// process start-up is counted, a few milliseconds). Numbers: the solver searched to the end
// over 1,000 seeded draws (slowest and mean time per draw, goal under 100 ms each), and the
// Python oracle of the tests on a few of the same draws as a time ratio. Run on one core:
// `taskset -c 2 build-release/bench/games_bench`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "games/numbers_game.h"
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

constexpr int kNumbersDraws = 1000;
constexpr int kOracleDraws = 5;

std::array<long long, 6> tilesOf(const games::NumbersDraw& d)
{
    std::array<long long, 6> t{};
    std::copy(d.tiles.begin(), d.tiles.end(), t.begin());
    return t;
}

void NumbersSolverOverDraws(benchmark::State& state)
{
    std::vector<games::NumbersDraw> draws;
    for (int i = 0; i < kNumbersDraws; ++i) {
        platform::UniformSource source(static_cast<std::uint32_t>(i));
        const games::NumbersDraw d = games::draw_numbers(source.draw(), false);
        draws.push_back(d);
    }
    double slowest = 0, total = 0;
    long long distances = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const games::NumbersDraw& d : draws) {
            const auto s0 = std::chrono::steady_clock::now();
            distances += games::solve_numbers(tilesOf(d), d.target).distance;
            slowest = std::max(slowest, seconds(std::chrono::steady_clock::now() - s0));
        }
        const double t = seconds(std::chrono::steady_clock::now() - t0);
        total += t;
        state.SetIterationTime(t);
    }
    benchmark::DoNotOptimize(distances);
    state.counters["slowest_ms"] = slowest * 1e3;
    state.counters["mean_ms"] = total / (static_cast<double>(state.iterations()) * kNumbersDraws) * 1e3;

    // The oracle on the first draws, its interpreter's start taken off.
    const char* python = "/usr/bin/python3";
    const std::string oracle = std::string(TOOLBOX_SOURCE_DIR) + "/tests/games/numbers_oracle.py";
    if (::access(python, X_OK) != 0 || !std::filesystem::exists(oracle)) {
        state.SetLabel("python3 not installed: no oracle ratio");
        return;
    }
    const auto in = std::filesystem::temp_directory_path() / ("numbers_bench_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(in) << "";
    const double start = timedCommand(std::string(python) + " " + oracle + " < " + in.string() + " >/dev/null");
    {
        std::ofstream out(in);
        for (int i = 0; i < kOracleDraws; ++i) {
            out << draws[static_cast<std::size_t>(i)].target;
            for (int t : draws[static_cast<std::size_t>(i)].tiles)
                out << ' ' << t;
            out << '\n';
        }
    }
    const double oracleTime = timedCommand(std::string(python) + " " + oracle + " < " + in.string() + " >/dev/null") - start;
    std::filesystem::remove(in);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kOracleDraws; ++i)
        distances += games::solve_numbers(tilesOf(draws[static_cast<std::size_t>(i)]), draws[static_cast<std::size_t>(i)].target).distance;
    const double oursTime = seconds(std::chrono::steady_clock::now() - t0);
    benchmark::DoNotOptimize(distances);
    state.counters["oracle_ms_per_draw"] = oracleTime / kOracleDraws * 1e3;
    state.counters["oracle_ratio"] = oracleTime / oursTime;
}
BENCHMARK(NumbersSolverOverDraws)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
