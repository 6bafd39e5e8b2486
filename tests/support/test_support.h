// Test doubles for the desktop services and a fixture giving each test its own program folder.
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/ui/services.h"

namespace testsupport {

struct Recorded {
    QStringList opened;    // shell "Open" targets
    QStringList played;    // WAV paths
    QStringList messages;  // texts of message boxes
    QList<bool> answers;   // answers to Yes/No questions, consumed in order (default Yes)
    int fatalEnds = 0;     // times the program would have ended on a fatal error
};

// The recordings of the doubles installed by ProgramFolderTest.
Recorded& recorded();

// Installs the recording doubles (no window, no sound, no desktop, no fatal end).
void installDoubles();

// Each test gets an empty program folder as app_path, fresh settings and translation
// tables, no open forms, and the recording doubles.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString folder() const;           // with a trailing "/"
    QString file(const QString& name) const;
    // The program in English, with a translate.txt of French-English `rows` ("Nom\tName\r\n"...);
    // false when the table could not be written or read.
    bool useEnglishRows(const QByteArray& rows);

    QTemporaryDir m_dir;
};

// Sets the default locale for the scope of a test (French: decimal comma).
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) : m_old(QLocale()) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

// For the scope of a test, file permissions apply as they do to an ordinary user: under root
// the effective user becomes "nobody" (and back at the end), so that a file of mode 000 is
// really unreadable. `folder` is opened to that user.
class AsOrdinaryUser {
public:
    explicit AsOrdinaryUser(const QString& folder);
    ~AsOrdinaryUser();
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool m_switched = false;
};

// How a save fails: the file is read-only, or the disk is full.
enum class SaveFault { ReadOnlyFile, FullDisk };
inline const char* saveFaultName(SaveFault f) { return f == SaveFault::ReadOnlyFile ? "ReadOnlyFile" : "FullDisk"; }

// For its scope, a save of `file` fails as `fault` says. A full disk is a limit on the size of
// every file the process writes (a few bytes, even for root; SIGXFSZ ignored meanwhile).
class FailingSave {
public:
    FailingSave(SaveFault fault, const QString& file);
    ~FailingSave();
    FailingSave(const FailingSave&) = delete;
    FailingSave& operator=(const FailingSave&) = delete;

private:
    SaveFault m_fault;
    QString m_file;
    unsigned long long m_soft = 0;
    unsigned long long m_hard = 0;
    void (*m_handler)(int) = nullptr;
};

}  // namespace testsupport
