/*
 * Opens a WAV file by walking its RIFF chunks from byte 12. It keeps the first "fmt " chunk's
 * fields and the position of the "data" chunk, and rejects anything but 8- or 16-bit PCM with at
 * least one channel. The WavFile keeps its stream open and sample() seeks it before every read, so
 * the position one call leaves never matters to the next. Each read is checked against both the
 * data size and the bytes actually returned. listing() only formats the header that open() filled
 * in.
 */
#include "plotting/wav_file.h"

#include <algorithm>
#include <array>

namespace plotting {

namespace {

std::uint32_t le32(const unsigned char* b)
{
    // The top byte is widened to 32 unsigned bits before shifting, as a byte promoted to int and
    // shifted 24 places could overflow the signed type; the lower three terms fit in an int.
    return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}
std::uint16_t le16(const unsigned char* b) { return static_cast<std::uint16_t>(b[0] | b[1] << 8); }
std::string tag(const unsigned char* b) { return std::string(reinterpret_cast<const char*>(b), 4); }

bool readAt(std::ifstream& f, std::uint64_t offset, unsigned char* out, std::size_t n)
{
    // A short read earlier leaves eof and fail set, and seekg does nothing on a failed stream, so
    // the flags are cleared first. The result is true only when all n bytes came back.
    f.clear();
    f.seekg(static_cast<std::streamoff>(offset));
    f.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    return f.gcount() == static_cast<std::streamsize>(n);
}

// The sub-format of WAVE_FORMAT_EXTENSIBLE starts with the plain format code.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;

}  // namespace

std::unique_ptr<WavFile> WavFile::open(const std::string& path, WavError& error)
{
    std::unique_ptr<WavFile> w(new WavFile(path));
    std::ifstream& f = w->m_file;
    if (!f) {
        error = WavError::CannotOpen;
        return nullptr;
    }
    // The file size bounds every chunk below; tellg gives -1 when the stream cannot report a
    // position.
    f.seekg(0, std::ios::end);
    const auto end = f.tellg();
    if (end < 0) {
        error = WavError::CannotOpen;
        return nullptr;
    }
    const auto fileSize = static_cast<std::uint64_t>(end);

    std::array<unsigned char, 12> riff{};
    if (fileSize < riff.size() || !readAt(f, 0, riff.data(), riff.size()) || tag(&riff[0]) != "RIFF" ||
        tag(&riff[8]) != "WAVE") {
        error = WavError::NotRiff;
        return nullptr;
    }
    WaveHeader& h = w->m_header;
    h.ChunkID = tag(&riff[0]);
    h.ChunkSize = le32(&riff[4]);
    h.Format = tag(&riff[8]);

    bool haveFormat = false;
    bool haveData = false;
    std::uint64_t dataInFile = 0;  // bytes from the start of the data to the end of the file
    std::uint64_t at = 12;
    // Stops once both chunks are found, or when fewer than 8 bytes remain for a chunk header, so
    // chunks after both are never read.
    while (!(haveFormat && haveData) && at + 8 <= fileSize) {
        std::array<unsigned char, 8> chunk{};
        if (!readAt(f, at, chunk.data(), chunk.size()))
            break;
        const std::string id = tag(&chunk[0]);
        const std::uint32_t size = le32(&chunk[4]);
        const std::uint64_t body = at + 8;
        // The data chunk's size is not checked against the file here: a size past the end is
        // corrected after the walk, while every other chunk must fit.
        if (id == "data") {
            h.DataChunkID = id;
            h.DataChunkSize = size;
            w->m_dataOffset = body;
            dataInFile = fileSize - body;
            haveData = true;
        } else if (body + size > fileSize) {
            error = WavError::BadChunk;
            return nullptr;
        } else if (id == "fmt " && !haveFormat) {
            std::array<unsigned char, 26> fmt{};
            // Reads at most 26 bytes, enough for the extensible sub-format; bytes the chunk does
            // not have stay 0 in fmt, so a 16-byte chunk fills fmt[0..15] only.
            if (size < 16 || !readAt(f, body, fmt.data(), std::min<std::size_t>(size, fmt.size()))) {
                error = WavError::NoFormat;
                return nullptr;
            }
            h.fmtChunkID = id;
            h.FmtChunkSize = size;
            h.AudioFormat = le16(&fmt[0]);
            h.Channels = static_cast<std::int16_t>(le16(&fmt[2]));
            h.SampleRate = static_cast<std::int32_t>(le32(&fmt[4]));
            h.BitsRate = static_cast<std::int32_t>(le32(&fmt[8]));
            h.BlockAlign = static_cast<std::int16_t>(le16(&fmt[12]));
            h.BitsPerSample = static_cast<std::int16_t>(le16(&fmt[14]));
            std::uint16_t code = h.AudioFormat;
            // The sub-format's code sits at byte 24 of the chunk; a shorter extensible chunk keeps
            // 0xFFFE and is rejected below as Unsupported.
            if (code == kExtensible && size >= 26)
                code = le16(&fmt[24]);
            // Checked before the format, so a file with 0 channels and a non-PCM format reports
            // NoChannels. Allowing only 8 and 16 bits also keeps the frame size used below above
            // 0.
            if (h.Channels <= 0) {
                error = WavError::NoChannels;
                return nullptr;
            }
            if (code != kPcm || (h.BitsPerSample != 8 && h.BitsPerSample != 16)) {
                error = WavError::Unsupported;
                return nullptr;
            }
            haveFormat = true;
        }
        // Example: a 5-byte chunk at 12 has its body at 20 and the next header at 26. A data chunk
        // whose size runs past the file moves at beyond it and ends the loop.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!haveFormat) {
        error = WavError::NoFormat;
        return nullptr;
    }
    if (!haveData) {
        error = WavError::NoData;
        return nullptr;
    }
    // A size past the end of the file, or 0 with bytes after it: the whole frames there are.
    if (h.DataChunkSize > dataInFile || (h.DataChunkSize == 0 && dataInFile > 0)) {
        // Example: stereo 16-bit with 1003 bytes after the data header gives a frame of 4 bytes,
        // so DataChunkSize becomes 1000. The 32-bit cap is applied first because the field cannot
        // hold more.
        const std::uint64_t frame = static_cast<std::uint64_t>(h.Channels) * (h.BitsPerSample / 8);
        const std::uint64_t bytes = std::min<std::uint64_t>(dataInFile, 0xFFFFFFFFu);
        h.DataChunkSize = static_cast<std::uint32_t>(bytes / frame * frame);
    }
    error = WavError::None;
    return w;
}

double WavFile::frameCount() const
{
    // Example: 1002 data bytes of stereo 16-bit give 250.5; callers round or compare as they need.
    return static_cast<double>(m_header.DataChunkSize) / (m_header.Channels * m_header.BitsPerSample / 8.0);
}

std::optional<int> WavFile::sample(long long frame, int channel) const
{
    const int channels = m_header.Channels;
    if (frame < 0)
        return std::nullopt;
    if (channel < 0 || channel >= channels)
        channel = 0;
    const int bytes = m_header.BitsPerSample / 8;
    // Checked before multiplying, so that a huge frame cannot wrap the byte offset.
    const auto frames = static_cast<std::uint64_t>(m_header.DataChunkSize) /
                        (static_cast<std::uint64_t>(channels) * static_cast<std::uint64_t>(bytes));
    // Counts whole frames only: with 1002 bytes of stereo 16-bit, frames is 250 and frame 250 is
    // refused, although frameCount() gives 250.5.
    if (static_cast<std::uint64_t>(frame) >= frames)
        return std::nullopt;
    const auto index = static_cast<std::uint64_t>(frame) * static_cast<std::uint64_t>(channels) +
                       static_cast<std::uint64_t>(channel);
    const std::uint64_t offset = index * static_cast<std::uint64_t>(bytes);
    if (offset + static_cast<std::uint64_t>(bytes) > static_cast<std::uint64_t>(m_header.DataChunkSize))
        return std::nullopt;
    unsigned char b[2] = {0, 0};
    if (!readAt(m_file, m_dataOffset + offset, b, static_cast<std::size_t>(bytes)))
        return std::nullopt;
    // An 8-bit sample is stored unsigned around 128, so subtracting gives -128..127; a 16-bit one
    // is little-endian two's complement, read through int16_t to keep its sign.
    if (bytes == 1)
        return static_cast<int>(b[0]) - 128;
    return static_cast<int>(static_cast<std::int16_t>(le16(b)));
}

// The bytes word follows the three size fields only. AudioFormat is printed as stored, so an
// extensible file shows 65534 rather than its sub-format code. n takes long long, so the 32-bit
// sizes print unsigned.
std::vector<std::string> WavFile::listing(const std::string& bytes) const
{
    const WaveHeader& h = m_header;
    const auto n = [](long long v) { return std::to_string(v); };
    return {
        "ChunkID : " + h.ChunkID,
        "ChunkSize : " + n(h.ChunkSize) + " " + bytes,
        "Format : " + h.Format,
        "fmtChunkID : " + h.fmtChunkID,
        "FmtChunkSize : " + n(h.FmtChunkSize) + " " + bytes,
        "Format : " + n(h.AudioFormat),
        "#Channels : " + n(h.Channels),
        "SampleRate : " + n(h.SampleRate) + " Hz",
        "BitsRate : " + n(h.BitsRate),
        "BlockAlign : " + n(h.BlockAlign),
        "BitsPerSample : " + n(h.BitsPerSample),
        "DataChunkID : " + h.DataChunkID,
        "DataChunkSize : " + n(h.DataChunkSize) + " " + bytes,
    };
}

}  // namespace plotting
