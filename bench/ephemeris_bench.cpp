// The ephemeris window's computation for one instant beside libnova's apparent positions of
// the same bodies, in two parts: the Sun and the seven planets (our grid: apparent places with
// light time, heliocentric places, every text) against libnova's Sun and planets, and the Moon
// (our four readouts) against libnova's Moon. Ours uses the window's shortened series, libnova
// its full theories: its Moon alone is most of its time, hence the parts apart. Five runs of
// each, interleaved at random; prints the times per instant (best run) and the ratios.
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

// Reads plan.txt once, on the first call, into a function-local static; if the file is missing it
// reports on stderr and returns a default-constructed series, so the benchmarks still run.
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
    // Built once with a fixed seed, so every repetition and both sides draw from the same 256
    // Julian days.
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

constexpr int kRuns = 5;

void BM_OursSunPlanets(benchmark::State& state)
{
    const auto& s = series();
    std::size_t i = 0, chars = 0;
    for (auto _ : state) {
        // The index wraps with i % 256, so iteration 256 returns to the first instant.
        const double jd = instants()[i++ % instants().size()];
        const auto grid = astronomy::compute_grid(s, jd, '.');
        // Adding the length of the first box's text keeps the grid in use; boxes[0] is
        // dereferenced without a check.
        chars += grid.boxes[0]->size();
    }
    benchmark::DoNotOptimize(chars);
}
BENCHMARK(BM_OursSunPlanets)->Repetitions(kRuns)->Unit(benchmark::kMicrosecond);

void BM_OursMoon(benchmark::State& state)
{
    std::size_t i = 0, chars = 0;
    for (auto _ : state) {
        const double jd = instants()[i++ % instants().size()];
        // The Julian day less this fixed offset is the serial that dateTimeFromSerial takes.
        const platform::DateTime when = platform::dateTimeFromSerial(jd - 2415018.5);
        // Each of the four selectors asks for one readout; every result is dereferenced and its
        // length added to chars.
        for (const char* selector : {"a", "d", "r", "k"})
            chars += astronomy::moon_position(when, selector)->size();
    }
    benchmark::DoNotOptimize(chars);
}
BENCHMARK(BM_OursMoon)->Repetitions(kRuns)->Unit(benchmark::kMicrosecond);

#ifdef HAVE_LIBNOVA
using Fn = void (*)(double, struct ln_equ_posn*);

// The array size N is deduced from the argument, so one loop serves both the eight-function list
// and the one-function Moon list.
template <std::size_t N>
void libnovaBodies(benchmark::State& state, const Fn (&bodies)[N])
{
    std::size_t i = 0;
    double sum = 0;
    for (auto _ : state) {
        const double jd = instants()[i++ % instants().size()];
        for (Fn f : bodies) {
            // Zeroed before each call; ra plus dec is summed so the calls cannot be optimised
            // away.
            struct ln_equ_posn p {};
            f(jd, &p);
            sum += p.ra + p.dec;
        }
    }
    benchmark::DoNotOptimize(sum);
}

void BM_LibnovaSunPlanets(benchmark::State& state)
{
    // Static, so the table of function pointers is built once rather than on every benchmark run.
    static const Fn bodies[] = {ln_get_solar_equ_coords,   ln_get_mercury_equ_coords, ln_get_venus_equ_coords,
                                ln_get_mars_equ_coords,    ln_get_jupiter_equ_coords, ln_get_saturn_equ_coords,
                                ln_get_uranus_equ_coords,  ln_get_neptune_equ_coords};
    libnovaBodies(state, bodies);
}
BENCHMARK(BM_LibnovaSunPlanets)->Repetitions(kRuns)->Unit(benchmark::kMicrosecond);

void BM_LibnovaMoon(benchmark::State& state)
{
    static const Fn bodies[] = {ln_get_lunar_equ_coords};
    libnovaBodies(state, bodies);
}
BENCHMARK(BM_LibnovaMoon)->Repetitions(kRuns)->Unit(benchmark::kMicrosecond);
#endif

// Keeps the fastest repetition of each benchmark and prints the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The run_type check drops the mean, median and deviation rows that repetitions add. For each
    // function name only the lowest per-iteration time is kept: emplace inserts the first
    // repetition, and later ones replace it only when they are faster.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration)
                continue;
            // In microseconds because every benchmark here is registered with kMicrosecond.
            const double t = r.GetAdjustedRealTime();  // microseconds
            auto [it, fresh] = m_times.emplace(r.run_name.function_name, t);
            if (!fresh && t < it->second)
                it->second = t;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // r is ours over libnova. For example, r = 2 prints "2.00 times slower" and r = 0.5 prints
        // "2.00 times faster". A missing libnova entry gives b = 0, so only our time is printed.
        const auto line = [this](const char* what, const char* ours, const char* theirs) {
            const double a = m_times[ours];
            const double b = m_times.count(theirs) ? m_times[theirs] : 0;
            std::printf("  %s: ours %.1f us", what, a);
            if (a > 0 && b > 0) {
                const double r = a / b;
                std::printf(", libnova %.1f us: ours %.2f times %s than libnova", b, r >= 1 ? r : 1 / r,
                            r >= 1 ? "slower" : "faster");
            }
            std::printf("\n");
        };
        std::printf("\nOne instant, best of %d runs each, interleaved (our shortened series, libnova's full theories):\n",
                    kRuns);
        line("Sun and 7 planets (ours: apparent and heliocentric places, every text of the grid)", "BM_OursSunPlanets",
             "BM_LibnovaSunPlanets");
        line("Moon (ours: its four readouts)", "BM_OursMoon", "BM_LibnovaMoon");
        // count is tested before operator[] so that a build without libnova inserts no zero
        // entries, and the total line is then skipped.
        const double moon = m_times.count("BM_LibnovaMoon") ? m_times["BM_LibnovaMoon"] : 0;
        const double planets = m_times.count("BM_LibnovaSunPlanets") ? m_times["BM_LibnovaSunPlanets"] : 0;
        if (moon > 0 && planets > 0) {
            // Example: a libnova Moon time of 300 us and planet time of 100 us give a total of 400
            // us, printed as "its Moon 75 %".
            const double ours = m_times["BM_OursSunPlanets"] + m_times["BM_OursMoon"];
            const double r = ours / (moon + planets);
            std::printf("  all bodies: ours %.1f us, libnova %.1f us (its Moon %.0f %% of it): ours %.2f times %s than libnova\n", ours,
                        moon + planets, 100 * moon / (moon + planets), r >= 1 ? r : 1 / r, r >= 1 ? "slower" : "faster");
        }
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    // Both sides interleaved at random unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    // A writable buffer, because benchmark::Initialize takes char** and may rewrite the argument
    // list.
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    // ReportRuns records the fastest time of each benchmark as the runs arrive, and Finalize
    // prints the comparison after the last one.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
