/*
 * Builds each library file's bytes and writes the missing ones in order. If the folder is still
 * not a directory after the attempt to create it, every file counts as failed; otherwise existing
 * regular files are skipped, and the rest go through platform::writeFileAtomic.
 */
#include "automata/pattern_library.h"

#include <system_error>

#include "platform/textfile.h"

namespace automata {

std::string pattern_file_text(const PatternFile& file)
{
    std::string text;
    text.reserve(kPatternOpener.size() + file.header.size() + file.cells.size());
    if (file.opener)
        text += kPatternOpener;
    text += file.header;
    text += file.cells;
    return text;
}

PatternWriteResult writePatternFiles(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    PatternWriteResult result;
    std::error_code ec;
    fs::create_directory(folder, ec);
    const auto& files = pattern_files();
    if (!fs::is_directory(folder, ec)) {
        result.failed = files.size();
        result.firstFailure = folder;
        return result;
    }
    for (const PatternFile& file : files) {
        const fs::path path = folder / fs::path(std::string(file.name));
        if (fs::is_regular_file(path, ec))
            continue;
        if (platform::writeFileAtomic(path, pattern_file_text(file))) {
            ++result.written;
        } else if (result.failed++ == 0) {
            result.firstFailure = path;
        }
    }
    return result;
}

}  // namespace automata
