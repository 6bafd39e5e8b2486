// One computation on a worker thread (which may use more threads of its own), watched from the
// event loop: progress as rows done, a stop request, and the end reported once the worker has
// been joined. The watch is the window's long work: declared with the buttons that start it, it
// shows the busy cursor, and Escape, an edit of what those buttons compute from, or closing the
// window stops the worker too.
#pragma once

#include <atomic>
#include <functional>
#include <initializer_list>
#include <thread>

#include <QObject>

class QAbstractButton;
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

    FractalJob* startedBy(std::initializer_list<QAbstractButton*> buttons);
    // Starts the work, stopping the one in progress first (finished(false) for it).
    void restart(Work work);
    void requestStop() { m_stop = true; }  // the worker ends at its next check
    void stop();    // ends the run now, the worker joined: finished(false); nothing when idle
    void cancel();  // the same without the signal (the window is going)
    bool busy() const;
    int rowsDone() const { return m_done.load(); }
    platform::StepRunner* watch() const { return m_watch; }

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
    bool m_silent = false;
};

}  // namespace plotting
