/*
 * Swaps the desktop services for doubles that all write into one shared Recorded, and gives each
 * test a fresh program folder and state. SetUp clears the recordings, installs the doubles and
 * then points app_path and user settings at the temporary folder. TearDown deletes the parentless
 * top-level windows before it resets state. AsOrdinaryUser and FailingSave change process-wide
 * permissions or limits in their constructors and undo them in their destructors, so they must not
 * outlive the test.
 */
#include "support/test_support.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QWidget>

#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"

namespace testsupport {

namespace {

class RecordingOpener : public platform::ShellOpener {
public:
    bool open(const QString& target) override
    {
        recorded().opened << target;
        return true;
    }
};

class RecordingSound : public platform::SoundOutput {
public:
    void play(const QString& wavPath) override { recorded().played << wavPath; }
};

class RecordingMessages : public platform::MessageSink {
public:
    void inform(QWidget*, const QString& text, const QString&) override { recorded().messages << text; }
    bool askYesNo(QWidget*, const QString& text, const QString&) override
    {
        recorded().messages << text;
        // Answers are queued by the test; once the queue is empty, every question is answered Yes.
        return recorded().answers.isEmpty() ? true : recorded().answers.takeFirst();
    }
};

}  // namespace

Recorded& recorded()
{
    // One instance for the whole process; SetUp assigns a default Recorded so that no test sees
    // the lists of an earlier one.
    static Recorded r;
    return r;
}

void installDoubles()
{
    platform::setShellOpener(std::make_unique<RecordingOpener>());
    platform::setSoundOutput(std::make_unique<RecordingSound>());
    platform::setMessageSink(std::make_unique<RecordingMessages>());
    // A fatal error is only counted, so the test process goes on running.
    platform::setFatalExit([] { ++recorded().fatalEnds; });
}

void ProgramFolderTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    recorded() = Recorded();
    installDoubles();
    shell::reset_state();
    shell::forms_open().clear();
    shell::set_app_path(m_dir.path());
    // Per-user settings stay in the test's folder: none of the machine's user is read or written.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
}

void ProgramFolderTest::TearDown()
{
    // Only windows without a parent: popups and dialogs go with the window that owns them.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows << w;
    // A window already destroyed along with an earlier one leaves its QPointer null, and deleting
    // null does nothing.
    for (const auto& w : windows)
        delete w.data();
    shell::forms_open().clear();
    shell::reset_state();
}

AsOrdinaryUser::AsOrdinaryUser(const QString& folder)
{
    if (geteuid() != 0)
        return;
    // Opened wide so the test folder stays writable once the effective user is no longer root.
    chmod(QFile::encodeName(folder).constData(), 0777);
    constexpr uid_t kNobody = 65534;
    // The group is switched first: once the effective user is nobody, changing the group would be
    // refused.
    m_switched = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
}

AsOrdinaryUser::~AsOrdinaryUser()
{
    if (m_switched) {
        // The user goes back to root first, since only root may set the group back.
        [[maybe_unused]] const int u = seteuid(0);
        [[maybe_unused]] const int g = setegid(0);
    }
}

FailingSave::FailingSave(SaveFault fault, const QString& file) : m_fault(fault), m_file(file)
{
    if (fault == SaveFault::ReadOnlyFile) {
        EXPECT_EQ(chmod(QFile::encodeName(file).constData(), 0444), 0);
        return;
    }
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_soft = limit.rlim_cur;
    m_hard = limit.rlim_max;
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    // Writes past 16 bytes now fail instead of killing the process, as SIGXFSZ is ignored; the
    // hard limit is kept so the destructor can restore the soft one.
    limit.rlim_cur = 16;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FailingSave::~FailingSave()
{
    if (m_fault == SaveFault::ReadOnlyFile) {
        chmod(QFile::encodeName(m_file).constData(), 0644);
        return;
    }
    const rlimit limit{m_soft, m_hard};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_handler);
}

QString ProgramFolderTest::folder() const { return shell::app_path(); }

QString ProgramFolderTest::file(const QString& name) const { return shell::app_path() + name; }

bool ProgramFolderTest::useEnglishRows(const QByteArray& rows)
{
    QFile f(file(QStringLiteral("translate.txt")));
    // The header row comes first, followed by the caller's rows as given.
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray("Français\tEnglish\r\n") + rows) < 0)
        return false;
    f.close();
    shell::set_langue(1);
    return shell::read_translations();
}

}  // namespace testsupport
