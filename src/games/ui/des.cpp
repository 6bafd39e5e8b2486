#include "games/ui/des.h"

#include "games/program_random.h"
#include "games/ui/game_timer.h"
#include "platform/colours.h"
#include "platform/ui/qt_helpers.h"

namespace games {

namespace {
constexpr int kDieStepMs = 10;  // one step of the animation
}

des::des(QWidget* parent) : platform::Canvas(parent)
{
    setBorder(false);
    setAutoFillBackground(false);
    setBackColour(platform::fromQColor(palette().color(QPalette::Window)));
    resize(117, 117);  // 1755 twips
    m_timer1 = new GameTimer(this, kDieStepMs, false);
    m_timer2 = new GameTimer(this, 10, false);
    connect(m_timer1, &GameTimer::tick, this, &des::onTimer1);
    connect(m_timer2, &GameTimer::tick, this, &des::onTimer2);
    initialise();
}

void des::initialise()
{
    m_model.setSize(width() * platform::kTwipsPerPixel, height() * platform::kTwipsPerPixel);
    Randomize();
    m_model.initialise(program_draw());
    trace_de(m_model.redraw());
}

void des::resizeEvent(QResizeEvent* event)
{
    platform::Canvas::resizeEvent(event);
    // A new size draws a new colour and orientation; a roll in progress goes on.
    initialise();
}

void des::setColor(int color)
{
    m_model.Color = color;
}

void des::launch()
{
    Randomize();
    m_model.launch(program_draw());
    m_rollClock.start();
    m_timer1->setEnabled(true);
    if (m_model.rollTimeMs > 0) {
        m_timer2->setInterval(m_model.rollTimeMs);
        m_timer2->setEnabled(true);
        m_timer2->restart();  // a new roll's time counts from now, even when it is the same
    } else {
        m_timer2->setEnabled(false);
    }
}

void des::onTimer1()
{
    // The die turns by the clock, one step each 10 ms: the steps of ticks that came late (an
    // event loop held by a slow client or a busy machine) are made now. So a roll lasts its
    // time whatever holds the window.
    trace_de(m_model.tickUntil(m_rollClock.elapsed() / kDieStepMs));
    if (!m_model.rolling) {
        m_timer1->setEnabled(false);
        emit stopped(m_model.value);
    }
}

void des::onTimer2()
{
    m_model.rollTimeElapsed = true;
    m_timer2->setEnabled(false);
}

void des::trace_de(const DieFrame& frame)
{
    cls();
    setDrawWidth(2);
    setDrawStyle(platform::LineStyle::Solid);
    // A colour outside the palette leaves the edges undrawn.
    if (const auto colour = platform::qbColour(m_model.Color)) {
        for (const DieSegment& e : frame.edges)
            line(e.x1, e.y1, e.x2, e.y2, *colour);
    }
    std::vector<platform::ShapeElement> pips;
    for (const DiePip& p : frame.pips) {
        platform::ShapeElement pip;
        pip.kind = platform::ShapeElement::Oval;
        pip.left = p.left;
        pip.top = p.top;
        pip.width = p.width;
        pip.height = p.height;
        pip.fillStyle = platform::FillStyle::Solid;
        pip.fillColour = 0;
        pip.borderColour = 0;
        pips.push_back(pip);
    }
    setShapeElements(std::move(pips));
}

}  // namespace games
