/*
 * Builds the keypad on the main window's keypad area: the readout, the memory drop-down, the tape
 * with its three side keys, and rows of keys at fixed twip positions. A single KeypadEngine,
 * shared through keypad(), holds the calculator state. Every key reaches it through `run`, which
 * copies the readout text into the engine, performs the step, and copies the engine's readout
 * back. ReadoutEdit and MemoryDropDown pass Enter, focus changes and popups back to the panel.
 * Registration adds a build hook that creates the panel and installs an application-wide filter
 * that sends main-window key presses to windowKey, and a load hook that reloads the engine from
 * the settings and resets the captions.
 */
#include "calculator/ui/keypad_panel.h"

#include <chrono>
#include <filesystem>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include "calculator/tape.h"
#include "mathlib/eval_formules.h"
#include "platform/ui/declared_inputs.h"
#include "calculator/ui/page_controls.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/window_registry.h"

namespace calculator {

namespace {

// A single static QPointer, so keypad_panel() reads null once the panel is destroyed.
QPointer<KeypadPanel>& currentPanel()
{
    static QPointer<KeypadPanel> panel;
    return panel;
}

// Indexed by the engine's angle_unit and display_mode, and translated with tr8 before display.
const char* const kAngleNames[3] = {"Radians", "Degrés", "Grades"};
const char* const kModeNames[3] = {"Stand", "Fixe", "Scient"};

// Keypad geometry in twips: six columns of keys below the readout and the tape.
constexpr int kLeft = 70;
constexpr int kColumn = 510;
constexpr int kKeyWidth = 500;
constexpr int kRowPitch = 385;
constexpr int kKeyHeight = 365;
// Row 0 starts at 1500 twips, just under the tape, which ends at 420 + 1020 = 1440.
constexpr int kFirstRow = 1500;

// The pictures of the copy and paste keys: two sheets, and a sheet on a clipboard.
QIcon clipboardIcon(bool paste)
{
    // A 16x16 transparent picture, so that only the drawn sheets show on the key.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    if (paste) {
        p.setBrush(QColor(190, 140, 80));
        p.drawRect(2, 2, 11, 13);
        p.setBrush(Qt::lightGray);
        p.drawRect(5, 1, 5, 3);
        p.setBrush(Qt::white);
        p.drawRect(6, 6, 8, 9);
    } else {
        p.setBrush(Qt::white);
        p.drawRect(1, 1, 8, 10);
        p.drawRect(6, 5, 8, 10);
    }
    return QIcon(pm);
}

// The widgets that take typing themselves; windowKey lets them keep their keys.
bool isEditable(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

}  // namespace

// Row 5, column 4, two columns wide gives x = 70 + 4·510 = 2110, y = 1500 + 5·385 = 3425, width
// 500 + 510 = 1010 and height 365 twips.
void placeKey(QWidget* w, int row, int col, int cols, int rows)
{
    platform::setGeometryTwips(w, kLeft + col * kColumn, kFirstRow + row * kRowPitch,
                               kKeyWidth + (cols - 1) * kColumn, kKeyHeight + (rows - 1) * kRowPitch);
}

// ---- readout ----

ReadoutEdit::ReadoutEdit(KeypadPanel& panel, QWidget* parent) : QLineEdit(parent), m_panel(panel) {}

void ReadoutEdit::keyPressEvent(QKeyEvent* event)
{
    // Enter goes to the engine's readoutEnter instead of QLineEdit's default handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_panel.readoutEnter();
        event->accept();
        return;
    }
    const QString text = event->text();
    // For one ASCII character, the engine may name a different character to show; that one is
    // inserted and the typed one dropped.
    if (text.size() == 1 && text[0].unicode() < 128) {
        const char c = static_cast<char>(text[0].unicode());
        const char shown = m_panel.engine().readoutCharTyped(c);
        if (shown != c) {
            insert(QString(QChar(shown)));
            event->accept();
            return;
        }
    }
    // Every other key, and any character the engine keeps unchanged, gets the line edit's normal
    // handling.
    QLineEdit::keyPressEvent(event);
}

void ReadoutEdit::focusInEvent(QFocusEvent* event)
{
    // The base handler runs first, so the panel sees a readout that already has the focus.
    QLineEdit::focusInEvent(event);
    m_panel.readoutFocusGained();
}

void ReadoutEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window or a popup taking the activation is no focus change inside the window.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_panel.readoutFocusLost();
}

MemoryDropDown::MemoryDropDown(KeypadPanel& panel, QWidget* parent) : QComboBox(parent), m_panel(panel) {}

void MemoryDropDown::showPopup()
{
    // The list is refilled just before it opens, so it shows the engine's memory, angle unit and
    // mode as they are now.
    m_panel.rebuildMemoryList();
    QComboBox::showPopup();
}

// ---- panel ----

KeypadPanel::KeypadPanel(shell::Calculator& calc)
    : QObject(&calc),
      m_calc(calc),
      m_engine(keypad()),
      m_clock([] {
          using namespace std::chrono;
          // Whole seconds since the epoch; cancelEntry receives this on each CE/C press.
          return static_cast<std::int64_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
      }),
      m_random(std::random_device{}())
{
    // panelOf finds the panel by this object name at load time.
    setObjectName(QStringLiteral("keypadPanel"));
    build();
    // The engine reports a division by zero as a message box, and its tape lines are appended to
    // rd1.
    m_engine.setEvents({[this] { showDivisionByZero(); }, [this](const std::string& line) {
                            appendTape(QString::fromStdString(line));
                        }});
    // Set last, so keypad_panel() stays null during build().
    currentPanel() = this;
}

void KeypadPanel::build()
{
    QWidget* area = m_calc.keypadArea();
    QFont small = area->font();
    small.setPointSizeF(8);
    auto key = [&](const QString& name, const QString& caption, int row, int col, int cols = 1, int rows = 1) {
        auto* b = new QPushButton(caption, area);
        b->setObjectName(name);
        b->setFont(small);
        placeKey(b, row, col, cols, rows);
        return b;
    };

    readout = new ReadoutEdit(*this, area);
    readout->setObjectName(QStringLiteral("readout"));
    readout->setAlignment(Qt::AlignRight);
    platform::setGeometryTwips(readout, kLeft, 45, 2700, 345);
    // A number, or an expression that evaluates; the readout shows its own answer.
    platform::declareText(readout, platform::InputKind::Formula, [](const QString& text) {
        const std::string t = text.toStdString();
        return platform::readTypedNumber(t).has_value() || (!platform::isBlankText(t) && mathlib::evalue(t, platform::decimalSeparator()).ok);
    })->answersInItself()->samples(QStringLiteral("3*7"), QStringLiteral("2+2"));
    readout1 = new MemoryDropDown(*this, area);
    readout1->setObjectName(QStringLiteral("readout1"));
    readout1->setProperty("tag", QStringLiteral("non"));
    readout1->setFont(small);
    platform::setGeometryTwips(readout1, kLeft + 2710, 45, 350, 345);

    rd1 = new QPlainTextEdit(area);
    rd1->setObjectName(QStringLiteral("rd1"));
    // The tape: lines the program writes, that the user may edit; nothing reads them back.
    platform::declareAnswerBoxes({rd1});
    rd1->setFont(small);
    rd1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::setGeometryTwips(rd1, kLeft, 420, 2550, 1020);
    auto tapeKey = [&](const QString& name, const QString& caption, int top) {
        auto* b = new QPushButton(caption, area);
        b->setObjectName(name);
        b->setFont(small);
        platform::setGeometryTwips(b, kLeft + 2570, top, 490, 320);
        return b;
    };
    // The three tape keys are stacked 350 twips apart beside the tape, from its top at 420.
    Command13 = tapeKey(QStringLiteral("Command13"), QStringLiteral("C"), 420);
    voir_s = tapeKey(QStringLiteral("voir_s"), QStringLiteral("↓"), 770);
    Command10 = tapeKey(QStringLiteral("Command10"), QStringLiteral("€L"), 1120);
    Command10->setToolTip(QStringLiteral("Montant en lettres"));

    fsi = key(QStringLiteral("fsi"), QStringLiteral("Stand"), 0, 0, 2);
    dg = key(QStringLiteral("dg"), QStringLiteral("Radians"), 0, 2, 2);
    Command11 = key(QStringLiteral("Command11"), QString(), 0, 4);
    Command11->setIcon(clipboardIcon(false));
    platform::explainPicture(Command11, QStringLiteral("Copier"));
    Command12 = key(QStringLiteral("Command12"), QString(), 0, 5);
    Command12->setIcon(clipboardIcon(true));
    platform::explainPicture(Command12, QStringLiteral("Coller"));

    sto = key(QStringLiteral("sto"), QStringLiteral("STO"), 1, 0);
    rcl0 = key(QStringLiteral("rcl0"), QStringLiteral("RCL"), 1, 1);
    Command22 = key(QStringLiteral("Command22"), QStringLiteral("Σ+"), 1, 2);
    Command21 = key(QStringLiteral("Command21"), QStringLiteral("Σ-"), 1, 3);
    Cancel = key(QStringLiteral("Cancel"), QStringLiteral("CM"), 1, 4);
    Cancel->setToolTip(QStringLiteral("Clear Mem"));
    Command30 = key(QStringLiteral("Command30"), QStringLiteral("Alea"), 1, 5);
    Command30->setToolTip(QStringLiteral("Génération aléatoire entre 0 et 1"));
    Command30->setProperty("tag", QStringLiteral("non"));  // the key has no room for "Random"

    Command17 = key(QStringLiteral("Command17"), QStringLiteral("<"), 2, 0);
    Command17->setToolTip(QStringLiteral("Annuler la dernière opération"));
    Command18 = key(QStringLiteral("Command18"), QStringLiteral(">"), 2, 1);
    Command18->setToolTip(QStringLiteral("Rétablir l'opération annulée"));
    Command43 = key(QStringLiteral("Command43"), QStringLiteral("+ 1"), 2, 2);
    Command44 = key(QStringLiteral("Command44"), QStringLiteral("- 1"), 2, 3);
    Command26 = key(QStringLiteral("Command26"), QStringLiteral("e"), 2, 4);
    pi_b = key(QStringLiteral("pi_b"), QStringLiteral("π"), 2, 5);
    // Rows 3 to 5 hold the function keys.

    const int digitRow[10] = {9, 8, 8, 8, 7, 7, 7, 6, 6, 6};
    const int digitCol[10] = {0, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    for (int d = 0; d < 10; ++d) {
        Number[d] = key(QStringLiteral("Number"), QString::number(d), digitRow[d], digitCol[d], d == 0 ? 2 : 1);
        Number[d]->setProperty("index", d);
        // Each digit goes through run, so whatever was typed in the readout reaches the engine
        // first.
        connect(Number[d], &QPushButton::clicked, this, [this, d] { run([this, d] { m_engine.digitKey(d); }); });
    }
    Decimal = key(QStringLiteral("Decimal"), QStringLiteral("."), 9, 2);
    // The index order 0 /, 1 +, 2 x, 3 -, 4 =, 5 xʸ is what operatorKey and windowKey's key
    // mapping use; "=" is two columns wide and two rows high.
    const QString opCaptions[6] = {"/", "+", "x", "-", "=", "xʸ"};
    const int opRow[6] = {6, 9, 7, 8, 8, 7};
    const int opCol[6] = {3, 3, 3, 3, 4, 4};
    for (int i = 0; i < 6; ++i) {
        Operator[i] = key(QStringLiteral("Operator"), opCaptions[i], opRow[i], opCol[i], i == 4 ? 2 : 1, i == 4 ? 2 : 1);
        Operator[i]->setProperty("index", i);
        connect(Operator[i], &QPushButton::clicked, this, [this, i] { operatorClicked(i); });
    }
    CancelEntry = key(QStringLiteral("CancelEntry"), QStringLiteral("CE/C"), 6, 4, 2);
    CancelEntry->setToolTip(QStringLiteral("Click/DblClick"));
    Command27 = key(QStringLiteral("Command27"), QStringLiteral("+/-"), 7, 5);

    connect(Decimal, &QPushButton::clicked, this, [this] { run([this] { m_engine.separatorKey(); }); });
    connect(CancelEntry, &QPushButton::clicked, this, [this] { run([this] { m_engine.cancelEntry(m_clock()); }); });
    connect(Command27, &QPushButton::clicked, this, [this] { run([this] { m_engine.changeSign(); }); });
    connect(Command26, &QPushButton::clicked, this, [this] { run([this] { m_engine.eKey(); }); });
    connect(pi_b, &QPushButton::clicked, this, [this] { run([this] { m_engine.piKey(); }); });
    connect(Command30, &QPushButton::clicked, this, [this] { run([this] { m_engine.alea(m_random); }); });
    connect(Command43, &QPushButton::clicked, this, [this] { run([this] { m_engine.stepKey(1); }); });
    connect(Command44, &QPushButton::clicked, this, [this] { run([this] { m_engine.stepKey(-1); }); });
    connect(fsi, &QPushButton::clicked, this, &KeypadPanel::displayModeClicked);
    connect(dg, &QPushButton::clicked, this, &KeypadPanel::angleUnitClicked);

    // memoryChanged is emitted after every memory key, including RCL, which may change nothing.
    auto memoryKey = [this](QPushButton* b, void (KeypadEngine::*step)()) {
        connect(b, &QPushButton::clicked, this, [this, step] {
            run([this, step] { (m_engine.*step)(); });
            emit memoryChanged();
        });
    };
    memoryKey(sto, &KeypadEngine::sto);
    memoryKey(rcl0, &KeypadEngine::rcl);
    memoryKey(Command22, &KeypadEngine::sPlus);
    memoryKey(Command21, &KeypadEngine::sMinus);
    memoryKey(Cancel, &KeypadEngine::cm);
    connect(Command17, &QPushButton::clicked, this, [this] { run([this] { m_engine.undo(); }); });
    connect(Command18, &QPushButton::clicked, this, [this] { run([this] { m_engine.redo(); }); });
    // The chosen row index goes to the engine unchanged, so rebuildMemoryList's row order decides
    // what each index means.
    connect(readout1, &QComboBox::activated, this, [this](int i) { run([this, i] { m_engine.chooseMemoryEntry(i); }); });

    // Copies the readout text as shown, without passing through the engine.
    connect(Command11, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(readout->text()); });
    connect(Command12, &QPushButton::clicked, this, [this] {
        const std::string text = QApplication::clipboard()->text().toStdString();
        // run calls the step before it returns, so the lambda's reference to the local text is
        // still live.
        run([this, &text] { m_engine.paste(text); });
    });

    connect(Command13, &QPushButton::clicked, this, &KeypadPanel::tapeActionClicked);
    connect(voir_s, &QPushButton::clicked, this, &KeypadPanel::nextTapeAction);
    connect(Command10, &QPushButton::clicked, this, &KeypadPanel::amountInWords);
}

void KeypadPanel::load()
{
    const char sep = platform::decimalSeparator();
    // The angle unit comes from the "init"/"drg" setting, 0 when absent; angleUnitClicked writes
    // the same setting.
    m_engine.load(sep, shell::get_param_int(QStringLiteral("init"), QStringLiteral("drg"), 0));
    // The decimal key shows the system separator the engine was loaded with.
    Decimal->setText(QString(QChar(sep)));
    readout->setText(QString::fromStdString(m_engine.readout));
    fsi->setText(tr8(kModeNames[0]));
    angleCaption();
    rd1->clear();
    readout1->clear();
    // The tape key is set to "C" and then advanced once by nextTapeAction.
    Command13->setText(QStringLiteral("C"));
    nextTapeAction();
    emit memoryChanged();
}

void KeypadPanel::run(const std::function<void()>& step)
{
    // The readout text may have been typed, so the engine gets it before every step.
    m_engine.readout = readout->text().toStdString();
    // The valid-entry count before the step tells whether the step completed an entry.
    const int entries = m_engine.valid_entries;
    step();
    const QString text = QString::fromStdString(m_engine.readout);
    // The line edit is written only when the engine changed the text, so an unchanged readout
    // keeps its cursor and selection.
    if (text != readout->text())
        readout->setText(text);
    // A completed entry ends like the "=" key: focus in the readout, its text selected.
    if (m_engine.valid_entries != entries)
        focusReadout();
}

std::optional<double> KeypadPanel::readoutNumber()
{
    // Syncs the typed text first; when the engine holds no value the result is nullopt, even if
    // the text looks like a number.
    m_engine.readout = readout->text().toStdString();
    return m_engine.holdsNoValue() ? std::nullopt : m_engine.readoutValue();
}

void KeypadPanel::focusReadout()
{
    readout->setFocus(Qt::OtherFocusReason);
    readout->selectAll();
}

void KeypadPanel::valid_entry() { run([this] { m_engine.valid_entry(); }); }

void KeypadPanel::set_result_from_readout() { run([this] { m_engine.set_result_from_readout(); }); }

void KeypadPanel::mem_op() { run([this] { m_engine.mem_op(); }); }

void KeypadPanel::appendTape(const QString& line)
{
    // The newline goes before the line, so a tape that was just cleared starts with an empty first
    // line.
    QTextCursor end = rd1->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(QLatin1Char('\n') + line);
    rd1->setTextCursor(end);
    // The tape scrolls to keep its last line in view.
    rd1->ensureCursorVisible();
}

void KeypadPanel::operatorClicked(int index)
{
    run([this, index] { m_engine.operatorKey(index); });
    // After an operator key the readout always takes the focus, whether or not an entry was
    // completed.
    focusReadout();
}

void KeypadPanel::readoutEnter() { run([this] { m_engine.readoutEnter(); }); }

void KeypadPanel::readoutFocusLost()
{
    // Losing the readout's focus turns key routing back on, and gaining it turns routing off;
    // windowKey resets the flag on every key.
    keyboard_routing_off = false;
    run([this] { m_engine.readoutFocusLost(); });
}

void KeypadPanel::readoutFocusGained()
{
    keyboard_routing_off = true;
    // After the mouse press that gave the focus, so that the whole text stays selected.
    QTimer::singleShot(0, readout, [r = QPointer<QLineEdit>(readout)] {
        if (r && r->hasFocus())
            r->selectAll();
    });
    readout->selectAll();
}

void KeypadPanel::rebuildMemoryList()
{
    QStringList entries;
    // Row 0 is the memory register, then the memory list, then the angle unit and the display
    // mode, in that order.
    entries << tr8("Mémoire") + QLatin1Char(' ') + QString::fromStdString(m_engine.fmt(m_engine.memory_register));
    for (const auto& m : m_engine.memory_list)
        entries << QString::fromStdString(m);
    entries << tr8(kAngleNames[m_engine.angle_unit]);
    entries << tr8(kModeNames[static_cast<int>(m_engine.display_mode)]);
    readout1->clear();
    readout1->addItems(entries);
}

void KeypadPanel::displayModeClicked()
{
    run([this] { m_engine.cycleDisplayMode(); });
    fsi->setText(tr8(kModeNames[static_cast<int>(m_engine.display_mode)]));
    // The focus moves back to the window so the mode key doesn't keep it.
    m_calc.setFocus(Qt::OtherFocusReason);
}

void KeypadPanel::angleUnitClicked()
{
    // Not run through run: the readout isn't synced, and the new unit is saved to the settings
    // straight away.
    m_engine.cycleAngleUnit();
    angleCaption();
    shell::set_param(QStringLiteral("init"), QStringLiteral("drg"), m_engine.angle_unit);
    m_calc.setFocus(Qt::OtherFocusReason);
}

void KeypadPanel::angleCaption() { dg->setText(tr8(kAngleNames[m_engine.angle_unit])); }

void KeypadPanel::nextTapeAction()
{
    const TapeAction next = next_tape_action(Command13->text().toStdString());
    Command13->setText(QString::fromStdString(next.caption));
    Command13->setToolTip(shell::traduit(QString::fromStdString(next.tooltip)));
}

void KeypadPanel::tapeActionClicked()
{
    // The actions are chosen by the key's current caption: C clears, L loads, S saves, E appends
    // and opens the file; any other caption does nothing.
    const std::filesystem::path file = shell::app_file(QString::fromLatin1(kTapeFileName));
    const QString action = Command13->text();
    const std::string tape = rd1->toPlainText().toStdString();
    bool ok = true;
    if (action == QLatin1String("C")) {
        rd1->clear();
        // The tape widget is cleared even when clearing the file fails; the error message then
        // follows.
        ok = clearTapeFile(file);
    } else if (action == QLatin1String("L")) {
        const auto lines = loadTapeFile(file);
        ok = lines.has_value();
        if (lines)
            for (const auto& l : *lines)
                appendTape(QString::fromStdString(l));
    } else if (action == QLatin1String("S")) {
        ok = saveTapeFile(file, tape);
    } else if (action == QLatin1String("E")) {
        ok = appendTapeFile(file, tape);
        if (ok)
            platform::shellOpen(QString::fromStdString(file.string()));
    }
    // One message covers every failed file action and names the file.
    if (!ok)
        platform::messageBox(&m_calc, tr8("Le fichier du ruban ne peut pas être lu ou écrit :")
                                          + QLatin1Char('\n') + QString::fromStdString(file.string()));
}

void KeypadPanel::amountInWords()
{
    // The readout value is passed as an optional, so a readout with no value still reaches
    // amountLine.
    appendTape(QString::fromStdString(amountLine(readoutNumber(), shell::langue())));
}

void KeypadPanel::showDivisionByZero()
{
    platform::messageBox(&m_calc, tr8("Division par zéro"));
}

bool KeypadPanel::windowKey(QKeyEvent* event)
{
    // F3 opens the "new_funct" window, and the key then goes on through the checks below.
    if (event->key() == Qt::Key_F3)
        shell::show_window(QStringLiteral("new_funct"));
    QWidget* focus = QApplication::focusWidget();
    // With a typing control focused, the key is left to that control: false lets it through.
    keyboard_routing_off = focus && isEditable(focus);
    if (keyboard_routing_off)
        return false;
    const bool pad = event->modifiers() & Qt::KeypadModifier;
    const int k = event->key();
    // A keypad digit is entered and the focus moves to "=", so a following Enter presses "="
    // through the branch below.
    if (pad && k >= Qt::Key_0 && k <= Qt::Key_9) {
        const int d = k - Qt::Key_0;
        run([this, d] { m_engine.digitKey(d); });
        Operator[kEqualsKey]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Keypad / + * - map to operator indexes 0 to 3; a caret, plain or dead, maps to xʸ from any
    // keyboard.
    int op = -1;
    if (pad && k == Qt::Key_Slash)
        op = 0;
    else if (pad && k == Qt::Key_Plus)
        op = 1;
    else if (pad && k == Qt::Key_Asterisk)
        op = 2;
    else if (pad && k == Qt::Key_Minus)
        op = 3;
    else if (k == Qt::Key_AsciiCircum || k == Qt::Key_Dead_Circumflex)
        op = 5;
    if (op >= 0) {
        operatorClicked(op);
        return true;
    }
    if (pad && (k == Qt::Key_Period || k == Qt::Key_Comma)) {
        run([this] { m_engine.separatorKey(); });
        return true;
    }
    // Enter presses the focused key of the keypad.
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && focus && focus->parentWidget() == m_calc.keypadArea()) {
        if (auto* b = qobject_cast<QPushButton*>(focus)) {
            b->click();
            return true;
        }
    }
    return false;
}

KeypadEngine& keypad()
{
    // A function-local static, so the single engine outlives every panel and keeps its state
    // between them.
    static KeypadEngine engine;
    return engine;
}

KeypadPanel* keypad_panel()
{
    return currentPanel();
}

// ---- registration ----

namespace {

// Gives the keypad every key press of the main window before its controls see it.
class WindowKeyFilter : public QObject {
public:
    // Parented to the panel, so the filter is deleted along with it.
    WindowKeyFilter(KeypadPanel& panel, QWidget& window) : QObject(&panel), m_panel(panel), m_window(window) {}

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        // Only key presses are inspected; every other event passes on untouched.
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* w = qobject_cast<QWidget*>(obj);
        // Keys aimed at other windows are left alone.
        if (!w || w->window() != &m_window)
            return false;
        // A key ignored by a control travels to its parents: handle it once, at its target.
        QWidget* focus = QApplication::focusWidget();
        // With a focus widget only its own event counts, and with none only the window's, so a key
        // bubbling up through parents reaches windowKey once.
        if (focus ? w != focus : w != &m_window)
            return false;
        return m_panel.windowKey(static_cast<QKeyEvent*>(event));
    }

private:
    KeypadPanel& m_panel;
    QWidget& m_window;
};

KeypadPanel* panelOf(shell::Calculator& calc)
{
    // Only a direct child named "keypadPanel" counts, which is the name the panel sets on itself.
    return calc.findChild<KeypadPanel*>(QStringLiteral("keypadPanel"), Qt::FindDirectChildrenOnly);
}

}  // namespace

void register_main_window_parts()
{
    // The static flag makes repeated calls harmless: the parts are added once.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    shell::MainWindowPart part;
    part.build = [](shell::Calculator& calc) {
        auto* panel = new KeypadPanel(calc);
        // The filter is installed on the whole application, so it sees key presses before any
        // control of the window does.
        qApp->installEventFilter(new WindowKeyFilter(*panel, calc));
    };
    // Loading reaches the panel through panelOf and is skipped when no panel is found.
    part.load = [](shell::Calculator& calc) {
        if (KeypadPanel* panel = panelOf(calc))
            panel->load();
    };
    shell::Calculator::add_part(std::move(part));
}

}  // namespace calculator
