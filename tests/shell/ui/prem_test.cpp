// The language chooser: a flag click stores the language and closes the window.
#include "shell/ui/prem.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "shell/ui/app_state.h"
#include "shell/ui/flags.h"
#include "support/test_support.h"

namespace {

using PremTest = testsupport::ProgramFolderTest;

// Several buttons share one object name, so the "index" property picks one; the function returns
// null if none matches.
QToolButton* flag(QWidget* w, const char* name, int index)
{
    for (QToolButton* b : w->findChildren<QToolButton*>(name))
        if (b->property("index").toInt() == index)
            return b;
    return nullptr;
}

TEST_F(PremTest, FlagClickStoresTheLanguageAndCloses)
{
    // Both the "ln1" and "ln" button sets are checked; the language stored equals the button's
    // index.
    const struct {
        const char* name;
        int index;
        int language;
    } cases[] = {{"ln1", 3, 3}, {"ln1", 0, 0}, {"ln1", 10, 10}, {"ln", 1, 1}, {"ln", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ")");
        // Starting from 7, which no case chooses, makes any change made by the click visible.
        shell::set_langue(7);
        shell::set_param("init", "des_trad", 7);
        QPointer<shell::Prem> w = new shell::Prem;
        w->show();
        EXPECT_EQ(w->windowTitle(), shell::kProgramTitle);
        QToolButton* b = flag(w, c.name, c.index);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(shell::get_param("init", "des_trad"), QString::number(c.language));
        EXPECT_EQ(shell::langue(), c.language);
        // The window may already be deleted here, so the QPointer is checked before it is used.
        EXPECT_FALSE(w && w->isVisible());
        // Flushing deferred deletes shows that the click also deletes the window, not only hides
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
    }
}

TEST_F(PremTest, CloseBoxChoosesNothing)
{
    shell::set_langue(2);
    shell::set_param("init", "des_trad", 2);
    auto* w = new shell::Prem;
    w->show();
    // Closing without a flag leaves both the language and the "des_trad" parameter as they were.
    w->close();
    EXPECT_EQ(shell::langue(), 2);
    EXPECT_EQ(shell::get_param("init", "des_trad"), "2");
}

TEST_F(PremTest, ShowModalReturnsAfterTheChoice)
{
    // showModal blocks until a choice is made, so the click is queued to run inside its event
    // loop.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<shell::Prem*>(top); p && p->isVisible())
                p->ln1[5]->click();
    });
    shell::Prem::showModal();
    EXPECT_EQ(shell::get_param("init", "des_trad"), "5");
}

TEST_F(PremTest, EveryLanguageHasItsOwnFlag)
{
    QList<QImage> seen;
    // Each flag is rendered at 30×20 and compared as an image, so any two identical flags fail.
    for (int i = 0; i < shell::kLanguageCount; ++i) {
        const QImage img = shell::flag_picture(i, QSize(30, 20)).toImage();
        EXPECT_FALSE(seen.contains(img)) << i;
        seen << img;
    }
    // With the true argument, flags 0 and 1 give pictures unlike any of the plain ones.
    EXPECT_FALSE(seen.contains(shell::flag_picture(0, QSize(30, 20), true).toImage()));
    EXPECT_FALSE(seen.contains(shell::flag_picture(1, QSize(30, 20), true).toImage()));
}

}  // namespace
