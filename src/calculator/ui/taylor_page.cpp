#include "calculator/ui/taylor_page.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "calculator/taylor.h"
#include "calculator/ui/page_controls.h"
#include "calculator/ui/page_rows.h"
#include "mathlib/eval_formules.h"
#include "platform/numtext.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "plotting/ui/fg.h"
#include "shell/ui/calculator.h"
#include "shell/ui/window_registry.h"

namespace calculator {

TaylorPage::TaylorPage(shell::Calculator& calc) : QObject(&calc)
{
    setObjectName(QStringLiteral("taylorPage"));
    QWidget* page = calc.page(kTaylorPage);
    usePageFont(page);
    PageRow(page, 2).text(QStringLiteral("Entrez une fonction y = f(x) :"));
    PageRow r1(page, 22);
    f1 = r1.add<ClickableEdit>("f1", 320);
    PageRow r2(page, 44);
    r2.text(QStringLiteral("Série de Taylor autour de x="));
    tx = r2.add<QLineEdit>("tx", 60);
    PageRow r3(page, 66);
    r3.text(QStringLiteral("Précision :"));
    pta = r3.add<QScrollBar>("pta", 120);
    pta->setOrientation(Qt::Horizontal);
    pta->setRange(1, 100);
    pta->setValue(1);
    Command55 = r3.button("Command55", QStringLiteral("Calc"), 50);
    Command54 = r3.button("Command54", QStringLiteral("Graphe"), 56);
    PageRow r4(page, 90);
    r4.text(QStringLiteral("Degré"), 44);  // room for "Degree" too
    for (int k = 0; k <= 6; ++k) {
        QLineEdit* box = r4.add<QLineEdit>("ct", 40, k);
        ct[static_cast<std::size_t>(k)] = box;
        auto* digit = new QLabel(QString::number(k), page);
        digit->setGeometry(box->x(), 110, box->width(), 14);
        digit->setAlignment(Qt::AlignCenter);
    }
    PageRow r5(page, 128);
    r5.text(QStringLiteral("y ="), 20);
    rt = r5.add<QLineEdit>("rt", 320);

    // A formula in x that the evaluator parses; a centre of any value, empty for 0; the
    // precision as the scroll bar holds it.
    platform::declareText(f1, platform::InputKind::Formula, [](const QString& text) {
        return !text.trimmed().isEmpty() && mathlib::FormulaFx(text.toStdString(), platform::decimalSeparator()).valid();
    })->samples(QStringLiteral("exp(x)"), QStringLiteral("sin(x)"));
    // For tests, beside a formula with a value at every centre (exp overflows past 709).
    platform::declareInput(tx, platform::InputRule::real().emptyMeans(0.0))->withOthers({{f1, QStringLiteral("sin(x)")}});
    platform::declareInput(pta, platform::InputRule::whole(platform::Domain::wholeRange(1, 100)));
    platform::computedBy(Command55, {f1, tx});
    for (QLineEdit* a : ct)
        platform::declareAnswerBoxes({a});
    platform::declareAnswerBoxes({rt});

    connect(f1, &ClickableEdit::doubleClicked, this,
            [this] { platform::writeInput(f1, QStringLiteral("exp(-(x^2))")); });
    connect(Command55, &QPushButton::clicked, this, &TaylorPage::Command55_Click);
    connect(Command54, &QPushButton::clicked, this, &TaylorPage::Command54_Click);
}

void TaylorPage::Command55_Click()
{
    BusyPointer hourglass;
    for (QLineEdit* box : ct)
        box->clear();
    rt->clear();
    // A formula or a centre that is refused expands nothing.
    const auto formula = platform::readTextInput(f1);
    const auto x0 = platform::readInput(tx);
    if (!formula || !x0)
        return;
    const char sep = platform::decimalSeparator();
    const TaylorCoefficients c = taylorCoefficients(formula->toStdString(), *x0, pta->value(), sep);
    for (std::size_t k = 0; k < ct.size(); ++k)
        if (c[k])
            ct[k]->setText(platform::fmt(k == 0 ? *c[k] : platform::roundHalfEven(*c[k], 3)));
    // The polynomial is written only from all its coefficients.
    if (const auto all = allCoefficients(c))
        rt->setText(QString::fromStdString(taylorPolynomial(*all, *x0, sep)));
}

void TaylorPage::Command54_Click()
{
    // A refused formula has nothing to plot, a refused centre no range to plot over.
    const auto formula = platform::readTextInput(f1);
    const auto x0 = platform::readInput(tx);
    if (!formula || !x0)
        return;
    // The range x0 - 1 .. x0 + 1 as the plotter's boxes hold it: none when the two ends read
    // the same (a centre so large that 1 is lost in its digits).
    const QString from = platform::fmt(*x0 - 1), to = platform::fmt(*x0 + 1);
    const auto fromValue = platform::readNumber(from), toValue = platform::readNumber(to);
    if (!fromValue || !toValue || !(*fromValue < *toValue))
        return;
    // From the plotter's opening (its boxes put back draw again) to the last curve.
    const QScopedValueRollback<bool> plotting(m_plotting, true);
    auto* plotter = qobject_cast<plotting::fg*>(shell::show_window(QStringLiteral("fg")));
    if (!plotter)
        return;
    // What the plotter's boxes refuse is not written, and not plotted: a polynomial not
    // computed is no curve.
    if (!platform::writeInputs({{plotter->x1, from}, {plotter->x2, to}}))
        return;
    if (!platform::writeInput(plotter->f1, *formula))
        return;
    plotter->trace_fonctions();
    if (rt->text().trimmed().isEmpty() || !platform::writeInput(plotter->f1, rt->text()))
        return;
    plotter->trace_fonctions();
}

void register_taylor_page()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    shell::MainWindowPart part;
    part.build = [](shell::Calculator& calc) { new TaylorPage(calc); };
    shell::Calculator::add_part(std::move(part));
    // The plotter writes each formula it plots into this page's formula box.
    plotting::set_plotted_formula_sink([](const QString& formula) {
        shell::Calculator* calc = shell::Calculator::instance();
        if (!calc)
            return;
        if (auto* page = calc->findChild<TaylorPage*>(QStringLiteral("taylorPage"), Qt::FindDirectChildrenOnly);
            page && !page->plotting())
            platform::writeInput(page->f1, formula);
    });
}

}  // namespace calculator
