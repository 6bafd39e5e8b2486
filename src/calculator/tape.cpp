/*
 * Reads and writes the calculator's paper-tape file and steps the tape button through its four
 * actions. Tape text is split into lines by tapeLines, and the save and append functions pass
 * those lines to the platform's text-file helpers; append rereads the existing lines and rewrites
 * the whole file with the new ones after them.
 */
#include "calculator/tape.h"

#include <system_error>

#include "mathlib/words.h"
#include "platform/textfile.h"

namespace calculator {

// Any caption other than "C", "L" or "S", an empty one included, leads back to "C".
TapeAction next_tape_action(const std::string& caption)
{
    if (caption == "C")
        return {"L", "Charger le ruban"};
    if (caption == "L")
        return {"S", "Sauver le ruban"};
    if (caption == "S")
        return {"E", "Éditer le ruban"};
    return {"C", "Effacer le ruban"};
}

std::string amountLine(std::optional<double> amount, int langue)
{
    if (!amount)
        return {};
    return langue != 0 ? mathlib::in_words(*amount, "$", "cent") : mathlib::en_lettres(*amount, "Euro", "cent");
}

std::vector<std::string> tapeLines(const std::string& tapeText)
{
    std::vector<std::string> lines;
    std::string line;
    // A "\r" is dropped wherever it stands, so text with Windows line ends gives the same lines as
    // text with "\n" alone.
    for (char c : tapeText) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    // The text after the last "\n" is always kept as a line: "a\nb\n" gives "a", "b", "" and an
    // empty text gives one empty line.
    lines.push_back(line);
    return lines;
}

bool clearTapeFile(const std::filesystem::path& file)
{
    return platform::writeFileAtomic(file, "");
}

std::optional<std::vector<std::string>> loadTapeFile(const std::filesystem::path& file)
{
    std::error_code ec;
    // An error while checking whether the file exists returns empty and creates nothing; only a
    // path known to be absent is created.
    if (!std::filesystem::exists(file, ec)) {
        if (ec)
            return std::nullopt;
        platform::writeFileAtomic(file, "");
        return std::vector<std::string>{};
    }
    // A directory or other entry that is not a regular file counts as unreadable.
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    return platform::readTextLines(file);
}

bool saveTapeFile(const std::filesystem::path& file, const std::string& tapeText)
{
    return platform::writeTextLines(file, tapeLines(tapeText));
}

bool appendTapeFile(const std::filesystem::path& file, const std::string& tapeText)
{
    std::vector<std::string> lines;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        // An existing path that is not a regular file is refused like an unreadable one, before
        // anything is written.
        auto old = std::filesystem::is_regular_file(file, ec) ? platform::readTextLines(file) : std::nullopt;
        if (!old)
            return false;
        lines = std::move(*old);
    } else if (ec) {
        return false;
    }
    for (auto& l : tapeLines(tapeText))
        lines.push_back(std::move(l));
    return platform::writeTextLines(file, lines);
}

}  // namespace calculator
