// The launcher: every button opens its window once, hover colours, "Jeux" / "Pro", tables.
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/ui/qt_helpers.h"
#include "shell/launcher_table.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/startup.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using shell::Calculator;

// The length comes from size(), so the view need not be null-terminated.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

class Launcher : public testsupport::ProgramFolderTest {
protected:
    // Placeholder windows are registered before the shell's own windows, so every launcher button
    // has a factory to open.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        shell::reset_startup_hooks();
        shell::register_placeholders();
        shell::register_shell_windows();
    }
    void TearDown() override
    {
        shell::reset_startup_hooks();
        ProgramFolderTest::TearDown();
    }
    // The Calculator is shown and switched in size once before each test uses it.
    static Calculator* shown()
    {
        auto* c = new Calculator;
        c->show();
        c->switch_size();
        return c;
    }
};

TEST_F(Launcher, EveryButtonOpensItsWindowOnce)
{
    Calculator* c = shown();
    // The launcher has 72 button slots, and slot 37 holds no button.
    ASSERT_EQ(c->cjeux.size(), 72u);
    EXPECT_EQ(c->cjeux[37], nullptr);
    for (const shell::LauncherButton& b : shell::launcher_buttons()) {
        SCOPED_TRACE(b.index);
        QPushButton* button = c->cjeux[b.index];
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectName(), "cjeux");
        EXPECT_EQ(button->property("index").toInt(), b.index);
        EXPECT_EQ(button->text(), q(b.caption));
        EXPECT_EQ(button->property("tag").toString(), q(shell::launcher_tag(b.page)));
        // A button without a window gets its caption and tag checked but is not clicked.
        if (b.window.empty())
            continue;
        button->click();
        shell::ToolWindow* w = shell::open_window(q(b.window));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), q(b.window));
        EXPECT_EQ(w->windowTitle(), q(b.windowCaption));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->isMaximized(), b.maximised);
        // The count is taken before the second click so the test can show that the click adds no
        // window.
        const auto count = shell::open_windows().size();
        button->click();
        EXPECT_EQ(shell::open_window(q(b.window)), w) << "a second click raises the same window";
        EXPECT_EQ(shell::open_windows().size(), count);
    }
    // "Géo (Monde)" of both pages is one window.
    EXPECT_EQ(shell::open_windows().size(), static_cast<qsizetype>(shell::kLauncherButtonCount - 2));
}

TEST_F(Launcher, PlaceholderSaysTheToolIsNotBuiltAndIsReplacedByTheRealWindow)
{
    auto* ph = qobject_cast<shell::PlaceholderWindow*>(shell::show_window("plan"));
    ASSERT_NE(ph, nullptr);
    EXPECT_EQ(ph->windowTitle(), "Calculs Astronomiques");
    bool saysNotBuilt = false;
    for (QLabel* l : ph->findChildren<QLabel*>())
        saysNotBuilt |= l->text().contains("pas encore construit");
    EXPECT_TRUE(saysNotBuilt);
    // Off closes the placeholder; flushing deferred deletes lets the registry see it gone.
    QTest::mouseClick(ph->off, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell::open_window("plan"), nullptr);

    // Registering under the same name makes the next show_window build the new window instead.
    shell::register_window("plan", [] { return new shell::ToolWindow("plan", "Calculs Astronomiques"); });
    shell::ToolWindow* real = shell::show_window("plan");
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(qobject_cast<shell::PlaceholderWindow*>(real), nullptr);
    shell::register_placeholders();  // back to the stand-in for later tests
}

TEST_F(Launcher, TablesButtonOpensTheTablesPage)
{
    Calculator* c = shown();
    // This button opens the tables page, which the test records under the program folder, and
    // opens no tool window.
    c->cjeux[71]->click();
    ASSERT_EQ(testsupport::recorded().opened.size(), 1);
    EXPECT_EQ(testsupport::recorded().opened.first(), folder() + "tables/tables.htm");
}

TEST_F(Launcher, HoverColoursByGroupWithTheButtonUnderTheMouseOrange)
{
    Calculator* c = shown();
    // The expected colours are converted from stored integer colour values with toQColor, the same
    // form the program uses.
    const QColor orange = platform::toQColor(33023);
    const QColor games = platform::toQColor(16761024);
    const QColor education = platform::toQColor(16777152);
    const QColor pro = platform::toQColor(12640511);
    const auto colour = [&](int i) { return c->cjeux[i]->palette().color(QPalette::Button); };
    const auto enter = [](QWidget* w) {
        // A direct QEnterEvent simulates the pointer entering the button without moving the real
        // mouse.
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(w, &e);
    };
    enter(c->cjeux[5]);
    EXPECT_EQ(colour(5), orange);
    EXPECT_EQ(colour(6), games);
    enter(c->cjeux[6]);
    EXPECT_EQ(colour(5), games);
    EXPECT_EQ(colour(6), orange);
    EXPECT_EQ(colour(0), education);
    EXPECT_EQ(colour(68), pro);
    // Over a page, or after a size switch, no button is orange.
    enter(c->page(4));
    EXPECT_EQ(colour(6), games);
    enter(c->cjeux[2]);
    c->switch_size();
    EXPECT_EQ(colour(2), education);
}

TEST_F(Launcher, ProPageIsRememberedAcrossRestarts)
{
    Calculator* c = shown();
    // The page-0 button, then Command57, shows pages 2 and 31; both choices are written to "bpage"
    // and "ppj1".
    QTest::mouseClick(c->bpage[0], Qt::LeftButton);
    QTest::mouseClick(c->Command57, Qt::LeftButton);
    EXPECT_TRUE(c->page(2)->isVisibleTo(c));
    EXPECT_TRUE(c->page(31)->isVisibleTo(c));
    EXPECT_FALSE(c->page(28)->isVisibleTo(c));
    EXPECT_EQ(shell::get_param("init", "ppj1"), "31");
    EXPECT_EQ(shell::get_param("init", "bpage"), "2");
    ASSERT_TRUE(shell::write_params());
    // Deleting the window and then clearing and rereading the parameters acts as a restart that
    // reads only the file.
    delete c;

    shell::params().clear();
    ASSERT_TRUE(shell::read_params());
    Calculator* again = shown();
    EXPECT_TRUE(again->page(31)->isVisibleTo(again));
    EXPECT_FALSE(again->page(28)->isVisibleTo(again));
    // Command56 goes back to page 28 and stores "28".
    QTest::mouseClick(again->Command56, Qt::LeftButton);
    EXPECT_TRUE(again->page(28)->isVisibleTo(again));
    EXPECT_FALSE(again->page(31)->isVisibleTo(again));
    EXPECT_EQ(shell::get_param("init", "ppj1"), "28");
}

TEST_F(Launcher, UnknownStoredLauncherPageShowsTheGames)
{
    // "30" is not a launcher page, so page 28 is shown instead.
    shell::set_param("init", "ppj1", "30");
    Calculator* c = shown();
    EXPECT_TRUE(c->page(28)->isVisibleTo(c));
    EXPECT_FALSE(c->page(31)->isVisibleTo(c));
}

}  // namespace
