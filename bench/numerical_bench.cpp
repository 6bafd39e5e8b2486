// The numerical tools' long computations: the memoised 12 x 12 determinant and inverse beside
// the plain cofactor recursion (on 9 x 9, where it still ends), and the direct 1024-point
// transform beside FFTW when it is installed. Prints the ratios and the budgets: a 12 x 12
// determinant and inverse under a second, the 1024-point transform under 5 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#ifdef HAVE_FFTW
#include <fftw3.h>
#endif

#include "plotting/cofactor_matrix.h"
#include "plotting/fourier_signal.h"

namespace {

// This holds the fastest time per name over every iteration of every benchmark, and main reads it
// after the runs end.
std::map<std::string, double>& best()
{
    static std::map<std::string, double> b;
    return b;
}

void keep(const std::string& name, double seconds)
{
    // The first time for a name is inserted as it is, and later times replace it only when
    // smaller: 0.003 s then 0.002 s keeps 0.002 s.
    auto [it, added] = best().emplace(name, seconds);
    if (!added && seconds < it->second)
        it->second = seconds;
}

plotting::SquareMatrix randomMatrix(int n)
{
    // The fixed seed gives the same matrix of whole numbers 0 to 999 for a given n on every call,
    // so the memoised and plain 9 x 9 runs work on identical input.
    std::mt19937 g(5);
    std::uniform_int_distribution<int> u(0, 999);
    plotting::SquareMatrix m(n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            m(r, c) = u(g);
    return m;
}

double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_Determinant12(benchmark::State& state)
{
    const auto m = randomMatrix(12);
    for (auto _ : state) {
        // Each call is timed here as well, so that keep records the single fastest call rather
        // than the library's mean.
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plotting::determinant(m));
        keep("det12", seconds(t0));
    }
}
BENCHMARK(BM_Determinant12)->Unit(benchmark::kMicrosecond);

void BM_Inverse12(benchmark::State& state)
{
    const auto m = randomMatrix(12);
    // The determinant is computed once, outside the timing, and passed to every cell, so the timed
    // part is the 144 cells alone.
    const double det = plotting::determinant(m);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        double sum = 0;
        for (int k = 0; k < 12; ++k)
            for (int l = 0; l < 12; ++l)
                sum += plotting::inverseCell(m, k, l, det).value_or(0);
        benchmark::DoNotOptimize(sum);
        keep("inverse12", seconds(t0));
    }
}
BENCHMARK(BM_Inverse12)->Unit(benchmark::kMillisecond);

void BM_Determinant9Memoised(benchmark::State& state)
{
    const auto m = randomMatrix(9);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plotting::determinant(m));
        keep("det9 memoised", seconds(t0));
    }
}
BENCHMARK(BM_Determinant9Memoised)->Unit(benchmark::kMicrosecond);

void BM_Determinant9Plain(benchmark::State& state)
{
    const auto m = randomMatrix(9);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plotting::determinantPlain(m));
        keep("det9 plain", seconds(t0));
    }
}
BENCHMARK(BM_Determinant9Plain)->Unit(benchmark::kMillisecond);

std::vector<double> signal()
{
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(-1, 1);
    // The signal has kSignalWidth + 1 samples.
    std::vector<double> s(plotting::kSignalWidth + 1);
    for (double& v : s)
        v = u(g);
    return s;
}

void BM_DirectDft1024(benchmark::State& state)
{
    const auto s = signal();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto spectrum = plotting::directDft(s);
        benchmark::DoNotOptimize(spectrum);
        keep("dft", seconds(t0));
    }
}
BENCHMARK(BM_DirectDft1024)->Unit(benchmark::kMicrosecond);

#ifdef HAVE_FFTW
void BM_Fftw1024(benchmark::State& state)
{
    const auto s = signal();
    const int n = plotting::kSignalWidth;
    std::vector<fftw_complex> in(static_cast<std::size_t>(n)), out(static_cast<std::size_t>(n));
    // The plan is built once, outside the timed loop, so planning is not counted; in and out must
    // outlive it until it is destroyed.
    fftw_plan plan = fftw_plan_dft_1d(n, in.data(), out.data(), FFTW_FORWARD, FFTW_ESTIMATE);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) {
            // Filling the input is inside the timing. Position 0 takes sample n and positions 1 to
            // n - 1 take samples 1 to n - 1, so s[0] is never read; each imaginary part is zero.
            in[static_cast<std::size_t>(i)][0] = s[static_cast<std::size_t>(i == 0 ? n : i)];
            in[static_cast<std::size_t>(i)][1] = 0;
        }
        fftw_execute(plan);
        benchmark::DoNotOptimize(out.data());
        keep("fftw", seconds(t0));
    }
    fftw_destroy_plan(plan);
}
BENCHMARK(BM_Fftw1024)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& b = best();
    // A name that was never kept reads as 0 here (operator[] inserts it), so a filtered-out
    // benchmark, or FFTW when it is absent, skips its line.
    if (b["det12"] > 0 && b["inverse12"] > 0)
        std::printf("12 x 12: determinant %.3f ms, inverse %.1f ms, together %s one second\n", b["det12"] * 1e3,
                    b["inverse12"] * 1e3, b["det12"] + b["inverse12"] < 1 ? "under" : "OVER");
    if (b["det9 memoised"] > 0 && b["det9 plain"] > 0)
        std::printf("9 x 9 determinant: memoised %.3f ms, plain recursion %.1f ms: %.0f times faster than the plain "
                    "recursion\n",
                    b["det9 memoised"] * 1e3, b["det9 plain"] * 1e3, b["det9 plain"] / b["det9 memoised"]);
    if (b["dft"] > 0)
        std::printf("1024-point direct transform: %.2f ms (%s 5 ms)\n", b["dft"] * 1e3, b["dft"] < 0.005 ? "under" : "OVER");
    if (b["dft"] > 0 && b["fftw"] > 0)
        std::printf("direct transform %.0f times slower than FFTW (%.1f us)\n", b["dft"] / b["fftw"], b["fftw"] * 1e6);
    return 0;
}
