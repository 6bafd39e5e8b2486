/*
 * Builds two windows that compute from their own input boxes on "Ok": statique, with a
 * bolt-tightening panel and a collet panel, and excentr, whose panel feeds a chart over a sweep.
 * Every input is created with the rule at its own index in the matching rule table. A handler
 * reads the inputs, clears its answers when any is refused, and otherwise packs inputs and current
 * answers into a boxes struct, lets the engine fill it and puts each answer back. The collet panel
 * also keeps a pushed or pulled choice in its radio buttons, which decides the picture shown,
 * whether the front angle is read and how the engine computes.
 */
#include "physics/ui/statique.h"

#include <array>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "physics/statics.h"
#include "physics/ui/calc_panel.h"
#include "platform/ui/chart.h"
#include "platform/ui/qt_helpers.h"

namespace physics {

statique::statique(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("statique"), QStringLiteral("Statique"), shell::FormFlag::None, parent)
{
    Picture2 = new CalcPanel(QStringLiteral("Picture2"), QStringLiteral("Force de serrage"));
    const auto& boltRule = boltRules();
    // The six bolt inputs take boltRules() entries 0 to 5 in order; an input that is added or
    // moved needs its index changed with it.
    pv = Picture2->addInput("pv", "Pas du filet", "mm", "1", boltRule[0]);
    dv = Picture2->addInput("dv", "Diamètre de filet", "mm", "6", boltRule[1]);
    mf = Picture2->addInput("mf", "Coefficient de frottement dans le filet", "", "0.16", boltRule[2]);
    da = Picture2->addInput("da", "Diamètre moyen de la face d'appui", "mm", "8", boltRule[3]);
    ma = Picture2->addInput("ma", "Coefficient de frottement dans l'appui", "", "0.16", boltRule[4]);
    mt = Picture2->addInput("mt", "Couple de serrage", "Nm", "11", boltRule[5]);
    // Answer rows have no default text and no rule; bolt() writes them.
    af = Picture2->addRow("af", "Angle du filet", "°");
    ro = Picture2->addRow("ro", "Angle de frottement dans le filet", "°");
    fs = Picture2->addRow("fs", "Force de serrage", "N");
    mr = Picture2->addRow("mr", "Moment de frottement dans l'appui", "Nm");
    ms = Picture2->addRow("ms", "Moment de torsion dans la vis (au serrage)", "Nm");
    md = Picture2->addRow("md", "Couple de desserrage (théorique)", "Nm");
    Image1 = new SketchView(boltSketch());
    Image1->setObjectName(QStringLiteral("Image1"));
    Command1 = okButton("Command1");
    Picture2->layOut(Image1, Command1);

    Picture1 = new CalcPanel(QStringLiteral("Picture1"), QStringLiteral("Glissement dans une pince"));
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Both radio buttons share the object name "gpo" and both sketches share "gp"; the "index"
        // property (0 pushed, 1 pulled) tells them apart.
        gpo[k] = new QRadioButton(i == 0 ? QStringLiteral("Poussée") : QStringLiteral("Tirée"));
        gpo[k]->setObjectName(QStringLiteral("gpo"));
        gpo[k]->setProperty("index", i);
        gp[k] = new SketchView(colletSketch(i == 0));
        gp[k]->setObjectName(QStringLiteral("gp"));
        gp[k]->setProperty("index", i);
        // On the state, so that a keyboard or an accessibility tool choosing it acts as a click.
        connect(gpo[k], &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled fires on the button turned off as well as on the one turned on; only the
            // latter acts, so one click makes one change.
            if (on) {
                chooseCollet(i);
                // The answers of the other collet are none of this one's.
                platform::clearAnswers({fp, r, fr});
            }
        });
    }
    const auto& colletRule = colletRules();
    // The collet inputs take colletRules() entries 0 to 4 in the same way.
    fa = Picture1->addInput("fa", "Force axiale du serrage sur la pince FA", "N", "1000", colletRule[0]);
    mp = Picture1->addInput("mp", "Coefficient de frottement entre pièce et pince mupce", "", "0.12", colletRule[1]);
    m1 = Picture1->addInput("m1", "Coefficient de frottement entre pince et broche mu1", "", "0.12", colletRule[2]);
    a = Picture1->addInput("a", "Angle sur le corps de la pince A", "°", "15", colletRule[3]);
    // With the other values the window opens with, a friction of thousands or a body angle of
    // 1234 degrees (154 once turned) locks the cones: nothing is held.
    for (QLineEdit* locking : {m1, a})
        platform::declarationOf(locking)->noAnswerAt(platform::Edge::Grouped);
    // The front angle is read only for the pushed collet; chooseCollet hides it for the pulled
    // one.
    b = Picture1->addInput("b", "Angle sur la face avant de la pince B", "°", "0", colletRule[4]);
    fp = Picture1->addRow("fp", "Force axiale de maintien de la pièce Fpce", "N");
    r = Picture1->addRow("r", "Rapport entre force de serrage et force de maintien", "");
    fr = Picture1->addRow("fr", "Force radiale exercée sur la périphérie de la pièce", "N");
    // The collet's choice is not kept in the settings, so neither are its answers (nor taken
    // back from settings written before).
    for (QLineEdit* e : {fp, r, fr}) {
        e->setProperty("nosave", true);
        e->setProperty("norestore", true);
    }
    Command2 = okButton("Command2");
    {
        // The two radio buttons share one row of the panel's column, held to the left by the
        // stretch.
        auto* options = new QHBoxLayout();
        options->addWidget(gpo[0]);
        options->addWidget(gpo[1]);
        options->addStretch();
        Picture1->column()->addLayout(options);
        // The two pictures share one place; one of them is shown.
        auto* pictures = new QWidget();
        auto* stack = new QVBoxLayout(pictures);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->addWidget(gp[0]);
        stack->addWidget(gp[1]);
        Picture1->layOut(pictures, Command2);
    }

    auto* main = new QVBoxLayout(this);
    main->addWidget(Picture2);
    main->addWidget(Picture1);

    // Checking the first button runs the toggled handler above, which also clears the collet
    // answers, so the window opens on the pushed collet.
    gpo[0]->setChecked(true);
    chooseCollet(0);
    platform::computedBy(Command1, {pv, dv, mf, da, ma, mt});
    platform::computedBy(Command2, {fa, mp, m1, a, b});
    // Command1 computes the bolt and Command2 the collet.
    connect(Command1, &QPushButton::clicked, this, &statique::bolt);
    connect(Command2, &QPushButton::clicked, this, &statique::collet);
}

void statique::chooseCollet(int index)
{
    // Index 0 is the pushed collet; any other index shows the pulled picture.
    const bool pushed = index == 0;
    gp[0]->setVisible(pushed);
    gp[1]->setVisible(!pushed);
    // The front angle box is hidden together with its caption and unit, so its whole row
    // disappears.
    b->setVisible(pushed);
    Picture1->captionOf(b)->setVisible(pushed);
    Picture1->unitOf(b)->setVisible(pushed);
}

void statique::bolt()
{
    const auto in = inputTexts<6>({pv, dv, mf, da, ma, mt});
    // A refused input leaves no answer from an earlier computation on show.
    if (!in) {
        platform::clearAnswers({af, ro, fs, mr, ms, md});
        return;
    }
    const auto& v = *in;
    // The answers go in with their current text, so any answer computeBolt leaves alone is put
    // back unchanged.
    BoltBoxes x{v[0], v[1], v[2], v[3], v[4], v[5], text(af), text(ro), text(fs), text(mr), text(ms), text(md)};
    // The engine gets the platform's decimal separator to read and write these texts with.
    computeBolt(x, platform::decimalSeparator());
    put(af, x.af);
    put(ro, x.ro);
    put(fs, x.fs);
    put(mr, x.mr);
    put(ms, x.ms);
    put(md, x.md);
}

void statique::collet()
{
    // The pulled collet has no front angle: what its hidden box holds is not read.
    const bool pushed = gpo[0]->isChecked();
    const auto in = inputTexts<4>({fa, mp, m1, a});
    // front is empty only when the pushed collet's angle is refused; the pulled collet passes an
    // empty text, which the check below accepts.
    const auto front = pushed ? inputText(b) : std::optional<std::string>(std::string());
    if (!in || !front) {
        platform::clearAnswers({fp, r, fr});
        return;
    }
    const auto& v = *in;
    ColletBoxes x{v[0], v[1], v[2], v[3], *front, text(fp), text(r), text(fr)};
    // pushed tells computeCollet which of the two collets to compute.
    computeCollet(x, pushed, platform::decimalSeparator());
    put(fp, x.fp);
    put(r, x.r);
    put(fr, x.fr);
}

excentr::excentr(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("excentr"), QStringLiteral("Excentrique"), shell::FormFlag::None, parent)
{
    // The inputs take clampRules() entries 0 to 5 by index, as in statique.
    Picture2 = new CalcPanel(QStringLiteral("Picture2"), QStringLiteral("Frottements dans un Excentrique"));
    const auto& clampRule = clampRules();
    r1 = Picture2->addInput("r1", "Rayon 1 (r1)", "mm", "8", clampRule[0]);
    r2 = Picture2->addInput("r2", "Rayon 2 (r2)", "mm", "5", clampRule[1]);
    re = Picture2->addInput("re", "Excentration (re)", "mm", "7", clampRule[2]);
    mu = Picture2->addInput("mu", "Coefficient de frottement (serrage)", "", "0.12", clampRule[3]);
    mu0 = Picture2->addInput("mu0", "Coefficient de frottement (desserrage)", "", "0.15", clampRule[4]);
    ms = Picture2->addInput("ms", "Couple de serrage", "Nm", "10", clampRule[5]);
    Command2 = okButton("Command2");
    // No sketch goes inside the panel; the clamp sketch is laid out under it as Picture1.
    Picture2->layOut(nullptr, Command2);
    platform::computedBy(Command2, {r1, r2, re, mu, mu0, ms});
    // These labels explain the three series names the chart uses.
    for (const char* legend : {"FS = Force de serrage (kN)", "CD = Couple de desserrage (N·m/kN)", "IR = Irréversibilité"})
        Picture2->column()->addWidget(new QLabel(QString::fromUtf8(legend)));
    Picture2->column()->addStretch();

    Picture1 = new SketchView(clampSketch());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMinimumSize(240, 190);
    ch1 = new platform::Chart();
    ch1->setObjectName(QStringLiteral("ch1"));
    ch1->setMinimumSize(560, 380);
    // With no column, the chart shows nothing until the first computation.
    ch1->setColumnCount(0);

    auto* left = new QVBoxLayout();
    left->addWidget(Picture2);
    left->addWidget(Picture1);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left);
    // Stretch factor 1 gives the chart all the width the left column does not take.
    main->addWidget(ch1, 1);
    connect(Command2, &QPushButton::clicked, this, &excentr::sweep);
}

void excentr::sweep()
{
    // A refused input charts nothing.
    ch1->setColumnCount(0);
    // Unlike the other handlers, sweep reads the inputs as numbers, because clampSweep takes
    // doubles.
    const auto read = platform::readInputs<6>({r1, r2, re, mu, mu0, ms});
    if (!read)
        return;
    const std::array<double, 6>& v = *read;
    // clampSweep may also give nothing; the chart then stays empty.
    const auto sweep = clampSweep({v[0], v[1], v[2], v[3], v[4], v[5]});
    if (!sweep)
        return;
    const auto& points = *sweep;
    // Repainting stays off while the 180 × 3 = 540 cells are set, and a single repaint at the end
    // shows them.
    ch1->setRepaint(false);
    ch1->setColumnCount(3);
    // Rows and columns count from 1, and row i holds points[i - 1], so row 1 is points[0] and row
    // 180 is points[179]; the sweep must give at least 180 points.
    ch1->setRowCount(180);
    ch1->setColumnLabel(1, QStringLiteral("FS"));
    ch1->setColumnLabel(2, QStringLiteral("CD"));
    ch1->setColumnLabel(3, QStringLiteral("IR"));
    for (int i = 1; i <= 180; ++i) {
        const ClampPoint& p = points[static_cast<std::size_t>(i - 1)];
        // A point without a clamping force leaves its FS cell unset, which makes a gap in that
        // series; CD and IR are set for every row.
        if (p.fs)
            ch1->setCell(i, 1, *p.fs);
        ch1->setCell(i, 2, p.cd);
        ch1->setCell(i, 3, p.ir);
        ch1->setRowLabel(i, QString::number(i));
    }
    ch1->setShowLegend(true);
    ch1->setRepaint(true);
}

}  // namespace physics
