// "Optique": the ray diagram of a thin converging or diverging lens, filling the window.
#pragma once

#include <array>

#include "physics/thin_lens.h"
#include "shell/ui/tool_window.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace platform {
class Canvas;
}

namespace physics {

class optique : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit optique(QWidget* parent = nullptr);

    platform::Canvas* canvas;  // the window's black background, carrying the figure
    QScrollBar *df, *da, *db;
    QLineEdit *tdf, *tda, *tdb;
    QLabel *Label1, *Label2, *Label3;
    std::array<QRadioButton*, 2> op{};
    // Labels lf1, lf2, lo, la, lb, lap, lbp, in the order of LensLabel.
    std::array<QLabel*, kLensLabelCount> labels{};

    LensKind kind() const;
    // The figure for the current settings and size.
    void draw();
    const LensFigure& figure() const { return m_figure; }

protected:
    void onUnload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LensFigure m_figure;
};

}  // namespace physics
