// Generations per second of the automaton step beside bgolly (Debian's golly) on the same
// start files: seeded soups on a 400 x 400 torus under 345/2/4 and 03467/25/6, written as MCell
// files that both read. bgolly runs as a child process; its start-up and file reading (the
// same run with 0 generations) are taken off its time. Prints both rates and the ratio (the
// fastest of the repetitions with --benchmark_repetitions=N).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "automata/automaton.h"
#include "automata/mcell.h"

namespace {

constexpr int kSide = 400;
constexpr int kGenerations = 200;

struct Soup {
    const char* rule;
    int states;
    unsigned seed;
};

const Soup kSoups[] = {{"345/2/4", 4, 1}, {"03467/25/6", 6, 2}};

std::filesystem::path folder()
{
    static const auto dir = [] {
        const auto d = std::filesystem::temp_directory_path() / "automata_bench";
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// The soup's MCell file: 30 % state 1, 15 % in the dying states, #WRAP 1 for bgolly's torus.
std::filesystem::path soupFile(int which)
{
    const Soup& s = kSoups[which];
    const auto path = folder() / ("soup" + std::to_string(which) + ".mcl");
    if (std::filesystem::exists(path))
        return path;
    std::mt19937 rng(s.seed);
    std::uniform_real_distribution<double> roll(0, 1);
    std::ofstream out(path, std::ios::binary);
    out << "#MCell 4.00\r\n#GAME Generations\r\n#RULE " << s.rule << "\r\n#BOARD " << kSide << "x" << kSide
        << "\r\n#WRAP 1\r\n";
    std::string data;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const double r = roll(rng);
            data += r < 0.30 ? 'A' : r < 0.45 ? static_cast<char>('B' + rng() % static_cast<unsigned>(s.states - 2)) : '.';
        }
        data += '$';
    }
    for (std::size_t i = 0; i < data.size(); i += 70)
        out << "#L " << data.substr(i, 70) << "\r\n";
    return path;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_Ours(benchmark::State& state)
{
    automata::Automaton start(kSide);
    if (!automata::lec_file(soupFile(static_cast<int>(state.range(0))), start)) {
        state.SkipWithError("cannot read the start file");
        return;
    }
    int live = 0;
    for (auto _ : state) {
        automata::Automaton board = start;
        const auto t0 = std::chrono::steady_clock::now();
        for (int g = 0; g < kGenerations; ++g)
            live = board.next_generation();
        state.SetIterationTime(seconds(std::chrono::steady_clock::now() - t0));
    }
    benchmark::DoNotOptimize(live);
    state.SetLabel(kSoups[state.range(0)].rule);
    state.counters["live"] = live;
}

double runBgolly(const std::filesystem::path& file, int generations)
{
    const std::string command = "bgolly -q -q -a Generations -m " + std::to_string(generations) + " '" +
                                file.string() + "' >/dev/null 2>&1";
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = std::system(command.c_str());
    const double t = seconds(std::chrono::steady_clock::now() - t0);
    return rc == 0 ? t : -1;
}

void BM_Bgolly(benchmark::State& state)
{
    if (std::system("command -v bgolly >/dev/null 2>&1") != 0) {
        state.SkipWithError("bgolly not installed (Debian package golly)");
        return;
    }
    const auto file = soupFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const double full = runBgolly(file, kGenerations);
        const double startUp = runBgolly(file, 0);
        if (full < 0 || startUp < 0) {
            state.SkipWithError("bgolly failed");
            return;
        }
        state.SetIterationTime(std::max(full - startUp, 1e-9));
    }
    state.SetLabel(kSoups[state.range(0)].rule);
}

BENCHMARK(BM_Ours)->DenseRange(0, 1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bgolly)->DenseRange(0, 1)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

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
        std::printf("\nGenerations per second on a %d x %d torus, %d generations from the same start file:\n",
                    kSide, kSide, kGenerations);
        for (int i = 0; i < static_cast<int>(std::size(kSoups)); ++i) {
            const std::string n = "/" + std::to_string(i);
            const double ours = m_times.count("BM_Ours" + n) ? kGenerations / (m_times["BM_Ours" + n] / 1e3) : 0;
            const double theirs =
                m_times.count("BM_Bgolly" + n) ? kGenerations / (m_times["BM_Bgolly" + n] / 1e3) : 0;
            std::printf("  %-11s ours %9.0f gen/s   bgolly %9.0f gen/s", kSoups[i].rule, ours, theirs);
            if (ours > 0 && theirs > 0)
                std::printf("   ours %.1f times %s than bgolly", ours >= theirs ? ours / theirs : theirs / ours,
                            ours >= theirs ? "faster" : "slower");
            std::printf("\n");
        }
    }

private:
    std::map<std::string, double> m_times;  // milliseconds
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
