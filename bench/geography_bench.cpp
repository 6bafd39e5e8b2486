// Writing the 247 flag pictures into an empty folder, the work of a first start, timed
// against its budget of 0.1 s.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "geography/flag_writer.h"

int main()
{
    namespace fs = std::filesystem;
    const fs::path pictures = fs::path(TOOLBOX_SOURCE_DIR) / "src/geography/pictures/flags";
    // Each picture's bytes are read once, before any timing, so the runs measure only the writing;
    // the order of flagFileNames() sets the index that bytes[i] is looked up by below.
    std::vector<std::string> bytes;
    for (std::string_view name : geography::flagFileNames()) {
        std::ifstream in(pictures / std::string(name), std::ios::binary);
        bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The process id in the folder name keeps two benchmarks running at once from sharing a
    // folder.
    const fs::path root = fs::temp_directory_path() / ("flag_bench_" + std::to_string(::getpid()));
    constexpr int kRuns = 30;
    std::vector<double> seconds;
    for (int run = 0; run < kRuns; ++run) {
        // Each run starts from an empty folder, as on a first start.
        fs::remove_all(root);
        fs::create_directories(root);
        const auto t0 = std::chrono::steady_clock::now();
        const auto r = geography::writeFlagFiles(root / "flags", [&](std::size_t i) { return bytes[i]; });
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        // A short write ends the benchmark with exit status 1 rather than printing a misleading
        // time.
        if (r.written != geography::kFlagFileCount) {
            std::fprintf(stderr, "only %zu pictures written\n", r.written);
            return 1;
        }
    }
    fs::remove_all(root);
    std::sort(seconds.begin(), seconds.end());
    // With 30 sorted runs this is index 15, the upper of the two middle values.
    const double median = seconds[kRuns / 2];
    std::printf("247 flag pictures into an empty folder: median %.1f ms, fastest %.1f ms, slowest %.1f ms "
                "(%d runs)\n", median * 1e3, seconds.front() * 1e3, seconds.back() * 1e3, kRuns);
    // For example, a median of 4 ms prints 25 times faster.
    std::printf("median %.1f times faster than the 0.1 s budget\n", 0.1 / median);
    return 0;
}
