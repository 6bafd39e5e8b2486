// Closing "Bricks" while a rally runs stops it cleanly (also built under AddressSanitizer).
#include <QAction>
#include <QPointer>
#include <QTest>

#include "games/ui/bricks.h"
#include "games/ui/game_timer.h"
#include "platform/ui/canvas.h"
#include "support/test_support.h"

namespace {

class BricksClose : public testsupport::ProgramFolderTest {};

TEST_F(BricksClose, ClosingDuringARallyStopsIt)
{
    for (bool byMenu : {true, false}) {
        QPointer<games::bricks> w = new games::bricks();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(w->field, Qt::LeftButton, {}, QPoint(300, 300));
        ASSERT_TRUE(w->rally->isEnabled());
        const double y = w->game().balls[0].y;
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->game().balls[0].y < y; }, 5000));
        if (byMenu)
            w->mnuGameQuit->trigger();
        else
            w->close();
        // The window goes at the next turn of the event loop; no tick comes after it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }, 5000));
        QTest::qWait(50);
    }
}

}  // namespace
