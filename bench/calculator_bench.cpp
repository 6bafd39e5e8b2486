// The worst cases of the calculator's whole-number keys against their budget of a second:
// trial division of the largest semiprime with two nearly equal factors below 2^53, the
// prime searches at the top of the range, and the fraction search.
#include <benchmark/benchmark.h>

#include <cmath>

#include "calculator/integer_tools.h"

namespace {

void FactorNearlyEqualSemiprime(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator::factorLines(94906249.0 * 94906247.0, '.'));
}

void FactorLargestPrime(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator::factorLines(9007199254740881, '.'));
}

void PreviousPrimeAtTheTop(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator::previousPrime(9007199254740991));
}

void NextPrimeAtTheTop(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator::nextPrime(9007199254740991));
}

void FractionOfPi(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator::decimalToFraction(M_PI));
}

}  // namespace

BENCHMARK(FactorNearlyEqualSemiprime)->Unit(benchmark::kMillisecond);
BENCHMARK(FactorLargestPrime)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviousPrimeAtTheTop)->Unit(benchmark::kMillisecond);
BENCHMARK(NextPrimeAtTheTop)->Unit(benchmark::kMillisecond);
BENCHMARK(FractionOfPi)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
