// The Lyapunov picture beside a numpy version of the same formula: the fractal window's
// default picture (382 x 268,5 at slider 20, N = 200) and 1000 x 1000 with N = 2000, same word
// and ranges. Ours: the exponents on the cores the process may use (sched_getaffinity: pin it
// with taskset), and on one thread, then the ordered colouring; numpy: the exponents alone,
// vectorised over the whole picture in single precision, one thread, timed inside the Python
// process (start-up and import left out). Three runs of each, interleaved at random. Prints
// the times and the ratios, both for our threads and for our single thread.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "plotting/lyapunov.h"
#include "plotting/parallel_rows.h"

namespace {

struct Size {
    double width, height;
    int slider;
    const char* name;
};
const Size kSizes[] = {{382, 268.5, 20, "default picture 382 x 268,5, N = 200"},
                       {1000, 1000, 200, "1000 x 1000, N = 2000"}};
const char* const kWord = "aabab";
const plotting::LyapunovRanges kRanges{3.0f, 4.0f, 3.0f, 4.0f};

plotting::LyapunovSetup setupOf(const Size& s)
{
    plotting::LyapunovSetup setup;
    setup.width = s.width;
    setup.height = s.height;
    setup.ranges = kRanges;
    setup.word = kWord;
    setup.it = plotting::lyapunov_iterations(s.slider);
    return setup;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// range(1): 0 for the threads default_threads() gives, 1 for one thread.
void BM_Ours(benchmark::State& state)
{
    const Size& s = kSizes[state.range(0)];
    const int threads = state.range(1) == 1 ? 1 : plotting::default_threads();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        plotting::LyapunovImage img(setupOf(s));
        std::atomic<bool> stop{false};
        std::atomic<int> done{0};
        img.compute(threads, stop, done);
        const plotting::ColourBuffer buf = img.colour();
        benchmark::DoNotOptimize(buf.cells.data());
        state.SetIterationTime(seconds(std::chrono::steady_clock::now() - t0));
    }
}

// The same formula with numpy: rows and columns r, c < H, W; a and b grown by their steps;
// x <- r x (1 - x) over all pixels at once; ln 0 adds nothing; lambda clipped at +-2.
const char* const kNumpy = R"PY(
import sys, time, math
import numpy as np
W, H, v = float(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3])
word = sys.argv[4]
amin, amax, bmin, bmax = (np.float32(x) for x in sys.argv[5:9])
Nw, N = 10 * v // 3, 10 * v
t0 = time.perf_counter()
rows, cols = math.ceil(H) - 1, math.ceil(W) - 1
da, db = np.float32((amax - amin) / H), np.float32((bmax - bmin) / W)
a = (amin + da * np.arange(1, rows + 1, dtype=np.float32))[:, None]
b = (bmin + db * np.arange(1, cols + 1, dtype=np.float32))[None, :]
x = np.full((rows, cols), 0.5, dtype=np.float32)
s = np.zeros((rows, cols), dtype=np.float32)
t = np.empty_like(x)
d = np.empty_like(x)
with np.errstate(all='ignore'):
    for j in range(1, N):
        r = a if word[j % len(word)] == 'a' else b
        np.multiply(r, x, out=t)           # (r x)(1 - x), in place
        np.subtract(np.float32(1), x, out=d)
        np.multiply(t, d, out=x)
        if j >= Nw:
            np.multiply(x, np.float32(-2), out=d)
            d += np.float32(1)
            np.abs(d, out=d)
            np.multiply(r, d, out=d)
            t.fill(0)                       # ln 0 adds nothing
            np.log(d, out=t, where=d > 0)
            s += t
lam = s * np.float32(1 / 1.442695) / np.float32(N)
lam[np.abs(lam) > 2] = 0
print(time.perf_counter() - t0)
)PY";

std::filesystem::path numpyScript()
{
    const auto path = std::filesystem::temp_directory_path() / "lyapunov_bench_numpy.py";
    std::ofstream(path) << kNumpy;
    return path;
}

bool haveNumpy() { return std::system("/usr/bin/python3 -c 'import numpy' 2>/dev/null") == 0; }

void BM_Numpy(benchmark::State& state)
{
    if (!haveNumpy()) {
        state.SkipWithError("python3-numpy is missing");
        return;
    }
    const Size& s = kSizes[state.range(0)];
    char command[512];
    std::snprintf(command, sizeof command, "/usr/bin/python3 '%s' %g %g %d %s %g %g %g %g", numpyScript().c_str(),
                  s.width, s.height, s.slider, kWord, kRanges.a_min, kRanges.a_max, kRanges.b_min, kRanges.b_max);
    for (auto _ : state) {
        double t = 0;
        if (FILE* p = popen(command, "r")) {
            if (std::fscanf(p, "%lf", &t) != 1)
                t = 0;
            pclose(p);
        }
        if (t <= 0) {
            state.SkipWithError("the numpy run failed");
            return;
        }
        state.SetIterationTime(t);
    }
}

constexpr int kRuns = 3;
BENCHMARK(BM_Ours)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kRuns)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Numpy)->DenseRange(0, 1)->UseManualTime()->Iterations(1)->Repetitions(kRuns)->Unit(benchmark::kMillisecond);

// Keeps the fastest time of each benchmark and prints both times and their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            const std::string name = r.run_name.function_name + "/" + r.run_name.args;
            const double t = r.GetAdjustedRealTime();
            const auto it = m_times.find(name);
            if (it == m_times.end() || t < it->second)
                m_times[name] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nLyapunov picture, best of %d runs each, interleaved; ours on %d threads (the cores this "
                    "process may use) and on 1, numpy on 1:\n",
                    kRuns, plotting::default_threads());
        const auto ratio = [](double ours, double numpy) {
            char text[64];
            std::snprintf(text, sizeof text, "%.1f times %s than numpy", ours <= numpy ? numpy / ours : ours / numpy,
                          ours <= numpy ? "faster" : "slower");
            return std::string(text);
        };
        for (int k = 0; k < 2; ++k) {
            const std::string n = std::to_string(k);
            const double threads = m_times["BM_Ours/" + n + "/0"];
            const double one = m_times["BM_Ours/" + n + "/1"];
            const double numpy = m_times["BM_Numpy/" + n];
            std::printf("  %s: numpy %.1f ms; ours on %d threads %.1f ms", kSizes[k].name, numpy,
                        plotting::default_threads(), threads);
            if (threads > 0 && numpy > 0)
                std::printf(" (%s)", ratio(threads, numpy).c_str());
            std::printf("; ours on 1 thread %.1f ms", one);
            if (one > 0 && numpy > 0)
                std::printf(" (%s)", ratio(one, numpy).c_str());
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
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
