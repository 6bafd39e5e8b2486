// The vector editor played as a user plays it: opened by name as the launcher opens it, a
// shape drawn and picked with the mouse, and the window's own timer left to blink it.
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "graphics/ui/desvect.h"
#include "graphics/ui/register_windows.h"
#include "platform/ui/canvas.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

// Long enough for any loaded machine: the blink changes every 300 ms.
constexpr int kVectorPlayWaitMs = 60000;

class VectorPlayTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        graphics::register_windows();
    }
};

TEST_F(VectorPlayTest, PickedShapeBlinks)
{
    auto* w = qobject_cast<graphics::desvect*>(shell::show_window(QStringLiteral("desvect")));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    platform::Canvas* canvas = w->Picture2;
    const QPoint inside = canvas->contentsRect().topLeft();
    // A new shape from (20, 20) to (120, 60), then a click on it.
    QTest::mouseClick(w->Command1[2], Qt::LeftButton);
    QTest::mousePress(canvas, Qt::LeftButton, {}, inside + QPoint(20, 20));
    QMouseEvent drag(QEvent::MouseMove, QPointF(inside + QPoint(120, 60)),
                     canvas->mapToGlobal(QPointF(inside + QPoint(120, 60))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas, &drag);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, inside + QPoint(120, 60));
    ASSERT_EQ(canvas->shapeElements().size(), 1u);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, inside + QPoint(50, 40));
    const auto shown = [canvas] { return canvas->shapeElements().at(0).visible; };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown(); }, kVectorPlayWaitMs));
    EXPECT_TRUE(QTest::qWaitFor(shown, kVectorPlayWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown(); }, kVectorPlayWaitMs));
}

}  // namespace
