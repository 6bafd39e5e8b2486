/*
 * Runs a cryptogram game: a quotation chosen from the language's quotation file is shown as a grid
 * of labels, one symbol per letter, each with an edit box beneath it for the guess. Keys typed in
 * a box go through eventFilter to typeKey, which passes them to the CitGame, rewrites every letter
 * box and detects the solve. A solve stores the time if it beats the record, flashes the boxes and
 * refreshes the statistics from the file. The tm1 timer shows the running time, which keeps
 * restarting until a first letter is typed.
 */
#include "games/ui/cit.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "games/program_random.h"
#include "games/quotations.h"
#include "games/ui/game_timer.h"
#include "platform/textfile.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"
#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"

namespace games {

namespace {

const QString kTitle = QStringLiteral("Citations Cryptées");
constexpr platform::VbColour kCitBack = 0xC0E0FF;
constexpr platform::VbColour kBox = 0xFFFFC0;
constexpr platform::VbColour kAfterFlash = 0xE3FFFE;
// Red and pale phases per flash; flashStep runs 2 × 101 = 202 steps.
constexpr int kFlashes = 101;

// Text from the quotation file is in cp1252 and is converted for display.
QString fromCp1252(const std::string& bytes) { return QString::fromStdString(platform::cp1252ToUtf8(bytes)); }

// Sets both Base and Window, so an edit box's field takes the colour too, not only its surround.
void setBack(QWidget* w, platform::VbColour colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, platform::toQColor(colour));
    p.setColor(QPalette::Window, platform::toQColor(colour));
    w->setPalette(p);
}

// A disabled line edit serves as a read-only counter.
QLineEdit* readOnly(const char* name, int widthPx, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEnabled(false);
    box->setFixedWidth(widthPx);
    return box;
}

}  // namespace

// Only 'A'..'Z' have a symbol, at index letter − 'A'; any other character gives an empty string.
QString cit_symbol(char letter)
{
    static const char16_t kSymbols[26] = {
        0x2600, 0x2601, 0x2602, 0x2603, 0x2605, 0x260E, 0x2618, 0x2620, 0x2622, 0x262F, 0x263A, 0x263D, 0x2660,
        0x2663, 0x2665, 0x2666, 0x266A, 0x266B, 0x2693, 0x2702, 0x2708, 0x2709, 0x270E, 0x2713, 0x273F, 0x2744,
    };
    if (letter < 'A' || letter > 'Z')
        return QString();
    return QString(QChar(kSymbols[letter - 'A']));
}

cit::cit(std::function<QDateTime()> now, QWidget* parent)
    : ToolWindow(QStringLiteral("cit"), QStringLiteral("Retrouvez les phrases cryptées !"),
                 shell::FormFlag::NoRestore | shell::FormFlag::Game, parent),
      m_now(now ? std::move(now) : [] { return QDateTime::currentDateTime(); })
{
    setAutoFillBackground(true);
    setBack(this, kCitBack);

    rt = readOnly("rt", 60, this);
    tm = readOnly("tm", 80, this);
    ms = readOnly("ms", 80, this);
    n = readOnly("n", 50, this);
    t = readOnly("t", 50, this);
    s = readOnly("s", 80, this);
    // Both buttons share the name Command2 and are told apart by their "index" property: 0 draws a
    // random quotation, 1 replays the slowest one.
    const char* const picks[2] = {"Jouer !", "Rejouer le plus mauvais score"};
    for (int i = 0; i < 2; ++i) {
        Command2[static_cast<std::size_t>(i)] = new QPushButton(QString::fromUtf8(picks[i]), this);
        Command2[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Command2"));
        Command2[static_cast<std::size_t>(i)]->setProperty("index", i);
        connect(Command2[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { pick(i); });
    }
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    Command4 = button("Command4", "SOS !");
    Command1 = button("Command1", "Ràz Score");
    Command3 = button("Command3", "Voir la Solution !");
    razh = button("razh", "Ràz Historique");
    Command6 = button("Command6", "OFF");
    Check1 = new QCheckBox(QStringLiteral("Voir les lettres, pas les symboles"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2 = new QCheckBox(QStringLiteral("Seulement les phrases avec auteur"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    auteur = new QLabel(this);
    auteur->setObjectName(QStringLiteral("auteur"));
    auteur->setProperty("tag", QStringLiteral("non"));  // a name from the quotation file
    auteur->setStyleSheet(QStringLiteral("color: #000080;"));
    auto* bar = new QFrame(this);  // a thin decorative bar
    bar->setObjectName(QStringLiteral("Command5"));
    bar->setFrameShape(QFrame::HLine);
    bar->setFixedWidth(platform::twipsToPixels(9375));

    m_board = new QWidget(this);
    m_board->setObjectName(QStringLiteral("board"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(platform::twipsToPixels(240), 6, 6, 0);
    layout->setSpacing(4);
    // Each row is a widget of its own whose layout holds the controls: a translation takes the
    // room of its row rather than a smaller font.
    const auto row = [this, layout] {
        auto* holder = new QWidget(this);
        auto* h = new QHBoxLayout(holder);
        h->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(holder);
        return h;
    };
    QHBoxLayout* stats = row();
    const auto add = [&](const char* caption, QWidget* box) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        stats->addWidget(label);
        stats->addWidget(box);
        return label;
    };
    add("Réponses trouvées", rt);
    add("Temps moyen", tm);
    add("N°", n);
    add("/", t);
    add("Score", s)->setProperty("trad_ctx", QStringLiteral("temps"));  // the running time
    stats->addStretch(1);
    QHBoxLayout* buttons = row();
    // Each caption stands a blank inside its button in every language.
    for (QPushButton* b : {Command2[0], Command2[1], Command4, Command1, Command3, razh, Command6})
        b->setMinimumWidth(shell::caption_width(b, b->text()));
    // Command6 is added after the stretch, so it stands apart on the right.
    for (QWidget* b : {static_cast<QWidget*>(Command2[0]), static_cast<QWidget*>(Command2[1]),
                       static_cast<QWidget*>(Command4), static_cast<QWidget*>(Command1),
                       static_cast<QWidget*>(Command3), static_cast<QWidget*>(razh)})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(Command6);
    QHBoxLayout* options = row();
    options->addWidget(Check1);
    options->addWidget(Check2);
    options->addStretch(1);
    options->addWidget(new QLabel(QStringLiteral("Meilleur score pour cette phrase :"), this));
    options->addWidget(ms);
    layout->addWidget(auteur);
    layout->addWidget(bar);
    layout->addWidget(m_board, 1);

    QFont big = font();
    big.setPointSize(18);
    // The symbols at 18 points, or smaller where the screen's font draws one wider than a cell.
    QFont symbols = big;
    // Tries 18 points downwards and stops at the first size at which every letter and every symbol
    // fits within the cell width less 2 pixels; if none fits, it ends at 9 points.
    for (int points = 18; points > 8; --points) {
        symbols.setPointSize(points);
        const QFontMetrics metrics(symbols);
        int widest = 0;
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            widest = std::max({widest, metrics.horizontalAdvance(cit_symbol(letter)),
                               metrics.horizontalAdvance(QChar(letter))});
        if (widest <= platform::twipsToPixels(kCitCellWidth) - 2)
            break;
    }
    // Cells are numbered 1..kCells to match CitGame's cells i − 1; cell 0 is created but never
    // placed or shown.
    for (int i = 0; i <= kCells; ++i) {
        c[static_cast<std::size_t>(i)] = new QLabel(m_board);
        c[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("c"));
        c[static_cast<std::size_t>(i)]->setProperty("index", i);
        c[static_cast<std::size_t>(i)]->setProperty("tag", QStringLiteral("non"));
        c[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        c[static_cast<std::size_t>(i)]->setFont(symbols);
        c[static_cast<std::size_t>(i)]->hide();
        l[static_cast<std::size_t>(i)] = new QLineEdit(m_board);
        l[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("l"));
        l[static_cast<std::size_t>(i)]->setProperty("index", i);
        l[static_cast<std::size_t>(i)]->setProperty("tag", QStringLiteral("non"));
        l[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        l[static_cast<std::size_t>(i)]->setFont(big);
        l[static_cast<std::size_t>(i)]->setAutoFillBackground(true);
        // Keys reach typeKey through eventFilter rather than through the box's own editing.
        l[static_cast<std::size_t>(i)]->installEventFilter(this);
        l[static_cast<std::size_t>(i)]->hide();
        // A letter cell takes one letter (the key typed, never the box's own editing) and shows
        // the guess; every cell of the same symbol shows it too. A cell past the quotation, or
        // of a sign, is a letter of another quotation, as its test types one.
        platform::declareText(l[static_cast<std::size_t>(i)], platform::InputKind::Text,
                              [](const QString& t) { return t.isEmpty() || (t.size() == 1 && t.at(0).isLetter()); })
            ->answersInItself()
            ->samples(QStringLiteral("A"), QStringLiteral("B"))
            ->coveredBy("CitWindow.SolvingIsTimedFromTheFirstLetterAndKeepsTheBest");
    }

    // pick sets the interval to 80 and a solve sets it back to 0, the value it starts with.
    tm1 = new GameTimer(this, 0);
    connect(tm1, &GameTimer::tick, this, &cit::clockTick);
    // Steps the flash every 10 ms; flashing() reads its enabled state.
    m_flash = new GameTimer(this, 10, false);
    connect(m_flash, &GameTimer::tick, this, &cit::flashStep);

    connect(Command4, &QPushButton::clicked, this, &cit::sos);
    connect(Command1, &QPushButton::clicked, this, &cit::restart);
    connect(Command3, &QPushButton::clicked, this, &cit::showSolution);
    connect(razh, &QPushButton::clicked, this, &cit::resetHistory);
    connect(Command6, &QPushButton::clicked, this, &cit::unload);
    // Switches between symbols and letters, then returns the focus to the first letter box.
    connect(Check1, &QCheckBox::toggled, this, [this] {
        refreshSymbols();
        pos();
    });
    connect(Check2, &QCheckBox::toggled, this, [this] { Command2[0]->setFocus(); });
    // F2 draws a new random quotation; eventFilter lets F2 pass so that it works from inside a
    // box.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    f2->setContext(Qt::WindowShortcut);
    connect(f2, &QShortcut::activated, this, [this] { pick(0); });

    resize(platform::twipsToPixels(11820), platform::twipsToPixels(8190));
    // Each pick shrinks the window back to this height before growing it for a long quotation.
    m_loadHeight = height();
    // A file that cannot be written is reported, but the game goes on.
    const QuotationFile quotations(fileName().toStdString());
    if (!quotations.ensure_exists())
        shell::report_unwritable(quotations.path());
    charge();
    pick(0);
}

// One quotation file per application path and per language of the window.
QString cit::fileName() const
{
    return QString::fromStdString(QuotationFile::path_for(shell::app_path().toStdString(), shell::window_langue(this)).string());
}

void cit::charge()
{
    const auto stats = QuotationFile(fileName().toStdString()).stats();
    rt->setText(QString::number(stats.solved));
    // The average is kept in days and shown as hours, minutes and seconds.
    tm->setText(QString::fromStdString(format_hms(stats.averageDays())));
    t->setText(QString::number(stats.records));
}

void cit::pick(int index)
{
    // A new pick stops a running flash, so the game accepts keys again.
    if (flashing())
        m_flash->setEnabled(false);
    Check1->setChecked(false);
    // Replaying the slowest ignores the author filter, and unchecking the box shows this.
    if (index == 1)
        Check2->setChecked(false);
    tm1->setInterval(80);
    resize(width(), m_loadHeight);

    const QuotationFile file(fileName().toStdString());
    std::optional<long> chosen;
    if (index == 1) {
        chosen = file.slowest_pick();
        if (!chosen) {  // nothing solved yet: any quotation
            Randomize();
            chosen = file.random_pick(program_draw(), false);
        }
    } else {
        Randomize();
        chosen = file.random_pick(program_draw(), Check2->isChecked());
    }
    const auto record = chosen ? file.read(*chosen) : std::nullopt;
    // Clears the board and the labels, and starts an empty game with shift 2.
    if (!record) {
        // An empty file, or no quotation with an author when one is wanted: nothing to show.
        m_record = 0;
        m_game.start(std::string(), 2, 0);
        n->clear();
        auteur->clear();
        ms->clear();
        showCells();
        return;
    }
    m_record = *chosen;
    n->setText(QString::number(m_record));
    auteur->setText(fromCp1252(record->auteur));
    const auto best = best_time(*record);
    ms->setText(best ? QString::fromStdString(format_hms(*best)) : QString());
    // For a draw r in [0, 1), floor(r × 23) + 2 gives a shift from 2 to 24; r = 0.5 gives 13.
    const int shift = static_cast<int>(std::floor(Rnd() * 23)) + 2;
    // The upper-cased phrase is cut to kCells characters; the window width is passed in twips.
    m_game.start(cit_upper(record->phrase).substr(0, kCells), shift, frameGeometry().width() * platform::kTwipsPerPixel);
    showCells();
    m_start = m_now();
    // Board top plus the last row's top, box offset, cell height (555) and 100 twips of margin;
    // the window only ever grows here.
    const int needed = m_board->y() + platform::twipsToPixels(m_game.lastTop() - kCitTop + kCitBoxOffset + 555 + 100);
    if (height() < needed)
        resize(width(), needed);
    pos();
}

// Hides every cell, then places cells 1..size from their twip positions relative to
// kCitLeft/kCitTop. A non-letter's box has no frame, is disabled and takes the window colour, so
// it reads as plain text.
void cit::showCells()
{
    for (int i = 0; i <= kCells; ++i) {
        c[static_cast<std::size_t>(i)]->hide();
        l[static_cast<std::size_t>(i)]->hide();
    }
    for (int i = 1; i <= m_game.size(); ++i) {
        const CitCell& cell = m_game.cells()[static_cast<std::size_t>(i - 1)];
        QLabel* label = c[static_cast<std::size_t>(i)];
        QLineEdit* box = l[static_cast<std::size_t>(i)];
        const int left = platform::twipsToPixels(cell.left - kCitLeft);
        const int top = platform::twipsToPixels(cell.top - kCitTop);
        label->setGeometry(left, top, platform::twipsToPixels(kCitCellWidth), platform::twipsToPixels(555));
        box->setGeometry(left, top + platform::twipsToPixels(kCitBoxOffset), platform::twipsToPixels(kCitCellWidth),
                         platform::twipsToPixels(555));
        box->clear();
        box->setFrame(cell.letter);
        box->setEnabled(cell.letter);
        setBack(box, cell.letter ? kBox : kCitBack);
        label->show();
        box->show();
    }
    refreshSymbols();
}

void cit::refreshSymbols()
{
    for (int i = 1; i <= m_game.size(); ++i) {
        const CitCell& cell = m_game.cells()[static_cast<std::size_t>(i - 1)];
        // Letters become symbols unless Check1 is set; any other character is always shown as
        // itself. The "caption" property keeps the raw character.
        const bool symbol = cell.letter && !Check1->isChecked();
        c[static_cast<std::size_t>(i)]->setText(symbol ? cit_symbol(cell.caption)
                                                       : fromCp1252(std::string(1, cell.caption)));
        c[static_cast<std::size_t>(i)]->setProperty("caption", QString(QChar(cell.caption)));
    }
}

void cit::pos() { focusCell(m_game.firstLetterBox()); }

void cit::focusCell(std::optional<int> cell)
{
    // No cell, or one outside 1..kCells, leaves the focus where it is.
    if (cell && *cell >= 1 && *cell <= kCells)
        l[static_cast<std::size_t>(*cell)]->setFocus();
}

int cit::cellOf(QObject* box) const
{
    for (int i = 1; i <= kCells; ++i)
        if (l[static_cast<std::size_t>(i)] == box)
            return i;
    // 0 means the object is not a letter box, so eventFilter leaves it alone.
    return 0;
}

void cit::typeKey(int cell, QChar key)
{
    // Keys are ignored while the boxes flash and outside the quotation.
    if (cell < 1 || cell > m_game.size() || flashing())
        return;
    // A non-ASCII key is passed to the game as 0.
    const char ch = key.unicode() < 128 ? static_cast<char>(key.unicode()) : 0;
    const bool solved = m_game.type(cell, ch);
    // Every letter box is rewritten, since one guess fills all the cells of the same symbol.
    for (int i = 1; i <= m_game.size(); ++i) {
        const CitCell& x = m_game.cells()[static_cast<std::size_t>(i - 1)];
        if (x.letter)
            l[static_cast<std::size_t>(i)]->setText(x.typed ? QString(QChar(x.typed)) : QString());
    }
    if (solved)
        solvedNow();
    else
        focusCell(m_game.letterAfter(cell));
}

// saveTime runs before charge, so the refreshed statistics include this solve.
void cit::solvedNow()
{
    tm1->setInterval(0);
    saveTime();
    m_flashSteps = 0;
    m_flash->setEnabled(true);
    charge();
    Command2[0]->setFocus();
}

void cit::saveTime()
{
    const QuotationFile file(fileName().toStdString());
    const auto record = file.read(m_record);
    // Elapsed time in days: 90 s is 90,000 ms, or about 0.00104 days.
    const double elapsed = m_start.msecsTo(m_now()) / 86400000.0;
    if (record) {
        const auto best = best_time(*record);
        // An equal or better stored time is kept and nothing is written.
        if (best && *best <= elapsed)
            return;
    }
    // A missing record or a failed write is reported as an unwritable file.
    if (!record || !file.write_time(m_record, platform::fmt(elapsed).toStdString()))
        shell::report_unwritable(file.path());
}

// False while the timer does not exist yet or is off.
bool cit::flashing() const { return m_flash && m_flash->isEnabled(); }

void cit::flashStep()
{
    ++m_flashSteps;
    // Odd steps are red and even steps pale; 202 is even, so the flash ends pale, about two
    // seconds after the solve.
    const bool red = m_flashSteps % 2 == 1;
    for (int i = 1; i <= m_game.size(); ++i)
        if (m_game.cells()[static_cast<std::size_t>(i - 1)].letter)
            setBack(l[static_cast<std::size_t>(i)], red ? platform::VbColour(0xFF) : kAfterFlash);
    if (m_flashSteps >= 2 * kFlashes)
        m_flash->setEnabled(false);
}

void cit::clockTick()
{
    // While every box is empty the start moves with the clock, so timing begins at the first
    // letter.
    if (m_game.allEmpty())
        m_start = m_now();
    s->setText(QString::fromStdString(format_hms(m_start.msecsTo(m_now()) / 86400000.0)));
}

void cit::sos()
{
    // Types the right character into the cell the game proposes, through typeKey, so a hint can
    // also complete the solve.
    if (const auto cell = m_game.sosCell())
        typeKey(*cell, QChar(m_game.cells()[static_cast<std::size_t>(*cell - 1)].ch));
}

void cit::restart()
{
    // Restarts the timer and the game, then empties every box, including boxes past the quotation.
    m_start = m_now();
    m_game.clear();
    for (int i = 1; i <= kCells; ++i)
        l[static_cast<std::size_t>(i)]->clear();
    pos();
}

void cit::showSolution()
{
    platform::messageBox(this, fromCp1252(m_game.quotation()), shell::traduit(kTitle));
}

void cit::resetHistory()
{
    if (!platform::askYesNo(this, shell::traduit(QStringLiteral("Effacer tout l'historique des temps joués ?")),
                            shell::traduit(kTitle)))
        return;
    // The wait cursor covers the rewrite of the file; charge runs whether or not the clearing
    // succeeded.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QuotationFile file(fileName().toStdString());
    const bool cleared = file.reset_history();
    QApplication::restoreOverrideCursor();
    if (!cleared)
        platform::messageBox(this,
                             shell::traduit(QStringLiteral("L'historique des temps n'a pas été effacé.")) +
                                 QLatin1Char('\n') + shell::unwritable_text(file.path()),
                             shell::traduit(kTitle));
    charge();
}

// Stops both timers when the window closes.
void cit::onUnload()
{
    tm1->setEnabled(false);
    m_flash->setEnabled(false);
}

bool cit::eventFilter(QObject* watched, QEvent* event)
{
    const int cell = cellOf(watched);
    if (cell > 0) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            // Arrow keys move between letter cells as CitGame orders them and are consumed.
            case Qt::Key_Left: focusCell(m_game.letterBefore(cell)); return true;
            case Qt::Key_Right: focusCell(m_game.letterAfter(cell)); return true;
            case Qt::Key_Up: focusCell(m_game.letterAbove(cell)); return true;
            case Qt::Key_Down: focusCell(m_game.letterBelow(cell)); return true;
            case Qt::Key_F2: return false;  // the window's shortcut
            // Tab and Backtab keep the normal focus chain.
            case Qt::Key_Tab: case Qt::Key_Backtab: return false;
            default: break;
            }
            // Only the first character of the upper-cased key text is typed; a key with no text is
            // still consumed.
            const QString text = key->text().toUpper();
            if (!text.isEmpty())
                typeKey(cell, text.at(0));
            return true;  // the key itself never reaches the box
        }
        // On focus, the cursor goes to the start of the box.
        if (event->type() == QEvent::FocusIn)
            static_cast<QLineEdit*>(watched)->setCursorPosition(0);
    }
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace games
