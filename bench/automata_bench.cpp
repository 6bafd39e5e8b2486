// Generations per second of the automaton step beside bgolly (Debian's golly) on the same
// start grids on a 400 x 400 torus: a 50 % soup under Life B3/S23 and seeded soups under the
// Generations rules 345/2/4 and 03467/25/6, run for 200 and for 1000 generations. bgolly runs as
// a child process, its start-up and file reading (the same run with 0 generations) taken off
// its time; under Life it runs QuickLife and HashLife (the faster counts), under Generations
// its Generations algorithm. Every side runs the same number of times, interleaved at random;
// prints the rates (best run of each) and the ratios. Run it pinned to one core (taskset).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "automata/automaton.h"
#include "automata/mcell.h"

namespace {

constexpr int kSide = 400;
constexpr int kRuns = 5;
constexpr int kLengths[] = {200, 1000};

struct Soup {
    const char* rule;  // S/B/C
    int states;        // 0 for Life
    unsigned seed;
};

const Soup kSoups[] = {{"23/3", 0, 3}, {"345/2/4", 4, 1}, {"03467/25/6", 6, 2}};

std::filesystem::path folder()
{
    static const auto dir = [] {
        const auto d = std::filesystem::temp_directory_path() / ("automata_bench." + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// The soup's MCell file, which we read: under Life 50 % live cells; under Generations 30 % in
// state 1 and 15 % in the dying states. bgolly reads the same cells from the RLE file beside it
// (".rle", the rule with ":T400,400", its torus).
std::filesystem::path soupFile(int which)
{
    const Soup& s = kSoups[which];
    const auto path = folder() / ("soup" + std::to_string(which) + ".mcl");
    const auto rle = std::filesystem::path(path).replace_extension(".rle");
    static bool written[std::size(kSoups)] = {};
    if (written[which])
        return path;
    written[which] = true;
    std::mt19937 rng(s.seed);
    std::uniform_real_distribution<double> roll(0, 1);
    std::string data;  // MCell: '.', 'A', 'B'...
    std::string golly;  // RLE: 'b', 'o' under Life; '.', 'A', 'B'... under Generations
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const double r = roll(rng);
            char c = '.';
            if (s.states == 0)
                c = r < 0.5 ? 'A' : '.';
            else
                c = r < 0.30 ? 'A' : r < 0.45 ? static_cast<char>('B' + rng() % static_cast<unsigned>(s.states - 2)) : '.';
            data += c;
            golly += s.states != 0 ? c : c == 'A' ? 'o' : 'b';
        }
        data += '$';
        golly += y + 1 < kSide ? '$' : '!';
    }
    std::ofstream out(path, std::ios::binary);
    out << "#MCell 4.00\r\n#RULE " << s.rule << "\r\n#BOARD " << kSide << "x" << kSide << "\r\n";
    for (std::size_t i = 0; i < data.size(); i += 70)
        out << "#L " << data.substr(i, 70) << "\r\n";
    std::ofstream g(rle, std::ios::binary);
    const std::string rule = s.states == 0 ? std::string("B3/S23") : std::string(s.rule);
    g << "x = " << kSide << ", y = " << kSide << ", rule = " << rule << ":T" << kSide << "," << kSide << "\n";
    for (std::size_t i = 0; i < golly.size(); i += 70)
        g << golly.substr(i, 70) << "\n";
    return path;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// range(0): the soup; range(1): the generations.
void BM_Ours(benchmark::State& state)
{
    automata::Automaton start(kSide);
    if (!automata::lec_file(soupFile(static_cast<int>(state.range(0))), start)) {
        state.SkipWithError("cannot read the start file");
        return;
    }
    const auto generations = static_cast<int>(state.range(1));
    int live = 0;
    for (auto _ : state) {
        automata::Automaton board = start;
        const auto t0 = std::chrono::steady_clock::now();
        for (int g = 0; g < generations; ++g)
            live = board.next_generation();
        state.SetIterationTime(seconds(std::chrono::steady_clock::now() - t0));
    }
    benchmark::DoNotOptimize(live);
    state.SetLabel(kSoups[state.range(0)].rule);
    state.counters["live"] = live;
}

const char* const kAlgorithms[] = {"Generations", "QuickLife", "HashLife"};

// HashLife steps the whole run at once (-i), its fastest way; the others one generation a step.
double runBgolly(const std::filesystem::path& file, const char* algorithm, int generations)
{
    const bool hash = std::string(algorithm) == "HashLife";
    const std::string step = hash && generations > 0 ? " -i " + std::to_string(generations) : "";
    const std::string command = std::string("bgolly -q -q -a ") + algorithm + step + " -m " +
                                std::to_string(generations) + " '" + file.string() + "' >/dev/null 2>&1";
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = std::system(command.c_str());
    const double t = seconds(std::chrono::steady_clock::now() - t0);
    return rc == 0 ? t : -1;
}

// range(0): the soup; range(1): the generations; range(2): the algorithm (kAlgorithms).
void BM_Bgolly(benchmark::State& state)
{
    if (std::system("command -v bgolly >/dev/null 2>&1") != 0) {
        state.SkipWithError("bgolly not installed (Debian package golly)");
        return;
    }
    const auto file = std::filesystem::path(soupFile(static_cast<int>(state.range(0)))).replace_extension(".rle");
    const char* algorithm = kAlgorithms[state.range(2)];
    const auto generations = static_cast<int>(state.range(1));
    for (auto _ : state) {
        const double full = runBgolly(file, algorithm, generations);
        const double startUp = runBgolly(file, algorithm, 0);
        if (full < 0 || startUp < 0) {
            state.SkipWithError("bgolly failed");
            return;
        }
        state.SetIterationTime(std::max(full - startUp, 1e-9));
    }
    state.SetLabel(std::string(kSoups[state.range(0)].rule) + " " + algorithm);
}

void arguments(benchmark::internal::Benchmark* b, bool bgolly)
{
    for (int soup = 0; soup < static_cast<int>(std::size(kSoups)); ++soup)
        for (int length : kLengths) {
            if (!bgolly)
                b->Args({soup, length});
            else if (kSoups[soup].states != 0)
                b->Args({soup, length, 0});
            else
                b->Args({soup, length, 1})->Args({soup, length, 2});
        }
}

BENCHMARK(BM_Ours)
    ->Apply([](benchmark::internal::Benchmark* b) { arguments(b, false); })
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kRuns)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bgolly)
    ->Apply([](benchmark::internal::Benchmark* b) { arguments(b, true); })
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kRuns)
    ->Unit(benchmark::kMillisecond);

// Keeps the fastest time of each benchmark and prints the rates and their ratio.
class RateReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            const std::string name = r.run_name.function_name + "/" + r.run_name.args;
            const double t = r.GetAdjustedRealTime();  // per iteration, in the run's unit
            const auto it = m_times.find(name);
            if (it == m_times.end() || t < it->second)
                m_times[name] = t;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nGenerations per second on a %d x %d torus from the same start grid, best of %d runs each, "
                    "interleaved:\n",
                    kSide, kSide, kRuns);
        for (int i = 0; i < static_cast<int>(std::size(kSoups)); ++i)
            for (int length : kLengths) {
                const std::string n = "/" + std::to_string(i) + "/" + std::to_string(length);
                const auto rate = [&](const std::string& name) {
                    const auto it = m_times.find(name);
                    return it == m_times.end() || it->second <= 0 ? 0.0 : length / (it->second / 1e3);
                };
                const double ours = rate("BM_Ours" + n);
                std::printf("  %-11s %4d generations: ours %7.0f gen/s", kSoups[i].rule, length, ours);
                // bgolly's fastest algorithm for the rule.
                double theirs = 0;
                const char* best = "";
                for (int a = 0; a < static_cast<int>(std::size(kAlgorithms)); ++a) {
                    const double r = rate("BM_Bgolly" + n + "/" + std::to_string(a));
                    if (r > 0)
                        std::printf(", bgolly %s %7.0f gen/s", kAlgorithms[a], r);
                    if (r > theirs) {
                        theirs = r;
                        best = kAlgorithms[a];
                    }
                }
                if (ours > 0 && theirs > 0)
                    std::printf(": ours %.1f times %s than bgolly's fastest (%s)", ours >= theirs ? ours / theirs : theirs / ours,
                                ours >= theirs ? "faster" : "slower", best);
                std::printf("\n");
            }
    }

private:
    std::map<std::string, double> m_times;  // milliseconds
};

}  // namespace

int main(int argc, char** argv)
{
    // Both sides interleaved at random unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
    return 0;
}
