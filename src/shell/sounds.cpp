/*
 * Builds the program's fifteen sound effects as 8-bit mono PCM WAV files from synthesised samples
 * rather than from stored data. soundFiles() fixes each file's name, sample rate and total byte
 * size, and whether it carries a "fact" chunk. soundFileBytes() writes the header for that size
 * and fills the rest with synthesise() output for the same index. writeSoundFiles() writes all
 * fifteen, in table order, into a folder it has just made.
 */
#include "shell/sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <system_error>

#include "platform/textfile.h"

namespace shell {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Small deterministic noise source, so that every build writes the same bytes.
class Noise {
public:
    double next()  // uniform in [-1, 1)
    {
        // Each call shifts and XORs the 32-bit state; dividing by 2^31 maps 0..2^32 - 1 onto 0..2,
        // and taking 1 off centres the result.
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<double>(m_state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t m_state = 2463534242u;
};

// One sound: sample k of n at `rate`, in [-1, 1]. Phase is accumulated by the caller's
// sweep so that frequency glides stay smooth.
struct Voice {
    double phase = 0;
    double tone(double hz, double rate)
    {
        // At every rate and frequency used here, hz / rate stays below 1; the largest is 2600 /
        // 8403 on LAZER, about 0.31. Each step is therefore under 2π, and a single subtraction
        // keeps the phase in range.
        phase += kTwoPi * hz / rate;
        if (phase > kTwoPi)
            phase -= kTwoPi;
        return std::sin(phase);
    }
    // Advances the same phase as tone(); each case below uses only one of the two on a given
    // Voice.
    double square(double hz, double rate) { return tone(hz, rate) >= 0 ? 1.0 : -1.0; }
};

// Attack of `attack` (fraction of the length), then exponential decay of rate `decay`.
double envelope(double x, double attack, double decay)
{
    // An attack of 0, as TAC uses, skips the ramp and avoids dividing by 0. Example: x = 0.005
    // with attack 0.01 gives a = 0.5, then times exp(-3.5 × 0.005) ≈ 0.98.
    const double a = attack > 0 ? std::min(1.0, x / attack) : 1.0;
    return a * std::exp(-decay * x);
}

std::vector<double> synthesise(std::size_t index, std::size_t n, double rate)
{
    std::vector<double> s(n);
    Voice v, w;
    Noise noise;
    double lowpass = 0;
    // x runs from 0 up to (n - 1) / n and never reaches 1, so the (1 - x) fades end just above 0.
    for (std::size_t k = 0; k < n; ++k) {
        const double x = static_cast<double>(k) / static_cast<double>(n);  // 0..1 through the sound
        double y = 0;
        switch (index) {
        case 0:  // BEEP1: a plain beep with soft edges
            y = 0.6 * v.square(880, rate) * std::min({1.0, x * 40, (1 - x) * 40});
            break;
        case 1:  // BGDIE: falling tone
            y = 0.7 * v.square(900 - 780 * x, rate) * (1 - x);
            break;
        case 2:  // BGRASS: soft rustle
            // A one-pole low-pass moves lowpass part of the way toward each new noise value. The
            // smaller the factor (0.3 here, 0.08 for HITFLOOR, about 0.02 to 0.05 for WIND), the
            // duller the sound.
            lowpass += 0.3 * (noise.next() - lowpass);
            y = 0.8 * lowpass * std::sin(std::numbers::pi * x);
            break;
        case 3:  // BOING: wobbling spring
            y = 0.8 * v.tone(220 * (1 + 0.25 * std::sin(kTwoPi * 9 * x)) * (1.3 - 0.5 * x), rate) *
                envelope(x, 0.01, 3.5);
            break;
        case 4:  // BUMP: low thump
            y = 0.9 * (0.8 * v.tone(90 - 40 * x, rate) + 0.2 * noise.next()) * envelope(x, 0.02, 6);
            break;
        case 5:  // HITFLOOR: dull knock
            lowpass += 0.08 * (noise.next() - lowpass);
            y = (2.5 * lowpass + 0.5 * v.tone(120, rate)) * envelope(x, 0.005, 7);
            break;
        case 6:  // LAZER: fast falling whistle
            y = 0.7 * v.square(2600 - 2100 * x, rate) * (1 - x);
            break;
        case 7:  // MOVE: short blip
            y = 0.6 * v.tone(660, rate) * std::min(1.0, (1 - x) * 8) * std::min(1.0, x * 30);
            break;
        case 8:  // OUCH: voice-like falling buzz
            y = 0.5 * (v.tone(320 - 120 * x, rate) + 0.5 * w.tone(2 * (320 - 120 * x), rate)) *
                envelope(x, 0.05, 2.5);
            break;
        case 9:  // SHOOT: noise burst
            y = 0.9 * noise.next() * envelope(x, 0.002, 8);
            break;
        case 10:  // TAC: click
            y = 0.9 * (0.6 * noise.next() + 0.4 * v.tone(1800, rate)) * envelope(x, 0.0, 12);
            break;
        case 11:  // TON: bell-like tone
            y = 0.6 * (v.tone(660, rate) + 0.4 * w.tone(1650, rate)) / 1.4 * envelope(x, 0.005, 4);
            break;
        case 12:  // WHOP: rising swoosh
            y = 0.8 * v.tone(100 + 400 * x * x, rate) * std::sin(std::numbers::pi * x);
            break;
        case 13:  // WILDEEP: high chirp
            y = 0.6 * v.square(1800 + 1200 * x, rate) * std::min(1.0, (1 - x) * 10);
            break;
        // Index 14 lands here, as would any larger index, but soundFileBytes only passes 0 to 14.
        default:  // WIND: filtered noise swelling and fading
            lowpass += (0.02 + 0.03 * std::sin(kTwoPi * 2 * x) * std::sin(kTwoPi * 2 * x)) *
                       (noise.next() - lowpass);
            y = 4.0 * lowpass * std::sin(std::numbers::pi * x) *
                (0.7 + 0.3 * std::sin(kTwoPi * 3 * x));
            break;
        }
        // Whatever the gains of a case, each sample ends in [-1, 1], so the byte written later
        // lies in 1..255.
        s[k] = std::clamp(y, -1.0, 1.0);
    }
    return s;
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& b, std::uint16_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putTag(std::vector<std::uint8_t>& b, std::string_view tag) { b.insert(b.end(), tag.begin(), tag.end()); }

}  // namespace

const std::array<SoundFile, 15>& soundFiles()
{
    static const std::array<SoundFile, 15> kFiles{{
        {"BEEP1.WAV", 11025, 10432, false},
        {"BGDIE.WAV", 11025, 3992, false},
        {"BGRASS.WAV", 11025, 1058, false},
        {"BOING.WAV", 11025, 7832, false},
        {"BUMP.WAV", 22050, 3308, false},
        {"HITFLOOR.WAV", 11025, 3970, false},
        {"LAZER.WAV", 8403, 734, false},
        {"MOVE.WAV", 11025, 1130, false},
        {"OUCH.WAV", 11025, 2644, true},
        {"SHOOT.WAV", 11025, 3294, false},
        {"TAC.WAV", 11025, 1570, false},
        {"TON.WAV", 11025, 4538, false},
        {"WHOP.WAV", 11025, 2254, false},
        {"WILDEEP.WAV", 22050, 1562, false},
        {"WIND.WAV", 11025, 13886, false},
    }};
    return kFiles;
}

std::vector<std::uint8_t> soundFileBytes(std::size_t index)
{
    // at() throws std::out_of_range for an index of 15 or more.
    const SoundFile& f = soundFiles().at(index);
    // Example: BEEP1 has 10432 bytes, so 10388 samples follow its 44-byte header; OUCH, with its
    // 12-byte fact chunk, has 2644 - 56 = 2588. The chunks written below add up to exactly
    // fileBytes.
    const std::size_t headerBytes = 44 + (f.factChunk ? 12 : 0);
    const std::size_t samples = f.fileBytes - headerBytes;
    std::vector<std::uint8_t> b;
    b.reserve(f.fileBytes);
    putTag(b, "RIFF");
    // The RIFF size counts everything after its own 8-byte header.
    put32(b, static_cast<std::uint32_t>(f.fileBytes - 8));
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, static_cast<std::uint32_t>(f.sampleRateHz));
    // With one byte per frame, bytes per second equal samples per second.
    put32(b, static_cast<std::uint32_t>(f.sampleRateHz));  // bytes per second
    put16(b, 1);  // block align
    put16(b, 8);  // bits per sample
    if (f.factChunk) {
        putTag(b, "fact");
        put32(b, 4);
        put32(b, static_cast<std::uint32_t>(samples));
    }
    putTag(b, "data");
    put32(b, static_cast<std::uint32_t>(samples));
    // Example: y = -1 gives byte 1, y = 0 gives 128, and y = 1 gives 255.
    for (double y : synthesise(index, samples, f.sampleRateHz))
        b.push_back(static_cast<std::uint8_t>(std::lround(128.0 + 127.0 * y)));
    return b;
}

SoundBuild writeSoundFiles(const std::filesystem::path& folder, std::filesystem::path* failure)
{
    const auto fail = [&](const std::filesystem::path& path, SoundBuild why) {
        if (failure)
            *failure = path;
        return why;
    };
    std::error_code ec;
    // create_directory returns false without error when the folder already exists; nothing is then
    // written and FolderPresent is returned, so existing sounds are never replaced.
    if (!std::filesystem::create_directory(folder, ec) || ec)
        return ec ? fail(folder, SoundBuild::FolderNotMade) : SoundBuild::FolderPresent;
    for (std::size_t i = 0; i < soundFiles().size(); ++i) {
        const auto path = folder / soundFiles()[i].name;
        // Files written before this one stay in place, and the remaining ones are not made.
        if (std::filesystem::exists(path, ec))
            return SoundBuild::StoppedAtExisting;
        const auto bytes = soundFileBytes(i);
        const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // On failure the files already written stay; failure, when not null, receives this path.
        if (!platform::writeFileAtomic(path, view))
            return fail(path, SoundBuild::WriteFailed);
    }
    return SoundBuild::Written;
}

}  // namespace shell
