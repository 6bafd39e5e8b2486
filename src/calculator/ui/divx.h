// "Divx Bitrate Calculator": sizes a video encoding for one to three CDs or a DVD, and
// converts picture heights and sizes between units.
#pragma once

#include <array>

#include "shell/ui/tool_window.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace calculator {

class divx : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit divx(QWidget* parent = nullptr);

    // Duration
    QLineEdit* dvx_dt;
    QLineEdit* dvx_dh;
    QLineEdit* dvx_dm;
    QLineEdit* dvx_ds;
    QComboBox* dvx_fps;
    std::array<QComboBox*, 3> dvx_pa;
    std::array<QRadioButton*, 2> dvx;
    std::array<QComboBox*, 2> dvx_cd;  // media count, medium size in Mo
    // Results: audio, video, total, frames, bitrate, scroll-bar bitrate, its video size
    std::array<QLineEdit*, 7> dvx_r;
    QListWidget* dvx_sf;
    QScrollBar* dvx_hs;
    // Picture height
    QComboBox* dvx_as;
    QComboBox* dvx_w;
    QLineEdit* dvx_h1;
    QLineEdit* dvx_h2;
    // Go, Mo, Ko, o
    std::array<QLineEdit*, 4> dvx_tc;
    QPushButton* off;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The main computation; `writeParts` writes the duration's hours, minutes and seconds.
    void compute(bool writeParts);
    void compute() { compute(true); }
    // Empties what the duration feeds, and its hours, minutes and seconds `withParts`.
    void clearDurationAnswers(bool withParts = false);
    void durationPartsChanged();
    void scrollStep();
    void heightStep();
    void unitStep(int unit);
    bool divx45() const;

    // Set while the window writes its own boxes: their change handlers do not run again,
    // so boxes that rewrite each other always come to rest.
    bool m_writing = false;
};

}  // namespace calculator
