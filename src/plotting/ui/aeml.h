// "Attracteurs Étranges du Modèle de Lyapunov": Lyapunov pictures zoomed by dragging, strange
// attractors, Julia and Mandelbrot sets in one picture box, the picture copied to the
// clipboard, and the way to the 3-D view. Pictures are computed on worker threads and set at
// once; the attractor is drawn point by point in timer steps. One computation at a time: a
// drawing button pressed during one stops it and starts its own; Escape stops it.
#pragma once

#include <atomic>
#include <functional>

#include <QPointer>

#include "plotting/attractor.h"
#include "plotting/lyapunov.h"
#include "shell/ui/tool_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace platform {
class Canvas;
class StepRunner;
}

namespace plotting {

class FractalJob;
class LyapunovPanel;

class aeml : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit aeml(QWidget* parent = nullptr);
    ~aeml() override;

    void Command3_Click();  // Lyapunov picture
    void Command1_Click();  // strange attractor
    void Command6_Click();  // Julia set
    void Command7_Click();  // Mandelbrot set
    void Command4_Click();  // "Copie Image"
    void Command8_Click();  // "3D"
    void Command2_Click();  // "OFF"
    void refit();           // the picture re-fit
    bool busy() const;

    platform::Canvas* p;
    QWidget* pb;
    QGroupBox* models;
    LyapunovPanel* panel;
    std::vector<QLineEdit*>& txt;
    QCheckBox*& crgb;
    QCheckBox*& stp;
    QSlider*& fmxi;
    QLabel*& linc;
    QPushButton*& Command3;
    QPushButton*& Command5;
    QPushButton* Command1;
    QPushButton* Command6;
    QPushButton* Command7;
    QPushButton* Command4;
    QPushButton* Command8;
    QPushButton* Command2;
    QCheckBox* julia;
    QSlider* scp;

    // The picture's coordinate system W x H.
    double pictureWidth() const { return m_width; }
    double pictureHeight() const { return m_height; }
    // The ranges of the last completed Lyapunov picture (all 0 before one).
    LyapunovRanges imageRanges() const { return m_image; }
    Attractor& attractor() { return m_attractor; }

protected:
    void onActivated() override;
    void onUnload() override;

private:
    enum class Drawing { Lyapunov, Escape };
    void stopDrawing();
    void startPicture(Drawing kind, std::function<bool(const std::atomic<bool>&, std::atomic<int>&)> work);
    void setPicture(const ColourBuffer& buffer);
    void pictureEnded(bool completed);
    bool attractorStep();
    void mouseDown(double x, double y);
    void mouseUp(double x, double y);

    FractalJob* m_job;
    Drawing m_drawing = Drawing::Escape;  // what the job computes
    platform::StepRunner* m_runner;  // the attractor's steps
    double m_width = 0, m_height = 0;
    LyapunovRanges m_image;
    LyapunovRanges m_pending;  // the ranges of the picture being computed
    ZoomPoint m_debut, m_fin;
    ColourBuffer m_buffer;  // written by the worker, read once it is joined
    Attractor m_attractor;
    int m_nmax = 0;
    bool m_searching = false;
    int m_lastPercent = -1;
};

}  // namespace plotting
