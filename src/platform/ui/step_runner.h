// Long work cut into timer-driven steps, so the window stays responsive.
//
// How to use it:
//   m_runner = new platform::StepRunner(this);           // owned by the window
//   connect(m_runner, &StepRunner::progressChanged, bar, ...);
//   connect(m_runner, &StepRunner::finished, this, [this](bool completed) { ... });
//   m_runner->start([this] {                 // ignored (false) while a run is busy
//       computeSomeMore();                   // a small piece of the work
//       m_runner->setProgress(done / total); // 0..1, optional
//       return done < total;                 // true: call me again
//   });
//   "Stop" buttons call m_runner->stop().
// Long work a button starts (a sum, a picture, a search) is declared with startedBy(button) and
// started with restart(): pressing the button again stops the run and starts it again from the
// boxes as they now stand. While such a run is busy its window shows the busy cursor, Escape in
// the window stops it, and an edit of a declared input that the button computes from stops it
// too, so the answers shown are never those of a text no longer shown; finished(false) tells the
// window to empty (or mark as partial) what the run had shown.
// Each timer tick calls the step again and again for a short slice of time (or once when an
// interval is set, for animations and pauses). A step never runs inside another one, even when
// it opens a message box. Closing the owner's window stops the run before anything else.
#pragma once

#include <functional>

#include <QCursor>
#include <QElapsedTimer>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractButton;
class QWidget;

namespace platform {

class StepRunner : public QObject {
    Q_OBJECT
public:
    // intervalMs 0: as fast as the event loop allows, several steps per tick; above 0: one
    // step per tick, every intervalMs milliseconds.
    explicit StepRunner(QWidget* owner, int intervalMs = 0);
    ~StepRunner() override;

    void setInterval(int intervalMs);
    int interval() const { return m_interval; }

    // Starts a run; false (and nothing happens) while one is busy.
    bool start(std::function<bool()> step);
    // Starts a run, stopping the one in progress first (finished(false)): the work of a button
    // pressed again.
    void restart(std::function<bool()> step);

    // The buttons that start this long work. Their runs show the busy cursor, stop on Escape
    // and on an edit of the declared inputs they compute from.
    StepRunner* startedBy(std::initializer_list<QAbstractButton*> buttons);
    QList<QAbstractButton*> starters() const;
    bool isLongWork() const { return !m_starters.isEmpty(); }
    // Ends the run at once (finished(false)); nothing when idle.
    void stop();
    bool busy() const { return m_busy; }

    double progress() const { return m_progress; }
    void setProgress(double fraction);

    // Runs every remaining step now, without the event loop (tests, batch use).
    void runToEnd();

signals:
    void progressChanged(double fraction);
    // completed: the step said it was done; false when stopped.
    void finished(bool completed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    void end(bool completed);
    void holdTheUser(bool on);

    QTimer m_timer;
    QWidget* m_window;
    std::function<bool()> m_step;
    int m_interval;
    bool m_busy = false;
    bool m_inStep = false;
    double m_progress = 0;
    QList<QPointer<QAbstractButton>> m_starters;
    QList<QMetaObject::Connection> m_watched;  // edits that stop a long run
    QCursor m_cursor;
    bool m_cursorSet = false;
    bool m_hadCursor = false;
};

}  // namespace platform
