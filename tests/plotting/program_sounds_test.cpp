// The program's own sound files read by the wave viewer's reader: every data byte, as written.
#include <gtest/gtest.h>

#include "plotting/wav_file.h"
#include "plotting/wav_fixtures.h"
#include "shell/sounds.h"

namespace {

TEST(ProgramSounds, ReadAsWritten)
{
    wavtest::TempFolder dir;
    for (std::size_t i = 0; i < shell::soundFiles().size(); ++i) {
        const shell::SoundFile& sound = shell::soundFiles()[i];
        SCOPED_TRACE(sound.name);
        const std::vector<std::uint8_t> bytes = shell::soundFileBytes(i);
        const auto path = dir.file(sound.name);
        wavtest::writeAll(path, bytes);
        plotting::WavError error = plotting::WavError::None;
        const auto w = plotting::WavFile::open(path.string(), error);
        ASSERT_TRUE(w) << static_cast<int>(error);
        // The data starts after a 56-byte header when the sound carries a fact chunk, else after
        // 44 bytes, so every remaining byte is one sample of one channel.
        const std::size_t header = sound.factChunk ? 56 : 44;
        const std::size_t samples = bytes.size() - header;
        EXPECT_EQ(w->header().DataChunkSize, samples);
        EXPECT_EQ(w->frameCount(), static_cast<double>(samples));
        EXPECT_EQ(w->listing()[5], "Format : 1");
        // Data bytes are unsigned 8-bit, so the reader gives each as byte minus 128; byte 200, for
        // example, reads as 72.
        for (std::size_t k = 0; k < samples; ++k)
            ASSERT_EQ(w->sample(static_cast<long long>(k), 0), bytes[header + k] - 128) << k;
        // Frame `samples` is one past the last, so the read comes back empty.
        EXPECT_FALSE(w->sample(static_cast<long long>(samples), 0));
    }
}

}  // namespace
