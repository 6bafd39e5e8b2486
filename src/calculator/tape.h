// The paper tape's file "ribon.txt" and its action button (clear, load, save, edit).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace calculator {

inline constexpr const char* kTapeFileName = "ribon.txt";

// The action shown on the tape button after `caption` ("C" -> "L" -> "S" -> "E" -> "C"),
// and the French name of that action (its tooltip before translation).
struct TapeAction {
    std::string caption;
    std::string tooltip;
};
TapeAction next_tape_action(const std::string& caption);

// The tape line of the amount-in-words key: the amount in French words with "Euro" and
// "cent" for language 0, in English with "$" and "cent" otherwise; "" when there is no value.
std::string amountLine(std::optional<double> amount, int langue);

// Lines of the tape box text ("\n" between lines; a tape begins with an empty line).
std::vector<std::string> tapeLines(const std::string& tapeText);

// "C": empties the file (creating it). False when it cannot be written.
bool clearTapeFile(const std::filesystem::path& file);

// "L": the file's lines; a missing file is created empty and gives no line. Empty when the
// file exists but cannot be read (nothing is then created or changed).
std::optional<std::vector<std::string>> loadTapeFile(const std::filesystem::path& file);

// "S": the file becomes the tape's lines. False when it cannot be written (the old file stays).
bool saveTapeFile(const std::filesystem::path& file, const std::string& tapeText);

// "E": the tape's lines go at the end of the file (created when missing). An existing file
// that cannot be read is left as it is and false is returned.
bool appendTapeFile(const std::filesystem::path& file, const std::string& tapeText);

}  // namespace calculator
