// Biorhythm cycles (physical 23 days, emotional 28, intellectual 33) over 30 days around a
// date, the persons file "bio.txt" (name, birth date, birth time: three lines a person) and
// the date and time texts the biorhythm window shows.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calculator {

inline constexpr int kBioPoints = 300;       // a point every 0.1 day
inline constexpr int kBioCentrePoint = 150;  // the centre date's point (1-based)
inline constexpr std::array<double, 3> kBioPeriodsDays{23, 28, 33};

// Point i (1..kBioPoints) lies at centre + (i - 150) / 10 days.
struct BioChart {
    // values[i - 1] = physical, emotional, intellectual, mean; none before the birth, when
    // there are no cycles yet.
    std::vector<std::optional<std::array<double, 4>>> values;
    std::vector<std::string> labels;  // "dd/mm" of each point's day
};

// `birthSerial`: day number of the birth with its time of day; `centreSerial`: the day
// number of the chart's centre date.
BioChart biorhythmChart(double birthSerial, double centreSerial);

// The time of day rounded to 4 decimals of a day.
double roundedDayFraction(double dayFraction);

// A typed date as every date box reads it (platform::readTypedDate: the day first, or
// yyyy-mm-dd; a two-digit year 00-29 is 20xx, 30-99 is 19xx). Years 100 to 9999.
std::optional<long long> parseDateSerial(std::string_view text);
std::string formatDate(long long serial);        // "dd/mm/yyyy"
std::string formatDayMonth(double serial);       // "dd/mm" of the serial's day

// Time texts "h", "h:mm" or "h:mm:ss" (also "h" or "H" between hours and minutes); the
// fraction of a day. Empty when out of range or not a time.
std::optional<double> parseTime(std::string_view text);
std::string formatTime(double dayFraction);      // "hh:mm", seconds dropped

struct Person {
    std::string name;
    std::string birthDate;
    std::string birthTime;
};

// Three lines a person; a file ending inside a person keeps that person with the missing
// fields empty, so the three lists stay aligned.
std::vector<Person> personsFromLines(const std::vector<std::string>& lines);
std::vector<std::string> linesFromPersons(const std::vector<Person>& persons);

// Empty when the file cannot be read.
std::optional<std::vector<Person>> readPersons(const std::filesystem::path& file);
// Written whole, atomically; false on failure (the old file stays).
bool writePersons(const std::filesystem::path& file, const std::vector<Person>& persons);

}  // namespace calculator
