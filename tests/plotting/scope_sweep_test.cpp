// The oscilloscope's sweep: waveforms against scipy.signal, flat traces without frequency,
// synchronisation to whole periods, the Lissajous circle and its restart.
#include "plotting/scope_sweep.h"

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "mathlib/trigo.h"

namespace {

using plotting::ScopeMode;
using plotting::ScopeWave;
using mathlib::kPi;

plotting::ScopeSettings screen()
{
    plotting::ScopeSettings s;
    s.width = 5235;
    s.height = 5235;
    return s;
}

TEST(ScopeSweep, WaveformsAgainstScipy)
{
    // scipy.signal.square(φ) and sawtooth(φ, 0.5); our triangle starts at its top.
    const char* script = R"(
import sys
from scipy import signal
for line in sys.stdin:
    p = float(line)
    print(repr(float(signal.square(p))), repr(float(signal.sawtooth(p, 0.5))))
)";
    std::vector<std::string> phases;
    std::vector<double> values;
    for (double p = -7.3; p < 14; p += 0.37) {
        values.push_back(p);
        std::ostringstream o;
        o.precision(17);
        o << p;
        phases.push_back(o.str());
    }
    SKIP_IF_ABSENT(reftool::absentPython({"scipy"}, "python3-scipy"));
    const auto out = reftool::runPython(script, phases);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::istringstream line((*out)[i]);
        double square = 0, sawtooth = 0;
        line >> square >> sawtooth;
        const double p = values[i];
        EXPECT_NEAR(plotting::scopeWave(ScopeWave::Square, p, 3), 3 * square, 1e-12) << p;
        EXPECT_NEAR(plotting::scopeWave(ScopeWave::Triangle, p, 3), -3 * sawtooth, 1e-12) << p;
        EXPECT_NEAR(plotting::scopeWave(ScopeWave::Sine, p, 3), 3 * std::sin(p), 1e-15) << p;
    }
}

TEST(ScopeSweep, NoFrequencyDrawsFlatLines)
{
    // A sits on the centre line; B keeps the value of its phase offset.
    for (auto mode : {ScopeMode::A, ScopeMode::B, ScopeMode::Both, ScopeMode::Sum, ScopeMode::Product}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto s = screen();
        s.mode = mode;
        s.interpol = true;
        plotting::ScopeSweep sweep;
        std::map<platform::VbColour, double> level;
        for (int i = 0; i < 3000; ++i)
            for (const auto& m : sweep.step(s).marks) {
                ASSERT_EQ(m.y1, m.y2);
                const auto [it, first] = level.try_emplace(m.colour, m.y2);
                ASSERT_EQ(it->second, m.y2);
            }
        EXPECT_FALSE(level.empty());
        if (level.count(plotting::kTraceA)) {
            EXPECT_EQ(level[plotting::kTraceA], s.height / 2);
        }
    }
}

TEST(ScopeSweep, ColumnsWrapAndClear)
{
    auto s = screen();
    s.freqA = 50;
    plotting::ScopeSweep sweep;
    int clears = 0;
    long long lastX = 0;
    for (int i = 0; i < 2200; ++i) {
        const auto step = sweep.step(s);
        if (step.clear) {
            ++clears;
            EXPECT_EQ(sweep.scope_x, 1);
            EXPECT_GT(lastX + 5, 5235);  // the last column fitting in the screen
        }
        lastX = sweep.scope_x;
        ASSERT_EQ(step.marks.size(), 1u);
        EXPECT_EQ(step.marks[0].colour, plotting::kTraceA);
        EXPECT_EQ(step.marks[0].x2, static_cast<double>(sweep.scope_x));
    }
    EXPECT_EQ(clears, 2);
}

TEST(ScopeSweep, SynchroMakesWholePeriodsPerScreen)
{
    // 1 kHz on A, sweep 50: unsynchronised 4.17 periods per screen width, synchronised 4.
    for (bool synchro : {false, true}) {
        SCOPED_TRACE(synchro);
        auto s = screen();
        s.freqA = 1000;
        s.synchro = synchro;
        plotting::ScopeSweep sweep;
        std::vector<double> y;
        for (int i = 0; i < 2 * 1047; ++i)
            y.push_back(sweep.step(s).marks.at(0).y2);
        // One screen is 1047 steps of 0.0005 s; synchronised, it holds whole periods and the
        // trace repeats itself.
        double worst = 0;
        for (int i = 0; i < 1047; ++i)
            worst = std::max(worst, std::abs(y[static_cast<std::size_t>(i + 1047)] - y[static_cast<std::size_t>(i)]));
        if (synchro) {
            EXPECT_LT(worst, 1e-9 * s.height);
        } else {
            EXPECT_GT(worst, 0.5 * s.height / 4);
        }
    }
}

TEST(ScopeSweep, LissajousCircleRestartsAfterSixteenPeriods)
{
    auto s = screen();
    s.mode = ScopeMode::Lissajous;
    s.freqA = s.freqB = 100;
    s.phase = 25;  // a quarter period: a circle for equal amplitudes
    plotting::ScopeSweep sweep;
    const double mid = s.height / 2, radius = 50 * s.height / 200;
    bool restarted = false;
    for (int i = 0; i < 4000 && !restarted; ++i) {
        const auto step = sweep.step(s);
        if (step.clear) {
            restarted = true;
            EXPECT_EQ(sweep.scope_time, 0);
        }
        ASSERT_EQ(step.marks.size(), 1u);
        const auto& m = step.marks[0];
        EXPECT_NEAR(std::hypot(m.x2 - mid, m.y2 - mid), radius, 1e-6);
    }
    // rate = 50 / 100 = 0.5 rad per Hz·s: 16 periods are 32π / (0.5 × 100) s = 2.01 s,
    // reached after 4022 steps of 0.0005 s.
    EXPECT_FALSE(restarted);
    for (int i = 0; i < 30 && !restarted; ++i)
        restarted = sweep.step(s).clear;
    EXPECT_TRUE(restarted);
}

}  // namespace
