// "Flags": the flags of the 246 countries beside a world map; consult a country from the list
// or the map, or play the flag quiz with its three remembered counters.
#pragma once

#include <array>
#include <functional>

#include <QPointF>

#include "shell/ui/tool_window.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace geography {

class flags : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit flags(QWidget* parent = nullptr);

    // The quiz's random source, uniform in [0, 1) (tests give their own).
    void set_random_source(std::function<double()> random) { m_random = std::move(random); }

    int num_pays = 0;  // the question in quiz mode, or the country last drawn or found on the map

    QListWidget* pays;
    std::array<QRadioButton*, 2> op;  // 0 "Jouer", 1 "Consulter"
    QLabel* fli;                      // flag of the current country
    std::array<QLabel*, 3> sc;        // answers, right answers, success rate
    QPushButton* Command1;            // draw a country
    QPushButton* Command6;            // clear the counters
    QPushButton* Command2;            // "OFF"
    QPushButton* Command3;            // "France..."
    QLabel* pl;                       // world map
    QWidget* spl;                     // red marker
    QLabel* pll;                      // name beside the marker

    // Marks row `r` on the map; in consult mode its name goes beside the marker.
    void rech_pl(int r);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void onUnload() override;

private:
    bool quizMode() const;
    void showFlag(int r);
    void drawCountry();
    void listChoice(int r);
    void mapChoice(QPointF at);
    void selectRow(int r);  // selects list position r - 1 and shows it as a list choice

    std::function<double()> m_random;
    bool m_selecting = false;
    QString m_missingTold;  // the missing picture last told, so that one choice tells it once
};

}  // namespace geography
