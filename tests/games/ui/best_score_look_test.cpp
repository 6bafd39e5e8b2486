// The best scores of the falling blocks and of the same-colour balls: their pale yellow reads on
// the label's background as drawn.
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "games/ui/balls.h"
#include "games/ui/blocs.h"
#include "games/ui/register_windows.h"
#include "shell/ui/window_registry.h"
#include "game_window_test.h"

namespace {

class BestScoreLook : public gametest::GameWindowTest {};

TEST_F(BestScoreLook, PaleYellowOnABackgroundItReadsOn)
{
    games::register_windows();
    const auto bestOf = [](const QString& name) -> QLabel* {
        QWidget* w = shell::show_window(name);
        if (auto* b = qobject_cast<games::blocs*>(w))
            return b->lhsc;
        if (auto* b = qobject_cast<games::balls*>(w))
            return b->hsc;
        return nullptr;
    };
    for (const char* name : {"blocs", "balls"}) {
        SCOPED_TRACE(name);
        QPointer<QLabel> best = bestOf(QString::fromLatin1(name));
        ASSERT_TRUE(best);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(best->window()));
        const QColor text = best->palette().color(QPalette::WindowText);
        EXPECT_EQ(text, QColor(255, 255, 192));
        const QColor back = best->grab().toImage().pixelColor(1, 1);  // as drawn
        EXPECT_GE(testsupport::contrast(text, back), 4.5) << back.name().toStdString();
        best->window()->close();
    }
}

}  // namespace
