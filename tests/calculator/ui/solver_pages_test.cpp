// The number-base, complex, equation, geometry, statistics, coordinate and route pages of the
// main window, and the complex calculator window.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <string>
#include <vector>

#include "calculator/complex_keys.h"
#include "calculator/ui/coordinate_pages.h"
#include "calculator/ui/fcomplex.h"
#include "calculator/ui/keypad_panel.h"
#include "calculator/ui/number_pages.h"
#include "support/reference_tool.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using calculator::CoordinatePages;
using calculator::NumberPages;

// Fixture for the solver-page tests. Each test gets a freshly built shell::Calculator and pointers
// to its two pages, and starts with an empty keypad memory list. Tests that restart the window
// delete m_calc themselves and call open() again, which refreshes every pointer.
class SolverPages : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        // The base class's setup runs before anything here, and the registrations come before
        // open(). open() builds the window and asserts that its numberPages and coordinatePages
        // children are found.
        ProgramFolderTest::SetUp();
        calculator::register_main_window_parts();
        calculator::register_solver_pages();
        open();
    }
    // Teardown closes the complex window if a test left it open, so it does not carry into the
    // next test. It then deletes the main window; m_calc may already be null after a restart test,
    // and deleting a null pointer does nothing.
    void TearDown() override
    {
        if (auto* w = shell::open_window("fcomplex"))
            w->close();
        delete m_calc;
        ProgramFolderTest::TearDown();
    }

    // Builds, shows and activates the window, then waits until it is active, because the tests
    // send key clicks and focus changes to its boxes. The pages are then found by object name
    // among the window's descendants.
    void open()
    {
        m_calc = new shell::Calculator;
        m_calc->show();
        m_calc->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_calc));
        pages = m_calc->findChild<NumberPages*>("numberPages");
        coords = m_calc->findChild<CoordinatePages*>("coordinatePages");
        ASSERT_NE(pages, nullptr);
        ASSERT_NE(coords, nullptr);
        // keypad() is reached through a free function rather than through m_calc, so its state
        // outlives each window. Clearing the list and the register keeps values stored by one test
        // out of the next.
        calculator::keypad().memory_list.clear();
        calculator::keypad().memory_register = 0;
    }

    // Replaces a box's text by typing, as the user does.
    static void type(QLineEdit* box, const QString& text)
    {
        // Backspace empties the box as a separate edit, and keyClicks sends one key per character.
        // Handlers therefore see every prefix: typing "255" shows "", "2", "25", then "255".
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    // Owned by the fixture and deleted in TearDown. pages and coords are children of m_calc, so
    // they dangle once it is deleted until open() sets them again.
    shell::Calculator* m_calc = nullptr;
    NumberPages* pages = nullptr;
    CoordinatePages* coords = nullptr;
};

TEST_F(SolverPages, ControlsCarryTheirNames)
{
    // Each name is looked up among the window's descendants; streaming the name tells which lookup
    // failed.
    for (const char* name : {"cvd", "cvh", "cvo", "cvb", "cvm1", "cvm2", "cvm3", "cvm4", "a1", "b1", "a2", "b2",
                             "rac", "rbc", "rap", "rbp", "ea", "eb", "ec", "ed", "Command24", "erl", "x1", "y3",
                             "da", "db", "xx3", "dt", "dtd", "da2", "db2", "dc2", "Command33", "Command40", "fc1",
                             "fc4", "Command58", "mnb", "ma", "ra", "rb", "Command8", "Command7", "Command6", "rcl1",
                             "ad", "am", "ase", "adc", "ar", "bd", "bm", "bse", "bdc", "br", "Command9", "Command14",
                             "ad1", "bs2", "orth", "loxo"})
        EXPECT_NE(m_calc->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    // Combo1_7's object name is Combo1, and its position is held in the index property, 7. fcpl[7]
    // carries the same property.
    EXPECT_EQ(pages->Combo1_7->objectName(), "Combo1");
    EXPECT_EQ(pages->Combo1_7->property("index").toInt(), 7);
    EXPECT_EQ(pages->fcpl[7]->property("index").toInt(), 7);
}

TEST_F(SolverPages, BasesConvertFromWhicheverBoxIsTyped)
{
    // cvm1 and cvm3 hold the bases of the free boxes cvm2 and cvm4. 255 in base 36 is 7·36 + 3, so
    // "73". In base 3 it is 243 + 9 + 3, so "100110".
    pages->cvm1->setEditText("36");
    pages->cvm3->setEditText("3");
    type(pages->cvd, "255");
    EXPECT_EQ(pages->cvh->text(), "FF");
    EXPECT_EQ(pages->cvo->text(), "377");
    EXPECT_EQ(pages->cvb->text(), "11111111");
    EXPECT_EQ(pages->cvm2->text(), "73");
    EXPECT_EQ(pages->cvm4->text(), "100110");

    type(pages->cvh, "ff");  // "f" then "ff": lower-case letters are digits; the box stays as typed
    EXPECT_EQ(pages->cvd->text(), "255");
    EXPECT_EQ(pages->cvh->text(), "ff");
    EXPECT_EQ(pages->cvb->text(), "11111111");

    // A new base reads the digits already there.
    pages->cvm1->setEditText("16");
    type(pages->cvm2, "FF");
    EXPECT_EQ(pages->cvd->text(), "255");
    // keyClicks without Backspace replaces the selection with "1", then makes it "17". The FF
    // already in cvm2 is read again in base 17: 15·17 + 15 = 270. cvm2 itself is not rewritten.
    pages->cvm1->lineEdit()->selectAll();
    QTest::keyClicks(pages->cvm1->lineEdit(), "17");
    EXPECT_EQ(pages->cvd->text(), "270");
    EXPECT_EQ(pages->cvm2->text(), "FF");

    // Digits grouped by threes, as French users write them, read whole; the box keeps them.
    type(pages->cvd, "5 411 900");
    EXPECT_EQ(pages->cvd->text(), "5 411 900");
    // Traced in hex: 5·16⁵ + 2·16⁴ + 9·16³ + 4·16² + 3·16 + 12 = 5411900. The blanks are read away
    // before conversion.
    EXPECT_EQ(pages->cvh->text(), "52943C");
    EXPECT_EQ(pages->cvo->text(), "24512074");
}

// A character that is no digit of its box's base is junk: typed key by key, the box keeps
// exactly what was typed and every other box is emptied; good digits convert, and the box
// typed in is never rewritten while the user types ("1f" is never "1F", "1 234" stays grouped).
TEST_F(SolverPages, BasesRefuseDigitsOutsideTheirBaseAndNeverRewriteTheTypedBox)
{
    pages->cvm1->setEditText("36");
    pages->cvm3->setEditText("3");
    // The six digit boxes, in the order used by every loop below. A box is compared by pointer to
    // skip the one typed in.
    const std::array<QLineEdit*, 6> boxes = {pages->cvd, pages->cvh, pages->cvo, pages->cvb, pages->cvm2, pages->cvm4};
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* decimal;  // none: refused
    };
    // Worked values for the accepted rows: "1202" in base 3 is 27 + 18 + 0 + 2 = 47. "zz" in base
    // 36 is 35·36 + 35 = 1295. "-101" in binary is -5. "1 234" typed in the decimal box is itself
    // the decimal text expected. "2" is refused in binary and "G" in hex because neither is a
    // digit of that base.
    const Case cases[] = {
        {pages->cvb, "102", nullptr},  {pages->cvb, "2", nullptr},     {pages->cvh, "X", nullptr},
        {pages->cvh, "G", nullptr},    {pages->cvh, "1g", nullptr},    {pages->cvo, "9", nullptr},
        {pages->cvo, "78", nullptr},   {pages->cvm4, "3", nullptr},    {pages->cvm4, "1203", nullptr},
        {pages->cvh, "1f", "31"},      {pages->cvh, "Ff", "255"},      {pages->cvo, "17", "15"},
        {pages->cvb, "-101", "-5"},    {pages->cvm2, "zz", "1295"},    {pages->cvm4, "1202", "47"},
        {pages->cvd, "1 234", "1 234"},
        // Blanks around the digits are taken, one between them is refused.
        {pages->cvb, " 101", "5"},     {pages->cvh, "FF ", "255"},     {pages->cvm4, " 1202 ", "47"},
        {pages->cvb, "1 01", nullptr}, {pages->cvh, "F F", nullptr},   {pages->cvo, "- 17", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " \"" + c.typed + "\"");
        // Each case starts from 255 typed in decimal, and the next loop asserts that every box has
        // text. An empty box afterwards was therefore emptied by this case's input.
        type(pages->cvd, "255");
        for (QLineEdit* box : boxes)
            ASSERT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
        // The spy is made after the reset, so it records only the texts the typed box shows during
        // this case.
        QSignalSpy shown(c.box, &QLineEdit::textChanged);
        type(c.box, QString::fromLatin1(c.typed));
        // Every text shown must be a prefix of what was typed, which catches any rewrite: "1F" is
        // no prefix of "1f". The empty text from the Backspace step passes, since every string
        // starts with the empty string.
        for (const QList<QVariant>& text : shown)
            EXPECT_TRUE(QString::fromLatin1(c.typed).startsWith(text.at(0).toString())) << text.at(0).toString().toStdString();
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.typed));
        for (QLineEdit* box : boxes) {
            if (box == c.box)
                continue;
            if (!c.decimal) {
                EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
            } else {
                EXPECT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
            }
        }
        if (c.decimal) {
            EXPECT_EQ(pages->cvd->text(), QString::fromLatin1(c.decimal));
        }
    }
}

TEST_F(SolverPages, BasesEditEnds)
{
    pages->cvm1->setEditText("36");
    // cvm4 is preset to "earlier" so that the test sees it emptied once cvm3 holds no valid base.
    pages->cvm3->setEditText("40");  // not a base: its digit box shows nothing
    pages->cvm4->setText("earlier");
    QSignalSpy decimalChanges(pages->cvd, &QLineEdit::textChanged);
    QSignalSpy hexChanges(pages->cvh, &QLineEdit::textChanged);
    // "1010" in binary is 8 + 2 = 10, which is "A" in hex.
    type(pages->cvb, "1010");
    EXPECT_EQ(pages->cvd->text(), "10");
    EXPECT_EQ(pages->cvh->text(), "A");
    EXPECT_EQ(pages->cvm4->text(), "");
    // One write per keystroke at most: the chain comes to rest.
    EXPECT_LE(decimalChanges.count(), 4);
    EXPECT_LE(hexChanges.count(), 4);

}

// Whole numbers up to 2^63 - 1 typed in any box, as a user types them key by key: every box
// shows all their digits, the box typed in keeps its text, and beyond the range the other boxes
// are emptied. Expected boxes from Python's own integers.
TEST_F(SolverPages, BasesKeepWholeNumbersExactAsTyped)
{
    // The locale is French for the whole test; the expected texts still carry no grouping blanks.
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    pages->cvm1->setEditText("36");
    pages->cvm3->setEditText("3");
    const std::array<QLineEdit*, 6> boxes = {pages->cvd, pages->cvh, pages->cvo,
                                             pages->cvb, pages->cvm2, pages->cvm4};
    // bases[b] is the base of boxes[b]; it is used only to label a failing box in the output.
    const int bases[] = {10, 16, 8, 2, 36, 3};
    struct Case {
        int box;  // index in `boxes`
        std::string typed;
    };
    // Several rows sit exactly at 2^63 - 1: 63 binary ones, 21 octal sevens, and the decimal text.
    // Others lie just inside it: "ZZZZZZZZZZZZ" is 36^12 - 1, and the row of 39 twos is -(3^39 -
    // 1). 2^53 + 1 is the first whole number a double cannot hold. The rows run in order, so the
    // last one checks that the boxes fill again after the out-of-range ones.
    const Case cases[] = {
        {1, "FFFFFFFFFFFFF"},                         // 2^52 - 1
        {0, "9007199254740993"},                      // 2^53 + 1
        {0, "-9007199254740993"},
        {0, "9223372036854775807"},                   // 2^63 - 1
        {3, std::string(63, '1')},
        {2, "777777777777777777777"},
        {4, "ZZZZZZZZZZZZ"},
        {5, "-" + std::string(39, '2')},
        {0, "9223372036854775808"},                   // 2^63: beyond
        {1, "8000000000000000"},
        {0, "-9223372036854775808"},
        {1, "800000000000000"},                       // back within the range
    };
    // Each line sent to the script is the box index, a blank, then the typed text, matching the
    // script's line.split().
    std::vector<std::string> input;
    for (const Case& c : cases)
        input.push_back(std::to_string(c.box) + " " + c.typed);
    // The script computes the expected six boxes per line: the typed box keeps its text; the
    // others hold the value's digits when |n| ≤ 2^63 - 1 and are otherwise empty. Under that rule
    // -2^63 counts as out of range. Bases 36 and 3 use repeated divmod, which makes zero "0", with
    // the sign put in front.
    const std::string script = R"(import sys
BASES = [10, 16, 8, 2, 36, 3]
DIGITS = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'
def digits(n, base):
    if base == 10: return str(n)
    if base in (16, 8, 2): return format(n, {16: 'X', 8: 'o', 2: 'b'}[base])
    m, text = abs(n), ''
    while True:
        m, r = divmod(m, base)
        text = DIGITS[r] + text
        if m == 0: break
    return ('-' if n < 0 else '') + text
for line in sys.stdin:
    box, typed = line.split()
    box = int(box)
    n = int(typed, BASES[box])
    fits = abs(n) <= 2**63 - 1
    print('|'.join(typed if i == box else (digits(n, b) if fits else '') for i, b in enumerate(BASES)))
)";
    // Without python3 there are no expected values, so the test is skipped rather than failed.
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    const auto lines = reftool::runPython(script, input);
    ASSERT_TRUE(lines);
    // One output line per case, in case order, which is what lets index i pair a case with its
    // line.
    ASSERT_EQ(lines->size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.typed + " in box " + std::to_string(c.box));
        QLineEdit* box = boxes[static_cast<std::size_t>(c.box)];
        box->selectAll();  // the first key replaces the old text
        QTest::keyClicks(box, QString::fromStdString(c.typed));
        // Each expected line splits into six fields on '|', one per box in `boxes` order.
        const QStringList want = QString::fromStdString((*lines)[i]).split('|');
        ASSERT_EQ(want.size(), 6);
        for (std::size_t b = 0; b < boxes.size(); ++b)
            EXPECT_EQ(boxes[b]->text(), want[static_cast<qsizetype>(b)]) << "base " << bases[b];
    }
}

TEST_F(SolverPages, ComplexPageShowsResultsOrNothing)
{
    // Fixes the keypad's angle unit, in which the argument of 1 + i shows as 45 below.
    calculator::keypad().angle_unit = 1;
    pages->a1->setText("1");
    pages->b1->setText("0");
    pages->a2->setText("0");
    pages->b2->setText("1");
    // fcpl[0] adds the two numbers: (1 + 0i) + (0 + 1i) = 1 + i. Its modulus is √2 = 1.414214.
    QTest::mouseClick(pages->fcpl[0], Qt::LeftButton);
    EXPECT_EQ(pages->rac->text(), "1");
    EXPECT_EQ(pages->rbc->text(), "1");
    EXPECT_EQ(pages->rap->text(), "1.414214");
    EXPECT_EQ(pages->rbp->text(), "45");

    pages->a1->setText("0");
    // An empty b1 is read as 0, so A is 0 + 0i for the next two keys.
    pages->b1->setText("");
    QTest::mouseClick(pages->fcpl[4], Qt::LeftButton);  // 1/0
    for (QLineEdit* e : {pages->rac, pages->rbc, pages->rap, pages->rbp})
        EXPECT_EQ(e->text(), "");
    QTest::mouseClick(pages->fcpl[5], Qt::LeftButton);  // square root of 0: 0, of no argument
    EXPECT_EQ(pages->rac->text(), "0");
    EXPECT_EQ(pages->rbc->text(), "0");
    EXPECT_EQ(pages->rap->text(), "0");
    EXPECT_EQ(pages->rbp->text(), "");

    // "Plus" opens the window and computes nothing: the answer shown stays, no 0 + 0i.
    for (QLineEdit* e : {pages->a1, pages->b1, pages->a2, pages->b2})
        e->setText("1");
    QTest::mouseClick(pages->fcpl[0], Qt::LeftButton);
    // Asserting the shown sum 2 + 2i (modulus 2√2 = 2.828427) first is what lets the checks after
    // fcpl[7] prove that it stayed.
    ASSERT_EQ(pages->rap->text(), "2.828427");
    QTest::mouseClick(pages->fcpl[7], Qt::LeftButton);
    EXPECT_NE(shell::open_window("fcomplex"), nullptr);
    EXPECT_EQ(pages->rac->text(), "2");
    EXPECT_EQ(pages->rbc->text(), "2");
    EXPECT_EQ(pages->rap->text(), "2.828427");
    EXPECT_EQ(pages->rbp->text(), "45");
}

TEST_F(SolverPages, ComplexWindowKeys)
{
    // show_window returns a plain window, which is cast to the complex calculator type; a null
    // result stops the test.
    auto* w = qobject_cast<calculator::fcomplex*>(shell::show_window("fcomplex"));
    ASSERT_NE(w, nullptr);
    w->a1->setText("0");
    w->b1->setText("1");
    // ln(i) = ln 1 + i·π/2 gives 0 and 1.570796. The argument is shown in three boxes: rbpd shows
    // 90 and rbpg shows 100 for the same quarter turn.
    QTest::mouseClick(w->fcpl[12], Qt::LeftButton);  // ln(A)
    EXPECT_EQ(w->rac->text(), "0");
    EXPECT_EQ(w->rbc->text(), "1.570796");
    EXPECT_EQ(w->rbpd->text(), "90");
    EXPECT_EQ(w->rbpg->text(), "100");

    w->a1->setText("4");
    w->b1->setText("0");
    w->r->setText("0,5");  // a decimal comma is read too
    // fcpl[9] takes r as its number: with A = 4 and r = 0.5 it gives 2, the square root.
    QTest::mouseClick(w->fcpl[9], Qt::LeftButton);
    EXPECT_EQ(w->rac->text(), "2");
    // kComplexToB copies the result 2 + 0i into the second number's boxes a2 and b2.
    QTest::mouseClick(w->fcpl[calculator::kComplexToB], Qt::LeftButton);
    EXPECT_EQ(w->a2->text(), "2");
    EXPECT_EQ(w->b2->text(), "0");
    w->a2->setText("0,25");
    // kComplexSwap exchanges A and B. The "0,25" typed in a2 arrives in a1 written with a point,
    // "0.25".
    QTest::mouseClick(w->fcpl[calculator::kComplexSwap], Qt::LeftButton);
    EXPECT_EQ(w->a1->text(), "0.25");
    EXPECT_EQ(w->a2->text(), "4");

    // A - A is 0: its modulus is 0, and it has no argument in any unit.
    w->a1->setText("2");
    w->b1->setText("-3");
    w->a2->setText("2");
    w->b2->setText("-3");
    QTest::mouseClick(w->fcpl[1], Qt::LeftButton);
    EXPECT_EQ(w->rac->text(), "0");
    EXPECT_EQ(w->rbc->text(), "0");
    EXPECT_EQ(w->rap->text(), "0");
    for (QLineEdit* e : {w->rbpr, w->rbpd, w->rbpg})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();

    // The inverse sine, cosine, secant and cosecant at ±1, their domain's ends: a value.
    const struct {
        const char* a1;
        int key;
        const char* rac;
        const char* degrees;
    } ends[] = {
        {"1", 18, "1.570796", "0"},   {"-1", 18, "-1.570796", "180"}, {"1", 19, "0", ""},
        {"-1", 19, "3.141593", "0"},  {"1", 24, "0", ""},             {"-1", 24, "3.141593", "0"},
        {"1", 25, "1.570796", "0"},   {"-1", 25, "-1.570796", "180"},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(std::string(e.a1) + " key " + std::to_string(e.key));
        w->a1->setText(e.a1);
        w->b1->setText("0");
        QTest::mouseClick(w->fcpl[static_cast<std::size_t>(e.key)], Qt::LeftButton);
        EXPECT_EQ(w->rac->text(), e.rac);
        EXPECT_EQ(w->rbc->text(), "0");
        EXPECT_EQ(w->rbpd->text(), e.degrees);
    }

    w->a1->setText("0");
    w->b1->setText("0");
    QTest::mouseClick(w->fcpl[12], Qt::LeftButton);  // ln 0 fails: nothing shown
    for (QLineEdit* e : {w->rac, w->rbc, w->rap, w->rbpr, w->rbpd, w->rbpg})
        EXPECT_EQ(e->text(), "");
    // Failed operations and non-finite results empty all six result boxes: no made-up 0 + 0i.
    const struct {
        const char *a1, *b1, *a2, *b2;
        int key;
    } failures[] = {
        {"0", "0", "1", "0", 11},        // 1/A, A = 0
        {"0", "0", "0", "0", 3},         // 0/0
        {"1E308", "1E308", "0", "0", 13},  // A² overflows
        {"1E300", "0", "0", "0", 0},     // beyond single precision
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.key);
        // Each row first shows the sum (1 + i) + 0 and asserts it. The emptiness checked after the
        // failing key is therefore caused by that key.
        w->a1->setText("1");
        w->b1->setText("1");
        w->a2->setText("0");
        w->b2->setText("0");
        QTest::mouseClick(w->fcpl[0], Qt::LeftButton);
        ASSERT_EQ(w->rac->text(), "1");
        w->a1->setText(f.a1);
        w->b1->setText(f.b1);
        w->a2->setText(f.a2);
        w->b2->setText(f.b2);
        QTest::mouseClick(w->fcpl[static_cast<std::size_t>(f.key)], Qt::LeftButton);
        for (QLineEdit* e : {w->rac, w->rbc, w->rap, w->rbpr, w->rbpd, w->rbpg})
            EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    }
    // kComplexOff closes the window. Posted deferred deletions are then run, so any deletion the
    // key posted has happened before open_window is asked.
    QTest::mouseClick(w->fcpl[calculator::kComplexOff], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell::open_window("fcomplex"), nullptr);
}

TEST_F(SolverPages, EquationPageListsRootsAndSendsRealOnes)
{
    struct Case {
        const char *a, *b, *c, *d;
        QStringList roots;
    };
    // ea to ed are the coefficients of a x³ + b x² + c x + d. For example, 0, 1, -2, 5 is x² - 2x
    // + 5 with roots 1 ± 2i. With a = 1, b = c = 0 and d = -8, only the root 2 is listed. The row
    // 0, 0, 0, 3 lists none.
    const Case cases[] = {
        {"0", "1", "-2", "5", {"1+2i", "1-2i"}},
        {"0", "0", "2", "-4", {"2"}},
        {"1", "0", "0", "-8", {"2"}},
        {"0", "0", "0", "3", {}},
        {"", "1", "-2", "1", {"1", "1"}},  // an empty box counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roots.join(' ').toStdString());
        pages->ea->setText(c.a);
        pages->eb->setText(c.b);
        pages->ec->setText(c.c);
        pages->ed->setText(c.d);
        QTest::mouseClick(pages->Command24, Qt::LeftButton);
        QStringList listed;
        for (int i = 0; i < pages->erl->count(); ++i)
            listed << pages->erl->item(i)->text();
        EXPECT_EQ(listed, c.roots);
    }

    // The readout is set to 7 beforehand so that a click sending nothing shows up as an unchanged
    // 7.
    auto* panel = calculator::keypad_panel();
    pages->eb->setText("1");
    pages->ec->setText("-2");
    pages->ed->setText("5");
    pages->ea->setText("0");
    QTest::mouseClick(pages->Command24, Qt::LeftButton);
    panel->readout->setText("7");
    pages->erl->setCurrentRow(0);
    // erl_Click is called directly after the row is selected, in place of a mouse click on the
    // list.
    pages->erl_Click();
    EXPECT_EQ(panel->readout->text(), "7");  // complex roots stay on the page
    pages->ea->setText("1");
    pages->eb->setText("0");
    pages->ec->setText("-7");
    pages->ed->setText("6");
    // x³ - 7x + 6 has roots 1, 2 and -3. Row 0 is 2, and the check below reads the keypad's value
    // back as 2.
    QTest::mouseClick(pages->Command24, Qt::LeftButton);
    ASSERT_EQ(pages->erl->count(), 3);
    pages->erl->setCurrentRow(0);
    pages->erl_Click();
    EXPECT_EQ(panel->readout->text(), pages->erl->item(0)->text());
    EXPECT_NEAR(calculator::keypad().readoutValue().value_or(0), 2, 1e-9);
}

// Roots the textbook formulas lose to cancellation, typed as the user types them. The cubic's
// roots are checked by Vieta: sum 1E6, sum of products two at a time 1, product -1.
TEST_F(SolverPages, EquationPageKeepsEveryRoot)
{
    // The coefficients are typed key by key, as a user would, then the roots are read back from
    // the list as standard strings.
    const auto solve = [this](const char* a, const char* b, const char* c, const char* d) {
        type(pages->ea, a);
        type(pages->eb, b);
        type(pages->ec, c);
        type(pages->ed, d);
        QTest::mouseClick(pages->Command24, Qt::LeftButton);
        std::vector<std::string> listed;
        for (int i = 0; i < pages->erl->count(); ++i)
            listed.push_back(pages->erl->item(i)->text().toStdString());
        return listed;
    };
    // x² + 1E8 x + 1: the roots' product is 1 and their sum -1E8.
    EXPECT_EQ(solve("0", "1", "1E8", "1"), (std::vector<std::string>{"-1E-08", "-100000000"}));
    // x³ + 1E6 x + 1 = 0: x = -1 / (1E6 + x²), -1E-6 to 1E-18.
    EXPECT_EQ(solve("1", "0", "1E6", "1"), (std::vector<std::string>{"-1E-06"}));

    // x³ - 1E6 x² + x + 1: Vieta gives sum 1E6, pairwise sum 1 and product -1. The sum is checked
    // to 1E-3, which is 1E-9 relative.
    const auto listed = solve("1", "-1E6", "1", "1");
    ASSERT_EQ(listed.size(), 3u);
    double r[3];
    for (int i = 0; i < 3; ++i)
        r[i] = platform::readNumber(QString::fromStdString(listed[static_cast<std::size_t>(i)])).value_or(NAN);
    EXPECT_NEAR(r[0] + r[1] + r[2], 1e6, 1e-9 * 1e6);
    EXPECT_NEAR(r[0] * r[1] + r[0] * r[2] + r[1] * r[2], 1, 1e-9);
    EXPECT_NEAR(r[0] * r[1] * r[2], -1, 1e-9);
    EXPECT_GT(r[0], r[2]);  // the largest, the smallest, the middle one
    EXPECT_GT(r[2], r[1]);
}

TEST_F(SolverPages, LinesAndParabolaFillTheEquationPage)
{
    const char* points[6] = {"0", "2", "1", "0", "4", "6"};
    QLineEdit* boxes[6] = {pages->x1, pages->y1, pages->x2, pages->y2, pages->x3, pages->y3};
    for (int i = 0; i < 6; ++i)
        boxes[i]->setText(points[i]);
    // Through (0, 2) and (1, 0): slope -2, intercept 2, crossing y = 0 at x = 1, at an angle
    // atan(-2) ≈ -63.4°, shown as -63. The three points give the parabola x² - 3x + 2, since 16 -
    // 12 + 2 = 6 at x = 4. Its zeros 2 and 1 go into the equation page's list.
    QTest::mouseClick(pages->Command33, Qt::LeftButton);
    EXPECT_EQ(pages->da->text(), "-2");
    EXPECT_EQ(pages->db->text(), "2");
    EXPECT_EQ(pages->xx3->text(), "1");
    EXPECT_EQ(pages->dtd->text(), "(-63°)");
    EXPECT_EQ(pages->da2->text(), "1");
    EXPECT_EQ(pages->db2->text(), "-3");
    EXPECT_EQ(pages->dc2->text(), "2");
    ASSERT_EQ(pages->erl->count(), 2);
    EXPECT_EQ(pages->erl->item(0)->text(), "2");
    EXPECT_EQ(pages->erl->item(1)->text(), "1");

    // y = x² + 1E8 x + 1 through three of its points: its zeros to the last digit.
    const char* far[6] = {"0", "1", "1", "100000002", "-1", "-99999998"};
    for (int i = 0; i < 6; ++i)
        boxes[i]->setText(far[i]);
    QTest::mouseClick(pages->Command33, Qt::LeftButton);
    EXPECT_EQ(pages->db2->text(), "100000000");
    ASSERT_EQ(pages->erl->count(), 2);
    EXPECT_EQ(pages->erl->item(0)->text().toStdString(), "-1E-08");
    EXPECT_EQ(pages->erl->item(1)->text().toStdString(), "-100000000");

    // Horizontal line: "0" and y1 as typed, nothing else.
    pages->x1->setText("1");
    // y1 is written "2.0" to show that db keeps y1 as typed rather than a reformatted 2.
    pages->y1->setText("2.0");
    pages->x2->setText("4");
    pages->y2->setText("2");
    QTest::mouseClick(pages->Command33, Qt::LeftButton);
    EXPECT_EQ(pages->da->text(), "0");
    EXPECT_EQ(pages->db->text(), "2.0");
    EXPECT_EQ(pages->xx3->text(), "");
    EXPECT_EQ(pages->da2->text(), "");

    // "C" empties the points, and leaves no line or parabola of them.
    for (int i = 0; i < 6; ++i)
        boxes[i]->setText(points[i]);
    QTest::mouseClick(pages->Command33, Qt::LeftButton);
    ASSERT_EQ(pages->erl->count(), 2);
    // Command40 empties the six point boxes, every answer box of the line and parabola, and the
    // root list.
    QTest::mouseClick(pages->Command40, Qt::LeftButton);
    for (QLineEdit* e : boxes)
        EXPECT_EQ(e->text(), "");
    for (QLineEdit* e : {pages->da, pages->db, pages->xx3, pages->dt, pages->dtd, pages->da2, pages->db2, pages->dc2})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    EXPECT_EQ(pages->erl->count(), 0);
}

TEST_F(SolverPages, CircleBoxesFollowTheOneLeft)
{
    pages->fc[0]->setText("8");
    pages->fc[1]->setText("2");
    // calc_cercle takes the 1-based number of the box just left: 2 is fc[1], the sagitta. With
    // chord 8 and sagitta 2, the radius is (8²/4 + 2²)/(2·2) = 5 and the circumference is 2π·5 =
    // 31.41593.
    pages->calc_cercle(2);
    EXPECT_EQ(pages->fc[2]->text(), "5");
    EXPECT_EQ(pages->fc[3]->text(), "31.41593");

    // Leaving the sagitta box by the focus runs the same step.
    pages->fc[1]->setFocus();
    pages->fc[1]->setText("4");
    // Moving focus to fc[2] makes fc[1] lose it; processEvents delivers the focus change. Chord 8
    // with sagitta 4 gives radius (16 + 16)/8 = 4.
    pages->fc[2]->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(pages->fc[2]->text(), "4");
    EXPECT_EQ(pages->fc[3]->text(), "25.13274");

    pages->fc[2]->setText("10");
    // From radius 10 and chord 8, the sagitta is 10 - √(100 - 16) = 0.8348486 and the
    // circumference is 62.83185.
    pages->calc_cercle(3);
    EXPECT_EQ(pages->fc[1]->text(), "0.8348486");
    EXPECT_EQ(pages->fc[3]->text(), "62.83185");
    QTest::mouseClick(pages->Command58, Qt::LeftButton);
    for (QLineEdit* e : pages->fc)
        EXPECT_EQ(e->text(), "");
}

TEST_F(SolverPages, StatisticsOfTheMemoryList)
{
    auto* panel = calculator::keypad_panel();
    // Each press of sto adds the readout to the memory list, which Combo1_7 shows.
    for (const char* v : {"2", "4", "6"}) {
        panel->readout->setText(v);
        QTest::mouseClick(panel->sto, Qt::LeftButton);
    }
    ASSERT_EQ(pages->Combo1_7->count(), 3);
    // The answers match a line fitted to the values against positions 1, 2, 3: 2, 4, 6 give slope
    // ra = 2 and intercept rb = 0, with mean 4.
    QTest::mouseClick(pages->Command8, Qt::LeftButton);
    EXPECT_EQ(pages->mnb->text(), "3");
    EXPECT_EQ(pages->ma->text(), "4");
    EXPECT_EQ(pages->ra->text(), "2");
    EXPECT_EQ(pages->rb->text(), "0");

    pages->Combo1_7->setCurrentIndex(0);
    // Command7 removes the selected entry. The remaining 4 and 6 at positions 1 and 2 give slope 2
    // and intercept 2 once computed again.
    QTest::mouseClick(pages->Command7, Qt::LeftButton);  // 4, 6 remain
    ASSERT_EQ(pages->Combo1_7->count(), 2);
    // No statistics of the list before stay beside the list as it now is.
    for (QLineEdit* e : {pages->mnb, pages->ma, pages->ra, pages->rb})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    QTest::mouseClick(pages->Command8, Qt::LeftButton);
    EXPECT_EQ(pages->mnb->text(), "2");
    EXPECT_EQ(pages->ma->text(), "5");
    EXPECT_EQ(pages->ra->text(), "2");
    EXPECT_EQ(pages->rb->text(), "2");

    pages->Combo1_7->setCurrentIndex(1);
    // rcl1 copies the selected entry, index 1, into the keypad readout.
    QTest::mouseClick(pages->rcl1, Qt::LeftButton);
    EXPECT_EQ(panel->readout->text(), "6");

    // Command6 empties both the page's list and the keypad's memory list and register.
    QTest::mouseClick(pages->Command6, Qt::LeftButton);
    EXPECT_EQ(pages->Combo1_7->count(), 0);
    EXPECT_TRUE(calculator::keypad().memory_list.empty());
    EXPECT_EQ(calculator::keypad().memory_register, 0);
    // A line single precision cannot hold (slope 2E-300) shows nothing, not 0; the mean shows.
    for (const char* v : {"1E-300", "3E-300"}) {
        panel->readout->setText(v);
        QTest::mouseClick(panel->sto, Qt::LeftButton);
    }
    QTest::mouseClick(pages->Command8, Qt::LeftButton);
    EXPECT_EQ(pages->ma->text(), "2E-300");
    EXPECT_EQ(pages->ra->text(), "");
    EXPECT_EQ(pages->rb->text(), "");
    QTest::mouseClick(pages->Command6, Qt::LeftButton);
    EXPECT_EQ(pages->ma->text(), "");
    // A number stored from the keypad changes the list too.
    QTest::mouseClick(pages->Command8, Qt::LeftButton);
    panel->readout->setText("5");
    QTest::mouseClick(panel->sto, Qt::LeftButton);
    EXPECT_EQ(pages->mnb->text(), "");
    QTest::mouseClick(pages->Command6, Qt::LeftButton);
    // With no entries there is no mean nor line, and none of the list before.
    QTest::mouseClick(pages->Command8, Qt::LeftButton);
    EXPECT_EQ(pages->mnb->text(), "0");
    for (QLineEdit* e : {pages->ma, pages->ra, pages->rb})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
}

TEST_F(SolverPages, CoordinatesConvertWhileTyping)
{
    // 48°51'24" is 48 + 51/60 + 24/3600 = 48.8566666666667°, which is 0.852709694882696 in
    // radians.
    type(coords->deg[0], "48");
    type(coords->min[0], "51");
    type(coords->sec[0], "24");
    EXPECT_EQ(coords->dec[0]->text(), "48.8566666666667");
    EXPECT_EQ(coords->rad[0]->text(), "0.852709694882696");

    type(coords->dec[1], "-0.5");
    // The sign stays on a zero degree part as "-0", so -0.5° is -0°30'0".
    EXPECT_EQ(coords->deg[1]->text(), "-0");
    EXPECT_EQ(coords->min[1]->text(), "30");
    EXPECT_EQ(coords->sec[1]->text(), "0");
    type(coords->sec[1], "0");  // read back from degrees-minutes-seconds: the sign holds
    EXPECT_EQ(coords->dec[1]->text(), "-0.5");

    type(coords->rad[1], "1");
    // 1 rad is 57.2957795130823°. The leftover 0.29578° is 17.7468', and the leftover 0.7468' is
    // 44.8", shown as 44: the seconds are truncated. The radians box keeps its "1".
    EXPECT_EQ(coords->dec[1]->text(), "57.2957795130823");
    EXPECT_EQ(coords->deg[1]->text(), "57");
    EXPECT_EQ(coords->min[1]->text(), "17");
    EXPECT_EQ(coords->sec[1]->text(), "44");
    EXPECT_EQ(coords->rad[1]->text(), "1");
}

// Decimal degrees typed with a comma, as a French user types them: whole seconds survive the
// binary form of the value.
TEST_F(SolverPages, DecimalDegreesGiveWholeSeconds)
{
    struct Case {
        const char *typed, *deg, *min, *sec;
    };
    const Case cases[] = {
        {"2,3", "2", "18", "0"},          // 8280 s
        {"1,15", "1", "9", "0"},          // 4140 s
        {"10,1", "10", "6", "0"},         // 36360 s
        {"48,8566", "48", "51", "23"},    // 175883,76 s, truncated
        {"-74,00611", "-74", "0", "21"},  // 266421,996 s, truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(coords->dec[1], c.typed);
        EXPECT_EQ(coords->deg[1]->text().toStdString(), c.deg);
        EXPECT_EQ(coords->min[1]->text().toStdString(), c.min);
        EXPECT_EQ(coords->sec[1]->text().toStdString(), c.sec);
    }
}

TEST_F(SolverPages, RoutesFromTheCopiedCoordinates)
{
    // Writes the degree, minute and second boxes of coordinate c: 0 is latitude, 1 is longitude.
    auto setDms = [this](int c, const char* d, const char* m, const char* s) {
        coords->deg[c]->setText(d);
        coords->min[c]->setText(m);
        coords->sec[c]->setText(s);
    };
    setDms(0, "48", "51", "24");
    setDms(1, "2", "21", "8");
    // Command9 copies the typed point into the first route point; Command14 below copies into the
    // second. rdeg is indexed by [point][coordinate].
    QTest::mouseClick(coords->Command9, Qt::LeftButton);
    setDms(0, "40", "42", "46");
    setDms(1, "-74", "0", "22");
    QTest::mouseClick(coords->Command14, Qt::LeftButton);
    EXPECT_EQ(coords->rdeg[1][1]->text(), "-74");
    // Each list holds the length in km first and in NM second. 5863.8 / 1.852 = 3166.2, and 6106.7
    // / 1.852 = 3297.3.
    EXPECT_EQ(coords->orth->currentText(), "5863.8 km");
    EXPECT_EQ(coords->orth->itemText(1), "3166.2 NM");
    EXPECT_EQ(coords->loxo->currentText(), "6106.7 km");
    EXPECT_EQ(coords->loxo->itemText(1), "3297.3 NM");
    // A coordinate that does not read, or lies beyond its range, is no point to copy: the
    // route's point keeps its boxes, and no length of the point copied before stays.
    for (auto [d, m] : {std::pair{"abc", "42"}, std::pair{"95", "0"}, std::pair{"89", "60"}, std::pair{"89", "59,99"}}) {
        SCOPED_TRACE(std::string(d) + " " + m);
        setDms(0, d, m, "46");
        QTest::mouseClick(coords->Command14, Qt::LeftButton);
        EXPECT_EQ(coords->deg[0]->text(), d);
        EXPECT_EQ(coords->rdeg[1][0]->text(), "40");
        EXPECT_EQ(coords->rmin[1][0]->text(), "42");
        EXPECT_EQ(coords->orth->count(), 0);
        EXPECT_EQ(coords->loxo->count(), 0);
        setDms(0, "40", "42", "46");
        QTest::mouseClick(coords->Command14, Qt::LeftButton);
        EXPECT_EQ(coords->orth->currentText(), "5863.8 km");
    }

    // A longitude beyond a turn, a latitude beyond a pole: refused as typed, never brought
    // back (1E308 became 288 and was measured), and no route is left.
    for (auto [box, text] : {std::pair{coords->rdeg[0][1], "722"}, std::pair{coords->rdeg[0][1], "1E20"},
                             std::pair{coords->rdeg[0][0], "1E308"}, std::pair{coords->rdeg[1][0], "91"},
                             std::pair{coords->rmin[1][0], "60"}}) {
        SCOPED_TRACE(text);
        const QString before = box->text();
        // Writing a route box directly makes the routes measure again, so the lists empty at once
        // without any button. 1E308 in a latitude box is among the refused values.
        box->setText(text);
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(coords->orth->count(), 0);
        EXPECT_EQ(coords->loxo->count(), 0);
        box->setText(before);
        EXPECT_EQ(coords->orth->currentText(), "5863.8 km");
    }
    coords->rdeg[0][0]->setText("89");  // 89° 51' 24" is a latitude; 90° 51' 24" is none
    EXPECT_EQ(coords->orth->count(), 2);
    coords->rdeg[0][0]->setText("90");
    EXPECT_EQ(coords->orth->count(), 0);
    coords->rdeg[0][0]->setText("48");

    coords->rmin[1][0]->setText("x");  // unreadable: no made-up route
    EXPECT_EQ(coords->orth->count(), 0);
    EXPECT_EQ(coords->loxo->count(), 0);
}

// The routes' points come back from the settings and their lengths are measured again, in km
// and NM whatever the language.
TEST_F(SolverPages, RoutesRestoredFromTheSettingsInEveryLanguage)
{
    const char* const stored[][2] = {{"ad1", "48"}, {"am1", "51"}, {"as1", "24"}, {"bd1", "2"},
                                     {"bm1", "21"}, {"bs1", "8"},  {"ad2", "40"}, {"am2", "42"},
                                     {"as2", "46"}, {"bd2", "-74"}, {"bm2", "0"}, {"bs2", "22"}};
    // The language numbers are passed as they stand. The expected strings are the same in each
    // language.
    for (const int langue : {0, 2, 7}) {
        SCOPED_TRACE(langue);
        m_calc->close();  // the program ends, storing its boxes
        delete m_calc;
        m_calc = nullptr;
        // The values are written after close(), which stores the boxes itself, so the reopened
        // window reads these values whatever the closing wrote.
        for (const auto& [key, value] : stored)
            shell::set_param(QStringLiteral("Calculator"), QString::fromLatin1(key), QString::fromLatin1(value));
        // The language is set before open(), so the window is built in it.
        shell::set_langue(langue);
        open();
        const auto items = [](const QComboBox* list) {
            QStringList out;
            for (int i = 0; i < list->count(); ++i)
                out << list->itemText(i);
            return out.join('|').toStdString();
        };
        EXPECT_EQ(items(coords->orth), "5863.8 km|3166.2 NM");
        EXPECT_EQ(items(coords->loxo), "6106.7 km|3297.3 NM");
    }
}

// What an answer box of these pages shows: a box's text, a list's items.
QString solverAnswer(const QWidget* w)
{
    // A line edit gives its text; a list or combo gives its items joined by '|'. Any other widget
    // gives an empty string, which fails the non-empty assertion after the good input rather than
    // passing silently.
    if (const auto* box = qobject_cast<const QLineEdit*>(w))
        return box->text();
    QStringList items;
    if (const auto* list = qobject_cast<const QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    return items.join('|');
}

// After a good input, a text that is not a number, an empty box where the page has no default
// for it, or a value the computation cannot take, typed as a user types it: every answer it
// feeds is emptied and the input keeps what was typed.
TEST_F(SolverPages, ARefusedInputLeavesNoEarlierAnswer)
{
    pages->cvm1->setEditText("36");
    pages->cvm3->setEditText("3");
    const auto click = [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); };
    // Sends a focus-out event straight to the box, which runs the circle page's step without
    // moving focus.
    const auto leave = [](QLineEdit* box) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    };
    const std::vector<QWidget*> bases = {pages->cvd, pages->cvh, pages->cvo, pages->cvb, pages->cvm2, pages->cvm4};
    // An input in one base box feeds all five other base boxes.
    const auto basesBut = [&](QWidget* typed) {
        std::vector<QWidget*> others;
        for (QWidget* w : bases)
            if (w != typed)
                others.push_back(w);
        return others;
    };
    const auto equation = [&](const char* a, const char* b, const char* c, const char* d) {
        type(pages->ea, a);
        type(pages->eb, b);
        type(pages->ec, c);
        type(pages->ed, d);
        click(pages->Command24);
    };
    const auto points = [&](const std::vector<const char*>& v) {
        QLineEdit* const boxes[6] = {pages->x1, pages->y1, pages->x2, pages->y2, pages->x3, pages->y3};
        for (int i = 0; i < 6; ++i)
            type(boxes[i], v[static_cast<std::size_t>(i)]);
        click(pages->Command33);
    };
    // k is the 1-based box number used by calc_cercle: the chord goes in fc[0], the value in
    // fc[k-1], which is then left.
    const auto circle = [&](int k, const char* chord, const char* typed) {
        type(pages->fc[0], chord);
        type(pages->fc[k - 1], typed);
        leave(pages->fc[k - 1]);
    };
    // The second number is fixed at 2 + 0i and key 0, the sum, is pressed.
    const auto complex = [&](const char* a, int key) {
        type(pages->a1, a);
        type(pages->b1, "1");
        type(pages->a2, "2");
        type(pages->b2, "0");
        click(pages->fcpl[static_cast<std::size_t>(key)]);
    };
    struct Case {
        const char* what;
        std::function<void()> good, bad;
        QLineEdit* input;
        QString typed;
        std::vector<QWidget*> answers;
    };
    std::vector<Case> cases;
    // The loop text is captured by value because the variable ends with its iteration, while the
    // closure runs later, in the loop over cases.
    for (const char* dec : {"", "abc"})
        cases.push_back({"bases: Dec", [&] { type(pages->cvd, "255"); }, [&, dec] { type(pages->cvd, dec); },
                         pages->cvd, dec, basesBut(pages->cvd)});
    for (const char* hex : {"F!", "F,8", ""})
        cases.push_back({"bases: Hex", [&] { type(pages->cvd, "255"); }, [&, hex] { type(pages->cvh, hex); },
                         pages->cvh, hex, basesBut(pages->cvh)});
    // A base of 1 in cvm1 is none. cvm2 keeps its "73", and every other base box is emptied.
    cases.push_back({"bases: a base that is none", [&] { type(pages->cvd, "255"); },
                     [&] {
                         pages->cvm1->lineEdit()->selectAll();
                         QTest::keyClicks(pages->cvm1->lineEdit(), "1");
                     },
                     pages->cvm2, "73", basesBut(pages->cvm2)});
    for (const char* a : {"abc", "1 2"})
        cases.push_back({"equations", [&] { equation("0", "1", "-3", "2"); }, [&, a] { equation(a, "1", "1", "1"); },
                         pages->ea, a, {pages->erl}});
    cases.push_back({"lines", [&] { points({"0", "2", "1", "0", "4", "6"}); },
                     [&] { points({"0", "abc", "1", "0", "4", "6"}); }, pages->y1, "abc",
                     {pages->da, pages->db, pages->xx3, pages->dt, pages->dtd, pages->da2, pages->db2, pages->dc2}});
    cases.push_back({"lines: the third point", [&] { points({"0", "2", "1", "0", "4", "6"}); },
                     [&] { points({"0", "2", "1", "0", "4", "x"}); }, pages->y3, "x",
                     {pages->da, pages->db, pages->da2, pages->db2, pages->dc2}});
    // The good points also fill the equation page's b, c and d boxes and its root list with the
    // parabola, and a bad third point empties them.
    cases.push_back({"lines: the third point empties the parabola's equation",
                     [&] { points({"0", "2", "1", "0", "4", "6"}); }, [&] { points({"0", "2", "1", "0", "4", "abc"}); },
                     pages->y3, "abc", {pages->eb, pages->ec, pages->ed, pages->erl}});
    for (const char* sagitta : {"abc", "0", "-1", ""})
        cases.push_back({"circle: sagitta", [&] { circle(2, "8", "2"); }, [&, sagitta] { circle(2, "8", sagitta); },
                         pages->fc[1], sagitta, {pages->fc[2], pages->fc[3]}});
    for (const char* radius : {"r5", "-5", ""})
        cases.push_back({"circle: radius", [&] { circle(3, "8", "5"); }, [&, radius] { circle(3, "8", radius); },
                         pages->fc[2], radius, {pages->fc[1], pages->fc[3]}});
    cases.push_back({"circle: circumference", [&] { circle(4, "8", "31.41593"); }, [&] { circle(4, "8", "0"); },
                     pages->fc[3], "0", {pages->fc[1], pages->fc[2]}});
    for (const char* chord : {"", "-8"})
        cases.push_back({"circle: chord emptied", [&] { circle(2, "8", "2"); },
                         [&, chord] {
                             type(pages->fc[0], chord);
                             leave(pages->fc[0]);
                         },
                         pages->fc[0], chord, {pages->fc[2], pages->fc[3]}});
    // A chord of 20 is longer than the diameter 2·5, so only the sagitta is emptied: the
    // circumference still follows from the radius.
    cases.push_back({"circle: chord longer than the diameter", [&] { circle(3, "8", "5"); },
                     [&] { circle(3, "20", "5"); }, pages->fc[0], "20", {pages->fc[1]}});
    cases.push_back({"circle: chord", [&] { circle(2, "8", "2"); },
                     [&] {
                         type(pages->fc[0], "abc");
                         leave(pages->fc[0]);
                     },
                     pages->fc[0], "abc", {pages->fc[2], pages->fc[3]}});
    for (const char* a : {"abc", "1,2,3"})
        cases.push_back({"complex page", [&] { complex("1", 0); }, [&, a] { complex(a, 0); }, pages->a1, a,
                         {pages->rac, pages->rbc, pages->rap, pages->rbp}});
    for (const char* dec : {"abc", "", "-"})
        cases.push_back({"degrees: decimal", [&] { type(coords->dec[0], "2,3"); }, [&, dec] { type(coords->dec[0], dec); },
                         coords->dec[0], dec, {coords->deg[0], coords->min[0], coords->sec[0], coords->rad[0]}});
    // 1E308 rad would be about 5.7E309°, past the largest double.
    for (const char* rad : {"abc", "", "1E308"})
        cases.push_back({"degrees: radians", [&] { type(coords->rad[1], "1"); }, [&, rad] { type(coords->rad[1], rad); },
                         coords->rad[1], rad, {coords->deg[1], coords->min[1], coords->sec[1], coords->dec[1]}});
    cases.push_back({"degrees: minutes", [&] { type(coords->dec[0], "2,3"); }, [&] { type(coords->min[0], "1a"); },
                     coords->min[0], "1a", {coords->dec[0], coords->rad[0]}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " \"" + c.typed.toStdString() + "\"");
        // The good input must fill every listed answer, which is asserted. The emptiness checked
        // after the bad input is therefore its doing.
        c.good();
        for (const QWidget* answer : c.answers)
            ASSERT_FALSE(solverAnswer(answer).isEmpty()) << answer->objectName().toStdString();
        c.bad();
        // The refused input keeps exactly what was typed.
        EXPECT_EQ(c.input->text(), c.typed);
        for (const QWidget* answer : c.answers)
            EXPECT_EQ(solverAnswer(answer), QString()) << answer->objectName().toStdString();
    }
}

TEST_F(SolverPages, InputsSurviveARestart)
{
    pages->cvm1->setEditText("12");
    // 100 in base 12 is 8·12 + 4, so "84" is expected in cvm2 after the restart.
    type(pages->cvd, "100");
    coords->dec[0]->setText("12.5");
    pages->ea->setText("3");
    coords->rdeg[0][0]->setText("45");
    // The window is closed, then deleted, then built again. The keypad reset in open() touches
    // none of these boxes.
    m_calc->close();
    delete m_calc;
    m_calc = nullptr;
    open();
    EXPECT_EQ(pages->cvd->text(), "100");
    EXPECT_EQ(pages->cvm2->text(), "84");
    EXPECT_EQ(pages->cvm1->currentText(), "12");
    EXPECT_EQ(coords->dec[0]->text(), "12.5");
    EXPECT_EQ(pages->ea->text(), "3");
    EXPECT_EQ(coords->rdeg[0][0]->text(), "45");
}

}  // namespace
