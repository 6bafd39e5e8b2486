// The desktop's message box: a short text never makes the box narrower than its title bar, and
// its buttons carry the program's words, their first letters answering from the keyboard.
#include "platform/ui/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMap>
#include <QTest>

#include "platform/ui/services.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, WideEnoughForItsTitle)
{
    for (const QString& title : {QStringLiteral("Boîte à outils"), QStringLiteral("Toolbox"),
                                 QStringLiteral("A much longer title than any message text here")}) {
        SCOPED_TRACE(title.toStdString());
        const auto box = platform::makeMessageBox(nullptr, QMessageBox::Information, title, QStringLiteral("x"),
                                                  QMessageBox::Ok);
        box->show();
        QApplication::processEvents();
        QFont bold = box->font();
        bold.setBold(true);
        // Room for the title in bold and the title bar's icon and three buttons beside it (Qt's
        // own allowance of 50 pixels leaves the title cut under common window managers).
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(title) + 100);
        EXPECT_EQ(box->windowTitle(), title);
        EXPECT_EQ(box->text(), "x");
        box->close();
    }
}

// The words set for the boxes, removed when the test ends.
class MessageBoxWords {
public:
    explicit MessageBoxWords(QMap<QString, QString> words)
    {
        platform::setButtonWords([words](const QString& french) { return words.value(french); });
    }
    ~MessageBoxWords() { platform::setButtonWords({}); }
    MessageBoxWords(const MessageBoxWords&) = delete;
    MessageBoxWords& operator=(const MessageBoxWords&) = delete;
};

TEST(MessageBox, ButtonsCarryTheProgramsWords)
{
    const MessageBoxWords words({{QStringLiteral("Oui"), QStringLiteral("Ja")},
                                 {QStringLiteral("Non"), QStringLiteral("Nej")},
                                 {QStringLiteral("Ok"), QStringLiteral("Ok")}});
    const auto question = platform::makeMessageBox(nullptr, QMessageBox::Question, QStringLiteral("t"),
                                                   QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
    const auto shown = [&] {
        return question->button(QMessageBox::Yes)->text().remove(QLatin1Char('&')) + QLatin1Char('/') +
               question->button(QMessageBox::No)->text().remove(QLatin1Char('&'));
    };
    EXPECT_EQ(shown(), "Ja/Nej");
    // Qt's own words come back at a language change (the program's switch posts one) unless kept.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(question.get(), &change);
    EXPECT_EQ(shown(), "Ja/Nej");
    const auto info = platform::makeMessageBox(nullptr, QMessageBox::Information, QStringLiteral("t"),
                                               QStringLiteral("!"), QMessageBox::Ok);
    EXPECT_EQ(info->button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), "Ok");
}

// Each word's first letter answers the question, as Qt's own "Yes" and "No" answered to Y and N.
TEST(MessageBox, FirstLettersAnswerTheQuestion)
{
    const MessageBoxWords words(
        {{QStringLiteral("Oui"), QStringLiteral("Ja")}, {QStringLiteral("Non"), QStringLiteral("Nej")}});
    for (const auto& [key, answer] : {std::pair{Qt::Key_J, QMessageBox::Yes}, std::pair{Qt::Key_N, QMessageBox::No}}) {
        SCOPED_TRACE(answer);
        const auto box = platform::makeMessageBox(nullptr, QMessageBox::Question, QStringLiteral("t"),
                                                  QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        QTest::keyClick(box.get(), key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->clickedButton() != nullptr; }, 60000));
        EXPECT_EQ(box->clickedButton(), box->button(answer));
    }
}

}  // namespace
