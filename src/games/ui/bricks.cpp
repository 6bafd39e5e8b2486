/*
 * Runs the brick-breaking window: the constructor builds a menu bar, a canvas field with a status
 * bar laid over its bottom edge and a speed bar, then turns the twip layout into the field units
 * of a BricksGame. Mouse moves steer the paddle, a left click launches the ball, and the `rally`
 * timer, enabled only while a rally runs, advances the game to the injected clock's time. Every
 * turn ends in afterTurns, which plays the sounds the game queued, offers its best score to the
 * stored record and repaints. The game must exist before load() is first called, which the
 * constructor's order ensures.
 */
#include "games/ui/bricks.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "games/program_random.h"
#include "games/ui/best_score.h"
#include "games/ui/game_timer.h"
#include "platform/ui/canvas.h"
#include "shell/ui/app_state.h"

namespace games {

namespace {

// The field is 16 bricks wide and 30 bricks high, so it measures 10,800 x 10,500 twips.
constexpr int kBrickWidth = 675, kBrickHeight = 350;  // twips
constexpr int kFieldWidth = 16 * kBrickWidth, kFieldHeight = 30 * kBrickHeight;
constexpr int kPaddleWidth = 1200, kPaddleHeight = 180;
constexpr int kBallSide = 195;
constexpr int kTickMs = 10;
constexpr double kDefaultSpeed = 150;

constexpr platform::VbColour kBricksBack = platform::vbRgb(10, 20, 48);
constexpr platform::VbColour kBallColour = 0x00C0FFFF;
constexpr platform::VbColour kRedBall = 0x000000FF;
// Brick 0's own picture, then the 20 pictures of the list.
constexpr platform::VbColour kBrickColours[BricksGame::kPictures + 1] = {
    platform::vbRgb(150, 150, 150), platform::vbRgb(220, 60, 60),   platform::vbRgb(230, 120, 40),
    platform::vbRgb(230, 190, 40),  platform::vbRgb(160, 210, 50),  platform::vbRgb(60, 180, 70),
    platform::vbRgb(40, 170, 150),  platform::vbRgb(40, 160, 220),  platform::vbRgb(50, 100, 220),
    platform::vbRgb(110, 80, 210),  platform::vbRgb(170, 70, 200),  platform::vbRgb(210, 70, 150),
    platform::vbRgb(240, 140, 140), platform::vbRgb(250, 200, 120), platform::vbRgb(200, 230, 120),
    platform::vbRgb(120, 220, 170), platform::vbRgb(120, 200, 240), platform::vbRgb(150, 150, 240),
    platform::vbRgb(200, 150, 230), platform::vbRgb(180, 120, 80),  platform::vbRgb(200, 200, 210),
};

// Halves each channel for a brick's border; for example (220, 60, 60) becomes (110, 30, 30).
platform::VbColour darker(platform::VbColour c)
{
    return platform::vbRgb(platform::vbRed(c) / 2, platform::vbGreen(c) / 2, platform::vbBlue(c) / 2);
}

// The timer is shared so that every copy of the returned function keeps it alive; nanoseconds
// divided by 1e6 give milliseconds with a fraction.
std::function<double()> steadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->nsecsElapsed() / 1e6; };
}

}  // namespace

bricks::bricks(std::function<double()> clockMs, QWidget* parent)
    : ToolWindow(QStringLiteral("bricks"), QStringLiteral("Bricks"), shell::FormFlag::NoPrepare | shell::FormFlag::Game,
                 parent),
      m_clock(clockMs ? std::move(clockMs) : steadyClock()),
      m_best(new BestScore(QStringLiteral("brick"), QStringLiteral("score")))
{
    menus = new QMenuBar(this);
    mnuNew = menus->addAction(QStringLiteral("Go !"));
    mnuNew->setObjectName(QStringLiteral("mnuNew"));
    mnuGameStop = menus->addAction(QStringLiteral("Pause"));
    mnuGameStop->setObjectName(QStringLiteral("mnuGameStop"));
    mnuGameQuit = menus->addAction(QStringLiteral("OFF"));
    mnuGameQuit->setObjectName(QStringLiteral("mnuGameQuit"));

    field = new platform::Canvas(this);
    field->setObjectName(QStringLiteral("field"));
    field->setBorder(false);
    field->setMouseTracking(true);
    field->setFixedSize(platform::twipsToPixels(kFieldWidth), platform::twipsToPixels(kFieldHeight));
    field->setBackColour(kBricksBack);
    field->setUserScale(0, 0, BricksGame::kField, BricksGame::kField);
    field->setFillStyle(platform::FillStyle::Solid);

    // The status bar is a child of the field rather than of the layout, so it covers the field's
    // bottom `barHeight` pixels; floorY below keeps the ball's floor above it.
    sb = new QStatusBar(field);
    sb->setObjectName(QStringLiteral("sb"));
    sb->setSizeGripEnabled(false);
    sb->setAutoFillBackground(true);
    for (auto*& panel : panels) {
        panel = new QLabel(sb);
        sb->addWidget(panel, 1);
    }
    hs = new QScrollBar(Qt::Horizontal, sb);
    hs->setObjectName(QStringLiteral("hs"));
    // The same range that load() clamps the stored speed to.
    hs->setRange(100, 1000);
    hs->setSingleStep(10);
    hs->setPageStep(100);
    hs->setFixedWidth(platform::twipsToPixels(2400));
    sb->addPermanentWidget(hs);
    const int barHeight = sb->sizeHint().height();
    sb->setGeometry(0, field->height() - barHeight, field->width(), barHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menus);
    layout->addWidget(field);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Sizes in field units, from the layout in twips.
    BricksGame::Geometry geo;
    // Field units per twip, along each axis.
    const double unitsX = BricksGame::kField / kFieldWidth, unitsY = BricksGame::kField / kFieldHeight;
    geo.brickWidth = kBrickWidth * unitsX;
    geo.brickHeight = kBrickHeight * unitsY;
    // The floor is the part of the field's height above the status bar, in field units.
    geo.floorY = BricksGame::kField * (field->height() - barHeight) / field->height();
    geo.paddleWidth = kPaddleWidth * unitsX;
    geo.paddleHeight = kPaddleHeight * unitsY;
    geo.ballWidth = kBallSide * unitsX;
    geo.ballHeight = kBallSide * unitsY;
    m_game = std::make_unique<BricksGame>(geo, program_draw(), [] { Randomize(); });

    // Ticks every kTickMs; launch, pause and rallyTick switch it on and off.
    rally = new GameTimer(this, kTickMs, false);

    connect(mnuNew, &QAction::triggered, this, &bricks::load);
    connect(mnuGameStop, &QAction::triggered, this, &bricks::pauseOrContinue);
    connect(mnuGameQuit, &QAction::triggered, this, &bricks::unload);
    connect(rally, &GameTimer::tick, this, &bricks::rallyTick);
    // Only the left button launches; other buttons do nothing here.
    connect(field, &platform::Canvas::mouseDown, this, [this](int button, int, double, double) {
        if (button == Qt::LeftButton)
            launch();
    });
    // While paused the paddle ignores the mouse.
    connect(field, &platform::Canvas::mouseMove, this, [this](int, int, double x, double) {
        if (m_paused)
            return;
        m_game->movePaddle(x);
        paintField();
    });
    // A speed change goes to the game at once and is stored under brick/maxdx, where the next load
    // reads it.
    connect(hs, &QScrollBar::valueChanged, this, [this](int speed) {
        m_game->setSpeed(speed);
        shell::set_param(QStringLiteral("brick"), QStringLiteral("maxdx"), speed);
    });

    // The first game is set up before the window is placed; the move keeps x and never goes above
    // the top of the screen.
    load();
    // Centred vertically.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(x(), std::max(0, (screen->availableGeometry().height() - sizeHint().height()) / 2));
}

bricks::~bricks() { delete m_best; }

void bricks::onUnload() { rally->setEnabled(false); }

// Stops any rally and reads the stored speed: a missing value (0) or a non-finite one gives 150,
// and 5000 is clamped to 1000.
void bricks::load()
{
    rally->setEnabled(false);
    setPaused(false);
    double speed = shell::get_param_num(QStringLiteral("brick"), QStringLiteral("maxdx"), 0);
    if (speed == 0 || !std::isfinite(speed))
        speed = kDefaultSpeed;
    // The ball runs at the speed the bar shows.
    speed = std::clamp(speed, double(hs->minimum()), double(hs->maximum()));
    m_game->ballSpeed = speed;
    {
        // The blocker keeps valueChanged from firing, so showing the speed neither calls setSpeed
        // nor writes the parameter again.
        const QSignalBlocker block(hs);
        hs->setValue(static_cast<int>(speed));
    }
    // The best score is handed to the game before newGame so that the game can compare against it.
    m_game->best = m_best->value();
    m_game->newGame();
    afterTurns();
}

void bricks::launch()
{
    // A false result leaves the timer off, and nothing starts.
    if (!m_game->launch())
        return;
    // The rally's time starts at the current clock reading; each later advanceTo is measured from
    // it.
    m_game->startRally(m_clock());
    rally->setEnabled(true);
}

void bricks::setPaused(bool paused)
{
    m_paused = paused;
    // This window is not translated: its menus keep their captions in every language.
    mnuGameStop->setText(paused ? QStringLiteral("Continue") : QStringLiteral("Pause"));
}

// playState 0 stops the game and 1 runs it; on continuing, the rally restarts from the current
// time before the timer comes back on.
void bricks::pauseOrContinue()
{
    if (!m_paused) {
        m_game->playState = 0;
        setPaused(true);
        rally->setEnabled(false);
    } else {
        m_game->playState = 1;
        setPaused(false);
        m_game->startRally(m_clock());
        rally->setEnabled(true);
    }
    afterTurns();
}

void bricks::rallyTick()
{
    m_game->advanceTo(m_clock());
    // Any state other than 1 stops the ticks until the next launch or continue.
    if (m_game->playState != 1)
        rally->setEnabled(false);
    afterTurns();
}

void bricks::afterTurns()
{
    // Sounds are played in the order the game queued them, then cleared so that each plays only
    // once.
    for (const std::string& sound : m_game->sounds)
        shell::play_sound(QString::fromStdString(sound));
    m_game->sounds.clear();
    m_best->offer(m_game->best);
    paintField();
}

void bricks::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 jumps to the next level and stops the rally; Shift+F11 adds a ball; any other
    // Shift key, and every key without Shift, goes to the base window.
    if (event->modifiers() & Qt::ShiftModifier) {
        if (event->key() == Qt::Key_F10) {
            m_game->nextLevel();
            rally->setEnabled(false);
        } else if (event->key() == Qt::Key_F11) {
            m_game->extraBall();
        } else {
            ToolWindow::keyPressEvent(event);
            return;
        }
        afterTurns();
        return;
    }
    ToolWindow::keyPressEvent(event);
}

void bricks::paintField()
{
    const BricksGame& g = *m_game;
    const auto& geo = g.geo;
    field->cls();
    for (const BricksGame::Brick& b : g.bricks) {
        if (!b.shown)
            continue;
        // Pictures outside 0..kPictures take the nearest end of the table.
        const platform::VbColour c = kBrickColours[std::clamp(b.picture, 0, BricksGame::kPictures)];
        // Each brick is a dark full rectangle with a lighter one inset to 4–96% of its width and
        // 8–88% of its height.
        field->box(b.left, b.top, b.left + geo.brickWidth, b.top + geo.brickHeight, darker(c), true);
        field->box(b.left + geo.brickWidth * 0.04, b.top + geo.brickHeight * 0.08, b.left + geo.brickWidth * 0.96,
                   b.top + geo.brickHeight * 0.88, c, true);
    }
    const double top = g.paddleTop();
    // The paddle body, then a lighter strip over its top 40%.
    field->box(g.paddleLeft, top, g.paddleLeft + g.paddleWidth, top + geo.paddleHeight, platform::vbRgb(90, 110, 150),
               true);
    field->box(g.paddleLeft, top, g.paddleLeft + g.paddleWidth, top + geo.paddleHeight * 0.4,
               platform::vbRgb(200, 215, 240), true);
    // Only the first two balls are drawn; ball 0 turns red while the game's `red` flag is set.
    for (int i = 0; i < 2; ++i) {
        const BricksGame::Ball& ball = g.balls[i];
        if (!ball.shown)
            continue;
        const platform::VbColour c = i == 0 && g.red ? kRedBall : kBallColour;
        field->setFillColour(c);
        // Centred in the ball's box; the radius comes from the width alone.
        field->circle(ball.x + geo.ballWidth / 2, ball.y + geo.ballHeight / 2, geo.ballWidth / 2, c);
    }
    panels[0]->setText(QStringLiteral("Balls %1").arg(g.ballsLeft));
    panels[1]->setText(QStringLiteral("Level %1").arg(g.level));
    panels[2]->setText(QStringLiteral("Score %1").arg(g.score));
    panels[3]->setText(QStringLiteral("Score Max %1").arg(m_best->value()));
}

}  // namespace games
