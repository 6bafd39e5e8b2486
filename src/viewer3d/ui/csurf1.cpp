#include "viewer3d/ui/csurf1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "mathlib/trigo.h"
#include "platform/ui/qt_helpers.h"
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
    makeList();
    makeParameters({"ta", "tb", "tc", "td"}, params, Label1, std::span(hs).first(4));
    tx = makeBox("tx", QStringLiteral("1"));
    hs[4] = spinner(tx, 0.5, 4);
    rangeSpinner = hs[4];
    QLabel* range = makeLabel(QStringLiteral("+/-"), "Label1", 7);
    QLabel* piLabel = makeLabel(QStringLiteral("Pi"), "Label1", 8);
    makeScale(false);  // no change event here: the scale applies at the next recompute
    QLabel* scale = makeLabel(QStringLiteral("Echelle"), "Label1", 12);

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
    resize(platform::twipsToPixels(13635 + 150), 760);
}

// Every activation sets a, b, c and d back to 1.
void csurf1::onActivated()
{
    for (QLineEdit* e : params)
        e->setText(QStringLiteral("1"));
}

void csurf1::nmc_Click()
{
    if (const int e = parametric_entry(nmc->currentText().toStdString()))
        selected = e;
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

// u and v over [-pi t, pi t]; a range text that is no number keeps the last frame's ranges.
GridRanges csurf1::ranges()
{
    if (const auto t = platform::readLocale(tx->text())) {
        const double r = mathlib::kPi * *t;
        m_lastRanges = {-r, r, -r, r};
    }
    return m_lastRanges;
}

GridEvaluator csurf1::evaluator()
{
    // While the range is not a number no surface is drawn, rather than one over earlier ranges.
    if (!platform::readLocale(tx->text()))
        return {};
    std::array<float, 4> p{};
    for (std::size_t k = 0; k < 4; ++k)
        p[k] = static_cast<float>(platform::val(params[k]->text(), true));
    return ParametricEvaluator(parametric_entry_any_case(nmc->currentText().toStdString()), p);
}

}  // namespace viewer3d
