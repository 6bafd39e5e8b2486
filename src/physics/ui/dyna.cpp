/*
 * Sets up the "Dynamique" window: three calculator panels, a chart and a spring with its mass that
 * move on a timer. The cylinder and centrifugal handlers read their declared inputs as plain text
 * and hand them, with the current answer texts, to computeCylinder or computeCentrifugal. They
 * then put back what those leave in the boxes struct. spring reads the spring inputs as numbers,
 * fills up to three step-response curves in ch1 and shows the frequencies. Timer1 runs swing every
 * 100 ms from construction until onUnload; each tick turns m_theta by 10 degrees and uses
 * springPose to resize the spring and move the mass.
 */
#include "physics/ui/dyna.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "physics/dynamics.h"
#include "physics/ui/calc_panel.h"
#include "platform/ui/chart.h"
#include "platform/ui/qt_helpers.h"

namespace physics {

namespace {

// The spring's box and design size, and the mass's top and size, all in twips.
constexpr int kSpringLeft = 150, kSpringTop = 0, kSpringWidth = 600, kSpringHeight = 930;  // twips
constexpr int kMassTop = 750, kMassWidth = 750, kMassHeight = 600;

}  // namespace

dyna::dyna(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("dyna"), QStringLiteral("Dynamique"), shell::FormFlag::None, parent)
{
    Picture1 = new CalcPanel(QStringLiteral("Picture1"), QStringLiteral("Inertie de masse"));
    struct Row {
        const char *caption, *unit, *value;
        const platform::InputRule& rule;
    };
    // The bore stays inside D (checked by the engine).
    const auto& cylinder = cylinderRules();
    const Row cylinderRows[] = {{"D", "mm", "10", cylinder[0]}, {"d", "mm", "8", cylinder[1]}, {"l", "mm", "10", cylinder[2]},
                                {"ro", "kg/m3", "7850", cylinder[3]}};
    for (int i = 0; i < 4; ++i) {
        const Row& w = cylinderRows[i];
        // All seven inputs are named "e" and told apart by index. The cylinder uses 0–3 and the
        // centrifugal panel 4–6 (hence i + 4); the six answers "r" are indexed 0–5 the same way.
        e[static_cast<std::size_t>(i)] = Picture1->addInput("e", w.caption, w.unit, w.value, w.rule, i);
    }
    // The bore stays inside D: thousands of millimetres make no cylinder of the opening D.
    platform::declarationOf(e[1])->noAnswerAt(platform::Edge::Grouped);
    r[0] = Picture1->addRow("r", "m", "kg", "", 0);
    r[1] = Picture1->addRow("r", "J", "kgm2", "", 1);
    Command1 = okButton("Command1");
    // Only the cylinder panel carries a picture; the others pass null and get just rows and a
    // button.
    Picture1->layOut(new SketchView(cylinderSketch()), Command1);

    Picture3 = new CalcPanel(QStringLiteral("Picture3"), QStringLiteral("Force centrifuge"));
    const auto& force = centrifugalRules();
    const Row forceRows[] = {{"m", "Kg", "1", force[0]}, {"r", "m", "0.05", force[1]}, {"n", "/mn", "100", force[2]}};
    for (int i = 0; i < 3; ++i) {
        const Row& w = forceRows[i];
        e[static_cast<std::size_t>(i + 4)] = Picture3->addInput("e", w.caption, w.unit, w.value, w.rule, i + 4);
    }
    r[2] = Picture3->addRow("r", "Vit. angulaire", "rd/s", "", 2);
    r[3] = Picture3->addRow("r", "Accél° Centrifuge", "m/s2", "", 3);
    r[4] = Picture3->addRow("r", "Force centrifuge", "N", "", 4);
    r[5] = Picture3->addRow("r", "Vit. périphérique", "m/s", "", 5);
    Command3 = okButton("Command3");
    Picture3->layOut(nullptr, Command3);

    Picture2 = new CalcPanel(QStringLiteral("Picture2"), QStringLiteral("Système masse-ressort amorti"));
    const auto& spring = springRules();
    k = Picture2->addInput("k", "Rigidité du ressort", "N/m", "100000000", spring[0]);
    m = Picture2->addInput("m", "Masse", "Kg", "100", spring[1]);
    f = Picture2->addInput("f", "Force perturbatrice", "N", "1000", spring[2]);
    d = Picture2->addInput("d", "Degré d'amortissement", "", "0.7", spring[3]);
    dt = Picture2->addInput("dt", "Durée de la perturbation", "ms", "10", spring[4]);
    fp = Picture2->addRow("fp", "Fréquence propre", "Hz");
    fa = Picture2->addRow("fa", "Fréquence propre amortie", "Hz");
    ds = Picture2->addRow("ds", "Déplacement statique final", "µ");
    Command2 = okButton("Command2");
    Picture2->layOut(nullptr, Command2);

    ch1 = new platform::Chart();
    ch1->setObjectName(QStringLiteral("ch1"));
    ch1->setMinimumSize(520, 340);
    // With no columns the chart stays blank until spring fills it.
    ch1->setColumnCount(0);

    // The spring and its mass at the left edge, moved by hand.
    auto* strip = new QWidget();
    // The strip has no layout and its children are placed by twip geometry. Its width is 150 + 750
    // + 150 = 1050 twips, turned into pixels.
    strip->setFixedWidth(platform::twipsToPixels(kSpringLeft + kMassWidth + 150));
    ir = new SketchView(springSketch(), strip);
    ir->setObjectName(QStringLiteral("ir"));
    // Stretched, the spring drawing follows whatever height swing gives its box.
    ir->setStretch(true);
    platform::setGeometryTwips(ir, kSpringLeft, kSpringTop, kSpringWidth, kSpringHeight);
    ib = new SketchView(massSketch(), strip);
    ib->setObjectName(QStringLiteral("ib"));
    // The mass is centred under the spring. Its left edge is 150 + (600 − 750) / 2 = 75 twips,
    // since it is wider than the spring.
    platform::setGeometryTwips(ib, kSpringLeft + (kSpringWidth - kMassWidth) / 2, kMassTop, kMassWidth, kMassHeight);
    // springPose works from this design height of 930 twips.
    m_h = kSpringHeight;

    auto* panels = new QGridLayout();
    panels->addWidget(Picture1, 0, 0);
    panels->addWidget(Picture3, 1, 0);
    panels->addWidget(Picture2, 0, 1);
    panels->addWidget(ch1, 1, 1);
    auto* main = new QHBoxLayout(this);
    main->addWidget(strip);
    main->addLayout(panels, 1);

    // Each Ok button is tied to exactly the inputs its handler reads.
    platform::computedBy(Command1, {e[0], e[1], e[2], e[3]});
    platform::computedBy(Command3, {e[4], e[5], e[6]});
    platform::computedBy(Command2, {k, m, f, d, dt});
    connect(Command1, &QPushButton::clicked, this, &dyna::cylinder);
    connect(Command3, &QPushButton::clicked, this, &dyna::centrifugal);
    connect(Command2, &QPushButton::clicked, this, &dyna::spring);
    // The timer starts with the window and stops only in onUnload.
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &dyna::swing);
    Timer1.start();
}

void dyna::onUnload() { Timer1.stop(); }

void dyna::cylinder()
{
    // One refused input empties both answers. Otherwise the four texts and the current answer
    // texts go into CylinderBoxes, computeCylinder works with the locale's decimal separator, and
    // b.m and b.J go back into the boxes.
    const auto in = inputTexts<4>({e[0], e[1], e[2], e[3]});
    if (!in) {
        platform::clearAnswers({r[0], r[1]});
        return;
    }
    CylinderBoxes b{(*in)[0], (*in)[1], (*in)[2], (*in)[3], text(r[0]), text(r[1])};
    computeCylinder(b, platform::decimalSeparator());
    put(r[0], b.m);
    put(r[1], b.J);
}

void dyna::centrifugal()
{
    // This is the same pattern as cylinder, over inputs 4–6 and answers 2–5.
    const auto in = inputTexts<3>({e[4], e[5], e[6]});
    if (!in) {
        platform::clearAnswers({r[2], r[3], r[4], r[5]});
        return;
    }
    CentrifugalBoxes b{(*in)[0], (*in)[1], (*in)[2], text(r[2]), text(r[3]), text(r[4]), text(r[5])};
    computeCentrifugal(b, platform::decimalSeparator());
    put(r[2], b.w);
    put(r[3], b.acc);
    put(r[4], b.force);
    put(r[5], b.v);
}

void dyna::spring()
{
    // Each answer is emptied with a refused input it needs: every curve and frequency needs the
    // stiffness, the mass (the static displacement apart), the force and the duration; the
    // third curve and the damped frequency need the damping too.
    const auto K = platform::readInput(k), M = platform::readInput(m), F = platform::readInput(f),
               Z = platform::readInput(d), T = platform::readInput(dt);
    // The chart is emptied and its repaints held while it is filled. With the stiffness, mass,
    // force or duration refused, it stays empty.
    ch1->setColumnCount(0);
    ch1->setRepaint(false);
    if (K && M && F && T) {
        ch1->setColumnCount(3);
        ch1->setRowCount(100);
        struct Series {
            int column;
            std::optional<double> zeta;
            QString label;
        };
        // "d=1" is drawn with 0,99.
        const Series series[] = {{2, 0.0, QStringLiteral("d=0")},
                                 {3, 0.99, QStringLiteral("d=1")},
                                 {1, Z, QStringLiteral("d=") + d->text()}};
        for (const Series& s : series) {
            ch1->setColumnLabel(s.column, s.label);
            if (!s.zeta)
                continue;
            // An empty stepResponse also leaves the column unfilled; otherwise its 100 values go
            // to rows 1–100.
            if (const auto x = stepResponse(*K, *M, *F, *s.zeta, *T))
                for (int i = 1; i <= 100; ++i)
                    ch1->setCell(i, s.column, (*x)[static_cast<std::size_t>(i - 1)]);
        }
        for (int i = 1; i <= 100; ++i)
            ch1->setRowLabel(i, QString());
        ch1->setShowLegend(true);
    }
    ch1->setRepaint(true);
    // A mass of 0 gives no frequency, a damping of -1 no damped one.
    const SpringFrequencies q = K ? springFrequencies(*K, M.value_or(0), F.value_or(0), Z.value_or(-1)) : SpringFrequencies{};
    platform::showNumber(fp, q.natural);
    platform::showNumber(fa, q.damped);
    // The static displacement needs the force, so it shows empty whenever F is refused.
    platform::showNumber(ds, F ? q.staticUm : std::nullopt);
}

void dyna::swing()
{
    // m_theta grows by 10 each tick, 100 degrees a second, and is never wrapped.
    m_theta += 10;
    const SpringPose pose = springPose(m_h, m_theta);
    // The pose values are cut to whole twips; the spring keeps its top, and only its height and
    // the mass's top move.
    platform::setGeometryTwips(ir, kSpringLeft, kSpringTop, kSpringWidth, static_cast<int>(pose.springHeight));
    platform::setGeometryTwips(ib, kSpringLeft + (kSpringWidth - kMassWidth) / 2, static_cast<int>(pose.massTop),
                               kMassWidth, kMassHeight);
}

}  // namespace physics
