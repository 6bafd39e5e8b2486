#include "viewer3d/ui/csurf2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "mathlib/trigo.h"
#include "platform/numtext.h"
#include "platform/ui/qt_helpers.h"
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
      ta(makeBox("ta", QStringLiteral("1"))),
      hs(spinner(ta, 1)),
      lbta(makeLabel(QStringLiteral("-Pi > +Pi"), "lbta")),
      lx(makeLabel(QString(), "lx", -1, this)),
      ly(makeLabel(QString(), "ly", -1, this))
{
    makeList();
    // After each spinner step the label shows the range.
    connect(hs, &QScrollBar::valueChanged, this, [this] {
        lbta->setText(fromView(variation_range_label(ta->text().toStdString(),
                                               platform::leadingNumber(ta->text().toStdString(), true))));
    });
    blend = makeBlendBars(0, 7200, 60);
    makeScale();
    QLabel* scale = makeLabel(QStringLiteral("Echelle"), "Label1", 12);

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
    resize(platform::twipsToPixels(12550), 760);
}

void csurf2::nmc_Click()
{
    ta->setText(QStringLiteral("1"));
    lbta->setText(QStringLiteral("-Pi > +Pi"));
}

void csurf2::crv_init()
{
    const int e = curve_entry(nmc->currentText().toStdString());
    if (e == 0)
        return;
    const RemarkableCurve& c = courbes_remarquables()[static_cast<std::size_t>(e - 1)];
    lx->setText(fromView(c.xCaption));
    ly->setText(fromView(c.yCaption));
}

// -pi a..pi a with a the leading number of ta (A16: "," too); none gives 0..0.
GridRanges csurf2::ranges()
{
    const double r = mathlib::kPi * platform::leadingNumber(ta->text().toStdString(), true);
    return {-r, r, -r, r};
}

GridEvaluator csurf2::evaluator()
{
    return ComplexCurveEvaluator(curve_entry(nmc->currentText().toStdString()),
                                 {blend[0]->value(), blend[1]->value(), blend[2]->value()}, scl->value(), m_x, m_y);
}

}  // namespace viewer3d
