// The triangle explorer's two costs: π to 10,000 decimals (budget 1 s) and one whole figure
// recompute, as each mouse move of a drag runs it (budget: one 60 Hz frame).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "graphics/digits.h"
#include "graphics/triangle_figure.h"

namespace {

double medianSeconds(int runs, const std::function<void()>& work)
{
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

}  // namespace

int main()
{
    std::size_t length = 0;
    const double pi = medianSeconds(9, [&] { length += graphics::dec_pi(10000).size(); });
    std::printf("pi to 10000 decimals: median %.1f ms, %.1f times faster than the 1 s budget\n", pi * 1e3,
                1.0 / pi);

    // A drag: vertex A walks across the window, a long nearly horizontal side included.
    graphics::TriangleFigure f;
    int step = 0;
    const double drag = medianSeconds(2001, [&] {
        const double x = 200 + (step++ % 1000) * 11;
        graphics::tract(f, {x, 5003}, {300, 5000}, {6000, 900}, {180, 7860}, ',');
    });
    std::printf("figure recompute: median %.2f us, %.0f times faster than one 60 Hz frame\n", drag * 1e6,
                (1.0 / 60) / drag);
    return length == 0;
}
