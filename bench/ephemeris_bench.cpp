// The ephemeris window's whole computation for one instant (apparent places of the Sun and the
// seven planets with light time, their heliocentric places, the Moon, every text of the grid)
// beside libnova's apparent positions of the same bodies. Prints the time per instant and the
// ratio. Run with --benchmark_enable_random_interleaving=true --benchmark_repetitions=N.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "astronomy/ephemeris_grid.h"
#include "astronomy/moon.h"
#include "platform/dates.h"
#include "platform/textfile.h"
#include "shell/start_data.h"

#ifdef HAVE_LIBNOVA
#include <libnova/libnova.h>
#endif

namespace {

const astronomy::VsopSeries& series()
{
    static const astronomy::VsopSeries s = [] {
        const auto lines = platform::readTextLines(std::filesystem::path(TOOLBOX_DATA_DIR) / "plan.txt");
        if (!lines)
            std::fprintf(stderr, "plan.txt not found in %s\n", TOOLBOX_DATA_DIR);
        return lines ? astronomy::VsopSeries(shell::parseVsopTable(*lines)) : astronomy::VsopSeries();
    }();
    return s;
}

// 256 instants between 1900 and 2100.
const std::vector<double>& instants()
{
    static const std::vector<double> jds = [] {
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> pick(2415020.5, 2488069.5);
        std::vector<double> v(256);
        for (double& jd : v)
            jd = pick(rng);
        return v;
    }();
    return jds;
}

void BM_EphemerisGrid(benchmark::State& state)
{
    const auto& s = series();
    std::size_t i = 0, chars = 0;
    for (auto _ : state) {
        const double jd = instants()[i++ % instants().size()];
        const auto grid = astronomy::compute_grid(s, jd, '.');
        const platform::DateTime when = platform::dateTimeFromSerial(jd - 2415018.5);
        for (const char* selector : {"a", "d", "r", "k"})
            chars += astronomy::moon_position(when, selector)->size();
        chars += grid.boxes[0]->size();
    }
    benchmark::DoNotOptimize(chars);
}
BENCHMARK(BM_EphemerisGrid)->Unit(benchmark::kMicrosecond);

#ifdef HAVE_LIBNOVA
void BM_LibnovaApparent(benchmark::State& state)
{
    using Fn = void (*)(double, struct ln_equ_posn*);
    const Fn bodies[] = {ln_get_solar_equ_coords,   ln_get_mercury_equ_coords, ln_get_venus_equ_coords,
                         ln_get_mars_equ_coords,    ln_get_jupiter_equ_coords, ln_get_saturn_equ_coords,
                         ln_get_uranus_equ_coords,  ln_get_neptune_equ_coords, ln_get_lunar_equ_coords};
    std::size_t i = 0;
    double sum = 0;
    for (auto _ : state) {
        const double jd = instants()[i++ % instants().size()];
        for (Fn f : bodies) {
            struct ln_equ_posn p {};
            f(jd, &p);
            sum += p.ra + p.dec;
        }
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_LibnovaApparent)->Unit(benchmark::kMicrosecond);
#endif

// Keeps the fastest repetition of each benchmark and prints the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration)
                continue;
            const double t = r.GetAdjustedRealTime();  // microseconds
            auto [it, fresh] = m_times.emplace(r.run_name.function_name, t);
            if (!fresh && t < it->second)
                it->second = t;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double ours = m_times["BM_EphemerisGrid"];
        std::printf("\nWhole grid for one instant (Sun, 7 planets with light time, heliocentric rows, Moon, texts): "
                    "%.0f us (%.2f ms)\n", ours, ours / 1000);
        if (const auto it = m_times.find("BM_LibnovaApparent"); it != m_times.end() && it->second > 0) {
            const double r = ours / it->second;
            std::printf("libnova apparent positions of the same 9 bodies: %.0f us; the grid is %.2f times %s than libnova\n",
                        it->second, r >= 1 ? r : 1 / r, r >= 1 ? "slower" : "faster");
        }
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
