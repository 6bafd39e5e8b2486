// Fixture of the sky window tests: a program folder holding the planetary series, the star
// catalogue, the constellation boundaries and names, read as at start-up.
#pragma once

#include <QFile>

#include "shell/ui/start_loader.h"
#include "support/test_support.h"

namespace skytest {

class SkyDataTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        for (const char* name : {"plan.txt", "stars.txt", "bound.dat", "constellations.txt"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TOOLBOX_DATA_DIR "/") + QString::fromLatin1(name),
                                    file(QString::fromLatin1(name))));
        shell::load_start_data();
    }
};

}  // namespace skytest
