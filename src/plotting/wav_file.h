// WAV files as the wave viewer and the Fourier window read them: the RIFF chunks are walked
// to find "fmt " and "data", the thirteen fields of the classic 44-byte header are listed
// from them, and samples are read one at a time, never past the data chunk or the file.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plotting {

// The header as the classic 44-byte record lays it out, filled from the chunks found. Sizes
// and the format tag are unsigned, as in the file.
struct WaveHeader {
    std::string ChunkID;
    std::uint32_t ChunkSize = 0;
    std::string Format;
    std::string fmtChunkID;
    std::uint32_t FmtChunkSize = 0;
    std::uint16_t AudioFormat = 0;
    std::int16_t Channels = 0;
    std::int32_t SampleRate = 0;
    std::int32_t BitsRate = 0;
    std::int16_t BlockAlign = 0;
    std::int16_t BitsPerSample = 0;
    std::string DataChunkID;
    // The data bytes read: the size written, or the whole frames up to the end of the file
    // when that size runs past it (a recording cut short, a file written to a pipe) or is 0
    // with bytes after it (a size never written).
    std::uint32_t DataChunkSize = 0;
};

// The numbers are shown in the message titles ("Erreur n°8"): they keep their values.
enum class WavError {
    None = 0,
    CannotOpen,     // missing or unreadable file
    NotRiff,        // no "RIFF" ... "WAVE" at the start
    NoFormat,       // no "fmt " chunk, or one shorter than 16 bytes
    NoData,         // no "data" chunk
    NoChannels,     // a channel count of 0 or less
    Unsupported,    // anything but 8- or 16-bit PCM
    BadChunk = 8,   // a chunk that runs past the end of the file before the data
};

class WavFile {
public:
    // The file read and checked; `error` tells why when it is empty.
    static std::unique_ptr<WavFile> open(const std::string& path, WavError& error);

    const WaveHeader& header() const { return m_header; }

    // Frames in the data: DataChunkSize / (Channels × BitsPerSample / 8), not rounded.
    double frameCount() const;

    // The sample of `channel` in frame `frame` (both from 0): a signed 16-bit word, or an
    // 8-bit byte less 128. A channel the file does not have reads channel 0. Empty before
    // the first frame or past the data.
    std::optional<int> sample(long long frame, int channel) const;

    // The thirteen lines of the header listing ("ChunkID : RIFF", ...), sizes followed by the
    // word for bytes in the language shown.
    std::vector<std::string> listing(const std::string& bytes = "Octets") const;

private:
    explicit WavFile(const std::string& path) : m_file(path, std::ios::binary) {}

    mutable std::ifstream m_file;
    WaveHeader m_header;
    std::uint64_t m_dataOffset = 0;
};

}  // namespace plotting
