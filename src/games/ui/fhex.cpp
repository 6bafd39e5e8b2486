/*
 * Shows a Hex game on one canvas, which paint() redraws completely from m_game after each change.
 * A mouse press records the cell under the pointer. A left-button release on that same cell calls
 * c_Click, which hands the cell to hex::play and repaints only when play reports a move. new_game
 * resets the game through hex::new_game, and the constructor calls it so the window opens on a
 * painted, fresh board.
 */
#include "games/ui/fhex.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>

#include "games/ui/new_game_icon.h"
#include "games/ui/sprite_pictures.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"

namespace games {

namespace {

constexpr int kWidth = 10800, kHeight = 5880;  // client area, twips
// paint() scales its painter by 1/15, so every board coordinate below is in twips; for example,
// 10800 twips draw as 720 pixels.
constexpr double kTwipsPerPixel = 15.0;

const QColor kRedSide(192, 0, 0);   // &H0000C0&
const QColor kBlueSide(0, 0, 192);  // &HC00000&

// A stone picture (the kit's shaded balls: 0 blue, 1 red) centred on a point, in twips.
void drawStone(QPainter& p, double x, double y, int colour)
{
    // Both pictures are made once, on the first call, and reused for every stone.
    static const QImage red = ball_picture(1), blue = ball_picture(0);
    const QImage& ball = colour == 1 ? red : blue;
    // The picture's pixel size is converted to twips so that, after the 1/15 scale, it draws at
    // its own size; a 20-pixel picture spans 300 twips.
    const double w = ball.width() * kTwipsPerPixel, h = ball.height() * kTwipsPerPixel;
    p.drawImage(QRectF(x - w / 2, y - h / 2, w, h), ball);
}

}  // namespace

fhex::fhex(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("fhex"), QStringLiteral("Hex !"), shell::FormFlag::Game, parent)
{
    platform::setGeometryTwips(this, 0, 0, kWidth, kHeight);

    Image1 = new platform::Canvas(this);
    Image1->setObjectName("Image1");
    Image1->setBorder(false);
    platform::setGeometryTwips(Image1, 0, 0, kWidth, kHeight);

    Label1 = new QLabel(QStringLiteral("Relier les côtés rouges par une ligne continue !"), this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    platform::setGeometryTwips(Label1, 360, 300, 3600, 480);

    Command6 = new QPushButton(this);
    Command6->setObjectName("Command6");
    Command6->setIcon(new_game_icon());
    platform::explainPicture(Command6, QStringLiteral("Nouvelle partie"));
    platform::setGeometryTwips(Command6, 8760, 300, 780, 405);
    Command2 = new QPushButton(QStringLiteral("OFF"), this);
    Command2->setObjectName("Command2");
    platform::setGeometryTwips(Command2, 9660, 300, 780, 405);
    // Keys do nothing in this window: no control takes the focus.
    for (QPushButton* b : {Command6, Command2})
        b->setFocusPolicy(Qt::NoFocus);

    connect(Image1, &platform::Canvas::mouseDown, this,
            [this](int button, int, double x, double y) { pressed(button, x, y); });
    connect(Image1, &platform::Canvas::mouseUp, this,
            [this](int button, int, double x, double y) { released(button, x, y); });
    connect(Command6, &QPushButton::clicked, this, &fhex::new_game);
    connect(Command2, &QPushButton::clicked, this, &fhex::close);

    new_game();
}

void fhex::new_game()
{
    hex::new_game(m_game);
    paint();
}

void fhex::c_Click(int k)
{
    // An illegal or refused move leaves the picture as it is.
    if (hex::play(m_game, k))
        paint();
}

void fhex::pressed(int button, double x, double y)
{
    // A press with another button, or off every cell, leaves -1, so no later release can click.
    m_pressedCell = button == Qt::LeftButton ? hex::cell_at(x, y) : -1;
}

void fhex::released(int button, double x, double y)
{
    // A click: pressed and released on the same cell.
    const int k = m_pressedCell;
    // Cleared before the test, so each press yields at most one click.
    m_pressedCell = -1;
    if (button == Qt::LeftButton && k >= 0 && hex::cell_at(x, y) == k)
        c_Click(k);
}

void fhex::paint()
{
    // The image matches the canvas's inner pixel size, filled with the window colour so the area
    // outside the board blends in.
    QImage picture(Image1->innerSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(palette().color(QPalette::Window));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);

    // The board behind the cells.
    p.setPen(QPen(QColor(120, 84, 40), 30));
    p.setBrush(QColor(214, 182, 130));
    p.drawRoundedRect(QRectF(240, 180, 10300, 5385), 120, 120);

    // Red's sides along rows 0 and 10, blue's along columns 0 and 10.
    const struct {
        double x1, y1, x2, y2;
        QColor colour;
    } sides[] = {{5520, 300, 10380, 2700, kRedSide},
                 {420, 3060, 5160, 5400, kRedSide},
                 {480, 2700, 5160, 300, kBlueSide},
                 {5640, 5400, 10380, 3060, kBlueSide}};
    for (const auto& s : sides) {
        // 10 * 15 = 150 twips, which is 10 pixels after the scale.
        p.setPen(QPen(s.colour, 10 * kTwipsPerPixel, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
    }

    // The cells and their stones.
    const QPolygonF hexagon({{-300, 0}, {-180, -240}, {180, -240}, {300, 0}, {180, 240}, {-180, 240}});
    p.setPen(QPen(QColor(120, 84, 40), kTwipsPerPixel));
    p.setBrush(QColor(244, 232, 204));
    // All hexagons are drawn before any stone, so no neighbouring outline is painted over a stone.
    for (int k = 0; k < hex::kCells; ++k) {
        const hex::Point c = hex::cell_centre(k);
        p.drawPolygon(hexagon.translated(c.x, c.y));
    }
    for (int k = 0; k < hex::kCells; ++k) {
        const char stone = m_game.cells[static_cast<std::size_t>(k)];
        // Any stone other than kRed is drawn with the blue picture.
        if (stone != hex::kEmpty) {
            const hex::Point c = hex::cell_centre(k);
            drawStone(p, c.x, c.y, stone == hex::kRed ? 1 : 0);
        }
    }

    // The win markers.
    if (m_game.red_marker)
        drawStone(p, 960 + 465 / 2.0, 5280 + 465 / 2.0, 1);
    if (m_game.blue_marker)
        drawStone(p, 1560 + 465 / 2.0, 5280 + 465 / 2.0, 0);
    // Painting is finished before the image is handed to the canvas.
    p.end();

    Image1->setPicture(picture);
    Image1->cls();
}

}  // namespace games
