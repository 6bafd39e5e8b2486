/*
 * Builds the main window's function keys and number pages, connects each key to a handler, and
 * runs those handlers against the keypad panel's readout or against the boxes of the
 * "Combinatoire" page. The constructor calls the five builders first, because they fill `fctn` by
 * key index. Only then does it connect every non-null `fctn` button to `fctnClicked`, and it
 * stores itself in `current()` last of all. Keypad handlers fetch `keypad_panel()` on each press
 * and do nothing when it is null. They leave the readout alone when it holds no number, and they
 * end in `toReadout` or `writeInput` followed by `valid_entry`, or in `failKey`. Combinatorics
 * handlers read their declared input boxes and write whole numbers through `showWhole`.
 */
#include "calculator/ui/function_pages.h"

#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "calculator/function_keys.h"
#include "calculator/integer_tools.h"
#include "calculator/special_functions.h"
#include "calculator/ui/keypad_panel.h"
#include "calculator/ui/page_controls.h"
#include "platform/numtext.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"
#include "platform/ui/write_input.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/window_registry.h"

namespace calculator {

namespace {

// One shared pointer for the whole program; being a QPointer, it reads null once the FunctionPages
// object is destroyed.
QPointer<FunctionPages>& current()
{
    static QPointer<FunctionPages> pages;
    return pages;
}

// Every message box is parented to the calculator instance and carries the program title.
void message(const QString& text)
{
    platform::messageBox(shell::Calculator::instance(), text, shell::program_title());
}

// The message of a refused input; false when the outcome is not a refusal.
bool refusal(KeyOutcome outcome)
{
    // Only the four refusal outcomes get a message; callers also test `outcome != Value`, so any
    // other non-value outcome ends the key silently.
    switch (outcome) {
    case KeyOutcome::NotWhole: message(tr8("Nombres Entiers seulement !")); return true;
    case KeyOutcome::Zero: message(tr8("Rappeler un entier non nul !")); return true;
    case KeyOutcome::Negative: message(tr8("Nombre Positif !")); return true;
    case KeyOutcome::TooLarge: message(tr8("Nombre trop grand (limite 2^53) !")); return true;
    default: return false;
    }
}

// Formats with the engine's own formatter, so the text follows the keypad's current display mode.
QString keypadText(KeypadPanel& k, double v) { return QString::fromStdString(k.engine().fmt(v)); }

// A whole number from 1E15 on in all its digits, in the readout's form below.
QString keypadWhole(KeypadPanel& k, double v)
{
    // Below 1E15 in magnitude this gives the same text as keypadText; 9007199254740992 (2^53) is
    // past the limit and so keeps all 16 digits, using the engine's decimal separator.
    if (std::fabs(v) < 1e15)
        return keypadText(k, v);
    return QString::fromStdString(wholeNumberText(v, k.engine().decimal_separator));
}

// A whole number in a box of the combinatorics page, in all its digits; empty without a value.
void showWhole(QLineEdit* box, std::optional<double> v)
{
    // An empty optional, an infinity or a NaN all empty the box instead of showing a number.
    if (v && std::isfinite(*v))
        box->setText(QString::fromStdString(wholeNumberText(*v, platform::decimalSeparator())));
    else
        box->clear();
}

// After a key outside its domain the readout keeps what it showed, but the calculator holds
// no value: an operator or "=" does nothing until a new number comes.
void failKey(KeypadPanel& k)
{
    // Both engine steps run inside one `run`, so the readout text goes into the engine before them
    // and the engine's readout comes back after them.
    k.run([&k] {
        k.engine().fail();
        k.engine().mem_op();
    });
}

// Writes a result into the readout and completes a pending operation; no result is a failure.
void toReadout(KeypadPanel& k, std::optional<double> v)
{
    // No value means a failed key; the readout text is kept and only the engine state changes.
    if (!v) {
        failKey(k);
        return;
    }
    // The pending operation completes only when the readout accepted the text.
    if (platform::writeInput(k.readout, keypadText(k, *v)))
        k.valid_entry();
}

// A key that applies `f` to the readout: no result when the readout is not a number.
template <class F>
void readoutKey(KeypadPanel* k, F f)
{
    // With no panel, or a readout that is not a number, the key does nothing at all: there is no
    // failKey and no message.
    if (!k)
        return;
    if (const auto x = k->readoutNumber())
        toReadout(*k, f(*x));
}

// Each function-page control uses the parent's font at 7.5 points.
QFont smallFont(const QWidget* w)
{
    QFont f = w->font();
    f.setPointSizeF(7.5);
    return f;
}

// Expanding in both directions with a 10x10 minimum lets the grid shrink or grow the keys with the
// page.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int index = -1)
{
    auto* b = named(new QPushButton(caption, parent), name, index);
    b->setFont(smallFont(parent));
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    b->setMinimumSize(10, 10);
    return b;
}

// A template, so the same helper builds both the plain QLineEdit boxes and the ClickableEdit
// result box.
template <class Edit>
Edit* makeEdit(QWidget* parent, const char* name, int index = -1)
{
    auto* e = named(new Edit(parent), name, index);
    e->setFont(smallFont(parent));
    e->setMinimumWidth(10);
    return e;
}

QLabel* heading(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    QFont f = smallFont(parent);
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Right-aligned so the label sits against the box that follows it.
QLabel* label(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setFont(smallFont(parent));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The function pages' grid: tighter columns, looser rows than the default.
QGridLayout* functionGrid(QWidget* page) { return pageGrid(page, 4, 2, 2, 2); }

}  // namespace

// Null before construction ends and again after the pages are destroyed.
FunctionPages* function_pages() { return current(); }

// Parented to the calculator, so Qt deletes the pages together with the window.
FunctionPages::FunctionPages(shell::Calculator& calc) : QObject(&calc), m_calc(calc)
{
    // Every index starts null; indexes that no builder fills stay null and are skipped by the
    // connect loop below.
    fctn.assign(kFunctionKeyCount, nullptr);
    buildKeypadKeys();
    buildOtherTrig();
    buildHyperbolic();
    buildNumberFunctions();
    buildCombinatorics();
    // This runs after all five builders, so every key they created is connected; each lambda
    // captures its own index.
    for (std::size_t i = 0; i < fctn.size(); ++i)
        if (fctn[i])
            connect(fctn[i], &QPushButton::clicked, this, [this, i] { fctnClicked(static_cast<int>(i)); });
    // Set last, so function_pages() returns null while the builders run.
    current() = this;
}

FunctionPages::~FunctionPages() = default;

// --- Construction -------------------------------------------------------------------------

void FunctionPages::buildKeypadKeys()
{
    // Keys go straight onto the keypad area with placeKey's twip geometry, not into a layout.
    QWidget* area = m_calc.keypadArea();
    struct Slot {
        int index, row, col;
    };
    // Keypad rows 3 to 5: trigonometry, powers and roots, logarithms and factorial.
    constexpr Slot places[] = {
        {0, 3, 0}, {1, 3, 1}, {2, 3, 2}, {14, 3, 3}, {16, 3, 4}, {18, 3, 5},
        {6, 4, 0}, {10, 4, 1}, {9, 4, 2}, {7, 4, 3}, {8, 4, 4}, {34, 4, 5},
        {32, 5, 0}, {33, 5, 1}, {11, 5, 2},
    };
    for (const Slot& s : places) {
        // The caption is built from its data and an explicit size as UTF-8.
        QString caption = QString::fromUtf8(functionKeyCaption(s.index).data(),
                                            static_cast<int>(functionKeyCaption(s.index).size()));
        // Keys 8 and 33 get superscript captions in place of the stored ones.
        if (s.index == 8)
            caption = QStringLiteral("eˣ");
        else if (s.index == 33)
            caption = QStringLiteral("10ˣ");
        QPushButton* b = makeButton(area, "fctn", caption, s.index);
        placeKey(b, s.row, s.col);
        // Stored at its key index, so the constructor's loop connects it to fctnClicked with that
        // index.
        fctn[static_cast<std::size_t>(s.index)] = b;
    }
    Command20 = makeButton(area, "Command20", QStringLiteral("Fact"));
    Command20->setToolTip(QStringLiteral("Factorisation du nombre entier rappelé !"));
    placeKey(Command20, 5, 3);
    Command52 = makeButton(area, "Command52", QStringLiteral("Fract"));
    // Spans two columns so that row 5 ends flush with the keys above it.
    placeKey(Command52, 5, 4, 2);  // the row has one key fewer than cells: no gap
    connect(Command20, &QPushButton::clicked, this, &FunctionPages::factorisationKey);
    connect(Command52, &QPushButton::clicked, this, &FunctionPages::fractionKey);
}

void FunctionPages::buildOtherTrig()
{
    // Layout: a heading over two rows of three keys, each key stored in fctn by index.
    QWidget* page = m_calc.page(kOtherTrigPage);
    QGridLayout* grid = functionGrid(page);
    grid->addWidget(heading(page, QStringLiteral("Autres Trigo")), 0, 0, 1, 3);
    const int keys[2][3] = {{3, 4, 5}, {15, 17, 19}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            const int i = keys[r][c];
            // The caption is read as Latin-1 from its character data.
            QPushButton* b = makeButton(page, "fctn", QString::fromLatin1(functionKeyCaption(i).data()), i);
            // Rows are shifted by one to leave row 0 for the heading.
            grid->addWidget(b, r + 1, c);
            fctn[static_cast<std::size_t>(i)] = b;
        }
}

void FunctionPages::buildHyperbolic()
{
    QWidget* page = m_calc.page(kHyperbolicPage);
    QGridLayout* grid = functionGrid(page);
    grid->addWidget(heading(page, QStringLiteral("Hyperboliques")), 0, 0, 1, 6);
    // Two rows of direct and inverse functions; the three inverse reciprocals in a third row.
    const int keys[3][6] = {{20, 21, 22, 23, 24, 25}, {26, 27, 28, -1, -1, -1}, {29, 30, 31, -1, -1, -1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) {
            const int i = keys[r][c];
            if (i < 0)
                continue;
            QPushButton* b = makeButton(page, "fctn", QString::fromLatin1(functionKeyCaption(i).data()), i);
            // The third row moves right by three columns: key 29 at c = 0 lands in column 3, under
            // key 23, and 31 lands in column 5, under 25.
            grid->addWidget(b, r + 1, r == 2 ? c + 3 : c);
            fctn[static_cast<std::size_t>(i)] = b;
        }
}

void FunctionPages::buildNumberFunctions()
{
    QWidget* page = m_calc.page(kNumberFunctionsPage);
    Command47 = makeButton(page, "Command47", QStringLiteral("Gamma"));
    Command53 = makeButton(page, "Command53", QStringLiteral("DiGamma"));
    Command48 = makeButton(page, "Command48", QStringLiteral("Bernoulli"));
    Command49 = makeButton(page, "Command49", QStringLiteral("Erf"));
    Command50 = makeButton(page, "Command50", QStringLiteral("Erfc"));
    Command34 = makeButton(page, "Command34", QStringLiteral("Fisher"));
    Command34->setToolTip(QStringLiteral("0.5 * Log((1 + x) / (1 - x))"));
    Command35 = makeButton(page, "Command35", QStringLiteral("NormSDist"));
    Command35->setToolTip(QStringLiteral("Exp(-(x ^ 2) / 2) / Sqr(2 * PI)"));
    Command41 = makeButton(page, "Command41", QStringLiteral("< Prem"));
    Command42 = makeButton(page, "Command42", QStringLiteral("Prem >"));
    Command45 = makeButton(page, "Command45", QStringLiteral("Romain"));
    Command51 = makeButton(page, "Command51", QStringLiteral("(x+y)^n"));
    Command36 = makeButton(page, "Command36", QStringLiteral("2πr"));
    Command36->setToolTip(QStringLiteral("Périmètre du cercle"));
    Command37 = makeButton(page, "Command37", QStringLiteral("πr²"));
    Command37->setToolTip(QStringLiteral("Surface du cercle"));
    Command38 = makeButton(page, "Command38", QStringLiteral("4πr²"));
    Command38->setToolTip(QStringLiteral("Surface de la sphère"));
    Command39 = makeButton(page, "Command39", QStringLiteral("4/3πr³"));
    Command39->setToolTip(QStringLiteral("Volume de la sphère"));
    // These three keys take their array index 0..2 as their name index, matching besselKey's
    // `which` for the first two.
    const char* cbsCaptions[3] = {"Besselj(x,n)", "Bessely(x,n)", "Elliptic Int"};
    for (int i = 0; i < 3; ++i)
        cbs[static_cast<std::size_t>(i)] = makeButton(page, "cbs", QString::fromLatin1(cbsCaptions[i]), i);
    // The order n used by the Bessel keys.
    bn = makeEdit<QLineEdit>(page, "bn");

    // Four rows of keys, each row sharing the page's width.
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    auto addRow = [&](std::initializer_list<QWidget*> widgets) {
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        for (QWidget* w : widgets)
            row->addWidget(w, w == bn ? 2 : qobject_cast<QLabel*>(w) ? 0 : 3);
        column->addLayout(row);
    };
    addRow({Command47, Command53, Command48, Command49, Command50});
    addRow({Command34, Command35, Command41, Command42, Command45});
    addRow({Command51, Command36, Command37, Command38, Command39});
    addRow({cbs[0], cbs[1], label(page, QStringLiteral("n")), bn, cbs[2]});

    // The order of the Bessel keys, which apply to the readout in place: a refused order
    // leaves the readout as it was.
    platform::InputDeclaration* order = platform::declareInput(bn, platform::InputRule::real())->computedBy(cbs[0])->changesInPlace();
    // It needs a number in the readout to apply to.
    if (KeypadPanel* k = keypad_panel())
        order->withOthers({{k->readout, QStringLiteral("2")}});

    // Erf and Erfc share one handler, told apart by the complement flag.
    connect(Command47, &QPushButton::clicked, this, &FunctionPages::gammaKey);
    connect(Command53, &QPushButton::clicked, this, &FunctionPages::digammaKey);
    connect(Command48, &QPushButton::clicked, this, &FunctionPages::bernoulliKey);
    connect(Command49, &QPushButton::clicked, this, [this] { erfKey(false); });
    connect(Command50, &QPushButton::clicked, this, [this] { erfKey(true); });
    connect(Command34, &QPushButton::clicked, this, &FunctionPages::fisherKey);
    connect(Command35, &QPushButton::clicked, this, &FunctionPages::normSDistKey);
    connect(Command41, &QPushButton::clicked, this, &FunctionPages::previousPrimeKey);
    connect(Command42, &QPushButton::clicked, this, &FunctionPages::nextPrimeKey);
    connect(Command45, &QPushButton::clicked, this, &FunctionPages::romanKey);
    connect(Command51, &QPushButton::clicked, this, &FunctionPages::binomialKey);
    // The loop index 0..3 becomes circleKey's `which`, in the order perimeter, disc, sphere area,
    // sphere volume.
    QPushButton* circle[4] = {Command36, Command37, Command38, Command39};
    for (int i = 0; i < 4; ++i)
        connect(circle[i], &QPushButton::clicked, this, [this, i] { circleKey(i); });
    connect(cbs[0], &QPushButton::clicked, this, [this] { besselKey(0); });
    connect(cbs[1], &QPushButton::clicked, this, [this] { besselKey(1); });
    // The elliptic-integral key computes nothing here; it opens the "new_funct" window, as F3 does
    // on the keypad.
    connect(cbs[2], &QPushButton::clicked, this, [] { shell::show_window(QStringLiteral("new_funct")); });
}

void FunctionPages::buildCombinatorics()
{
    QWidget* page = m_calc.page(kCombinatoricsPage);
    n1 = makeEdit<QLineEdit>(page, "n1");
    m1 = makeEdit<QLineEdit>(page, "m1");
    // The result box is a ClickableEdit so that a double-click can send its value to the readout.
    r1 = makeEdit<ClickableEdit>(page, "r1");
    Command2 = makeButton(page, "Command2", QStringLiteral("n!"));
    Command3 = makeButton(page, "Command3", QStringLiteral("Anm"));
    Command4 = makeButton(page, "Command4", QStringLiteral("Cnm"));
    Command63 = makeButton(page, "Command63", QStringLiteral("Calc"));
    // Entry 0 is empty because scc[0] is the input N, which gets no tooltip; entries 1..9 describe
    // the answer boxes.
    const char* tips[10] = {"",
                            "1er Carré <= N",
                            "1er Carré > N",
                            "1er Cube <= N",
                            "1er Cube > N",
                            "Somme des entiers jusqu'à N",
                            "Somme des Carrés <= N",
                            "Somme des Carrés > N",
                            "Somme des Cubes <= N",
                            "Somme des Cubes > N"};
    for (int i = 0; i < 10; ++i) {
        scc[static_cast<std::size_t>(i)] = makeEdit<QLineEdit>(page, "scc", i);
        if (i > 0)
            scc[static_cast<std::size_t>(i)]->setToolTip(QString::fromUtf8(tips[i]));
    }

    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    // Unlike the number panel, each widget here carries an explicit stretch weight.
    auto addRow = [&](std::initializer_list<std::pair<QWidget*, int>> widgets) {
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        for (const auto& [w, stretch] : widgets)
            row->addWidget(w, stretch);
        column->addLayout(row);
    };
    addRow({{heading(page, QStringLiteral("Combinatoire")), 4}, {label(page, QStringLiteral("N")), 1},
            {scc[0], 4}, {Command63, 2}});
    addRow({{label(page, QStringLiteral("n")), 0}, {n1, 2}, {label(page, QStringLiteral("m")), 0}, {m1, 2},
            {Command2, 2}, {Command3, 2}, {Command4, 2}, {r1, 5}});
    // Squares and the sum of the whole numbers, then cubes.
    addRow({{scc[1], 1}, {scc[2], 1}, {scc[6], 1}, {scc[7], 1}, {scc[5], 1}});
    addRow({{scc[3], 1}, {scc[4], 1}, {scc[8], 1}, {scc[9], 1}});

    using platform::Domain;
    using platform::InputRule;
    // n is a whole number of at least 0, computed by the n! key.
    platform::declareInput(n1, InputRule::whole(Domain::atLeast(0)))->computedBy(Command2);
    // m stays within n, as the counts take it: thousands count nothing beside the opening n.
    platform::declareInput(m1, InputRule::whole(Domain::atLeast(0)))->computedBy(Command4)->noAnswerAt(platform::Edge::Grouped);
    // N takes any real; the Calc key checks it.
    platform::declareInput(scc[0], InputRule::real())->computedBy(Command63);
    platform::declareAnswerBoxes({r1, scc[1], scc[2], scc[3], scc[4], scc[5], scc[6], scc[7], scc[8], scc[9]});

    // Anm and Cnm read n and m together; n! reads n alone.
    connect(Command2, &QPushButton::clicked, this, &FunctionPages::factorialKey);
    connect(Command3, &QPushButton::clicked, this, &FunctionPages::arrangementsKey);
    connect(Command4, &QPushButton::clicked, this, &FunctionPages::combinationsKey);
    connect(Command63, &QPushButton::clicked, this, &FunctionPages::numberFactsKey);
    // N follows n as a number: a text n refuses leaves no N.
    connect(n1, &QLineEdit::textChanged, this, [this](const QString& t) {
        // N mirrors n: if n's declaration refuses the text, or N refuses it, N is emptied rather
        // than left with an older value.
        if (!platform::declarationOf(n1)->accepts(t) || !platform::writeInput(scc[0], t))
            scc[0]->clear();
    });
    // Double-clicking the result box copies its text into the readout, and completes the entry
    // only if the readout accepts it.
    connect(r1, &ClickableEdit::doubleClicked, this, [this] {
        if (KeypadPanel* k = keypad_panel()) {
            if (platform::writeInput(k->readout, r1->text()))
                k->valid_entry();
        }
    });
}

// --- Function keys ------------------------------------------------------------------------

void FunctionPages::fctnClicked(int index)
{
    // run hands the current readout text to the engine before functionKey and shows the engine's
    // readout afterwards.
    if (KeypadPanel* k = keypad_panel())
        k->run([k, index] { functionKey(k->engine(), index); });
}

void FunctionPages::gammaKey()
{
    KeypadPanel* k = keypad_panel();
    if (!k)
        return;
    const auto x = k->readoutNumber();
    if (!x)
        return;
    // Three cases follow: a value, no value because the result is beyond the doubles, or a pole.
    const GammaResult g = gamma1(*x);
    if (g.status != GammaStatus::Value) {
        // Beyond the doubles there is no value to show; a pole keeps what was typed.
        if (g.status == GammaStatus::NoValue)
            k->readout->clear();
        failKey(*k);
        return;
    }
    // Same ending as toReadout, but reached only after the two failure cases above are sorted out.
    if (platform::writeInput(k->readout, keypadText(*k, g.value)))
        k->valid_entry();
}

void FunctionPages::bernoulliKey()
{
    KeypadPanel* k = keypad_panel();
    if (!k)
        return;
    const auto x = k->readoutNumber();
    if (!x)
        return;
    // A non-whole number such as 2.5 brings a message, and the readout and engine stay as they
    // were.
    if (*x != std::floor(*x)) {
        message(tr8("Nombres Entiers seulement !"));
        return;
    }
    // 41 and above are refused with a message; smaller whole numbers go on to bernoulli, whose
    // empty result fails the key.
    if (*x > 40) {
        message(tr8("< = 40 !"));
        return;
    }
    toReadout(*k, bernoulli(*x));
}

void FunctionPages::erfKey(bool complement)
{
    // One handler for both keys: complement selects erfc, otherwise erf.
    readoutKey(keypad_panel(), [complement](double x) { return complement ? erfcValue(x) : erfValue(x); });
}

void FunctionPages::digammaKey() { readoutKey(keypad_panel(), [](double x) { return digamma(x); }); }

void FunctionPages::fisherKey() { readoutKey(keypad_panel(), [](double x) { return fisher(x); }); }

void FunctionPages::normSDistKey() { readoutKey(keypad_panel(), [](double x) { return normSDist(x); }); }

void FunctionPages::besselKey(int which)
{
    KeypadPanel* k = keypad_panel();
    if (!k)
        return;
    // A refused order leaves the readout as it was.
    const std::optional<double> n = platform::readInput(bn);
    if (!n)
        return;
    const auto x = k->readoutNumber();
    if (!x)
        return;
    // which 0 selects J and any other value selects Y; an empty result fails the key through
    // toReadout.
    toReadout(*k, which == 0 ? besselj(*x, *n) : bessely(*x, *n));
}

// --- Whole numbers ------------------------------------------------------------------------

namespace {

// The readout replaced by the prime that `search` finds from it.
void primeKey(NumberAnswer (*search)(double))
{
    KeypadPanel* k = keypad_panel();
    if (!k)
        return;
    const auto x = k->readoutNumber();
    if (!x)
        return;
    NumberAnswer a;
    {
        // The busy pointer is scoped to the search alone and is gone before any message box
        // appears.
        BusyPointer busy;
        a = search(*x);
    }
    // A refusal has already shown its message; every outcome other than Value leaves the readout
    // unchanged.
    if (refusal(a.outcome) || a.outcome != KeyOutcome::Value)
        return;
    // The prime in all its digits: cut to 15 it would be another number, from which the next
    // press would find the same prime again.
    if (platform::writeInput(k->readout, keypadWhole(*k, a.value)))
        k->valid_entry();
}

}  // namespace

void FunctionPages::previousPrimeKey() { primeKey(&previousPrime); }

void FunctionPages::nextPrimeKey() { primeKey(&nextPrime); }

void FunctionPages::factorisationKey()
{
    KeypadPanel* k = keypad_panel();
    if (!k)
        return;
    // With no value held there is nothing to factor, and the key does nothing.
    if (k->engine().holdsNoValue())
        return;
    FactorLines f;
    {
        BusyPointer busy;
        // A text that is not a number is asked for a whole number other than 0, as 0 is.
        f = factorLines(k->readoutNumber().value_or(0.0), k->engine().decimal_separator);
    }
    // On refusal, nothing is written to the tape.
    if (refusal(f.outcome) || f.outcome != KeyOutcome::Value)
        return;
    // The tape gets a heading with the readout text, then one line per factor line, and the
    // readout then becomes the calculator's result.
    k->appendTape(tr8("Factorisation de") + QLatin1Char(' ') + k->readout->text());
    for (const std::string& line : f.lines)
        k->appendTape(QString::fromStdString(line));
    k->set_result_from_readout();
}

void FunctionPages::fractionKey()
{
    KeypadPanel* k = keypad_panel();
    if (!k)
        return;
    const auto x = k->readoutNumber();
    if (!x)
        return;
    std::optional<Fraction> f;
    {
        BusyPointer busy;
        // An empty optional means no fraction was found, and nothing reaches the tape.
        f = decimalToFraction(*x);
    }
    if (!f)
        return;
    k->appendTape(tr8("Fractionnement de") + QLatin1Char(' ') + k->readout->text());
    // Both terms go through keypadWhole, so a numerator or denominator of 1E15 or more keeps every
    // digit.
    k->appendTape(keypadWhole(*k, f->numerator) + QLatin1Char('/') + keypadWhole(*k, f->denominator));
    k->set_result_from_readout();
}

void FunctionPages::romanKey()
{
    KeypadPanel* k = keypad_panel();
    if (!k)
        return;
    const auto x = k->readoutNumber();
    if (!x)
        return;
    // The sign and the fraction are dropped: -12.7 becomes 12.
    const double n = std::floor(std::fabs(*x));
    // Written as a negation so that a NaN, which fails every comparison, is refused too; 3999.9
    // floors to 3999 and passes, 4000 is refused.
    if (!(n < 4000)) {
        message(QStringLiteral("< 4000 !"));
        return;
    }
    // The numeral goes only to the tape; the readout and engine are untouched.
    k->appendTape(QString::fromStdString(num2Roman(static_cast<int>(n))));
}

void FunctionPages::binomialKey()
{
    KeypadPanel* k = keypad_panel();
    if (!k)
        return;
    const auto x = k->readoutNumber();
    if (!x)
        return;
    const double n = *x;
    // The expansion is built with the engine's decimal separator, so its numbers match the
    // readout.
    const Expansion e = binomialExpansion(n, k->engine().decimal_separator);
    if (refusal(e.outcome) || e.outcome != KeyOutcome::Value)
        return;
    // The tape shows "(x+y)^n=" with n in readout format, then the expanded text on the next line.
    k->appendTape(QStringLiteral("(x+y)^") + keypadText(*k, n) + QLatin1Char('='));
    k->appendTape(QString::fromStdString(e.text));
}

void FunctionPages::circleKey(int which)
{
    // The index selects the measure; the readout value is the radius r.
    readoutKey(keypad_panel(), [which](double r) { return circleMeasure(which, r); });
}

// --- Combinatorics ------------------------------------------------------------------------

void FunctionPages::factorialKey()
{
    // A refused n gives nullopt, which empties the result box instead of computing.
    const auto n = platform::readInput(n1);
    showWhole(r1, n ? factorielle(*n) : std::nullopt);
}

namespace {

// f of the numbers in boxes n and m written into `result`, emptied without a value.
void countKey(const QLineEdit* n, const QLineEdit* m, QLineEdit* result,
              std::optional<double> (*f)(double, double))
{
    // Both boxes must read: if either n or m is refused, nothing is computed and the result box is
    // emptied.
    const auto nm = platform::readInputs<2>({n, m});
    showWhole(result, nm ? f((*nm)[0], (*nm)[1]) : std::nullopt);
}

}  // namespace

void FunctionPages::arrangementsKey() { countKey(n1, m1, r1, &arrangements); }

void FunctionPages::combinationsKey() { countKey(n1, m1, r1, &combinations); }

void FunctionPages::numberFactsKey()
{
    // Every box answers N: those N gives no value for are emptied.
    for (std::size_t i = 1; i < scc.size(); ++i)
        scc[i]->clear();
    // The boxes are cleared before N is read, so a refused N or a refused outcome leaves all nine
    // answers empty.
    const auto n = platform::readInput(scc[0]);
    if (!n)
        return;
    const NumberFacts f = numberFacts(*n);
    if (refusal(f.outcome) || f.outcome != KeyOutcome::Value)
        return;
    auto put = [this](int box, double v) { showWhole(scc[static_cast<std::size_t>(box)], v); };
    // Squares, cubes and their sums are shown only when the facts report them; otherwise those
    // eight boxes stay empty.
    if (f.squaresAndCubes) {
        put(1, f.squareBelow);
        put(2, f.squareAbove);
        put(6, f.sumSquaresBelow);
        put(7, f.sumSquaresAbove);
    }
    // The sum up to N appears only when it is finite, whatever squaresAndCubes says.
    if (std::isfinite(f.sumToN))
        put(5, f.sumToN);
    if (f.squaresAndCubes) {
        put(3, f.cubeBelow);
        put(4, f.cubeAbove);
        put(8, f.sumCubesBelow);
        put(9, f.sumCubesAbove);
    }
}

// --- Registration -------------------------------------------------------------------------

void register_function_pages()
{
    // The static flag makes repeated calls harmless: the part is added once.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // Only the build hook is given; it creates the pages as a child of the calculator, and the
    // other three hooks stay empty.
    shell::Calculator::add_part(shell::MainWindowPart{
        [](shell::Calculator& calc) { new FunctionPages(calc); },
        {},
        {},
        {},
    });
}

}  // namespace calculator
