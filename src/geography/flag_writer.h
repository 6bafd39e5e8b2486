// Writes the flag pictures into the "flags" folder at start-up: each missing picture in the
// byte order of the names, up to the first one already present.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace geography {

inline constexpr std::size_t kFlagFileCount = 247;

// The pictures in writing order: the flag files of the countries table and
// "etats_unis_p.gif", sorted by bytes ("acores.gif" first, "zimbabwe.gif" last).
const std::array<std::string_view, kFlagFileCount>& flagFileNames();

// The bytes of picture `index` of flagFileNames(); asked only for a picture to be written.
// An empty picture is not written.
using FlagPictureSource = std::function<std::string(std::size_t index)>;

struct FlagWriteResult {
    std::size_t written = 0;  // files made in this run
    // Index of the picture found present (or whose test failed), where the run stopped;
    // kFlagFileCount when the run went through the whole list.
    std::size_t stoppedAt = kFlagFileCount;
};

// Makes `flagsFolder` (a failure is ignored) and writes each picture through a temporary name
// renamed over it, so a failed or interrupted write leaves no file. The run ends at the first
// name that is an ordinary file (a folder of that name does not count) or whose test fails; a
// picture that cannot be written is skipped and the run goes on.
FlagWriteResult writeFlagFiles(const std::filesystem::path& flagsFolder, const FlagPictureSource& source);

}  // namespace geography
