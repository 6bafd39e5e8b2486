// Heliocentric positions of the eight planets for 10,000 dates from the shipped "plan.txt",
// timed beside libnova's VSOP87 on the same dates.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "astronomy/vsop.h"
#include "platform/textfile.h"
#include "shell/start_data.h"

#ifdef HAVE_LIBNOVA
#include <libnova/libnova.h>
#endif

namespace {

// Each of these dates is evaluated for every body, so the per-term figure divides the elapsed time
// by kDates times the summed term count.
constexpr int kDates = 10000;

// Terms in libnova 0.16's VSOP87 tables (the sizes of its l, b, r tables), Mercury to Neptune.
constexpr long kLibnovaTerms = 7123 + 1710 + 2564 + 6400 + 3625 + 6365 + 5269 + 2024;

// Converts a steady_clock duration to seconds as a double, the unit the per-date and per-term
// rates below start from.
double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int main(int argc, char** argv)
{
    // A path given as the first argument replaces the default plan.txt under TOOLBOX_DATA_DIR.
    const std::filesystem::path plan = argc > 1 ? argv[1] : std::filesystem::path(TOOLBOX_DATA_DIR) / "plan.txt";
    const auto lines = platform::readTextLines(plan);
    // If the file cannot be read, the program exits with status 1 before building a series or
    // timing anything.
    if (!lines) {
        std::fprintf(stderr, "cannot read %s\n", plan.string().c_str());
        return 1;
    }
    const astronomy::VsopSeries series(shell::parseVsopTable(*lines));
    // The term count summed over every body index from 0 to kBodyCount - 1 is the denominator of
    // the nanoseconds-per-term figure.
    long terms = 0;
    for (int k = 0; k < astronomy::kBodyCount; ++k)
        terms += static_cast<long>(series.termCount(static_cast<astronomy::Body>(k)));

    // The fixed seed gives the same dates on every run, and the libnova loop reuses this vector,
    // so both sides see identical inputs.
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> pick(2305447.5, 2597641.5);  // 1600 to 2400
    std::vector<double> dates(kDates);
    for (double& jd : dates)
        jd = pick(rng);

    double check = 0;  // keeps the work from being optimised away
    const auto t0 = std::chrono::steady_clock::now();
    for (double jd : dates)
        for (int k = 0; k < astronomy::kBodyCount; ++k)
            if (const auto p = series.heliocentric(static_cast<astronomy::Body>(k), jd))
                check += p->lDeg + p->bDeg + p->rAu;
    const double ours = seconds(std::chrono::steady_clock::now() - t0);
    std::printf("plan.txt series: %ld terms, %d dates x 8 planets in %.3f s\n", terms, kDates, ours);
    // Example: 0.5 s over 10,000 dates is 50 us per date; with 100,000 terms, 0.5 / (1e4 * 1e5) *
    // 1e9 gives 0.5 ns per term.
    std::printf("  %.1f us per date (8 planets), %.2f ns per term\n", ours / kDates * 1e6,
                ours / (static_cast<double>(kDates) * static_cast<double>(terms)) * 1e9);

#ifdef HAVE_LIBNOVA
    using NovaFn = void (*)(double, struct ln_helio_posn*);
    // All results are only summed into check, so the order of the functions does not affect the
    // timing.
    const NovaFn nova[] = {ln_get_earth_helio_coords,  ln_get_mercury_helio_coords, ln_get_venus_helio_coords,
                           ln_get_mars_helio_coords,   ln_get_jupiter_helio_coords, ln_get_saturn_helio_coords,
                           ln_get_uranus_helio_coords, ln_get_neptune_helio_coords};
    const auto t1 = std::chrono::steady_clock::now();
    for (double jd : dates)
        for (NovaFn f : nova) {
            // Zeroed before each call so that every field added to check holds a defined value.
            struct ln_helio_posn p {};
            f(jd, &p);
            check += p.L + p.B + p.R;
        }
    const double theirs = seconds(std::chrono::steady_clock::now() - t1);
    std::printf("libnova VSOP87:   %ld terms, %d dates x 8 planets in %.3f s\n", kLibnovaTerms, kDates, theirs);
    std::printf("  %.1f us per date (8 planets), %.2f ns per term\n", theirs / kDates * 1e6,
                theirs / (static_cast<double>(kDates) * static_cast<double>(kLibnovaTerms)) * 1e9);
    // A ratio above 1 means libnova took longer; the second ratio divides each side's time by its
    // own term count before comparing.
    std::printf("time ratio libnova / ours: %.2f; per term: %.2f\n", theirs / ours,
                (theirs / static_cast<double>(kLibnovaTerms)) / (ours / static_cast<double>(terms)));
#else
    std::printf("libnova not installed: no comparison\n");
#endif
    // Printing the checksum makes the results observable, so the timed loops cannot be dropped.
    std::printf("(checksum %.6f)\n", check);
    return 0;
}
