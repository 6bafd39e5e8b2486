// With every page of the calculator in place, the expanded main window shows each tool page
// whole: inside its top page, clear of the others and of the launcher.
#include <QWidget>

#include "calculator/ui/calendar_pages.h"
#include "calculator/ui/function_pages.h"
#include "calculator/ui/keypad_panel.h"
#include "calculator/ui/money_pages.h"
#include "calculator/ui/number_pages.h"
#include "calculator/ui/reference_pages.h"
#include "shell/ui/calculator.h"
#include "support/test_support.h"

namespace {

class MainWindowLayout : public testsupport::ProgramFolderTest {};

// Unites the rectangles, in page coordinates, of every descendant that is visible relative to the
// page, is not a window and is not a scroll bar. Returns a null rectangle when there is none.
QRect boundsOfControls(const QWidget* page)
{
    QRect r;
    for (const QWidget* w : page->findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(page) && !w->inherits("QScrollBar"))
            r |= QRect(w->mapTo(page, QPoint(0, 0)), w->size());
    return r;
}

TEST_F(MainWindowLayout, ToolPagesNeitherOverlapNorGetCut)
{
    calculator::register_main_window_parts();
    calculator::register_calendar_pages();
    calculator::register_money_pages();
    calculator::register_reference_pages();
    calculator::register_function_pages();
    calculator::register_solver_pages();
    auto* calc = new shell::Calculator;
    calc->show();
    calc->switch_size();
    ASSERT_TRUE(calc->expanded());
    // At 15 twips per pixel, 12050 × 8200 twips is about 803 × 547 pixels.
    EXPECT_GE(calc->width(), 803);  // at least 12050 x 8200 twips
    EXPECT_GE(calc->height(), 547);

    for (int top = 0; top < 4; ++top) {
        QWidget* topPage = calc->page(top);
        std::vector<QWidget*> tools;
        // A top page's tool pages are pages 5 to 31 whose parent is that top page.
        for (int n = 5; n < 32; ++n)
            if (calc->page(n)->parentWidget() == topPage)
                tools.push_back(calc->page(n));
        for (QWidget* a : tools) {
            SCOPED_TRACE(::testing::Message() << "page " << a->property("index").toInt());
            EXPECT_TRUE(topPage->rect().contains(a->geometry())) << "sticks out of its top page";
            const QRect controls = boundsOfControls(a);
            // A page with no visible controls passes.
            EXPECT_TRUE(controls.isNull() || QRect(QPoint(0, 0), a->size()).contains(controls))
                << "controls cut at the page edge";
            for (QWidget* b : tools) {
                const int ia = a->property("index").toInt(), ib = b->property("index").toInt();
                // Pairs that include page 28 or 31 are skipped here. The loop below checks tool
                // pages on page 2 against page 28 only.
                const bool launcher = ia == 28 || ia == 31 || ib == 28 || ib == 31;
                if (a != b && !launcher) {
                    EXPECT_FALSE(a->geometry().intersects(b->geometry())) << "overlaps page " << ib;
                }
            }
        }
    }
    // The launcher pages keep clear of the tool pages beside them.
    for (int n = 5; n < 32; ++n) {
        if (n != 28 && n != 31 && calc->page(n)->parentWidget() == calc->page(2)) {
            EXPECT_FALSE(calc->page(n)->geometry().intersects(calc->page(28)->geometry())) << n;
        }
    }
    delete calc;
}

}  // namespace
