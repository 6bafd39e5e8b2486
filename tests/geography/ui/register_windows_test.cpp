// The launcher's geography buttons open the built windows, one instance each.
#include "geography/ui/register_windows.h"

#include "geography/ui/fgeo.h"
#include "geography/ui/fgeo1.h"
#include "geography/ui/utm_window.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

// The fixture adds nothing to ProgramFolderTest and only gives these tests their own suite name.
class GeographyRegistration : public testsupport::ProgramFolderTest {};

TEST_F(GeographyRegistration, LauncherNamesOpenTheWindows)
{
    geography::register_windows();
    auto* quiz = shell::show_window("fgeo");
    ASSERT_TRUE(qobject_cast<geography::fgeo*>(quiz));
    // Asking for the same name again must return the same window, not a second instance.
    EXPECT_EQ(shell::show_window("fgeo"), quiz);
    EXPECT_TRUE(qobject_cast<geography::fgeo1*>(shell::show_window("fgeo1")));
    EXPECT_TRUE(qobject_cast<geography::utm*>(shell::show_window("utm")));
    // Each window still open is closed here so that none is left behind for the next test.
    for (auto* w : shell::open_windows())
        w->close();
}

}  // namespace
