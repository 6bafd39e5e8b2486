// A game's timer: ticks every interval while enabled, on the owner window's step runner, so a
// tick never starts while another runs (even one waiting in a message box) and closing the
// window stops it. Interval 0 means stopped, as the games' timers expect.
//
//   m_tick = new games::GameTimer(this, 10);            // 10 ms, enabled
//   connect(m_tick, &games::GameTimer::tick, this, &jeux::onTick);
//   m_tick->setEnabled(false);                          // also from inside a tick
#pragma once

#include <QObject>

class QWidget;

namespace platform {
class StepRunner;
}

namespace games {

class GameTimer : public QObject {
    Q_OBJECT
public:
    explicit GameTimer(QWidget* owner, int intervalMs = 0, bool enabled = true);

    int interval() const { return m_interval; }
    void setInterval(int intervalMs);  // 0 or less: stopped
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Enabled with an interval above 0.
    bool isRunning() const { return m_enabled && m_interval > 0; }
    // A running timer counts its interval again from now (setting the same interval or
    // enabling it again does not); inside its own tick, where the count has just begun, nothing.
    void restart();
    bool inTick() const { return m_inTick; }

    // Runs one tick now, as the timer would (tests, single steps); false and nothing happens
    // when called from inside a tick.
    bool fire();

signals:
    void tick();

private:
    void update();
    bool step();

    platform::StepRunner* m_runner;
    int m_interval = 0;
    bool m_enabled = true;
    bool m_inTick = false;
};

}  // namespace games
