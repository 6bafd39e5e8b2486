/*
 * Builds the elliptic-integrals window: a Carlson frame where x, y, z, p and a step count give RF,
 * RC, RJ, RD and RG, a Legendre frame where modulus k, amplitude a and characteristic n give the
 * complete K and E and the incomplete F, E, G and D, and a canvas on which Trace draws the surface
 * of the chosen incomplete integral. Each press first reads the step count through readSteps,
 * which stores nb_iter for every evaluation that follows. Tracing prepares an EllipticSurface,
 * then a StepRunner draws one row of it per step, counting with m_row, until finished resets
 * m_surface.
 */
#include "plotting/ui/new_funct.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/step_runner.h"
#include "plotting/elliptic_integrals.h"
#include "plotting/elliptic_surface.h"
#include "plotting/ui/formula_picture.h"

namespace plotting {

namespace {

using platform::namedBox;
using platform::namedButton;
// A result of a failed step, or outside the integral's domain, is shown empty.
void put(QLineEdit* e, std::optional<double> v)
{
    platform::showNumber(e, v);
    // The cursor goes back to 0 so that a long number in a narrow box shows its leading digits,
    // not its end.
    e->setCursorPosition(0);
}

using F = Formula;
// Takes UTF-8 because several pieces hold characters such as ∞ and ² that Latin-1 would not carry.
F t(const char* s) { return F::text_(QString::fromUtf8(s)); }

// (t+x)(t+y)(t+z) under a root.
F rootOfThree() { return F::root(t("(t+x)(t+y)(t+z)")); }

// The defining integrals of RF, RJ, RD, RC and RG.
std::array<Formula, 5> definitions()
{
    // The 0-to-∞ integral sign is built once and placed in all five rows; each row is a caption,
    // the constant factor, the sign and the integrand as a fraction.
    const F zeroToInfinity = F::integral(t("0"), t("∞"));
    return {
        F::row({t("RF(x,y,z) = "), F::fraction(t("1"), t("2")), zeroToInfinity,
                F::fraction(t("dt"), rootOfThree())}),
        F::row({t("RJ(x,y,z,p) = "), F::fraction(t("3"), t("2")), zeroToInfinity,
                F::fraction(t("dt"), F::row({t("(t+p)"), rootOfThree()}))}),
        F::row({t("RD(x,y,z) = "), F::fraction(t("3"), t("2")), zeroToInfinity,
                F::fraction(t("dt"), F::row({t("(t+z)"), rootOfThree()})), t(" = RJ(x,y,z,z)")}),
        F::row({t("RC(x,y) = "), F::fraction(t("1"), t("2")), zeroToInfinity,
                F::fraction(t("dt"), F::row({t("(t+y)"), F::root(t("t+x"))})), t(" = RF(x,y,y)")}),
        F::row({t("RG(x,y,z) = "), F::fraction(t("1"), t("4")), zeroToInfinity,
                F::fraction(t("t"), rootOfThree()), t("("), F::fraction(t("x"), t("t+x")), t(" + "),
                F::fraction(t("y"), t("t+y")), t(" + "), F::fraction(t("z"), t("t+z")), t(") dt")}),
    };
}

}  // namespace

// Lays out both frames inside group boxes placed in twips, declares the inputs and answers, then
// connects the runner and buttons; the boxes are restored later, in showEvent.
new_funct::new_funct(QWidget* parent)
    : ToolWindow(QStringLiteral("new_funct"), QStringLiteral("Intégrales Elliptiques"), shell::FormFlag::None, parent)
{
    auto* carlson = new QGroupBox(QStringLiteral("Carlson"), this);
    carlson->setObjectName(QStringLiteral("Frame1"));
    platform::setGeometryTwips(carlson, 60, 60, 10935, 4005);
    auto* carlsonRow = new QHBoxLayout(carlson);
    auto* cg = new QGridLayout();
    cg->setVerticalSpacing(3);
    const char* const inputNames[4] = {"x", "y", "z", "p"};
    const char* const inputLabels[4] = {"X", "Y", "Z", "P"};
    QLineEdit** inputs[4] = {&x, &y, &z, &p};
    // Row i of the grid holds the label and box of argument i, so the three arrays above must stay
    // in the same order.
    for (int i = 0; i < 4; ++i) {
        cg->addWidget(new QLabel(QString::fromLatin1(inputLabels[i]), carlson), i, 0, Qt::AlignRight);
        *inputs[i] = namedBox(inputNames[i], carlson);
        (*inputs[i])->setFixedWidth(110);
        cg->addWidget(*inputs[i], i, 1);
    }
    // The caption spans both columns of row 4, and the step box sits in column 1 of row 5 beneath
    // it.
    cg->addWidget(new QLabel(QStringLiteral("N (Nb itérations)"), carlson), 4, 0, 1, 2);
    n = namedBox("n", carlson);
    n->setFixedWidth(110);
    cg->addWidget(n, 5, 1);
    Command33 = namedButton("Command33", QStringLiteral("Calc"), carlson);
    Command2 = namedButton("Command2", QStringLiteral("OFF"), carlson);
    auto* carlsonButtons = new QHBoxLayout();
    carlsonButtons->addWidget(Command33);
    carlsonButtons->addWidget(Command2);
    cg->addLayout(carlsonButtons, 6, 0, 1, 2);
    // The empty stretching row 7 keeps the inputs and buttons packed at the top of the frame.
    cg->setRowStretch(7, 1);
    carlsonRow->addLayout(cg);
    carlsonRow->addSpacing(12);

    auto* results = new QGridLayout();
    results->setVerticalSpacing(0);
    const char* const resultNames[5] = {"rf", "rj", "rd", "rc", "rg"};
    const char* const resultLabels[5] = {"RF", "RJ", "RD", "RC", "RG"};
    QLineEdit** resultBoxes[5] = {&rf, &rj, &rd, &rc, &rg};
    // The pictures come in the order RF, RJ, RD, RC, RG, matching resultNames index by index.
    const auto pictures = definitions();
    for (int i = 0; i < 5; ++i) {
        results->addWidget(new QLabel(QString::fromLatin1(resultLabels[i]), carlson), i, 0, Qt::AlignRight);
        *resultBoxes[i] = namedBox(resultNames[i], carlson);
        (*resultBoxes[i])->setFixedWidth(150);
        results->addWidget(*resultBoxes[i], i, 1);
        auto* picture = new FormulaPicture(pictures[static_cast<std::size_t>(i)], carlson);
        picture->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
        QFont f = picture->font();
        f.setPointSizeF(f.pointSizeF() * 0.95);
        picture->setFont(f);
        results->addWidget(picture, i, 2, Qt::AlignLeft);
    }
    // The formula column takes all spare width, so the labels and boxes keep their fixed sizes.
    results->setColumnStretch(2, 1);
    carlsonRow->addLayout(results, 1);

    auto* legendre = new QGroupBox(QStringLiteral("Legendre"), this);
    legendre->setObjectName(QStringLiteral("Frame2"));
    platform::setGeometryTwips(legendre, 60, 4110, 6855, 3975);
    auto* lg = new QGridLayout(legendre);
    lg->setVerticalSpacing(2);
    auto* inputsRow = new QHBoxLayout();
    inputsRow->setSpacing(4);  // each name clear of its box
    const char* const legendreInputs[3] = {"lk", "la", "ln"};
    const char* const legendreLabels[3] = {"k", "a", "n"};
    QLineEdit** legendreBoxes[3] = {&lk, &la, &ln};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            inputsRow->addSpacing(10);
        inputsRow->addWidget(new QLabel(QString::fromLatin1(legendreLabels[i]), legendre));
        *legendreBoxes[i] = namedBox(legendreInputs[i], legendre);
        inputsRow->addWidget(*legendreBoxes[i]);
    }
    lg->addLayout(inputsRow, 0, 0, 1, 3);
    struct Row {
        const char* name;
        QLineEdit** box;
        const char* label;
        const char* formula;
    };
    // Each row pairs a result box with its caption and the identity that defines it, shown as
    // plain text; row i goes in grid row i + 1, below the inputs row.
    const Row rows[6] = {
        {"k", &k, "K(k)", "= RF(0,1-k²,1)"},
        {"e", &e, "E(k)", "= 2RG(0,1-k²,1)"},
        {"fla", &fla, "F(a,k)", "= RF(c-1,c-k²,c)       c=1/sin²(a)"},
        {"ea", &ea, "E(a,k)", "= RF(c-1,c-k²,c)-(k²/3)RD(c-1,c-k²,c)"},
        {"ga", &ga, "G(a,k,n)", "= RF(c-1,c-k²,c)-(n/3)RJ(c-1,c-k²,c,c+n)"},
        {"da", &da, "D(a,k)", "= RD(c-1,c-k²,c)/3"},
    };
    for (int i = 0; i < 6; ++i) {
        lg->addWidget(new QLabel(QString::fromUtf8(rows[i].label), legendre), i + 1, 0);
        *rows[i].box = namedBox(rows[i].name, legendre);
        (*rows[i].box)->setFixedWidth(130);
        lg->addWidget(*rows[i].box, i + 1, 1);
        lg->addWidget(new QLabel(QString::fromUtf8(rows[i].formula), legendre), i + 1, 2);
    }
    lg->setColumnStretch(2, 1);
    auto* options = new QHBoxLayout();
    const char* const optionCaptions[4] = {"F(a,k)", "E(a,k)", "G(a,k)", "D(a,k)"};
    // The four buttons share the object name og and differ by their "index" property;
    // Command3_Click casts the checked index straight to LegendreKind, so the captions must follow
    // that enum's order.
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(optionCaptions[i]), legendre);
        o->setObjectName(QStringLiteral("og"));
        o->setProperty("index", i);
        og[static_cast<std::size_t>(i)] = o;
        options->addWidget(o);
    }
    // F is checked at opening, so a kind is chosen before the first Trace.
    og[0]->setChecked(true);
    lg->addLayout(options, 7, 0, 1, 3);
    Command1 = namedButton("Command1", QStringLiteral("Calc"), legendre);
    Command3 = namedButton("Command3", QStringLiteral("Trace"), legendre);
    Command3->setProperty("trad_ctx", QStringLiteral("tracer"));  // the verb: plot
    auto* legendreButtons = new QHBoxLayout();
    legendreButtons->addWidget(Command1);
    legendreButtons->addWidget(Command3);
    legendreButtons->addStretch(1);
    lg->addLayout(legendreButtons, 8, 0, 1, 3);

    gr = new platform::Canvas(this);
    gr->setObjectName(QStringLiteral("gr"));
    // The surface is prepared for this canvas's outer size, converted back to twips when Trace is
    // pressed.
    platform::setGeometryTwips(gr, 6960, 4200, 4035, 3885);

    // Carlson's arguments, the step count (0 or empty: 30 steps), the modulus, amplitude and
    // characteristic; every result box is an answer.
    // The integrals are real for x, y, z >= 0 and P > 0 (RJ for P <= 0 is no integral the window
    // gives); k, a and n of any sign (the integrals give no value where they are not defined).
    for (QLineEdit* box : {x, y, z})
        platform::declareInput(box, platform::InputRule::real(platform::Domain::nonNegative()))->computedBy(Command33);
    // P must be strictly above 0, while x, y and z may be 0.
    platform::declareInput(p, platform::InputRule::real(platform::Domain::positive()))->computedBy(Command33);
    // The step count is shared by both frames; it is declared under Command1, though Command33 and
    // Command3 read it too.
    platform::declareInput(n, platform::InputRule::whole(platform::Domain::wholeRange(0, 32767)).emptyMeans(0))
        ->computedBy(Command1)
        ->samples(QStringLiteral("1"), QStringLiteral("2"));
    // A modulus above 1 has no complete integral, nor an incomplete one past its amplitude.
    platform::declareInput(lk, platform::InputRule::real())
        ->computedBy(Command1)
        ->samples(QStringLiteral("0.5"), QStringLiteral("0.3"))
        ->noAnswerAt(platform::Edge::Grouped);
    platform::declareInput(la, platform::InputRule::angle())->computedBy(Command1);
    platform::declareInput(ln, platform::InputRule::real())->computedBy(Command1);
    // For tests: each box is given its samples beside the worked examples' other arguments.
    const std::pair<QLineEdit*, const char*> worked[] = {{x, "0"}, {y, "1"}, {z, "2"}, {p, "3"}, {lk, "0.5"}, {la, "1"}, {ln, "0.2"}};
    const auto isCarlson = [this](const QLineEdit* box) { return box == x || box == y || box == z || box == p; };
    for (const auto& [box, text] : worked) {
        QList<QPair<QWidget*, QString>> others;
        for (const auto& [other, otherText] : worked)
            if (other != box && isCarlson(box) == isCarlson(other))
                others.append({other, QString::fromLatin1(otherText)});
        platform::declarationOf(box)->withOthers(others);
    }
    QList<QPair<QWidget*, QString>> legendreArguments;
    for (const auto& [other, otherText] : worked)
        if (!isCarlson(other))
            legendreArguments.append({other, QString::fromLatin1(otherText)});
    // n belongs to neither frame's list of arguments, so it is given all the Legendre arguments.
    platform::declarationOf(n)->withOthers(legendreArguments);
    platform::declareAnswerBoxes({rf, rj, rd, rc, rg, k, e, fla, ea, ga, da});

    runner = new platform::StepRunner(this);
    runner->startedBy({Command3});  // pressed again, the surface starts over
    // The canvas is cleared only when a surface was being drawn and the run was stopped; m_surface
    // is released in either case.
    connect(runner, &platform::StepRunner::finished, this, [this](bool completed) {
        // A stopped surface is no picture of the choice shown: the part drawn goes.
        if (!completed && m_surface)
            gr->cls();
        m_surface.reset();
    });
    connect(Command33, &QPushButton::clicked, this, &new_funct::Command33_Click);
    connect(Command1, &QPushButton::clicked, this, &new_funct::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &new_funct::Command3_Click);
    // OFF closes the window.
    connect(Command2, &QPushButton::clicked, this, &new_funct::unload);

    setFixedSize(platform::twipsToPixels(11055), platform::twipsToPixels(8145));
}

new_funct::~new_funct() = default;

void new_funct::showEvent(QShowEvent* event)
{
    // The restore runs in the base showEvent, so the cursors can only be reset after it.
    ToolWindow::showEvent(event);  // restores the boxes
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setCursorPosition(0);
}

bool new_funct::busy() const { return runner->busy(); }

// Every Carlson evaluator passes the nb_iter of the last successful readSteps; an empty result is
// shown as an empty box.
std::optional<double> new_funct::frf(double x_, double y_, double z_) const { return carlsonRF(x_, y_, z_, nb_iter); }
std::optional<double> new_funct::frc(double x_, double y_) const { return carlsonRC(x_, y_, nb_iter); }
std::optional<double> new_funct::frj(double x_, double y_, double z_, double p_) const
{
    return carlsonRJ(x_, y_, z_, p_, nb_iter);
}
std::optional<double> new_funct::frd(double x_, double y_, double z_) const { return carlsonRD(x_, y_, z_, nb_iter); }
std::optional<double> new_funct::frg(double x_, double y_, double z_) const { return carlsonRG(x_, y_, z_, nb_iter); }

bool new_funct::readSteps()
{
    // 0 or an empty box: 30 steps. The box keeps what was typed.
    const auto v = platform::readInput(n);
    // A refused count returns false and leaves nb_iter as it was.
    if (!v)
        return false;
    // The value read goes through readStepCount with the current count, which gives the 30-step
    // case for 0 or empty.
    nb_iter = readStepCount(v, nb_iter);
    return true;
}

void new_funct::Command33_Click()
{
    // A refused step count empties every Carlson answer, so none is left from an earlier count.
    if (!readSteps()) {
        platform::clearAnswers({rf, rc, rj, rd, rg});
        return;
    }
    const auto X = platform::readInput(x);
    const auto Y = platform::readInput(y);
    const auto Z = platform::readInput(z);
    const auto P = platform::readInput(p);
    // Example: x 0, y 1, z 2 and p refused give RF, RC, RD and RG, while RJ stays empty.
    const bool xyz = X && Y && Z;
    put(rf, xyz ? frf(*X, *Y, *Z) : std::nullopt);
    // RC reads only X and Y, so it is shown even when z is refused.
    put(rc, X && Y ? frc(*X, *Y) : std::nullopt);
    put(rj, xyz && P ? frj(*X, *Y, *Z, *P) : std::nullopt);
    put(rd, xyz ? frd(*X, *Y, *Z) : std::nullopt);
    put(rg, xyz ? frg(*X, *Y, *Z) : std::nullopt);
}

void new_funct::Command1_Click()
{
    if (!readSteps()) {
        platform::clearAnswers({k, e, fla, ea, ga, da});
        return;
    }
    const auto K = platform::readInput(lk);
    const auto A = platform::readInput(la);
    const auto N = platform::readInput(ln);
    // Only G needs n; the other kinds get N.value_or(0), so a refused n empties G alone. Example:
    // k 0.5, a 1 and n refused fill F, E and D and leave G empty.
    const auto incomplete = [&](LegendreKind kind, bool needsN) -> std::optional<double> {
        if (!K || !A || (needsN && !N))
            return std::nullopt;
        return legendre(kind, *A, *K, N.value_or(0), nb_iter);
    };
    // K and E depend only on the modulus, so they show even when the amplitude is refused.
    put(k, K ? completeK(*K, nb_iter) : std::nullopt);
    put(e, K ? completeE(*K, nb_iter) : std::nullopt);
    put(fla, incomplete(LegendreKind::F, false));
    put(ea, incomplete(LegendreKind::E, false));
    put(ga, incomplete(LegendreKind::G, true));
    put(da, incomplete(LegendreKind::D, false));
}

void new_funct::Command3_Click()
{
    // Stopped before the canvas is cleared, so that no row of the earlier surface is drawn over
    // the new picture.
    runner->stop();  // a surface on the way is of the choice before
    gr->cls();
    if (!readSteps())
        return;
    // The last checked button wins; with exclusive radio buttons only one is checked.
    int kind = 0;
    for (int i = 0; i < 4; ++i)
        if (og[static_cast<std::size_t>(i)]->isChecked())
            kind = i;
    // Only G reads the characteristic n.
    const auto N = kind == static_cast<int>(LegendreKind::G) ? platform::readInput(ln) : std::optional(0.0);
    if (!N)
        return;
    // Returns empty when no surface can be prepared for these arguments, and the canvas then stays
    // blank.
    auto surface = EllipticSurface::prepare(static_cast<LegendreKind>(kind), *N, nb_iter,
                                            platform::pixelsToTwips(gr->outerSize().width()),
                                            platform::pixelsToTwips(gr->outerSize().height()));
    if (!surface)
        return;
    // The surface is held by the window because the step function reads it on every step after
    // this method returns.
    m_surface = std::make_unique<EllipticSurface>(*surface);
    m_row = 0;
    // Each step draws the segments of row m_row in colour 0, then returns true while rows remain,
    // for kNodes steps in all.
    runner->restart([this] {
        for (const SurfaceSegment& s : m_surface->row(m_row))
            gr->line(s.x1, s.y1, s.x2, s.y2, 0);
        ++m_row;
        return m_row < EllipticSurface::kNodes;
    });
}

}  // namespace plotting
