// Text files: read as UTF-16 after a UTF-16 byte-order mark, otherwise as UTF-8, falling back
// to Windows-1252 when a file is not valid UTF-8; written as UTF-8 with CR LF line ends through
// a temporary file renamed over the old one, so that a failed write leaves the old file untouched.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

bool isValidUtf8(std::string_view bytes);

// Windows-1252 bytes to UTF-8 and back (characters outside Windows-1252 become "?").
std::string cp1252ToUtf8(std::string_view bytes);
std::string utf8ToCp1252(std::string_view text);

// The whole file as UTF-8 text; empty when it cannot be read. A byte-order mark is dropped;
// in UTF-16 a lone surrogate reads as U+FFFD and an odd last byte is left out.
std::optional<std::string> readTextFile(const std::filesystem::path& path);

// The file's lines (CR LF, LF or lone CR ends); a last line without an end counts, a final
// line end adds no empty line. Empty when the file cannot be read.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path);

// True when `path` is missing, or a file the user may read and write. A file that could not
// be read is never replaced (its data would be lost), nor one that is read-only (no write
// permission bit), whoever the user is.
bool replaceable(const std::filesystem::path& path);

// Writes the bytes as they are, through "<name>.tmp" renamed over the file. False when
// anything fails or the file is not replaceable (the old file stays as it was).
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Writes each line followed by CR LF, atomically, as UTF-8.
bool writeTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace platform
