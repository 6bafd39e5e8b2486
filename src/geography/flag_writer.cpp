/*
 * Lists the flag pictures in a fixed byte-sorted order and writes each one that is missing from
 * the flags folder. The bytes come from a caller-supplied source, asked by index into that order,
 * and the run counts what was written and what failed.
 */
#include "geography/flag_writer.h"

#include <algorithm>
#include <system_error>

#include "geography/countries.h"
#include "platform/textfile.h"

namespace geography {

const std::array<std::string_view, kFlagFileCount>& flagFileNames()
{
    // Built once, on first use. The index a FlagPictureSource receives refers to this sorted
    // order, not to country rows.
    static const std::array<std::string_view, kFlagFileCount> kNames = [] {
        std::array<std::string_view, kFlagFileCount> names{};
        for (int r = 1; r <= kCountryCount; ++r)
            names[static_cast<std::size_t>(r - 1)] = tab_pays(r).file;
        names[kCountryCount] = "etats_unis_p.gif";  // the small picture no row names
        std::sort(names.begin(), names.end());       // string_view compares bytes
        return names;
    }();
    return kNames;
}

FlagWriteResult writeFlagFiles(const std::filesystem::path& flagsFolder, const FlagPictureSource& source)
{
    namespace fs = std::filesystem;
    FlagWriteResult result;
    std::error_code ec;
    // The error is ignored here; whether the folder can be used is decided by the is_directory
    // check below.
    fs::create_directory(flagsFolder, ec);
    const auto& names = flagFileNames();
    if (!fs::is_directory(flagsFolder, ec)) {
        result.failed = names.size();
        result.firstFailure = flagsFolder;
        return result;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const fs::path path = flagsFolder / fs::path(std::string(names[i]));
        if (fs::is_regular_file(path, ec))
            continue;
        const std::string bytes = source(i);
        if (bytes.empty())
            continue;
        if (platform::writeFileAtomic(path, bytes)) {
            ++result.written;
        } else if (result.failed++ == 0) {
            result.firstFailure = path;
        }
    }
    return result;
}

}  // namespace geography
