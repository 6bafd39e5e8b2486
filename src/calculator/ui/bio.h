// "Biorythmes": a person's physical, emotional and intellectual cycles and their mean over
// 30 days around a date; persons kept in "bio.txt" beside the program.
#pragma once

#include <array>
#include <functional>

#include <QDate>

#include "shell/ui/tool_window.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace platform {
class Chart;
}

namespace calculator {

class bio : public shell::ToolWindow {
    Q_OBJECT
public:
    // `today` gives the current date (the system clock unless a test sets another).
    explicit bio(std::function<QDate()> today = {}, QWidget* parent = nullptr);

    QLineEdit* x1;  // name
    QLineEdit* x2;  // birth date
    QLineEdit* x3;  // birth time
    QLineEdit* va;  // the chart's centre date
    QScrollBar* ha;
    std::array<QComboBox*, 3> ex;  // names; hidden birth dates and times
    platform::Chart* ch1;
    QPushButton* Command1;  // draw
    QPushButton* Command5;  // save the person
    QPushButton* Command3;  // delete the chosen person
    QPushButton* Command2;  // OFF

    void draw();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadPersons();
    bool savePersons() const;
    void centreChanged(int days);
    void pick(int index);
    void savePerson();
    void deletePerson();
    long long todaySerial() const;

    std::function<QDate()> m_today;
    bool m_unreadable = false;  // bio.txt exists but could not be read: never written
};

}  // namespace calculator
