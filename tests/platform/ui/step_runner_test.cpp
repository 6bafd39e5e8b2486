// Long work in timer steps: runs through the event loop, refuses a second start, stops on
// request and when its window closes, never re-enters a step, keeps its ticks when its interval
// is set again. Long work a button starts restarts on a second press, shows the busy cursor,
// and stops on Escape and on an edit of what it reads.
#include "platform/ui/step_runner.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/inputs.h"
#include "platform/ui/declared_inputs.h"

namespace {

using platform::StepRunner;

TEST(StepRunner, RunsStepsThroughTheEventLoopWithProgress)
{
    QWidget window;
    StepRunner runner(&window);
    QSignalSpy finished(&runner, &StepRunner::finished);
    int done = 0;
    ASSERT_TRUE(runner.start([&] {
        ++done;
        runner.setProgress(done / 1000.0);
        return done < 1000;
    }));
    EXPECT_TRUE(runner.busy());
    EXPECT_EQ(done, 0);  // nothing runs before the event loop turns
    // A second start while busy is ignored.
    bool otherRan = false;
    EXPECT_FALSE(runner.start([&] { return otherRan = true, false; }));
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(done, 1000);
    EXPECT_FALSE(otherRan);
    EXPECT_FALSE(runner.busy());
    EXPECT_DOUBLE_EQ(runner.progress(), 1.0);
    EXPECT_EQ(finished.takeFirst().at(0).toBool(), true);
    // Idle again: a new run starts.
    EXPECT_TRUE(runner.start([] { return false; }));
    runner.runToEnd();
    EXPECT_FALSE(runner.busy());
}

TEST(StepRunner, StopEndsTheRunFromOutsideOrInsideAStep)
{
    QWidget window;
    StepRunner runner(&window);
    QSignalSpy finished(&runner, &StepRunner::finished);
    int steps = 0;
    runner.start([&] {
        ++steps;
        return true;  // endless on its own
    });
    QTest::qWait(30);
    EXPECT_GT(steps, 0);
    runner.stop();
    EXPECT_FALSE(runner.busy());
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.takeFirst().at(0).toBool(), false);
    const int after = steps;
    QTest::qWait(30);
    EXPECT_EQ(steps, after);

    runner.start([&] {
        runner.stop();
        return true;
    });
    runner.runToEnd();
    EXPECT_FALSE(runner.busy());
    EXPECT_EQ(finished.count(), 1);
}

TEST(StepRunner, ClosingTheWindowStopsTheRun)
{
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* child = new QWidget(window);
    QPointer<StepRunner> runner = new StepRunner(child);  // finds the top-level window
    window->show();
    int steps = 0;
    bool stoppedBeforeDeletion = false;
    QObject::connect(runner, &StepRunner::finished, [&](bool completed) { stoppedBeforeDeletion = !completed; });
    runner->start([&] {
        ++steps;
        return true;
    });
    QTest::qWait(20);
    window->close();
    EXPECT_TRUE(stoppedBeforeDeletion);
    const int after = steps;
    QTest::qWait(30);
    EXPECT_EQ(steps, after);
    EXPECT_TRUE(runner.isNull());  // deleted with its window
}

TEST(StepRunner, AStepThatWaitsInANestedLoopIsNotReentered)
{
    QWidget window;
    StepRunner runner(&window, 1);
    int depth = 0, deepest = 0, steps = 0;
    runner.start([&] {
        ++depth;
        deepest = std::max(deepest, depth);
        QTest::qWait(10);  // like a message box: the event loop runs inside the step
        --depth;
        return ++steps < 3;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !runner.busy(); }, 10000));
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(deepest, 1);
}

TEST(StepRunner, IntervalGivesOneStepPerTick)
{
    QWidget window;
    StepRunner runner(&window, 20);
    int steps = 0;
    runner.start([&] { return ++steps < 1000; });
    // One step per tick: a free run would reach its 1000 steps in one turn of the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps >= 2; }, 10000));
    runner.stop();
    EXPECT_LE(steps, 4);
}

// A window that sets its runner's interval at every tick of another, faster timer (as a game
// syncing its timers does) must not push the runner's next tick back each time.
TEST(StepRunner, SettingTheSameIntervalAgainKeepsTheTicksComing)
{
    QWidget window;
    StepRunner runner(&window, 100);
    int steps = 0;
    runner.start([&] { return ++steps < 1000; });
    QTimer sync;
    QObject::connect(&sync, &QTimer::timeout, &runner, [&] { runner.setInterval(100); });
    sync.start(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return steps >= 3; }, 60000));
    EXPECT_EQ(runner.interval(), 100);
}

// A window with one declared count, a button that sums to it in steps, and an answer box.
struct SummingWindow {
    QWidget window;
    QLineEdit* count = new QLineEdit(QStringLiteral("10"), &window);
    QLineEdit* other = new QLineEdit(&window);
    QLineEdit* sum = new QLineEdit(&window);
    QPushButton* go = new QPushButton(QStringLiteral("Go"), &window);
    StepRunner* runner = new StepRunner(&window);
    QList<bool> ends;
    long long total = 0;

    SummingWindow()
    {
        platform::declareInput(count, platform::InputRule::count())->computedBy(go);
        runner->startedBy({go});
        QObject::connect(runner, &StepRunner::finished, [this](bool completed) {
            ends << completed;
            if (!completed)
                sum->clear();  // a stopped sum shows no sum
        });
        QObject::connect(go, &QPushButton::clicked, [this] {
            sum->clear();
            const auto n = platform::readInput(count);
            if (!n)
                return;
            total = 0;
            runner->restart([this, n = static_cast<long long>(*n), k = 0LL]() mutable {
                total += ++k;
                if (k < n)
                    return true;
                sum->setText(QString::number(total));
                return false;
            });
        });
        window.show();
    }
};

TEST(StepRunner, ASecondPressStartsAgainFromTheBoxesAsTheyStand)
{
    SummingWindow w;
    w.count->setText(QStringLiteral("1000000000000"));
    w.go->click();
    ASSERT_TRUE(w.runner->busy());
    EXPECT_EQ(w.window.cursor().shape(), Qt::BusyCursor);
    QTest::qWait(30);
    // The edit of the count ends the run; the press starts the new one, which ends with its sum.
    w.count->setText(QStringLiteral("100"));
    EXPECT_FALSE(w.runner->busy());
    w.go->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.runner->busy(); }, 60000));
    EXPECT_EQ(w.sum->text(), QStringLiteral("5050"));
    EXPECT_EQ(w.ends, (QList<bool>{false, true}));
    EXPECT_NE(w.window.cursor().shape(), Qt::BusyCursor);

    // Pressed again while busy, with the same boxes: the run in progress gives way to a new one.
    w.count->setText(QStringLiteral("1000000000000"));
    w.go->click();
    QTest::qWait(30);
    w.go->click();
    EXPECT_TRUE(w.runner->busy());
    EXPECT_EQ(w.ends.size(), 3);
    EXPECT_FALSE(w.ends.last());
    w.runner->stop();
}

TEST(StepRunner, EscapeAnywhereInItsWindowStopsLongWorkOnly)
{
    SummingWindow w;
    w.count->setText(QStringLiteral("1000000000000"));
    w.go->click();
    ASSERT_TRUE(w.runner->busy());
    // Typing in a box the work does not read goes on beside it.
    QTest::keyClicks(w.other, QStringLiteral("abc"));
    EXPECT_TRUE(w.runner->busy());
    QTest::keyClick(w.other, Qt::Key_Escape);
    EXPECT_FALSE(w.runner->busy());
    EXPECT_TRUE(w.sum->text().isEmpty());
    EXPECT_EQ(w.window.cursor().shape(), Qt::ArrowCursor);

    // An animation (no button starts it) keeps running through Escape.
    StepRunner animation(&w.window, 5);
    animation.start([] { return true; });
    QTest::keyClick(w.other, Qt::Key_Escape);
    EXPECT_TRUE(animation.busy());
    animation.stop();
}

}  // namespace
