#include "platform/ui/step_runner.h"

#include <algorithm>

#include <QEvent>
#include <QWidget>

namespace platform {

namespace {
constexpr int kSliceMs = 15;  // work per tick before the event loop gets its turn
}

StepRunner::StepRunner(QWidget* owner, int intervalMs)
    : QObject(owner), m_window(owner ? owner->window() : nullptr), m_interval(std::max(intervalMs, 0))
{
    m_timer.setInterval(m_interval);
    connect(&m_timer, &QTimer::timeout, this, &StepRunner::tick);
    if (m_window)
        m_window->installEventFilter(this);
}

StepRunner::~StepRunner() { m_timer.stop(); }

void StepRunner::setInterval(int intervalMs)
{
    // QTimer::setInterval restarts a running timer: setting the same interval again, as a
    // window does each time it syncs its timers, must not push the next tick back.
    intervalMs = std::max(intervalMs, 0);
    if (intervalMs == m_interval)
        return;
    m_interval = intervalMs;
    m_timer.setInterval(m_interval);
}

bool StepRunner::start(std::function<bool()> step)
{
    if (m_busy || m_inStep || !step)
        return false;
    m_step = std::move(step);
    m_busy = true;
    m_progress = 0;
    m_timer.start();
    return true;
}

void StepRunner::stop()
{
    if (m_busy)
        end(false);
}

void StepRunner::setProgress(double fraction)
{
    m_progress = std::clamp(fraction, 0.0, 1.0);
    emit progressChanged(m_progress);
}

void StepRunner::tick()
{
    if (m_inStep || !m_busy)
        return;
    QElapsedTimer slice;
    slice.start();
    do {
        m_inStep = true;
        const bool more = m_step();
        m_inStep = false;
        if (!m_busy) {  // stopped from inside the step
            m_step = nullptr;
            return;
        }
        if (!more) {
            end(true);
            return;
        }
    } while (m_interval == 0 && slice.elapsed() < kSliceMs);
}

void StepRunner::runToEnd()
{
    while (m_busy && !m_inStep)
        tick();
}

void StepRunner::end(bool completed)
{
    m_timer.stop();
    m_busy = false;
    if (!m_inStep)  // a step that stops its own run is still executing
        m_step = nullptr;
    emit finished(completed);
}

bool StepRunner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Close)
        stop();
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
