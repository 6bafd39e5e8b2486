// Reading input boxes and emptying answers.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"

namespace {

TEST(ClearAnswers, EmptiesEveryKindOfAnswer)
{
    QWidget window;
    auto* box = new QLineEdit("21", &window);
    auto* label = new QLabel("y = x", &window);
    auto* text = new QPlainTextEdit("1\n2", &window);
    auto* list = new QListWidget(&window);
    list->addItems({"-1", "2"});
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItems({"a", "b"});
    combo->setEditText("b");
    auto* distances = new QComboBox(&window);  // a drop-down list of answers
    distances->addItems({"12 km", "6,5 nq"});
    platform::declareAnswerBoxes({distances});
    auto* input = new QLineEdit("abc", &window);

    platform::clearAnswers({box, label, text, list, combo, distances});

    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(label->text().isEmpty());
    EXPECT_TRUE(text->toPlainText().isEmpty());
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(combo->currentText().isEmpty());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(distances->count(), 0);
    EXPECT_EQ(input->text(), "abc");
}

// A declared box reads through its declaration alone: its domain, its empty value, its check.
TEST(DeclaredInputs, ReadThroughTheirDeclaration)
{
    QWidget window;
    auto* mass = new QLineEdit(&window);
    auto* coefficient = new QLineEdit(&window);
    auto* formula = new QLineEdit(&window);
    platform::declareInput(mass, platform::InputRule::real(platform::Domain::positive()));
    platform::declareInput(coefficient, platform::InputRule::real().emptyMeans(0));
    platform::declareText(formula, platform::InputKind::Formula, [](const QString& t) { return t.contains('x'); });

    const struct {
        const char* text;
        std::optional<double> mass, coefficient;
    } cases[] = {
        {"7,85", 7.85, 7.85}, {"6 378 137", 6378137, 6378137}, {"", std::nullopt, 0.0},
        {"-1", std::nullopt, -1.0}, {"0", std::nullopt, 0.0}, {"1e", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        mass->setText(QString::fromUtf8(c.text));
        coefficient->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(platform::readInput(mass), c.mass) << c.text;
        EXPECT_EQ(platform::readInput(coefficient), c.coefficient) << c.text;
    }
    EXPECT_EQ(platform::readInputs<2>({mass, coefficient}), std::nullopt);
    mass->setText("2");
    coefficient->setText("-1");
    EXPECT_EQ(platform::readInputs<2>({mass, coefficient}), (std::array<double, 2>{2, -1}));
    formula->setText("2*x");
    EXPECT_EQ(platform::readTextInput(formula), QString("2*x"));
    formula->setText("abc");
    EXPECT_EQ(platform::readTextInput(formula), std::nullopt);
    EXPECT_EQ(platform::declaredInputs(&window).size(), 3);
}

// Reading a box nobody declared, or emptying a choice, is a mistake of the program's own.
TEST(DeclaredInputsDeathTest, UndeclaredReadsAndChoicesClearedStopTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QWidget window;
    auto* box = new QLineEdit("12", &window);
    auto* choice = new QComboBox(&window);
    choice->addItems({"N", "S"});
    EXPECT_DEATH((void)platform::readInput(box), "not declared");
    EXPECT_DEATH(platform::clearAnswers({choice}), "choice");
    // A formula or a date goes with the check that reads it; only a free text takes any text.
    auto* formula = new QLineEdit(&window);
    EXPECT_DEATH(platform::declareText(formula, platform::InputKind::Formula), "check");
    EXPECT_DEATH(platform::declareText(formula, platform::InputKind::Date), "check");
    auto* name = new QLineEdit(&window);
    EXPECT_TRUE(platform::declareText(name, platform::InputKind::Text)->accepts("any name"));
}

// What a box must take and answer follows from its rule: zero where the domain holds it, a
// negative value where it is signed, a blank with a default, grouped digits up to 1234, and
// either decimal separator for a real; a declaration adds its own and names an edge it refuses.
TEST(DeclaredInput, MustTakeTheEdgesItsRuleHolds)
{
    using platform::Domain;
    using platform::InputRule;
    const struct {
        const char* what;
        InputRule rule;
        QStringList expected;
    } cases[] = {
        {"any real", InputRule::real(), {"0", "-1", "1 234", "2,5", "2.5"}},
        {"a length", InputRule::real(Domain::positive()), {"1 234", "2,5", "2.5"}},
        {"a friction coefficient", InputRule::real(Domain::nonNegative()), {"0", "1 234", "2,5", "2.5"}},
        {"a probability", InputRule::real(Domain::closed(0, 1)), {"0", "0,5", "0.5"}},
        {"a coefficient", InputRule::real().emptyMeans(0), {"0", "-1", "", "1 234", "2,5", "2.5"}},
        {"a count", InputRule::count(), {"1 234"}},
        {"a small count", InputRule::count(12), {}},
        {"a year", InputRule::whole(Domain::wholeRange(-4712, 9999)), {"0", "-1", "1 234"}},
        {"below -5", InputRule::real(Domain::below(-5)), {"-502.5"}},
        {"a side not given", InputRule::real(Domain::positive()).blankMeansNotGiven(), {"", "1 234", "2,5", "2.5"}},
        {"a narrow range", InputRule::real(Domain::closed(0.1, 0.2)), {"0,15", "0.15"}},
    };
    for (const auto& c : cases) {
        QLineEdit box;
        platform::InputDeclaration* d = platform::declareInput(&box, c.rule);
        EXPECT_EQ(d->mustAccept(), c.expected) << c.what;
        for (const QString& t : d->mustAccept())
            EXPECT_TRUE(d->accepts(t)) << c.what << " " << t.toStdString();
    }

    // The decimal stands near a value given, where the domain holds it.
    QLineEdit diameter;
    platform::InputDeclaration* outer = platform::declareInput(&diameter, InputRule::real(Domain::positive()));
    EXPECT_EQ(outer->mustAccept(8.0), (QStringList{"1 234", "8,5", "8.5"}));
    EXPECT_EQ(outer->mustAccept(-3.0), (QStringList{"1 234", "2,5", "2.5"}));
    QLineEdit offset;
    EXPECT_EQ(platform::declareInput(&offset, InputRule::real())->mustAccept(-3.2), (QStringList{"0", "-1", "1 234", "-3,5", "-3.5"}));

    QLineEdit duration;
    platform::InputDeclaration* d = platform::declareInput(&duration, InputRule::real(Domain::nonNegative()));
    d->noAnswerAt(platform::Edge::Zero)->noAnswerAt(platform::Edge::Grouped)->mustTake({"7,25"});
    EXPECT_EQ(d->mustAccept(), (QStringList{"2,5", "2.5", "7,25"}));

    QLineEdit date;
    platform::InputDeclaration* blankIsToday =
        platform::declareText(&date, platform::InputKind::Date, [](const QString& t) { return t.isEmpty() || t.contains('/'); });
    EXPECT_EQ(blankIsToday->mustAccept(), QStringList{""});
    QLineEdit name;
    EXPECT_EQ(platform::declareText(&name, platform::InputKind::Text)->mustAccept(), QStringList{});
    // A list of numbers takes its items' edges.
    QLineEdit series;
    platform::InputDeclaration* list = platform::declareText(&series, platform::InputKind::Text, [](const QString&) { return true; });
    list->holdsNumbers(InputRule::real(Domain::nonNegative()).emptyMeans(0));
    EXPECT_EQ(list->mustAccept(), (QStringList{"0", "", "1 234", "2,5", "2.5"}));
}

TEST(ClearAnswers, EmptiesAPicture)
{
    QWidget window;
    auto* picture = new platform::Canvas(&window);
    picture->resize(20, 20);
    picture->setBackColour(0xFFFFFF);
    const QImage blank = picture->image();
    picture->line(0, 0, 19, 19, 0);
    ASSERT_NE(picture->image(), blank);
    platform::clearAnswers({picture});
    EXPECT_EQ(picture->image(), blank);
}

TEST(DeclaredInput, ARowReusedForAnotherQuantityReadsUnderItsNewDomain)
{
    QLineEdit box;
    platform::InputDeclaration* d =
        platform::declareInput(&box, platform::InputRule::real(platform::Domain::positive()));
    box.setText("3,5");
    EXPECT_EQ(platform::readInput(&box), 3.5);
    box.clear();
    EXPECT_EQ(platform::readInput(&box), std::nullopt);

    // The same row now counts sides (3 and up), and an empty box holds 0 for a signed offset.
    d->changeRule(platform::InputRule::whole(platform::Domain::wholeRange(3, 1000)));
    for (const char* refused : {"3,5", "2", "-4"}) {
        box.setText(refused);
        EXPECT_EQ(platform::readInput(&box), std::nullopt) << refused;
        EXPECT_FALSE(d->accepts(QString::fromUtf8(refused))) << refused;
    }
    box.setText("6");
    EXPECT_EQ(platform::readInput(&box), 6.0);
    d->changeRule(platform::InputRule::real().emptyMeans(0));
    box.clear();
    EXPECT_EQ(platform::readInput(&box), 0.0);
    EXPECT_TRUE(d->accepts(QString()));
    EXPECT_EQ(platform::declarationOf(&box), d);

    // Edges named for one quantity stay with the row until the next one forgets them.
    d->noAnswerAt(platform::Edge::Zero)->noAnswerAt(platform::Edge::Empty);
    d->changeRule(platform::InputRule::real(platform::Domain::nonNegative()).emptyMeans(0));
    EXPECT_EQ(d->mustAccept(), (QStringList{"1 234", "2,5", "2.5"}));
    d->answersAtEveryEdge();
    EXPECT_EQ(d->mustAccept(), (QStringList{"0", "", "1 234", "2,5", "2.5"}));
}

}  // namespace
