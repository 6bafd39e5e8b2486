// The whole program in a temporary program folder: every part and window registered as main()
// registers them, the shipped data files beside it, and its main window started by Main().
#pragma once

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/registration.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/prem.h"
#include "shell/ui/qt_translations.h"
#include "shell/ui/startup.h"
#include "support/test_support.h"

namespace wholeprogram {

class WholeProgram : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        static const bool registered = [] {
            app::register_everything();
            return true;
        }();
        (void)registered;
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

}  // namespace wholeprogram
