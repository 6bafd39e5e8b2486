// Reading input boxes and emptying answers.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

#include "platform/ui/qt_helpers.h"

namespace {

TEST(ReadBox, EmptyTakesTheDefaultAndJunkIsNeverANumber)
{
    QLineEdit box;
    struct Case {
        const char* text;
        std::optional<double> whenEmpty;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"12,5", std::nullopt, 12.5},  {"12.5", std::nullopt, 12.5}, {"-1E-5", 0.0, -1e-5},
        {"", 0.0, 0.0},                {"  ", 1.0, 1.0},             {"", std::nullopt, std::nullopt},
        {"abc", 0.0, std::nullopt},    {"1 2", 0.0, std::nullopt},   {"1E999", 0.0, std::nullopt},
    };
    for (const Case& c : cases) {
        box.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(platform::readBox(&box, c.whenEmpty), c.expected) << c.text;
    }
}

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
    auto* input = new QLineEdit("abc", &window);

    platform::clearAnswers({box, label, text, list, combo});

    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(label->text().isEmpty());
    EXPECT_TRUE(text->toPlainText().isEmpty());
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(combo->currentText().isEmpty());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(input->text(), "abc");
}

}  // namespace
