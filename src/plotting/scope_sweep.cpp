/*
 * Simulates the oscilloscope one step per call. step advances time and column by the pitch,
 * derives a rate turning hertz into radians, evaluates both generators and returns the marks to
 * draw. The previous A and B values carried between calls let successive points be joined. The
 * screen clears when the column passes the width, or in Lissajous mode after sixteen turns of the
 * slower wave.
 */
#include "plotting/scope_sweep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plotting {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTimeStep = 0.0001;  // simulated seconds per pitch unit

double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }
// The larger, b when they are equal; the smaller, a when they are equal.
double mx(double a, double b) { return a > b ? a : b; }
double mn(double a, double b) { return a < b ? a : b; }

}  // namespace

double scopeWave(ScopeWave wave, double phase, double amp)
{
    switch (wave) {
    case ScopeWave::Sine:
        return amp * std::sin(phase);
    case ScopeWave::Square:
        return amp * sign(std::sin(phase));
    case ScopeWave::Triangle: {
        const double x = phase / kPi;
        // frac(φ/π) ramps over each half period and the sign term flips every other half into a
        // triangle; e.g. φ = π/4 gives amp/2 and φ = 3π/4 gives -amp/2.
        return sign(std::sin(phase + kPi)) * 2 * amp * (x - std::floor(x) - 0.5);
    }
    }
    // Reached only for a value outside the three enumerators.
    return 0;
}

ScopeStep ScopeSweep::step(const ScopeSettings& s)
{
    ScopeStep out;
    const int pitch = s.pitch;
    // Time moves by pitch ten-thousandths of a simulated second, the same pitch that moves the
    // column below.
    scope_time += kTimeStep * pitch;

    double fA = s.freqA, fB = s.freqB;
    if (s.mode == ScopeMode::A)
        fB = 0;
    else if (s.mode == ScopeMode::B)
        fA = 0;

    // Both frequencies 0: the rate keeps its last value (0 at first), the traces stay flat.
    if (const double top = mx(fA, fB); top != 0 && std::isfinite(s.sweep / top))
        m_rate = s.sweep / top;

    // Synchronisation rounds the rate down to a whole number of reference periods across the
    // screen width, so each sweep starts at the same phase; e.g. 5.3 turns become 5. Fewer than
    // one turn gives rate 0 and flat traces.
    if (s.synchro && s.mode != ScopeMode::Lissajous) {
        double ref = fA;
        if (s.mode == ScopeMode::B)
            ref = fB;
        else if (s.mode == ScopeMode::Product)
            ref = mn(fA, fB);
        const double turn = kTimeStep * ref * s.width;
        if (turn != 0) {
            const double periods = std::floor(turn * m_rate / (2 * kPi));
            m_rate = 2 * kPi * periods / turn;
        }
    }

    const double wA = m_rate * fA, wB = m_rate * fB;
    const double phaseA = wA * scope_time;
    // B leads by s.phase hundredths of a turn; e.g. 25 gives π/2.
    const double phaseB = 2 * kPi * s.phase / 100 + wB * scope_time;

    scope_x += pitch;
    if (s.mode != ScopeMode::Lissajous) {
        // Past the width the column wraps to 1, and zeroing the previous values makes the new
        // sweep start from its own first point.
        if (scope_x > s.width) {
            scope_x = 1;
            out.clear = true;
            m_prevA = m_prevB = 0;
        }
    } else if (mn(wA, wB) * scope_time > 32 * kPi) {
        scope_time = 0;
        out.clear = true;
        m_prevA = m_prevB = 0;
    }

    // Amplitude is a percentage of half the screen height: 100 reaches the edges.
    const double ampA = s.ampA * s.height / 200;
    const double ampB = s.ampB * s.height / 200;
    const double yA = scopeWave(s.waveA, phaseA, ampA);
    const double yB = scopeWave(s.waveB, phaseB, ampB);
    // Whenever the previous values sum to 0, as after a clear, both take the current ones, so the
    // first segment has no length.
    if (m_prevA + m_prevB == 0) {
        m_prevA = yA;
        m_prevB = yB;
    }

    const double mid = s.height / 2;
    const double x = static_cast<double>(scope_x);
    // Non-finite values draw nothing; with interpol a segment joins the previous column to this
    // one, otherwise only the new point is set.
    const auto mark = [&](double y0, double y1, platform::VbColour c) {
        if (!std::isfinite(y0) || !std::isfinite(y1))
            return;
        if (s.interpol)
            out.marks.push_back({true, x - 1, mid + y0, x, mid + y1, c});
        else
            out.marks.push_back({false, x, mid + y1, x, mid + y1, c});
    };
    switch (s.mode) {
    case ScopeMode::A:
        mark(m_prevA, yA, kTraceA);
        break;
    case ScopeMode::B:
        mark(m_prevB, yB, kTraceB);
        break;
    case ScopeMode::Both:
        mark(m_prevA, yA, kTraceA);
        mark(m_prevB, yB, kTraceB);
        break;
    case ScopeMode::Sum:
        mark((m_prevA + m_prevB) / 2, (yA + yB) / 2, kTraceMixed);
        break;
    case ScopeMode::Product: {
        // Dividing by twice the larger amplitude keeps two full waves within half of it:
        // amp²/(2amp) = amp/2.
        const double scale = 2 * mx(ampA, ampB);
        if (scale != 0)
            mark(m_prevA * m_prevB / scale, yA * yB / scale, kTraceMixed);
        break;
    }
    case ScopeMode::Lissajous:
        // A drives the horizontal axis and B the vertical, both about the same centre.
        if (s.interpol)
            out.marks.push_back({true, mid + m_prevA, mid + m_prevB, mid + yA, mid + yB, kTraceMixed});
        else
            out.marks.push_back({false, mid + yA, mid + yB, mid + yA, mid + yB, kTraceMixed});
        break;
    }
    m_prevA = yA;
    m_prevB = yB;
    return out;
}

}  // namespace plotting
