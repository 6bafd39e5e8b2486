// The fifteen short sounds of the program: 8-bit mono PCM WAV files synthesised here and
// written into the "sounds" folder on the first start.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace shell {

struct SoundFile {
    const char* name;
    int sampleRateHz;
    std::size_t fileBytes;  // whole file, headers included
    bool factChunk;         // a 4-byte "fact" chunk sits between "fmt " and "data"
};

// In the order the files are written.
const std::array<SoundFile, 15>& soundFiles();

// The complete bytes of file `index` of soundFiles() (RIFF, "fmt " of 16 bytes, optional
// "fact", "data" with unsigned 8-bit samples). Same bytes on every call.
std::vector<std::uint8_t> soundFileBytes(std::size_t index);

enum class SoundBuild {
    Written,          // folder created, all fifteen files written
    FolderPresent,    // the folder exists already: nothing written
    FolderNotMade,    // the folder cannot be created: nothing written
    StoppedAtExisting,  // a file of the list was present: it and the later ones not written
    WriteFailed,      // a file could not be written: the later ones not written
};

// Creates `folder` and writes the files in order; stops as the result says. On FolderNotMade
// and WriteFailed, `failure` (when given) receives the folder or the file that failed.
SoundBuild writeSoundFiles(const std::filesystem::path& folder, std::filesystem::path* failure = nullptr);

}  // namespace shell
