// The pattern library: the 595 MCell files that the program writes into its "jdlv" folder at
// start-up, in a fixed order, each one that is missing.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace automata {

inline constexpr std::size_t kPatternFileCount = 595;

// The two lines that the shared opener writes before the rest of a file.
inline constexpr std::string_view kPatternOpener = "#MCell 2.0\r\n#GAME Generations\r\n";

// One file of the library. Its bytes are kPatternOpener (when `opener`), `header`, then
// `cells`; every line ends with CR LF.
struct PatternFile {
    std::string_view name;
    int group;    // 1 to 6: the six parts of the writing chain
    bool opener;  // its first two lines come from the shared opener
    std::string_view header;
    std::string_view cells;  // the "#L " lines
};

// The library in writing order: "1 cell.mcl" first, "Zygote.mcl" last.
const std::array<PatternFile, kPatternFileCount>& pattern_files();

// The bytes of a file as it is written.
std::string pattern_file_text(const PatternFile& file);

struct PatternWriteResult {
    std::size_t written = 0;  // files made in this run
    std::size_t failed = 0;   // missing files that could not be written
    // The first file that could not be written (the folder when it can be neither found nor
    // made); empty when every missing file was written.
    std::filesystem::path firstFailure;
};

// Makes `folder` when it is missing and writes every missing file of the library into it, in
// order, each through a temporary name renamed over it, so that an interrupted write leaves no
// file and the next run writes it. A name that is an ordinary file is skipped; a file that
// cannot be written (a folder of that name included) is counted and the run goes on.
PatternWriteResult writePatternFiles(const std::filesystem::path& folder);

}  // namespace automata
