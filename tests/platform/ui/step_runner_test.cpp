// Long work in timer steps: runs through the event loop, refuses a second start, stops on
// request and when its window closes, never re-enters a step, keeps its ticks when its interval
// is set again.
#include "platform/ui/step_runner.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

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

}  // namespace
