/*
 * Builds the Ballistic 3D window on a canvas and drives `game` from four timers. Timer1 changes
 * the drift at an interval that changeDrift returns, and tsat moves the target every 100 ms. A
 * click on the area or on the target starts a shot; flight then advances the shell every 10 ms
 * until it lands, and tmr runs the two steps of the impact. The first step shows the explosion and
 * plays a sound, and the next one clears it and shows the new state. Each random value comes after
 * a reseed of m_source, and hits and shots persist under the "ballistic" parameter section, read
 * by load and written on unload.
 */
#include "games/ui/ballistic.h"

#include <cmath>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "games/program_random.h"
#include "games/ui/flight_pictures.h"
#include "games/ui/game_timer.h"
#include "games/ui/sprite.h"
#include "games/ui/sprite_pictures.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace games {

namespace {

// Window size in twips; the wind dial is a square of kDialSide twips at kDialLeft, kDialTop.
constexpr int kWidthTwips = 10515, kHeightTwips = 7995;
constexpr double kDialLeft = 60, kDialTop = 420, kDialSide = 1005;
constexpr double kExplosionSide = 195;
using platform::kWhite;
constexpr platform::VbColour kShellColour = platform::vbRgb(255, 255, 192);

const QString kSection = QStringLiteral("ballistic");

}  // namespace

ballistic::ballistic(platform::UniformSource* source, QWidget* parent)
    : shell::ToolWindow(QStringLiteral("ballistic"), QStringLiteral("Ballistic 3D"), shell::FormFlag::Game, parent),
      m_source(source ? source : &program_source())
{
    resize(platform::twipsToPixels(kWidthTwips), platform::twipsToPixels(kHeightTwips));

    area = new platform::Canvas(this);
    area->setObjectName(QStringLiteral("area"));
    area->setBorder(false);
    area->setBackColour(0);
    area->setGeometry(rect());
    // The game's area takes the canvas's scale size, so click and shell coordinates match the
    // canvas.
    game.areaWidth = area->scaleWidth();
    game.areaHeight = area->scaleHeight();
    game.dialWidth = kDialSide;

    sat = new Sprite(area);
    sat->setObjectName(QStringLiteral("sat"));
    ex = new Sprite(area);
    ex->setObjectName(QStringLiteral("ex"));
    ex->setSurface(explosion_picture(platform::twipsToPixels(kExplosionSide)));
    ex->hide();

    Label1 = new QLabel(QStringLiteral("Wind"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);
    platform::setGeometryTwips(Label1, 60, 120, 1005, 285);

    sc = new QLineEdit(this);
    sc->setObjectName(QStringLiteral("sc"));
    sc->setReadOnly(true);
    sc->setFocusPolicy(Qt::NoFocus);
    sc->setAlignment(Qt::AlignCenter);
    platform::setGeometryTwips(sc, 7740, 120, 855, 375);
    Command1 = new QPushButton(QStringLiteral("CLS"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    platform::setGeometryTwips(Command1, 8640, 120, 555, 375);
    Command6 = new QPushButton(this);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setIcon(button_icon(ButtonIcon::NewTarget));
    platform::explainPicture(Command6, QStringLiteral("Nouvelle cible"));
    platform::setGeometryTwips(Command6, 9240, 120, 555, 375);
    Command2 = new QPushButton(QStringLiteral("OFF"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    platform::setGeometryTwips(Command2, 9840, 120, 615, 375);
    d = new QScrollBar(Qt::Horizontal, this);
    d->setObjectName(QStringLiteral("d"));
    // The distance slider runs from 10 to 100; each change is written straight into game.distance.
    d->setRange(10, 100);
    d->setValue(10);
    platform::setGeometryTwips(d, 9120, 840, 1155, 255);

    // Timer1 first fires after 5000 ms; afterwards its interval is whatever changeDrift returns.
    Timer1 = new GameTimer(this, 5000);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    tsat = new GameTimer(this, 100);
    tsat->setObjectName(QStringLiteral("tsat"));
    // tmr has no interval until flightTick sets 1000 ms before enabling it.
    tmr = new GameTimer(this, 0);
    tmr->setObjectName(QStringLiteral("tmr"));
    // flight starts disabled; shoot enables it and flightTick disables it on landing.
    flight = new GameTimer(this, 10, false);
    flight->setObjectName(QStringLiteral("flight"));

    connect(Timer1, &GameTimer::tick, this, [this] {
        m_source->reseed();
        Timer1->setInterval(game.changeDrift(m_source->draw()));
    });
    connect(tsat, &GameTimer::tick, this, [this] {
        game.moveTarget();
        sat->setLeftTop(game.targetLeft, game.targetTop);
    });
    connect(tmr, &GameTimer::tick, this, &ballistic::impactStep);
    connect(flight, &GameTimer::tick, this, &ballistic::flightTick);
    connect(area, &platform::Canvas::mouseDown, this, [this](int, int, double x, double y) { shoot(x, y); });
    connect(sat, &Sprite::mouseDown, this,
            [this](int, int, double x, double y) { shoot(x + sat->left(), y + sat->top()); });
    connect(d, &QScrollBar::valueChanged, this, [this](int v) { game.distance = v; });
    // The buttons wait while a shot runs.
    connect(Command6, &QPushButton::clicked, this, [this] {
        if (game.shotRunning)
            return;
        game.newTargetWanted = true;
        new_target();
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (game.shotRunning)
            return;
        // Both stored counts are zeroed and then read back through load, which also picks a new
        // target and refreshes the rate.
        shell::set_param(kSection, QStringLiteral("hs"), QStringLiteral("0"));
        shell::set_param(kSection, QStringLiteral("hn"), QStringLiteral("0"));
        load();
    });
    connect(Command2, &QPushButton::clicked, this, &ballistic::unload);

    // Draws the dial square with the shell hidden before any shot.
    showShell(false);
    load();
}

void ballistic::load()
{
    game.hits = shell::get_param_num(kSection, QStringLiteral("hs"), 0);
    game.shots = shell::get_param_num(kSection, QStringLiteral("hn"), 0);
    // The flag is set before new_target, as the new-target button does.
    game.newTargetWanted = true;
    new_target();
}

void ballistic::showWind()
{
    // The needle starts at the dial centre, with the sine on x and the cosine on y: direction 0
    // and strength s end it at (cx, cy + s).
    const double cx = kDialLeft + kDialSide / 2, cy = kDialTop + kDialSide / 2;
    platform::LineElement lw;
    lw.x1 = cx;
    lw.y1 = cy;
    lw.x2 = cx + game.windStrength * std::sin(game.windDirection);
    lw.y2 = cy + game.windStrength * std::cos(game.windDirection);
    lw.colour = kWhite;
    area->setLineElements({lw});
}

void ballistic::showShell(bool visible)
{
    // The dial square is passed together with the shell circle on every call, hidden shell or not.
    platform::ShapeElement sw;
    sw.kind = platform::ShapeElement::Square;
    sw.left = kDialLeft;
    sw.top = kDialTop;
    sw.width = sw.height = kDialSide;
    sw.borderColour = kWhite;
    platform::ShapeElement b;
    b.kind = platform::ShapeElement::Circle;
    // left and top are the shell's centre minus half its size, so the circle is centred on shellX,
    // shellY.
    b.left = game.shellX - game.shellSize / 2;
    b.top = game.shellY - game.shellSize / 2;
    b.width = b.height = game.shellSize;
    b.fillStyle = platform::FillStyle::Solid;
    b.fillColour = kShellColour;
    b.borderColour = kShellColour;
    b.visible = visible;
    area->setShapeElements({sw, b});
}

void ballistic::showTarget()
{
    // At least one pixel; the picture is scaled again only when the side in pixels changes.
    const int side = std::max(platform::twipsToPixels(game.targetSize), 1);
    if (sat->surface().width() != side)
        sat->setSurface(probe_picture().scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    sat->setLeftTop(game.targetLeft, game.targetTop);
    sat->setVisible(game.targetShown);
}

void ballistic::new_target()
{
    m_source->reseed();
    game.newTarget(m_source->draw());
    showState();
}

void ballistic::showState()
{
    d->setValue(game.distance);
    showWind();
    showTarget();
    sc->setText(QStringLiteral("%1 %").arg(game.hitRate()));
}

void ballistic::shoot(double x, double y)
{
    // When game.shoot refuses the shot nothing changes on screen.
    if (!game.shoot(x, y))
        return;
    setCursor(Qt::WaitCursor);
    showShell(true);
    flight->setEnabled(true);
}

void ballistic::flightTick()
{
    // Each 10 ms tick runs kStepsPerTick steps of flight; fly returns true once the shell has
    // landed.
    const bool landed = game.fly(kStepsPerTick);
    showShell(true);
    if (!landed)
        return;
    flight->setEnabled(false);
    unsetCursor();
    // The first impact step runs at once, and tmr runs the next step 1000 ms later.
    tmr->setInterval(1000);
    tmr->setEnabled(true);
    impactStep();
}

void ballistic::impactStep()
{
    // While explosionShown is false the call shows the explosion and returns; a call after the
    // game reports it shown hides it and ends the impact.
    if (!game.explosionShown) {
        const bool hit = game.impact();
        // The explosion is centred on where the shell landed.
        ex->setLeftTop(game.shellX - kExplosionSide / 2, game.shellY - kExplosionSide / 2);
        ex->show();
        ex->raise();
        if (hit) {
            sat->hide();
            shell::play_sound(QStringLiteral("HITFLOOR.WAV"));
        } else {
            shell::play_sound(QStringLiteral("BOING.WAV"));
        }
        return;
    }
    ex->hide();
    showShell(false);
    // tmr stays off until the next landing starts it again.
    tmr->setEnabled(false);
    m_source->reseed();
    game.clearImpact(m_source->draw());
    showState();
}

void ballistic::onUnload()
{
    // All four timers stop before the counts are saved, so none fires after unload.
    for (GameTimer* t : {Timer1, tsat, tmr, flight})
        t->setEnabled(false);
    // The saved counts are what load reads when the window opens again.
    shell::set_param(kSection, QStringLiteral("hs"), platform::fmt(game.hits));
    shell::set_param(kSection, QStringLiteral("hn"), platform::fmt(game.shots));
}

}  // namespace games
