// The main window's dates page (page 13: date analysis, week numbers, calendar converter,
// date-time arithmetic) and time page (page 30: sums and differences of durations).
#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include <QObject>

#include "calculator/calendars.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace shell {
class Calculator;
}

namespace calculator {

class CalendarPages : public QObject {
    Q_OBJECT
public:
    explicit CalendarPages(shell::Calculator& calc);

    // The main window's load: the day and month lists, on the converter's stored day or today.
    void load();
    // Before the main window's boxes are stored: the converter's day and month are kept too.
    void unload();

    // Week number of a day number; 0 stands for today and is replaced by it.
    int NoSem(long long& une_date) const;
    // First day of a week; a year 0 is replaced by the current year.
    std::optional<long long> lsaq(int semaine, int& an) const;

    // Handlers, named after the controls they answer.
    void Command1_Click();   // date analysis
    void Command46_Click();  // week number to date
    void Image5_Click();     // + 267 days
    void d_DblClick();       // today's date
    void ccok_Click();       // conversion
    void ccmoins_Click();    // one day forward
    void ccplus_Click();     // one day back
    void stepConverter(int days);
    void cdo_Click();        // switch + / -
    void zchc_Click();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Controls (member name = objectName).
    QLineEdit* d = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* jr = nullptr;
    QLineEdit* wn = nullptr;
    QLineEdit* wa = nullptr;
    QPushButton* Command46 = nullptr;
    std::array<QLabel*, 8> lu{};
    QToolButton* Image5 = nullptr;
    QComboBox* ccj = nullptr;
    QComboBox* ccm = nullptr;
    QLineEdit* cca = nullptr;
    QLineEdit* ccdg = nullptr;
    QLineEdit* ccdj = nullptr;
    QLineEdit* ccdr = nullptr;
    QPushButton* ccok = nullptr;
    QToolButton* ccmoins = nullptr;
    QToolButton* ccplus = nullptr;
    QLineEdit* cd1 = nullptr;
    QLineEdit* cd2 = nullptr;
    QLabel* cdo = nullptr;
    QLineEdit* cdr = nullptr;
    std::array<QLineEdit*, 9> zch{};
    QPushButton* zchc = nullptr;

private:
    // The analysis of a date: weekday and Moon, and the boxes the program writes for it (the
    // date box, the week and year boxes), or nothing more when one of them refuses its value.
    void analyse(const Ymd& date, bool writeDate, bool writeWeekAndYear);
    // jr: the weekday of the date in d.
    void weekdayOfDate();
    void clearDateAnalysis(std::initializer_list<QLineEdit*> more);
    void buildDatesPage(QWidget* page);
    void buildTimePage(QWidget* page);
    // Paints the three result boxes neutral and marks the box of `mark`, if any.
    void paintMark(std::optional<Calendar> mark);
    void convert(int depth);
    bool setEntry(const ConverterEntry& entry);  // false when the year is no year of the converter
    void dateTimeResult();
    void durationResult();
    void normalForm();
    // The duration in hours of the boxes from `first` (0 or 3); empty when one is refused.
    std::optional<double> duration(int first) const;

    shell::Calculator& m_calc;
    std::optional<Calendar> m_mark;  // the calendar the last entry was read in
    bool m_writingDurations = false;
};

// Adds the two pages to the main window (once).
void register_calendar_pages();

}  // namespace calculator
