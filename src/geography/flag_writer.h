// Writes the flag pictures into the "flags" folder at start-up: each missing picture, in the
// byte order of the names.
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
    std::size_t failed = 0;   // missing pictures that could not be written
    // The first picture that could not be written (the folder when it can be neither found
    // nor made); empty when every missing picture was written.
    std::filesystem::path firstFailure;
};

// Makes `flagsFolder` when it is missing and writes every missing picture into it, in order,
// each through a temporary name renamed over it, so that a failed or interrupted write leaves
// no file and the next run writes it. A name that is an ordinary file is skipped; a picture
// that cannot be written (a folder of that name included) is counted and the run goes on; a
// picture the source gives empty is not written.
FlagWriteResult writeFlagFiles(const std::filesystem::path& flagsFolder, const FlagPictureSource& source);

}  // namespace geography
