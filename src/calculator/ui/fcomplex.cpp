#include "calculator/ui/fcomplex.h"

#include <numbers>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculator/complex_keys.h"
#include "calculator/ui/complex_io.h"
#include "platform/numtext.h"
#include "calculator/ui/page_controls.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"

namespace calculator {

namespace {

const char* const kCaptions[kComplexKeyCount] = {
    "A+B",   "A-B",    "AxB",    "A/B",   "A^B",    "A+R",    "A-R",    "AxR",   "A/R",
    "A^R",   "\u221AA", "1/A",   "ln(A)", "A\u00B2", "Exp",   "Sin",    "Cos",   "Tan",
    "Asin",  "Acos",   "Atan",   "Sec",   "Cosec",  "Cotan",  "Asec",   "Acosec", "Acotan",
    "Hsin",  "Hcos",   "Htan",   "HAsin", "HAcos",  "HAtan",  "Hsec",   "Hcosec", "Hcotan",
    ">> A",  ">> B",   "Abs",    "Sgn",   "%",      "+/-",    "A<>B",   "OFF",
};

QLineEdit* box(QWidget* parent, const char* name, int x, int y, int w)
{
    return placed<QLineEdit>(parent, name, x, y, w, 22);
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w)
{
    return placedCaption(parent, text, x, y, w, 22);
}

// The keys that take B, and those that take R.
bool takesB(int index) { return index >= 0 && index <= 4; }
bool takesR(int index) { return index >= 5 && index <= 9; }

}  // namespace

fcomplex::fcomplex(QWidget* parent)
    : ToolWindow(QStringLiteral("fcomplex"), QStringLiteral("Complex"), shell::FormFlag::None, parent)
{
    label(this, QStringLiteral("Complexes (a+ib)"), 8, 4, 200);
    label(this, QStringLiteral("A"), 8, 30, 14);
    a1 = box(this, "a1", 24, 30, 90);
    label(this, QStringLiteral("+ i"), 118, 30, 20);
    b1 = box(this, "b1", 140, 30, 90);
    label(this, QStringLiteral("B"), 8, 56, 14);
    a2 = box(this, "a2", 24, 56, 90);
    label(this, QStringLiteral("+ i"), 118, 56, 20);
    b2 = box(this, "b2", 140, 56, 90);
    label(this, QStringLiteral("R"), 248, 30, 14);
    r = box(this, "r", 264, 30, 90);
    label(this, QStringLiteral("A, B, R"), 264, 56, 90);

    // Keys: nine to a row, in index order.
    constexpr int kKeyW = 52, kKeyH = 26, kTop = 88;
    for (int i = 0; i < kComplexKeyCount; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kCaptions[i]), this);
        b->setObjectName(QStringLiteral("fcpl"));
        b->setProperty("index", i);
        b->setGeometry(8 + (i % 9) * (kKeyW + 2), kTop + (i / 9) * (kKeyH + 2), kKeyW, kKeyH);
        connect(b, &QPushButton::clicked, this, [this, i] { fcpl_Click(i); });
        fcpl[i] = b;
    }

    const int y = kTop + 5 * (kKeyH + 2) + 8;
    label(this, QStringLiteral("Résultat"), 8, y, 80);
    label(this, QStringLiteral("Complexe"), 8, y + 26, 70);
    rac = box(this, "rac", 80, y + 26, 110);
    label(this, QStringLiteral("+ i"), 194, y + 26, 20);
    rbc = box(this, "rbc", 216, y + 26, 110);
    label(this, QStringLiteral("Polaire"), 8, y + 52, 70);
    label(this, QStringLiteral("r"), 80, y + 52, 10);
    rap = box(this, "rap", 92, y + 52, 98);
    label(this, QStringLiteral("Rd"), 8, y + 78, 20);
    rbpr = box(this, "rbpr", 30, y + 78, 100);
    label(this, QStringLiteral("°"), 136, y + 78, 10);
    rbpd = box(this, "rbpd", 148, y + 78, 100);
    label(this, QStringLiteral("Gr"), 254, y + 78, 20);
    rbpg = box(this, "rbpg", 276, y + 78, 100);
    setFixedSize(8 + 9 * (kKeyW + 2) + 6, y + 108);

    // A, B and R are typed as real numbers, an empty box 0.
    for (QLineEdit* e : {a1, b1, a2, b2, r})
        platform::declareInput(e, platform::InputRule::real().emptyMeans(0.0));
    platform::computedBy(fcpl[0], {a1, b1, a2, b2});
    platform::computedBy(fcpl[5], {r});
    platform::declareAnswerBoxes({rac, rbc, rap, rbpr, rbpd, rbpg});
    // ">> A", ">> B" and "A<>B" are there to write the operands.
    platform::declareSets(fcpl[kComplexToA], {a1, b1});
    platform::declareSets(fcpl[kComplexToB], {a2, b2});
    platform::declareSets(fcpl[kComplexSwap], {a1, b1, a2, b2});
}

void fcomplex::fcpl_Click(int index)
{
    switch (index) {
    case kComplexToA:
    case kComplexToB: {
        // C is copied only when there is one: an empty result is no 0 + 0i.
        if (rac->text().trimmed().isEmpty() || rbc->text().trimmed().isEmpty())
            return;
        QLineEdit* re = index == kComplexToA ? a1 : a2;
        QLineEdit* im = index == kComplexToA ? b1 : b2;
        platform::writeInputs({{re, rac->text()}, {im, rbc->text()}});
        return;
    }
    case kComplexSwap: {
        // A and B change places as numbers; a part that is not one swaps nothing, so no box
        // is given a text it refuses.
        const auto parts = platform::readInputs<4>({a1, b1, a2, b2});
        if (!parts)
            return;
        platform::writeInputs({{a1, platform::fmt((*parts)[2])},
                               {b1, platform::fmt((*parts)[3])},
                               {a2, platform::fmt((*parts)[0])},
                               {b2, platform::fmt((*parts)[1])}});
        return;
    }
    case kComplexOff:
        unload();
        return;
    default:
        break;
    }
    // An operand the key takes that does not read leaves no result.
    // A and B: an empty part counts as 0, a part that is not a number gives no operand.
    const auto a = readComplex(a1, b1);
    const auto b = takesB(index) ? readComplex(a2, b2) : std::optional(mathlib::make_complexe(0, 0));
    const auto rv = takesR(index) ? platform::readInput(r) : std::optional(0.0);
    const auto c = a && b && rv ? complexWindowKey(index, *a, *b, *rv) : std::nullopt;
    showComplex(c, rac, rbc, rap);
    if (!c) {
        for (QLineEdit* e : {rbpr, rbpd, rbpg})
            e->clear();
        return;
    }
    // 0 has no argument.
    const auto arg = complexPolar(*c).argument;
    if (!arg) {
        platform::clearAnswers({rbpr, rbpd, rbpg});
        return;
    }
    rbpd->setText(platform::fmt(*arg / (std::numbers::pi / 180), true));
    rbpr->setText(platform::fmt(*arg, true));
    rbpg->setText(platform::fmt(*arg / (std::numbers::pi / 200), true));
}

}  // namespace calculator
