/*
 * Turns a StepRunner into a game timer's tick signal. update starts the runner with step whenever
 * the timer is running and the runner is idle, and stops it otherwise. step emits one tick through
 * fire and keeps the run going only while the timer still runs. m_inTick is set around each emit,
 * which keeps fire from nesting and keeps update and restart from stopping the runner inside its
 * own step.
 */
#include "games/ui/game_timer.h"

#include <algorithm>

#include <QWidget>

#include "platform/ui/step_runner.h"

namespace games {

GameTimer::GameTimer(QWidget* owner, int intervalMs, bool enabled)
    : QObject(owner), m_runner(new platform::StepRunner(owner, 1)), m_interval(std::max(intervalMs, 0)),
      m_enabled(enabled)
{
    m_runner->setParent(this);  // the runner's step refers to this timer
    update();
}

void GameTimer::setInterval(int intervalMs)
{
    m_interval = std::max(intervalMs, 0);
    update();
}

void GameTimer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    update();
}

void GameTimer::restart()
{
    if (!isRunning() || m_inTick)
        return;
    m_runner->stop();
    update();
}

void GameTimer::update()
{
    if (!isRunning()) {
        // Inside a tick the step itself ends the run when it returns.
        if (!m_inTick)
            m_runner->stop();
        return;
    }
    m_runner->setInterval(m_interval);
    if (!m_runner->busy())
        m_runner->start([this] { return step(); });
}

bool GameTimer::step()
{
    if (!isRunning())
        return false;
    fire();
    // Returning false ends the run, so a tick that disables the timer or sets its interval to 0
    // stops it here.
    return isRunning();
}

bool GameTimer::fire()
{
    if (m_inTick)
        return false;
    m_inTick = true;
    emit tick();
    m_inTick = false;
    return true;
}

}  // namespace games
