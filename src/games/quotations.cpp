/*
 * Reads and updates quotation files made of fixed-width records of kCitRecord bytes each. A record
 * holds the phrase, the author and the best time, in that order. Each method loads the whole file
 * through bytes() and slices fields by offset. Methods that change the file overwrite only time
 * fields, padded to their full width, and write the whole file back through writeFileAtomic.
 * Records are numbered from 1, and best times are fractions of a day that format_hms shows as
 * hours, minutes and seconds.
 */
#include "games/quotations.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/numtext.h"
#include "platform/text_util.h"
#include "platform/textfile.h"

namespace games {

namespace {

std::string field(const std::string& bytes, std::size_t offset, std::size_t width)
{
    // substr shortens a field that runs past the end of the data. Callers keep the offset inside
    // the data.
    return platform::trimSpaces(std::string_view(bytes).substr(offset, width));
}

}  // namespace

std::optional<double> best_time(const fiche_citation& record)
{
    const auto v = platform::readNumber(record.meilleur_temps);
    // A time of zero, an unreadable time or a non-finite time counts as unsolved.
    if (!v || *v == 0 || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

std::string format_hms(double days)
{
    if (!std::isfinite(days) || days < 0)
        days = 0;
    // Whole days wrap away: 1.5 days gives 129600 seconds, which % 86400 turns into 43200, shown
    // as "12:00:00".
    long long seconds = std::llround(days * 86400.0) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::filesystem::path QuotationFile::path_for(const std::filesystem::path& folder, int langue)
{
    // A langue of 2 gives "cit2.txt".
    return folder / ("cit" + std::to_string(langue) + ".txt");
}

bool QuotationFile::ensure_exists() const
{
    std::error_code ec;
    if (std::filesystem::exists(m_path, ec))
        return true;
    return platform::writeFileAtomic(m_path, {});
}

std::optional<std::string> QuotationFile::bytes() const
{
    std::ifstream in(m_path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

long QuotationFile::count() const
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(m_path, ec);
    // Bytes at the end that do not fill a whole record are not counted, and a file that cannot be
    // read counts as 0.
    return ec ? 0 : static_cast<long>(size / kCitRecord);
}

std::optional<fiche_citation> QuotationFile::read(long number) const
{
    const auto data = bytes();
    // A record is read only if all its bytes are present.
    if (!data || number < 1 || static_cast<std::size_t>(number) * kCitRecord > data->size())
        return std::nullopt;
    const std::size_t at = static_cast<std::size_t>(number - 1) * kCitRecord;
    return fiche_citation{field(*data, at, kCitPhrase), field(*data, at + kCitPhrase, kCitAuthor),
                          field(*data, at + kCitPhrase + kCitAuthor, kCitTime)};
}

bool QuotationFile::write_time(long number, const std::string& text) const
{
    auto data = bytes();
    if (!data || number < 1 || static_cast<std::size_t>(number) * kCitRecord > data->size() || text.size() > kCitTime)
        return false;
    const std::size_t at = static_cast<std::size_t>(number - 1) * kCitRecord + kCitPhrase + kCitAuthor;
    // Padding with spaces keeps the field, and so every record offset, at the same width.
    data->replace(at, kCitTime, text + std::string(kCitTime - text.size(), ' '));
    return platform::writeFileAtomic(m_path, *data);
}

bool QuotationFile::reset_history() const
{
    auto data = bytes();
    if (!data)
        return false;
    // Bytes at the end that do not fill a whole record are left as they are.
    const std::size_t records = data->size() / kCitRecord;
    for (std::size_t r = 0; r < records; ++r)
        data->replace(r * kCitRecord + kCitPhrase + kCitAuthor, kCitTime, std::string(kCitTime, ' '));
    return platform::writeFileAtomic(m_path, *data);
}

QuotationFile::Stats QuotationFile::stats() const
{
    Stats s;
    const auto data = bytes();
    if (!data)
        return s;
    s.records = static_cast<long>(data->size() / kCitRecord);
    for (long r = 0; r < s.records; ++r) {
        fiche_citation record;
        record.meilleur_temps = field(*data, static_cast<std::size_t>(r) * kCitRecord + kCitPhrase + kCitAuthor, kCitTime);
        // Only records with a usable time count as solved and add to the total.
        if (const auto t = best_time(record)) {
            ++s.solved;
            s.totalDays += *t;
        }
    }
    return s;
}

std::optional<long> QuotationFile::random_pick(const platform::UniformDraw& draw, bool withAuthor) const
{
    const auto data = bytes();
    if (!data)
        return std::nullopt;
    const long records = static_cast<long>(data->size() / kCitRecord);
    if (records == 0)
        return std::nullopt;
    const auto hasAuthor = [&](long number) {
        return !field(*data, static_cast<std::size_t>(number - 1) * kCitRecord + kCitPhrase, kCitAuthor).empty();
    };
    if (withAuthor) {
        // Checks first that some record has an author, so the drawing loop below is not run when
        // none can qualify.
        bool any = false;
        for (long r = 1; r <= records && !any; ++r)
            any = hasAuthor(r);
        if (!any)
            return std::nullopt;
    }
    for (int tries = 0; tries < 100000; ++tries) {
        // For draws in [0, 1) this gives a number from 1 to records; the range check below still
        // guards it.
        const long r = static_cast<long>(std::floor(draw() * records)) + 1;
        if (r >= 1 && r <= records && (!withAuthor || hasAuthor(r)))
            return r;
    }
    // After 100000 rejected draws, the scan takes the lowest-numbered record that has an author.
    for (long r = 1; r <= records; ++r)  // a draw that keeps missing: the first that qualifies
        if (hasAuthor(r))
            return r;
    return std::nullopt;
}

std::optional<long> QuotationFile::slowest_pick() const
{
    const auto data = bytes();
    if (!data)
        return std::nullopt;
    const long records = static_cast<long>(data->size() / kCitRecord);
    std::optional<long> choice;
    double largest = 0;
    for (long r = 1; r <= records; ++r) {
        fiche_citation record;
        record.meilleur_temps = field(*data, static_cast<std::size_t>(r - 1) * kCitRecord + kCitPhrase + kCitAuthor, kCitTime);
        const auto t = best_time(record);
        // The strict > keeps the earliest record on a tie. Records without a usable time are
        // skipped, and none at all gives an empty result.
        if (t && (!choice || *t > largest)) {
            choice = r;
            largest = *t;
        }
    }
    return choice;
}

}  // namespace games
