/*
 * Lists the remarkable surfaces in an editable combo box and draws the one the list's text names,
 * with up to four parameter boxes and spinners. A text, whether chosen or typed, is looked up with
 * remarkable_entry, which gives 0 for no entry and otherwise a 1-based index into
 * remarkable_surfaces(). showEntry decides how many boxes show and calls crv_init, which copies
 * the entry's u and v ranges, zoom and three caption lines. On each frame the base window asks
 * evaluator for a RemarkableEvaluator built from the shown boxes. Four buttons open other
 * registered windows by name and then unload this one.
 */
#include "viewer3d/ui/famsurf.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "shell/ui/window_registry.h"
#include "viewer3d/remarkable_surfaces.h"

namespace viewer3d {

using platform::setGeometryTwips;

famsurf::famsurf(QWidget* parent)
    : vue_3d(QStringLiteral("famsurf"), QStringLiteral("Surfaces remarquables"),
             FrameLook{{0.1f, 0.3f, 0.2f}, 10000, false}, parent),
      Command3(new QPushButton(QStringLiteral("Complexes"), Picture1)),
      Command5(new QPushButton(QStringLiteral("Min Curves"), Picture1)),
      Command6(new QPushButton(QStringLiteral("Plus..."), Picture1)),
      Command7(new QPushButton(QStringLiteral("Quadriques"), Picture1))
{
    // The list takes a text only when remarkable_entry finds an entry for it.
    makeList([](const QString& text) { return remarkable_entry(text.toStdString()) != 0; });
    // Creates the labels Label1[0..3], the boxes and the spinners hs[0..3] in two columns, each
    // spinner stepping its box by 0.1.
    makeParameters({"a", "b", "c", "d"}, params, Label1, hs, platform::InputRule::real());
    // The boxes show as an entry asks for them, which their test chooses. A scale of 0 draws a
    // point or a line, and thousands draw outside the view, which is not fitted to the surface.
    for (QLineEdit* e : params)
        platform::declarationOf(e)
            ->coveredBy("SurfaceWindows.ParameterBoxesShownByAnEntryTakeAndRefuseAsDeclared")
            ->noAnswerAt(platform::Edge::Zero)
            ->noAnswerAt(platform::Edge::Grouped);
    // Indices 4..6 are the caption rows, created empty here; crv_init writes the entry's captions
    // into them.
    for (int k = 4; k < 7; ++k)
        Label1[static_cast<std::size_t>(k)] = makeLabel(QString(), "Label1", k, this);
    setGeometryTwips(nmc, 3000, 270, 3675, 315);
    setGeometryTwips(Command4[0], 6660, 270, 255, 315);
    setGeometryTwips(Command4[1], 6900, 270, 255, 315);
    setGeometryTwips(Command1, 7260, 270, 555, 300);
    // Two columns of buttons with room for the longer translations.
    setGeometryTwips(Command3, 7980, 60, 1455, 300);
    // The second column starts at 9480 twips, just past the first column's right edge at 7980 +
    // 1455 = 9435.
    setGeometryTwips(Command7, 7980, 390, 1455, 300);
    setGeometryTwips(Command5, 7980, 720, 1455, 300);
    setGeometryTwips(Command6, 9480, 60, 1455, 300);
    // 11940 twips leaves the speed and axis bars and "OFF" to the right of the second column,
    // which ends at 9480 + 1455 = 10935.
    placeTurnControls(11940);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command5->setObjectName(QStringLiteral("Command5"));
    Command6->setObjectName(QStringLiteral("Command6"));
    Command7->setObjectName(QStringLiteral("Command7"));
    // Each button opens another window by its registered name and then unloads this one.
    connect(Command3, &QPushButton::clicked, this, [this] { openAndLeave(QStringLiteral("csurf")); });
    connect(Command5, &QPushButton::clicked, this, [this] { openAndLeave(QStringLiteral("csurf0")); });
    connect(Command6, &QPushButton::clicked, this, [this] { openAndLeave(QStringLiteral("csurf1")); });
    connect(Command7, &QPushButton::clicked, this, [this] { openAndLeave(QStringLiteral("Quadriques")); });

    // A panel 1125 twips high across the whole width, with three 315-twip caption rows under it
    // and the view below them.
    setPanel(1125, 0);
    setCaptionRows({Label1[4], Label1[5], Label1[6]}, 315);
    Picture1->setMinimumWidth(platform::twipsToPixels(13635));

    // Item k holds the name of remarkable_surfaces()[k].
    for (const RemarkableSurface& s : remarkable_surfaces())
        nmc->addItem(QString::fromUtf8(s.name.data(), static_cast<int>(s.name.size())));
    // With no item current, the editable list starts with no entry until one is picked or typed.
    nmc->setCurrentIndex(-1);
    listSamples(17, 6);
    // "<" and ">" also write the four boxes, because nmc_Click fills them with the chosen entry's
    // defaults.
    choiceSets({params[0], params[1], params[2], params[3]});
    resize(platform::twipsToPixels(13635), 720);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The boxes and captions of the entry the list's text names, chosen or typed.
void famsurf::showEntry()
{
    // Stored so that nmc_Click can pass it to remarkable_defaults.
    entry_index = remarkable_entry(nmc->currentText().toStdString());
    const auto& surfaces = remarkable_surfaces();
    // The entry's shown field is the number of boxes it uses, and no entry shows none; for
    // example, shown = 2 shows a and b and hides c and d with their spinners and labels.
    const int shown = entry_index >= 1 ? surfaces[static_cast<std::size_t>(entry_index - 1)].shown : 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const bool on = static_cast<int>(k) < shown;
        params[k]->setVisible(on);
        hs[k]->setVisible(on);
        Label1[k]->setVisible(on);
    }
    crv_init();
}

// A choice brings the entry's four default parameters.
void famsurf::nmc_Click()
{
    // showEntry must run first, because it sets entry_index, which the defaults are read from.
    showEntry();
    const auto defaults = remarkable_defaults(entry_index);
    for (std::size_t k = 0; k < 4; ++k)
        platform::writeInput(params[k], platform::fmt(defaults[k]));
}

void famsurf::crv_init()
{
    // The entry is looked up again rather than read from entry_index, so this also works when
    // crv_init is called directly.
    const int e = remarkable_entry(nmc->currentText().toStdString());
    // A text that names no entry shows no formulas.
    if (e == 0) {
        platform::clearAnswers({Label1[4], Label1[5], Label1[6]});
        return;
    }
    // e is 1-based, so entry 1 is element 0.
    const RemarkableSurface& s = remarkable_surfaces()[static_cast<std::size_t>(e - 1)];
    umin = s.umin;
    umax = s.umax;
    vmin = s.vmin;
    vmax = s.vmax;
    // The zoom is read back in evaluator, which passes it to the evaluator.
    zoom = s.zoom;
    for (std::size_t k = 0; k < 3; ++k)
        Label1[4 + k]->setText(QString::fromUtf8(s.captions[k].data(), static_cast<int>(s.captions[k].size())));
}

// A list text that names no entry or a refused parameter draws nothing.
GridEvaluator famsurf::evaluator()
{
    const int entry = remarkable_entry(nmc->currentText().toStdString());
    // Empty when a shown box is refused; a hidden box that is refused counts as 0.
    const auto values = shownParameters(params);
    if (entry == 0 || !values)
        return {};
    // All four elements are set from the values, hidden boxes included.
    std::array<std::optional<double>, 4> p;
    for (std::size_t k = 0; k < 4; ++k)
        p[k] = (*values)[k];
    return RemarkableEvaluator(entry, p, zoom);
}

void famsurf::openAndLeave(const QString& window)
{
    // The other window is shown before this one unloads.
    shell::show_window(window);
    unload();
}

}  // namespace viewer3d
