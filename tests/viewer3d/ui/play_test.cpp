// The 3-D viewers played as a user plays them: opened by name as the launcher and the other
// windows open them, an entry picked from each list with the keyboard, the draw button clicked,
// and the view's own timer left to turn the picture.
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/ui/gl_viewer.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/window_registry.h"
#include "gl_window_test.h"
#include "support/test_support.h"
#include "viewer3d/ui/register_windows.h"
#include "viewer3d/ui/vue_3d.h"

namespace {

// Long enough for any loaded machine: the view turns every 100 ms.
constexpr int kViewPlayWaitMs = 60000;

using ViewPlayTest = viewertest::GlWindowTest;

TEST_F(ViewPlayTest, EveryViewerTurnsItsDrawingOnItsOwnTimer)
{
    const struct {
        const char* name;
        bool maximised;  // as the window that opens it shows it
    } viewers[] = {{"famsurf", false}, {"csurf", false},      {"csurf0", false},
                   {"csurf1", false},  {"csurf2", false},     {"csurf3", false},
                   {"csurf4", true},   {"Quadriques", false}, {"cones", false}};
    for (const auto& v : viewers) {
        SCOPED_TRACE(v.name);
        auto* w = qobject_cast<viewer3d::vue_3d*>(shell::show_window(QString::fromLatin1(v.name), v.maximised));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // The first entry of every list, chosen with the arrow key; then the draw button.
        for (QComboBox* list : w->Picture1->findChildren<QComboBox*>()) {
            if (!list->isVisible())
                continue;
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            ASSERT_EQ(list->currentIndex(), 0);
        }
        if (w->Command1->isVisible())
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->rotation() > 0; }, kViewPlayWaitMs));
        EXPECT_GT(w->scene().vertexCount(), 0u);
        const double turned = w->rotation();
        const QImage seen = w->view->grabFramebuffer();
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->rotation() > turned; }, kViewPlayWaitMs));
        EXPECT_NE(w->view->grabFramebuffer(), seen);
        w->close();
    }
}

}  // namespace
