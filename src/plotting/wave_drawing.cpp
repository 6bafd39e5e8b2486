/*
 * Turns a WavFile into pixel segments and row lists for the wave viewer. drawWave and
 * drawDifference share decimated(), differing only in the value read per frame and in the colour
 * rule, while unitDraw walks one frame per column. Each drawing ends at the first frame that
 * sample() refuses.
 */
#include "plotting/wave_drawing.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/numtext.h"

namespace plotting {

namespace {

int clampByte(double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0)); }

// The decimated walk shared by drawWave and drawDifference: frames b - 1 for b = 1, 1 + step,
// ... while b <= frames (rounded).
WaveDrawing decimated(const WavFile& wav, double gain, int width, int height,
                      const std::function<std::optional<int>(long long)>& value,
                      const std::function<platform::VbColour(double b, double frames)>& colour)
{
    WaveDrawing d;
    const WaveHeader& h = wav.header();
    const double frames = wav.frameCount();
    if (!(frames > 0) || width <= 0)
        return d;
    // step works out to frames / (8 × width). Example: stereo 16-bit, 400000 data bytes and width
    // 500 give perColumn 16000 and step 25, so 100000 frames yield 4000 points, 8 per column. A
    // file too short for one step gives 0, which is raised to 1.
    const double perColumn = static_cast<double>(width) * h.Channels * h.BitsPerSample;
    long long step = static_cast<long long>(std::floor(h.DataChunkSize / perColumn));
    if (step <= 0)
        step = 1;
    // A fractional count such as 250.5 rounds to 250, and 251.5 to 252; that extra point reads a
    // frame past the whole ones, sample() refuses it and the loop breaks.
    const double last = platform::roundHalfEven(frames, 0);
    for (long long b = 1; b <= last; b += step) {
        const auto s = value(b - 1);
        if (!s)
            break;
        const int row = waveRow(*s, gain, height, h.BitsPerSample);
        const int x0 = static_cast<int>(std::floor((b - 1) * width / frames));
        const int x1 = static_cast<int>(std::floor(b * width / frames));
        // The first segment has zero height at the first point's row; each later one joins the
        // previous point's row to this one.
        d.segments.push_back({x0, d.rows.empty() ? row : d.rows.back(), x1, row, colour(static_cast<double>(b), frames)});
        d.rows.push_back(row);
    }
    return d;
}

}  // namespace

int waveRow(double s, double gain, int height, int bits)
{
    // Example: 16-bit, s = 32767, gain 1, height 200: 32767 × 100 / 65536 ≈ 50.0, so y ≈ 50.
    // Positive samples go up, toward row 0.
    const double y = -gain * s * (height / 2.0) / std::ldexp(1.0, bits) + height / 2.0;
    return static_cast<int>(platform::roundHalfEven(y, 0));
}

double waveGain(int barValue) { return (21 - barValue) / 10.0; }

WaveDrawing drawWave(const WavFile& wav, int channel, double gain, int width, int height)
{
    return decimated(
        wav, gain, width, height, [&](long long frame) { return wav.sample(frame, channel); },
        [channel](double b, double frames) {
            const double r = b / frames;
            return channel == 0 ? platform::vbRgb(0, 155, clampByte(std::floor(255 * r)))
                                : platform::vbRgb(0, clampByte(155 + std::floor(100 * r)), 0);
        });
}

WaveDrawing drawDifference(const WavFile& wav, int channel, double gain, int width, int height)
{
    // A mono file makes lastChannel 0, so every difference is 0 and the line stays at mid height.
    const int lastChannel = wav.header().Channels - 1;
    return decimated(
        wav, gain, width, height,
        [&](long long frame) -> std::optional<int> {
            const auto a = wav.sample(frame, 0);
            const auto b = wav.sample(frame, lastChannel);
            if (!a || !b)
                return std::nullopt;
            return *a - *b;
        },
        [channel](double b, double frames) {
            const int t = clampByte(std::floor(255 * b / frames));
            return platform::vbRgb(255, channel * t, (1 - channel) * t);
        });
}

WaveDrawing unitDraw(const WavFile& wav, int channel, long long offset, double gain, int width, int height)
{
    WaveDrawing d;
    const double frames = wav.frameCount();
    if (!(frames > 0))
        return d;
    // Column i gets frame offset + i - 1, so offset 0 draws frames 0 to width - 1. A negative
    // offset makes the first sample empty, so nothing is drawn.
    for (int i = 1; i <= width; ++i) {
        const auto s = wav.sample(i - 1 + offset, channel);
        if (!s)
            break;
        const int row = waveRow(*s, gain, height, wav.header().BitsPerSample);
        // t grows with the column divided by the whole file's frame count, not by the frames
        // shown, and is capped at 255.
        const int t = clampByte(std::floor(255 * i / frames));
        d.segments.push_back({i - 1, d.rows.empty() ? row : d.rows.back(), i, row,
                              platform::vbRgb(channel * t, 150, (1 - channel) * t)});
        d.rows.push_back(row);
    }
    return d;
}

}  // namespace plotting
