// WAV files for the tests: written byte by byte, or made by sox and given extra chunks.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/reference_tool.h"

namespace wavtest {

inline void put16(std::vector<std::uint8_t>& b, int v)
{
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
inline void put32(std::vector<std::uint8_t>& b, std::int64_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
inline void putTag(std::vector<std::uint8_t>& b, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(tag[i]));
}

struct Layout {
    int channels = 1;
    int bits = 16;
    int rate = 8000;
    int fmtSize = 16;                   // 18 adds an empty extension
    std::int64_t dataSize = -1;         // -1: the real size of `samples`
    std::vector<std::uint8_t> before;   // whole chunks between "fmt " and "data"
};

// A RIFF/WAVE file of interleaved samples (16-bit words, or 8-bit bytes already offset).
inline std::vector<std::uint8_t> wavBytes(const Layout& l, const std::vector<int>& samples)
{
    std::vector<std::uint8_t> data;
    for (int s : samples) {
        if (l.bits == 8)
            data.push_back(static_cast<std::uint8_t>(s + 128));
        else
            put16(data, s);
    }
    std::vector<std::uint8_t> b;
    putTag(b, "RIFF");
    put32(b, 0);  // fixed below
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, l.fmtSize);
    put16(b, 1);
    put16(b, l.channels);
    put32(b, l.rate);
    const int align = l.channels * l.bits / 8;
    put32(b, static_cast<std::int64_t>(l.rate) * align);
    put16(b, align);
    put16(b, l.bits);
    for (int i = 16; i < l.fmtSize; ++i)
        b.push_back(0);
    b.insert(b.end(), l.before.begin(), l.before.end());
    putTag(b, "data");
    put32(b, l.dataSize >= 0 ? l.dataSize : static_cast<std::int64_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    const auto riff = static_cast<std::int64_t>(b.size()) - 8;
    for (int i = 0; i < 4; ++i)
        b[static_cast<std::size_t>(4 + i)] = static_cast<std::uint8_t>((riff >> (8 * i)) & 0xFF);
    return b;
}

// A whole chunk: tag, size, payload and the pad byte of an odd size.
inline std::vector<std::uint8_t> chunk(const char* tag, const std::string& payload)
{
    std::vector<std::uint8_t> b;
    putTag(b, tag);
    put32(b, static_cast<std::int64_t>(payload.size()));
    b.insert(b.end(), payload.begin(), payload.end());
    if (payload.size() % 2)
        b.push_back(0);
    return b;
}

inline std::vector<std::uint8_t> readAll(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

inline void writeAll(const std::filesystem::path& p, const std::vector<std::uint8_t>& b)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Puts a chunk right before "data" in a file whose "fmt " chunk starts at byte 12, and
// mends the RIFF size.
inline void insertBeforeData(const std::filesystem::path& p, const std::vector<std::uint8_t>& extra)
{
    auto b = readAll(p);
    const std::uint32_t fmtSize = b[16] | b[17] << 8 | b[18] << 16 | static_cast<std::uint32_t>(b[19]) << 24;
    const std::size_t at = 20 + fmtSize;
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
    const auto riff = static_cast<std::uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i)
        b[static_cast<std::size_t>(4 + i)] = static_cast<std::uint8_t>((riff >> (8 * i)) & 0xFF);
    writeAll(p, b);
}

inline reftool::Absence absentSox()
{
    if (auto a = reftool::absentProgram("sox", "sox"))
        return a;
    return reftool::absentProgram("soxi", "sox");
}

// A sox tone (a failing sox fails the test): `channels` of sines at 440 Hz and up, `seconds` long.
inline bool makeSoxTone(const std::filesystem::path& p, int channels, int bits, int rate, double seconds)
{
    std::string cmd = "sox -q -n -b " + std::to_string(bits) + " -c " + std::to_string(channels) + " -r " +
                      std::to_string(rate) + " '" + p.string() + "' synth " + std::to_string(seconds);
    for (int c = 0; c < channels; ++c)
        cmd += " sine " + std::to_string(440 + 220 * c);
    cmd += " vol 0.8";
    return reftool::run(cmd).has_value();
}

// A folder of its own for one test.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device rd;
        m_path = std::filesystem::temp_directory_path() / ("toolbox_wav_" + std::to_string(rd()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    std::filesystem::path file(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

}  // namespace wavtest
