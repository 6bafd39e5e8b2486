/*
 * Runs the complex-surfaces window: a list of entries, four parameter boxes with spinners, a range
 * box tx counted in multiples of pi, three blend bars and a scale. A choice goes through nmc_Click
 * to showEntry, which shows as many boxes as the entry's shown count and refreshes the captions
 * through crv_init. nmc_Click then writes the entry's defaults into the boxes. At each frame
 * ranges reads tx and evaluator reads the list text and the shown parameters. evaluator returns an
 * empty evaluator when any of them is refused, or else a ComplexSurfaceEvaluator built from float
 * parameters and the three blend values.
 */
#include "viewer3d/ui/csurf.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "mathlib/trigo.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "viewer3d/complex_surfaces.h"

namespace viewer3d {

using platform::setGeometryTwips;

namespace {

using platform::fromView;

}  // namespace

csurf::csurf(QWidget* parent)
    : vue_3d(QStringLiteral("csurf"), QStringLiteral("Surfaces Complexes"), FrameLook{{0.1f, 0.2f, 0.2f}, 1000, true},
             parent)
{
    // The list accepts only a text that complex_surface_slot maps to a nonzero slot.
    makeList([](const QString& text) { return complex_surface_slot(text.toStdString()) != 0; });
    // Only Label1[0..3] and hs[0..3] go to the parameter rows; hs[4] and the caption labels
    // Label1[4..6] are made below.
    makeParameters({"ta", "tb", "tc", "td"}, params, std::span(Label1).first(4), std::span(hs).first(4),
                   platform::InputRule::real(), {0.1, 0.1, 1, 1});
    tx = makeRangeBox();
    // hs[4] steps tx and is also kept as rangeSpinner.
    hs[4] = spinner(tx, 0.5, 4);
    rangeSpinner = hs[4];
    QLabel* piLabel = makeLabel(QStringLiteral("Pi"), "Label1", 8);
    blend = makeBlendBars(500, 9400, 60);
    makeScale();
    scl->setValue(500);
    QLabel* scale = makeLabel(QStringLiteral("Échelle"), "Label1", 12);
    // Label1[4..6] become the three caption rows that setCaptionRows lays out below.
    for (int k = 4; k < 7; ++k)
        Label1[static_cast<std::size_t>(k)] = makeLabel(QString(), "Label1", k, this);

    setGeometryTwips(tx, 3000, 90, 615, 315);
    setGeometryTwips(piLabel, 3650, 90, 300, 315);
    setGeometryTwips(hs[4], 3000, 465, 615, 315);
    setGeometryTwips(nmc, 4100, 270, 3675, 315);
    setGeometryTwips(Command4[0], 7800, 270, 255, 315);
    setGeometryTwips(Command4[1], 8055, 270, 255, 315);
    setGeometryTwips(Command1, 8400, 270, 555, 300);
    setGeometryTwips(scale, 11300, 60, 1000, 225);
    setGeometryTwips(scl, 11300, 330, 1500, 225);
    placeTurnControls(12940);
    setPanel(1125, 0);
    setCaptionRows({Label1[4], Label1[5], Label1[6]}, 500);
    Picture1->setMinimumWidth(platform::twipsToPixels(14600));

    for (const ComplexSurface& s : complex_surfaces())
        nmc->addItem(fromView(complex_surface_name(s.slot)));
    nmc->setCurrentIndex(-1);
    listSamples(15, 6);
    choiceSets({params[0], params[1], params[2], params[3]});
    // All four parameter rows start hidden; showEntry later shows the ones the chosen entry uses.
    for (std::size_t k = 0; k < 4; ++k) {
        params[k]->hide();
        hs[k]->hide();
        Label1[k]->hide();
    }
    resize(platform::twipsToPixels(14700), 760);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The entry the list's text names: its boxes and captions; a text that names no entry has
// no formulas.
void csurf::showEntry()
{
    const int slot = complex_surface_slot(nmc->currentText().toStdString());
    if (slot == 0) {
        platform::clearAnswers({Label1[4], Label1[5], Label1[6]});
        return;
    }
    // entry keeps the last recognised slot; a text that names no slot leaves it unchanged and only
    // clears the captions.
    entry = slot;
    int shown = 0;
    // The shown count comes from the catalogue row whose slot matches. With no match it stays 0
    // and every box hides; with shown = 2, a and b show while c and d hide.
    for (const ComplexSurface& s : complex_surfaces())
        if (s.slot == entry)
            shown = s.shown;
    for (std::size_t k = 0; k < 4; ++k) {
        const bool on = static_cast<int>(k) < shown;
        params[k]->setVisible(on);
        hs[k]->setVisible(on);
        Label1[k]->setVisible(on);
    }
    crv_init();
}

// A choice brings the entry's four default parameters (none for a text that names no entry).
void csurf::nmc_Click()
{
    showEntry();
    // The slot is looked up again after showEntry; for an unknown text all four parameter boxes
    // are emptied as well.
    const int slot = complex_surface_slot(nmc->currentText().toStdString());
    if (slot == 0) {
        platform::clearAnswers({params[0], params[1], params[2], params[3]});
        return;
    }
    const auto d = complex_surface_defaults(slot);
    // All four defaults are written, even into boxes the entry keeps hidden.
    for (std::size_t k = 0; k < 4; ++k)
        platform::writeInput(params[k], platform::fmt(d[k], true));
}

void csurf::crv_init()
{
    const int slot = complex_surface_slot(nmc->currentText().toStdString());
    // A slot of 0 matches no row, so the caption rows keep their text.
    for (const ComplexSurface& s : complex_surfaces())
        if (slot && s.slot == slot)
            for (std::size_t k = 0; k < 3; ++k)
                Label1[4 + k]->setText(fromView(s.captions[k]));
}

// -pi tx..pi tx (the evaluator draws nothing while tx is refused).
GridRanges csurf::ranges()
{
    // With tx = 2, u and v run over about -6.283..6.283; a refused tx gives a zero range.
    const double r = mathlib::kPi * platform::readInput(tx).value_or(0);
    return {-r, r, -r, r};
}

// The boxes are read at every frame; while the range, a parameter the entry shows or the list's
// text is refused no surface is drawn, rather than the surface of an earlier input.
GridEvaluator csurf::evaluator()
{
    const int slot = complex_surface_slot(nmc->currentText().toStdString());
    const auto values = shownParameters(params);
    // tx is tested again here because ranges turned a refused tx into 0 rather than refusing it.
    if (!platform::readInput(tx) || !values || slot == 0)
        return {};
    // m_params holds the last accepted parameters as floats between frames; all four are stored,
    // whether shown or not.
    for (std::size_t k = 0; k < 4; ++k)
        m_params[k] = static_cast<float>((*values)[k]);
    // The blend values are those the bars hold at this frame.
    return ComplexSurfaceEvaluator(slot, m_params, {blend[0]->value(), blend[1]->value(), blend[2]->value()});
}

}  // namespace viewer3d
