#include "plotting/ui/fs.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/step_runner.h"
#include "platform/ui/write_input.h"
#include "plotting/ui/formula_keypad_panel.h"

namespace plotting {

namespace {

const char* const kSeriesExamples[] = {
    "1/n",
    "1/(2^n)",
    "1/((2^n)-1)",
    "(((2*n)+1)/((3*n)+4))^n",
    "(n/(n+1))^(n*n)",
    "(1+(1/n))^(-n*n)",
    "(1/((n^2)+1))*(((-1^n)*n)+1)",
    "(-1^n)*(sqrt((n^2)+1)-n)",
    "(sqrt(n)/(sqrt(n)+1))^n",
    "1/n!",
    "(-1^n)/n!",
    "4*(-1^n)/((2*n)+1)",
    "(2-n)/n!",
    "2*f!(2*n)/((2^(2*n))*((n!)^2)*((2*n)+1))",
};

constexpr int kShowEveryMs = 40;  // the sum box is rewritten at most this often while summing
// The indices a sum runs between: numbers that still step by 1.
const platform::Domain kIndices = platform::Domain::closed(-1e15, 1e15);

}  // namespace

fs::fs(QWidget* parent) : ToolWindow(QStringLiteral("fs"), QStringLiteral("Séries"), shell::FormFlag::None, parent)
{
    f = formulaBox("f", this);
    f1 = formulaBox("f1", this);
    n0 = formulaBox("n0", this);
    n = formulaBox("n", this);
    s = formulaBox("s", this);
    ss = formulaBox("ss", this);
    mirrorFormulaBoxes(f, f1);
    keypad = new FormulaKeypadPanel(f, true, this);
    ex = new QComboBox(this);
    ex->setObjectName(QStringLiteral("ex"));
    ex->setProperty("tag", QStringLiteral("non"));
    ex->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // every example shows whole
    runner = new platform::StepRunner(this);

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    platform::explainPicture(Command1, QStringLiteral("Calculer"));
    Command3 = new QPushButton(QStringLiteral("n+1"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    platform::explainPicture(Command3, QStringLiteral("n + 1"));
    Command3->setText(QString());
    Command4 = new QPushButton(this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    platform::explainPicture(Command4, QStringLiteral("n - 1"));
    Command2 = new QPushButton(QStringLiteral("OFF"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Construisez votre série s(n) :"), this), 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("S(n) ="), this), 1, 0);
    grid->addWidget(f, 1, 1);
    grid->addWidget(keypad, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("ou entrez directement votre série s(n) :"), this), 3, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("S(n) ="), this), 4, 0);
    grid->addWidget(f1, 4, 1);

    auto* values = new QGridLayout();
    const struct {
        const char* caption;
        QPlainTextEdit* box;
    } rows[] = {{"n0 = ", n0}, {"n = ", n}, {"S(n) = ", s}, {"Somme(S(n)) = ", ss}};
    int r = 0;
    for (const auto& row : rows) {
        values->addWidget(new QLabel(QString::fromUtf8(row.caption), this), r, 0);
        values->addWidget(row.box, r, 1);
        ++r;
    }
    values->addWidget(new QLabel(QStringLiteral("Exemples"), this), r, 0);
    values->addWidget(ex, r, 1);
    auto* buttons = new QHBoxLayout();
    for (QPushButton* b : {Command1, Command3, Command4, Command2})
        buttons->addWidget(b);
    values->addLayout(buttons, r + 1, 0, 1, 2);
    values->setRowStretch(r + 2, 1);
    grid->addLayout(values, 0, 2, 5, 1);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    resize(760, 300);

    // The term typed directly (the keypad's box shows the same text), the first and last index.
    platform::declareText(f1, platform::InputKind::Formula, [](const QString& t) {
        return seriesTermValid(t.toStdString(), platform::decimalSeparator());
    })->computedBy(Command1)->samples(QStringLiteral("1/n"), QStringLiteral("1/(2^n)"));
    platform::declareAnswerBoxes({f, s, ss});
    // For tests, the indices are given their samples beside a term that has a value at every
    // index (1/n has none at 0, and 1/(2^n) none past 1023, where 2^n overflows).
    for (QPlainTextEdit* index : {n0, n})
        platform::declareInput(index, platform::InputRule::real(kIndices))
            ->computedBy(Command1)
            ->withOthers({{f1, QStringLiteral("1/((n^2)+1)")}});

    // Each of these starts the sum again from the boxes as they stand; "n + 1" and "n - 1" also
    // step the last index.
    runner->startedBy({Command1, Command3, Command4});
    platform::declareSets(Command3, {n});
    platform::declareSets(Command4, {n});
    keypad->declareWrites(f1);

    connect(Command1, &QPushButton::clicked, this, &fs::calcule_serie);
    connect(Command3, &QPushButton::clicked, this, &fs::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &fs::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &fs::unload);
    connect(ex, &QComboBox::activated, this, &fs::ex_Click);
    connect(runner, &platform::StepRunner::finished, this, &fs::finish);

    // Load.
    keypad->reset();
    platform::writeInputs({{n0, QStringLiteral("0")}, {n, QStringLiteral("1")}});
    for (const char* e : kSeriesExamples)
        ex->addItem(QString::fromUtf8(e));
    ex->setCurrentIndex(-1);
}

fs::~fs()
{
    if (runner->busy())
        runner->stop();
}

bool fs::busy() const { return runner->busy(); }

void fs::calcule_serie()
{
    // A sum on the way is dropped: the new one reads the boxes as they now stand.
    runner->stop();
    // The results belong to this term and these indices: a term that does not read, or an index
    // that is not a number within 10^15 of 0, sums nothing.
    platform::clearAnswers({s, ss});
    const auto term = platform::readTextInput(f1);
    const auto first = platform::readInput(n0);
    const auto last = platform::readInput(n);
    if (!term || !first || !last)
        return;
    const char sep = platform::decimalSeparator();
    m_sum = std::make_unique<SeriesSum>(term->toStdString(), *first, *last, sep);
    auto shown = std::make_shared<QElapsedTimer>();
    shown->start();
    runner->restart([this, shown] {
        const bool more = m_sum->step();
        if (const auto sum = m_sum->sum(); sum && (!more || shown->elapsed() >= kShowEveryMs)) {
            setBoxText(ss, platform::fmt(*sum));
            shown->restart();
        }
        return more;
    });
}

void fs::finish(bool completed)
{
    if (!m_sum)
        return;
    if (completed) {
        // A term with no value on the way leaves no sum, not the part summed before it.
        const auto sum = m_sum->sum();
        setBoxText(ss, sum ? platform::fmt(*sum) : QString());
        setBoxText(s, m_sum->lastTermFailed() ? QString() : platform::fmt(m_sum->lastTerm()));
    } else {
        // A stopped sum is no sum up to n: the part shown on the way goes.
        platform::clearAnswers({s, ss});
    }
    m_sum.reset();
}

void fs::Command3_Click()
{
    runner->stop();  // the sum on the way is of the n before
    // An index that does not read sums nothing; one that would step out of the indices taken
    // stays, and nothing is summed again.
    const auto v = platform::readInput(n);
    if (v && !platform::writeInput(n, platform::fmt(*v + 1)))
        return;
    calcule_serie();
}

void fs::Command4_Click()
{
    runner->stop();
    const auto v = platform::readInput(n);
    const auto first = platform::readInput(n0);
    if (v && first && !platform::writeInput(n, *v - 1 < *first ? n0->toPlainText() : platform::fmt(*v - 1)))
        return;
    calcule_serie();  // an index that does not read sums nothing
}

void fs::ex_Click(int index)
{
    if (index < 0)
        return;
    setBoxText(f, ex->itemText(index));
    platform::writeInput(n, QStringLiteral("1"));
    calcule_serie();
}

}  // namespace plotting
