// The function keys and number pages of the real main window: readout, tape, messages and
// the combinatorics boxes, which the settings keep.
#include <cmath>
#include <limits>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "calculator/ui/function_pages.h"
#include "calculator/ui/keypad_panel.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/forms.h"
#include "support/test_support.h"

namespace {

using calculator::FunctionPages;

class FunctionPagesTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        calculator::register_main_window_parts();
        calculator::register_function_pages();
        open();
    }
    void TearDown() override
    {
        delete m_calc;
        ProgramFolderTest::TearDown();
    }
    void open()
    {
        m_calc = new shell::Calculator;
        m_calc->show();
        QApplication::setActiveWindow(m_calc);
        QTest::qWait(1);
        pages = calculator::function_pages();
        panel = calculator::keypad_panel();
        ASSERT_NE(pages, nullptr);
        ASSERT_NE(panel, nullptr);
        panel->engine().angle_unit = 0;
        panel->engine().operand1 = 0;
    }
    // A number typed on the keypad ("-" and the separator allowed).
    void type(const QString& number)
    {
        panel->readout->setText(number);
        panel->engine().last_input = calculator::LastInput::Nums;
    }
    QString readout() const { return panel->readout->text(); }
    QStringList tapeTail(int n) const
    {
        const QStringList lines = panel->rd1->toPlainText().split(QLatin1Char('\n'));
        return lines.mid(std::max<qsizetype>(0, lines.size() - n));
    }
    static void click(QPushButton* b)
    {
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    shell::Calculator* m_calc = nullptr;
    FunctionPages* pages = nullptr;
    calculator::KeypadPanel* panel = nullptr;
};

TEST_F(FunctionPagesTest, EveryFunctionKeyIsAnIndexedControlOfItsPlace)
{
    for (int i = 0; i < 35; ++i) {
        SCOPED_TRACE(i);
        QPushButton* b = pages->fctn[static_cast<std::size_t>(i)];
        if (i == 12 || i == 13) {
            EXPECT_EQ(b, nullptr);
            continue;
        }
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->objectName(), QStringLiteral("fctn"));
        EXPECT_EQ(b->property("index").toInt(), i);
        const bool otherTrig = (i >= 3 && i <= 5) || i == 15 || i == 17 || i == 19;
        const bool hyperbolic = i >= 20 && i <= 31;
        QWidget* place = otherTrig ? m_calc->page(calculator::kOtherTrigPage)
                         : hyperbolic ? m_calc->page(calculator::kHyperbolicPage)
                                      : m_calc->keypadArea();
        EXPECT_TRUE(place->isAncestorOf(b));
    }
}

TEST_F(FunctionPagesTest, FunctionKeysWorkOnTheReadout)
{
    struct Case {
        const char* what;
        int angleUnit;
        const char* typed;
        int index;
        const char* shown;
    };
    const Case cases[] = {
        {"30° Sin", 1, "30", 0, "0.5"},
        {"90° Tan", 1, "90", 2, "Inf"},
        {"200 gon Cotan on its page", 2, "200", 5, "Inf"},
        {"Hsin of 0", 0, "0", 20, "0"},
        {"HAsec of 1 beside the page", 0, "1", 29, "0"},
        {"Log of 1000", 0, "1000", 32, "3"},
        {"1/x of 0 shows no value", 0, "0", 9, ""},
        {"n! of 5.7", 0, "5.7", 34, "120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->engine().angle_unit = c.angleUnit;
        type(QString::fromLatin1(c.typed));
        click(pages->fctn[static_cast<std::size_t>(c.index)]);
        EXPECT_EQ(readout(), QString::fromUtf8(c.shown));
    }
    // π Sin and π Cosec in radians are exact after a result too (5 = π), the π key's text kept.
    panel->engine().angle_unit = 0;
    for (auto [key, shown] : {std::pair{0, "0"}, std::pair{4, "Inf"}}) {
        SCOPED_TRACE(key);
        click(panel->Number[5]);
        click(panel->Operator[4]);
        click(panel->pi_b);
        click(pages->fctn[static_cast<std::size_t>(key)]);
        EXPECT_EQ(readout(), QString::fromLatin1(shown));
    }
}

TEST_F(FunctionPagesTest, SpecialFunctionKeysCompleteAPendingOperation)
{
    // No value at all: the readout is emptied (from the state after a load).
    type(QStringLiteral("200.5"));
    click(pages->Command47);
    EXPECT_EQ(readout(), QString());

    // 2 + Gamma(5) = 26.
    click(panel->CancelEntry);
    click(panel->Number[2]);
    click(panel->Operator[1]);
    click(panel->Number[5]);
    click(pages->Command47);
    EXPECT_EQ(readout(), QStringLiteral("26"));

    struct Case {
        const char* what;
        QPushButton* key;
        const char* typed;
        const char* shown;
    };
    pages->bn->setText(QStringLiteral("0"));
    const Case cases[] = {
        {"Gamma at a pole keeps the readout", pages->Command47, "-2", "-2"},
        {"Gamma of 172 keeps the readout", pages->Command47, "172", "172"},
        {"DiGamma of 2", pages->Command53, "2", "0.422784335098467"},
        {"Bernoulli of 2", pages->Command48, "2", "0.166666666666667"},
        {"Erf of -1 is odd", pages->Command49, "-1", "-0.842701046333892"},
        {"Erfc of 0", pages->Command50, "0", "1"},
        {"Fisher of 1 keeps the readout", pages->Command34, "1", "1"},
        {"NormSDist of 0", pages->Command35, "0", "0.398942280401433"},
        {"Besselj(10, 0)", pages->cbs[0], "10", "-0.245935764451348"},
        {"Bessely(1, 0)", pages->cbs[1], "1", "0.0882569642156769"},
        {"circle perimeter of 1", pages->Command36, "1", "6.28318530717959"},
        {"sphere volume of 3", pages->Command39, "3", "113.097335529233"},
        {"< Prem of 10", pages->Command41, "10", "7"},
        {"Prem > of 7.9", pages->Command42, "7.9", "11"},
        {"< Prem of 1 does nothing", pages->Command41, "1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(panel->CancelEntry);
        type(QString::fromLatin1(c.typed));
        click(c.key);
        EXPECT_EQ(readout(), QString::fromLatin1(c.shown));
    }
    EXPECT_TRUE(testsupport::recorded().messages.isEmpty());
}

// Gamma of a whole n is (n - 1)!; of 171,7 and 200,5 it is beyond the largest double, so the
// key has no value and empties the readout; a pole or a whole n above 171 leaves what was typed.
// Neither ever shows the result before it.
TEST_F(FunctionPagesTest, GammaWithoutAValueNeverShowsThePreviousResult)
{
    for (const double n : {171.7, 200.5})
        ASSERT_GT(std::lgamma(n), std::log(std::numeric_limits<double>::max()));
    auto keys = [this](const QString& sequence) {
        static const QString ops = QStringLiteral("/+x-=^");
        for (const QString& k : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (k == QLatin1String("sep"))
                click(panel->Decimal);
            else if (k[0].isDigit())
                click(panel->Number[static_cast<std::size_t>(k.toInt())]);
            else
                click(panel->Operator[static_cast<std::size_t>(ops.indexOf(k))]);
        }
    };
    struct Step {
        const char* keys;
        const char* shown;
    };
    const Step steps[] = {
        {"5", "24"},              // 4 x 3 x 2 x 1
        {"2 0 0 sep 5", ""},      // no value
        {"3", "2"},               // 2 x 1
        {"1 7 1 sep 7", ""},      // no value
        {"3", "2"},
        {"0", "0."},              // the pole at 0 keeps the 0 as it was being typed
        {"3", "2"},
        {"1 7 2", "172."},        // a whole n above 171 keeps its 172
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.keys);
        keys(QString::fromLatin1(s.keys));
        click(pages->Command47);
        EXPECT_EQ(readout(), QString::fromLatin1(s.shown));
    }
    // A text that is no number counts as 0, a pole: it stays.
    keys(QStringLiteral("3"));
    click(pages->Command47);
    panel->readout->selectAll();
    QTest::keyClicks(panel->readout, QStringLiteral("abc"));
    click(pages->Command47);
    EXPECT_EQ(readout(), QStringLiteral("abc"));
    // A pole keeps its text but the calculator holds no value: "+ 1 =" shows 1, not -1.
    click(panel->CancelEntry);
    panel->readout->selectAll();
    QTest::keyClicks(panel->readout, QStringLiteral("-2"));
    QTest::keyClick(panel->readout, Qt::Key_Return);
    click(pages->Command47);
    EXPECT_EQ(readout(), QStringLiteral("-2"));
    keys(QStringLiteral("+ 1 ="));
    EXPECT_EQ(readout(), QStringLiteral("1"));
    // No value leaves nothing to add to: 2 + Gamma(200,5) shows nothing, then 3 = gives 3.
    click(panel->CancelEntry);
    keys(QStringLiteral("2 + 2 0 0 sep 5"));
    click(pages->Command47);
    EXPECT_EQ(readout(), QString());
    keys(QStringLiteral("3 ="));
    EXPECT_EQ(readout(), QStringLiteral("3"));
}

TEST_F(FunctionPagesTest, RefusalsShowTheirMessage)
{
    struct Case {
        QPushButton* key;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {pages->Command48, "2.5", "Nombres Entiers seulement !"},
        {pages->Command48, "41", "< = 40 !"},
        {pages->Command20, "2.5", "Nombres Entiers seulement !"},
        {pages->Command20, "0", "Rappeler un entier non nul !"},
        {pages->Command45, "4000", "< 4000 !"},
        {pages->Command51, "-2", "Nombre Positif !"},
        {pages->Command41, "9007199254740992", "Nombre trop grand (limite 2^53) !"},
        {pages->Command42, "1E+300", "Nombre trop grand (limite 2^53) !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        testsupport::recorded().messages.clear();
        type(QString::fromLatin1(c.typed));
        click(c.key);
        EXPECT_EQ(testsupport::recorded().messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(readout(), QString::fromLatin1(c.typed));
    }
}

TEST_F(FunctionPagesTest, TextKeysWriteOnTheTape)
{
    type(QStringLiteral("360"));
    click(pages->Command20);
    EXPECT_EQ(tapeTail(4), (QStringList{"Factorisation de 360", "2^3", "3^2", "5"}));
    EXPECT_EQ(panel->engine().operand1, 360.0);
    EXPECT_EQ(panel->engine().last_input, calculator::LastInput::Ops);

    type(QStringLiteral("-2.5"));
    click(pages->Command52);
    EXPECT_EQ(tapeTail(2), (QStringList{"Fractionnement de -2.5", "-5/2"}));

    type(QStringLiteral("-12.7"));
    click(pages->Command45);
    EXPECT_EQ(tapeTail(1), QStringList{"XII"});
    EXPECT_EQ(readout(), QStringLiteral("-12.7"));

    type(QStringLiteral("3"));
    click(pages->Command51);
    EXPECT_EQ(tapeTail(2), (QStringList{"(x+y)^3=", "x^3+3*x^2*y+3*x*y^2+y^3"}));
    type(QStringLiteral("0"));
    click(pages->Command51);
    EXPECT_EQ(tapeTail(2), (QStringList{"(x+y)^0=", "1"}));
}

TEST_F(FunctionPagesTest, CombinatoricsPage)
{
    QTest::keyClicks(pages->n1, QStringLiteral("5"));
    EXPECT_EQ(pages->scc[0]->text(), QStringLiteral("5"));
    pages->m1->setText(QStringLiteral("2"));
    click(pages->Command4);
    EXPECT_EQ(pages->r1->text(), QStringLiteral("10"));
    click(pages->Command3);
    EXPECT_EQ(pages->r1->text(), QStringLiteral("20"));
    click(pages->Command2);
    EXPECT_EQ(pages->r1->text(), QStringLiteral("120"));
    pages->n1->setText(QStringLiteral("200"));
    click(pages->Command4);
    EXPECT_EQ(pages->r1->text(), QStringLiteral("19900"));
    QTest::mouseDClick(pages->r1, Qt::LeftButton);
    EXPECT_EQ(readout(), QStringLiteral("19900"));
    EXPECT_EQ(panel->engine().operand1, 19900.0);

    pages->scc[0]->setText(QStringLiteral("10"));
    click(pages->Command63);
    const char* expected[10] = {"10", "9", "16", "8", "27", "55", "14", "30", "9", "36"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pages->scc[static_cast<std::size_t>(i)]->text(), QString::fromLatin1(expected[i])) << i;
    // N < 0 has only the sum of the whole numbers.
    pages->scc[0]->setText(QStringLiteral("-4"));
    click(pages->Command63);
    EXPECT_EQ(pages->scc[5]->text(), QStringLiteral("6"));
    EXPECT_EQ(pages->scc[1]->text(), QString());
}

// Whole numbers from 1E15 to 2^53 are exact doubles with 16 digits: the keys that answer them
// show every digit. Cut to 15 the prime would be another number, from which the next press
// finds the same prime again, and a square or a count would be no square or count at all.
TEST_F(FunctionPagesTest, WholeNumbersUpTo2Pow53ShowAllTheirDigits)
{
    type(QStringLiteral("1000000000000037"));
    click(pages->Command42);
    EXPECT_EQ(readout(), QStringLiteral("1000000000000091"));
    EXPECT_EQ(panel->engine().operand1, 1000000000000091.0);
    click(pages->Command42);
    EXPECT_EQ(readout(), QStringLiteral("1000000000000159"));
    type(QStringLiteral("9007199254740991"));
    click(pages->Command41);
    EXPECT_EQ(readout(), QStringLiteral("9007199254740881"));
    click(pages->Command41);
    EXPECT_EQ(readout(), QStringLiteral("9007199254740847"));
    type(QStringLiteral("1234567890123457"));
    click(pages->Command52);
    EXPECT_EQ(tapeTail(1), QStringList{"1234567890123457/1"});
    // Small results keep the readout's form.
    type(QStringLiteral("10"));
    click(pages->Command41);
    EXPECT_EQ(readout(), QStringLiteral("7"));

    pages->n1->setText(QStringLiteral("54"));
    pages->m1->setText(QStringLiteral("27"));
    click(pages->Command4);
    EXPECT_EQ(pages->r1->text(), QStringLiteral("1946939425648112"));
    pages->scc[0]->setText(QStringLiteral("1000000000000000"));
    click(pages->Command63);
    EXPECT_EQ(pages->scc[1]->text(), QStringLiteral("999999961946176"));
    EXPECT_EQ(pages->scc[2]->text(), QStringLiteral("1000000025191729"));
    EXPECT_EQ(pages->scc[4]->text(), QStringLiteral("1000030000300001"));  // 100001³
}

// After a good answer, an input that is not a number, or one the key has no answer for, leaves
// no earlier answer: the result boxes are emptied, and a key working on the readout leaves the
// text typed (a text that is not a number is not 0) and writes nothing on the tape.
TEST_F(FunctionPagesTest, RefusedInputsLeaveNoEarlierAnswer)
{
    struct Case {
        const char* what;
        QLineEdit* input;
        QPushButton* key;
        const char* good;
        const char* bad;
        std::vector<QLineEdit*> answers;  // none: the readout is the answer
    };
    pages->bn->setText(QStringLiteral("0"));
    QLineEdit* const facts[] = {pages->scc[1], pages->scc[2], pages->scc[3], pages->scc[4], pages->scc[6],
                                pages->scc[7], pages->scc[8], pages->scc[9]};
    std::vector<QLineEdit*> allFacts(std::begin(facts), std::end(facts));
    allFacts.push_back(pages->scc[5]);
    QLineEdit* const readoutBox = panel->readout;
    const Case cases[] = {
        {"Bernoulli", readoutBox, pages->Command48, "2", "abc", {}},
        {"Erf", readoutBox, pages->Command49, "1", "abc", {}},
        {"Erfc", readoutBox, pages->Command50, "1", "1 2", {}},
        {"NormSDist", readoutBox, pages->Command35, "1", "abc", {}},
        {"Besselj", readoutBox, pages->cbs[0], "1", "abc", {}},
        {"circle area", readoutBox, pages->Command37, "2", "abc", {}},
        {"Prem >", readoutBox, pages->Command42, "10", "abc", {}},
        {"Romain", readoutBox, pages->Command45, "12", "abc", {}},
        {"(x+y)^n", readoutBox, pages->Command51, "2", "abc", {}},
        {"Cnm of a fractional m", pages->m1, pages->Command4, "2", "0,5", {pages->r1}},
        {"Anm of a negative m", pages->m1, pages->Command3, "2", "-1", {pages->r1}},  // was 5!/6!
        {"n! of junk", pages->n1, pages->Command2, "5", "abc", {pages->r1}},
        {"n! above 170", pages->n1, pages->Command2, "5", "171", {pages->r1}},
        {"Cnm of junk", pages->n1, pages->Command4, "5", "abc", {pages->r1}},
        {"Anm with m > n", pages->n1, pages->Command3, "5", "1", {pages->r1}},
        {"Cnm of an empty n", pages->n1, pages->Command4, "5", "", {pages->r1}},
        {"n! of a fraction", pages->n1, pages->Command2, "5", "2,5", {pages->r1}},  // was 2!
        {"number facts of junk", pages->scc[0], pages->Command63, "10", "abc", allFacts},
        {"number facts of N < 0", pages->scc[0], pages->Command63, "10", "-4",
         std::vector<QLineEdit*>(std::begin(facts), std::end(facts))},
        {"number facts from 2^53", pages->scc[0], pages->Command63, "10", "1E16", allFacts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pages->n1->setText(QStringLiteral("5"));
        pages->m1->setText(QStringLiteral("2"));
        // Typed, then left (the readout records what it holds), then the key.
        QString tape;
        const auto typeInto = [&](const char* text) {
            c.input->setFocus();
            c.input->selectAll();
            QTest::keyClick(c.input, Qt::Key_Backspace);
            QTest::keyClicks(c.input, QString::fromLatin1(text));
            c.key->setFocus();
            QApplication::processEvents();
            tape = panel->rd1->toPlainText();
            click(c.key);
        };
        // Roman numerals and expansions answer on the tape, the other keys in the readout.
        const bool onTape = c.key == pages->Command45 || c.key == pages->Command51;
        click(panel->CancelEntry);
        typeInto(c.good);
        if (onTape) {
            ASSERT_NE(panel->rd1->toPlainText(), tape) << "no answer to the good input";
        } else if (c.answers.empty()) {
            ASSERT_NE(readout(), QString::fromLatin1(c.good)) << "no answer to the good input";
        }
        for (QLineEdit* a : c.answers)
            ASSERT_FALSE(a->text().isEmpty()) << "no answer to the good input";

        typeInto(c.bad);
        EXPECT_EQ(c.input->text(), QString::fromLatin1(c.bad));
        for (QLineEdit* a : c.answers)
            EXPECT_EQ(a->text(), QString()) << a->objectName().toStdString();
        if (onTape) {
            EXPECT_EQ(panel->rd1->toPlainText(), tape);
        }
    }
}

// After a failure the calculator holds no value: the keys of the pages apply to nothing (an
// empty readout was 0: the perimeter key showed 0), until a digit starts afresh.
TEST_F(FunctionPagesTest, KeysWaitForANumberAfterAFailure)
{
    pages->bn->setText(QStringLiteral("0"));
    QPushButton* const keys[] = {pages->Command36, pages->Command47, pages->Command49, pages->Command35,
                                 pages->cbs[0], pages->Command42, pages->Command48};
    for (QPushButton* key : keys) {
        SCOPED_TRACE(key->text().toStdString());
        click(panel->CancelEntry);
        for (QPushButton* k : {panel->Number[7], panel->Operator[0], panel->Number[0], panel->Operator[4]})
            click(k);
        ASSERT_EQ(readout(), QString());
        click(key);
        EXPECT_EQ(readout(), QString());
        click(panel->Number[1]);
        click(pages->Command36);
        EXPECT_EQ(readout(), QStringLiteral("6.28318530717959"));
    }
}

// N follows n as a number: a text n refuses leaves N empty, not holding "1e".
TEST_F(FunctionPagesTest, NumberFactsFollowNAsANumber)
{
    for (const auto& [typed, copied] : {std::pair{"12", "12"}, std::pair{"1e", ""}, std::pair{"7", "7"},
                                        std::pair{"2,5", ""}, std::pair{"", ""}}) {
        SCOPED_TRACE(typed);
        pages->n1->selectAll();
        QTest::keyClick(pages->n1, Qt::Key_Backspace);
        QTest::keyClicks(pages->n1, QString::fromLatin1(typed));
        EXPECT_EQ(pages->scc[0]->text(), QString::fromLatin1(copied));
    }
}

TEST_F(FunctionPagesTest, PagesRememberTheirInputs)
{
    pages->n1->setText(QStringLiteral("12"));
    pages->m1->setText(QStringLiteral("3"));
    pages->bn->setText(QStringLiteral("2"));
    pages->scc[0]->setText(QStringLiteral("12"));
    pages->scc[4]->setText(QStringLiteral("27"));
    shell::save_form(m_calc);
    EXPECT_EQ(shell::get_param(QStringLiteral("Calculator"), QStringLiteral("scc(4)")), QStringLiteral("27"));
    delete m_calc;
    m_calc = nullptr;
    open();
    EXPECT_EQ(pages->n1->text(), QStringLiteral("12"));
    EXPECT_EQ(pages->m1->text(), QStringLiteral("3"));
    EXPECT_EQ(pages->bn->text(), QStringLiteral("2"));
    EXPECT_EQ(pages->scc[4]->text(), QStringLiteral("27"));
}

// Every control of the pages lies inside its page and overlaps no other; with
// TOOLBOX_SCREENSHOTS set, the expanded window is saved there for a look.
TEST_F(FunctionPagesTest, ControlsFitTheirPages)
{
    m_calc->switch_size();
    m_calc->show_top_page(0);
    QTest::qWait(20);
    for (int n : {calculator::kOtherTrigPage, calculator::kHyperbolicPage, calculator::kNumberFunctionsPage,
                  calculator::kCombinatoricsPage}) {
        SCOPED_TRACE(n);
        QWidget* page = m_calc->page(n);
        ASSERT_TRUE(page->isVisible());
        QList<QWidget*> controls;
        for (QWidget* w : page->findChildren<QWidget*>())
            if (qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w))
                controls.push_back(w);
        ASSERT_FALSE(controls.isEmpty());
        for (QWidget* w : controls) {
            const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
            EXPECT_TRUE(page->rect().contains(r)) << w->objectName().toStdString();
            EXPECT_GE(r.height(), 14) << w->objectName().toStdString();
            for (QWidget* o : controls)
                if (o != w && !o->isAncestorOf(w) && !w->isAncestorOf(o)) {
                    EXPECT_FALSE(r.intersects(QRect(o->mapTo(page, QPoint(0, 0)), o->size())))
                        << w->objectName().toStdString() << " / " << o->objectName().toStdString();
                }
        }
    }
    if (const QByteArray dir = qgetenv("TOOLBOX_SCREENSHOTS"); !dir.isEmpty())
        m_calc->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/function_pages.png"));
}

}  // namespace
