// The controls that the fractal window and its 3-D view share: range and sequence boxes,
// "Alea", the colour schemes, the iteration slider, the Lyapunov button with its Stop box in
// its place, the defaults button and the progress label; with the double-click random word,
// the focus selection and the reading of the parameters.
#pragma once

#include <array>
#include <random>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "plotting/lyapunov.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

namespace plotting {

class LyapunovPanel : public QObject {
    Q_OBJECT
public:
    // `boxes` text boxes txt(0) .. txt(boxes - 1) on `panel`: 7 in the fractal window (two for
    // the Julia parameter), 5 in the 3-D view.
    LyapunovPanel(QWidget* panel, int boxes);

    std::vector<QLineEdit*> txt;
    QPushButton* Command3;  // the Lyapunov computation
    QPushButton* Command5;  // default ranges 3 to 4
    QCheckBox* crgb;        // "Alea"
    QCheckBox* stp;         // "Stop", shown in place of Command3 while computing
    std::array<QRadioButton*, 4> oc{};
    QSlider* fmxi;  // 5..200, 20
    QLabel* fmxiLabel;
    std::array<QLabel*, 2> between{};  // "< a < ", "< b < "
    QLabel* linc;

    std::mt19937 rng;
    void seed();  // from the clock

    int scheme() const;  // the chosen oc, 0..3
    Iterations iterations() const;

    // Double-click on a text box: only txt(4) acts, with a random word of 2 to 11 letters.
    void sequence_aleatoire(int index);
    void Command5_Click();
    void emptyBoxes();

    // The parameters of a computation: random with "Alea", shown in txt(0) .. txt(4); else the
    // boxes as typed (an empty bound 0), empty when a bound is not a number, a range runs
    // downwards or the sequence is not a word of a and b.
    struct Parameters {
        LyapunovRanges ranges;
        std::string word;
    };
    std::optional<Parameters> parameters();

    // Command3 hidden and Stop shown while running; the reverse, Stop unticked, at the end.
    void setRunning(bool running);
    // Shows the whole percentage when it changed; -1 empties the label.
    void showPercent(int percent);

    // A sequence the picture takes: the letters a and b, blanks around them.
    static bool isSequenceWord(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void declareBoxes();

    int m_percent = -1;
};

}  // namespace plotting
