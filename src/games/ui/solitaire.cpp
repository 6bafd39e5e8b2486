/*
 * Draws the peg-solitaire board directly and lets the mouse move marbles, leaving the rules and
 * the history to the PegSolitaire in m_game. A press on a marble starts a drag held in m_drag and
 * m_dragAt. Mouse moves repaint the marble under the pointer, and the release hands the move to
 * m_game.drop. Every change to m_game goes through refresh, which updates the count and the undo
 * and redo buttons and schedules a repaint. paintEvent then redraws every hole from m_game.marble.
 */
#include "games/ui/solitaire.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "games/ui/sprite_pictures.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"
#include "shell/ui/app_state.h"

namespace games {

namespace {

constexpr int kMarblePx = 32;

// Undo (pointing left) and redo (pointing right): a bent arrow.
QIcon arrowIcon(bool left)
{
    QImage image(28, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (left)
        p.setTransform(QTransform(-1, 0, 0, 1, 28, 0));
    QPainterPath bend;
    bend.moveTo(4, 16);
    bend.cubicTo(4, 6, 12, 5, 18, 5);
    p.setPen(QPen(QColor(0, 0, 128), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bend);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    p.drawPolygon(QPolygonF({QPointF(17, 0), QPointF(26, 5), QPointF(17, 10)}));
    return QIcon(QPixmap::fromImage(image));
}

// New game: a small cross of marbles.
QIcon solitaireNewGameIcon()
{
    QImage image(28, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage ball = ball_picture(0).scaled(6, 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The column is drawn at x = 11, y = 1, 7, 13 and the row at y = 7, x = 5 and 17. The row
    // skips i = 1 because the column already drew the centre, giving a cross of five.
    for (int i = 0; i < 3; ++i) {
        p.drawImage(11, 1 + 6 * i, ball);
        if (i != 1)
            p.drawImage(5 + 6 * i, 7, ball);
    }
    return QIcon(QPixmap::fromImage(image));
}

QPushButton* pictureButton(QWidget* parent, const char* name, const QIcon& icon)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setIconSize(QSize(28, 20));
    return b;
}

}  // namespace

// m_marble is scaled once to 32 pixels and reused for the window icon and every paint.
solitaire::solitaire(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("solitaire"), QStringLiteral("Solitaire"), shell::FormFlag::Game, parent),
      m_marble(ball_picture(0).scaled(kMarblePx, kMarblePx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
{
    platform::setGeometryTwips(this, 0, 0, 7200, 7200);
    setWindowIcon(QIcon(QPixmap::fromImage(m_marble)));

    lblMarblesLeft = new QLabel(this);
    lblMarblesLeft->setObjectName("lblMarblesLeft");
    lblMarblesLeft->setAlignment(Qt::AlignCenter);
    platform::setGeometryTwips(lblMarblesLeft, 1110, 6060, 900, 330);
    mnuUndo = pictureButton(this, "mnuUndo", arrowIcon(true));
    platform::explainPicture(mnuUndo, QStringLiteral("Annuler"));
    platform::setGeometryTwips(mnuUndo, 2400, 6000, 660, 450);
    mnuRedo = pictureButton(this, "mnuRedo", arrowIcon(false));
    platform::explainPicture(mnuRedo, QStringLiteral("Refaire"));
    platform::setGeometryTwips(mnuRedo, 3120, 6000, 660, 450);
    Command7 = pictureButton(this, "Command7", solitaireNewGameIcon());
    platform::explainPicture(Command7, QStringLiteral("Nouvelle partie"));
    platform::setGeometryTwips(Command7, 3840, 6000, 660, 450);
    Command2 = new QPushButton(QStringLiteral("OFF"), this);
    Command2->setObjectName("Command2");
    platform::setGeometryTwips(Command2, 5010, 6000, 1080, 450);

    connect(mnuUndo, &QPushButton::clicked, this, &solitaire::undo);
    connect(mnuRedo, &QPushButton::clicked, this, &solitaire::redo);
    connect(Command7, &QPushButton::clicked, this, &solitaire::new_game);
    connect(Command2, &QPushButton::clicked, this, &solitaire::close);
    new_game();
}

// Holes sit on a 50-pixel grid from (74,44), with k running along rows of kPegSide; k = 2*kPegSide
// + 3 gives column 3, row 2, so (224,144).
QPoint solitaire::holeCorner(int k) { return {74 + 50 * (k % kPegSide), 44 + 50 * (k / kPegSide)}; }

int solitaire::positionAt(QPoint pixel)
{
    // Only real holes are tested, and 32-pixel boxes on a 50-pixel pitch never overlap, so at most
    // one position matches.
    for (int k = 0; k < kPegPositions; ++k)
        if (peg_hole(k) && QRect(holeCorner(k), QSize(kMarblePx, kMarblePx)).contains(pixel))
            return k;
    return -1;
}

void solitaire::new_game()
{
    m_game.reset();
    m_drag = -1;
    refresh();
}

void solitaire::undo()
{
    if (m_game.undo())
        refresh();
}

void solitaire::redo()
{
    if (m_game.redo())
        refresh();
}

void solitaire::refresh()
{
    lblMarblesLeft->setText(QString::number(m_game.marblesLeft));
    mnuUndo->setEnabled(m_game.canUndo());
    mnuRedo->setEnabled(m_game.canRedo());
    update();
}

void solitaire::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < kPegPositions; ++k) {
        if (!peg_hole(k))
            continue;
        const QPoint corner = holeCorner(k);
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(QColor(64, 64, 64));
        // The empty hole is a circle inset 6.5 pixels and 19 pixels across, so a marble drawn at
        // the corner covers it.
        p.drawEllipse(QRectF(corner.x() + 6.5, corner.y() + 6.5, kMarblePx - 13, kMarblePx - 13));
        if (m_game.marble[k] && k != m_drag)
            p.drawImage(corner, m_marble);
    }
    // The dragged marble is drawn last, centred on the pointer, so it stays above the board while
    // its own hole shows empty.
    if (m_drag >= 0)
        p.drawImage(m_dragAt - QPoint(kMarblePx / 2, kMarblePx / 2), m_marble);
}

void solitaire::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int k = positionAt(at);
    if (k >= 0 && m_game.marble[k]) {
        m_drag = k;
        m_dragAt = at;
        update();
        return;
    }
    // Modifiers are compared exactly, so Shift with Ctrl does neither; a press on a marble starts
    // a drag even with a modifier held.
    if (event->modifiers() == Qt::ShiftModifier)
        redo();
    else if (event->modifiers() == Qt::ControlModifier)
        undo();
}

void solitaire::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag < 0)
        return;
    m_dragAt = event->position().toPoint();
    update();
}

void solitaire::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drag < 0)
        return;
    const int from = m_drag;
    // m_drag is cleared before refresh so the repaint shows the marble back in a hole, moved or
    // not.
    m_drag = -1;
    const int to = positionAt(event->position().toPoint());
    // A drop beside the holes or on a marble changes nothing: the marble shows again.
    const PegDrop result = to < 0 ? PegDrop::Refused : m_game.drop(from, to);
    refresh();
    // The win message comes after refresh, so the count already shows the last marble.
    if (result == PegDrop::Won)
        platform::messageBox(this, shell::traduit(QStringLiteral("Gagné !")));
}

}  // namespace games
