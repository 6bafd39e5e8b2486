// The cryptogram's quotation files: "cit<language>.txt" in the program folder, fixed records of
// 221 single bytes (Windows-1252): the quotation (100), the author (100) and the best solving
// time in days as number text (21; blank or 0 when never solved). Records are numbered from 1.
// The program reads quotations and writes only the times, each change through a temporary file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/uniform_source.h"

namespace games {

inline constexpr int kCitPhrase = 100, kCitAuthor = 100, kCitTime = 21;
inline constexpr int kCitRecord = kCitPhrase + kCitAuthor + kCitTime;

// One record, fields as stored (Windows-1252 bytes, padding trimmed).
struct fiche_citation {
    std::string phrase;
    std::string auteur;
    std::string meilleur_temps;
};

// The best time in days; nothing when never solved (blank, 0 or not a number).
std::optional<double> best_time(const fiche_citation& record);
// A time in days as "hh:mm:ss" (to the nearest second, hours within the day).
std::string format_hms(double days);

class QuotationFile {
public:
    explicit QuotationFile(std::filesystem::path path) : m_path(std::move(path)) {}
    // "cit" + language + ".txt" in `folder`.
    static std::filesystem::path path_for(const std::filesystem::path& folder, int langue);

    const std::filesystem::path& path() const { return m_path; }
    // Creates the file empty when it is missing; false when that fails.
    bool ensure_exists() const;
    long count() const;
    std::optional<fiche_citation> read(long number) const;
    // Writes `text` (at most 21 characters) as the record's time; the record is rewritten whole.
    bool write_time(long number, const std::string& text) const;
    // Every time field blank.
    bool reset_history() const;

    struct Stats {
        long records = 0;
        long solved = 0;
        double totalDays = 0;
        double averageDays() const { return solved ? totalDays / solved : 0; }
    };
    Stats stats() const;

    // A random record (Int(Rnd * count) + 1), drawn again while an author is wanted and the
    // record has none; nothing when the file is empty or no record has an author.
    std::optional<long> random_pick(const platform::UniformDraw& draw, bool withAuthor) const;
    // The record with the largest time (the earlier on a tie); nothing when none is solved.
    std::optional<long> slowest_pick() const;

private:
    std::optional<std::string> bytes() const;
    std::filesystem::path m_path;
};

}  // namespace games
