// Video bitrate sizing: frames, audio and video sizes, bitrate and frame ranges per medium
// for a film of a given duration on one or more media. Sizes in Mo, 1024 between units.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace calculator {

inline constexpr int kMaxBitrateKbps = 6000;
inline constexpr int kMaxMediaCount = 100;    // a larger count is refused (one list row each)
inline constexpr double kDivx45Factor = 1.024;

// A duration in minutes split as hours, minutes and whole seconds.
struct DurationParts {
    long long hours = 0;
    long long minutes = 0;
    long long seconds = 0;
};

// Seconds are counted on the total rounded to a microsecond, so that a whole number of
// seconds typed in the seconds box comes back unchanged from the minutes.
DurationParts splitDuration(double minutes);

// 60 x hours + minutes + seconds / 60.
double durationFromParts(double hours, double minutes, double seconds);

// Int(fps x minutes x 60); nothing for a rate not above 0 or a count past the integers.
std::optional<long long> frameCount(double fps, double minutes);

// Audio size in Mo of up to three tracks (kb/s, 0 when absent) over `seconds`.
double audioSizeMo(double seconds, const std::array<double, 3>& trackKbps);

struct BitrateInput {
    double durationMin = 0;
    double fps = 25;
    std::array<double, 3> trackKbps{};
    bool divx45 = false;  // "DivX 4/5" rather than "DivX 3.xx"
    int mediaCount = 1;
    double mediaSizeMo = 650;
};

struct FrameRange {
    long long first = 0;
    long long last = 0;
};

// The main computation. `parts` and `audioMo` are known for any duration above 0, `frames`
// when the frame rate is above 0; the parts that need the media are empty when the count is
// outside 1..kMaxMediaCount or the medium size is not positive, or when the sound alone takes
// more than the media hold (no bitrate of 0 or more is left); the ranges without frames.
struct BitrateResult {
    DurationParts parts;
    std::optional<long long> frames;
    double audioMo = 0;                   // unrounded
    std::optional<int> bitrateKbps;       // capped at kMaxBitrateKbps
    std::optional<double> videoMo;        // unrounded
    std::optional<std::vector<FrameRange>> ranges;
};

// Empty for a duration not above 0 or not finite, or a track below 0 Kb/s.
std::optional<BitrateResult> computeBitrate(const BitrateInput& in);

// Video size in Mo for `seconds` at `bitrateKbps`.
double videoSizeMo(double seconds, double bitrateKbps, bool divx45);

// Frame ranges of `frames` frames spread over `count` media of `mediaMo` holding `totalMo`.
// Empty when totalMo is not positive.
std::optional<std::vector<FrameRange>> frameRanges(long long frames, double totalMo, double mediaMo, int count);

// "first - last".
std::string rangeText(const FrameRange& r);

// Picture height for a width and an aspect ratio, and that height brought to the nearest
// multiple of 16 above 0 (a tie goes up). Empty when the aspect is 0 or the height is below
// one line or not finite.
struct PictureHeight {
    long long height = 0;
    long long height16 = 0;
};
std::optional<PictureHeight> pictureHeight(double width, double aspect);

// One size in Go, Mo, Ko and o (index 0..3) given in unit `unit`.
std::array<double, 4> sizeInUnits(int unit, double value);

// Rounding of the size boxes: 2 decimals, halves away from zero.
double roundSize(double mo);

}  // namespace calculator
