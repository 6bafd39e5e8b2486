#include "viewer3d/ui/csurf0.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/numtext.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"

namespace viewer3d {

using platform::setGeometryTwips;

namespace {

using platform::fromView;

}  // namespace

csurf0::csurf0(QWidget* parent)
    : vue_3d(QStringLiteral("csurf0"), QStringLiteral("Complex Mincurves"), FrameLook{{0.1f, 0.3f, 0.2f}, 10000, true},
             parent),
      labx(makeLabel(QString(), "labx", -1, this)),
      laby(makeLabel(QString(), "laby", -1, this)),
      labz(makeLabel(QString(), "labz", -1, this))
{
    makeList([](const QString& text) { return min_curve_member(text.toStdString()) != 0; });
    // An empty parameter box counts 0.
    makeParameters({"ta", "tb", "tc", "td"}, params, Label1, std::span(hs).first(4),
                   platform::InputRule::real().emptyMeans(0), {0.1, 0.1, 1, 1}, {"a", "b", "n", "m"});
    // The boxes show as an entry asks for them, which their test chooses.
    for (QLineEdit* e : params)
        platform::declarationOf(e)->computedBy(Command1)->coveredBy(
            "SurfaceWindows.ParameterBoxesShownByAnEntryTakeAndRefuseAsDeclared");
    // Most curves divide by n, and a scales them: at 0 (an empty box) they draw nothing, or a
    // point.
    for (QLineEdit* e : {params[0], params[2]})
        platform::declarationOf(e)->noAnswerAt(platform::Edge::Zero)->noAnswerAt(platform::Edge::Empty);
    tx = makeRangeBox();
    hs[4] = spinner(tx, 0.5, 4);
    rangeSpinner = hs[4];
    QLabel* range = makeLabel(QStringLiteral("+/-"), "Label1", 7);
    blend = makeBlendBars(500, 9400, 60);
    makeScale();
    QLabel* scale = makeLabel(QStringLiteral("Échelle"), "Label1", 12);

    setGeometryTwips(range, 2900, 90, 375, 315);
    setGeometryTwips(tx, 3300, 90, 615, 315);
    setGeometryTwips(hs[4], 3300, 465, 615, 315);
    setGeometryTwips(nmc, 4100, 270, 3675, 315);
    setGeometryTwips(Command4[0], 7800, 270, 255, 315);
    setGeometryTwips(Command4[1], 8055, 270, 255, 315);
    setGeometryTwips(Command1, 8400, 270, 555, 300);
    setGeometryTwips(scale, 11300, 60, 1000, 225);
    setGeometryTwips(scl, 11300, 330, 1500, 225);
    placeTurnControls(12940);
    setPanel(1125, 150);
    setCaptionRows({labx, laby, labz}, 500);
    Picture1->setMinimumWidth(platform::twipsToPixels(14600));

    for (QLineEdit* e : params)
        platform::writeInput(e, QStringLiteral("1"));
    for (const MinCurve& c : min_curves())
        nmc->addItem(fromView(c.name));
    nmc->setCurrentIndex(-1);
    listSamples(11, 2);
    resize(platform::twipsToPixels(14750), 760);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Every activation writes a = 1, b = 1, n = 2, m = 2 into the boxes.
void csurf0::onActivated()
{
    platform::writeInputs({{params[0], QStringLiteral("1")},
                           {params[1], QStringLiteral("1")},
                           {params[2], QStringLiteral("2")},
                           {params[3], QStringLiteral("2")}});
}

void csurf0::showEntry()
{
    for (int k = 1; k <= nmc->count(); ++k)
        if (nmc->itemText(k - 1) == nmc->currentText()) {
            entry = k;
            break;
        }
    const MinCurve* c = entry ? &min_curves()[static_cast<std::size_t>(entry - 1)] : nullptr;
    // A text that names no entry shows no formulas.
    if (min_curve_member(nmc->currentText().toStdString()) == 0) {
        platform::clearAnswers({labx, laby, labz});
        return;
    }
    for (std::size_t k = 0; k < 4; ++k) {
        const bool on = c && c->flags[k] == '1';
        params[k]->setVisible(on);
        hs[k]->setVisible(on);
        Label1[k]->setVisible(on);
    }
    if (c) {
        labx->setText(fromView(c->captions[0]));
        laby->setText(fromView(c->captions[1]));
        labz->setText(fromView(c->captions[2]));
    }
}

// The parameters the draw takes, kept in single precision; a refused box the entry shows
// leaves nothing to draw until the next draw.
void csurf0::readParameters()
{
    const auto read = shownParameters(params);
    m_parametersRead = read.has_value();
    if (read)
        values = {static_cast<float>((*read)[0]), static_cast<float>((*read)[1]), static_cast<float>((*read)[2]),
                  static_cast<float>((*read)[3])};
}

GridRanges csurf0::ranges()
{
    const double r = platform::readInput(tx).value_or(0);
    return {-r, r, -r, r};
}

// Nothing is drawn while the range, the list's text or a parameter the entry shows is refused,
// or was at the last draw.
GridEvaluator csurf0::evaluator()
{
    const int member = min_curve_member(nmc->currentText().toStdString());
    const auto tr = platform::readInput(tx);
    if (!tr || member == 0 || !m_parametersRead || !shownParameters(params))
        return {};
    const MinCurveBoxes boxes{tr, platform::readInput(params[0]), platform::readInput(params[1])};
    return MinCurveEvaluator(member, values, boxes, {blend[0]->value(), blend[1]->value(), blend[2]->value()},
                             m_state);
}

}  // namespace viewer3d
