/*
 * Builds the carrom window and relays between its widgets and the Carrom model. The table canvas,
 * in twips, holds four pocket circles, a hidden dotted drag outline and a hidden aim line; the
 * panel below holds the two turn markers, the score boxes, the roughness slider and the buttons. A
 * left press, drag and release on the table draws the aim line, and its vector goes to
 * Carrom::shoot. A timer then calls step, which runs physics passes until nothing moves and then
 * calls endShot. The striker sprite is dragged through the event filter, which moves the outline
 * and drops the striker where the mouse is released.
 */
#include "games/ui/billard2.h"

#include <cmath>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include "games/ui/best_score.h"
#include "games/ui/billiards_pictures.h"
#include "games/ui/game_timer.h"
#include "games/ui/sprite.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace games {

namespace {

constexpr int kClientWidth = 8835;
constexpr int kBoardHeight = 8880;
constexpr int kPanelHeight = 1395;
constexpr int kPocket = 615;

// Colour code handed to UserControl1 for each sprite index: 0 gets 2, 10 gets 3, 1 to 9 get 1 and
// 11 to 19 get 0. Marker 20 takes the colour of discs 1 to 9 and marker 21 that of discs 11 to 19.
int discColour(int i)
{
    if (i == 0)
        return 2;  // the queen, red
    if (i == 10)
        return 3;  // the striker, teal
    if (i == 20)
        return 1;
    if (i == 21)
        return 0;
    return i < 10 ? 1 : 0;
}

}  // namespace

billard2::billard2(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("billard2"), QStringLiteral("Billard indien \"Carrom\""), shell::FormFlag::Game, parent)
{
    // The window's height covers the board plus the panel below it.
    platform::setGeometryTwips(this, 0, 0, kClientWidth, kBoardHeight + kPanelHeight);

    table = new platform::Canvas(this);
    table->setObjectName(QStringLiteral("table"));
    table->setBorder(false);
    table->setBackColour(0xA0D7F0);
    platform::setGeometryTwips(table, 0, 0, kClientWidth, kBoardHeight);
    std::vector<platform::ShapeElement> shapes;
    // Pockets are shapes 0 to 3. Index 1 or 3 puts the pocket on the right edge and 2 or 3 on the
    // bottom, so the order is top left, top right, bottom left, bottom right.
    for (int i = 0; i < 4; ++i) {
        platform::ShapeElement pocket;
        pocket.kind = platform::ShapeElement::Circle;
        pocket.left = (i == 1 || i == 3) ? kClientWidth - kPocket : 0;
        pocket.top = (i == 2 || i == 3) ? kBoardHeight - kPocket : 0;
        pocket.width = pocket.height = kPocket;
        pocket.opaque = true;
        pocket.backColour = 0x202020;
        shapes.push_back(pocket);
    }
    // Shape 4 is the drag outline; setOutline and drag_outline address it by index 4, so it must
    // come after the four pockets.
    platform::ShapeElement outline;
    outline.width = outline.height = kBallDiam;
    outline.borderStyle = platform::LineStyle::Dot;
    outline.visible = false;
    shapes.push_back(outline);
    table->setShapeElements(std::move(shapes));
    // The only line element; index 0 is the aim line used by lb, setAim, move and release.
    platform::LineElement aim;
    aim.visible = false;
    table->setLineElements({aim});

    bp = new platform::Canvas(this);
    bp->setObjectName(QStringLiteral("bp"));
    bp->setBackColour(0xD8E4EC);
    platform::setGeometryTwips(bp, 0, kBoardHeight, kClientWidth, kPanelHeight);

    // Discs 0 to 19 are children of the table. The markers 20 and 21 go on the panel, each beside
    // a score box: y 142 and 712 against box tops 150 and 720.
    for (int i = 0; i < 22; ++i) {
        auto* disc = new UserControl1(i < 20 ? static_cast<QWidget*>(table) : bp, discColour(i));
        disc->setObjectName(QStringLiteral("ib"));
        disc->setProperty("index", i);
        ib[static_cast<std::size_t>(i)] = disc;
    }
    ib[20]->setLeftTop(1380, 142);
    ib[21]->setLeftTop(1380, 712);

    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(QStringLiteral("0"), bp);
        box->setObjectName(QStringLiteral("lhsc"));
        box->setProperty("index", i);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignCenter);
        // Green scores on the user's box colour, darkened or lightened there as far as they
        // need to read (platform::keepBoxTextsReadable).
        QPalette green = box->palette();
        green.setColor(QPalette::Text, QColor(0, 192, 0));
        box->setPalette(green);
        platform::setGeometryTwips(box, 120, i == 0 ? 150 : 720, 1200, 375);
        lhsc[static_cast<std::size_t>(i)] = box;
    }
    np8 = new QLabel(QStringLiteral("Rugosité"), bp);
    np8->setObjectName(QStringLiteral("np"));
    np8->setProperty("index", 8);
    platform::setGeometryTwips(np8, 2100, 150, 1800, 285);
    rg = new QSlider(Qt::Horizontal, bp);
    rg->setObjectName(QStringLiteral("rg"));
    rg->setRange(0, 100);
    rg->setValue(50);
    rg->setPageStep(10);
    platform::setGeometryTwips(rg, 2100, 450, 1800, 330);

    Command1 = new QPushButton(bp);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setIcon(QPixmap::fromImage(star_picture(24)));
    platform::explainPicture(Command1, QStringLiteral("Nouvelle partie"));
    Command1->setIconSize(QSize(24, 24));
    platform::setGeometryTwips(Command1, 4200, 150, 660, 540);
    Command2 = new QPushButton(QStringLiteral("OFF"), bp);
    Command2->setObjectName(QStringLiteral("Command2"));
    platform::setGeometryTwips(Command2, 5040, 150, 1080, 540);
    Image1 = new QLabel(bp);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(carrom_logo(150, 72)));
    platform::setGeometryTwips(Image1, 6480, 150, 2250, 1080);

    // Starts at interval 0; release sets 10 ms for a shot, and endShot and onUnload set it back to
    // 0.
    shot_timer = new GameTimer(this, 0);
    shot_timer->setObjectName(QStringLiteral("shot_timer"));
    // The file name is passed as pointer plus size, because a string_view need not be
    // null-terminated.
    m_game.sound = [](std::string_view file) { shell::play_sound(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()))); };
    // The model works in the same twip units as the canvas, so mouse coordinates go to it
    // unchanged.
    m_game.table_w = kClientWidth;
    m_game.table_h = kBoardHeight;
    m_game.pocket = kPocket;

    connect(shot_timer, &GameTimer::tick, this, &billard2::step);
    connect(Command1, &QPushButton::clicked, this, &billard2::new_game);
    connect(Command2, &QPushButton::clicked, this, &billard2::close);
    connect(table, &platform::Canvas::mouseDown, this, [this](int button, int, double x, double y) { press(button, x, y); });
    connect(table, &platform::Canvas::mouseMove, this, [this](int buttons, int, double x, double y) { move(buttons, x, y); });
    connect(table, &platform::Canvas::mouseUp, this, [this](int button, int, double, double) { release(button); });
    // The striker is dragged with its own mouse: a press starts the drag, the release drops it.
    connect(ib[10], &Sprite::mouseDown, this, [this] {
        if (m_game.shot_running)
            return;
        m_dragging = true;
        setOutline(QCursor::pos(), true);
    });
    // After a press on the striker, Qt sends its moves and its release to the striker itself, not
    // to the table, so they are caught here.
    ib[10]->installEventFilter(this);

    new_game();
}

void billard2::new_game()
{
    if (!m_game.new_game())
        return;  // not while a shot runs
    // Scores are reset only when the model accepts the new game.
    for (QLineEdit* box : lhsc)
        box->setText(QStringLiteral("0"));
    moveSprites();
    showTurn();
}

void billard2::moveSprites()
{
    // Sprites are placed by their top left corner: centre minus radius, floored. For example, a
    // centre x of 1000 with diam 400 gives a left of 800.
    const double r = m_game.diam / 2;
    for (std::size_t i = 0; i < 20; ++i) {
        ib[i]->setLeftTop(std::floor(m_game.d[i].x - r), std::floor(m_game.d[i].y - r));
        ib[i]->setVisible(m_game.shown[i]);
    }
}

void billard2::showTurn()
{
    // Exactly one marker shows: 20 for player 0, 21 for player 1.
    ib[20]->setVisible(m_game.player == 0);
    ib[21]->setVisible(m_game.player == 1);
}

void billard2::setAim(double x2, double y2, std::optional<bool> visible)
{
    // Works on a copy of the line list and sets it back whole. The start point is always the
    // striker's centre, and visibility changes only when it is given.
    std::vector<platform::LineElement> lines = table->lineElements();
    lines[0].x1 = m_game.d[10].x;
    lines[0].y1 = m_game.d[10].y;
    lines[0].x2 = x2;
    lines[0].y2 = y2;
    if (visible)
        lines[0].visible = *visible;
    table->setLineElements(std::move(lines));
}

void billard2::press(int button, double x, double y)
{
    if (m_game.busy())
        return;
    // Only the left button shows the aim line, drawn from the striker to the pressed point.
    if (button == Qt::LeftButton)
        setAim(x, y, true);
    table->cls();
}

void billard2::move(int buttons, double x, double y)
{
    // The end of the aim line follows the cursor only while the left button is held.
    if (m_game.busy() || !(buttons & Qt::LeftButton))
        return;
    std::vector<platform::LineElement> lines = table->lineElements();
    lines[0].x2 = x;
    lines[0].y2 = y;
    table->setLineElements(std::move(lines));
}

void billard2::release(int button)
{
    // A visible aim line means a left press began while the model was not busy; without one a
    // release does nothing.
    if (button != Qt::LeftButton || m_game.busy() || !lb().visible)
        return;
    // The line is copied before it is hidden. Its vector, from the striker's centre to the release
    // point, is what shoot receives.
    const platform::LineElement line = lb();
    std::vector<platform::LineElement> lines = table->lineElements();
    lines[0].visible = false;
    table->setLineElements(std::move(lines));
    // If shoot refuses, the aim stays hidden and the timer is not started.
    if (!m_game.shoot(line.x2 - line.x1, line.y2 - line.y1))
        return;
    showTurn();
    table->setCursor(Qt::WaitCursor);
    shot_timer->setInterval(10);
}

void billard2::step()
{
    // At most kPassesPerStep passes per tick, stopping early once a pass reports no motion. The
    // slider is read at every pass, so moving it mid-shot takes effect.
    bool moving = true;
    for (int k = 0; k < kPassesPerStep && moving; ++k)
        moving = m_game.pass(rg->value());
    moveSprites();
    if (!moving)
        endShot();
}

void billard2::endShot()
{
    // The timer is stopped first so no further step runs while the shot is settled.
    shot_timer->setInterval(0);
    const Carrom::ShotEnd end = m_game.end_shot();
    for (int i = 0; i < 2; ++i)
        lhsc[static_cast<std::size_t>(i)]->setText(QString::number(add_points(score(i), end.points[static_cast<std::size_t>(i)])));
    moveSprites();
    showTurn();
    table->unsetCursor();
    table->cls();
}

qint64 billard2::score(int player) const { return score_from_text(lhsc[static_cast<std::size_t>(player)]->text()); }

void billard2::setOutline(QPoint global, bool visible)
{
    std::vector<platform::ShapeElement> shapes = table->shapeElements();
    platform::ShapeElement& o = shapes[4];
    // Global cursor position, then the table's pixels relative to its contents rectangle, then
    // twips. The outline is centred on that point.
    const QPointF at = table->fromPixels(QPointF(table->mapFromGlobal(global)) - table->contentsRect().topLeft());
    o.left = at.x() - m_game.diam / 2;
    o.top = at.y() - m_game.diam / 2;
    o.visible = visible;
    table->setShapeElements(std::move(shapes));
}

void billard2::dropStriker(QPoint global)
{
    const QPoint local = table->mapFromGlobal(global);
    // Only onto the board itself: not outside it, not onto a disc or another control.
    if (!table->contentsRect().contains(local) || table->childAt(local))
        return;
    const QPointF at = table->fromPixels(QPointF(local) - table->contentsRect().topLeft());
    // The model may refuse the spot; the sprites move only when it accepts.
    if (m_game.place_striker(at.x(), at.y()))
        moveSprites();
}

bool billard2::eventFilter(QObject* watched, QEvent* event)
{
    // Only during a striker drag. Moves and the release are consumed (true) so the sprite does not
    // handle them, and everything else goes to the base filter.
    if (watched == ib[10] && m_dragging) {
        if (event->type() == QEvent::MouseMove) {
            setOutline(static_cast<QMouseEvent*>(event)->globalPosition().toPoint(), true);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            m_dragging = false;
            const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            setOutline(global, false);
            dropStriker(global);
            return true;
        }
    }
    return shell::ToolWindow::eventFilter(watched, event);
}

// Stops the shot timer so step no longer runs once the window is unloaded.
void billard2::onUnload() { shot_timer->setInterval(0); }

}  // namespace games
