/*
 * Turns file bytes into UTF-8 text and writes text back without disturbing the old file.
 * readTextFile picks a decoding by the leading bytes: UTF-16 after either byte-order mark, the
 * bytes as they are when isValidUtf8 accepts them, else Windows-1252 through kCp1252High, and
 * readTextLines splits that text into lines. writeTextLines joins lines with CR LF and hands them
 * to writeFileAtomic, which first asks replaceable, then writes a sibling temporary file and
 * renames it over the target. kCp1252High serves both directions of the Windows-1252 conversion.
 */
#include "platform/textfile.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

// Walks the bytes one sequence at a time: the lead byte's high bits give the count of continuation
// bytes, each must be 10xxxxxx, and the gathered value must be in range. Lead bytes 0x80..0xBF and
// 0xF8..0xFF fail at once.
bool isValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra;
        unsigned int cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte, at i + extra, must lie inside the text; a sequence cut off
        // by the end makes the whole text invalid.
        if (i + static_cast<std::size_t>(extra) >= s.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = cp << 6 | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

namespace {

// Code points of Windows-1252 bytes 0x80..0x9F (0 where the byte is undefined: kept as U+0080+).
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one code point as 1 to 4 bytes chosen by its range, e.g. U+00E9 gives C3 A9; the two
// callers here pass values no higher than U+10FFFF.
void appendUtf8(std::string& out, unsigned int cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16 after its byte-order mark: a lone surrogate becomes U+FFFD, an odd last byte is dropped.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    // Joins two bytes into a 16-bit unit in the file's byte order: bytes 41 00 give 0x0041
    // little-endian and 0x4100 big-endian.
    const auto unitAt = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? static_cast<unsigned int>(a << 8 | b) : static_cast<unsigned int>(b << 8 | a);
    };
    std::size_t i = 0;
    // The loop stops when fewer than two bytes remain, which is how an odd last byte is dropped.
    while (i + 1 < bytes.size()) {
        unsigned int cp = unitAt(i);
        i += 2;
        // A high surrogate followed by a low one forms one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. An unmatched high surrogate leaves the next unit to be
        // read on its own.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < bytes.size()) {
            const unsigned int low = unitAt(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        // Any surrogate still here was unpaired and has no UTF-8 form, so it becomes U+FFFD.
        if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = 0xFFFD;
        appendUtf8(out, cp);
    }
    return out;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    // Bytes from 0x80 up take two or three UTF-8 bytes each, hence the extra room.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        // Only 0x80..0x9F go through the table; every other byte equals its code point, so
        // 0xA0..0xFF become two-byte UTF-8.
        if (c >= 0x80 && c <= 0x9F)
            appendUtf8(out, kCp1252High[c - 0x80]);
        else
            appendUtf8(out, c);
    }
    return out;
}

// Decodes each sequence from its lead byte alone, without checking the continuation bytes. Code
// points below 0x80 or in 0xA0..0xFF become the same byte, others are searched for in kCp1252High,
// and anything not found becomes '?'.
std::string utf8ToCp1252(std::string_view s)
{
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        unsigned int cp = c;
        std::size_t len = 1;
        if (c >= 0xF0 && i + 3 < s.size()) {
            cp = (c & 0x07u) << 18 | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12 |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6 | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            len = 4;
        } else if (c >= 0xE0 && i + 2 < s.size()) {
            cp = (c & 0x0Fu) << 12 | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6 |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            len = 3;
        } else if (c >= 0xC0 && i + 1 < s.size()) {
            cp = (c & 0x1Fu) << 6 | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            len = 2;
        }
        i += len;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        // A code point found at index k maps back to byte 0x80 + k.
        for (int k = 0; k < 32; ++k)
            if (kCp1252High[k] == cp)
                mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

// Reads in binary so that no byte is changed before decoding. A failed open or a stream error
// gives nothing, while an empty file gives an empty text.
std::optional<std::string> readTextFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    std::string bytes = ss.str();
    if (bytes.starts_with("\xFF\xFE"))
        return utf16ToUtf8(std::string_view(bytes).substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return utf16ToUtf8(std::string_view(bytes).substr(2), true);
    // A UTF-8 mark is removed only after the whole file passes as UTF-8; a file that fails is
    // converted from Windows-1252 as a whole.
    if (isValidUtf8(bytes)) {
        if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
            bytes.erase(0, 3);
        return bytes;
    }
    return cp1252ToUtf8(bytes);
}

// CR LF counts as one line end because the LF after a CR is skipped: "a\r\n\r\nb" gives "a", ""
// and "b", and "a\n" gives just "a", because a trailing empty piece is never added.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path)
{
    const auto text = readTextFile(path);
    if (!text)
        return std::nullopt;
    std::vector<std::string> lines;
    std::string cur;
    const std::string& t = *text;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(cur));
            cur.clear();
            if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
                ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        lines.push_back(std::move(cur));
    return lines;
}

// An error from status, or a missing file, gives true. A file with none of the three write bits is
// refused; otherwise faccessat with AT_EACCESS tests whether the effective user may both read and
// write it.
bool replaceable(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto st = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(st))
        return true;
    using std::filesystem::perms;
    if ((st.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none)
        return false;  // read-only, even for a user who could override it
    const std::string name = path.string();
    return faccessat(AT_FDCWD, name.c_str(), R_OK | W_OK, AT_EACCESS) == 0;
}

// The temporary file sits in the target's directory, so the rename stays on one file system and
// replaces the target in a single step. The inner scope closes the stream before the rename. On a
// failed write or rename the temporary file is removed and the target is left as it was.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes)
{
    if (!replaceable(path))
        return false;
    std::error_code ec;
    const auto dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // Named after its target, so that a write killed part way leaves one file the next one replaces.
    const auto tmp = dir / (path.filename().string() + ".tmp");
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the test makes a failure to write buffered bytes show here, instead of
        // being lost when the stream closes.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

// Every line, the last one too, ends in CR LF, and an empty list writes an empty file.
bool writeTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& l : lines) {
        bytes += l;
        bytes += "\r\n";
    }
    return writeFileAtomic(path, bytes);
}

}  // namespace platform
