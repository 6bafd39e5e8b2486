// The crystal viewer played as a user plays it: opened by name as the launcher opens it, a form
// picked from the list's popup with the mouse, "Anim" clicked, and the window's own timer left
// to turn the drawing.
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "crystals/ui/desspi.h"
#include "crystals/ui/register_windows.h"
#include "platform/ui/canvas.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

// Long enough for any loaded machine: the drawing turns every 100 ms.
constexpr int kCrystalPlayWaitMs = 60000;

class CrystalPlayTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        crystals::register_windows();
    }
};

TEST_F(CrystalPlayTest, ChosenFormTurnsUnderAnim)
{
    auto* w = qobject_cast<crystals::desspi*>(shell::show_window(QStringLiteral("desspi")));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QImage empty = w->surface->image();
    w->formes->showPopup();
    QAbstractItemView* popup = w->formes->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
    const int cube = w->formes->findText(QStringLiteral("Cube"));
    ASSERT_GE(cube, 0);
    const QModelIndex item = popup->model()->index(cube, 0);
    popup->scrollTo(item);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(item).center());
    ASSERT_EQ(w->formes->currentText(), QStringLiteral("Cube"));
    const QImage still = w->surface->image();
    ASSERT_NE(still, empty);  // the cube is drawn
    QTest::mouseClick(w->Command1, Qt::LeftButton);  // "Anim"
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->surface->image() != still; }, kCrystalPlayWaitMs));
    const QImage turned = w->surface->image();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->surface->image() != turned; }, kCrystalPlayWaitMs));
    QTest::mouseClick(w->Command2, Qt::LeftButton);  // "Stop"
    EXPECT_FALSE(w->Timer1->isActive());
}

}  // namespace
