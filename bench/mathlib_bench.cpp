// Formula evaluation speed: the parse-once evaluator (what the plotter and the series window
// call for every point) and evalue_fx (which parses on every call) beside muparser on the
// same formulas, over 1E6 values of x. muparser runs value by value and in its bulk mode (an
// array of x at once), the faster of the two counting. Five runs of each, interleaved at
// random; run it pinned to one core (taskset). Prints the times (best run) and the ratios.
// Also the number text: 1E6 numbers to their 15-digit French text (formatNumber) beside
// std::to_chars with 15 significant digits into a std::string.
#include <benchmark/benchmark.h>

#include <muParser.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <map>
#include <string>
#include <vector>

#include "mathlib/eval_formules.h"
#include "platform/numtext.h"

namespace {

struct Formula {
    const char* ours;
    const char* muparser;
};

const Formula kFormulas[] = {
    {"x^3-2*(x^2)+x-1", "x^3-2*(x^2)+x-1"},
    {"sin(x)*cos(x)+sqr(abs(x))", "sin(x)*cos(x)+sqrt(abs(x))"},
    {"exp(-(x^2)/2)", "exp(-(x^2)/2)"},
    {"1/(1+x^2)", "1/(1+x^2)"},
    {"log(1+abs(x))*tan(x/3)", "ln(1+abs(x))*tan(x/3)"},
    {"((x+1)*(x-1))/(x*x+1)", "((x+1)*(x-1))/(x*x+1)"},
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

// muparser's bulk mode: x as an array, every result in one call.
void BM_MuparserBulk(benchmark::State& state)
{
    const Formula& f = kFormulas[state.range(0)];
    mu::Parser parser;
    std::vector<double> xs = points();
    std::vector<double> results(xs.size());
    parser.DefineVar("x", xs.data());
    parser.SetExpr(f.muparser);
    double sum = 0;
    for (auto _ : state) {
        parser.Eval(results.data(), static_cast<int>(results.size()));
        for (double r : results)
            sum += r;
    }
    benchmark::DoNotOptimize(sum);
    state.SetLabel(f.muparser);
    state.SetItemsProcessed(state.iterations() * kPoints);
}

// Numbers of every size: short decimals, whole numbers, and values with all their digits from
// 1E-6 to 1E20, both signs.
const std::vector<double>& textNumbers()
{
    static const std::vector<double> xs = [] {
        std::mt19937_64 gen(5);
        std::uniform_real_distribution<double> unit(-1, 1);
        std::uniform_int_distribution<int> magnitude(-6, 20);
        std::vector<double> v(kPoints);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const double u = unit(gen);
            v[i] = i % 3 == 0 ? std::round(u * 1e6) / 100 : i % 3 == 1 ? std::round(u * 1e9) : u * std::pow(10.0, magnitude(gen));
        }
        return v;
    }();
    return xs;
}

void BM_NumberText(benchmark::State& state)
{
    std::size_t chars = 0;
    for (auto _ : state)
        for (double x : textNumbers())
            chars += platform::formatNumber(x, ',').size();
    benchmark::DoNotOptimize(chars);
}

void BM_ToCharsString(benchmark::State& state)
{
    std::size_t chars = 0;
    for (auto _ : state)
        for (double x : textNumbers()) {
            char buf[32];
            const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
            chars += std::string(buf, res.ptr).size();
        }
    benchmark::DoNotOptimize(chars);
}

constexpr int kFormulaCount = static_cast<int>(std::size(kFormulas));
constexpr int kRuns = 5;

BENCHMARK(BM_Parsed)->DenseRange(0, kFormulaCount - 1)->Iterations(1)->Repetitions(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Muparser)->DenseRange(0, kFormulaCount - 1)->Iterations(1)->Repetitions(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuparserBulk)->DenseRange(0, kFormulaCount - 1)->Iterations(1)->Repetitions(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvalueFx)->DenseRange(0, kFormulaCount - 1)->Iterations(1)->Repetitions(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumberText)->Iterations(1)->Repetitions(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToCharsString)->Iterations(1)->Repetitions(kRuns)->Unit(benchmark::kMillisecond);

// Collects the real time of each run to print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // The fastest repetition counts: on a loaded machine the slower ones measure the other
        // processes.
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
        const auto ratio = [](double ours, double theirs) {
            char text[48];
            std::snprintf(text, sizeof text, "%.2f times %s", ours >= theirs ? ours / theirs : theirs / ours,
                          ours >= theirs ? "slower" : "faster");
            return std::string(text);
        };
        std::printf("\nSame formula, same 1E6 points, best of %d runs each, interleaved; muparser's faster mode:\n",
                    kRuns);
        for (int i = 0; i < kFormulaCount; ++i) {
            const std::string n = "/" + std::to_string(i) + "/iterations:1";
            const double one = m_times["BM_Muparser" + n], bulk = m_times["BM_MuparserBulk" + n];
            const double mu = one > 0 && (bulk <= 0 || one <= bulk) ? one : bulk;
            const double parsed = m_times["BM_Parsed" + n], fx = m_times["BM_EvalueFx" + n];
            if (mu <= 0 || parsed <= 0)
                continue;
            std::printf("  %-36s muparser %6.1f ms (%s); parsed once %6.1f ms, %s than muparser; evalue_fx %s\n",
                        kFormulas[i].ours, mu, one <= bulk ? "value by value" : "bulk", parsed,
                        ratio(parsed, mu).c_str(), ratio(fx, mu).c_str());
        }
        const double text = m_times["BM_NumberText//iterations:1"], chars = m_times["BM_ToCharsString//iterations:1"];
        if (text > 0 && chars > 0)
            std::printf("\n1E6 numbers to 15-digit French text %.1f ms, std::to_chars + std::string %.1f ms: %s than "
                        "std::to_chars\n",
                        text, chars, ratio(text, chars).c_str());
    }

private:
    std::map<std::string, double> m_times;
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
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
