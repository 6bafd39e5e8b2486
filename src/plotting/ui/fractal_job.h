// One computation on a worker thread (which may use more threads of its own), watched from the
// event loop: progress as rows done, a stop request, and the end reported once the worker has
// been joined. Closing the owner's window stops the work and joins the worker.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include <QObject>

class QWidget;

namespace platform {
class StepRunner;
}

namespace plotting {

class FractalJob : public QObject {
    Q_OBJECT
public:
    // The work returns true when it ran to its end; it reads `stop` and counts rows in `done`.
    using Work = std::function<bool(const std::atomic<bool>& stop, std::atomic<int>& done)>;

    explicit FractalJob(QWidget* owner);
    ~FractalJob() override;

    bool start(Work work);  // false (nothing starts) while busy
    void requestStop() { m_stop = true; }
    void cancel();  // stop, join, no signal
    bool busy() const;
    int rowsDone() const { return m_done.load(); }

signals:
    void progress(int rowsDone);
    void finished(bool completed);

private:
    void join();

    platform::StepRunner* m_watch;
    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_done{0};
    std::atomic<bool> m_ended{false};
    bool m_completed = false;
};

}  // namespace plotting
