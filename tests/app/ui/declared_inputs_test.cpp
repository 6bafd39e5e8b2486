// Good and bad input given to every declared input of every window the launcher opens and of
// every page of the main window, then every other button pressed after a refusal, and long work
// restarted, stopped by Escape and by closing its window (see support/declared_inputs_check.h):
// a window or a box added later is covered without a case of its own.
#include <functional>

#include <QPointer>

#include "app/registration.h"
#include "shell/ui/window_registry.h"
#include "support/declared_inputs_check.h"
#include "whole_program.h"

namespace declared_inputs_test {

using wholeprogram::WholeProgram;

std::vector<std::string> windowNames()
{
    wholeprogram::registerEverythingOnce();
    std::vector<std::string> names;
    for (const QString& n : shell::registered_windows())
        names.push_back(n.toStdString());
    return names;
}

class EveryWindow : public WholeProgram, public ::testing::WithParamInterface<std::string> {
protected:
    // The window opened as the launcher opens it, checked by `check`.
    void checkOpened(const std::function<QStringList(QWidget*)>& check)
    {
        start();
        const QString name = QString::fromStdString(GetParam());
        const wholeprogram::ModalCloser closer;
        QPointer<shell::ToolWindow> w = shell::show_window(name);
        ASSERT_FALSE(w.isNull());
        QApplication::processEvents();
        const QStringList faults = check(w);
        EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
        if (w)
            w->close();
        wholeprogram::closeToolWindows();
    }
};

TEST_P(EveryWindow, RefusesBadInputAndEmptiesWhatItFeeds)
{
    checkOpened([](QWidget* w) { return inputcheck::checkWindow(w); });
}

// Every button pressed after good and refused values, then the long work restarted, stopped
// by Escape and by closing the window: one opening of the window for both.
TEST_P(EveryWindow, ButtonsFollowTheUser)
{
    checkOpened([](QWidget* w) {
        QStringList faults = inputcheck::checkButtons(w, wholeprogram::closesItsWindow);
        if (w->isVisible())
            faults << inputcheck::checkLongWork(w);
        return faults;
    });
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryWindow, ::testing::ValuesIn(windowNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

using MainWindowPages = WholeProgram;

TEST_F(MainWindowPages, RefuseBadInputAndEmptyWhatTheyFeed)
{
    shell::Calculator* main = start();
    const wholeprogram::ModalCloser closer;
    main->switch_size();
    QStringList faults, seen;
    // An input on another page than the one shown is reached when its page shows.
    inputcheck::Reach reach;
    for (int top = 0; top < 4; ++top) {
        main->show_top_page(top);
        QApplication::processEvents();
        for (const QString& f : inputcheck::checkWindow(main, &reach))
            if (!seen.contains(f)) {
                seen << f;
                faults << QStringLiteral("page %1: ").arg(top + 1) + f;
            }
    }
    faults << reach.faults();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
}

TEST_F(MainWindowPages, KeepARefusedInputRefusedAtEveryButton)
{
    shell::Calculator* main = start();
    const wholeprogram::ModalCloser closer;
    main->switch_size();
    QStringList faults, seen;
    for (int top = 0; top < 4; ++top) {
        main->show_top_page(top);
        QApplication::processEvents();
        for (const QString& f : inputcheck::checkButtons(main, wholeprogram::closesItsWindow))
            if (!seen.contains(f)) {
                seen << f;
                faults << QStringLiteral("page %1: ").arg(top + 1) + f;
            }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
}

}  // namespace declared_inputs_test
