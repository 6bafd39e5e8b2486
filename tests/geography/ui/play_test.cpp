// The départements quiz played as a user plays it: opened by name as the launcher opens it, a
// game started with its button, a hint asked with F10, and the window's own timer left to
// blink the marker.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "geography/ui/fgeo.h"
#include "geography/ui/register_windows.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

// Long enough for any loaded machine: the marker changes every 50 ms.
constexpr int kQuizPlayWaitMs = 60000;

class QuizPlayTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        geography::register_windows();
    }
};

TEST_F(QuizPlayTest, HintBlinksTheAskedMarker)
{
    auto* w = qobject_cast<geography::fgeo*>(shell::show_window(QStringLiteral("fgeo")));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->Command1, Qt::LeftButton);  // a new game
    const auto marker = w->id.find(w->nn->text().toInt());
    ASSERT_NE(marker, w->id.end());
    QLabel* asked = marker->second;
    const QImage red = asked->pixmap().toImage();
    const auto isRed = [&] { return asked->pixmap().toImage() == red; };
    QTest::keyClick(w, Qt::Key_F10);
    ASSERT_TRUE(w->hintRunning());
    EXPECT_FALSE(isRed());
    // Back to red and to blue while the hint runs, then red for good.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->hintRunning() && isRed(); }, kQuizPlayWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->hintRunning() && !isRed(); }, kQuizPlayWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->hintRunning(); }, kQuizPlayWaitMs));
    EXPECT_TRUE(isRed());
}

}  // namespace
