// The whole program in a temporary program folder: every part and window registered as main()
// registers them, the shipped data files beside it, and its main window started by Main().
#pragma once

#include <algorithm>
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/registration.h"
#include "platform/ui/tab_rows.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/prem.h"
#include "shell/ui/qt_translations.h"
#include "shell/ui/startup.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace wholeprogram {

// Every part and window registered, once in the process (a second registration would add the
// main window's parts twice).
inline void registerEverythingOnce()
{
    static const bool registered = [] {
        app::register_everything();
        return true;
    }();
    (void)registered;
}

class WholeProgram : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        registerEverythingOnce();
        QDirIterator it(QStringLiteral(TOOLBOX_DATA_DIR), QDir::Files, QDirIterator::Subdirectories);
        const QDir data(QStringLiteral(TOOLBOX_DATA_DIR));
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = folder() + data.relativeFilePath(from);
            QDir().mkpath(QFileInfo(to).absolutePath());
            ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
        }
        m_quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    }

    void TearDown() override
    {
        ProgramFolderTest::TearDown();
        QGuiApplication::setQuitOnLastWindowClosed(m_quitOnLastWindow);
        shell::load_qt_translations(-1);
        // A main window closed by a test asked the application to quit; one short turn of the
        // application's loop clears that request for the next test.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QApplication::exec();
    }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray readFile(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The program started in language `langue` (no first-run chooser), its window active.
    shell::Calculator* start(int langue = 0)
    {
        writeFile(QStringLiteral("param_calc.txt"),
                  "init\tfpk3\t1\r\ninit\tdes_trad\t" + QByteArray::number(langue) + "\r\n");
        return startAsIs();
    }

    shell::Calculator* startAsIs()
    {
        shell::Calculator* main = shell::Main(folder());
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main));
        return main;
    }

private:
    bool m_quitOnLastWindow = true;
};

// Clicks flag `language` of the chooser once it shows.
inline void pickLanguageWhenShown(int language)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, language] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<shell::Prem*>(top); p && p->isVisible()) {
                p->ln1[static_cast<std::size_t>(language)]->click();
                poll->deleteLater();
                return;
            }
    });
    poll->start(20);
}

// Closes each modal window (file dialogs, the language chooser) as soon as it shows.
class ModalCloser {
public:
    ModalCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

template <class T>
inline QList<QPointer<T>> controls(QWidget* window)
{
    QList<QPointer<T>> out;
    for (T* c : window->findChildren<T*>())
        if (!c->objectName().startsWith(QLatin1String("qt_")))
            out << c;
    return out;
}

// Works each control of the window once: every tab, every combo entry, the first rows of
// every list, then every enabled button but those `skip` names; `afterEach` looks at the
// window after each step.
inline void exercise(QWidget* window, const std::function<bool(const QAbstractButton*)>& skip,
                     const std::function<void()>& afterEach = {})
{
    const QPointer<QWidget> w(window);
    const auto settle = [&afterEach] {
        QApplication::processEvents();
        if (afterEach)
            afterEach();
    };
    for (const auto& t : controls<QTabWidget>(window))
        for (int i = 0; t && i < t->count(); ++i) {
            t->setCurrentIndex(i);
            settle();
        }
    for (const auto& t : controls<platform::TabRows>(window))
        for (int i = 0; t && i < t->count(); ++i) {
            t->setCurrentIndex(i);
            settle();
        }
    for (const auto& c : controls<QComboBox>(window))
        for (int i = 0; c && c->isEnabled() && i < c->count(); ++i) {
            c->setCurrentIndex(i);
            emit c->activated(i);
            settle();
        }
    for (const auto& l : controls<QListWidget>(window))
        for (int i = 0; l && l->isEnabled() && i < std::min(l->count(), 40); ++i) {
            l->setCurrentRow(i);
            if (l && l->item(i))
                emit l->itemClicked(l->item(i));
            settle();
        }
    for (const auto& b : controls<QAbstractButton>(window)) {
        if (!w || !w->isVisible())
            return;
        if (b && b->isEnabled() && !skip(b)) {
            b->click();
            settle();
        }
    }
}

// Every window but the main one is closed.
inline void closeToolWindows()
{
    for (int round = 0; round < 3; ++round) {
        for (shell::ToolWindow* t : shell::open_windows())
            if (t != shell::Calculator::instance())
                t->close();
        QApplication::processEvents();
    }
}

// Shows every window the launcher and the shell can open, in turn, as it first shows; `look`
// checks it (the window may close itself meanwhile); then it and what it opened are closed.
inline void forEachRegisteredWindow(const std::function<void(const QString&, QPointer<shell::ToolWindow>&)>& look)
{
    const QStringList names = shell::registered_windows();
    ASSERT_GT(names.size(), 60);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QPointer<shell::ToolWindow> w = shell::show_window(name);
        ASSERT_FALSE(w.isNull());
        QApplication::processEvents();
        look(name, w);
        if (w)
            w->close();
        closeToolWindows();
    }
}

// A button that closes its window ("OFF" and its English forms).
inline bool closesItsWindow(const QAbstractButton* b)
{
    static const QStringList exits = {QStringLiteral("OFF"), QStringLiteral("Exit"), QStringLiteral("Close"),
                                      QStringLiteral("Quit")};
    return exits.contains(b->text().trimmed());
}

}  // namespace wholeprogram
