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
    if (!fs::is_directory(folder, ec)) {
        result.stoppedAt = 0;
        return result;
    }
    const auto& files = pattern_files();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const fs::path path = folder / fs::path(std::string(files[i].name));
        const fs::file_status st = fs::status(path, ec);
        if ((ec && st.type() != fs::file_type::not_found) || fs::is_regular_file(st)) {
            result.stoppedAt = i;
            return result;
        }
        if (platform::writeFileAtomic(path, pattern_file_text(files[i])))
            ++result.written;
    }
    return result;
}

}  // namespace automata
