// Week numbers, Moon phases, Julian and Gregorian dates and the Republican calendar.
#include "calculator/calendars.h"

#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "astronomy/vsop.h"
#include "support/reference_tool.h"
#include "platform/textfile.h"
#include "shell/start_data.h"

namespace {

using calculator::Calendar;
using calculator::Ymd;

// Turns a Gregorian year, month and day into the day serial that moonPhase, NoSem and the
// Republican converters take, so each case can be written as a plain date.
long long serial(int y, int m, int d) { return calculator::serialFromGregorian({y, m, d}); }

TEST(Calendars, MoonPhaseFromTheNewMoonOf1998)
{
    struct Case {
        const char* what;
        Ymd date;
        int phase;
    };
    // Phases come out as 0 for a new moon, 2 for a first quarter and 4 for a full moon, and a
    // result wraps at 8. So 25 February 1998, the eve of a new moon, rounds up to 8 and must come
    // back as 0.
    const Case cases[] = {
        {"26 February 1998, new moon", {1998, 2, 26}, 0},
        {"13 March 1998, full moon", {1998, 3, 13}, 4},
        {"25 January 2024, full moon", {2024, 1, 25}, 4},
        {"11 January 2024, new moon", {2024, 1, 11}, 0},
        {"18 January 2024, first quarter", {2024, 1, 18}, 2},
        {"25 February 1998, rounds up to 8, which is 0", {1998, 2, 25}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(calculator::moonPhase(calculator::serialFromGregorian(c.date)), c.phase);
    }
}

TEST(Calendars, WeekNumbersStartOnMondayWithWeekOneHoldingFirstJanuary)
{
    struct Case {
        const char* what;
        Ymd date;
        int week;
    };
    // Week 1 is the week holding 1 January, even when it has a single day. 2012 opened on a
    // Sunday, so 1 January alone is week 1 and Monday 2 January is already week 2. That pushes 31
    // December 2012 to week 54. The 2021 case shows the count is not ISO's.
    const Case cases[] = {
        {"Monday 1 January 2024", {2024, 1, 1}, 1},
        {"Sunday 7 January 2024", {2024, 1, 7}, 1},
        {"Monday 8 January 2024", {2024, 1, 8}, 2},
        {"Sunday 1 January 2012", {2012, 1, 1}, 1},
        {"Monday 2 January 2012", {2012, 1, 2}, 2},
        {"Monday 31 December 2012, week 54", {2012, 12, 31}, 54},
        {"Friday 1 January 2021 (ISO week 53)", {2021, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(calculator::NoSem(calculator::serialFromGregorian(c.date)), c.week);
    }
}

// GNU date's %W counts Monday weeks from the first Monday (days before it are week 0), so
// the week here is %W of the day - %W of 1 January + 1.
TEST(Calendars, WeekNumbersAgreeWithGnuDate)
{
    // The test is skipped unless reftool finds the date program.
    SKIP_IF_ABSENT(reftool::absentProgram("date", "coreutils"));
    const std::string path = ::testing::TempDir() + "weeks.txt";
    std::vector<Ymd> days;
    {
        std::ofstream out(path);
        // Days 1 to 8 cover every weekday at the start of each month, and so every week change
        // there; 15, 28 and 31 add the middle and end of each month over 46 years.
        for (int y = 1995; y <= 2040; ++y)
            for (int m = 1; m <= 12; ++m)
                for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 15, 28, 31}) {
                    // A day that does not exist, such as 31 April, comes back from the serial
                    // round trip as another date. It is skipped, so only real days reach both the
                    // file and days.
                    if (calculator::formatDate(calculator::gregorianFromSerial(serial(y, m, d))) !=
                        calculator::formatDate({y, m, d}))
                        continue;  // 31 of a short month
                    days.push_back({y, m, d});
                    // Each day is followed by 1 January of its year, so date prints two numbers
                    // per day in that order. The pair for days[i] sits at weeks[2i] and
                    // weeks[2i+1].
                    out << y << "-" << m << "-" << d << "\n" << y << "-1-1\n";
                }
    }
    // LC_ALL=C fixes the locale date runs in; -f reads one date per line from the file and +%W
    // prints its Monday-based week number.
    const auto printed = reftool::run("LC_ALL=C date -f " + path + " +%W");
    ASSERT_TRUE(printed.has_value());
    std::istringstream in(*printed);
    std::vector<int> weeks;
    for (int w; in >> w;)
        weeks.push_back(w);
    // Exactly two numbers per day, or a short or garbled output would pair the wrong weeks below.
    ASSERT_EQ(weeks.size(), 2 * days.size());
    for (std::size_t i = 0; i < days.size(); ++i) {
        const Ymd& day = days[i];
        SCOPED_TRACE(calculator::formatDate(day));
        // Worked: in 2012, Sunday 1 January has %W 0 and Monday 2 January has %W 1, so the
        // expected week is 1 - 0 + 1 = 2, the same as the case in the test above.
        EXPECT_EQ(calculator::NoSem(serial(day.year, day.month, day.day)), weeks[2 * i] - weeks[2 * i + 1] + 1);
    }
}

TEST(Calendars, FirstDayOfAWeek)
{
    struct Case {
        const char* what;
        int week, year;
        std::optional<Ymd> first;
    };
    // lsaq gives the serial of a week's first day: 1 January for week 1 whatever its weekday, a
    // Monday for later weeks. Worked: 2012's week 2 opens on 2 January, so week 53 opens 51 weeks,
    // or 357 days, later, on 24 December. Weeks 0 and 54 and year 0 give no day.
    const Case cases[] = {
        {"week 1 of 2024", 1, 2024, Ymd{2024, 1, 1}},
        {"week 1 of 2012 (a Sunday)", 1, 2012, Ymd{2012, 1, 1}},
        {"week 2 of 2012 opens on Monday", 2, 2012, Ymd{2012, 1, 2}},
        {"week 53 of 2012", 53, 2012, Ymd{2012, 12, 24}},
        {"week 53 of 2024", 53, 2024, Ymd{2024, 12, 30}},
        {"week 54 is refused", 54, 2012, std::nullopt},
        {"week 0 is refused", 0, 2024, std::nullopt},
        {"week 53 of 2021", 53, 2021, Ymd{2021, 12, 27}},
        {"week 53 of 2023 (1 January a Sunday)", 53, 2023, Ymd{2023, 12, 25}},
        {"year 0 is refused", 1, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto day = calculator::lsaq(c.week, c.year);
        ASSERT_EQ(day.has_value(), c.first.has_value());
        if (day) {
            EXPECT_EQ(calculator::gregorianFromSerial(*day), *c.first);
        }
    }
}

TEST(Calendars, ReadsDatesInTheirCalendar)
{
    struct Case {
        const char* text;
        bool julian;
        std::optional<Ymd> date;
    };
    // In the day-first forms the day comes before the month ("12/13/2024" has no month 13), and
    // the separator may be a slash, dash or dot. Blanks around the text are dropped. A short year
    // lands in the 1900s or 2000s ("24" is 2024, "95" is 1995, "0" is 2000). The julian flag
    // applies Julian leap years, so 29 February 1500 exists only with it.
    const Case cases[] = {
        {"25/12/2024", false, Ymd{2024, 12, 25}},
        {" 1/1/24 ", false, Ymd{2024, 1, 1}},
        {"1-3-95", false, Ymd{1995, 3, 1}},
        {"29/02/1500", false, std::nullopt},
        {"29/02/1500", true, Ymd{1500, 2, 29}},
        {"31/04/2023", false, std::nullopt},
        {"29/02/2000", false, Ymd{2000, 2, 29}},
        {"12/13/2024", false, std::nullopt},
        {"abc", false, std::nullopt},
        {"", false, std::nullopt},
        {"1/1/2024 10:00", false, std::nullopt},
        {"1/1/0", false, Ymd{2000, 1, 1}},
        {"1/1/10000", false, std::nullopt},
        {"2024-12-25", false, Ymd{2024, 12, 25}},  // every form a date box reads
        {"25.12.2024", false, Ymd{2024, 12, 25}},
        {"25-12-2024", false, Ymd{2024, 12, 25}},
        {"15/03/-0044", false, std::nullopt},  // the analysed date keeps to years 1 to 9999
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(calculator::parseDate(c.text, c.julian), c.date);
    }
}

TEST(Calendars, ConvertsCivilEntriesBetweenJulianAndGregorian)
{
    struct Case {
        const char* what;
        calculator::ConverterEntry entry;  // year, month index, day index
        Calendar entered;
        const char* gregorian;
        const char* julian;
    };
    // Indices are zero-based, so {1582, 9, 3} is 4 October 1582. Dates up to that day are taken as
    // Julian and those from 15 October as Gregorian. Both renderings come back as dd/mm/yyyy with
    // a signed four-digit year. Indices past the ends roll over: day index 30 of April is 1 May,
    // month index -1 is December of the year before, and day index -1 is the last day of the month
    // before.
    const Case cases[] = {
        {"4 October 1582 is Julian", {1582, 9, 3}, Calendar::Julian, "14/10/1582", "04/10/1582"},
        {"15 October 1582 is Gregorian", {1582, 9, 14}, Calendar::Gregorian, "15/10/1582", "05/10/1582"},
        {"1 January 2024", {2024, 0, 0}, Calendar::Gregorian, "01/01/2024", "19/12/2023"},
        {"Julian 1 January 1000", {1000, 0, 0}, Calendar::Julian, "06/01/1000", "01/01/1000"},
        {"Julian 1 June 1400", {1400, 5, 0}, Calendar::Julian, "10/06/1400", "01/06/1400"},
        {"Julian 10 February 1500", {1500, 1, 9}, Calendar::Julian, "19/02/1500", "10/02/1500"},
        {"Julian 29 February 1500 exists", {1500, 1, 28}, Calendar::Julian, "10/03/1500", "29/02/1500"},
        {"Gregorian 11 March 1700 is Julian 29 February", {1700, 2, 10}, Calendar::Gregorian, "11/03/1700", "29/02/1700"},
        {"Gregorian 1 March 1700", {1700, 2, 0}, Calendar::Gregorian, "01/03/1700", "19/02/1700"},
        {"Gregorian 28 February 1900", {1900, 1, 27}, Calendar::Gregorian, "28/02/1900", "16/02/1900"},
        {"Gregorian 1 March 1900", {1900, 2, 0}, Calendar::Gregorian, "01/03/1900", "17/02/1900"},
        {"Gregorian 1 March 2000", {2000, 2, 0}, Calendar::Gregorian, "01/03/2000", "17/02/2000"},
        {"31 April rolls into May", {2023, 3, 30}, Calendar::Gregorian, "01/05/2023", "18/04/2023"},
        {"no month chosen: December of the year before", {2024, -1, 14}, Calendar::Gregorian, "15/12/2023", "02/12/2023"},
        {"no day chosen: the last day of the month before", {2024, 2, -1}, Calendar::Gregorian, "29/02/2024", "16/02/2024"},
        // Every year of the Julian calendar, counted as astronomers do (year 0 is 1 BC).
        {"Julian 15 March -44", {-44, 2, 14}, Calendar::Julian, "13/03/-0044", "15/03/-0044"},
        {"Julian 1 January 0", {0, 0, 0}, Calendar::Julian, "30/12/-0001", "01/01/0000"},
        {"Julian 1 January 1", {1, 0, 0}, Calendar::Julian, "30/12/0000", "01/01/0001"},
        {"Julian 1 March -9998", {-9998, 2, 0}, Calendar::Julian, "14/12/-9999", "01/03/-9998"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every entry here is a valid date, and the fields below are read from the result.
        const auto conv = calculator::convertCivil(c.entry);
        ASSERT_TRUE(conv.has_value());
        EXPECT_EQ(conv->entered, c.entered);
        EXPECT_EQ(conv->gregorian, c.gregorian);
        EXPECT_EQ(conv->julian, c.julian);
    }
    // Beyond the years -9999 to 9999 in either calendar.
    EXPECT_FALSE(calculator::convertCivil({-9999, 0, 0}).has_value());
    EXPECT_FALSE(calculator::convertCivil({10000, 0, 0}).has_value());
}

TEST(Calendars, DayStepsMoveByWholeDaysAcrossTheReform)
{
    struct Case {
        const char* what;
        const char* text;
        Calendar calendar;
        int days;
        std::optional<calculator::ConverterEntry> entry;
    };
    // stepEntry reads the text in the given calendar, moves by whole days and returns the
    // converter entry of the day reached. Stepping off Julian 4 October 1582 therefore lands on 15
    // October (indices 9, 14), with no gap days between. Empty text and a result past 9999 give
    // nothing. Years count astronomically, so the day before Julian 1 January -44 is 31 December
    // -45.
    const Case cases[] = {
        {"Julian 4 October 1582 + 1", "04/10/1582", Calendar::Julian, 1, calculator::ConverterEntry{1582, 9, 14}},
        {"Gregorian 15 October 1582 - 1", "15/10/1582", Calendar::Gregorian, -1, calculator::ConverterEntry{1582, 9, 3}},
        {"Julian 1 March 1500 - 1", "01/03/1500", Calendar::Julian, -1, calculator::ConverterEntry{1500, 1, 28}},
        {"Gregorian 1 March 2024 - 1", "01/03/2024", Calendar::Gregorian, -1, calculator::ConverterEntry{2024, 1, 28}},
        {"Gregorian 31 December 2024 + 1", "31/12/2024", Calendar::Gregorian, 1, calculator::ConverterEntry{2025, 0, 0}},
        {"empty box", "", Calendar::Gregorian, 1, std::nullopt},
        // Years of either sign, as the converter writes them.
        {"Julian 15 March -44 - 1", "15/03/-0044", Calendar::Julian, -1, calculator::ConverterEntry{-44, 2, 13}},
        {"Julian 1 January -44 - 1", "01/01/-0044", Calendar::Julian, -1, calculator::ConverterEntry{-45, 11, 30}},
        {"Gregorian 30 December -1 + 2", "30/12/-0001", Calendar::Gregorian, 2, calculator::ConverterEntry{0, 0, 2}},
        {"past the year box's years", "31/12/9999", Calendar::Gregorian, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto e = calculator::stepEntry(c.text, c.calendar, c.days);
        ASSERT_EQ(e.has_value(), c.entry.has_value());
        if (e) {
            EXPECT_EQ(e->year, c.entry->year);
            EXPECT_EQ(e->monthIndex, c.entry->monthIndex);
            EXPECT_EQ(e->dayIndex, c.entry->dayIndex);
        }
    }
    // 5 to 14 October 1582 never were a day of the mixed calendar: the converter refuses them,
    // with the days around them still read.
    for (int day = 5; day <= 14; ++day) {
        SCOPED_TRACE(day);
        // The day index is the day minus 1.
        EXPECT_FALSE(calculator::convertCivil({1582, 9, day - 1}));
    }
    // September has 30 days, so day index 34 lands 5 days past its end, on 5 October.
    EXPECT_FALSE(calculator::convertCivil({1582, 8, 34}));  // 35 September rolls into the gap
    // The days on either side of the gap are still accepted, each in its own calendar.
    EXPECT_EQ(calculator::convertCivil({1582, 9, 3})->entered, Calendar::Julian);
    EXPECT_EQ(calculator::convertCivil({1582, 9, 14})->entered, Calendar::Gregorian);
}

// Julian dates against python3-convertdate: 26 February to 2 March and 15 October of every
// year from 1000 to 2100, and 20 February to 9 March of the centurial years.
TEST(Calendars, JulianDatesAgreeWithConvertdate)
{
    SKIP_IF_ABSENT(reftool::absentPython({"convertdate"}, "python3-convertdate"));
    // Each printed line holds a day's Gregorian year, month and day followed by its Julian ones.
    // Every year is sampled around the end of February, where a leap day can fall. The centurial
    // years get a wider window, because only there do the Julian and Gregorian leap rules
    // disagree.
    const auto printed = reftool::run(std::string(reftool::kPython) + " -c \""
        "from convertdate import julian, gregorian\n"
        "for y in range(1000, 2101):\n"
        "  for jd in list(range(int(gregorian.to_jd(y,2,26)), int(gregorian.to_jd(y,3,3)))) + [int(gregorian.to_jd(y,10,15))]:\n"
        "    g = gregorian.from_jd(jd + 0.5); j = julian.from_jd(jd + 0.5)\n"
        "    print(*g, *j)\n"
        "for y in range(1000, 2101, 100):\n"
        "  for jd in range(int(gregorian.to_jd(y,2,20)), int(gregorian.to_jd(y,3,10))):\n"
        "    g = gregorian.from_jd(jd + 0.5); j = julian.from_jd(jd + 0.5)\n"
        "    print(*g, *j)\n"
        "\"");
    ASSERT_TRUE(printed);
    std::istringstream in(*printed);
    int rows = 0;
    // Each row goes through the Julian Day Number both ways: Gregorian to JDN, JDN to Julian,
    // Julian back to JDN and JDN back to Gregorian.
    for (Ymd g, j; in >> g.year >> g.month >> g.day >> j.year >> j.month >> j.day; ++rows) {
        SCOPED_TRACE(calculator::formatDate(g));
        const long long jdn = calculator::jdnFromGregorian(g.year, g.month, g.day);
        EXPECT_EQ(calculator::julianFromJdn(jdn), j);
        EXPECT_EQ(calculator::jdnFromJulian(j.year, j.month, j.day), jdn);
        EXPECT_EQ(calculator::gregorianFromJdn(jdn), g);
    }
    // A floor on the rows read, so a script that printed nothing or stopped early fails instead of
    // passing on an empty loop.
    EXPECT_GT(rows, 6500);
}

// Earth's longitude from the shipped "plan.txt", the way the page computes it, memoised per day.
class EarthFromPlan {
public:
    // Reads plan.txt from TOOLBOX_DATA_DIR and builds the series from its parsed table. If the
    // file cannot be read, the series stays default-built and loaded() reports false, which each
    // test asserts before going on.
    EarthFromPlan()
    {
        const auto lines = platform::readTextLines(std::filesystem::path(TOOLBOX_DATA_DIR) / "plan.txt");
        if (lines)
            m_series = astronomy::VsopSeries(shell::parseVsopTable(*lines));
    }
    // Only Earth's series is used, so this checks that the table loaded with it.
    bool loaded() const { return m_series.has(astronomy::Body::Earth); }
    // The returned function captures this, so it reads and fills this object's cache and must not
    // outlive the object. Every function it returns shares that one cache.
    calculator::EarthLongitude longitude()
    {
        return [this, earth = calculator::earthLongitudeFrom(m_series)](long long day) -> std::optional<double> {
            if (const auto it = m_cache.find(day); it != m_cache.end())
                return it->second;
            // The result is stored even when it is empty, so a day whose longitude failed is not
            // computed again.
            return m_cache[day] = earth(day);
        };
    }

private:
    astronomy::VsopSeries m_series;
    // Longitudes by day serial, kept because the equinox searches ask about the same days many
    // times across the conversions of a test.
    std::map<long long, std::optional<double>> m_cache;
};

TEST(Republican, FirstDayOfYearOne)
{
    EarthFromPlan earth;
    ASSERT_TRUE(earth.loaded()) << "data/plan.txt not found";
    // 22 September 1792 must be 1 Vendémiaire of year I: day 1, month 1, year 1.
    const auto r = calculator::republicanFromSerial(serial(1792, 9, 22), earth.longitude());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->day, 1);
    EXPECT_EQ(r->month, 1);
    EXPECT_EQ(r->year, 1);
    // serialFromRepublican takes the month shifted by 11 and the day zero-based, so month 1, day 1
    // of year 1 is passed as 12 and 0. The later tests apply the same shift with rm + 11 and rd -
    // 1.
    const auto back = calculator::serialFromRepublican(1, 12, 0, earth.longitude());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(calculator::gregorianFromSerial(*back), (Ymd{1792, 9, 22}));
}

// Republican years I to XIV (22 September 1792 to 22 September 1806): the 1st, 15th and 30th
// of every month and the five Sans-Culottides, against python3-convertdate, both ways.
TEST(Republican, AgreesWithConvertdateFrom1792To1805)
{
    EarthFromPlan earth;
    ASSERT_TRUE(earth.loaded()) << "data/plan.txt not found";
    SKIP_IF_ABSENT(reftool::absentPython({"convertdate"}, "python3-convertdate"));
    // The script prints a Gregorian date followed by the Republican year, month and day it stands
    // for. Month 13 holds the five Sans-Culottides; the other months are sampled on days 1, 15 and
    // 30.
    const auto printed = reftool::run(std::string(reftool::kPython) + " -c \""
        "from convertdate import french_republican as fr, gregorian\n"
        "for y in range(1, 15):\n"
        "  for m in range(1, 14):\n"
        "    for d in ((1, 2, 3, 4, 5) if m == 13 else (1, 15, 30)):\n"
        "      print(*gregorian.from_jd(fr.to_jd(y, m, d)), y, m, d)\n"
        "\"");
    ASSERT_TRUE(printed);
    // One longitude function for the whole loop, so its cache lasts across rows.
    const auto longitude = earth.longitude();
    std::istringstream in(*printed);
    int rows = 0;
    for (int gy, gm, gd, ry, rm, rd; in >> gy >> gm >> gd >> ry >> rm >> rd; ++rows) {
        SCOPED_TRACE(calculator::formatDate({gy, gm, gd}));
        const auto r = calculator::republicanFromSerial(serial(gy, gm, gd), longitude);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->year, ry);
        EXPECT_EQ(r->month, rm);
        EXPECT_EQ(r->day, rd);
        // Each Republican date goes back to the same serial, with the month shifted by 11 and the
        // day made zero-based.
        const auto back = calculator::serialFromRepublican(ry, rm + 11, rd - 1, longitude);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, serial(gy, gm, gd));
    }
    // Worked: 12 months of 3 days plus 5 Sans-Culottides make 41 rows a year, 574 over 14 years.
    EXPECT_EQ(rows, 14 * (12 * 3 + 5));
}

// Years 200 to 2100 against python3-convertdate's equinox method, each day entered as the page
// takes it (Julian up to 4 October 1582, Gregorian after): 1 Vendémiaire of every year, which
// pins each equinox to its day, and days spread over a few years, also converted back.
TEST(Republican, AgreesWithConvertdateFrom200To2100)
{
    EarthFromPlan earth;
    ASSERT_TRUE(earth.loaded()) << "data/plan.txt not found";
    SKIP_IF_ABSENT(reftool::absentPython({"convertdate"}, "python3-convertdate"));
    // For each Gregorian year y, the script starts from 1 Vendémiaire of Republican year y - 1791.
    // It prints that day's Julian Day Number, its Julian, Gregorian and Republican dates, and
    // whether it is an offset day. Years divisible by 300, and 1582, also get ten offsets from 1
    // to 364 days.
    const auto printed = reftool::run(std::string(reftool::kPython) + " -c \""
        "import functools\n"
        "from convertdate import french_republican as fr, gregorian, julian\n"
        "class CachedSun:\n"  // each equinox computed once
        "  get_equinox_solstice = staticmethod(functools.lru_cache(None)(fr.Sun.get_equinox_solstice))\n"
        "fr.Sun = CachedSun\n"
        "for y in range(200, 2101):\n"
        "  start = fr.to_jd(y - 1791, 1, 1)\n"
        "  for k in ((0, 1, 29, 30, 95, 180, 181, 270, 359, 360, 364) if y % 300 == 0 or y == 1582 else (0,)):\n"
        "    jd = start + k\n"
        "    print(int(jd + 0.5), *julian.from_jd(jd), *gregorian.from_jd(jd), *fr.from_jd(jd), int(k > 0))\n"
        "\"");
    ASSERT_TRUE(printed);
    const auto longitude = earth.longitude();
    std::istringstream in(*printed);
    int rows = 0;
    long long jdn;
    Ymd j, g;
    int ry, rm, rd, back;
    for (; in >> jdn >> j.year >> j.month >> j.day >> g.year >> g.month >> g.day >> ry >> rm >> rd >> back; ++rows) {
        // Days up to kLastJulianJdn are entered as Julian dates and later ones as Gregorian.
        const bool julianEntry = jdn <= calculator::kLastJulianJdn;
        const Ymd entered = julianEntry ? j : g;
        SCOPED_TRACE(testing::Message() << (julianEntry ? "Julian " : "Gregorian ") << calculator::formatDate(entered));
        // Going through entryFromYmd and convertCivil also checks that the converter picks the
        // calendar the date was entered in and reaches the same day.
        const auto civil = calculator::convertCivil(calculator::entryFromYmd(entered));
        ASSERT_TRUE(civil.has_value());
        EXPECT_EQ(civil->entered, julianEntry ? Calendar::Julian : Calendar::Gregorian);
        EXPECT_EQ(civil->gregorian, calculator::formatDate(g));
        // The serial counts days from kDayZeroJdn, so it is the JDN minus that constant.
        EXPECT_EQ(civil->serial, jdn - calculator::kDayZeroJdn);
        const auto r = calculator::republicanFromSerial(civil->serial, longitude);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->year, ry);
        EXPECT_EQ(r->month, rm);
        EXPECT_EQ(r->day, rd);
        // Converted back for every offset row and, among the 1 Vendémiaire rows, only for
        // Republican years divisible by 25.
        if (back || ry % 25 == 0) {
            const auto day = calculator::serialFromRepublican(ry, rm + 11, rd - 1, longitude);
            ASSERT_TRUE(day.has_value());
            EXPECT_EQ(*day, civil->serial);
        }
    }
    // Worked: one 1 Vendémiaire row for each year from 200 to 2100 makes 1901 rows. The 8 years
    // with offsets (300, 600, 900, 1200, 1500, 1800, 2100 and 1582) add 10 rows each.
    EXPECT_EQ(rows, 1901 + 8 * 10);
}

TEST(Republican, WithoutLongitudesThereIsNoDate)
{
    // A longitude source that never answers: both conversions need it to find an equinox, so
    // neither yields a date.
    const calculator::EarthLongitude none = [](long long) { return std::optional<double>(); };
    EXPECT_FALSE(calculator::republicanFromSerial(serial(1800, 1, 1), none).has_value());
    EXPECT_FALSE(calculator::serialFromRepublican(8, 12, 0, none).has_value());
}

TEST(Republican, EquinoxSearchesAreBounded)
{
    // A longitude that never wraps: both searches give up after about 400 days.
    int calls = 0;
    // Returns the day serial itself as the longitude, so the value only rises and never wraps
    // back. calls is captured by reference to count how often the searches ask.
    const calculator::EarthLongitude growing = [&calls](long long day) {
        ++calls;
        return std::optional<double>(static_cast<double>(day));
    };
    EXPECT_FALSE(calculator::republicanFromSerial(serial(1800, 1, 1), growing).has_value());
    // The bound allows two searches of kEquinoxSearchDays days each plus a few extra calls.
    EXPECT_LE(calls, 2 * calculator::kEquinoxSearchDays + 4);
    // Reset so the second bound counts serialFromRepublican's calls alone.
    calls = 0;
    EXPECT_FALSE(calculator::serialFromRepublican(8, 12, 0, growing).has_value());
    EXPECT_LE(calls, 2 * calculator::kEquinoxSearchDays + 4);
}

}  // namespace
