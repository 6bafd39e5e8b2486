#include "viewer3d/ui/csurf3.h"

#include <cmath>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "mathlib/trigo.h"
#include "platform/numtext.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "viewer3d/curve_variations.h"
#include "viewer3d/remarkable_curves.h"

namespace viewer3d {

using platform::setGeometryTwips;

namespace {

using platform::fromView;

}  // namespace

csurf3::csurf3(QWidget* parent)
    : vue_3d(QStringLiteral("csurf3"), QStringLiteral("Variations 3D sur les Courbes remarquables"),
             FrameLook{{0.1f, 0.3f, 0.2f}, 10000, false}, parent),
      lx(makeLabel(QString(), "lx", -1, this)),
      ly(makeLabel(QString(), "ly", -1, this)),
      lz(makeLabel(QString(), "lz", -1, this))
{
    // The list first, so that the range box is checked with a curve drawn.
    makeList([](const QString& text) { return curve_entry(text.toStdString()) != 0; });
    la = makeLabel(QStringLiteral("a"), "la");
    // An empty range box counts 0.
    ta = makeBox("ta", QStringLiteral("1"), platform::InputRule::real().emptyMeans(0));
    ha = makeBar("ha", Qt::Horizontal, -100, 100, 0);
    setTabOrder(ta, nmc);
    QFont bold = nmc->font();
    bold.setBold(true);
    nmc->setFont(bold);
    la->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    xyz[0] = new QRadioButton(QStringLiteral("2D"), Picture1);
    xyz[1] = new QRadioButton(QStringLiteral("3D"), Picture1);
    for (int k = 0; k < 2; ++k) {
        QRadioButton* b = xyz[static_cast<std::size_t>(k)];
        b->setObjectName(QStringLiteral("xyz"));
        b->setProperty("index", k);
    }
    xyz[1]->setChecked(true);
    for (QRadioButton* b : xyz)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                markStale();
        });

    // The range box: the label shows the range, none while the box is refused.
    connect(ta, &QLineEdit::textChanged, this, [this] {
        if (const auto r = platform::readInput(ta)) {
            a = *r;
            la->setText(fromView(variation_range_label(a, platform::decimalSeparator())));
        } else {
            la->clear();
        }
        markStale();
    });
    // The spinner steps the box by 1; a refused box keeps its text.
    connect(ha, &QScrollBar::valueChanged, this, [this](int value) {
        if (value == 0)
            return;
        ha->setValue(0);
        if (const auto r = platform::readInput(ta); r && std::isfinite(*r + (value < 0 ? -1 : 1)))
            platform::writeInput(ta, platform::fmt(*r + (value < 0 ? -1 : 1)));
    });

    setGeometryTwips(la, 0, 90, 855, 315);
    setGeometryTwips(ta, 900, 90, 495, 315);
    setGeometryTwips(ha, 1440, 90, 495, 315);
    setGeometryTwips(nmc, 2040, 90, 3675, 315);
    setGeometryTwips(Command4[0], 5760, 90, 255, 315);
    setGeometryTwips(Command4[1], 6015, 90, 255, 315);
    setGeometryTwips(Command1, 6315, 90, 555, 300);
    setGeometryTwips(xyz[0], 6900, 30, 675, 255);
    setGeometryTwips(xyz[1], 6900, 285, 675, 255);
    placeTurnControls(7740, 495);
    setPanel(825, 0);
    setCaptionRows({lx, ly, lz}, 300);
    for (QLabel* l : {lx, ly, lz}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 192, 192));
        l->setPalette(p);
    }
    Picture1->setMinimumWidth(platform::twipsToPixels(9400));
    load();
    choiceSets({ta});
    resize(platform::twipsToPixels(9600), 720);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void csurf3::load()
{
    platform::writeInput(ta, QStringLiteral("1"));
    la->setText(QStringLiteral("-Pi > +Pi"));
    nmc->clear();
    for (const RemarkableCurve& c : courbes_remarquables())
        nmc->addItem(fromView(c.name));
    nmc->setCurrentIndex(-1);
    listSamples(0, 5);
}

// A double-click on the window loads it again; a resize only lays it out.
void csurf3::mouseDoubleClickEvent(QMouseEvent* event)
{
    load();
    vue_3d::mouseDoubleClickEvent(event);
}

void csurf3::crv_init()
{
    lz->setText(QStringLiteral("Z = v"));
    const int e = curve_entry(nmc->currentText().toStdString());
    // A text that names no curve shows no formulas.
    if (e == 0) {
        platform::clearAnswers({lx, ly});
        return;
    }
    const auto c = variation_captions(e);
    lx->setText(fromView(c[0]));
    ly->setText(fromView(c[1]));
}

void csurf3::showEntry()
{
    for (QWidget* w : {static_cast<QWidget*>(ta), static_cast<QWidget*>(ha), static_cast<QWidget*>(la)})
        w->show();
    crv_init();
}

// A choice brings the range 1 (the label follows the box); the draw reads the box as it stands.
void csurf3::nmc_Click()
{
    showEntry();
    platform::writeInput(ta, QStringLiteral("1"));
}

// -pi a..pi a (the evaluator draws nothing while ta is refused).
GridRanges csurf3::ranges()
{
    const double r = mathlib::kPi * platform::readInput(ta).value_or(0);
    return {-r, r, -r, r};
}

GridEvaluator csurf3::evaluator()
{
    const int entry = curve_entry(nmc->currentText().toStdString());
    if (entry == 0 || !platform::readInput(ta))
        return {};
    return VariationEvaluator(entry, xyz[0]->isChecked());
}

}  // namespace viewer3d
