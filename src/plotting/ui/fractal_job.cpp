#include "plotting/ui/fractal_job.h"

#include <chrono>

#include <QWidget>

#include "platform/ui/step_runner.h"

namespace plotting {

FractalJob::FractalJob(QWidget* owner) : QObject(owner), m_watch(new platform::StepRunner(owner))
{
    // The watch ends when the worker has ended, or first when it is stopped (Escape, an edit,
    // the window closing): then the worker is told to stop and joined.
    connect(m_watch, &platform::StepRunner::finished, this, [this](bool watchedToEnd) {
        join();
        if (!m_silent)
            emit finished(watchedToEnd && m_completed);
    });
}

FractalJob::~FractalJob() { cancel(); }

FractalJob* FractalJob::startedBy(std::initializer_list<QAbstractButton*> buttons)
{
    m_watch->startedBy(buttons);
    return this;
}

bool FractalJob::busy() const { return m_worker.joinable(); }

void FractalJob::restart(Work work)
{
    stop();
    m_stop = false;
    m_done = 0;
    m_ended = false;
    m_completed = false;
    m_worker = std::thread([this, work = std::move(work)] {
        m_completed = work(m_stop, m_done);
        m_ended.store(true, std::memory_order_release);
    });
    // The watch is the run of the window's steps that lasts as long as the work: each step
    // reports the progress and waits a little for the worker, so the event loop gets its turn
    // between slices and the thread that watches does not spin.
    m_watch->restart([this] {
        emit progress(m_done.load());
        if (m_ended.load(std::memory_order_acquire))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return true;
    });
}

void FractalJob::join()
{
    if (!m_worker.joinable())
        return;
    if (!m_ended.load())
        m_stop = true;
    m_worker.join();
}

void FractalJob::stop()
{
    m_stop = true;
    join();
    if (m_watch->busy())
        m_watch->stop();
}

void FractalJob::cancel()
{
    m_silent = true;
    stop();
    m_silent = false;
}

}  // namespace plotting
