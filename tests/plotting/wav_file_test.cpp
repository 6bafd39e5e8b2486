// The shared WAV reader: sox files (mono and stereo, 8 and 16 bits, a LIST chunk before the
// data) against soxi and Python's wave module, files written to a pipe or cut short against
// what sox reads of them, odd layouts, malformed files written byte by byte, and the wave
// viewer's three drawings.
#include "plotting/wav_file.h"

#include <sstream>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "plotting/wave_drawing.h"
#include "plotting/wav_fixtures.h"

namespace {

using namespace std::string_literals;
using plotting::WavError;
using plotting::WavFile;

std::unique_ptr<WavFile> openOk(const std::filesystem::path& p)
{
    WavError e = WavError::None;
    auto w = WavFile::open(p.string(), e);
    EXPECT_EQ(e, WavError::None) << p;
    return w;
}

// Python's view of a file: "channels sampwidth rate frames", then the first frames' values,
// channel by channel, one frame a line (8-bit values less 128).
const char* const kWaveScript = R"(
import sys
import wave, struct
for path in sys.stdin.read().split():
    w = wave.open(path, 'rb')
    ch, sw, rate, n = w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes()
    print(ch, sw, rate, n)
    raw = w.readframes(40)
    count = len(raw) // sw
    vals = struct.unpack('<%dh' % count, raw) if sw == 2 else [b - 128 for b in raw]
    for f in range(count // ch):
        print(' '.join(str(vals[f * ch + c]) for c in range(ch)))
)";

std::string soxi(const std::filesystem::path& p, const char* flag)
{
    std::string out = reftool::run(std::string("soxi ") + flag + " '" + p.string() + "'").value_or("");
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

TEST(WavFile, SoxFilesAgainstSoxiAndPythonWave)
{
    SKIP_IF_ABSENT(wavtest::absentSox());
    wavtest::TempFolder dir;
    struct Fixture {
        const char* name;
        int channels, bits, rate;
        bool list;
    };
    const Fixture fixtures[] = {
        {"mono16.wav", 1, 16, 8000, false},
        {"stereo16_list.wav", 2, 16, 44100, true},
        {"mono8_list.wav", 1, 8, 11025, true},
        {"stereo8.wav", 2, 8, 22050, false},
    };
    std::string paths;
    for (const Fixture& f : fixtures) {
        const auto p = dir.file(f.name);
        ASSERT_TRUE(wavtest::makeSoxTone(p, f.channels, f.bits, f.rate, 0.05)) << f.name;
        if (f.list)
            wavtest::insertBeforeData(p, wavtest::chunk("LIST", "INFOICMT\x05\0\0\0hello"s));
        paths += p.string() + "\n";
    }
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    const auto py = reftool::runPython(kWaveScript, {paths});
    ASSERT_TRUE(py);
    ASSERT_EQ(py->size(), std::size(fixtures) * 41);  // a head line and 40 frames per file
    std::size_t line = 0;
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        const auto p = dir.file(f.name);
        const auto w = openOk(p);
        ASSERT_TRUE(w);
        const auto& h = w->header();
        EXPECT_EQ(std::to_string(h.Channels), soxi(p, "-c"));
        EXPECT_EQ(std::to_string(h.SampleRate), soxi(p, "-r"));
        EXPECT_EQ(std::to_string(h.BitsPerSample), soxi(p, "-b"));
        EXPECT_EQ(std::to_string(static_cast<long long>(w->frameCount())), soxi(p, "-s"));
        const int align = f.channels * f.bits / 8;
        const std::vector<std::string> expected = {
            "ChunkID : RIFF",
            "ChunkSize : " + std::to_string(std::filesystem::file_size(p) - 8) + " Octets",
            "Format : WAVE",
            "fmtChunkID : fmt ",
            "FmtChunkSize : 16 Octets",
            "Format : 1",
            "#Channels : " + std::to_string(f.channels),
            "SampleRate : " + std::to_string(f.rate) + " Hz",
            "BitsRate : " + std::to_string(f.rate * align),
            "BlockAlign : " + std::to_string(align),
            "BitsPerSample : " + std::to_string(f.bits),
            "DataChunkID : data",
            "DataChunkSize : " + std::to_string(h.DataChunkSize) + " Octets",
        };
        EXPECT_EQ(w->listing(), expected);

        std::istringstream head((*py)[line++]);
        int ch = 0, sw = 0, rate = 0;
        long long frames = 0;
        head >> ch >> sw >> rate >> frames;
        EXPECT_EQ(ch, h.Channels);
        EXPECT_EQ(sw * 8, h.BitsPerSample);
        EXPECT_EQ(rate, h.SampleRate);
        EXPECT_EQ(frames, static_cast<long long>(w->frameCount()));
        for (int frame = 0; frame < 40; ++frame) {
            std::istringstream values((*py)[line++]);
            for (int c = 0; c < ch; ++c) {
                int v = 0;
                values >> v;
                EXPECT_EQ(w->sample(frame, c), v) << "frame " << frame << " channel " << c;
            }
        }
    }
}

// The samples sox reads from a file, raw, in the file's own encoding.
std::optional<std::vector<std::uint8_t>> soxRaw(const std::filesystem::path& p, const std::filesystem::path& raw)
{
    if (!reftool::run("sox -q '" + p.string() + "' -t raw '" + raw.string() + "'"))
        return std::nullopt;
    return wavtest::readAll(raw);
}

// Sizes that sox writes to a pipe, or that a cut leaves wrong, read the whole frames in the
// file as sox does; the extensible header's format tag is listed unsigned.
TEST(WavFile, PipedAndCutShortFilesReadWhatSoxReads)
{
    SKIP_IF_ABSENT(wavtest::absentSox());
    wavtest::TempFolder dir;
    struct Fixture {
        const char* name;
        int channels, bits;
        bool piped;
        int cutBytes;  // bytes taken off the end (0: whole)
        int formatTag;
    };
    const Fixture fixtures[] = {
        {"three16.wav", 3, 16, false, 0, 65534},
        {"pipe_mono16.wav", 1, 16, true, 0, 1},
        {"pipe_stereo8.wav", 2, 8, true, 0, 1},
        {"cut_stereo16.wav", 2, 16, false, 301, 1},
        {"cut_mono8.wav", 1, 8, false, 100, 1},
        {"cut_pipe_stereo16.wav", 2, 16, true, 3, 1},
        {"cut_three16.wav", 3, 16, false, 5, 65534},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        const auto p = dir.file(f.name);
        const std::string synth = " synth 0.05 sine 440 sine 660 sine 880 vol 0.8";
        const std::string format = "sox -q -n -b " + std::to_string(f.bits) + " -c " + std::to_string(f.channels) +
                                   " -r 8000 ";
        const std::string cmd = f.piped ? format + "-t wav -" + synth + " | cat > '" + p.string() + "'"
                                        : format + "'" + p.string() + "'" + synth;
        ASSERT_TRUE(reftool::run(cmd));
        if (f.cutBytes > 0) {
            auto bytes = wavtest::readAll(p);
            bytes.resize(bytes.size() - static_cast<std::size_t>(f.cutBytes));
            wavtest::writeAll(p, bytes);
        }
        const auto raw = soxRaw(p, dir.file("raw"));
        ASSERT_TRUE(raw);
        const auto w = openOk(p);
        ASSERT_TRUE(w);
        const int bytes = f.bits / 8;
        const std::size_t frameBytes = static_cast<std::size_t>(f.channels * bytes);
        ASSERT_GT(raw->size(), 0u);
        ASSERT_EQ(raw->size() % frameBytes, 0u);
        EXPECT_EQ(w->frameCount(), static_cast<double>(raw->size() / frameBytes));
        EXPECT_EQ(w->header().DataChunkSize, raw->size());
        EXPECT_EQ(w->listing()[5], "Format : " + std::to_string(f.formatTag));
        EXPECT_EQ(w->listing()[12], "DataChunkSize : " + std::to_string(raw->size()) + " Octets");
        const auto frames = static_cast<long long>(raw->size() / frameBytes);
        for (long long frame = 0; frame < frames; ++frame)
            for (int c = 0; c < f.channels; ++c) {
                const std::size_t at = static_cast<std::size_t>(frame) * frameBytes + static_cast<std::size_t>(c * bytes);
                const int expected = bytes == 1 ? (*raw)[at] - 128
                                                : static_cast<std::int16_t>((*raw)[at] | (*raw)[at + 1] << 8);
                ASSERT_EQ(w->sample(frame, c), expected) << "frame " << frame << " channel " << c;
            }
        EXPECT_FALSE(w->sample(frames, 0));
    }
}

// The same by hand: data sizes past the end or 0 with bytes after keep the whole frames; a
// size that fits the file is read as written.
TEST(WavFile, DataSizesThatDoNotFitTheFile)
{
    wavtest::TempFolder dir;
    struct Case {
        const char* what;
        int channels;
        std::int64_t dataSize;
        int strayBytes;  // bytes after the last whole frame
        std::uint32_t read;
        int last;  // the last whole frame's last channel
    };
    const Case cases[] = {
        {"past the end", 1, 1000, 0, 8, -400},
        {"written to a pipe", 1, 0x7FFFF000, 0, 8, -400},
        {"unknown, all ones", 1, 0xFFFFFFFF, 0, 8, -400},
        {"above 2^31", 1, 0x80000000, 0, 8, -400},
        {"never written", 1, 0, 0, 8, -400},
        {"never written, half a frame after", 2, 0, 3, 8, -400},
        {"past the end, half a frame after", 2, 1000, 2, 8, -400},
        {"past the end by one byte", 1, 9, 0, 8, -400},
        {"fits: read as written", 1, 6, 0, 6, 300},
        {"fits, odd: read as written", 1, 7, 0, 7, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wavtest::Layout l;
        l.channels = c.channels;
        l.dataSize = c.dataSize;
        auto bytes = wavtest::wavBytes(l, {100, -200, 300, -400});
        bytes.insert(bytes.end(), static_cast<std::size_t>(c.strayBytes), 0x55);
        const auto p = dir.file("s.wav");
        wavtest::writeAll(p, bytes);
        const auto w = openOk(p);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->header().DataChunkSize, c.read);
        const int frameBytes = 2 * c.channels;
        EXPECT_EQ(w->frameCount(), static_cast<double>(c.read) / frameBytes);
        EXPECT_EQ(w->sample(0, 0), 100);
        EXPECT_EQ(w->sample(static_cast<long long>(c.read) / frameBytes - 1, c.channels - 1), c.last);
        EXPECT_FALSE(w->sample(static_cast<long long>(c.read) / frameBytes, 0));
    }

    // An empty data chunk at the end of the file stays empty.
    wavtest::writeAll(dir.file("e.wav"), wavtest::wavBytes({}, {}));
    const auto e = openOk(dir.file("e.wav"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->frameCount(), 0);
    EXPECT_FALSE(e->sample(0, 0));
}

TEST(WavFile, SampleAddressing)
{
    wavtest::TempFolder dir;
    // Stereo 16-bit with an 18-byte format chunk and a "fact" chunk: samples start after them.
    wavtest::Layout l;
    l.channels = 2;
    l.fmtSize = 18;
    l.before = wavtest::chunk("fact", "\x03\0\0\0"s);
    wavtest::writeAll(dir.file("s.wav"), wavtest::wavBytes(l, {10, -10, 20, -20, 32767, -32768}));
    auto w = openOk(dir.file("s.wav"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->header().FmtChunkSize, 18);
    EXPECT_EQ(w->frameCount(), 3);
    EXPECT_EQ(w->sample(0, 0), 10);
    EXPECT_EQ(w->sample(0, 1), -10);
    EXPECT_EQ(w->sample(2, 0), 32767);
    EXPECT_EQ(w->sample(2, 1), -32768);
    EXPECT_FALSE(w->sample(3, 0));   // past the data
    EXPECT_FALSE(w->sample(-1, 0));
    // Frames whose byte offset (4 bytes a frame) wraps past 2^64 onto the first frames.
    for (const long long frame : {1LL << 62, (1LL << 62) + 1, (1LL << 62) + 2, 0x7FFFFFFFFFFFFFFFLL}) {
        EXPECT_FALSE(w->sample(frame, 0)) << frame;
        EXPECT_FALSE(w->sample(frame, 1)) << frame;
    }

    // Mono: channel 1 reads channel 0 of the same frame, never the next frame's word.
    wavtest::writeAll(dir.file("m.wav"), wavtest::wavBytes({}, {5, 6, 7}));
    w = openOk(dir.file("m.wav"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->sample(1, 1), 6);
    EXPECT_FALSE(w->sample(3, 1));

    // 8-bit: byte less 128.
    wavtest::Layout eight;
    eight.bits = 8;
    wavtest::writeAll(dir.file("e.wav"), wavtest::wavBytes(eight, {-128, 0, 127}));
    w = openOk(dir.file("e.wav"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->sample(0, 0), -128);
    EXPECT_EQ(w->sample(2, 0), 127);
}

TEST(WavFile, MalformedFilesAreRefused)
{
    wavtest::TempFolder dir;
    const auto good = wavtest::wavBytes({}, {1, 2, 3, 4});
    const auto with = [](auto change) {
        wavtest::Layout l;
        change(l);
        return wavtest::wavBytes(l, {1, 2, 3, 4});
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        WavError error;
    };
    std::vector<std::uint8_t> truncatedChunk(good.begin(), good.begin() + 36);  // fmt only
    std::vector<std::uint8_t> notWave = good;
    notWave[8] = 'X';
    std::vector<std::uint8_t> runaway = good;  // a chunk before the data that claims 1 MB
    const auto junk = wavtest::chunk("junk", "abcd");
    runaway.insert(runaway.begin() + 36, junk.begin(), junk.end());
    runaway[36 + 4 + 2] = 0x10;
    std::vector<std::uint8_t> noFormat = good;
    noFormat[12] = 'F';
    const Case cases[] = {
        {"empty", {}, WavError::NotRiff},
        {"short", std::vector<std::uint8_t>(good.begin(), good.begin() + 10), WavError::NotRiff},
        {"not WAVE", notWave, WavError::NotRiff},
        {"no fmt chunk", noFormat, WavError::NoFormat},
        {"no data chunk", truncatedChunk, WavError::NoData},
        {"zero channels", with([](auto& l) { l.channels = 0; }), WavError::NoChannels},
        {"zero bits", with([](auto& l) { l.bits = 0; }), WavError::Unsupported},
        {"24 bits", with([](auto& l) { l.bits = 24; }), WavError::Unsupported},
        {"runaway chunk", runaway, WavError::BadChunk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = dir.file("bad.wav");
        wavtest::writeAll(p, c.bytes);
        WavError e = WavError::None;
        EXPECT_EQ(WavFile::open(p.string(), e), nullptr);
        EXPECT_EQ(e, c.error);
    }
    WavError e = WavError::None;
    EXPECT_EQ(WavFile::open(dir.file("missing.wav").string(), e), nullptr);
    EXPECT_EQ(e, WavError::CannotOpen);
}

TEST(WaveDrawing, RowsAndGain)
{
    // Full scale reaches a quarter of the height from the middle at gain 1, the edge at 2.
    EXPECT_EQ(plotting::waveRow(0, 1, 400, 16), 200);
    EXPECT_EQ(plotting::waveRow(32768, 1, 400, 16), 100);
    EXPECT_EQ(plotting::waveRow(-32768, 2, 400, 16), 400);
    EXPECT_EQ(plotting::waveRow(-128, 1, 400, 8), 300);
    EXPECT_EQ(plotting::waveRow(1, 1, 4, 2), 2);  // 1.5: halves to even
    EXPECT_EQ(plotting::waveRow(3, 1, 4, 2), 0);  // 0.5
    EXPECT_EQ(plotting::waveGain(1), 2.0);
    EXPECT_EQ(plotting::waveGain(11), 1.0);
    EXPECT_DOUBLE_EQ(plotting::waveGain(20), 0.1);
}

TEST(WaveDrawing, DecimatedAndUnitDrawings)
{
    wavtest::TempFolder dir;
    std::vector<int> stereo;
    for (int k = 0; k < 4000; ++k) {
        stereo.push_back(k % 2 ? 16384 : -16384);  // left: a square wave
        stereo.push_back(8192);                     // right: constant
    }
    wavtest::Layout l;
    l.channels = 2;
    wavtest::writeAll(dir.file("s.wav"), wavtest::wavBytes(l, stereo));
    const auto w = openOk(dir.file("s.wav"));
    ASSERT_TRUE(w);

    // step = 16000 bytes / (100 × 2 × 16) = 5: frames 0, 5, 10 ... placed at (b × 100 / 4000).
    const auto left = plotting::drawWave(*w, 0, 1, 100, 400);
    ASSERT_EQ(left.rows.size(), 800u);
    EXPECT_EQ(left.rows[0], 250);  // frame 0: -16384
    EXPECT_EQ(left.rows[1], 150);  // frame 5: +16384
    EXPECT_EQ(left.segments[0].row0, left.segments[0].row1);  // the first segment starts on its own row
    EXPECT_EQ(left.segments[1].x0, 0);
    EXPECT_EQ(left.segments[1].x1, 0);
    EXPECT_EQ(left.segments.back().x1, 99);
    EXPECT_EQ(left.segments[0].colour, platform::vbRgb(0, 155, 0));
    EXPECT_EQ(left.segments.back().colour, platform::vbRgb(0, 155, 254));

    const auto right = plotting::drawWave(*w, 1, 1, 100, 400);
    for (int row : right.rows)
        ASSERT_EQ(row, 175);
    EXPECT_EQ(right.segments.back().colour, platform::vbRgb(0, 254, 0));

    const auto diff = plotting::drawDifference(*w, 1, 1, 100, 400);
    EXPECT_EQ(diff.rows[0], plotting::waveRow(-16384 - 8192, 1, 400, 16));
    EXPECT_EQ(diff.segments.back().colour, platform::vbRgb(255, 254, 0));

    // One frame per pixel from an offset; the drawing stops at the end of the data.
    const auto unit = plotting::unitDraw(*w, 0, 3990, 1, 100, 400);
    EXPECT_EQ(unit.rows.size(), 10u);
    EXPECT_EQ(unit.segments[0].x0, 0);
    EXPECT_EQ(unit.segments[0].x1, 1);
    EXPECT_EQ(unit.rows[0], 250);  // frame 3990 is even

    // Mono: the difference of a channel with itself stays at mid-height.
    std::vector<int> mono;
    for (int k = 0; k < 500; ++k)
        mono.push_back(k * 37 % 20000 - 10000);
    wavtest::writeAll(dir.file("m.wav"), wavtest::wavBytes({}, mono));
    const auto m = openOk(dir.file("m.wav"));
    ASSERT_TRUE(m);
    for (int row : plotting::drawDifference(*m, 0, 1, 100, 400).rows)
        ASSERT_EQ(row, 200);
    EXPECT_EQ(plotting::drawWave(*m, 1, 1, 100, 400).rows, plotting::drawWave(*m, 0, 1, 100, 400).rows);
}

}  // namespace
