/*
 * The lander game's window. A 50 ms timer hands the held arrow keys to a Lander on each tick and
 * draws the ship, the flame, the fuel and the speed from its state. A landing or a crash stops
 * that timer and starts a 173 ms wait timer. When the wait ends, afterWait adds the points, stores
 * the score under "fusee"/"ls" and starts the next flight through depart. Space pauses or resumes
 * the flight; pressed during the wait, it makes the next flight start paused.
 */
#include "games/ui/fusee.h"

#include <cmath>

#include <QKeyEvent>
#include <QLabel>

#include "games/program_random.h"
#include "games/ui/best_score.h"
#include "games/ui/flight_pictures.h"
#include "games/ui/game_timer.h"
#include "games/ui/sprite.h"
#include "games/ui/sprite_pictures.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace games {

namespace {

constexpr int kFuseeWidthTwips = 12255, kFuseeHeightTwips = 8130;
// The delay between the end of a flight and afterWait, which starts the next one.
constexpr int kWaitMs = 173;  // 2E-6 day
constexpr platform::VbColour kPadColour = platform::vbRgb(128, 255, 255);

// Makes a white readout that starts at "0", 300 twips below the area's top and 1500 x 300 twips in
// size; the score, fuel and speed readouts differ only by their left edge.
QLabel* readout(QWidget* parent, const char* name, int left)
{
    auto* l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(QLatin1String(name));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    platform::setGeometryTwips(l, left, 60, 1500, 300);
    return l;
}

qint64 storedScore() { return score_from_text(shell::get_param(QStringLiteral("fusee"), QStringLiteral("ls"))); }

}  // namespace

fusee::fusee(platform::UniformSource* source, QWidget* parent)
    : shell::ToolWindow(QStringLiteral("fusee"), QStringLiteral("Rocket"), shell::FormFlag::NoPrepare | shell::FormFlag::Game,
                        parent),
      m_source(source ? source : &program_source())
{
    // The window is fixed at this size and the area fills it, so the area's scale width, read
    // again in each depart, stays the same.
    resize(platform::twipsToPixels(kFuseeWidthTwips), platform::twipsToPixels(kFuseeHeightTwips));
    setFixedSize(size());
    setFocusPolicy(Qt::StrongFocus);

    area = new platform::Canvas(this);
    area->setObjectName(QStringLiteral("area"));
    area->setBorder(false);
    area->setBackColour(0);
    area->setGeometry(rect());
    area->setFocusPolicy(Qt::NoFocus);

    imgShip = new Sprite(area);
    imgShip->setObjectName(QStringLiteral("imgShip"));
    imgShip->setSurface(ship_picture());
    imgRea = new Sprite(area);
    imgRea->setObjectName(QStringLiteral("imgRea"));
    imgRea->setSurface(flame_picture());
    imgRea->hide();
    imgExplod = new Sprite(area);
    imgExplod->setObjectName(QStringLiteral("imgExplod"));
    // The explosion is stretched to 49 x 31 pixels without keeping its aspect ratio.
    imgExplod->setSurface(explosion_picture(64).scaled(49, 31, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    imgExplod->hide();

    ls = readout(area, "ls", 1020);
    lc = readout(area, "lc", 3000);
    lv = readout(area, "lv", 4980);

    Timer1 = new GameTimer(this, 50, false);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    wait = new GameTimer(this, kWaitMs, false);
    wait->setObjectName(QStringLiteral("wait"));
    connect(Timer1, &GameTimer::tick, this, &fusee::tick);
    connect(wait, &GameTimer::tick, this, &fusee::afterWait);

    // The Lander gets the ship's size from the sprite, in the area's units, rounded to whole
    // units.
    game.width = static_cast<int>(std::lround(imgShip->widthUnits()));
    game.height = static_cast<int>(std::lround(imgShip->heightUnits()));
    // The pad's height is fixed; only its ends come from each flight's start.
    game.padY = 8100;

    // The stored total is restored and shown before the first flight begins.
    score = storedScore();
    ls->setText(QString::number(score));
    depart();
}

void fusee::showShip()
{
    imgShip->setLeftTop(game.left, game.top);
    if (game.flame) {
        // The flame hangs under the ship, 120 units in from its left edge and one unit below its
        // bottom.
        imgRea->setLeftTop(game.left + 120, game.top + game.height + 1);
        imgRea->show();
    } else {
        imgRea->hide();
    }
}

void fusee::showPad()
{
    platform::LineElement pad;
    pad.x1 = game.padX1;
    pad.x2 = game.padX2;
    pad.y1 = pad.y2 = game.padY;
    pad.colour = kPadColour;
    pad.widthPx = 5;
    // Replaces every line element on the area with the pad, so no older pad line remains.
    area->setLineElements({pad});
}

void fusee::depart()
{
    // Each flight reseeds the source, and a single draw from it picks the start given to
    // Lander::depart.
    m_source->reseed();
    game.areaWidth = static_cast<int>(std::lround(area->scaleWidth()));
    game.depart(m_source->draw());
    // Arrows held at the end of the last flight must not fire the engines of the new one; a key
    // still down presses itself again through its auto-repeat.
    keys.release(Qt::Key_Up);
    keys.release(Qt::Key_Right);
    keys.release(Qt::Key_Left);
    imgShip->show();
    showShip();
    // The tick restarts here, and afterWait pauses it again straight after if space was pressed
    // during the wait.
    Timer1->setEnabled(true);
    showPad();
    lv->setText(QStringLiteral("0"));
    lc->setText(QString::number(game.fuel));
}

void fusee::tick()
{
    const Lander::Outcome outcome = game.tick(keys.held(Qt::Key_Up), keys.held(Qt::Key_Left), keys.held(Qt::Key_Right));
    if (outcome == Lander::Outcome::Landed) {
        endFlight(+1);
        return;
    }
    if (outcome == Lander::Outcome::Crashed) {
        // Centres the explosion across the ship and lines up its bottom with the ship's bottom, so
        // a wider explosion reaches out equally on both sides.
        imgExplod->setLeftTop(game.left + (game.width - imgExplod->widthUnits()) / 2,
                              game.top + game.height - imgExplod->heightUnits());
        imgExplod->show();
        endFlight(-1);
        return;
    }
    showShip();
    lc->setText(QString::number(game.fuel));
    lv->setText(QString::number(game.speed));
    QPalette p = lv->palette();
    // The speed turns green while its size is below the landing limit and red from that limit
    // upward, whichever way the ship moves.
    p.setColor(QPalette::WindowText, std::abs(game.speed) < Lander::kLandingSpeed ? QColor(0, 255, 0) : QColor(255, 0, 0));
    lv->setPalette(p);
}

void fusee::endFlight(int points)
{
    // The flame goes away so the stopped ship or the explosion shows without it during the wait.
    game.flame = false;
    imgRea->hide();
    Timer1->setEnabled(false);
    m_points = points;
    m_waiting = true;
    // Clears any earlier pause request, so only a space pressed during this wait pauses the next
    // flight.
    m_pauseNext = false;
    wait->setEnabled(true);
}

void fusee::afterWait()
{
    wait->setEnabled(false);
    imgExplod->hide();
    score = add_points(score, m_points);
    ls->setText(QString::number(score));
    // Stores the total after every flight, so it survives a close of the window.
    shell::set_param(QStringLiteral("fusee"), QStringLiteral("ls"), QString::number(score));
    m_waiting = false;
    depart();
    if (m_pauseNext)
        Timer1->setEnabled(false);
}

void fusee::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        // Ignoring auto-repeat stops a held space from switching the pause on and off many times.
        if (event->isAutoRepeat())
            return;
        if (m_waiting)
            m_pauseNext = !m_pauseNext;
        else
            Timer1->setEnabled(!Timer1->isEnabled());
        return;
    }
    // A repeat re-asserts a held key (after a new flight cleared it); a release is never repeated.
    if (event->isAutoRepeat())
        keys.press(event->key());
    else
        keys.press(event);
}

void fusee::keyReleaseEvent(QKeyEvent* event) { keys.release(event); }

void fusee::changeEvent(QEvent* event)
{
    ToolWindow::changeEvent(event);
    // A key released while another window has the keyboard never reaches this one: nothing
    // stays held (a key still down re-asserts itself by its auto-repeat).
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        keys.clear();
}

void fusee::onUnload()
{
    // Both timers stop, so no tick or next flight runs after the window unloads.
    Timer1->setEnabled(false);
    wait->setEnabled(false);
}

}  // namespace games
