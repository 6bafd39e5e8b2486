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
    m = Picture1->addRow("m", "Masse", "Kg", "7.85");
    c = Picture1->addRow("c", "Capacité thermique massique", "J/Kg°K", "460");
    a = Picture1->addRow("a", "Surface d'échange", "m2", "0.006");
    pe = Picture1->addRow("pe", "Puissance introduite", "W", "2");
    dt = Picture1->addRow("dt", "Diff. de température relevée dT", "°K", "10");
    ct = Picture1->addRow("ct", "Capacité thermique", "J/°K");
    t = Picture1->addRow("t", "Constante de temps thermique Tau", "mn");
    tt = Picture1->addRow("tt", "Temps pour atteindre 95% de Tinfini", "mn");
    kt = Picture1->addRow("kt", "Coeff. de transmission de chaleur", "W/m2°K");
    Command2 = okButton("Command2");
    Picture1->layOut(new SketchView(heatingSketch()), Command2);

    Picture2 = new CalcPanel(QStringLiteral("Picture2"), QStringLiteral("Dilatation linéaire"));
    l1 = Picture2->addRow("l1", "Longueur l1", "m", "0.1");
    alpha = Picture2->addRow("alpha", "Coefficient de dilatation", "/°K", "0.000012");
    dtl = Picture2->addRow("dtl", "Différence de température", "°K", "10");
    ml = Picture2->addRow("ml", "Masse", "Kg", "1");
    ctm = Picture2->addRow("ctm", "Capacité thermique massique", "J/Kg°K", "460");
    l2 = Picture2->addRow("l2", "Longueur  l2", "m");
    dl = Picture2->addRow("dl", "Allongement dL", "m");
    ctl = Picture2->addRow("ctl", "Capacité thermique", "J/°K");
    ci = Picture2->addRow("ci", "Chaleur introduite", "J");
    Command1 = okButton("Command1");
    Picture2->layOut(new SketchView(expansionSketch()), Command1);

    Picture3 = new CalcPanel(QStringLiteral("Picture3"), QStringLiteral("Delta T dans un étranglement hydraulique"));
    dp = Picture3->addRow("dp", "Différence de pression", "bars", "10");
    d = Picture3->addRow("d", "Densité", "kg/m3", "870");
    cte = Picture3->addRow("cte", "Capacité thermique massique", "J/Kg°K", "1700");
    ev = Picture3->addRow("ev", "Élévation  de température dans l'étranglement dT", "°K", "1");
    di = Picture3->addRow("di", "Différence de pression nécessaire pour un deltaT de 1°K ", "bars/°K", "460");
    Command3 = okButton("Command3");
    Picture3->layOut(new SketchView(throttleSketch()), Command3);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Picture1, 0, 0);
    grid->addWidget(Picture2, 0, 1);
    grid->addWidget(Picture3, 1, 0, 1, 2);

    connect(Command2, &QPushButton::clicked, this, &thermo::heating);
    connect(Command1, &QPushButton::clicked, this, &thermo::expansion);
    connect(Command3, &QPushButton::clicked, this, &thermo::throttle);
}

void thermo::heating()
{
    HeatingBoxes b{text(m), text(c), text(a), text(pe), text(dt), text(ct), text(t), text(tt), text(kt)};
    computeHeating(b, platform::decimalSeparator());
    put(ct, b.ct);
    put(t, b.t);
    put(tt, b.tt);
    put(kt, b.kt);
}

void thermo::expansion()
{
    ExpansionBoxes b{text(l1), text(alpha), text(dtl), text(ml), text(ctm), text(l2), text(dl), text(ctl), text(ci)};
    computeExpansion(b, platform::decimalSeparator());
    put(l2, b.l2);
    put(dl, b.dl);
    put(ctl, b.ctl);
    put(ci, b.ci);
}

void thermo::throttle()
{
    ThrottleBoxes b{text(dp), text(d), text(cte), text(ev), text(di)};
    computeThrottle(b, platform::decimalSeparator());
    put(ev, b.ev);
    put(di, b.di);
}

hydro::hydro(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("hydro"), QStringLiteral("Hydraulique"), shell::FormFlag::None, parent)
{
    Picture1 = new CalcPanel(QStringLiteral("Picture1"), QString());
    d = Picture1->addRow("d", "Diamètre de distributeur D", "cm", "2.4");
    s = Picture1->addRow("s", "Jeu dans le distributeur s", "µ", "3.5");
    l = Picture1->addRow("l", "Longueur du distributeur l", "cm", "0.2");
    nu = Picture1->addRow("nu", "Viscosité de l'huile", "cSt", "20");
    dp = Picture1->addRow("dp", "Différence de pression P", "bars", "100");
    q = Picture1->addRow("q", "Débit de fuite Q", "cm3/mn");
    Command2 = okButton("Command2");
    Picture1->layOut(new SketchView(spoolValveSketch()), Command2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(Picture1);
    connect(Command2, &QPushButton::clicked, this, &hydro::leak);
}

void hydro::leak()
{
    LeakBoxes b{text(d), text(s), text(l), text(nu), text(dp), text(q)};
    computeLeak(b, platform::decimalSeparator());
    put(q, b.q);
}

}  // namespace physics
