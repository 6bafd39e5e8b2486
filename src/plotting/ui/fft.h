// "Fourier Transform": a signal of 1025 points (test signal, drawn with the mouse, a
// 13-coefficient Fourier series, or the first samples of a WAV file) and its discrete
// Fourier transform by direct summation, real part in black and imaginary part in red.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "plotting/fourier_signal.h"
#include "shell/ui/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace platform {
class Canvas;
}

namespace plotting {

class fft : public shell::ToolWindow {
    Q_OBJECT
public:
    static constexpr int W = kSignalWidth;

    explicit fft(QWidget* parent = nullptr);

    // Rebuilds the signal from the thirteen coefficients and redraws it.
    void fourt();
    void Command2_Click();  // "Signal test"
    void Command3_Click();  // "Ouvrir..."
    // The WAV source once a file is chosen; a bad file leaves the window as it was.
    bool open_file(const QString& path);
    void Command1_Click();  // "Spectre"
    void Command5_Click();  // "+"
    void Command6_Click();  // "-"
    void Command4_Click();  // "Alea"
    void redrawSignal();
    void drawSpectrum(int n);

    std::vector<double> signal;
    Spectrum spectrum;
    double spec_max = 0, spec_min = 0;
    int spec_width = W;

    platform::Canvas *Picture1, *Picture2;
    QLabel *Label1, *Label2;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6;
    std::array<QScrollBar*, 7> ha{};
    std::array<QScrollBar*, 7> hb{};  // hb[0] does not exist
    std::array<QLineEdit*, 7> va{};
    std::array<QLineEdit*, 7> vb{};   // vb[0] does not exist

private:
    void mouseMoved(int buttons, double x, double y);
    // The signal changed: the spectrum shown, of the signal before, goes with its scale.
    void forgetSpectrum();
    bool m_spectrumShown = false;  // the spectrum arrays belong to the signal shown

    std::mt19937 m_random;
};

}  // namespace plotting
