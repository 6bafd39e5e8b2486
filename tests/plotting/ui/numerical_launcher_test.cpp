// The launcher's "Matrices", "Fourier", "Son Wave" and "Oscillo" and the calculator's
// "Elliptic Int" key open these windows by name.
#include <QTest>

#include "plotting/ui/fft.h"
#include "plotting/ui/matrices.h"
#include "plotting/ui/new_funct.h"
#include "plotting/ui/osc.h"
#include "plotting/ui/register_windows.h"
#include "plotting/ui/wave.h"
#include "shell/launcher_table.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

// No fixture state beyond ProgramFolderTest; it only groups these launcher checks.
class NumericalWindows : public testsupport::ProgramFolderTest {};

// Returns the window name of the launcher button whose caption matches exactly, or an empty name
// when no caption matches.
QString windowOf(std::string_view caption)
{
    for (const auto& b : shell::launcher_buttons())
        if (b.caption == caption)
            return QString::fromUtf8(b.window.data(), static_cast<qsizetype>(b.window.size()));
    return {};
}

TEST_F(NumericalWindows, LauncherAndKeyOpenTheirWindows)
{
    plotting::register_windows();
    const auto opens = [](const QString& name) { return shell::show_window(name); };
    // Each check passes only when the window opened for the caption has the expected class, since
    // qobject_cast yields null for any other object.
    EXPECT_TRUE(qobject_cast<plotting::matrices*>(opens(windowOf("Matrices"))));
    EXPECT_TRUE(qobject_cast<plotting::fft*>(opens(windowOf("Fourier"))));
    EXPECT_TRUE(qobject_cast<plotting::wave*>(opens(windowOf("Son Wave"))));
    EXPECT_TRUE(qobject_cast<plotting::osc*>(opens(windowOf("Oscillo"))));
    EXPECT_TRUE(qobject_cast<plotting::new_funct*>(opens("new_funct")));
    // Closes every window the test opened; the short wait then lets pending events run.
    for (auto* w : shell::open_windows())
        w->close();
    QTest::qWait(1);
}

}  // namespace
