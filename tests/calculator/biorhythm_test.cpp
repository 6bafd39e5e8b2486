// Biorhythm chart values, date and time texts, and the persons file.
#include "calculator/biorhythm.h"

#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "platform/dates.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder per test.
class PersonsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("bio_test_" + std::to_string(rd()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir;
};

// Born on the centre day, the cycles start at 0 there; before the birth there are none, so
// the points before it have no values (not the cycles run backwards).
TEST(Biorhythm, BornOnTheCentreDayStartsAtZero)
{
    const double day = static_cast<double>(platform::dateSerial(2024, 6, 15));
    const auto chart = calculator::biorhythmChart(day, day);
    // The same day serves as both birth and centre, so the centre point falls at an age of zero;
    // the chart has 300 points and one label for each point.
    ASSERT_EQ(chart.values.size(), 300u);
    ASSERT_EQ(chart.labels.size(), 300u);
    // Points are counted from 1, so the centre point kBioCentrePoint sits at index kBioCentrePoint
    // - 1.
    ASSERT_TRUE(chart.values[calculator::kBioCentrePoint - 1].has_value());
    // Each point holds four values: physical, emotional and intellectual, then their mean, as the
    // next test reads them. At an age of zero all four are 0.
    for (double v : *chart.values[calculator::kBioCentrePoint - 1])
        EXPECT_NEAR(v, 0, 1e-12);
    // Every point before the centre lies before the birth, so it holds no value at all.
    for (int point = 1; point < calculator::kBioCentrePoint; ++point)
        EXPECT_FALSE(chart.values[static_cast<std::size_t>(point - 1)].has_value()) << point;
    EXPECT_TRUE(chart.values.back().has_value());
    // Point 1 is labelled 31/05 for a centre of 15/06, so the labels follow the centre alone and
    // not the birth.
    EXPECT_EQ(chart.labels.front(), "31/05");  // the days are labelled all the same

    // Born after the whole chart: no point has a value.
    const auto unborn = calculator::biorhythmChart(day + 100, day);
    // A birth 100 days after the centre leaves every point unborn, the last point included.
    for (const auto& v : unborn.values)
        EXPECT_FALSE(v.has_value());
}

// Birth 1 January 2000 at 12:00, centre 15 June 2024 (8932 days later); expected values
// from Python's datetime and math.sin.
TEST(Biorhythm, ChartValuesForAFixedBirthAndDay)
{
    // One expected point: its number counted from 1, the three cycle values, their mean and the
    // day label under it. For point 1, (-0.9001 + 0.3090 + 0.9511) / 3 gives 0.11998.
    struct PointCase {
        int point;
        double physical, emotional, intellectual, mean;
        const char* label;
    };
    const PointCase cases[] = {
        {1, -0.900120515941792, 0.3090169943753037, 0.9510565162950958, 0.11998433157620252, "31/05"},
        {150, 0.8878852184024318, -0.11196447610347288, -0.814575952050286, -0.012885069917109027, "15/06"},
        {151, 0.8749873476384149, -0.08963930890371301, -0.8254718969625812, -0.013374619409293076, "15/06"},
        {300, -0.13616664909625512, -0.11196447610323627, 0.6181589862205951, 0.1233426203403679, "30/06"},
    };
    // Adding 0.5 to the date serial places the birth at 12:00. The centre has no fraction.
    const double birth = platform::dateSerial(2000, 1, 1) + 0.5;
    const double centre = platform::dateSerial(2024, 6, 15);
    const auto chart = calculator::biorhythmChart(birth, centre);
    ASSERT_EQ(chart.labels.size(), 300u);
    // Points 150 and 151 share the label 15/06 but their values differ, so one point covers less
    // than a day.
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.point);
        ASSERT_TRUE(chart.values[static_cast<std::size_t>(c.point - 1)].has_value());
        const auto& v = *chart.values[static_cast<std::size_t>(c.point - 1)];
        EXPECT_NEAR(v[0], c.physical, 1e-9);
        EXPECT_NEAR(v[1], c.emotional, 1e-9);
        EXPECT_NEAR(v[2], c.intellectual, 1e-9);
        EXPECT_NEAR(v[3], c.mean, 1e-9);
        EXPECT_EQ(chart.labels[static_cast<std::size_t>(c.point - 1)], c.label);
    }
    // Ten consecutive points share a day: points 10 to 19 are 1 June.
    EXPECT_EQ(chart.labels[8], "31/05");
    // Nine points of 31/05 come first and then each day takes ten points. Index 149 (point 150) is
    // therefore 15/06 and index 299 is 30/06.
    EXPECT_EQ(chart.labels[9], "01/06");
    EXPECT_EQ(chart.labels[18], "01/06");
    EXPECT_EQ(chart.labels[19], "02/06");
}

TEST(Biorhythm, ReadsDates)
{
    struct DateCase {
        const char* text;
        int year, month, day;  // 0: not a date
    };
    // Two-digit years pivot, so 29 reads as 2029 and 30 as 1930. Dashes, dots and spaces separate
    // parts as slashes do, and the year-first form is also read. Leap days are checked against
    // their year, so 29/02/2023 and 31/04 are refused, as is year 0050.
    const DateCase cases[] = {
        {"15/06/2024", 2024, 6, 15},
        {" 1/2/1999 ", 1999, 2, 1},
        {"01-02-29", 2029, 2, 1},
        {"01.02.30", 1930, 2, 1},
        {"2024-06-15", 2024, 6, 15},
        {"29/02/2024", 2024, 2, 29},
        {"29/02/2023", 0, 0, 0},
        {"31/04/2024", 0, 0, 0},
        {"15/13/2024", 0, 0, 0},
        {"15/06", 0, 0, 0},
        {"15/06/2024/1", 0, 0, 0},
        {"15//2024", 0, 0, 0},
        {"abc", 0, 0, 0},
        {"", 0, 0, 0},
        {"1/1/0050", 0, 0, 0},
        {"15 06 2024", 2024, 6, 15},
        {"5/4/2000", 2000, 4, 5},  // the day first, as every date box reads it
        {"15/06/-2024", 0, 0, 0},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = calculator::parseDateSerial(c.text);
        if (c.year == 0) {
            EXPECT_FALSE(d.has_value());
            continue;
        }
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(*d, platform::dateSerial(c.year, c.month, c.day));
    }
    // The day and month are padded to two digits and the year to four, so 812 is written as 0812.
    EXPECT_EQ(calculator::formatDate(platform::dateSerial(2024, 6, 5)), "05/06/2024");
    EXPECT_EQ(calculator::formatDate(platform::dateSerial(812, 1, 9)), "09/01/0812");
}

TEST(Biorhythm, ReadsAndTidiesTimes)
{
    struct TimeCase {
        const char* text;
        const char* tidy;  // nullptr: not a time
    };
    // A colon or an h may split hours from minutes, and a lone hour gets 00 minutes. The values
    // 24:00 and minute 60 are refused, as are an am/pm suffix, empty text and a sign.
    const TimeCase cases[] = {
        {"14:30", "14:30"}, {"7:5", "07:05"},    {"7h05", "07:05"},  {"9", "09:00"},
        {"23:59:40", "23:59"}, {"0:00", "00:00"}, {"24:00", nullptr}, {"12:60", nullptr},
        {"12:30pm", nullptr}, {"", nullptr},      {"-1:00", nullptr},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto t = calculator::parseTime(c.text);
        if (!c.tidy) {
            EXPECT_FALSE(t.has_value());
            continue;
        }
        ASSERT_TRUE(t.has_value());
        const std::string tidy = calculator::formatTime(*t);
        // Seconds are dropped, never carried: 23:59:40 stays in its minute.
        EXPECT_EQ(tidy, c.tidy);
    }
    // A time becomes a fraction of a day. 06:00 is 6/24 = 0.25, and 00:01 is 1/1440 ≈ 0.000694,
    // which comes back rounded to 0.0007.
    EXPECT_DOUBLE_EQ(calculator::roundedDayFraction(*calculator::parseTime("06:00")), 0.25);
    EXPECT_DOUBLE_EQ(calculator::roundedDayFraction(*calculator::parseTime("00:01")), 0.0007);
}

TEST(Biorhythm, FileEndingInsideAPersonIsPadded)
{
    // Persons are read three lines at a time: name, birth date and birth time. Here the date and
    // time lines for Bruno are missing.
    const std::vector<std::string> lines = {"Anne", "12/03/1980", "08:15", "Bruno"};
    const auto persons = calculator::personsFromLines(lines);
    ASSERT_EQ(persons.size(), 2u);
    EXPECT_EQ(persons[0].birthTime, "08:15");
    EXPECT_EQ(persons[1].name, "Bruno");
    EXPECT_EQ(persons[1].birthDate, "");
    EXPECT_EQ(persons[1].birthTime, "");
    // Written back as whole persons.
    const auto out = calculator::linesFromPersons(persons);
    // Each person writes all three of its lines back, so Bruno gains two empty lines.
    EXPECT_EQ(out, (std::vector<std::string>{"Anne", "12/03/1980", "08:15", "Bruno", "", ""}));
}

TEST_F(PersonsFileTest, WritesWholePersonsAndReadsThemBack)
{
    const fs::path file = m_dir / "bio.txt";
    const std::vector<calculator::Person> persons = {
        {"Zoé Ñúñez", "01/01/2000", "12:00"},
        {"Line\nbreak", "02/02/2002", ""},
    };
    ASSERT_TRUE(calculator::writePersons(file, persons));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Lines end in CR LF and a line break inside a name is written as a space. An empty time still
    // takes its own line.
    EXPECT_EQ(bytes, "Zoé Ñúñez\r\n01/01/2000\r\n12:00\r\nLine break\r\n02/02/2002\r\n\r\n");
    const auto back = calculator::readPersons(file);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].name, "Zoé Ñúñez");
    EXPECT_EQ((*back)[1].name, "Line break");
    EXPECT_EQ((*back)[1].birthDate, "02/02/2002");
    // A file that does not exist reads as no value, not as an empty list of persons.
    EXPECT_FALSE(calculator::readPersons(m_dir / "missing.txt").has_value());
}

}  // namespace
