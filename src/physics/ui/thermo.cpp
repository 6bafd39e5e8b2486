/*
 * Builds two windows of calculation panels: thermo, with heating step response, linear expansion
 * and the temperature rise in a throttle, and hydro, with the leak through a spool valve. Each
 * panel takes its inputs with the rule at their own index in its rule table, then adds answer
 * rows, a sketch and an Ok button. Each handler reads its inputs as text and clears its answers
 * when any input is refused. Otherwise it fills a boxes struct with the inputs and current
 * answers, has the engine compute it with the decimal separator, and writes the answers back. The
 * panels share no state, and each button reaches only its own panel's boxes.
 */
#include "physics/ui/thermo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "physics/heat.h"
#include "physics/ui/calc_panel.h"
#include "platform/ui/qt_helpers.h"

namespace physics {

thermo::thermo(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("thermo"), QStringLiteral("Chaleur"), shell::FormFlag::None, parent)
{
    Picture1 = new CalcPanel(QStringLiteral("Picture1"), QStringLiteral("Réponse indicielle au chauffage"));
    const auto& heatingRule = heatingRules();
    // The heating inputs use heatingRules() entries 0 to 4 by index; moving an input means moving
    // its index too.
    m = Picture1->addInput("m", "Masse", "Kg", "7.85", heatingRule[0]);
    c = Picture1->addInput("c", "Capacité thermique massique", "J/Kg°K", "460", heatingRule[1]);
    a = Picture1->addInput("a", "Surface d'échange", "m2", "0.006", heatingRule[2]);
    // No power heats nothing and gives no time constant.
    pe = Picture1->addInput("pe", "Puissance introduite", "W", "2", heatingRule[3]);
    dt = Picture1->addInput("dt", "Diff. de température relevée dT", "°K", "10", heatingRule[4]);
    ct = Picture1->addRow("ct", "Capacité thermique", "J/°K");
    t = Picture1->addRow("t", "Constante de temps thermique Tau", "mn");
    tt = Picture1->addRow("tt", "Temps pour atteindre 95 % de Tinfini", "mn");
    kt = Picture1->addRow("kt", "Coeff. de transmission de chaleur", "W/m2°K");
    // Command2 computes heating and Command1 expansion, whatever order the panels come in; the
    // connects below pair each button with its handler.
    Command2 = okButton("Command2");
    // The sketch is built here and handed to the panel's layout; no member points to it.
    Picture1->layOut(new SketchView(heatingSketch()), Command2);

    Picture2 = new CalcPanel(QStringLiteral("Picture2"), QStringLiteral("Dilatation linéaire"));
    const auto& expansionRule = expansionRules();
    l1 = Picture2->addInput("l1", "Longueur l1", "m", "0.1", expansionRule[0]);
    alpha = Picture2->addInput("alpha", "Coefficient de dilatation", "/°K", "0.000012", expansionRule[1]);
    dtl = Picture2->addInput("dtl", "Différence de température", "°K", "10", expansionRule[2]);
    ml = Picture2->addInput("ml", "Masse", "Kg", "1", expansionRule[3]);
    ctm = Picture2->addInput("ctm", "Capacité thermique massique", "J/Kg°K", "460", expansionRule[4]);
    l2 = Picture2->addRow("l2", "Longueur l2", "m");
    dl = Picture2->addRow("dl", "Allongement dL", "m");
    ctl = Picture2->addRow("ctl", "Capacité thermique", "J/°K");
    ci = Picture2->addRow("ci", "Chaleur introduite", "J");
    Command1 = okButton("Command1");
    Picture2->layOut(new SketchView(expansionSketch()), Command1);

    Picture3 = new CalcPanel(QStringLiteral("Picture3"), QStringLiteral("Delta T dans un étranglement hydraulique"));
    const auto& throttleRule = throttleRules();
    dp = Picture3->addInput("dp", "Différence de pression", "bars", "10", throttleRule[0]);
    d = Picture3->addInput("d", "Densité", "kg/m3", "870", throttleRule[1]);
    cte = Picture3->addInput("cte", "Capacité thermique massique", "J/Kg°K", "1700", throttleRule[2]);
    // No answer before "Ok": the design's "1" and "460" belong to no input shown.
    ev = Picture3->addRow("ev", "Élévation de température dans l'étranglement dT", "°K");
    di = Picture3->addRow("di", "Différence de pression nécessaire pour un deltaT de 1°K ", "bars/°K");
    Command3 = okButton("Command3");
    Picture3->layOut(new SketchView(throttleSketch()), Command3);

    // Heating and expansion sit side by side on row 0, and the throttle spans both columns of row
    // 1.
    auto* grid = new QGridLayout(this);
    grid->addWidget(Picture1, 0, 0);
    grid->addWidget(Picture2, 0, 1);
    grid->addWidget(Picture3, 1, 0, 1, 2);

    platform::computedBy(Command2, {m, c, a, pe, dt});
    platform::computedBy(Command1, {l1, alpha, dtl, ml, ctm});
    platform::computedBy(Command3, {dp, d, cte});
    connect(Command2, &QPushButton::clicked, this, &thermo::heating);
    connect(Command1, &QPushButton::clicked, this, &thermo::expansion);
    connect(Command3, &QPushButton::clicked, this, &thermo::throttle);
}

void thermo::heating()
{
    // Any refused input clears the four heating answers instead of leaving an earlier result on
    // show.
    const auto in = inputTexts<5>({m, c, a, pe, dt});
    if (!in) {
        platform::clearAnswers({ct, t, tt, kt});
        return;
    }
    // The answers go in with their current text, so any answer the engine leaves alone is written
    // back unchanged.
    HeatingBoxes b{(*in)[0], (*in)[1], (*in)[2], (*in)[3], (*in)[4], text(ct), text(t), text(tt), text(kt)};
    computeHeating(b, platform::decimalSeparator());
    put(ct, b.ct);
    put(t, b.t);
    put(tt, b.tt);
    put(kt, b.kt);
}

void thermo::expansion()
{
    const auto in = inputTexts<5>({l1, alpha, dtl, ml, ctm});
    if (!in) {
        platform::clearAnswers({l2, dl, ctl, ci});
        return;
    }
    // Same pattern as heating: five inputs in rule order, then the four expansion answers.
    ExpansionBoxes b{(*in)[0], (*in)[1], (*in)[2], (*in)[3], (*in)[4], text(l2), text(dl), text(ctl), text(ci)};
    computeExpansion(b, platform::decimalSeparator());
    put(l2, b.l2);
    put(dl, b.dl);
    put(ctl, b.ctl);
    put(ci, b.ci);
}

void thermo::throttle()
{
    // The throttle has three inputs and two answers; on refusal ev and di are cleared together.
    const auto in = inputTexts<3>({dp, d, cte});
    if (!in) {
        platform::clearAnswers({ev, di});
        return;
    }
    ThrottleBoxes b{(*in)[0], (*in)[1], (*in)[2], text(ev), text(di)};
    computeThrottle(b, platform::decimalSeparator());
    put(ev, b.ev);
    put(di, b.di);
}

hydro::hydro(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("hydro"), QStringLiteral("Hydraulique"), shell::FormFlag::None, parent)
{
    // The leak panel is given an empty title.
    Picture1 = new CalcPanel(QStringLiteral("Picture1"), QString());
    const auto& leakRule = leakRules();
    d = Picture1->addInput("d", "Diamètre de distributeur D", "cm", "2.4", leakRule[0]);
    s = Picture1->addInput("s", "Jeu dans le distributeur s", "µ", "3.5", leakRule[1]);
    l = Picture1->addInput("l", "Longueur du distributeur l", "cm", "0.2", leakRule[2]);
    nu = Picture1->addInput("nu", "Viscosité de l'huile", "cSt", "20", leakRule[3]);
    dp = Picture1->addInput("dp", "Différence de pression P", "bars", "100", leakRule[4]);
    q = Picture1->addRow("q", "Débit de fuite Q", "cm3/mn");
    Command2 = okButton("Command2");
    Picture1->layOut(new SketchView(spoolValveSketch()), Command2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(Picture1);
    platform::computedBy(Command2, {d, s, l, nu, dp});
    connect(Command2, &QPushButton::clicked, this, &hydro::leak);
}

void hydro::leak()
{
    // The leak flow q is the only answer, so exactly one box is cleared or written.
    const auto in = inputTexts<5>({d, s, l, nu, dp});
    if (!in) {
        platform::clearAnswers({q});
        return;
    }
    LeakBoxes b{(*in)[0], (*in)[1], (*in)[2], (*in)[3], (*in)[4], text(q)};
    computeLeak(b, platform::decimalSeparator());
    put(q, b.q);
}

}  // namespace physics
