/*
 * Hosts a ChainShooter game on a canvas that fills the window. Every canvas mouse event and every
 * tick of the two timers changes the game and is followed by sync. sync brings the sprites, the
 * hole, the aiming line, the score labels and the shot timer in line with the game. ib[0] is the
 * shooter's ball and ib[i] shows chain[i - 1]: sprites are added as the chain grows and only
 * hidden when it shrinks. Timer1 moves the chain every 50 ms, while sync gives Timer2 10 ms only
 * while a shot flies. Any resize starts a new game sized to the window.
 */
#include "games/ui/balls1.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "games/program_random.h"
#include "games/ui/best_score.h"
#include "games/ui/game_timer.h"
#include "games/ui/new_game_icon.h"
#include "games/ui/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace games {

namespace {

// The window's size in twips, turned into pixels in the constructor.
constexpr int kDesignWidth = 9795, kDesignHeight = 8235;
constexpr int kChainMs = 50, kShotMs = 10;
constexpr platform::VbColour kBack = 0x00404000;
constexpr platform::VbColour kAimColour = 0x00C0FFFF;

// Each score label starts at "0" and fills its own background so it reads over the canvas.
QLabel* scoreLabel(const char* name, int left, QWidget* parent)
{
    auto* l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, QColor(0, 40, 40));
    pal.setColor(QPalette::WindowText, QColor(230, 240, 200));
    l->setPalette(pal);
    platform::setGeometryTwips(l, left, 60, 1215, 285);
    return l;
}

bille_c* ball(QWidget* host, int colour)
{
    auto* b = new bille_c(host, colour);
    b->setAttribute(Qt::WA_TransparentForMouseEvents);  // the window aims and fires
    return b;
}

}  // namespace

// The game is built from a program draw; m_best is owned by the window and deleted in the
// destructor.
balls1::balls1(QWidget* parent)
    : ToolWindow(QStringLiteral("balls1"), QStringLiteral("Balls !"), shell::FormFlag::NoPrepare | shell::FormFlag::Game,
                 parent),
      m_game(program_draw()), m_best(new BestScore(QStringLiteral("init"), QStringLiteral("balls1")))
{
    resize(platform::twipsToPixels(kDesignWidth), platform::twipsToPixels(kDesignHeight));
    field = new platform::Canvas(this);
    field->setObjectName(QStringLiteral("field"));
    field->setBorder(false);
    field->setMouseTracking(true);
    field->setBackColour(kBack);
    // The canvas covers the whole window; the labels and buttons are created after it, so they lie
    // above it.
    field->setGeometry(rect());

    sc = scoreLabel("sc", 5940, this);
    hsc = scoreLabel("hsc", 7320, this);
    Command6 = new QPushButton(this);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setIcon(new_game_icon());
    // The window is not prepared (nor translated) on activation: its tooltip is translated here.
    platform::explainPicture(Command6, shell::traduit(QStringLiteral("Nouvelle partie")));
    platform::setGeometryTwips(Command6, 8640, 45, 480, 330);
    Command2 = new QPushButton(QStringLiteral("OFF"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    platform::setGeometryTwips(Command2, 9240, 45, 555, 330);

    // The shooter's sprite is created first so it is always ib[0]; sync adds the chain's.
    ib.push_back(ball(field, 0));

    Timer1 = new GameTimer(this, kChainMs);
    // Created with a 0 interval; sync sets it once a shot flies.
    Timer2 = new GameTimer(this, 0);

    connect(Command6, &QPushButton::clicked, this, &balls1::init_jeu);
    connect(Command2, &QPushButton::clicked, this, &balls1::unload);
    connect(Timer1, &GameTimer::tick, this, [this] {
        m_game.chainTick();
        sync();
    });
    connect(Timer2, &GameTimer::tick, this, [this] {
        m_game.shotTick();
        sync();
    });
    connect(field, &platform::Canvas::mouseDown, this, [this](int button, int, double x, double y) {
        m_game.press(button == Qt::RightButton, x, y);
        sync();
    });
    // Mouse tracking is on, so hovering sends moves; those outside an aim are dropped without a
    // sync.
    connect(field, &platform::Canvas::mouseMove, this, [this](int, int, double x, double y) {
        if (!m_game.aiming)
            return;
        m_game.move(x, y);
        sync();
    });
    connect(field, &platform::Canvas::mouseUp, this, [this](int, int, double x, double y) {
        m_game.release(x, y);
        sync();
    });

    Randomize();
    init_jeu();
}

// m_best is a plain pointer owned by this window.
balls1::~balls1() { delete m_best; }

void balls1::onUnload()
{
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
}

void balls1::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    field->setGeometry(rect());
    // Any resize, the first one included, throws away the running game.
    init_jeu();  // a new game laid out for the new size
}

void balls1::init_jeu()
{
    field->cls();
    // The game gets the canvas size in twips, so its track and hole fit the current window.
    m_game.newGame(platform::pixelsToTwips(field->width()), platform::pixelsToTwips(field->height()));
    hsc->setText(QString::number(m_best->value()));
    sync();
}

void balls1::sync()
{
    const auto& chain = m_game.chain;
    // Makes ib one longer than the chain: a chain of 5 with 3 sprites adds 3 more, for 6. New
    // sprites start hidden and the loop below shows them.
    while (ib.size() <= chain.size()) {
        ib.push_back(ball(field, 0));
        ib.back()->hide();
    }
    const double half = ChainShooter::kBall / 2;
    for (std::size_t i = 1; i < ib.size(); ++i) {
        bille_c* sprite = ib[i];
        // Sprites beyond the chain are hidden, not deleted, and reused when it grows again.
        if (i > chain.size()) {
            sprite->hide();
            continue;
        }
        const ChainShooter::Ball& b = chain[i - 1];
        // The colour is set only when it differs, which keeps a tick from resetting every sprite.
        if (sprite->Color() != b.colour)
            sprite->setColor(b.colour);
        // The game keeps ball centres; the sprite needs its top-left corner, half a ball up and
        // left.
        sprite->setLeftTop(b.x - half, b.y - half);
        sprite->setVisible(b.shown);
    }
    if (ib[0]->Color() != m_game.shooterColour)
        ib[0]->setColor(m_game.shooterColour);
    ib[0]->setLeftTop(m_game.shooterLeft, m_game.shooterTop);
    ib[0]->show();
    // Raised so the shooter's ball stays above any chain sprite it overlaps.
    ib[0]->raise();

    platform::ShapeElement hole;
    hole.kind = platform::ShapeElement::Circle;
    hole.left = m_game.holeLeft;
    hole.top = m_game.holeTop;
    hole.width = hole.height = ChainShooter::kHole;
    hole.fillStyle = platform::FillStyle::Solid;
    hole.fillColour = 0;
    hole.borderColour = platform::vbRgb(90, 110, 110);
    // One shape and one line are passed each time, replacing what the canvas held, so old holes
    // and aiming lines do not stay.
    field->setShapeElements({hole});
    platform::LineElement aim;
    aim.x1 = m_game.shooterCentreX();
    aim.y1 = m_game.shooterCentreY();
    aim.x2 = m_game.aimX;
    aim.y2 = m_game.aimY;
    aim.colour = kAimColour;
    aim.visible = m_game.aiming;
    field->setLineElements({aim});

    const QString score = QString::number(m_game.score);
    // Compared as text so the best is offered only when the score changes; offer writes the
    // setting only when it is beaten.
    if (sc->text() != score) {
        sc->setText(score);
        if (m_best->offer(m_game.score))
            hsc->setText(QString::number(m_best->value()));
    }
    Timer2->setInterval(m_game.shotFlying ? kShotMs : 0);
}

}  // namespace games
