// The Lyapunov picture beside a numpy version of the same formula: the fractal window's
// default picture (382 x 268,5 at slider 20, N = 200) and 1000 x 1000 with N = 2000, same word
// and ranges. Ours: the exponents on every core, then the ordered colouring; numpy: the
// exponents alone, vectorised over the whole picture in single precision, timed inside the
// Python process (start-up and import left out). Prints both times and the ratio.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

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

void BM_Ours(benchmark::State& state)
{
    const Size& s = kSizes[state.range(0)];
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        plotting::LyapunovImage img(setupOf(s));
        std::atomic<bool> stop{false};
        std::atomic<int> done{0};
        img.compute(plotting::default_threads(), stop, done);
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

BENCHMARK(BM_Ours)->DenseRange(0, 1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Numpy)->DenseRange(0, 1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Keeps the fastest time of each benchmark and prints both times and their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            const std::string name = r.benchmark_name();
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
        std::printf("\nLyapunov picture on %d threads (ours) beside numpy (one process):\n", plotting::default_threads());
        for (int k = 0; k < 2; ++k) {
            const std::string n = "/" + std::to_string(k) + "/iterations:";
            double ours = 0, numpy = 0;
            for (const auto& [name, t] : m_times) {
                if (name.rfind("BM_Ours" + n, 0) == 0)
                    ours = t;
                if (name.rfind("BM_Numpy" + n, 0) == 0)
                    numpy = t;
            }
            std::printf("  %s: ours %.1f ms, numpy %.1f ms", kSizes[k].name, ours, numpy);
            if (ours > 0 && numpy > 0)
                std::printf(", ours %.1f times %s than numpy\n", ours <= numpy ? numpy / ours : ours / numpy,
                            ours <= numpy ? "faster" : "slower");
            else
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
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
