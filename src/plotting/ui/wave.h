// "Wave viewer": the thirteen header fields of a WAV file and its waveform, one channel
// squeezed into the picture's width, the first frames one per pixel, or the difference of
// two channels, with a gain bar and the list of the points' rows.
#pragma once

#include <array>
#include <memory>

#include "shell/ui/tool_window.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace platform {
class Canvas;
}

namespace plotting {

class WavFile;
struct WaveDrawing;

class wave : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit wave(QWidget* parent = nullptr);
    ~wave() override;

    void Command3_Click();  // "Ouvrir..."
    // Opens a chosen file: listing and drawing; a bad file leaves the window as it was.
    bool open_file(const QString& path);
    void DrawWave();
    void UnitDraw(long long offset);
    void DrawDifference();
    void canal_Click();
    void pg_Scroll(int value);  // the thumb being dragged

    QString wav_path;
    int channel = 0;
    double gain = 1.0;

    QListWidget* List1;
    QPlainTextEdit* r1;
    QPushButton *Command3, *Command1;
    QScrollBar* pg;
    std::array<QRadioButton*, 3> canal;
    platform::Canvas* Picture1;

private:
    void drawSegments(const WaveDrawing& d);

    std::unique_ptr<WavFile> m_wav;
};

}  // namespace plotting
