#include "viewer3d/ui/csurf2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "mathlib/trigo.h"
#include "platform/numtext.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "viewer3d/complex_curves.h"
#include "viewer3d/curve_variations.h"
#include "viewer3d/remarkable_curves.h"

namespace viewer3d {

using platform::setGeometryTwips;

namespace {

using platform::fromView;

}  // namespace

csurf2::csurf2(QWidget* parent)
    : vue_3d(QStringLiteral("csurf2"), QStringLiteral("Courbes Remarquables en nombres Complexes"),
             FrameLook{{0.1f, 0.3f, 0.2f}, 10000, false}, parent),
      lx(makeLabel(QString(), "lx", -1, this)),
      ly(makeLabel(QString(), "ly", -1, this))
{
    // The list first, so that the range box is checked with a curve drawn.
    makeList([](const QString& text) { return curve_entry(text.toStdString()) != 0; });
    // An empty range box counts 0.
    ta = makeBox("ta", QStringLiteral("1"), platform::InputRule::real().emptyMeans(0));
    hs = spinner(ta, 1);
    lbta = makeLabel(QStringLiteral("-Pi > +Pi"), "lbta");
    setTabOrder(ta, nmc);
    // The label shows the range of the box (after each spinner step, and as it is typed); none
    // while the box is refused.
    connect(ta, &QLineEdit::textChanged, this, [this] {
        if (const auto r = platform::readInput(ta))
            lbta->setText(fromView(variation_range_label(*r, platform::decimalSeparator())));
        else
            lbta->clear();
    });
    blend = makeBlendBars(0, 7200, 60);
    makeScale();
    QLabel* scale = makeLabel(QStringLiteral("Échelle"), "Label1", 12);

    setGeometryTwips(ta, 60, 90, 615, 315);
    setGeometryTwips(hs, 60, 465, 615, 315);
    setGeometryTwips(lbta, 60, 780, 1800, 255);
    setGeometryTwips(nmc, 1900, 270, 3675, 315);
    setGeometryTwips(Command4[0], 5600, 270, 255, 315);
    setGeometryTwips(Command4[1], 5855, 270, 255, 315);
    setGeometryTwips(Command1, 6200, 270, 555, 300);
    setGeometryTwips(scale, 9100, 60, 1000, 225);
    setGeometryTwips(scl, 9100, 330, 1500, 225);
    placeTurnControls(10740);
    setPanel(1125, 150);
    setCaptionRows({lx, ly}, 500);
    Picture1->setMinimumWidth(platform::twipsToPixels(12400));

    for (const RemarkableCurve& c : courbes_remarquables())
        nmc->addItem(fromView(c.name));
    nmc->setCurrentIndex(-1);
    listSamples(0, 5);
    choiceSets({ta});
    resize(platform::twipsToPixels(12550), 760);
}

// A choice brings the range 1 (the label follows the box); the draw reads the box as it stands.
void csurf2::nmc_Click() { platform::writeInput(ta, QStringLiteral("1")); }

void csurf2::crv_init()
{
    const int e = curve_entry(nmc->currentText().toStdString());
    // A text that names no curve shows no formulas.
    if (e == 0) {
        platform::clearAnswers({lx, ly});
        return;
    }
    const RemarkableCurve& c = courbes_remarquables()[static_cast<std::size_t>(e - 1)];
    lx->setText(fromView(c.xCaption));
    ly->setText(fromView(c.yCaption));
}

// -pi a..pi a with a the number in ta (the evaluator draws nothing while it is refused).
GridRanges csurf2::ranges()
{
    const double r = mathlib::kPi * platform::readInput(ta).value_or(0);
    return {-r, r, -r, r};
}

GridEvaluator csurf2::evaluator()
{
    const int entry = curve_entry(nmc->currentText().toStdString());
    if (entry == 0 || !platform::readInput(ta))
        return {};
    return ComplexCurveEvaluator(entry, {blend[0]->value(), blend[1]->value(), blend[2]->value()}, scl->value(), m_x,
                                 m_y);
}

}  // namespace viewer3d
