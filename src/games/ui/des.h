// The rolling die control: a wire-frame die with black pips on its own canvas. launch() rolls
// it on its timers; when it comes to rest, `value` holds its pips and stopped() is emitted.
#pragma once

#include <QElapsedTimer>

#include "games/die_model.h"
#include "platform/ui/canvas.h"

namespace games {

class GameTimer;

class des : public platform::Canvas {
    Q_OBJECT
public:
    explicit des(QWidget* parent = nullptr);

    void launch();
    int value() const { return m_model.value; }
    bool rolling() const { return m_model.rolling; }
    int za1() const { return static_cast<int>(m_model.za1); }
    int za2() const { return static_cast<int>(m_model.za2); }
    int za3() const { return static_cast<int>(m_model.za3); }
    void setColor(int color);
    void cvt(double x, double y, double z, double& xx, double& yy) const { m_model.cvt(x, y, z, xx, yy); }

    // Tests: the model, the timers, and a stepped roll.
    DieModel& model() { return m_model; }
    // 10 ms steps of the animation since the last launch.
    long steps() const { return m_model.ticks; }
    GameTimer* Timer1() const { return m_timer1; }
    GameTimer* Timer2() const { return m_timer2; }

signals:
    void stopped(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initialise();
    void trace_de(const DieFrame& frame);
    void onTimer1();
    void onTimer2();

    DieModel m_model;
    GameTimer* m_timer1;
    GameTimer* m_timer2;
    QElapsedTimer m_rollClock;  // since the launch
};

}  // namespace games
