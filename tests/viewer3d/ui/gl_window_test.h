// Fixture of the 3-D viewer window tests: the viewers registered by name, skipped where no GL
// display is (run them under xvfb-run).
#pragma once

#include <QGuiApplication>

#include "shell/ui/placeholder_window.h"
#include "shell/ui/startup.h"
#include "support/test_support.h"
#include "viewer3d/ui/register_windows.h"

namespace viewertest {

class GlWindowTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            GTEST_SKIP() << "no GL display (run under xvfb-run)";
        shell::register_placeholders();
        viewer3d::register_windows();
    }
    void TearDown() override
    {
        shell::register_placeholders();
        shell::reset_startup_hooks();
        ProgramFolderTest::TearDown();
    }
};

}  // namespace viewertest
