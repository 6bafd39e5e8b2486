/*
 * Builds the function-plotting window: a keypad-built formula box f mirrored with a typed formula
 * box f1, an x range, example and remembered-formula lists, a chart, and a hidden Fourier-series
 * panel of thirteen sliders. trace_fonctions reads f1 and the range, adds the formula to the
 * FormulaMemory returned by formules(), which outlives the window, and draws every remembered
 * formula as one chart column each. Changing the range or choosing an example clears the chart and
 * runs it again. fourt instead draws a single column from the slider coefficients and writes the
 * matching formula into f. After a drawing, the last remembered formula goes to the callback given
 * to set_plotted_formula_sink, if one was set.
 */
#include "plotting/ui/fg.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/ui/chart.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "plotting/ui/formula_keypad_panel.h"
#include "shell/ui/window_registry.h"

namespace plotting {

namespace {

// A single callback held in a function-local static, shared by every fg window and empty until
// set_plotted_formula_sink is called.
std::function<void(const QString&)>& sink()
{
    static std::function<void(const QString&)> s;
    return s;
}

// ex[0] lists the formulas, while the hidden ex[1] and ex[2] hold each example's x1 and x2 at the
// same index.
struct Example {
    const char* formula;
    double x1, x2;
};
const Example kExamples[] = {
    {"sin(x)+sin(sqrt(2)*x)", -9, 15},
    {"1/x", -5, 5},
    {"sin(x)", -5, 5},
    {"log(x)", 0.01, 5},
    {"(3*x^3)+(2*x^2)-(5*x)+3", -2.5, 2},
    {"(1/x) + (7*x +2) +(5*sin(x*4))", -3, 3},
    {"exp(-(x^2))", -3, 3},
};

const char* const kRangeTip = "Si vous superposez des courbes, ne changez pas les intervalles !";

QLabel* label(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

using platform::namedButton;
// "." as separator whatever the locale, as the coefficient boxes show it.
QString pointText(double v) { return platform::fmt(v).replace(QLatin1Char(','), QLatin1Char('.')); }

}  // namespace

// Replaces any earlier callback; an empty function stops the notification, because trace_fonctions
// tests it before calling.
void set_plotted_formula_sink(std::function<void(const QString&)> s) { sink() = std::move(s); }

// A function-local static, so the remembered formulas survive closing and reopening the window.
FormulaMemory& fg::formules()
{
    static FormulaMemory memory;
    return memory;
}

fg::fg(QWidget* parent)
    : ToolWindow(QStringLiteral("fg"), QStringLiteral("Tracé de Fonctions"), shell::FormFlag::KeepBorder, parent)
{
    f = formulaBox("f", this);
    f1 = formulaBox("f1", this);
    x1 = formulaBox("x1", this);
    x2 = formulaBox("x2", this);
    x1->setToolTip(QString::fromUtf8(kRangeTip));
    x2->setToolTip(QString::fromUtf8(kRangeTip));
    x1->setFixedWidth(90);
    x2->setFixedWidth(90);
    mirrorFormulaBoxes(f, f1);
    keypad = new FormulaKeypadPanel(f, false, this);

    // ex[0] holds the examples, ex[1] and ex[2] are hidden range lists parallel to it, and ex[3]
    // is the editable list of remembered formulas.
    for (int i = 0; i < 4; ++i) {
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("ex"));
        c->setProperty("index", i);
        c->setProperty("tag", QStringLiteral("non"));  // formulas and numbers
        ex[static_cast<std::size_t>(i)] = c;
    }
    ex[1]->hide();
    ex[2]->hide();
    ex[3]->setEditable(true);
    // Typing into the remembered list never adds an item; the list is refilled from formules() on
    // focus.
    ex[3]->setInsertPolicy(QComboBox::NoInsert);
    ex[0]->setMinimumContentsLength(24);
    ex[3]->setMinimumContentsLength(24);

    ch1 = new platform::Chart(this);
    ch1->setObjectName(QStringLiteral("ch1"));
    ch1->setRowCount(kPlotRows);
    ch1->setShowLegend(true);
    ch1->setMinimumSize(400, 250);

    Command1 = namedButton("Command1", QString(), this);
    Command1->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    platform::explainPicture(Command1, QStringLiteral("Tracer"));
    Command6 = namedButton("Command6", QString(), this);
    Command6->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    platform::explainPicture(Command6, QStringLiteral("Oublier toutes les courbes"));
    Command7 = namedButton("Command7", QString(), this);
    Command7->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    platform::explainPicture(Command7, QStringLiteral("Effacer la formule"));
    Command3 = namedButton("Command3", QStringLiteral("Fourier"), this);
    Command5 = namedButton("Command5", QStringLiteral("Séries"), this);
    Command2 = namedButton("Command2", QStringLiteral("OFF"), this);

    auto* left = new QGridLayout();
    left->addWidget(label(QStringLiteral("Construisez votre fonction f(x) :"), this), 0, 0, 1, 2);
    left->addWidget(label(QStringLiteral("y ="), this), 1, 0);
    left->addWidget(f, 1, 1);
    left->addWidget(keypad, 2, 1);
    left->addWidget(label(QStringLiteral("ou entrez directement votre fonction f(x) :"), this), 3, 0, 1, 2);
    left->addWidget(label(QStringLiteral("y ="), this), 4, 0);
    left->addWidget(f1, 4, 1);

    auto* right = new QGridLayout();
    right->addWidget(label(QStringLiteral("Tracé de la courbe :"), this), 0, 0, 1, 4);
    right->addWidget(label(QStringLiteral("de x = "), this), 1, 0);
    right->addWidget(x1, 1, 1);
    right->addWidget(label(QStringLiteral("à x = "), this), 1, 2);
    right->addWidget(x2, 1, 3);
    right->addWidget(label(QStringLiteral("Exemples"), this), 2, 0);
    right->addWidget(ex[0], 2, 1, 1, 3);
    auto* memoryRow = new QHBoxLayout();
    memoryRow->addWidget(ex[3], 1);
    memoryRow->addWidget(Command7);
    memoryRow->addWidget(Command6);
    right->addLayout(memoryRow, 3, 0, 1, 4);
    auto* buttons = new QHBoxLayout();
    for (QPushButton* b : {Command1, Command3, Command5, Command2})
        buttons->addWidget(b);
    right->addLayout(buttons, 4, 0, 1, 4);
    right->setRowStretch(5, 1);

    auto* top = new QHBoxLayout();
    top->addLayout(left);
    top->addSpacing(12);
    top->addLayout(right, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(ch1, 1);
    resize(900, 650);

    // The Fourier panel must exist before the inputs below, which are declared on its slider
    // pointers.
    buildFourier();

    // The formula typed directly; the keypad's box shows the same text. An empty formula
    // draws the remembered ones. A formula adds its curve to those remembered: the chart is the
    // user's work, which a refused formula leaves as it is.
    platform::declareText(f1, platform::InputKind::Formula, [](const QString& t) {
        // An empty formula is accepted, so it draws the remembered formulas; otherwise the text
        // must parse as a FormulaFx with the locale's separator.
        return t.trimmed().isEmpty() || mathlib::FormulaFx(t.toStdString(), platform::decimalSeparator()).valid();
    })
        ->computedBy(Command1)
        ->samples(QStringLiteral("sin(x)"), QStringLiteral("cos(x)"))
        ->changesInPlace();
    platform::declareAnswerBoxes({f});
    // The range redraws as it is typed.
    platform::declareInput(x1, platform::InputRule::real());
    platform::declareInput(x2, platform::InputRule::real());
    // The remembered formulas, one of which the forget-one button removes.
    platform::declareAnswerBoxes({ex[3]});
    // hb[0] is skipped because it was never created.
    for (int k = 0; k <= 6; ++k) {
        platform::declareInput(ha[static_cast<std::size_t>(k)], platform::InputRule::whole(platform::Domain::wholeRange(-50, 50)));
        if (k > 0)
            platform::declareInput(hb[static_cast<std::size_t>(k)], platform::InputRule::whole(platform::Domain::wholeRange(-50, 50)));
    }

    connect(Command1, &QPushButton::clicked, this, &fg::trace_fonctions);
    connect(Command2, &QPushButton::clicked, this, &fg::unload);
    // The panel is shown at the window's top-left corner, over the other widgets, at its preferred
    // size.
    connect(Command3, &QPushButton::clicked, this, [this] {
        fourier->move(0, 0);
        fourier->resize(fourier->sizeHint());
        fourier->show();
        fourier->raise();
    });
    // Séries opens the fs window and closes this one.
    connect(Command5, &QPushButton::clicked, this, [this] {
        shell::show_window(QStringLiteral("fs"));
        unload();
    });
    connect(Command6, &QPushButton::clicked, this, &fg::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &fg::Command7_Click);
    connect(ex[0], &QComboBox::activated, this, &fg::ex_Click);
    // textChanged fires on any edit, including programmatic writes; rangeChanged ignores text that
    // matches the last seen.
    connect(x1, &QPlainTextEdit::textChanged, this, [this] { rangeChanged(x1, m_lastX1); });
    connect(x2, &QPlainTextEdit::textChanged, this, [this] { rangeChanged(x2, m_lastX2); });
    // Filtering both the combo and its line edit makes a focus on either refill the remembered
    // list.
    ex[3]->installEventFilter(this);
    if (ex[3]->lineEdit())
        ex[3]->lineEdit()->installEventFilter(this);

    // Load.
    keypad->reset();
    ch1->setColumnCount(0);
    platform::writeInputs({{x1, QStringLiteral("-1000")}, {x2, QStringLiteral("1000")}});
    for (const Example& e : kExamples) {
        ex[0]->addItem(QString::fromUtf8(e.formula));
        ex[1]->addItem(platform::fmt(e.x1));
        ex[2]->addItem(platform::fmt(e.x2));
    }
    // With no current example, nothing shows as chosen until the user picks one.
    ex[0]->setCurrentIndex(-1);
}

void fg::buildFourier()
{
    fourier = new QGroupBox(QStringLiteral("Séries de Fourier"), this);
    fourier->setObjectName(QStringLiteral("fourier"));
    fourier->setAutoFillBackground(true);
    QPalette pal = fourier->palette();
    pal.setColor(QPalette::Window, platform::toQColor(0x808000));  // &H808000
    pal.setColor(QPalette::WindowText, Qt::white);
    fourier->setPalette(pal);
    auto* grid = new QGridLayout(fourier);
    // One row per coefficient: a caption, a -50..50 slider read as tenths, and a read-only box
    // showing the value; each slider change reruns fourt.
    auto addRow = [&](int row, const QString& caption, const char* sliderName, const char* boxName, int k,
                      QSlider*& slider, QLineEdit*& box) {
        auto* l = new QLabel(caption, fourier);
        l->setProperty("tag", QStringLiteral("non"));
        slider = new QSlider(Qt::Horizontal, fourier);
        slider->setObjectName(QString::fromLatin1(sliderName));
        slider->setProperty("index", k);
        slider->setRange(-50, 50);
        slider->setValue(0);
        slider->setMinimumWidth(200);
        box = new QLineEdit(QStringLiteral("0"), fourier);
        box->setObjectName(QString::fromLatin1(boxName));
        box->setProperty("index", k);
        box->setFixedWidth(50);
        box->setReadOnly(true);
        box->setProperty("norestore", true);  // the slider starts at 0 at each opening
        grid->addWidget(l, row, 0);
        grid->addWidget(slider, row, 1);
        grid->addWidget(box, row, 2);
        connect(slider, &QSlider::valueChanged, this, &fg::fourt);
    };
    // Rows 0 to 6 hold a0 to a6 and rows 7 to 12 hold b1 to b6, which leaves row 13 for the
    // panel's OFF button.
    for (int k = 0; k <= 6; ++k)
        addRow(k, QStringLiteral("a%1").arg(k), "ha", "va", k, ha[static_cast<std::size_t>(k)],
               va[static_cast<std::size_t>(k)]);
    for (int k = 1; k <= 6; ++k)
        addRow(6 + k, QStringLiteral("b%1").arg(k), "hb", "vb", k, hb[static_cast<std::size_t>(k)],
               vb[static_cast<std::size_t>(k)]);
    Command4 = namedButton("Command4", QStringLiteral("OFF"), fourier);
    grid->addWidget(Command4, 13, 2);
    // OFF only hides the panel; the slider values stay.
    connect(Command4, &QPushButton::clicked, fourier, &QWidget::hide);
    fourier->hide();
}

void fg::rangeChanged(QPlainTextEdit* box, QString& last)
{
    // Writing the same text again is no change.
    if (box->toPlainText() == last)
        return;
    last = box->toPlainText();
    ch1->setColumnCount(0);
    trace_fonctions();
}

// Both ends must read and the first must be strictly smaller: x1 = 5 with x2 = 5 is refused, as is
// 5 to 2.
std::optional<std::array<double, 2>> fg::range() const
{
    const auto from = platform::readInput(x1), to = platform::readInput(x2);
    if (!from || !to || !(*from < *to))
        return std::nullopt;
    return std::array<double, 2>{*from, *to};
}

void fg::trace_fonctions()
{
    // A formula that does not read is not remembered and changes nothing drawn. A range that is
    // not two numbers from the smaller to the larger draws nothing: no curve over an earlier
    // range stays beside it. The remembered formulas stay for the next drawing.
    const auto formula = platform::readTextInput(f1);
    // The formula is checked before the chart is cleared, so a refused formula leaves the drawing
    // untouched.
    if (!formula)
        return;
    const auto ends = range();
    ch1->setColumnCount(0);
    if (!ends)
        return;
    FormulaMemory& memory = formules();
    memory.remember(formula->toStdString());
    const int rows = ch1->rowCount();
    // Repainting is off while the columns are filled and turned back on at the end.
    ch1->setRepaint(false);
    const PlotGrid grid = plotFormulas(memory, (*ends)[0], (*ends)[1], rows, platform::decimalSeparator());
    // Column k + 1 shows grid column k and takes formulas()[k] as its label, so the grid's order
    // must follow the memory's.
    for (std::size_t k = 0; k < grid.columns.size(); ++k) {
        const int column = static_cast<int>(k) + 1;
        ch1->setColumnCount(column);
        ch1->setColumn(column);
        for (int j = 1; j <= rows; ++j) {
            const auto& v = grid.columns[k][static_cast<std::size_t>(j - 1)];
            // A value-less point leaves its cell cleared rather than plotted.
            if (v)
                ch1->setCell(j, column, *v);
            else
                ch1->clearCell(j, column);
            // Every column rewrites the same row labels; without labels the rows stay unnamed.
            ch1->setRowLabel(j, grid.labels.empty() ? QString() : platform::fmt(grid.labels[static_cast<std::size_t>(j - 1)]));
        }
        ch1->setColumnLabel(column, QString::fromStdString(memory.formulas()[k]));
    }
    // Only the most recently remembered formula is reported.
    if (memory.size() > 0 && sink())
        sink()(QString::fromStdString(memory.formulas().back()));
    ch1->setRepaint(true);
}

void fg::fourt()
{
    // The coefficients are the sliders' (their boxes show them with a point).
    FourierCoefficients c;
    for (int k = 0; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Slider values are tenths: 23 gives a coefficient of 2.3; b starts at index 1.
        c.a[i] = ha[i]->value() / 10.0;
        va[i]->setText(pointText(c.a[i]));
        if (k > 0) {
            c.b[i] = hb[i]->value() / 10.0;
            vb[i]->setText(pointText(c.b[i]));
        }
    }
    setBoxText(f, QString::fromStdString(fourierFormula(c)));
    // The Fourier curve is always drawn over -10 to 10.
    platform::writeInputs({{x1, QStringLiteral("-10")}, {x2, QStringLiteral("10")}});

    const auto ends = range();
    if (!ends) {
        ch1->setColumnCount(0);
        return;
    }
    ch1->setRepaint(false);
    // A single column replaces whatever was drawn; the remembered formulas are not touched.
    ch1->setColumnCount(1);
    ch1->setColumn(1);
    const int rows = ch1->rowCount();
    // One abscissa per chart row, each row labelled from its own x.
    const std::vector<double> xs = fourierAbscissae((*ends)[0], (*ends)[1], rows);
    for (int j = 1; j <= rows; ++j) {
        const double x = xs[static_cast<std::size_t>(j - 1)];
        ch1->setCell(j, 1, fourierValue(c, x));
        ch1->setRowLabel(j, platform::fmt(rowLabelValue(x, rows)));
    }
    ch1->setColumnLabel(1, QString());
    ch1->setRepaint(true);
}

void fg::Command6_Click()
{
    formules().clear();
    ch1->setColumnCount(0);
}

void fg::fillRememberedList()
{
    ex[3]->clear();
    for (const std::string& t : formules().formulas())
        ex[3]->addItem(QString::fromStdString(t));
}

// Removes only the first item whose text matches the one shown; if none matches, nothing is
// removed. Memory is then cleared and rebuilt from the items left, and with f1 emptied the redraw
// shows those remembered formulas.
void fg::Command7_Click()
{
    f1->setPlainText(QString());
    const QString shown = ex[3]->currentText();
    for (int i = 0; i < ex[3]->count(); ++i) {
        if (ex[3]->itemText(i) == shown) {
            ex[3]->removeItem(i);
            break;
        }
    }
    Command6_Click();
    std::vector<std::string> remaining;
    for (int i = 0; i < ex[3]->count(); ++i)
        remaining.push_back(ex[3]->itemText(i).toStdString());
    formules().assign(remaining);
    trace_fonctions();
}

void fg::ex_Click(int index)
{
    // The bound is checked against ex[1] because its range lists are read at the same index.
    if (index < 0 || index >= ex[1]->count())
        return;
    setBoxText(f, ex[0]->itemText(index));
    platform::writeInputs({{x1, ex[1]->itemText(index)}, {x2, ex[2]->itemText(index)}});
    // Choosing an example starts a fresh chart before drawing.
    ch1->setColumnCount(0);
    trace_fonctions();
}

bool fg::eventFilter(QObject* watched, QEvent* event)
{
    // Each focus rebuilds ex[3] from formules(), so the list shows formulas remembered since it
    // was last filled.
    if (event->type() == QEvent::FocusIn && (watched == ex[3] || watched == ex[3]->lineEdit())) {
        fillRememberedList();
    }
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace plotting
