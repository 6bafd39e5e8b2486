// The star map's flight tick over the whole catalogue (every star moved and projected) and
// one tick of the solar-system animation, against their budgets of 2 ms and 5 ms. Prints the
// processor time per tick and how far under (or over) its budget it stays. Run with
// --benchmark_enable_random_interleaving=true --benchmark_repetitions=N.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "astronomy/solar_system.h"
#include "astronomy/star_map.h"
#include "platform/textfile.h"
#include "shell/start_data.h"

namespace {

const std::filesystem::path kData = TOOLBOX_DATA_DIR;

const astronomy::VsopSeries& series()
{
    static const astronomy::VsopSeries s = [] {
        const auto lines = platform::readTextLines(kData / "plan.txt");
        return lines ? astronomy::VsopSeries(shell::parseVsopTable(*lines)) : astronomy::VsopSeries();
    }();
    return s;
}

std::map<std::string, double>& meanNs()
{
    static std::map<std::string, double> m;
    return m;
}

void flightTick(benchmark::State& state)
{
    astronomy::StarMap map;
    const auto lines = platform::readTextLines(kData / "stars.txt");
    map.readStars(lines ? *lines : std::vector<std::string>{}, 99);  // the whole catalogue
    map.viewH = 0.3;
    double sink = 0;
    double direction = 0.18;
    int ticks = 0;
    for (auto _ : state) {
        map.fly(direction);
        const double k = astronomy::StarMap::scale(2);
        for (const auto& star : map.stars())
            if (const auto p = map.projectStar(star, k))
                sink += p->x;
        if (++ticks % 200 == 0)
            direction = -direction;  // fly back and forth through the same field
    }
    benchmark::DoNotOptimize(sink);
    state.counters["stars"] = static_cast<double>(map.stars().size());
}
BENCHMARK(flightTick)->Unit(benchmark::kMicrosecond);

void solarTick(benchmark::State& state)
{
    astronomy::SolarState s;
    double jd = 2451545, day = 36526;
    double sink = 0;
    for (auto _ : state) {
        const auto frame = astronomy::solar_frame(series(), jd, day, 12000, 9000, s);
        sink += frame.planets[3].left;
        jd += 0.5;
        day += 0.5;
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(solarTick)->Unit(benchmark::kMicrosecond);

class BudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // The mean of the repetitions when there are several, else the one run.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate ? r.aggregate_name == "mean" : !meanNs().count(r.run_name.function_name))
                meanNs()[r.run_name.function_name] = r.GetAdjustedCPUTime() * 1000;  // us -> ns
    }
};

void printBudget(const char* name, const char* what, double budgetMs)
{
    const auto it = meanNs().find(name);
    if (it == meanNs().end())
        return;
    const double ms = it->second / 1e6;
    if (ms <= budgetMs)
        std::printf("%s: %.3f ms a tick, %.1f times faster than its %.0f-ms budget\n", what, ms, budgetMs / ms, budgetMs);
    else
        std::printf("%s: %.3f ms a tick, %.1f times slower than its %.0f-ms budget\n", what, ms, ms / budgetMs, budgetMs);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printBudget("flightTick", "Star map flight over the whole catalogue", 2);
    printBudget("solarTick", "Solar-system tick", 5);
    benchmark::Shutdown();
    return 0;
}
