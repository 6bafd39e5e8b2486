#include "platform/ui/step_runner.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "platform/ui/declared_inputs.h"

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

StepRunner::~StepRunner()
{
    m_timer.stop();
    // The window may be going too: only what the run holds outside it is let go.
    for (const auto& c : m_watched)
        disconnect(c);
    qApp->removeEventFilter(this);
}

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
    holdTheUser(true);
    return true;
}

void StepRunner::restart(std::function<bool()> step)
{
    if (!step)
        return;
    if (m_inStep) {
        // Pressed from inside a step (a message box it opened): the run ends here and the new
        // one starts once the step has returned.
        stop();
        QPointer<StepRunner> self(this);
        QTimer::singleShot(0, this, [self, step = std::move(step)]() mutable {
            if (self)
                self->restart(std::move(step));
        });
        return;
    }
    stop();
    start(std::move(step));
}

StepRunner* StepRunner::startedBy(std::initializer_list<QAbstractButton*> buttons)
{
    for (QAbstractButton* b : buttons)
        if (b && !starters().contains(b))
            m_starters << b;
    return this;
}

QList<QAbstractButton*> StepRunner::starters() const
{
    QList<QAbstractButton*> list;
    for (const auto& b : m_starters)
        if (b)
            list << b.data();
    return list;
}

void StepRunner::holdTheUser(bool on)
{
    if (!on) {
        for (const auto& c : m_watched)
            disconnect(c);
        m_watched.clear();
        qApp->removeEventFilter(this);
        if (m_cursorSet && m_window) {
            if (m_hadCursor)
                m_window->setCursor(m_cursor);
            else
                m_window->unsetCursor();
        }
        m_cursorSet = false;
        return;
    }
    if (!isLongWork() || !m_window)
        return;
    m_hadCursor = m_window->testAttribute(Qt::WA_SetCursor);
    if (m_hadCursor)
        m_cursor = m_window->cursor();
    m_window->setCursor(Qt::BusyCursor);
    m_cursorSet = true;
    qApp->installEventFilter(this);  // Escape, wherever the focus stands in the window
    // An edit of what the work reads ends it: its answers would no longer be those of the boxes.
    const QList<QAbstractButton*> buttons = starters();
    const auto edited = [this] {
        if (!m_inStep)
            stop();
    };
    for (InputDeclaration* d : declaredInputs(m_window)) {
        if (!buttons.contains(d->trigger()))
            continue;
        QWidget* c = d->control();
        if (auto* e = qobject_cast<QLineEdit*>(c))
            m_watched << connect(e, &QLineEdit::textChanged, this, edited);
        else if (auto* t = qobject_cast<QPlainTextEdit*>(c))
            m_watched << connect(t, &QPlainTextEdit::textChanged, this, edited);
        else if (auto* cb = qobject_cast<QComboBox*>(c))
            m_watched << connect(cb, &QComboBox::currentTextChanged, this, edited);
        else if (auto* sl = qobject_cast<QAbstractSlider*>(c))
            m_watched << connect(sl, &QAbstractSlider::valueChanged, this, edited);
        else if (auto* sp = qobject_cast<QAbstractSpinBox*>(c))
            m_watched << connect(sp, &QAbstractSpinBox::editingFinished, this, edited);
    }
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
    holdTheUser(false);
    if (!m_inStep)  // a step that stops its own run is still executing
        m_step = nullptr;
    emit finished(completed);
}

bool StepRunner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Close)
        stop();
    if (event->type() == QEvent::KeyPress && m_busy && isLongWork() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == m_window) {
            stop();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
