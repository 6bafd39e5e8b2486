// The keypad of the real main window, driven by mouse and keyboard.
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "calculator/ui/function_pages.h"
#include "calculator/ui/keypad_panel.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "support/test_support.h"

namespace {

using calculator::KeypadPanel;

// Each test gets a freshly built, shown and active Calculator window, the keypad panel found in
// it, and a clock the test sets by hand. The helpers below press keys on that panel by caption.
class KeypadWindow : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first. The window is built after it and after the main window
        // parts are registered, so it comes up with those parts.
        ProgramFolderTest::SetUp();
        calculator::register_main_window_parts();
        m_calc = new shell::Calculator;
        m_calc->show();
        m_calc->activateWindow();
        // The tests below send key events to whichever widget has focus, so the window must be
        // active. On a timeout this ASSERT ends SetUp, and the test body is not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_calc));
        panel = calculator::keypad_panel();
        ASSERT_NE(panel, nullptr);
        // The panel's clock now returns m_now, which changes only when a test increments it. Two
        // CancelEntry clicks with no increment between them therefore fall in the same second.
        panel->setClock([this] { return m_now; });
        // operand1 is set to zero so that checks on calculator::keypad() start from a known value.
        calculator::keypad().operand1 = 0.0;
    }
    void TearDown() override
    {
        // The window is deleted before the base TearDown, the reverse of the order used in SetUp.
        delete m_calc;
        ProgramFolderTest::TearDown();
    }

    // Returns the first push button with this object name whose "index" property equals index, or
    // the first such button at all when index is negative. Returns nullptr when none matches.
    QPushButton* button(const char* name, int index = -1)
    {
        for (auto* b : m_calc->findChildren<QPushButton*>(QString::fromLatin1(name)))
            if (index < 0 || b->property("index").toInt() == index)
                return b;
        return nullptr;
    }

    // Clicks keys by caption-like names: digits, "sep", "/", "+", "x", "-", "=", "^".
    void click(const QString& keys)
    {
        // A symbol's position in this string is its index into panel->Operator: "/" 0, "+" 1, "x"
        // 2, "-" 3, "=" 4, "^" 5.
        static const QString ops = QStringLiteral("/+x-=^");
        // Keys are separated by spaces, and empty parts are skipped. A token that fits no branch,
        // such as "12", leaves b null. The ASSERT then returns from click only: the failure is
        // recorded, the remaining keys are dropped, and the test body goes on.
        for (const QString& k : keys.split(' ', Qt::SkipEmptyParts)) {
            QPushButton* b = nullptr;
            if (k == QLatin1String("sep"))
                b = panel->Decimal;
            else if (k.size() == 1 && k[0].isDigit())
                b = panel->Number[k.toInt()];
            else if (k.size() == 1 && ops.contains(k))
                b = panel->Operator[ops.indexOf(k)];
            ASSERT_NE(b, nullptr) << k.toStdString();
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }

    // Owned by the fixture and deleted in TearDown.
    shell::Calculator* m_calc = nullptr;
    KeypadPanel* panel = nullptr;
    // The time the panel's clock returns. Only CeTwiceInOneSecondClearsAll changes it.
    std::int64_t m_now = 1000;
};

// The keypad with its function keys, as the program has it.
class KeypadAfterAFailure : public KeypadWindow {
protected:
    // Function pages are registered before the window is built, so press can reach the function
    // keys through calculator::function_pages().
    void SetUp() override
    {
        calculator::register_function_pages();
        KeypadWindow::SetUp();
    }

    // An expression typed into the readout, then Return.
    void typeAndReturn(const QString& text)
    {
        // Focus first, then select all, so the typed text replaces whatever the readout shows
        // instead of being added to it.
        panel->readout->setFocus();
        panel->readout->selectAll();
        QTest::keyClicks(panel->readout, text);
        QTest::keyClick(panel->readout, Qt::Key_Return);
    }

    // Keys by caption: digits, the operators, "1/x", "√", "+/-", "<" (undo).
    void press(const QString& keys)
    {
        // Operators use the same indices as in click. There is no "sep" key here. Function keys
        // are taken from the function pages rather than from the panel.
        static const QString ops = QStringLiteral("/+x-=^");
        for (const QString& k : keys.split(' ', Qt::SkipEmptyParts)) {
            QPushButton* b = nullptr;
            if (k.size() == 1 && k[0].isDigit())
                b = panel->Number[k.toInt()];
            else if (k.size() == 1 && ops.contains(k))
                b = panel->Operator[ops.indexOf(k)];
            else if (k == QStringLiteral("1/x"))
                b = calculator::function_pages()->fctn[9];
            else if (k == QStringLiteral("√"))
                b = calculator::function_pages()->fctn[6];
            else if (k == QStringLiteral("<"))
                b = panel->Command17;
            else if (k == QStringLiteral("+/-"))
                b = panel->Command27;
            // As in click, an unknown caption fails here and drops the rest of the keys.
            ASSERT_NE(b, nullptr) << k.toStdString();
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }
};

// After a failure the calculator holds no value: operators, "=" and function keys wait for a
// new number, so the value before the failure never comes back.
TEST_F(KeypadAfterAFailure, NoKeyUsesAValueTheReadoutNoLongerShows)
{
    // Each step sets exactly one of typed and keys. shown is the readout text expected after the
    // step; an empty shown means a readout left blank by a failure.
    struct Step {
        const char* typed;  // typed into the readout and Return, or
        const char* keys;   // keys pressed
        const char* shown;
    };
    // In "a division by zero on an operator", the second "/" runs 37/0 and fails, so "5 8 =" finds
    // no held value and shows 58. In "the root of -4 typed first", "- 4" starts a negative number,
    // so √ fails.
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"a typed failure", {{"3*7", nullptr, "21"}, {"abc", nullptr, "abc"}, {nullptr, "+ 1 =", "1"}, {nullptr, "x 2 =", "2"}}},
        {"a division by zero", {{nullptr, "7 / 0 =", ""}, {nullptr, "+ 1 =", "1"}}},
        {"a division by zero on an operator", {{nullptr, "3 7 / 0 / 5 8 =", "58"}}},
        {"a minus after a failure starts a negative number",
         {{nullptr, "7 / 0 =", ""}, {nullptr, "- 5 + 1 =", "-4"}}},
        {"an unclosed function", {{"3*7", nullptr, "21"}, {"sin(", nullptr, "sin("}, {nullptr, "+ 1 =", "1"}}},
        {"empty brackets", {{"3*7", nullptr, "21"}, {"()", nullptr, "()"}, {nullptr, "x 2 =", "2"}}},
        {"1/x of 0", {{"3*7", nullptr, "21"}, {nullptr, "0 1/x", ""}, {nullptr, "+ 1 =", "1"}}},
        {"the root of -4", {{"3*7", nullptr, "21"}, {nullptr, "4 +/- √", ""}, {nullptr, "√ + 1 =", "1"}}},
        {"the root of -4 typed first", {{nullptr, "- 4 √", ""}, {nullptr, "+ 1 =", "1"}}},
    };
    // CancelEntry is clicked twice with m_now unchanged, so the second click clears everything and
    // no case inherits state from the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mouseClick(panel->CancelEntry, Qt::LeftButton);
        QTest::mouseClick(panel->CancelEntry, Qt::LeftButton);  // the same second: clear all
        for (const Step& s : c.steps) {
            // The step's own text is added to failure messages, under the case name.
            SCOPED_TRACE(s.typed ? s.typed : s.keys);
            if (s.typed)
                typeAndReturn(QString::fromUtf8(s.typed));
            else
                press(QString::fromUtf8(s.keys));
            EXPECT_EQ(panel->readout->text(), QString::fromUtf8(s.shown));
        }
    }
}

// The undo history holds the readouts as they were shown, including the blank left by the failure.
// The entry that undo or redo stops on decides whether "+ 1 =" adds to 8 or starts fresh.
TEST_F(KeypadAfterAFailure, UndoStepsBackThroughWhatWasShown)
{
    press("5 + 3 =");
    press("/ 0 =");
    ASSERT_EQ(panel->readout->text(), QString());
    press("<");
    EXPECT_EQ(panel->readout->text(), QStringLiteral("0."));  // the divisor, before "="
    // The number of undo steps back to the 8 is not fixed. The loop stops when it reaches 8 or
    // after six tries, and the ASSERT below checks that it got there.
    for (int i = 0; i < 6 && panel->readout->text() != QStringLiteral("8"); ++i)
        press("<");
    ASSERT_EQ(panel->readout->text(), QStringLiteral("8"));
    // Redo comes back to the failure, which holds no value again.
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(panel->Command18, Qt::LeftButton);
    ASSERT_EQ(panel->readout->text(), QString());
    // From the blank failure, "+ 1 =" gives 1, not 9.
    press("+ 1 =");
    EXPECT_EQ(panel->readout->text(), QStringLiteral("1"));
    // Back to the result shown before: a value again.
    for (int i = 0; i < 12 && panel->readout->text() != QStringLiteral("8"); ++i)
        press("<");
    ASSERT_EQ(panel->readout->text(), QStringLiteral("8"));
    // The restored 8 is a value again: 8 + 1 gives 9.
    press("+ 1 =");
    EXPECT_EQ(panel->readout->text(), QStringLiteral("9"));
}

TEST_F(KeypadWindow, ControlsCarryTheirNames)
{
    // Each name is looked up anywhere in the window as an object name, not as a caption.
    for (const char* name : {"readout", "readout1", "rd1", "Decimal", "CancelEntry", "fsi", "dg", "sto",
                             "rcl0", "Cancel", "Command17", "Command18", "Command13", "voir_s", "Command10"})
        EXPECT_NE(m_calc->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    // button finds the Number button whose "index" property is d, and its caption must be that
    // digit.
    for (int d = 0; d < 10; ++d)
        EXPECT_EQ(button("Number", d)->text(), QString::number(d));
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(button("Operator", i), nullptr);
    EXPECT_EQ(panel->readout->text(), QStringLiteral("0."));
    EXPECT_EQ(panel->Command13->text(), QStringLiteral("L"));
    EXPECT_EQ(panel->Command13->toolTip(), QStringLiteral("Charger le ruban"));
}

TEST_F(KeypadWindow, ClickedKeysCompute)
{
    click("5 + 3 =");
    EXPECT_EQ(panel->readout->text(), QStringLiteral("8"));
    // The 8 carries into "x 1 sep 5 =": 8 × 1.5 = 12.
    click("x 1 sep 5 =");
    EXPECT_EQ(panel->readout->text(), QStringLiteral("12"));
    // The tape in rd1 gets the result on a line of its own.
    EXPECT_TRUE(panel->rd1->toPlainText().endsWith(QStringLiteral("\n12")));
    click("/ 0 =");
    // Exactly one message is recorded, so the two sums before produced none.
    ASSERT_EQ(testsupport::recorded().messages.size(), 1);
    EXPECT_EQ(testsupport::recorded().messages[0], QStringLiteral("Division par zéro"));
    EXPECT_EQ(panel->readout->text(), QString());  // no result, not the 12 before it
    click("+ 1 =");
    EXPECT_EQ(panel->readout->text(), QStringLiteral("1"));  // the 12 is no longer a value
}

TEST_F(KeypadWindow, AnExpressionTypedIntoTheReadoutIsEvaluatedOnEnter)
{
    // "5 +" leaves 5 pending with "+".
    click("5 +");
    ASSERT_TRUE(panel->readout->hasFocus());  // the operator handed it the focus
    QTest::keyClicks(panel->readout, QStringLiteral("2*3"));
    QTest::keyClick(panel->readout, Qt::Key_Return);
    // The typed 2*3 is evaluated to 6 first, then the pending sum gives 5 + 6 = 11.
    EXPECT_EQ(panel->readout->text(), QStringLiteral("11"));
    // The typed text, its value, then the result.
    EXPECT_TRUE(panel->rd1->toPlainText().endsWith(QStringLiteral("\n2*3\n6\n11")))
        << panel->rd1->toPlainText().toStdString();
}

// Powers before products, left to right among powers; a leading sign or a sign right after an
// operator belongs to its number.
TEST_F(KeypadWindow, TypedPowersBindBeforeProducts)
{
    // Each typed text is compared with QString::number of its value. For example, "2^3^2" is
    // (2^3)^2 = 64, not 2^9 = 512, and "-2^2" is (-2)^2 = 4.
    const struct {
        const char* typed;
        double value;
    } cases[] = {
        {"2*3^2", 2 * 9},   {"10-3^2", 10 - 9}, {"4-12^2", 4 - 144}, {"1-2^2", 1 - 4},
        {"2^3^2", 8 * 8},   {"-2^2", 4},        {"2*-3^2", 2 * 9},   {"12/2^2", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Focus and select all, so each case replaces the text left by the one before.
        panel->readout->setFocus();
        panel->readout->selectAll();
        QTest::keyClicks(panel->readout, QString::fromLatin1(c.typed));
        QTest::keyClick(panel->readout, Qt::Key_Return);
        EXPECT_EQ(panel->readout->text(), QString::number(c.value));
    }
}

// After a result, an expression that fails keeps what was typed, on Return as on a click on "=".
TEST_F(KeypadWindow, AFailingExpressionKeepsItsTextNeverTheEarlierResult)
{
    // shown differs from typed only by the comma: "0,5" appears as "0.5", since a comma typed into
    // the readout gives the separator.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"5/0", "5/0"}, {"log(0)+1", "log(0)+1"}, {"2(3)", "2(3)"},
                 {"(-2)^0,5", "(-2)^0.5"}, {"2 3", "2 3"}, {"-8^(1/3)", "-8^(1/3)"}};
    // Each case runs twice, ended first by Return and then by a click on "=".
    for (const bool viaEquals : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (viaEquals ? " =" : " Return"));
            panel->readout->setFocus();
            panel->readout->selectAll();
            // 3*7 gives 21 first, so a failure that showed the earlier result would read 21
            // instead of the typed text.
            QTest::keyClicks(panel->readout, QStringLiteral("3*7"));
            QTest::keyClick(panel->readout, Qt::Key_Return);
            ASSERT_EQ(panel->readout->text(), QStringLiteral("21"));
            // The 21 is selected so that the typed text replaces it.
            panel->readout->selectAll();
            QTest::keyClicks(panel->readout, QString::fromLatin1(c.typed));
            if (viaEquals)
                click("=");
            else
                QTest::keyClick(panel->readout, Qt::Key_Return);
            EXPECT_EQ(panel->readout->text(), QString::fromLatin1(c.shown));
        }
    }
}

TEST_F(KeypadWindow, AClickOnAKeyEvaluatesTheReadoutFirst)
{
    // The operator hands the focus to the readout, so the key clicks below land there.
    click("2 x");
    QTest::keyClicks(panel->readout, QStringLiteral("1+2"));
    click("=");  // the focus leaves the readout: 1+2 becomes 3 before "="
    // 2 × (1+2) = 6.
    EXPECT_EQ(panel->readout->text(), QStringLiteral("6"));
}

TEST_F(KeypadWindow, TheNumericPadTypesDigitsAndEnterPressesEquals)
{
    panel->Command43->setFocus();  // a key, not a text box
    // Each keypad key is sent to whichever widget has focus at that moment, because the focus
    // moves as keys are pressed.
    QTest::keyClick(m_calc->focusWidget(), Qt::Key_4, Qt::KeypadModifier);
    QTest::keyClick(m_calc->focusWidget(), Qt::Key_2, Qt::KeypadModifier);
    // After the digits, the focus is on Operator[4], which is "=" in click's order.
    EXPECT_TRUE(panel->Operator[4]->hasFocus());
    QTest::keyClick(m_calc->focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    // Enter takes the entry as a value: the readout shows "42." and operand1 holds 42.
    EXPECT_EQ(panel->readout->text(), QStringLiteral("42."));
    EXPECT_EQ(calculator::keypad().operand1, 42.0);

    // Now in the readout: "." and "," both give the separator.
    ASSERT_TRUE(panel->readout->hasFocus());
    // The typed "1,5" appears with the separator as "1.5".
    QTest::keyClicks(panel->readout, QStringLiteral("1,5"));
    EXPECT_EQ(panel->readout->text(), QStringLiteral("1.5"));
}

TEST_F(KeypadWindow, ThePowerKeyAndItsDeadKeyForm)
{
    panel->Command43->setFocus();
    QTest::keyClick(m_calc->focusWidget(), Qt::Key_2, Qt::KeypadModifier);
    // The dead circumflex is built as a raw key press and sent straight to the focused widget. It
    // counts as the power key, with 2 as the base.
    QKeyEvent dead(QEvent::KeyPress, Qt::Key_Dead_Circumflex, Qt::NoModifier);
    QApplication::sendEvent(m_calc->focusWidget(), &dead);
    EXPECT_EQ(calculator::keypad().pending_op, '^');
    // Return evaluates 2^10 = 1024.
    QTest::keyClicks(panel->readout, QStringLiteral("10"));
    QTest::keyClick(panel->readout, Qt::Key_Return);
    EXPECT_EQ(panel->readout->text(), QStringLiteral("1024"));
}

TEST_F(KeypadWindow, ATextBoxKeepsItsNumericPadKeys)
{
    // The box sits on page 0 and takes the focus, so the numeric-pad 7 must reach it while the
    // readout keeps its "0.".
    auto* box = new QLineEdit(m_calc->page(0));
    box->setObjectName(QStringLiteral("somebox"));
    m_calc->page(0)->show();
    box->show();
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    EXPECT_EQ(panel->readout->text(), QStringLiteral("0."));
}

TEST_F(KeypadWindow, CeTwiceInOneSecondClearsAll)
{
    click("5 + 3");
    // CancelEntry clears only the 3 being typed, so "4 =" gives 5 + 4 = 9.
    QTest::mouseClick(panel->CancelEntry, Qt::LeftButton);
    click("4 =");
    EXPECT_EQ(panel->readout->text(), QStringLiteral("9"));
    click("+ 3");
    QTest::mouseClick(panel->CancelEntry, Qt::LeftButton);
    // The click above and the next one are a second apart by m_now, so that pair does not clear
    // all. The two clicks after it fall in the same second and do.
    ++m_now;
    QTest::mouseClick(panel->CancelEntry, Qt::LeftButton);
    QTest::mouseClick(panel->CancelEntry, Qt::LeftButton);
    // After a clear-all, operand1 is zero and pending_op is a space.
    EXPECT_EQ(calculator::keypad().operand1, 0.0);
    EXPECT_EQ(calculator::keypad().pending_op, ' ');
}

TEST_F(KeypadWindow, MemoryDropDownListsRegisterEntriesUnitAndMode)
{
    // Three values are entered through sto, Command22 and Command21. The list starts with a
    // heading, holds those values as "5", "3" and "-1", and ends with the angle unit and the mode.
    click("5");
    QTest::mouseClick(panel->sto, Qt::LeftButton);
    click("3");
    QTest::mouseClick(panel->Command22, Qt::LeftButton);
    click("1");
    QTest::mouseClick(panel->Command21, Qt::LeftButton);
    // The list is rebuilt explicitly before it is read.
    panel->rebuildMemoryList();
    QStringList items;
    for (int i = 0; i < panel->readout1->count(); ++i)
        items << panel->readout1->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("Mémoire 7"), "5", "3", "-1", "Radians", "Stand"}));
    // Emitting activated(2) picks the "3" entry as a user choice would. The value goes to both the
    // readout and operand1.
    emit panel->readout1->activated(2);
    EXPECT_EQ(panel->readout->text(), QStringLiteral("3"));
    EXPECT_EQ(calculator::keypad().operand1, 3.0);
}

TEST_F(KeypadWindow, UndoAndRedoKeys)
{
    click("5 + 3 =");
    // Undo after "5 + 3 =" shows the second operand "3." as it was before "=", and "=" again gives
    // 8.
    QTest::mouseClick(panel->Command17, Qt::LeftButton);
    EXPECT_EQ(panel->readout->text(), QStringLiteral("3."));
    click("=");
    EXPECT_EQ(panel->readout->text(), QStringLiteral("8"));
}

TEST_F(KeypadWindow, AngleKeyCyclesAndIsStored)
{
    // Each click moves to the next angle unit and stores it under init/drg, where Degrés is "1".
    QTest::mouseClick(panel->dg, Qt::LeftButton);
    EXPECT_EQ(panel->dg->text(), QStringLiteral("Degrés"));
    EXPECT_EQ(shell::get_param(QStringLiteral("init"), QStringLiteral("drg")), QStringLiteral("1"));
    QTest::mouseClick(panel->dg, Qt::LeftButton);
    // Three clicks come back to Radians. KeypadRestart shows that the stored "2" is Grades.
    QTest::mouseClick(panel->dg, Qt::LeftButton);
    EXPECT_EQ(panel->dg->text(), QStringLiteral("Radians"));
}

TEST_F(KeypadWindow, CopyAndPaste)
{
    click("5 + 3 =");
    // Command11 copies the readout's text to the clipboard.
    QTest::mouseClick(panel->Command11, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("8"));
    QApplication::clipboard()->setText(QStringLiteral("not a number"));
    // Command12 pastes even text that is not a number. The readout shows it, while operand1 keeps
    // the 8.
    QTest::mouseClick(panel->Command12, Qt::LeftButton);
    EXPECT_EQ(panel->readout->text(), QStringLiteral("not a number"));
    EXPECT_EQ(calculator::keypad().operand1, 8.0);
}

TEST_F(KeypadWindow, TapeSaveLoadAndEdit)
{
    click("5 + 3 =");
    const QString tape = panel->rd1->toPlainText();
    // voir_s steps Command13's caption through L, S, E and C, and a click on Command13 performs
    // the action that caption shows.
    QTest::mouseClick(panel->voir_s, Qt::LeftButton);  // L -> S
    ASSERT_EQ(panel->Command13->text(), QStringLiteral("S"));
    QTest::mouseClick(panel->Command13, Qt::LeftButton);
    QFile f(file(QStringLiteral("ribon.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The saved file ends each line with CRLF, including the last one.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QString(tape).replace('\n', QStringLiteral("\r\n")) + "\r\n");
    f.close();

    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(panel->voir_s, Qt::LeftButton);  // S -> E -> C -> L
    QTest::mouseClick(panel->Command13, Qt::LeftButton);
    EXPECT_EQ(panel->rd1->toPlainText(), tape + '\n' + tape);  // loading appends every line

    QTest::mouseClick(panel->voir_s, Qt::LeftButton);
    QTest::mouseClick(panel->voir_s, Qt::LeftButton);  // E
    QTest::mouseClick(panel->Command13, Qt::LeftButton);
    // "E" opens the tape file, and the single recorded open names ribon.txt.
    ASSERT_EQ(testsupport::recorded().opened.size(), 1);
    EXPECT_TRUE(testsupport::recorded().opened[0].endsWith(QStringLiteral("ribon.txt")));

    QTest::mouseClick(panel->voir_s, Qt::LeftButton);  // C
    // "C" empties both the tape and the file.
    QTest::mouseClick(panel->Command13, Qt::LeftButton);
    EXPECT_TRUE(panel->rd1->toPlainText().isEmpty());
    EXPECT_EQ(QFile(file(QStringLiteral("ribon.txt"))).size(), 0);
}

TEST_F(KeypadWindow, AmountInWordsGoesToTheTape)
{
    // The readout is set directly rather than by keys. Command10 then writes 21.5 in French words
    // at the end of the tape.
    panel->readout->setText(QStringLiteral("21.5"));
    QTest::mouseClick(panel->Command10, Qt::LeftButton);
    EXPECT_TRUE(panel->rd1->toPlainText().endsWith(QStringLiteral("Vingt et un Euros et cinquante cents")))
        << panel->rd1->toPlainText().toStdString();
}

}  // namespace

namespace {

// No window is built in SetUp, so a test can store parameters before the Calculator reads them.
class KeypadRestart : public testsupport::ProgramFolderTest {};

TEST_F(KeypadRestart, ReadoutTextAndAngleUnitComeBack)
{
    calculator::register_main_window_parts();
    // The stored readout text comes back exactly as stored. drg "2" brings back Grades and
    // angle_unit 2.
    shell::set_param(QStringLiteral("Calculator"), QStringLiteral("readout"), QStringLiteral("1E+20"));
    shell::set_param(QStringLiteral("init"), QStringLiteral("drg"), QStringLiteral("2"));
    auto* calc = new shell::Calculator;
    calc->show();
    calc->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calc));
    KeypadPanel* panel = calculator::keypad_panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->readout->text(), QStringLiteral("1E+20"));
    EXPECT_EQ(panel->dg->text(), QStringLiteral("Grades"));
    EXPECT_EQ(calculator::keypad().angle_unit, 2);
    delete calc;
}

}  // namespace

namespace {

TEST_F(KeypadWindow, ATapeFileThatCannotBeReadIsReportedAndKept)
{
    // A folder in the place of the file: it exists and cannot be read or replaced.
    ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("ribon.txt/inside")));
    click("5 + 3 =");
    const QString tape = panel->rd1->toPlainText();
    ASSERT_EQ(panel->Command13->text(), QStringLiteral("L"));
    // Loading from the folder leaves the tape unchanged.
    QTest::mouseClick(panel->Command13, Qt::LeftButton);
    EXPECT_EQ(panel->rd1->toPlainText(), tape);
    QTest::mouseClick(panel->voir_s, Qt::LeftButton);
    QTest::mouseClick(panel->Command13, Qt::LeftButton);  // "S"
    QTest::mouseClick(panel->voir_s, Qt::LeftButton);
    QTest::mouseClick(panel->Command13, Qt::LeftButton);  // "E"
    // One message each for load, save and open, and nothing is opened.
    EXPECT_EQ(testsupport::recorded().messages.size(), 3);
    EXPECT_TRUE(testsupport::recorded().opened.isEmpty());
    // The folder is neither removed nor replaced.
    EXPECT_TRUE(QDir(folder()).exists(QStringLiteral("ribon.txt/inside")));
}

}  // namespace

namespace {

// Digits grouped by threes, as French users write them, are a number in the readout.
TEST_F(KeypadAfterAFailure, GroupedDigitsAreANumber)
{
    typeAndReturn(QStringLiteral("5 411 900"));
    EXPECT_EQ(panel->readout->text(), QStringLiteral("5 411 900"));
    press("+ 1 =");
    // Grouped digits count as 5411900, so "+ 1 =" gives 5411901.
    EXPECT_EQ(panel->readout->text(), QStringLiteral("5411901"));
    typeAndReturn(QStringLiteral("12 34"));  // not groups of three
    EXPECT_EQ(panel->readout->text(), QStringLiteral("12 34"));
    press("+ 1 =");
    // Ungrouped, the text holds no value, so "+ 1 =" gives 1.
    EXPECT_EQ(panel->readout->text(), QStringLiteral("1"));
}

}  // namespace
