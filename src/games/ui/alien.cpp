/*
 * Builds the Aliens window around an AliensGame that holds all the rules, with every picture drawn
 * in code. The window keeps one sprite per alien, rocket slot, bomb slot and spare life, plus the
 * ship and the explosion. Buttons, the two timers, the mouse and the mapped keys each change
 * m_game first and then call sync. sync copies positions and visibility onto the sprites, plays
 * and clears the queued sounds, and sets the alien step timer from the game's interval and
 * stepping flag. Keys reach the game through one event filter installed on the window, the start
 * button and the hidden focus box; BestScore supplies the record shown in lhsc.
 */
#include "games/ui/alien.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>

#include "games/program_random.h"
#include "games/ui/best_score.h"
#include "games/ui/game_timer.h"
#include "games/ui/sprite.h"
#include "games/ui/sprite_pictures.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace games {

namespace {

// Period of the timer that moves rockets and bombs.
constexpr int kBulletsMs = 30;
// Top of the header strip, in twips, shared by the labels and the life icons.
constexpr int kStripTop = 120;

// The box that holds the keyboard focus during play: it takes the keys but draws nothing, so
// neither its frame nor its cursor shows in the header.
class AlienFocusBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent*) override {}
};

// The aliens of the four rows, 23 x 23 pixels.
QImage alienPicture(int row)
{
    // Indexed by row % 4, so any row number maps to one of the four colours and body shapes.
    static const QColor kColours[] = {QColor(230, 80, 230), QColor(70, 220, 240), QColor(90, 230, 90),
                                      QColor(250, 220, 60)};
    QImage image = blank(23, 23);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kColours[row % 4]);
    QPainterPath body;
    switch (row % 4) {
    case 0: body.addEllipse(QRectF(5, 2, 13, 12)); break;           // a round head
    case 1: body.addRoundedRect(QRectF(3, 4, 17, 10), 4, 4); break;  // a crab
    case 2: body.addRoundedRect(QRectF(2, 3, 19, 11), 6, 6); break;
    default: body.addEllipse(QRectF(2, 4, 19, 10)); break;
    }
    p.drawPath(body);
    // Legs or claws.
    p.setPen(QPen(kColours[row % 4], 2, Qt::SolidLine, Qt::RoundCap));
    // Leg spread grows with the row: row 0 ends the outer legs at x 5 and 18, row 3 at 2 and 21,
    // still inside the 23-pixel picture.
    const int spread = 2 + row;
    p.drawLine(QPointF(7, 13), QPointF(7 - spread, 20));
    p.drawLine(QPointF(16, 13), QPointF(16 + spread, 20));
    p.drawLine(QPointF(11.5, 14), QPointF(11.5, 20));
    // Eyes.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(8.5, 8), 1.8, 1.8);
    p.drawEllipse(QPointF(14.5, 8), 1.8, 1.8);
    return image;
}

// The ship, `w` x `h` pixels: a hull with its cannon.
QImage shipPicture(int w, int h)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 40), 1));
    p.setBrush(QColor(120, 230, 140));
    QPainterPath hull;
    // The hull is a trapezoid from the full-width bottom edge up to 55 % of the height between 20
    // % and 80 % of the width; the half-pixel offsets keep the 1-pixel outline inside the image.
    hull.moveTo(0.5, h - 0.5);
    hull.lineTo(w - 0.5, h - 0.5);
    hull.lineTo(w * 0.8, h * 0.55);
    hull.lineTo(w * 0.2, h * 0.55);
    hull.closeSubpath();
    p.drawPath(hull);
    p.drawRect(QRectF(w * 0.42, h * 0.1, w * 0.16, h * 0.5));
    return image;
}

// A rocket, 16 x 16 pixels: a bright bolt.
QImage rocketPicture()
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 200));
    p.drawRoundedRect(QRectF(6.5, 1, 3, 11), 1.5, 1.5);
    p.setBrush(QColor(255, 150, 30));
    p.drawEllipse(QRectF(6, 11, 4, 4));
    return image;
}

// A bomb, 16 x 16 pixels.
QImage bombPicture()
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 240, 120), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath zigzag;
    zigzag.moveTo(8, 1);
    zigzag.lineTo(5, 5);
    zigzag.lineTo(11, 9);
    zigzag.lineTo(5, 13);
    zigzag.lineTo(8, 15);
    p.drawPath(zigzag);
    return image;
}

QImage explosionFrame()
{
    // Drawing the 33-pixel explosion at x 11 centres it in the 55-pixel frame: (55 - 33) / 2 = 11.
    QImage image = blank(55, 33);
    QPainter p(&image);
    p.drawImage(11, 0, explosion_picture(33));
    return image;
}

Sprite* sprite(QWidget* host, const QImage& picture, bool takesMouse = false)
{
    // The sprite is a Qt child of host and is deleted with it; unless takesMouse is set, clicks
    // pass through it to the canvas below.
    auto* s = new Sprite(host);
    s->setSurface(picture);
    s->setAttribute(Qt::WA_TransparentForMouseEvents, !takesMouse);
    return s;
}

QLabel* label(const QString& text, const char* name, QWidget* parent, int left, int width, QColor colour)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    // Every label sits on the header strip, 300 twips high, with its colour set through the
    // palette's WindowText role.
    platform::setGeometryTwips(l, left, kStripTop, width, 300);
    return l;
}

// Returns 0 for any other key, which eventFilter treats as not handled.
int virtualKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Space: return AliensGame::kKeySpace;
    case Qt::Key_Left: return AliensGame::kKeyLeft;
    case Qt::Key_Up: return AliensGame::kKeyUp;
    case Qt::Key_Right: return AliensGame::kKeyRight;
    default: return 0;
    }
}

}  // namespace

alien::alien(QWidget* parent)
    : ToolWindow(QStringLiteral("alien"), QStringLiteral("Aliens"), shell::FormFlag::Game, parent),
      m_game(program_draw(), [] { Randomize(); }),
      m_best(new BestScore(QStringLiteral("init"), QStringLiteral("alien")))
{
    // The fourth row's alien serves as the window icon.
    setWindowIcon(QPixmap::fromImage(alienPicture(3)));
    setFixedSize(platform::twipsToPixels(AliensGame::kWindowWidth), platform::twipsToPixels(AliensGame::kWindowHeight));

    field = new platform::Canvas(this);
    field->setObjectName(QStringLiteral("field"));
    field->setBorder(false);
    field->setMouseTracking(true);
    field->setGeometry(rect());
    field->setBackColour(0x00000080);
    platform::ShapeElement shape;
    shape.left = 50;
    shape.top = 450;
    shape.width = 11200;
    shape.height = 7800;
    shape.borderColour = platform::vbRgb(230, 160, 160);
    field->setShapeElements({shape});

    for (int r = 0; r < AliensGame::kRows; ++r) {
        const QImage picture = alienPicture(r);
        // All sprites of a row share the one picture drawn for that row.
        for (auto*& a : aliens[r])
            a = sprite(field, picture);
    }
    // Only the ship takes the mouse, so a click on it still fires through its own mouseDown below.
    SH = sprite(field, shipPicture(31, 32), true);
    SH->setObjectName(QStringLiteral("SH"));
    const QImage rocket = rocketPicture(), bomb = bombPicture();
    for (auto*& r : R)
        r = sprite(field, rocket);
    for (auto*& k : K)
        k = sprite(field, bomb);
    SE = sprite(field, explosionFrame());
    for (int i = 0; i < AliensGame::kLives; ++i) {
        Lives[i] = sprite(field, shipPicture(20, 20));
        // Life icons stand 450 apart from 5400 along the header strip.
        Lives[i]->setLeftTop(5400 + 450 * i, kStripTop);
    }

    const QColor text(255, 235, 200);
    label(QStringLiteral("Score"), "Label1", this, 180, 1060, text);
    lblPoints = label(QStringLiteral("0"), "lblPoints", this, 1300, 1300, text);
    lhsc = label(QString(), "lhsc", this, 2700, 1300, QColor(255, 255, 120));
    lblLevel = label(QStringLiteral("1"), "lblLevel", this, 4100, 900, text);
    cmdStart = new QPushButton(this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdStart->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    platform::explainPicture(cmdStart, QStringLiteral("Nouvelle partie"));
    platform::setGeometryTwips(cmdStart, 8900, 90, 900, 330);
    Command1 = new QPushButton(QStringLiteral("OFF"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    platform::setGeometryTwips(Command1, 9950, 90, 900, 330);
    Text1 = new AlienFocusBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    platform::setGeometryTwips(Text1, 7600, 150, 150, 150);

    // Created with no interval and disabled; sync sets its interval and state from the game each
    // time.
    tmrMonster = new GameTimer(this, 0, false);
    tmrBulletsMove = new GameTimer(this, kBulletsMs);

    connect(Command1, &QPushButton::clicked, this, &alien::unload);
    connect(cmdStart, &QPushButton::clicked, this, &alien::start);
    connect(tmrMonster, &GameTimer::tick, this, &alien::alienStep);
    connect(tmrBulletsMove, &GameTimer::tick, this, &alien::bulletsTick);
    // A click anywhere on the field fires as the up key does.
    connect(field, &platform::Canvas::mouseDown, this, [this] {
        m_game.keyAction(AliensGame::kKeyUp);
        sync();
    });
    connect(SH, &Sprite::mouseDown, this, [this] {
        m_game.keyAction(AliensGame::kKeyUp);
        sync();
    });
    // Moving the mouse only steers the ship and places its sprite, without a full sync.
    connect(field, &platform::Canvas::mouseMove, this, [this](int, int, double x, double) {
        m_game.pointerAt(x);
        SH->setLeftTop(m_game.shipLeft, m_game.shipTop);
    });
    // The filter sits on all three objects because whichever of them has the focus receives the
    // keys.
    installEventFilter(this);
    cmdStart->installEventFilter(this);
    Text1->installEventFilter(this);

    // The game is laid out and started, and the stored best score shown, before the first sync
    // copies its state onto the sprites.
    m_game.placeAliens();
    m_game.startGame();
    lhsc->setText(QString::number(m_best->value()));
    sync();
}

// m_best has no Qt parent, so it is deleted here; the widgets and timers go with the window.
alien::~alien() { delete m_best; }

void alien::onUnload()
{
    // Both timers stop so no game tick runs after the window unloads.
    tmrMonster->setEnabled(false);
    tmrBulletsMove->setEnabled(false);
}

bool alien::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == this || watched == cmdStart || watched == Text1)) {
        // An unmapped key (0) falls through to the ToolWindow's own filtering.
        if (const int key = virtualKey(static_cast<QKeyEvent*>(event)->key())) {
            m_game.keyAction(key);
            sync();
            return true;  // neither typed into the box nor pressing the button
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void alien::start()
{
    // The focus moves to the box that draws nothing, so the game keys land there during play.
    Text1->setFocus();
    m_game.start();
    lblPoints->setText(QString::number(m_game.points));
    lblLevel->setText(QString::number(m_game.level));
    sync();
}

void alien::alienStep()
{
    m_game.alienStep();
    // Once the game is over the labels and best score stay as they were, but sync still runs.
    if (!m_game.gameOver) {
        lblPoints->setText(QString::number(m_game.points));
        lblLevel->setText(QString::number(m_game.level));
        // offer returns true only when the points beat the stored best, and only then is the label
        // refreshed.
        if (m_best->offer(m_game.points))
            lhsc->setText(QString::number(m_best->value()));
    }
    sync();
}

void alien::bulletsTick()
{
    m_game.bulletsTick();
    sync();
}

void alien::sync()
{
    // Every slot is written on each sync; dead aliens keep their places but are hidden.
    for (int r = 0; r < AliensGame::kRows; ++r)
        for (int c = 0; c < AliensGame::kColumns; ++c) {
            const auto& a = m_game.aliens[r][c];
            aliens[r][c]->setLeftTop(a.left, a.top);
            aliens[r][c]->setVisible(a.alive);
        }
    SH->setLeftTop(m_game.shipLeft, m_game.shipTop);
    for (int i = 0; i < AliensGame::kRocketSlots; ++i) {
        R[i]->setLeftTop(m_game.rockets[i].left, m_game.rockets[i].top);
        R[i]->setVisible(m_game.rockets[i].visible);
    }
    for (int i = 0; i < AliensGame::kBombSlots; ++i) {
        K[i]->setLeftTop(m_game.bombs[i].left, m_game.bombs[i].top);
        K[i]->setVisible(m_game.bombs[i].visible);
    }
    SE->setLeftTop(m_game.explosionLeft, m_game.explosionTop);
    SE->setVisible(m_game.explosionVisible);
    // Raised so the explosion shows over the other sprites.
    SE->raise();
    for (int i = 0; i < AliensGame::kLives; ++i)
        Lives[i]->setVisible(i < m_game.lives);
    for (const std::string& sound : m_game.sounds)
        shell::play_sound(QString::fromStdString(sound));
    // Cleared after playing so each queued sound plays once.
    m_game.sounds.clear();
    // The interval is set before the enabled state, so a timer that starts runs at the game's
    // current pace.
    tmrMonster->setInterval(m_game.stepIntervalMs);
    tmrMonster->setEnabled(m_game.stepping);
}

}  // namespace games
