/*
 * Builds the Rubivel window and keeps its cells, counters and settings in step with the puzzle
 * held in m_puzzle. The constructor places every control in twips: the two rule sentences, a grid
 * of cell boxes that take mouse clicks through the window's event filter, the counters, the speed
 * bar and the buttons. Clicks, single generations, the animation timer, random starts and the
 * search each change m_puzzle, then repaint the cells from its board and update t3, t4 and t5.
 * Under the standard rule, a generation that beats m_bestScore writes the start cells to "oth.dat"
 * and the count to the settings. The search is a StepRunner calling searchStep repeatedly, with
 * m_trialStep keeping its place in a trial between calls and m_searchOn ending it.
 */
#include "automata/ui/frubi.h"

#include <cmath>

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "automata/ui/button_pictures.h"
#include "platform/numtext.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"
#include "platform/ui/step_runner.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"

namespace automata {

namespace {

// Background of a red cell in paintBoard; every other cell is painted white.
const QColor kRed(192, 0, 0);
// Generations each search trial plays before a new start is drawn; searchStep counts m_trialStep
// from 1 to this value, then back to 0.
constexpr int kTrialGenerations = 40;

// Each control gets an object name so it can be found by name; the event filter tells cells from
// other controls by the name "t".
QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// Callers may pass a null parent and reparent the box later, as the rule sentences do.
QLineEdit* box(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    return e;
}


// A count the window wrote in a box of its own; 0 when it shows none.
double shownCount(const QLineEdit* box) { return platform::readNumber(box->text().toStdString()).value_or(0); }

// Made like the boxes, with a name, and possibly without a parent until placed.
QCheckBox* check(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    return c;
}

// One sentence of the rule: text, count box, "rouges", minimum box, "au moins".
QWidget* ruleSentence(QWidget* parent, int row, const QString& text, QLineEdit* count, QCheckBox* atLeast)
{
    // The count box and the check box come in without a parent and are reparented here, so the
    // sentence's widget owns them; row 1 and row 2 differ only in label names and height.
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label(line, row == 1 ? "Label2" : "Label5", text));
    count->setParent(line);
    count->setFixedWidth(platform::twipsToPixels(450));
    layout->addWidget(count);
    layout->addWidget(label(line, row == 1 ? "Label3" : "Label6", QStringLiteral("rouges")));
    atLeast->setParent(line);
    layout->addWidget(atLeast);
    layout->addWidget(label(line, row == 1 ? "Label4" : "Label7", QStringLiteral("au moins")));
    layout->addStretch();
    // Row 1 sits at 480 twips from the top and row 2 at 870, below it.
    platform::setGeometryTwips(line, 240, row == 1 ? 480 : 870, 9300, 360);
    return line;
}

}  // namespace

// The generator is seeded from std::random_device, so each window draws different random starts
// unless a test reseeds it through rng().
frubi::frubi(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("frubi"), QStringLiteral("Rubivel"), shell::FormFlag::Game, parent),
      m_rng(std::random_device{}())
{
    platform::setGeometryTwips(this, 0, 0, 9840, 7080);

    auto* top = label(this, "Label1", QStringLiteral("Faites évoluer une figure en définissant les règles..."));
    platform::setGeometryTwips(top, 240, 120, 9300, 300);
    // The default texts 2 and 3, with both boxes unchecked, make up the standard rule that
    // standard_rule tests for.
    s1 = box(nullptr, "s1", QStringLiteral("2"));
    c1 = check(nullptr, "c1");
    platform::explainPicture(c1, QStringLiteral("au moins"));
    ruleSentence(this, 1, QStringLiteral("Une case blanche devient rouge si elle touche à"), s1, c1);
    s2 = box(nullptr, "s2", QStringLiteral("3"));
    c2 = check(nullptr, "c2");
    platform::explainPicture(c2, QStringLiteral("au moins"));
    ruleSentence(this, 2, QStringLiteral("Une case rouge devient blanche si elle touche à"), s2, c2);

    // Cell k sits in column k % kRubiSide and row k / kRubiSide on a 480-twip pitch; for example k
    // = kRubiSide + 2 lands at x 1560 and y 1860 twips.
    for (int k = 0; k < kRubiCells; ++k) {
        auto* cell = box(this, "t");
        // eventFilter reads this index back to know which cell was clicked.
        cell->setProperty("index", k);
        cell->setFocusPolicy(Qt::NoFocus);  // a cell is clicked, never typed into
        platform::setGeometryTwips(cell, 600 + 480 * (k % kRubiSide), 1380 + 480 * (k / kRubiSide), 495, 495);
        // Cells get the filter here; the loop further down skips them by their name.
        cell->installEventFilter(this);
        // A cell never holds text.
        connect(cell, &QLineEdit::textChanged, cell, [cell](const QString& text) {
            // Clearing the text fires textChanged again with empty text, and this test ends that
            // second call.
            if (!text.isEmpty())
                cell->setText(QString());
        });
        t[static_cast<std::size_t>(k)] = cell;
        platform::declareAnswerBoxes({cell});
    }

    auto* bottom = label(this, "Label8", QStringLiteral("... et gagnez le maximum de cases rouges !"));
    platform::setGeometryTwips(bottom, 240, 6360, 9300, 300);

    // Left edge of the right-hand panel; buttons and captions are placed from it.
    constexpr int kPanel = 5940;
    constexpr int kBoxes = kPanel + 1920;  // after captions with room for their translations
    platform::setGeometryTwips(label(this, "Label9", QStringLiteral("Score Maxi")), kPanel, 1440, 1860, 285);
    t3 = box(this, "t3");
    platform::setGeometryTwips(t3, kBoxes, 1380, 900, 330);
    platform::setGeometryTwips(label(this, "Label10", QStringLiteral("Courant")), kPanel, 1860, 1860, 285);
    t4 = box(this, "t4");
    platform::setGeometryTwips(t4, kBoxes, 1800, 900, 330);
    t5 = box(this, "t5");
    platform::setGeometryTwips(t5, kBoxes + 1020, 1380, 900, 330);
    // t5 and t6 stay hidden until Shift+F1 shows them together with Command6.
    t5->hide();
    t6 = box(this, "t6", QStringLiteral("10"));
    platform::setGeometryTwips(t6, kBoxes + 1020, 1800, 900, 330);
    t6->hide();

    cj = picture_button(this, "cj", ButtonPicture::Step);
    platform::explainPicture(cj, QStringLiteral("Une génération"));
    platform::setGeometryTwips(cj, kPanel, 2400, 780, 405);
    Command3 = picture_button(this, "Command3", ButtonPicture::Run);
    platform::explainPicture(Command3, QStringLiteral("Animation"));
    platform::setGeometryTwips(Command3, kPanel + 840, 2400, 780, 405);
    Command1 = picture_button(this, "Command1", ButtonPicture::Clear);
    platform::explainPicture(Command1, QStringLiteral("Effacer"));
    platform::setGeometryTwips(Command1, kPanel + 1680, 2400, 780, 405);
    // Speed 1 to 5; a running animation makes one generation every 1000 / speed ms.
    vp = new QScrollBar(Qt::Horizontal, this);
    vp->setObjectName("vp");
    vp->setRange(1, 5);
    vp->setValue(1);
    vp->setPageStep(1);
    platform::setGeometryTwips(vp, kPanel, 2940, 2460, 255);

    Command4 = platform::namedButton("Command4", QStringLiteral("Meilleur"), this);
    platform::setGeometryTwips(Command4, kPanel, 3420, 1500, 405);
    Command5 = platform::namedButton("Command5", QStringLiteral("Alea"), this);
    platform::setGeometryTwips(Command5, kPanel, 3900, 1500, 405);
    c3 = check(this, "c3", QStringLiteral("Symétrique"));
    // Random starts are mirrored unless the player unchecks this.
    c3->setChecked(true);
    platform::setGeometryTwips(c3, kPanel + 1620, 3960, 2160, 285);
    Command6 = platform::namedButton("Command6", QStringLiteral("Search best"), this);
    platform::setGeometryTwips(Command6, kPanel + 1620, 3420, 1500, 405);
    Command6->hide();
    Command7 = platform::namedButton("Command7", QStringLiteral("Évolution !"), this);
    platform::setGeometryTwips(Command7, kPanel, 4560, 1500, 405);
    Command2 = platform::namedButton("Command2", QStringLiteral("OFF"), this);
    platform::setGeometryTwips(Command2, kPanel, 5700, 1500, 405);

    // Not started here; toggleAnimation starts and stops it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // The search is long work of its button: pressed again it starts over from the budget as it
    // stands; Escape and closing end it.
    m_search = new platform::StepRunner(this);
    m_search->startedBy({Command6});
    // Whether the runner is stopped or done, the flag is cleared so onActivated may reset the
    // window again.
    connect(m_search, &platform::StepRunner::finished, this, [this] { m_searchOn = false; });

    // The window sees key presses before its controls do.
    installEventFilter(this);
    // Every other child gets the filter too, so Shift+F1 is caught whichever control has the
    // focus.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->objectName() != QLatin1String("t"))
            w->installEventFilter(this);

    connect(cj, &QPushButton::clicked, this, &frubi::one_generation);
    // A timer tick and the step button run the same generation.
    connect(Timer1, &QTimer::timeout, this, &frubi::one_generation);
    connect(Command3, &QPushButton::clicked, this, &frubi::toggleAnimation);
    connect(vp, &QScrollBar::valueChanged, this, &frubi::speedChanged);
    connect(Command1, &QPushButton::clicked, this, &frubi::clearBoard);
    connect(Command5, &QPushButton::clicked, this, &frubi::randomStart);
    connect(Command6, &QPushButton::clicked, this, &frubi::startSearch);
    connect(Command4, &QPushButton::clicked, this, &frubi::bestStart);
    // Opens the viewer by its registered name rather than owning it.
    connect(Command7, &QPushButton::clicked, this, [] { shell::show_window(QStringLiteral("evolution")); });
    connect(Command2, &QPushButton::clicked, this, &frubi::close);
    // How many red neighbours a cell touches, 0 to 8; an empty box counts 0. Each generation
    // steps from the board shown.
    for (QLineEdit* e : {s1, s2})
        platform::declareInput(e, platform::InputRule::whole(platform::Domain::wholeRange(0, 8)).emptyMeans(0))
            ->computedBy(cj)
            ->changesInPlace();
    platform::declareAnswerBoxes({t3, t4, t5});
    // The author's budget of red cells for the search (hidden unless Shift+F1 asks for it, as its
    // test does), read at each trial: a count of cells, a start taking at most what it can.
    platform::declareInput(t6, platform::InputRule::whole(platform::Domain::wholeRange(0, 1000)))
        ->readByTicks()
        ->coveredBy("FrubiTest.TheSearchBudgetTakesAndRefusesAsDeclared");
    // Any change to the rule's counts or check boxes shows or hides "Meilleur" at once.
    for (QLineEdit* e : {s1, s2})
        connect(e, &QLineEdit::textChanged, this, &frubi::showBest);
    for (QCheckBox* c : {c1, c2})
        connect(c, &QCheckBox::toggled, this, &frubi::showBest);
    // Paints the empty board before the window is first shown.
    paintBoard();
}

std::optional<RubiRule> frubi::rule() const
{
    // An empty count box counts as 0; one that is not a number gives no rule.
    const auto births = platform::readInput(s1), deaths = platform::readInput(s2);
    if (!births || !deaths)
        return std::nullopt;
    return RubiRule{*births, *deaths, c1->isChecked(), c2->isChecked()};
}

// True only for births exactly 2 and deaths exactly 3 with both check boxes off; with c1 checked
// it is false, so no record is stored and "Meilleur" is hidden.
bool frubi::standard_rule() const
{
    const auto b = platform::readInput(s1);
    const auto d = platform::readInput(s2);
    return b && d && *b == 2 && *d == 3 && !c1->isChecked() && !c2->isChecked();
}

// Only the Base colour changes; cells never hold text.
void frubi::paintBoard()
{
    for (int k = 0; k < kRubiCells; ++k) {
        QLineEdit* cell = t[static_cast<std::size_t>(k)];
        QPalette p = cell->palette();
        p.setColor(QPalette::Base, m_puzzle.board()[static_cast<std::size_t>(k)] ? kRed : QColor(Qt::white));
        cell->setPalette(p);
    }
}

// A new start makes the best count since the start and the current count both equal to its red
// count.
void frubi::setCounters(int count)
{
    t3->setText(QString::number(count));
    t4->setText(QString::number(count));
}

// The stored record's start belongs to the standard rule, so its button is offered only under that
// rule.
void frubi::showBest() { Command4->setVisible(standard_rule()); }

// Setting texts and check boxes that are already at these values fires no signal, hence the
// explicit showBest.
void frubi::setStandardRule()
{
    s1->setText(QStringLiteral("2"));
    s2->setText(QStringLiteral("3"));
    c1->setChecked(false);
    c2->setChecked(false);
    showBest();
}

void frubi::refuse()
{
    // The message goes through shell::traduit before it is shown.
    platform::messageBox(this, shell::traduit(QStringLiteral("Pas plus de 10 cases rouges au départ !")));
}

void frubi::click_cell(int k)
{
    // The board is repainted whether or not the click was taken, and the message comes after the
    // repaint.
    const bool accepted = m_puzzle.click(k);
    paintBoard();
    if (!accepted)
        refuse();
    // A click changes the start, so both counters restart from the red count now on the board.
    setCounters(red_count(m_puzzle.board()));
}

void frubi::one_generation()
{
    const auto r = rule();
    // An unreadable rule leaves board and counters untouched.
    if (!r)
        return;  // no generation under a rule that cannot be read
    const int count = m_puzzle.generation(*r);
    paintBoard();
    // Example: t3 shows 5 and this generation gives 7, so t3 becomes 7; an empty or unreadable box
    // reads as 0, so any positive count fills it.
    if (count > shownCount(t3))
        t3->setText(QString::number(count));
    if (count > shownCount(t5))
        t5->setText(QString::number(count));
    // A record keeps the start that led to it, not the board that reached it; the count is
    // stored only when its start is.
    if (standard_rule() && count > m_bestScore) {
        // If writing fails, m_bestScore keeps its old value, so a later generation with the same
        // count tries again.
        const auto file = shell::app_file(QStringLiteral("oth.dat"));
        if (write_oth(file, m_puzzle.start_cells())) {
            m_bestScore = count;
            shell::set_param(QStringLiteral("oth"), QStringLiteral("msc"), m_bestScore);
        } else {
            shell::report_unwritable(file);
        }
    }
    // The current count is shown on every generation, record or not.
    t4->setText(QString::number(count));
}

void frubi::toggleAnimation()
{
    // Example: speed 3 gives lround(333.3) = 333 ms; speed 5 gives 200 ms; speed 1 gives 1000 ms.
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start(static_cast<int>(std::lround(1000.0 / vp->value())));
}

void frubi::speedChanged()
{
    // The speed is saved as soon as it changes; a running timer takes the new interval without
    // restarting.
    shell::set_param(QStringLiteral("init"), QStringLiteral("vpo"), vp->value());
    if (Timer1->isActive())
        Timer1->setInterval(static_cast<int>(std::lround(1000.0 / vp->value())));
}

// Stops the animation and zeroes t3 and t4; t5, the best count seen, is kept.
void frubi::clearBoard()
{
    m_puzzle.clear();
    paintBoard();
    Timer1->stop();
    t3->setText(QStringLiteral("0"));
    t4->setText(QStringLiteral("0"));
}

void frubi::randomStart()
{
    clearBoard();
    setStandardRule();
    // A refused draw still shows the board and counters, and the animation starts anyway.
    if (!m_puzzle.random_start(m_rng, c3->isChecked(), kRubiMaxStart, false))
        refuse();
    paintBoard();
    setCounters(red_count(m_puzzle.board()));
    // clearBoard stopped the timer, so this toggle always starts it.
    toggleAnimation();
}

void frubi::startSearch()
{
    // Stopping first means pressing the button again begins a new search rather than running two.
    m_search->stop();
    // A search starts from the stored record: only a higher count replaces it.
    m_bestScore = shell::get_param_int(QStringLiteral("oth"), QStringLiteral("msc"), 0);
    // Step 0 makes the runner's first call draw a start.
    m_trialStep = 0;
    m_searchOn = true;
    m_search->restart([this] { return searchStep(); });
}

// One step of the search: a new trial's random start, or one of its 40 generations.
bool frubi::searchStep()
{
    // A false return comes only at a trial's start: when m_searchOn was cleared, or when the
    // budget box cannot be read.
    if (m_trialStep == 0) {
        if (!m_searchOn)
            return false;
        // A refused budget ends the search: no trial is drawn from an earlier one.
        const auto budget = platform::readInput(t6);
        if (!budget) {
            m_searchOn = false;
            return false;
        }
        // The budget is reread at each trial, so a change in t6 takes effect from the next start.
        m_budget = static_cast<int>(*budget);
        clearBoard();
        setStandardRule();
        // Mirrored starts have their own cap; the smaller of budget and cap is passed on.
        const int most = c3->isChecked() ? kRubiBudgetMaxSymmetric : kRubiBudgetMax;
        // A refused eleventh cell ends the trial's draws, without the message.
        m_puzzle.random_start(m_rng, c3->isChecked(), std::min(m_budget, most), true);
        paintBoard();
        setCounters(red_count(m_puzzle.board()));
        m_trialStep = 1;
        return true;
    }
    one_generation();
    // After the 40th generation the step falls back to 0, so the next call draws a new start.
    m_trialStep = m_trialStep == kTrialGenerations ? 0 : m_trialStep + 1;
    return true;
}

void frubi::bestStart()
{
    // Without a readable "oth.dat", the current start is loaded again, which replays it from the
    // beginning.
    if (const auto start = read_oth(shell::app_file(QStringLiteral("oth.dat"))))
        m_puzzle.load_start(*start);
    else
        m_puzzle.load_start(m_puzzle.start_cells());
    paintBoard();
    setCounters(red_count(m_puzzle.board()));
    // The loaded start is shown under the rule its record was made under.
    setStandardRule();
}

void frubi::onActivated()
{
    // Skipped while searching, so activation does not wipe a trial in progress.
    if (m_searchOn)
        return;
    m_puzzle.clear();
    paintBoard();
    s1->setText(QStringLiteral("2"));
    s2->setText(QStringLiteral("3"));
    const auto speed = platform::readNumber(shell::get_param(QStringLiteral("init"), QStringLiteral("vpo"), "0"));
    // A stored speed that is 0 or unreadable means 1; only whole values 1 to 5 reach the bar, so a
    // stored 2.5 leaves it as it is.
    const double v = speed && *speed != 0 ? *speed : 1;
    if (v >= 1 && v <= 5 && v == std::floor(v)) {
        // Blocked so that restoring the speed does not save it back through speedChanged.
        const QSignalBlocker quiet(vp);
        vp->setValue(static_cast<int>(v));
    }
    m_bestScore = shell::get_param_int(QStringLiteral("oth"), QStringLiteral("msc"), 0);
    // t5 starts from the stored record; later generations raise it when they beat it.
    t5->setText(QString::number(m_bestScore));
    showBest();
}

void frubi::onUnload()
{
    // The flag is cleared before stopping, so no further trial starts even if the runner calls
    // searchStep once more.
    m_searchOn = false;
    m_search->stop();
    Timer1->stop();
}

bool frubi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Shift alone with F1 reveals the search controls; the key is consumed and goes no
        // further.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::ShiftModifier) {
            Command6->show();
            t5->show();
            t6->show();
            return true;
        }
    }
    // A press on a cell is handled here and still passed on to the base class; names without an
    // index property are ignored.
    if (event->type() == QEvent::MouseButtonPress && watched->objectName() == QLatin1String("t")) {
        const QVariant index = watched->property("index");
        if (index.isValid())
            click_cell(index.toInt());
    }
    return shell::ToolWindow::eventFilter(watched, event);
}

}  // namespace automata
