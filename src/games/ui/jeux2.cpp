/*
 * Runs the two-planet gravity game window: a canvas covering the whole window, a raised control
 * strip kept above it, two planet sprites and a satellite sprite on the canvas, and two timers.
 * restart lays everything out from the current scale and slider values and resets the TwoPlanets
 * state. A press, move and release on the canvas draws an aim line and then launches the
 * satellite. After that, Timer1's flightTick advances the game, moves the satellite, traces and
 * shows the score, and restarts when the tick asks for it. Timer2 redraws the star field on its
 * own. Sprite drags finish in the event filter, and the best score lives in a stored BestScore.
 */
#include "games/ui/jeux2.h"

#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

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

// Initial window size, converted to pixels in the constructor.
constexpr int kJeux2WidthTwips = 12000, kJeux2HeightTwips = 8000;
// Height of the control strip f1, which layoutFrame stretches to the full window width.
constexpr int kFrameHeightTwips = 555;
// Satellite size in scale units, used both to size the sprite and to find its centre in restart,
// press, release and drop.
constexpr double kJeux2SatWidth = 315, kJeux2SatHeight = 195;
constexpr double kJeux2ExplosionSide = 900;
constexpr platform::VbColour kTraceColour = platform::vbRgb(0, 255, 0);  // palette 10
constexpr platform::VbColour kJeux2AimColour = platform::vbRgb(255, 0, 0);

// Star colour from a star's palette index: 14 gives yellow and any other value gives white.
platform::VbColour paletteColour(int n) { return n == 14 ? platform::vbRgb(255, 255, 0) : platform::vbRgb(255, 255, 255); }

// Each call builds a new handle on the stored best score; restart reads it, showScore writes it
// and Command1 resets it.
BestScore bestScore() { return BestScore(QStringLiteral("init"), QStringLiteral("sat2")); }

// A square 420-twip picture button on the strip, at its top offset of 60 and at `left`.
QPushButton* pictureButton(QWidget* parent, const char* name, ButtonIcon icon, int left)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(button_icon(icon));
    platform::setGeometryTwips(b, left, 60, 420, 420);
    return b;
}

// A mass slider from 1 to 5; planetSide takes the square root of its value, so a planet's side
// runs from 600 to about 1342 scale units.
QSlider* massSlider(QWidget* parent, const char* name, int left, int value)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(1, 5);
    s->setPageStep(1);
    s->setValue(value);
    s->setTickPosition(QSlider::TicksBelow);
    platform::setGeometryTwips(s, left, 60, 1395, 420);
    return s;
}

// A sunken, centred score label that starts at "0".
QLabel* scoreLabel(QWidget* parent, const char* name, int left)
{
    auto* l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(QLatin1String(name));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    platform::setGeometryTwips(l, left, 60, 960, 420);
    return l;
}

}  // namespace

// With no source given, the program-wide random source is used.
jeux2::jeux2(platform::UniformSource* source, QWidget* parent)
    : shell::ToolWindow(QStringLiteral("jeux2"), QStringLiteral("Jeux sur la Gravitation"),
                        shell::FormFlag::KeepBorder | shell::FormFlag::Game, parent),
      m_source(source ? source : &program_source())
{
    // This resize runs before area and f1 exist, which is why resizeEvent checks them for null.
    resize(platform::twipsToPixels(kJeux2WidthTwips), platform::twipsToPixels(kJeux2HeightTwips));

    // The canvas fills the window, and the strip is laid over it; layoutFrame raises the strip so
    // it stays visible.
    area = new platform::Canvas(this);
    area->setObjectName(QStringLiteral("area"));
    area->setBorder(false);
    area->setBackColour(0);
    area->setGeometry(rect());

    f1 = new QFrame(this);
    f1->setObjectName(QStringLiteral("f1"));
    f1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f1->setAutoFillBackground(true);
    f1->setPalette(QApplication::palette());
    s1 = massSlider(f1, "s1", 480, 3);
    lblScore = scoreLabel(f1, "lblScore", 2640);
    lhsc = scoreLabel(f1, "lhsc", 3660);
    Command1 = pictureButton(f1, "Command1", ButtonIcon::ResetBest, 4680);
    platform::explainPicture(Command1, QStringLiteral("Remettre le meilleur score à zéro"));
    tr_ = new QCheckBox(QStringLiteral("Trace"), f1);
    tr_->setObjectName(QStringLiteral("tr"));
    platform::setGeometryTwips(tr_, 5340, 60, 1260, 420);
    Command5 = pictureButton(f1, "Command5", ButtonIcon::ZoomIn, 6720);
    platform::explainPicture(Command5, QStringLiteral("Zoom +"));
    Command3 = pictureButton(f1, "Command3", ButtonIcon::ZoomOut, 7140);
    platform::explainPicture(Command3, QStringLiteral("Zoom -"));
    Command2 = pictureButton(f1, "Command2", ButtonIcon::Restart, 7860);
    platform::explainPicture(Command2, QStringLiteral("Recommencer"));
    s2 = massSlider(f1, "s2", 8700, 2);
    Command4 = new QPushButton(QStringLiteral("OFF"), f1);
    Command4->setObjectName(QStringLiteral("Command4"));
    platform::setGeometryTwips(Command4, 10200, 60, 735, 420);

    for (int i = 0; i < 2; ++i) {
        auto* planet = new UserControl3(area);
        planet->setObjectName(QStringLiteral("pl"));
        planet->setProperty("index", i);
        planet->setPicture(planet_picture(i, 128));
        pl[static_cast<std::size_t>(i)] = planet;
    }
    sat1 = new UserControl3(area);
    sat1->setObjectName(QStringLiteral("sat1"));
    sat1->setPicture(satellite_picture());
    expl = new UserControl3(area);
    expl->setObjectName(QStringLiteral("expl"));
    expl->setPicture(explosion_picture(64));
    expl->hide();
    // Only the planets and the satellite can be dragged. mouseDown remembers the sprite, and the
    // filter installed here catches its release to drop it.
    for (UserControl3* s : {pl[0], pl[1], sat1}) {
        s->installEventFilter(this);
        s->setCursor(Qt::OpenHandCursor);
        connect(s, &Sprite::mouseDown, this, [this, s] {
            m_dragged = s;
            s->setCursor(Qt::ClosedHandCursor);
        });
    }

    // restart disables Timer1 and only release enables it, so the flight runs only after a launch;
    // Timer2 drives the stars.
    Timer1 = new GameTimer(this, 10, false);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new GameTimer(this, 20);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer1, &GameTimer::tick, this, &jeux2::flightTick);
    connect(Timer2, &GameTimer::tick, this, &jeux2::starTick);

    connect(area, &platform::Canvas::mouseDown, this, [this](int, int, double x, double y) { press(x, y); });
    connect(area, &platform::Canvas::mouseMove, this, [this](int, int, double x, double y) { move(x, y); });
    connect(area, &platform::Canvas::mouseUp, this, [this] { release(); });
    connect(Command2, &QPushButton::clicked, this, &jeux2::restart);
    // Both signals restart, so a new mass resizes and repositions the planets; one slider drag can
    // restart twice.
    for (QSlider* s : {s1, s2}) {
        connect(s, &QSlider::valueChanged, this, &jeux2::restart);
        connect(s, &QSlider::sliderReleased, this, &jeux2::restart);
    }
    // Zoom + multiplies the scale extent by 0.9, so fewer units span the window and each unit
    // takes more pixels; Zoom - does the opposite with 1.1.
    connect(Command5, &QPushButton::clicked, this, [this] { zoom(0.9); });
    connect(Command3, &QPushButton::clicked, this, [this] { zoom(1.1); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        best = 0;
        lhsc->setText(QStringLiteral("0"));
        bestScore().reset();
    });
    connect(Command4, &QPushButton::clicked, this, &jeux2::unload);

    // Pixel size remembered so resizeEvent can compare the old and new sizes.
    m_areaPixels = area->size();
    restart();
}

// Side is 600 times the square root of the mass; for example, a value of 3 gives about 1039 units.
double jeux2::planetSide(int i) const { return 600 * std::sqrt(double((i == 0 ? s1 : s2)->value())); }

void jeux2::layoutFrame()
{
    // The strip keeps a fixed twip height at any width; raise keeps it above the canvas and its
    // sprites.
    f1->setGeometry(0, 0, width(), platform::twipsToPixels(kFrameHeightTwips));
    f1->raise();
}

void jeux2::resizeEvent(QResizeEvent* event)
{
    shell::ToolWindow::resizeEvent(event);
    // Resize events can arrive during construction, before the canvas and strip are created.
    if (!area || !f1)
        return;
    // The user scale keeps its unit: a larger window shows more of it.
    const QSize old = m_areaPixels;
    const double sw = area->scaleWidth(), sh = area->scaleHeight();
    area->setGeometry(rect());
    m_areaPixels = area->size();
    // Scale grows with pixels: for example, a scale width of 12000 on 800 px becomes 15000 when
    // the window widens to 1000 px. This is done only for a user scale and a known old size, which
    // avoids dividing by zero.
    if (area->scaleMode() == platform::ScaleMode::User && old.width() > 0 && old.height() > 0)
        area->setUserScale(0, 0, sw * m_areaPixels.width() / old.width(), sh * m_areaPixels.height() / old.height());
    layoutFrame();
    // Lay the game out again for the new size (a window maximised after its first restart
    // would keep the planets in its old corner). A flight or an explosion goes on; its own
    // restart takes the new size.
    if (m_areaPixels != old && !game.inFlight && !expl->isVisibleTo(this))
        restart();
}

// Half sizes are floored, so a 315-wide sprite centred on x = 1000 gets a left of 843.
void jeux2::centreOn(UserControl3* sprite, double width, double height, double x, double y)
{
    sprite->setLeftTop(x - std::floor(width / 2), y - std::floor(height / 2));
}

void jeux2::restart()
{
    // Stops any flight before the layout changes under it.
    Timer1->setEnabled(false);
    area->cls();
    // Pins a user scale with origin (0,0) and the current extent; resizeEvent and zoom rely on the
    // User mode this sets.
    area->setUserScale(0, 0, area->scaleWidth(), area->scaleHeight());
    layoutFrame();
    const double sw = area->scaleWidth(), sh = area->scaleHeight();
    const double side0 = planetSide(0), side1 = planetSide(1);
    pl[0]->setSize(side0, side0);
    pl[1]->setSize(side1, side1);
    // These are the planets' top-left corners, not their centres, so each planet sits right of and
    // below its quarter-width or three-quarter-width point.
    pl[0]->setLeftTop(sw / 4, sh / 2);
    pl[1]->setLeftTop(sw * 3 / 4, sh / 2);
    // The best score is reloaded from storage on every restart.
    best = bestScore().value();
    lhsc->setText(QString::number(best));
    lblScore->setText(QStringLiteral("0"));
    game.reset();
    // The game receives the planet sides after reset.
    game.height1 = side0;
    game.height2 = side1;
    // Cleared on every restart, so the next activation restarts again; onActivated sets it after
    // its own restart.
    firstActivation = false;
    m_aim.visible = false;
    area->setLineElements({m_aim});
    sat1->setSize(kJeux2SatWidth, kJeux2SatHeight);
    // The satellite is centred on planet 0's right edge, at half its height.
    centreOn(sat1, kJeux2SatWidth, kJeux2SatHeight, pl[0]->left() + side0, pl[0]->top() + std::floor(side0 / 2));
    sat1->show();
    expl->setSize(kJeux2ExplosionSide, kJeux2ExplosionSide);
    // Stars are spread over the current extent with a fresh draw, so a zoom or resize refills the
    // visible area.
    stars.init(sw, sh, m_source->draw());
}

void jeux2::zoom(double factor)
{
    area->setUserScale(0, 0, area->scaleWidth() * factor, area->scaleHeight() * factor);
    restart();
}

void jeux2::showScore()
{
    lblScore->setText(QString::number(game.score));
    if (game.score > best) {
        best = game.score;
        bestScore().set(best);
        lhsc->setText(QString::number(best));
    }
}

void jeux2::flightTick()
{
    // Masses are read from the sliders on every tick.
    game.mass1 = s1->value();
    game.mass2 = s2->value();
    // The score label is touched only when the tick changed the score.
    const std::int64_t before = game.score;
    const TwoPlanets::Tick t = game.tick();
    // A restart request ends the tick before any move or crash handling, and the explosion is
    // hidden first.
    if (t.restart) {
        expl->hide();
        restart();
        return;
    }
    if (game.score != before)
        showScore();
    if (t.moved) {
        centreOn(sat1, kJeux2SatWidth, kJeux2SatHeight, game.p.x, game.p.y);
        // Trace points stay on the canvas until press or restart clears it with cls.
        if (tr_->isChecked())
            area->point(std::floor(game.p.x), std::floor(game.p.y), kTraceColour);
    }
    if (t.crashed) {
        // The explosion is centred on the crash point and raised above the planets.
        centreOn(expl, kJeux2ExplosionSide, kJeux2ExplosionSide, game.p.x, game.p.y);
        expl->show();
        expl->raise();
        shell::play_sound(QStringLiteral("HITFLOOR.WAV"));
    }
}

// Draws the four diagonal neighbours of the star's point, not the point itself.
void jeux2::drawStar(int i, platform::VbColour colour)
{
    const auto k = static_cast<std::size_t>(i);
    const int x = stars.x[k], y = stars.y[k];
    area->point(x - 1, y - 1, colour);
    area->point(x - 1, y + 1, colour);
    area->point(x + 1, y - 1, colour);
    area->point(x + 1, y + 1, colour);
}

// Each star is erased in colour 0, the canvas background set in the constructor, then moved and
// redrawn; one draw is shared by every star in a tick.
void jeux2::starTick()
{
    const double sw = area->scaleWidth(), sh = area->scaleHeight();
    const platform::UniformDraw draw = m_source->draw();
    for (int i = 0; i < StarField::kStars; ++i) {
        drawStar(i, 0);
        stars.move(i, sw, sh, draw);
        drawStar(i, paletteColour(stars.colour[static_cast<std::size_t>(i)]));
    }
}

// Centres are computed from the sprites' current positions, because the player may have dragged
// them.
void jeux2::refreshPlanetCentres()
{
    const double side0 = planetSide(0), side1 = planetSide(1);
    game.P1 = {pl[0]->left() + side0 / 2, pl[0]->top() + side0 / 2};
    game.P2 = {pl[1]->left() + side1 / 2, pl[1]->top() + side1 / 2};
}

void jeux2::press(double x, double y)
{
    if (game.inFlight)
        return;
    // A new aim wipes the previous trace.
    area->cls();
    // The aim starts at the satellite's exact centre, while release floors its own centre.
    m_aim.x1 = sat1->left() + kJeux2SatWidth / 2;
    m_aim.y1 = sat1->top() + kJeux2SatHeight / 2;
    m_aim.x2 = x;
    m_aim.y2 = y;
    m_aim.colour = kJeux2AimColour;
    m_aim.visible = true;
    area->setLineElements({m_aim});
    // The planets pull from where they are now, even when the mouse does not move before release.
    refreshPlanetCentres();
}

void jeux2::move(double x, double y)
{
    // Moves count only while the aim line is visible, that is, between a press and a release.
    if (!m_aim.visible || game.inFlight)
        return;
    m_aim.x2 = x;
    m_aim.y2 = y;
    area->setLineElements({m_aim});
    refreshPlanetCentres();
}

void jeux2::release()
{
    if (game.inFlight || !m_aim.visible)
        return;
    m_aim.visible = false;
    area->setLineElements({m_aim});
    const Vec2 centre{sat1->left() + std::floor(kJeux2SatWidth / 2), sat1->top() + std::floor(kJeux2SatHeight / 2)};
    // The launch uses the aim's start and end, the current scale width and the satellite's floored
    // centre.
    game.launch({m_aim.x1, m_aim.y1}, {m_aim.x2, m_aim.y2}, area->scaleWidth(), centre);
    Timer1->setInterval(10);
    Timer1->setEnabled(true);
    lblScore->setText(QStringLiteral("0"));
    expl->hide();
}

void jeux2::drop(UserControl3* sprite, QPointF canvasPixel)
{
    // Turns the release point into canvas scale units after removing the canvas border offset.
    const QPointF at = area->fromPixels(canvasPixel - area->contentsRect().topLeft());
    double w = kJeux2SatWidth, h = kJeux2SatHeight;
    if (sprite != sat1) {
        // Planets are square with their current side, so the drop centres them as the satellite is
        // centred.
        w = h = planetSide(sprite == pl[0] ? 0 : 1);
    }
    sprite->setLeftTop(std::floor(at.x() - w / 2), std::floor(at.y() - h / 2));
}

bool jeux2::eventFilter(QObject* watched, QEvent* event)
{
    // A release on the dragged sprite ends the drag and swallows the event.
    if (watched == m_dragged && event->type() == QEvent::MouseButtonRelease) {
        auto* sprite = m_dragged;
        m_dragged = nullptr;
        sprite->setCursor(Qt::OpenHandCursor);
        const auto* e = static_cast<QMouseEvent*>(event);
        // Only a drop on the window's own surface moves it (not outside, not on the frame).
        const QPointF at = sprite->mapTo(this, e->position());
        // The drop point must be inside the window and outside the strip; otherwise the sprite
        // stays where it was.
        if (rect().contains(at.toPoint()) && !f1->geometry().contains(at.toPoint()))
            drop(sprite, sprite->mapTo(area, e->position()));
        return true;
    }
    // Moves on the dragged sprite are swallowed until the release.
    if (watched == m_dragged && event->type() == QEvent::MouseMove)
        return true;
    return shell::ToolWindow::eventFilter(watched, event);
}

void jeux2::onActivated()
{
    // The random source is reseeded on every activation.
    m_source->reseed();
    if (!firstActivation) {
        restart();
        firstActivation = true;
    }
}

// Stops both timers so no tick runs after the window goes.
void jeux2::onUnload()
{
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
}

}  // namespace games
