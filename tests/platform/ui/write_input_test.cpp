// Values the program writes into input boxes go in only when the box's declaration takes them.
#include <cmath>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWidget>

#include "platform/ui/declared_inputs.h"
#include "platform/ui/write_input.h"

namespace {

using platform::Domain;
using platform::InputRule;

// Returns the visible text of whichever widget the variant holds. if constexpr picks the branch
// from the pointer type at compile time: text() for a line edit, toPlainText() for a plain text
// edit, and currentText() for the combo box.
QString writtenBoxText(platform::InputBox box)
{
    return std::visit(
        [](auto* w) {
            if constexpr (std::is_same_v<decltype(w), QLineEdit*>)
                return w->text();
            else if constexpr (std::is_same_v<decltype(w), QPlainTextEdit*>)
                return w->toPlainText();
            else
                return w->currentText();
        },
        box);
}

TEST(WriteInput, WritesOnlyWhatTheDeclarationTakes)
{
    QWidget window;
    auto* mass = new QLineEdit("3", &window);
    auto* date = new QPlainTextEdit("01/02/2024", &window);
    auto* code = new QComboBox(&window);
    code->setEditable(true);
    code->setEditText("EUR");
    // Three kinds of declaration: a real rule with a positive domain, and two text predicates.
    // Dates are accepted with exactly two slashes, and codes with exactly three characters.
    platform::declareInput(mass, InputRule::real(Domain::positive()));
    platform::declareText(date, platform::InputKind::Date, [](const QString& t) { return t.count('/') == 2; });
    platform::declareText(code, platform::InputKind::Text, [](const QString& t) { return t.size() == 3; });
    // Only the accepted "7,5" should emit textChanged, which the count at the end checks.
    QSignalSpy massEdited(mass, &QLineEdit::textChanged);

    // "7,5" is accepted as a real number with a decimal comma. "0" fails the positive domain,
    // "1.1.10000" has no slash, and "DOLLAR" has six characters.
    const struct {
        platform::InputBox box;
        const char* text;
        bool written;
    } cases[] = {
        {mass, "7,5", true},      {mass, "0", false},        {mass, "-2", false}, {mass, "abc", false},
        {mass, "", false},        {date, "31/12/9999", true}, {date, "1.1.10000", false},
        {code, "USD", true},      {code, "DOLLAR", false},
    };
    for (const auto& c : cases) {
        // The cases run in order, so "before" is whatever the last accepted write left. For
        // example, mass holds "7,5" when "0" is refused.
        const QString before = writtenBoxText(c.box);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(platform::writeInput(c.box, text), c.written) << c.text;
        const QString after = writtenBoxText(c.box);
        EXPECT_EQ(after, c.written ? text : before) << c.text;
    }
    // A refused value changes nothing, so nothing that listens to the box computes.
    EXPECT_EQ(massEdited.count(), 1);
}

TEST(WriteInput, SeveralBoxesAreWrittenAllOrNone)
{
    QWidget window;
    auto* from = new QLineEdit("-1", &window);
    auto* to = new QLineEdit("1", &window);
    auto* width = new QLineEdit("2", &window);
    platform::declareInput(from, InputRule::real());
    platform::declareInput(to, InputRule::real());
    platform::declareInput(width, InputRule::real(Domain::positive()));

    // A width of "0" fails the positive domain, so from and to stay unwritten even though "4" and
    // "6" alone would be accepted.
    EXPECT_FALSE(platform::writeInputs({{from, "4"}, {to, "6"}, {width, "0"}}));
    EXPECT_EQ(from->text(), "-1");
    EXPECT_EQ(to->text(), "1");
    EXPECT_EQ(width->text(), "2");
    EXPECT_TRUE(platform::writeInputs({{from, "4"}, {to, "6"}, {width, "2,5"}}));
    EXPECT_EQ(from->text(), "4");
    EXPECT_EQ(to->text(), "6");
    EXPECT_EQ(width->text(), "2,5");
}

// The bounds are inclusive: 0 and 6000 are written. Values below or above the range, the non-whole
// 12.5 and NaN are all refused and leave the value at 700.
TEST(WriteInput, ASliderTakesAWholeValueOfItsDomainAndRange)
{
    QScrollBar bar;
    bar.setRange(0, 6000);
    bar.setValue(700);
    platform::declareInput(&bar, InputRule::whole(Domain::wholeRange(0, 6000)));
    for (const double refused : {-1.0, 6001.0, 12.5, std::nan("")}) {
        EXPECT_FALSE(platform::writeInput(&bar, refused)) << refused;
        EXPECT_EQ(bar.value(), 700) << refused;
    }
    EXPECT_TRUE(platform::writeInput(&bar, 0));
    EXPECT_EQ(bar.value(), 0);
    EXPECT_TRUE(platform::writeInput(&bar, 6000));
    EXPECT_EQ(bar.value(), 6000);
}

TEST(WriteInputDeathTest, WritingIntoABoxNobodyDeclaredStopsTheProgram)
{
    // The threadsafe style runs the death test in a fresh run of the test binary rather than a
    // plain fork. EXPECT_DEATH then matches "declared" against the child's error output.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QLineEdit box("12");
    EXPECT_DEATH((void)platform::writeInput(&box, "13"), "declared");
}

}  // namespace
