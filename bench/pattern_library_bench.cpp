// Writing the 595 library files into an empty "jdlv" folder, the work of a first start, timed
// against its budget of 0.3 s; and a later start, which finds the first file and writes nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "automata/pattern_library.h"

int main()
{
    namespace fs = std::filesystem;
    // The folder name carries the process id, so two copies of the benchmark running at once never
    // remove each other's files.
    const fs::path root = fs::temp_directory_path() / ("pattern_bench_" + std::to_string(::getpid()));
    constexpr int kRuns = 30;
    std::vector<double> first, later;
    for (int run = 0; run < kRuns; ++run) {
        // Each run starts from an emptied folder, so every first call writes into a "jdlv" that
        // does not exist yet, as on a first start.
        fs::remove_all(root);
        fs::create_directories(root);
        auto t0 = std::chrono::steady_clock::now();
        const auto r = automata::writePatternFiles(root / "jdlv");
        first.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        // A first call that writes fewer than kPatternFileCount files ends the benchmark with
        // status 1 before any time is printed.
        if (r.written != automata::kPatternFileCount) {
            std::fprintf(stderr, "only %zu files written\n", r.written);
            return 1;
        }
        t0 = std::chrono::steady_clock::now();
        const auto again = automata::writePatternFiles(root / "jdlv");
        later.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        // The second call into the same folder must write nothing; a single file written means the
        // earlier files were not found, and the benchmark fails.
        if (again.written != 0)
            return 1;
    }
    fs::remove_all(root);
    std::sort(first.begin(), first.end());
    std::sort(later.begin(), later.end());
    // With kRuns = 30 the sorted element at index 15 is taken as the median, the upper of the two
    // middle values.
    const double median = first[kRuns / 2];
    std::printf("595 pattern files into an empty folder: median %.1f ms, fastest %.1f ms, slowest %.1f ms "
                "(%d runs)\n", median * 1e3, first.front() * 1e3, first.back() * 1e3, kRuns);
    // For example, a median of 0.06 s prints 5.0 times faster.
    std::printf("median %.1f times faster than the 0.3 s budget\n", 0.3 / median);
    std::printf("a later start: median %.3f ms, nothing written\n", later[kRuns / 2] * 1e3);
    return 0;
}
