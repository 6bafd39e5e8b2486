#include "viewer3d/ui/csurf1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "mathlib/trigo.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "viewer3d/parametric_surfaces.h"

namespace viewer3d {

using platform::setGeometryTwips;

namespace {

using platform::fromView;

}  // namespace

csurf1::csurf1(QWidget* parent)
    : vue_3d(QStringLiteral("csurf1"), QStringLiteral("Surfaces"), FrameLook{{0.1f, 0.3f, 0.2f}, 10000, true}, parent),
      labx(makeLabel(QString(), "labx", -1, this)),
      laby(makeLabel(QString(), "laby", -1, this)),
      labz(makeLabel(QString(), "labz", -1, this))
{
    makeList([](const QString& text) { return parametric_entry_any_case(text.toStdString()) != 0; });
    // An empty parameter box counts 0.
    makeParameters({"ta", "tb", "tc", "td"}, params, Label1, std::span(hs).first(4),
                   platform::InputRule::real().emptyMeans(0));
    tx = makeRangeBox();
    hs[4] = spinner(tx, 0.5, 4);
    rangeSpinner = hs[4];
    QLabel* range = makeLabel(QStringLiteral("+/-"), "Label1", 7);
    QLabel* piLabel = makeLabel(QStringLiteral("Pi"), "Label1", 8);
    makeScale(false);  // no change event here: the scale applies at the next recompute
    QLabel* scale = makeLabel(QStringLiteral("Échelle"), "Label1", 12);

    setGeometryTwips(range, 3000, 90, 375, 315);
    setGeometryTwips(tx, 3400, 90, 615, 315);
    setGeometryTwips(piLabel, 4050, 90, 300, 315);
    setGeometryTwips(hs[4], 3400, 465, 615, 315);
    setGeometryTwips(nmc, 4500, 270, 3675, 315);
    setGeometryTwips(Command4[0], 8160, 270, 255, 315);
    setGeometryTwips(Command4[1], 8400, 270, 255, 315);
    setGeometryTwips(Command1, 8760, 270, 555, 300);
    setGeometryTwips(scale, 9500, 60, 1000, 225);
    setGeometryTwips(scl, 9500, 330, 1800, 225);
    placeTurnControls(11940);

    setPanel(1125, 150);
    setCaptionRows({labx, laby, labz}, 800);
    Picture1->setMinimumWidth(platform::twipsToPixels(13635));

    for (const ParametricSurface& s : parametric_surfaces())
        nmc->addItem(fromView(s.name));
    nmc->setCurrentIndex(-1);
    listSamples(88, 14);
    resize(platform::twipsToPixels(13635 + 150), 760);
}

// Every activation sets a, b, c and d back to 1.
void csurf1::onActivated()
{
    for (QLineEdit* e : params)
        platform::writeInput(e, QStringLiteral("1"));
}

void csurf1::showEntry()
{
    if (const int e = parametric_entry(nmc->currentText().toStdString()))
        selected = e;
    // A text that names no entry shows no formulas.
    if (parametric_entry_any_case(nmc->currentText().toStdString()) == 0) {
        platform::clearAnswers({labx, laby, labz});
        return;
    }
    const int boxes = selected ? parametric_surfaces()[static_cast<std::size_t>(selected - 1)].boxes : 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const bool on = static_cast<int>(k) < boxes;
        params[k]->setVisible(on);
        hs[k]->setVisible(on);
        Label1[k]->setVisible(on);
    }
    if (selected) {
        const auto& c = parametric_surfaces()[static_cast<std::size_t>(selected - 1)].captions;
        labx->setText(fromView(c[0]));
        laby->setText(fromView(c[1]));
        labz->setText(fromView(c[2]));
    }
}

// u and v over [-pi t, pi t] (the evaluator draws nothing while the range is refused).
GridRanges csurf1::ranges()
{
    const double r = mathlib::kPi * platform::readInput(tx).value_or(0);
    return {-r, r, -r, r};
}

// While the range, the list's text or a parameter the entry shows is refused no surface is
// drawn, rather than one of an earlier input.
GridEvaluator csurf1::evaluator()
{
    const int entry = parametric_entry_any_case(nmc->currentText().toStdString());
    const auto values = shownParameters(params);
    if (!platform::readInput(tx) || !values || entry == 0)
        return {};
    std::array<float, 4> p{};
    for (std::size_t k = 0; k < 4; ++k)
        p[k] = static_cast<float>((*values)[k]);
    return ParametricEvaluator(entry, p);
}

}  // namespace viewer3d
