// The wave viewer's three drawings of a WAV file as data: segments in picture pixels with
// their colours, and the rows of the points for the position list.
#pragma once

#include <vector>

#include "platform/colours.h"
#include "plotting/wav_file.h"

namespace plotting {

struct WaveSegment {
    int x0, row0, x1, row1;
    platform::VbColour colour;
};

struct WaveDrawing {
    std::vector<WaveSegment> segments;
    std::vector<int> rows;  // one per point, in drawing order
};

// The row of sample value s: -gain × s × (H/2) / 2^bits + H/2, rounded half to even, so a
// full-scale sample reaches a quarter of the height from the middle at gain 1.
int waveRow(double s, double gain, int height, int bits);

// Gain of the bar position (1 top .. 20 bottom): 2.0 at the top, 1.0 at 11, 0.1 at the bottom.
double waveGain(int barValue);

// Sizes are the picture's outer width and height in pixels; `channel` is the view's channel
// (0 or 1), which also picks the colours. Each drawing stops at the end of the data. The
// first segment starts at the first point's own row.

// About eight points per pixel column: frames 0, step, 2·step ... placed at
// x = whole part of (frame + 1) × W / frames.
WaveDrawing drawWave(const WavFile& wav, int channel, double gain, int width, int height);
// One frame per pixel from frame `offset`.
WaveDrawing unitDraw(const WavFile& wav, int channel, long long offset, double gain, int width, int height);
// As drawWave, of channel 0 less the last channel.
WaveDrawing drawDifference(const WavFile& wav, int channel, double gain, int width, int height);

}  // namespace plotting
