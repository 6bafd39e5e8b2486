// "Calculs Astronomiques": apparent places of the Sun and the planets, the Moon, heliocentric
// places, an ecliptic strip chart and a sketch of Jupiter's or Saturn's moons for a date and
// time, stepped by a day or an hour or animated.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "shell/ui/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QFrame;

namespace platform {
class Canvas;
}

namespace astronomy {

class plan : public shell::ToolWindow {
    Q_OBJECT
public:
    // `now` gives the present date and time (the system clock unless a test sets another).
    explicit plan(std::function<QDateTime()> now = {}, QWidget* parent = nullptr);

    QLineEdit* dj;    // date, read day first as every date box reads it (dateText writes it)
    QLineEdit* hj;    // time of day, "hh:mm:ss"
    QLineEdit* inca;  // hours added at each animation tick
    QPushButton* Command1;  // compute
    QPushButton* Command2;  // "OFF"
    QPushButton* Command3;  // date - 1 day
    QPushButton* Command4;  // date + 1 day
    QPushButton* Command5;  // time - 1 hour
    QPushButton* Command6;  // time + 1 hour
    QPushButton* Command7;  // animation on / off
    QPushButton* Command8;  // "Équat"
    QPushButton* Command9;  // "Sat"
    std::array<QLabel*, 36> Label1{};
    std::array<QLineEdit*, 84> cg{};  // the grid (see astronomy/ephemeris_grid.h) and the Moon, 80..83
    std::array<QRadioButton*, 2> os{};  // Jupiter's or Saturn's moons
    platform::Canvas* ch1;  // ecliptic strip chart
    platform::Canvas* ch2;  // satellite sketch
    std::array<QFrame*, 4> ligne_h{};  // rules 0, 1 and 3 (2 is unused)
    QFrame* ligne_v;
    QLineEdit *zjo, *zmo, *zan, *zh, *zm, *zs;  // hidden: parts of the current instant
    QTimer* Timer1;

    // Recomputes everything from the texts of dj and hj.
    void compute_ephemeris();
    // Spreads a result line into the grid; table 1 equatorial, 2 ecliptic head, 3 heliocentric.
    void affpl(const QString& text, int table, int row);
    // Grid texts read back: "hh:mm:ss" to hours, a signed degree text to degrees.
    double h2dec(const QString& text) const;
    double d2dec(const QString& text) const;
    // The satellite sketches, drawn into ch2.
    void sat_jup();
    void sat_sat();

    // The date format of dj: the locale's short date with the year on four digits when it
    // puts the day (or the year) first, else dd/MM/yyyy.
    static QString dateFormat();
    // A date written in that format.
    static QString dateText(const QDate& date);
    // A date of dj as every date box reads it (dd/mm/yyyy, dd.mm.yyyy, dd-mm-yyyy, yyyy-mm-dd,
    // whatever the system's locale), years 1 to 9999.
    static std::optional<QDate> readDate(const QString& text);
    static std::optional<QTime> readTime(const QString& text);
    // The date of dj and the time of hj, read through their declarations.
    std::optional<QDate> typedDate() const;
    std::optional<QTime> typedTime() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void onActivated() override;
    void onUnload() override;

private:
    void resetToNow();
    void dateLostFocus();
    void timeLostFocus();
    // Moves the instant of dj and hj by `days`, tidies both boxes and recomputes; false, and
    // nothing changed, when the instant moved would leave the dates the boxes read.
    bool step(double days);
    void tick();
    void plotStrip(int body, const std::string& head);

    std::function<QDateTime()> m_now;
    bool m_shown = false;
};

}  // namespace astronomy
