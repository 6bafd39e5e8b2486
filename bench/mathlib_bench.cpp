// Formula evaluation speed: the parse-once evaluator (what the plotter and the series window
// call for every point) and evalue_fx (which parses on every call) beside muparser on the
// same formulas, over 1E6 values of x. Prints the ratio of times at the end (the fastest of the
// repetitions with --benchmark_repetitions=N).
#include <benchmark/benchmark.h>

#include <muParser.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "mathlib/eval_formules.h"

namespace {

struct Formula {
    const char* ours;
    const char* muparser;
};

const Formula kFormulas[] = {
    {"x^2", "x^2"},
    {"sin(x)*exp(-x/5)", "sin(x)*exp(-x/5)"},
    {"sqr(abs(x))+3*x-1", "sqrt(abs(x))+3*x-1"},
    {"(x+1)*(x-1)/(1+abs(x))-sin(cos(x)*2)", "(x+1)*(x-1)/(1+abs(x))-sin(cos(x)*2)"},
};

constexpr int kPoints = 1000000;

const std::vector<double>& points()
{
    static const std::vector<double> xs = [] {
        std::vector<double> v(kPoints);
        for (int i = 0; i < kPoints; ++i)
            v[static_cast<std::size_t>(i)] = -10.0 + 20.0 * i / kPoints;
        return v;
    }();
    return xs;
}



void BM_Parsed(benchmark::State& state)
{
    const Formula& f = kFormulas[state.range(0)];
    const mathlib::FormulaFx formula(f.ours);
    double sum = 0;
    for (auto _ : state) {
        for (double x : points()) {
            const auto r = formula(x);
            sum += r.ok ? r.value : 0;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetLabel(f.ours);
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_EvalueFx(benchmark::State& state)
{
    const Formula& f = kFormulas[state.range(0)];
    double sum = 0;
    for (auto _ : state) {
        for (double x : points()) {
            const auto r = mathlib::evalue_fx(f.ours, x);
            sum += r.ok ? r.value : 0;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetLabel(f.ours);
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_Muparser(benchmark::State& state)
{
    const Formula& f = kFormulas[state.range(0)];
    mu::Parser parser;
    double x = 0;
    parser.DefineVar("x", &x);
    parser.SetExpr(f.muparser);
    double sum = 0;
    for (auto _ : state) {
        for (double v : points()) {
            x = v;
            sum += parser.Eval();
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetLabel(f.muparser);
    state.SetItemsProcessed(state.iterations() * kPoints);
}

BENCHMARK(BM_Parsed)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Muparser)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvalueFx)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

// Collects the real time of each run to print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With --benchmark_repetitions the fastest repetition counts: on a loaded machine the
        // slower ones measure the other processes.
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration)
                continue;
            std::string name = r.run_name.function_name + "/" + r.run_name.args;
            if (!r.run_name.iterations.empty())
                name += "/" + r.run_name.iterations;
            const double t = r.GetAdjustedRealTime();
            const auto it = m_times.find(name);
            if (it == m_times.end() || t < it->second)
                m_times[name] = t;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nTime ratio against muparser (same formula, same 1E6 points):\n");
        for (int i = 0; i < static_cast<int>(std::size(kFormulas)); ++i) {
            const std::string n = "/" + std::to_string(i);
            const double mu = m_times["BM_Muparser" + n];
            if (mu <= 0)
                continue;
            std::printf("  %-40s parsed once %5.2fx   evalue_fx %6.2fx\n", kFormulas[i].ours,
                        m_times["BM_Parsed" + n] / mu,
                        m_times["BM_EvalueFx" + n + "/iterations:1"] / mu);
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
