/*
 * Computes biorhythm chart points as sines of days lived, reads and writes date and time texts,
 * and converts the persons file's lines to Person records and back. Dates are day serial numbers
 * from the platform date helpers; a birth time is a fraction of a day added to the birth's serial,
 * so the chart's phase follows the hour. Reading and writing files go through the platform's
 * text-line helpers, three lines a person.
 */
#include "calculator/biorhythm.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/dates.h"
#include "platform/text_util.h"
#include "platform/textfile.h"

namespace calculator {

namespace {

// White space as isspace() knows it in the C locale.
std::string_view trim(std::string_view s) { return platform::trimmed(s, " \t\n\v\f\r"); }

// Splits into runs of digits separated by single separators from `seps`; empty on anything else.
std::optional<std::vector<int>> digitFields(std::string_view s, std::string_view seps, std::size_t maxFields)
{
    // Each field is at most five digits; a sixth digit rejects the text. Example: "12:05" with
    // ":hH" gives {12, 5}, while "12::05" fails on its empty field.
    std::vector<int> fields;
    std::size_t i = 0;
    while (true) {
        std::size_t start = i;
        long value = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && i - start < 5)
            value = value * 10 + (s[i++] - '0');
        if (i == start || (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))))
            return std::nullopt;
        fields.push_back(static_cast<int>(value));
        // More fields than allowed rejects the whole text: "1:2:3:4" fails when three are allowed.
        if (fields.size() > maxFields)
            return std::nullopt;
        if (i == s.size())
            return fields;
        if (seps.find(s[i]) == std::string_view::npos)
            return std::nullopt;
        ++i;
    }
}

// A line break inside a field would shift every person after it.
std::string oneLine(std::string s)
{
    for (char& c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    return s;
}

std::string twoDigits(long long v)
{
    char buf[8];
    // Only the last two digits are printed, each padded with a zero.
    std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(v % 100));
    return buf;
}

}  // namespace

// Example: 0.123456 becomes 0.1235.
double roundedDayFraction(double dayFraction) { return std::round(dayFraction * 1e4) / 1e4; }

BioChart biorhythmChart(double birthSerial, double centreSerial)
{
    BioChart chart;
    chart.values.reserve(kBioPoints);
    chart.labels.reserve(kBioPoints);
    const double twoPi = 2 * std::numbers::pi;
    for (int i = 1; i <= kBioPoints; ++i) {
        // Point 1 lies 14.9 days before the centre, point 150 on it, point 300 15 days after.
        const double day = centreSerial + (i - kBioCentrePoint) / 10.0;
        const double lived = day - birthSerial;
        chart.labels.push_back(formatDayMonth(day));
        // An empty entry keeps values aligned with labels, which are filled for every point.
        if (lived < 0) {
            chart.values.emplace_back();
            continue;
        }
        std::array<double, 4> v{};
        for (std::size_t k = 0; k < kBioPeriodsDays.size(); ++k)
            v[k] = std::sin(twoPi * lived / kBioPeriodsDays[k]);
        // The fourth value is the plain mean of the three cycles.
        v[3] = (v[0] + v[1] + v[2]) / 3;
        chart.values.emplace_back(v);
    }
    return chart;
}

std::optional<long long> parseDateSerial(std::string_view text)
{
    const auto d = platform::readTypedDate(text);
    // Years below 100 or above 9999 are refused, keeping every date within the four-digit "yyyy"
    // of formatDate.
    if (!d || d->year < 100 || d->year > 9999)
        return std::nullopt;
    return platform::dateSerial(d->year, d->month, d->day);
}

std::string formatDate(long long serial)
{
    const platform::CivilDate d = platform::dateFromSerial(serial);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.day, d.month, d.year);
    return buf;
}

std::string formatDayMonth(double serial)
{
    const platform::CivilDate d = platform::dateFromSerial(static_cast<long long>(std::floor(serial)));
    return twoDigits(d.day) + "/" + twoDigits(d.month);
}

std::optional<double> parseTime(std::string_view text)
{
    const auto f = digitFields(trim(text), ":hH", 3);
    if (!f)
        return std::nullopt;
    const int h = (*f)[0];
    const int m = f->size() > 1 ? (*f)[1] : 0;
    const int s = f->size() > 2 ? (*f)[2] : 0;
    if (h > 23 || m > 59 || s > 59)
        return std::nullopt;
    // Example: "14h30" gives (50400 + 1800) / 86400 = 0.60417 of a day.
    return (h * 3600.0 + m * 60.0 + s) / 86400.0;
}

std::string formatTime(double dayFraction)
{
    // Whole minutes; seconds are dropped (the epsilon absorbs the binary error of h:mm).
    const long long minutes = static_cast<long long>(std::floor(dayFraction * 1440.0 + 1e-6)) % 1440;
    // Example: 0.5 gives 720 minutes, so "12:00"; a full day wraps to "00:00" through the % 1440.
    return twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
}

std::vector<Person> personsFromLines(const std::vector<std::string>& lines)
{
    std::vector<Person> persons;
    // Seven lines give three persons; the third has only its name.
    for (std::size_t i = 0; i < lines.size(); i += 3) {
        Person p;
        p.name = lines[i];
        if (i + 1 < lines.size())
            p.birthDate = lines[i + 1];
        if (i + 2 < lines.size())
            p.birthTime = lines[i + 2];
        persons.push_back(std::move(p));
    }
    return persons;
}

std::vector<std::string> linesFromPersons(const std::vector<Person>& persons)
{
    std::vector<std::string> lines;
    lines.reserve(persons.size() * 3);
    for (const Person& p : persons) {
        // Each field is forced onto one line so every person stays exactly three lines.
        lines.push_back(oneLine(p.name));
        lines.push_back(oneLine(p.birthDate));
        lines.push_back(oneLine(p.birthTime));
    }
    return lines;
}

std::optional<std::vector<Person>> readPersons(const std::filesystem::path& file)
{
    const auto lines = platform::readTextLines(file);
    if (!lines)
        return std::nullopt;
    return personsFromLines(*lines);
}

bool writePersons(const std::filesystem::path& file, const std::vector<Person>& persons)
{
    return platform::writeTextLines(file, linesFromPersons(persons));
}

}  // namespace calculator
