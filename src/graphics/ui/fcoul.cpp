/*
 * A colour picker window whose bars are grouped in five frames (RVB, TLS, TSV, CMJ, CMJN), each
 * bar with a gradient strip above it, plus a colour wheel with a marker, a hexadecimal box, a
 * preview and a list of named colours. Moving a bar copies every bar value into m_colour, lets
 * change(n) recompute the other models, then writes the results back to the bars and refreshes the
 * hex text, preview, wheel marker and strip markers. The occupe flag makes barChange ignore the
 * valueChanged signals caused by that write-back. The hex box and the named list set only the red,
 * green and blue bars, and barChange does the rest.
 */
#include "graphics/ui/fcoul.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QVariant>

#include "graphics/named_colours.h"
#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"

namespace graphics {

namespace {

// One frame of bars: its caption, the range of bar indices it holds, and its position in twips.
struct FrameLayout {
    const char* caption;
    int first, count;  // bars
    int left, top;     // twips
};

// The frame height is 360 + count × 600; for RVB that is 2160 twips from top 120, ending at 2280,
// just above TLS at 2400.
constexpr FrameLayout kFrames[5] = {
    {"RVB", 0, 3, 120, 120},   {"TLS", 3, 3, 120, 2400},  {"TSV", 6, 3, 120, 4680},
    {"CMJ", 9, 3, 4560, 120},  {"CMJN", 12, 4, 4560, 2400},
};

constexpr const char* kBarCaptions[kColourBars] = {
    "Rouge", "Vert", "Bleu", "Saturation", "Luminosité", "Teinte", "Teinte", "Saturation",
    "Valeur", "Cyan", "Magenta", "Jaune", "Cyan", "Magenta", "Jaune", "Noir",
};

constexpr int kFrameWidth = 4320;
constexpr int kBarRowHeight = 600;
constexpr int kBarLeft = 1440, kBarWidth = 2720, kBarHeight = 255;  // room for the longer translated captions
// Each strip is scaled to 256 × 20 units, so one unit column holds one gradient step.
constexpr int kStripScaleWidth = 256, kStripScaleHeight = 20;
constexpr int kWheelMarkerPx = 6;  // radius

}  // namespace

fcoul::fcoul(QWidget* parent) : shell::ToolWindow(QStringLiteral("fcoul"), QStringLiteral("Couleurs"), {}, parent)
{
    setFixedSize(platform::twipsToPixels(12000), platform::twipsToPixels(6960));

    for (int f = 0; f < 5; ++f) {
        const FrameLayout& layout = kFrames[f];
        auto* frame = new QGroupBox(QString::fromUtf8(layout.caption), this);
        frame->setObjectName(QStringLiteral("Frame1"));
        frame->setProperty("index", f);
        platform::setGeometryTwips(frame, layout.left, layout.top, kFrameWidth, 360 + layout.count * kBarRowHeight);
        Frame1[static_cast<std::size_t>(f)] = frame;
        for (int row = 0; row < layout.count; ++row) {
            const int n = layout.first + row;
            const auto k = static_cast<std::size_t>(n);
            // Row 0's bar sits at 540 twips and row 1's at 1140; the label starts 120 twips higher
            // with a height of 315.
            const int barTop = 240 + row * kBarRowHeight + 300;
            lb[k] = new QLabel(QString::fromUtf8(kBarCaptions[n]), frame);
            lb[k]->setObjectName(QStringLiteral("lb"));
            lb[k]->setProperty("index", n);
            platform::setGeometryTwips(lb[k], 120, barTop - 120, kBarLeft - 150, 315);

            hs[k] = new QScrollBar(Qt::Horizontal, frame);
            hs[k]->setObjectName(QStringLiteral("hs"));
            hs[k]->setProperty("index", n);
            // A dragged thumb changes the value once, when it is released.
            hs[k]->setTracking(false);
            platform::setGeometryTwips(hs[k], kBarLeft, barTop, kBarWidth, kBarHeight);

            // The strip sits right above the bar, between its arrows.
            pc[k] = new platform::Canvas(frame);
            pc[k]->setObjectName(QStringLiteral("pc"));
            pc[k]->setProperty("index", n);
            pc[k]->setBorder(false);
            // The strip starts 240 twips right of the bar and is 480 twips narrower (2240), which
            // leaves each arrow's width free; it ends exactly where the bar begins.
            platform::setGeometryTwips(pc[k], kBarLeft + 240, barTop - kBarHeight, kBarWidth - 480, kBarHeight);
        }
    }

    dts = new platform::Canvas(this);
    dts->setObjectName(QStringLiteral("dts"));
    platform::setGeometryTwips(dts, 9000, 120, 2880, 2880);
    hx = new QLineEdit(this);
    hx->setObjectName(QStringLiteral("hx"));
    platform::setGeometryTwips(hx, 9000, 3120, 1380, 315);
    // The colour's hexadecimal code, shown for every colour; a code typed there sets the colour
    // on Return, as colour pickers do. A text that is no such code changes nothing and stays as
    // typed.
    platform::declareText(hx, platform::InputKind::Text, [](const QString& t) {
        // Only a text that readHexColour can read counts as valid input.
        return readHexColour(t.toStdString()).has_value();
    })->changesInPlace()->samples(QStringLiteral("#1E90FF"), QStringLiteral("ff8000"));
    rpic = new platform::Canvas(this);
    rpic->setObjectName(QStringLiteral("rpic"));
    platform::setGeometryTwips(rpic, 10500, 3120, 1380, 600);
    dlp = new QListWidget(this);
    dlp->setObjectName(QStringLiteral("dlp"));
    platform::setGeometryTwips(dlp, 9000, 3840, 2880, 3000);

    // Load.
    occupe = true;
    for (int n = 0; n < kColourBars; ++n) {
        const auto k = static_cast<std::size_t>(n);
        platform::Canvas* strip = pc[k];
        strip->setUserScale(0, 0, kStripScaleWidth, kStripScaleHeight);
        // Each of the 256 columns is filled with the bar's gradient colour at that position.
        for (int x = 0; x < kStripScaleWidth; ++x)
            strip->box(x, 0, x + 1, kStripScaleHeight, gradientColour(n, x), true);
        hs[k]->setRange(0, barMaximum(n));
        hs[k]->setValue(0);
        hs[k]->setPageStep(1);
        hs[k]->setSingleStep(1);
        platform::declareInput(hs[k], platform::InputRule::whole(platform::Domain::wholeRange(0, barMaximum(n))));
    }
    // rgb2all derives every bar value from the starting colour before those values are copied into
    // the bars.
    paintWheel();
    m_colour.rgb2all();
    for (int n = 0; n < kColourBars; ++n)
        hs[static_cast<std::size_t>(n)]->setValue(m_colour.bars[static_cast<std::size_t>(n)]);
    hx->setText(QString::fromStdString(m_colour.hx));
    rpic->setBackColour(m_colour.preview);
    rpic->cls();
    placeWheelMarker();
    placeMarkers();
    occupe = false;
    dlp->clear();
    for (const couleur_nommee& c : couleurs_nommees())
        dlp->addItem(QString::fromUtf8(c.nom));

    // These connections come after loading, so the setValue calls above never reach barChange.
    for (int n = 0; n < kColourBars; ++n)
        connect(hs[static_cast<std::size_t>(n)], &QScrollBar::valueChanged, this, [this, n] { barChange(n); });
    connect(dlp, &QListWidget::currentRowChanged, this, &fcoul::pickNamed);
    connect(hx, &QLineEdit::returnPressed, this, &fcoul::hexEntered);
}

void fcoul::paintWheel()
{
    dts->setBorder(false);
    dts->setUserScale(0, 0, kWheelScale, kWheelScale);
    const QSize size = dts->innerSize();
    QImage wheel(size, QImage::Format_RGB32);
    wheel.fill(palette().color(QPalette::Window));
    // This is one pixel's width in wheel units, passed along so wheelColourAt can judge the
    // wheel's edge at pixel size.
    const double pixel = kWheelScale / std::max(1, size.width());
    for (int py = 0; py < size.height(); ++py)
        for (int px = 0; px < size.width(); ++px) {
            // Each pixel is sampled at its centre; pixels for which wheelColourAt gives nothing
            // keep the window colour.
            const QPointF at = dts->fromPixels(QPointF(px + 0.5, py + 0.5));
            if (const auto c = wheelColourAt(at.x(), at.y(), pixel))
                wheel.setPixelColor(px, py, platform::toQColor(*c));
        }
    dts->setBackColour(platform::fromQColor(palette().color(QPalette::Window)));
    dts->setPicture(wheel);
}

void fcoul::placeWheelMarker()
{
    const WheelPoint at = wheelPoint(m_colour.markerHue, m_colour.markerSaturation);
    // The 6-pixel marker radius is converted to wheel units, so the circle looks the same size
    // whatever the wheel's pixel width.
    const double radius = kWheelMarkerPx * kWheelScale / std::max(1, dts->innerSize().width());
    platform::ShapeElement sh;
    sh.kind = platform::ShapeElement::Circle;
    sh.left = at.x - radius;
    sh.top = at.y - radius;
    sh.width = sh.height = 2 * radius;
    sh.borderColour = 0;
    sh.borderWidthPx = 2;
    dts->setShapeElements({sh});
}

void fcoul::placeMarkers()
{
    for (int m = 0; m < kColourBars; ++m) {
        const auto k = static_cast<std::size_t>(m);
        // The bar value maps onto the strip's 0–255 units; for example, a bar with maximum 100 at
        // 50 gives 127.5.
        const double x = hs[k]->value() * 255.0 / hs[k]->maximum();
        // A white edge keeps the black marker visible on the dark end of a strip.
        platform::LineElement edge{x, 0, x, double(kStripScaleHeight), 0xFFFFFF, platform::LineStyle::Solid, 3, true};
        // The 1-unit black line is listed after the 3-unit white one so that it lies on top.
        platform::LineElement li{x, 0, x, double(kStripScaleHeight), 0, platform::LineStyle::Solid, 1, true};
        pc[k]->setLineElements({edge, li});
    }
}

void fcoul::barChange(int n)
{
    // The bars' write-back below emits valueChanged again; this guard stops that from recursing.
    if (occupe)
        return;
    occupe = true;
    // Every bar is read, not just bar n, because change(n) works from the full set of values.
    for (int m = 0; m < kColourBars; ++m)
        m_colour.bars[static_cast<std::size_t>(m)] = hs[static_cast<std::size_t>(m)]->value();
    m_colour.change(n);
    for (int m = 0; m < kColourBars; ++m)
        hs[static_cast<std::size_t>(m)]->setValue(m_colour.bars[static_cast<std::size_t>(m)]);
    hx->setText(QString::fromStdString(m_colour.hx));
    rpic->setBackColour(m_colour.preview);
    rpic->cls();
    placeWheelMarker();
    placeMarkers();
    for (int m = 0; m < kColourBars; ++m)
        pc[static_cast<std::size_t>(m)]->setToolTip(QString::number(hs[static_cast<std::size_t>(m)]->value()));
    occupe = false;
}

void fcoul::hexEntered()
{
    const auto typed = platform::readTextInput(hx);
    const auto rgb = typed ? readHexColour(typed->toStdString()) : std::nullopt;
    if (!rgb)
        return;
    // Each bar that changes value runs barChange on its own, so up to three recomputations follow.
    hs[kRed]->setValue((*rgb)[0]);
    hs[kGreen]->setValue((*rgb)[1]);
    hs[kBlue]->setValue((*rgb)[2]);
    // The box keeps the code as it was typed ("abc", the short form of "#AABBCC"), as every
    // typed box does; moving a bar writes the converter's own form again.
    hx->setText(*typed);
}

void fcoul::pickNamed(int entry)
{
    // A row outside the named list is ignored, including -1 when the list has no current row.
    if (entry < 0 || entry >= kNamedColourCount)
        return;
    const couleur_nommee& c = couleurs_nommees()[static_cast<std::size_t>(entry)];
    hs[kRed]->setValue(c.r);
    hs[kGreen]->setValue(c.g);
    hs[kBlue]->setValue(c.b);
}

}  // namespace graphics
