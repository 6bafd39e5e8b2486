// The Fourier window's signal of W + 1 points (W = 1024) and its discrete Fourier transform
// by direct summation: re(i) = Σ s(k) cos(2π ik/W), im(i) = Σ s(k) sin(2π ik/W), k = 1..W,
// for i = 1..W. Point 0 takes no part, so s(W) plays the first sample and bin W the
// constant term; the imaginary part carries the plus sign.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "plotting/wav_file.h"

namespace plotting {

inline constexpr int kSignalWidth = 1024;

// 0.6 sin(3π i/W) + 0.4 cos(40π i/W), i = 0..W.
std::vector<double> testSignal(int width = kSignalWidth);

// a0 + Σ (a_k cos kt + b_k sin kt), t = 6π j/W, scaled so that its span runs from -1 up to
// 0.75 (extremes taken with 0). `b[0]` is not used. Empty when the series is flat at 0.
std::optional<std::vector<double>> fourierSeriesSignal(const std::array<double, 7>& a,
                                                       const std::array<double, 7>& b, int width = kSignalWidth);

// Points 1..W from channel 0 of frames 0, step, 2·step ..., step = the whole part of
// DataChunkSize / (BitsPerSample × Channels × W), at least 1; frames past the data read 0.
// Point 0 keeps its value.
void readWavSignal(const WavFile& wav, std::vector<double>& signal);

// Rescales into the lower half of the box: the largest value (with 0) to 0 and the smallest
// (with 0) to -1. False, and nothing changed, when every point is 0.
bool scaleToLowerHalf(std::vector<double>& signal);

struct Spectrum {
    std::vector<double> re, im;  // 0..W, entry 0 unused
};

// The direct transform of signal(1..W), W = signal.size() - 1, with a table of the W roots.
Spectrum directDft(const std::vector<double>& signal);

// The largest and smallest of re(1..n) and im(1..n), both starting at 0 (n clipped to W).
struct SpectrumRange {
    double max = 0, min = 0;
};
SpectrumRange spectrumRange(const Spectrum& s, int n);

}  // namespace plotting
