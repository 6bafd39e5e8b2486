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

}  // namespace testsupport
