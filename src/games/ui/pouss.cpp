/*
 * Shows a sliding-tile board as one push button per tile inside Frame1, while SlidingTiles in
 * m_board holds positions and colours. A deal (melange) or the ordered layout (ordonne) changes
 * m_board, then placeTile moves each button to the square its pos_tuile gives. A click asks the
 * board which tiles moved and moves only those. Sizes are in twips through
 * platform::setGeometryTwips, with 100 twips above the grid.
 */
#include "games/ui/pouss.h"

#include <algorithm>

#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include "games/program_random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"

namespace games {

namespace {

// Side of one tile square; the frame size and every tile position are multiples of it.
constexpr int kTileTwips = 500;

// The new-deal picture: four tiles, one missing.
QIcon dealIcon()
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Only three of the four 11-pixel cells are drawn: i = 0, 1, 2 give corners (2,2), (13,2) and
    // (2,13), so the bottom-right cell stays empty.
    for (int i = 0; i < 3; ++i) {
        p.fillRect(QRect(2 + 11 * (i % 2), 2 + 11 * (i / 2), 9, 9), QColor(0, 128, 128));
        p.setPen(QColor(0, 64, 64));
        p.drawRect(QRect(2 + 11 * (i % 2), 2 + 11 * (i / 2), 8, 8));
    }
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

pouss::pouss(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("pouss"), QStringLiteral("Pouss Pouss"), shell::FormFlag::Game, parent)
{
    platform::setGeometryTwips(this, 0, 0, 4560, 5160);
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    platform::setGeometryTwips(Frame1, 280, 120, kTileSide * kTileTwips, 100 + kTileSide * kTileTwips);
    for (int n = 1; n <= kTileCount; ++n) {
        auto* b = new QPushButton(Frame1);
        b->setObjectName("cmdNum");
        b->setProperty("index", n);
        b->setAutoFillBackground(true);
        connect(b, &QPushButton::clicked, this, [this, n] { click_tile(n); });
        cmdNum[static_cast<std::size_t>(n)] = b;
    }
    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    Command1->setIcon(dealIcon());
    platform::explainPicture(Command1, QStringLiteral("Nouvelle partie"));
    Command1->setIconSize(QSize(24, 24));
    platform::setGeometryTwips(Command1, 280, 4440, 840, 480);
    p2 = new platform::Canvas(this);
    p2->setObjectName("p2");
    platform::setGeometryTwips(p2, 1320, 4440, 1800, 480);
    cmdClose = new QPushButton(QStringLiteral("OFF"), this);
    cmdClose->setObjectName("cmdClose");
    // As far from the right edge as the new-deal button from the left.
    platform::setGeometryTwips(cmdClose, 4560 - 280 - 960, 4440, 960, 480);

    auto* inOrder = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F12), this);
    connect(inOrder, &QShortcut::activated, this, &pouss::ordonne);
    connect(Command1, &QPushButton::clicked, this, &pouss::melange);
    connect(cmdClose, &QPushButton::clicked, this, &pouss::close);
    melange();
}

void pouss::set_board(const SlidingTiles& board)
{
    m_board = board;
    paintColours();
    for (int n = 1; n <= kTileCount; ++n)
        placeTile(n);
}

void pouss::melange()
{
    Randomize();
    m_board.melange(program_draw());
    for (int n = 1; n <= kTileCount; ++n) {
        QPushButton* b = cmdNum[static_cast<std::size_t>(n)];
        b->setText(QString::number(n));
        b->setToolTip(QString::number(n));
        b->setVisible(n != kHoleTile);
    }
    // set_board with the window's own board recolours the new deal and places every tile.
    set_board(m_board);
}

void pouss::ordonne()
{
    Randomize();
    // Colours are not repainted here, so the tiles keep the last deal's colours in their ordered
    // places.
    m_board.ordonne();
    for (int n = 1; n <= kTileCount; ++n) {
        QPushButton* b = cmdNum[static_cast<std::size_t>(n)];
        b->setText(QString::number(n));
        b->setToolTip(QString::number(n));
        b->setVisible(n != kHoleTile);
        placeTile(n);
    }
}

void pouss::click_tile(int k)
{
    for (int n : m_board.click(k))
        placeTile(n);
    // The hole's hidden button is placed as well, since a slide moves the hole.
    placeTile(kHoleTile);
}

void pouss::placeTile(int n)
{
    // Columns and rows come out 1-based; a tile at column 3, row 2 goes to x = 1000, y = 100 + 500
    // = 600 twips.
    const int p = m_board.pos_tuile[static_cast<std::size_t>(n)];
    platform::setGeometryTwips(cmdNum[static_cast<std::size_t>(n)], kTileTwips * (tile_column(p) - 1),
                               100 + kTileTwips * (tile_row(p) - 1), kTileTwips, kTileTwips);
}

void pouss::paintColours()
{
    for (int n = 1; n <= kTileCount; ++n) {
        const TileRgb c = tile_colour(n, m_board.colourBase, m_board.colourMode);
        QPushButton* b = cmdNum[static_cast<std::size_t>(n)];
        QPalette pal = b->palette();
        pal.setColor(QPalette::Button, QColor(c.red, c.green, c.blue));
        b->setPalette(pal);
    }
    // The decoration: the deal's colour ramp.
    p2->setScaleMode(platform::ScaleMode::Pixels);
    // Falls back to 116 pixels while the canvas reports no width yet.
    const int w = p2->innerSize().width() > 0 ? p2->innerSize().width() : 116;
    for (int x = 0; x < w; ++x) {
        // Maps x linearly from tile 1 at x = 0 to tile kTileCount at x = w - 1; with w = 116 and
        // 64 tiles, x = 58 gives 1 + 58*63/115 = 32. std::max keeps the divisor at least 1 when w
        // is 1.
        const TileRgb c = tile_colour(1 + x * (kTileCount - 1) / std::max(w - 1, 1), m_board.colourBase,
                                      m_board.colourMode);
        p2->line(x, 0, x, 40, platform::vbRgb(c.red, c.green, c.blue));
    }
}

}  // namespace games
