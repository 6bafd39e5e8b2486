// "Couleurs": one colour in RGB, HLS, HSV, CMY and CMYK on sixteen scroll bars with gradient
// strips, its hexadecimal text and preview, a colour wheel with a marker, and named colours.
#pragma once

#include <array>

#include "graphics/colour_models.h"
#include "shell/ui/tool_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;

namespace platform {
class Canvas;
}

namespace graphics {

class fcoul : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit fcoul(QWidget* parent = nullptr);

    std::array<QGroupBox*, 5> Frame1{};
    std::array<QLabel*, kColourBars> lb{};
    std::array<QScrollBar*, kColourBars> hs{};
    std::array<platform::Canvas*, kColourBars> pc{};  // the marker li(n) is pc(n)'s line element
    platform::Canvas* dts;                            // the wheel; its shape element is the marker sh
    QLineEdit* hx;
    platform::Canvas* rpic;
    QListWidget* dlp;

    const ColourConverter& converter() const { return m_colour; }

private:
    void barChange(int n);
    void placeMarkers();
    void paintWheel();
    void placeWheelMarker();
    void pickNamed(int entry);
    // Return in the hexadecimal box: a typed code sets the colour.
    void hexEntered();

    ColourConverter m_colour;
    bool occupe = false;
};

}  // namespace graphics
