/*
 * Computes video encoding figures from a duration in minutes: hours, minutes and seconds, frame
 * count, audio size, the video bitrate that fits the media, each medium's frame range, and also
 * picture heights and size unit conversions. computeBitrate chains the pieces, returning early
 * with only what it could compute when the media or the room left is unusable. Sizes are in Mo:
 * seconds times kbps divided by 1024 gives megabits, and by 8 more gives Mo.
 */
#include "calculator/bitrate.h"

#include <algorithm>
#include <cmath>

#include "platform/numtext.h"

namespace calculator {

namespace {

long long intPart(double x) { return static_cast<long long>(std::floor(x)); }

// Values past this do not fit the integer conversions of the boxes.
constexpr double kIntLimit = 9.0e15;

bool usable(double x) { return std::isfinite(x) && std::fabs(x) < kIntLimit; }

}  // namespace

DurationParts splitDuration(double minutes)
{
    // Rounded to microseconds so 1.5 min gives exactly 90 s: 0 hours, 1 minute, 30 seconds.
    const double totalSec = std::round(minutes * 60.0 * 1e6) / 1e6;
    const long long wholeMin = intPart(totalSec / 60.0);
    DurationParts p;
    p.hours = intPart(totalSec / 3600.0);
    p.minutes = wholeMin - 60 * p.hours;
    p.seconds = intPart(totalSec - 60.0 * static_cast<double>(wholeMin));
    return p;
}

double durationFromParts(double hours, double minutes, double seconds)
{
    return 60.0 * hours + minutes + seconds / 60.0;
}

std::optional<long long> frameCount(double fps, double minutes)
{
    const double f = fps * minutes * 60.0;
    // The negated tests also reject NaN.
    if (!(fps > 0) || !(minutes >= 0) || !usable(f))
        return std::nullopt;
    return intPart(f);
}

double audioSizeMo(double seconds, const std::array<double, 3>& trackKbps)
{
    double sum = 0;
    for (double kbps : trackKbps)
        sum += seconds * kbps / 1024.0;
    return sum / 8.0;
}

double videoSizeMo(double seconds, double bitrateKbps, bool divx45)
{
    const double v = seconds * bitrateKbps / 8192.0;
    return divx45 ? v / kDivx45Factor : v;
}

// Each medium covers about frames * mediaMo / totalMo frames, the next starting after the last,
// capped at the final frame. Example: 1000 frames, 1400 Mo in all, 700 Mo media, 2 media: 0 - 500,
// then 501 - 1000.
std::optional<std::vector<FrameRange>> frameRanges(long long frames, double totalMo, double mediaMo, int count)
{
    if (!(totalMo > 0) || !std::isfinite(totalMo))
        return std::nullopt;
    std::vector<FrameRange> ranges;
    double z = mediaMo;
    long long first = 0;
    for (int i = 1; i <= count; ++i) {
        if (z > totalMo)
            z = totalMo;
        const double share = static_cast<double>(frames) * z / totalMo;
        const long long last = std::min(first + (usable(share) ? intPart(share) : frames), frames);
        ranges.push_back({first, last});
        first = last + 1;
    }
    return ranges;
}

std::string rangeText(const FrameRange& r) { return std::to_string(r.first) + " - " + std::to_string(r.last); }

std::optional<BitrateResult> computeBitrate(const BitrateInput& in)
{
    // Without a positive, usable duration nothing can be computed, not even the parts.
    if (!(in.durationMin > 0) || !usable(in.durationMin * 60.0))
        return std::nullopt;
    for (double kbps : in.trackKbps)
        if (!(kbps >= 0) || !usable(kbps))
            return std::nullopt;

    BitrateResult r;
    r.parts = splitDuration(in.durationMin);
    r.frames = frameCount(in.fps, in.durationMin);
    const double s = 60.0 * in.durationMin;
    r.audioMo = audioSizeMo(s, in.trackKbps);
    // Without a usable count and size of media, only parts, frames and audio size are returned.
    if (in.mediaCount < 1 || in.mediaCount > kMaxMediaCount || !(in.mediaSizeMo > 0) || !usable(in.mediaSizeMo))
        return r;

    const double room = in.mediaCount * in.mediaSizeMo - r.audioMo;
    // Example: one 700 Mo medium, 100 Mo of audio, 90 min (5400 s): 8192 * 600 / 5400 = 910.2, so
    // 910 kbps.
    double b = std::floor(8192.0 * room / s);
    if (in.divx45)
        b = std::floor(kDivx45Factor * b);
    // The bitrate never exceeds kMaxBitrateKbps.
    b = std::min(b, static_cast<double>(kMaxBitrateKbps));
    // The sound alone more than fills the media: no bitrate is left for the picture (a
    // negative one has no meaning), nor any size or range that follows from it.
    if (!std::isfinite(b) || b < 0)
        return r;
    r.bitrateKbps = static_cast<int>(b);
    // The video size comes from the whole bitrate, so audio plus video can fall a little short of
    // the media.
    r.videoMo = videoSizeMo(s, *r.bitrateKbps, in.divx45);
    if (r.frames)
        r.ranges = frameRanges(*r.frames, r.audioMo + *r.videoMo, in.mediaSizeMo, in.mediaCount);
    return r;
}

std::optional<PictureHeight> pictureHeight(double width, double aspect)
{
    if (aspect == 0)
        return std::nullopt;
    const double h = std::floor(width / aspect);
    // A picture less than a line high is no picture.
    if (!usable(h) || h < 1)
        return std::nullopt;
    PictureHeight p;
    p.height = static_cast<long long>(h);
    const long long lower = 16 * intPart(h / 16.0);
    const long long upper = lower + 16;
    // Nearest multiple of 16, a tie going up: 270 lies between 256 and 272 and takes 272; 360
    // takes 368.
    p.height16 = (p.height - lower < upper - p.height) ? lower : upper;
    // Nor is one of no block of 16 lines: a picture of 1 to 7 lines takes one block.
    if (p.height16 == 0)
        p.height16 = 16;
    return p;
}

std::array<double, 4> sizeInUnits(int unit, double value)
{
    std::array<double, 4> v{};
    // The given unit holds the value; each lower index divides by 1024 and each higher one
    // multiplies by 1024. Example: unit 1 and 2048 give 2, 2048, 2097152 and so on.
    const int u = std::clamp(unit, 0, 3);
    v[static_cast<std::size_t>(u)] = value;
    for (int i = u - 1; i >= 0; --i)
        v[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(i + 1)] / 1024.0;
    for (int i = u + 1; i <= 3; ++i)
        v[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(i - 1)] * 1024.0;
    return v;
}

// Two decimals, halves rounded away from zero.
double roundSize(double mo) { return platform::roundHalfAway(mo, 2); }

}  // namespace calculator
