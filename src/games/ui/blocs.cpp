/*
 * Runs a falling-blocks window on top of the FallingBlocks model. tmrFall drives the falls, and
 * tmrAnimate_Ending plays the game-over animation, which starts a new game when it finishes. After
 * each model change, afterMove plays the queued sounds, updates the score and the best score, and
 * repaints. The mouse steers, rotates and drops only while the fall timer is on, so a pause also
 * freezes the controls. The scroll bar sets the level and the fall interval.
 */
#include "games/ui/blocs.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "games/program_random.h"
#include "games/ui/best_score.h"
#include "games/ui/game_timer.h"
#include "games/ui/new_game_icon.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace games {

namespace {

// Board cells are measured in twips; the board's size is the model's columns and rows times a
// cell.
constexpr int kCell = FallingBlocks::kCellTwips;
constexpr int kBoardWidth = FallingBlocks::kColumns * kCell;  // 4400
constexpr int kBlocsBoardHeight = FallingBlocks::kRows * kCell;    // 8000
constexpr int kMargin = 60;
constexpr int kPreviewWidth = 1500, kPreviewHeight = 1020;
constexpr int kPreviewCell = 240;
constexpr int kLabelWidth = 1635, kLabelHeight = 285;
constexpr int kBarWidth = 1695, kBarHeight = 255;
constexpr int kButtonWidth = 1200, kButtonHeight = 330;
constexpr int kEndingMs = 50;

// The fill and edge colours of empty cells.
constexpr platform::VbColour kBlank = platform::vbRgb(24, 24, 40);
constexpr platform::VbColour kBlankEdge = platform::vbRgb(44, 44, 64);
// Block colours of the seven pieces.
constexpr platform::VbColour kPieceColours[8] = {
    0,
    platform::vbRgb(0, 200, 220),  platform::vbRgb(40, 80, 230),  platform::vbRgb(240, 140, 20),
    platform::vbRgb(40, 190, 60),  platform::vbRgb(220, 40, 40),  platform::vbRgb(160, 60, 200),
    platform::vbRgb(240, 220, 30),
};

platform::VbColour shade(platform::VbColour c, double f)
{
    const auto part = [f](int v) { return std::clamp(static_cast<int>(v * f), 0, 255); };
    return platform::vbRgb(part(platform::vbRed(c)), part(platform::vbGreen(c)), part(platform::vbBlue(c)));
}

// A bevelled block with its top left corner at (x, y).
void paintBlock(platform::Canvas* c, double x, double y, double side, platform::VbColour colour)
{
    // Three layers: a dark full square, then a light square missing e on the right and bottom,
    // then the base colour inset by e on all sides. This leaves light top and left edges and dark
    // bottom and right ones, with e = side / 8.
    const double e = side / 8;
    c->box(x, y, x + side, y + side, shade(colour, 0.55), true);
    c->box(x, y, x + side - e, y + side - e, shade(colour, 1.35), true);
    c->box(x + e, y + e, x + side - e, y + side - e, colour, true);
}

}  // namespace

blocs::blocs(QWidget* parent)
    : ToolWindow(QStringLiteral("blocs"), QStringLiteral("Blocs"), shell::FormFlag::Game, parent),
      m_game(program_draw()), m_best(new BestScore(QStringLiteral("init"), QStringLiteral("blocs")))
{
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, platform::toQColor(0x0080C0FF));
    setPalette(back);

    TetrisBoard = new platform::Canvas(this);
    TetrisBoard->setObjectName(QStringLiteral("TetrisBoard"));
    TetrisBoard->setBorder(false);
    TetrisBoard->setMouseTracking(true);
    platform::setGeometryTwips(TetrisBoard, kMargin, kMargin, kBoardWidth, kBlocsBoardHeight);
    Next_Picture = new platform::Canvas(this);
    Next_Picture->setObjectName(QStringLiteral("Next_Picture"));
    Next_Picture->setBorder(false);
    platform::setGeometryTwips(Next_Picture, kMargin + kBoardWidth + 50, kMargin, kPreviewWidth, kPreviewHeight);

    const int buttonsLeft = kMargin + kBoardWidth + 300;
    cmdNewGame = new QPushButton(this);
    cmdNewGame->setObjectName(QStringLiteral("cmdNewGame"));
    cmdNewGame->setIcon(new_game_icon());
    platform::explainPicture(cmdNewGame, QStringLiteral("Nouvelle partie"));
    platform::setGeometryTwips(cmdNewGame, buttonsLeft, 2460, kButtonWidth, kButtonHeight);
    cmdPause = new QPushButton(QStringLiteral("Pause"), this);
    cmdPause->setObjectName(QStringLiteral("cmdPause"));
    platform::setGeometryTwips(cmdPause, buttonsLeft, 3000, kButtonWidth, kButtonHeight);
    cmdExit = new QPushButton(QStringLiteral("OFF"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    platform::setGeometryTwips(cmdExit, buttonsLeft, 3540, kButtonWidth, kButtonHeight);

    // The gap splits the width left over into four equal spaces around the two labels and the bar.
    // For example, width 60 + 4400 + 1500 + 200 = 6160 gives gap (6160 - 3270 - 1695) / 4 = 298
    // after integer division.
    const int windowWidth = kMargin + kBoardWidth + kPreviewWidth + 200;
    const int labelsTop = kMargin + kBlocsBoardHeight + 100;
    const int gap = (windowWidth - 2 * kLabelWidth - kBarWidth) / 4;
    lblScore = new QLabel(QStringLiteral("0"), this);
    lblScore->setObjectName(QStringLiteral("lblScore"));
    platform::setGeometryTwips(lblScore, gap, labelsTop, kLabelWidth, kLabelHeight);
    lhsc = new QLabel(this);
    lhsc->setObjectName(QStringLiteral("lhsc"));
    colour_best_score(lhsc);
    platform::setGeometryTwips(lhsc, kLabelWidth + 2 * gap, labelsTop, kLabelWidth, kLabelHeight);
    hs = new QScrollBar(Qt::Horizontal, this);
    hs->setObjectName(QStringLiteral("hs"));
    // Levels 1 to 9, matching the clamped index into kFallTableMs.
    hs->setRange(1, 9);
    hs->setPageStep(1);
    hs->setValue(1);
    platform::setGeometryTwips(hs, 3 * gap + 2 * kLabelWidth, labelsTop, kBarWidth, kBarHeight);
    setFixedSize(platform::twipsToPixels(windowWidth), platform::twipsToPixels(labelsTop + kLabelHeight + 150));

    tmrFall = new GameTimer(this, FallingBlocks::kFallTableMs[1]);
    tmrAnimate_Ending = new GameTimer(this, kEndingMs, false);

    connect(cmdExit, &QPushButton::clicked, this, &blocs::unload);
    connect(cmdNewGame, &QPushButton::clicked, this, &blocs::New_Game);
    connect(cmdPause, &QPushButton::clicked, this, &blocs::pauseOrContinue);
    // The clamp keeps the table index within 1..9 whatever the level.
    connect(hs, &QScrollBar::valueChanged, this, [this](int level) {
        m_game.level = level;
        tmrFall->setInterval(FallingBlocks::kFallTableMs[std::clamp(level, 1, 9)]);
    });
    connect(TetrisBoard, &platform::Canvas::mouseMove, this,
            [this](int, int, double x, double) { boardMouseMove(x); });
    connect(TetrisBoard, &platform::Canvas::mouseDown, this,
            [this](int button, int, double, double) { boardMouseDown(button); });
    connect(tmrFall, &GameTimer::tick, this, &blocs::fallTick);
    connect(tmrAnimate_Ending, &GameTimer::tick, this, &blocs::endingTick);

    // The stored best score is shown before the first game starts.
    lhsc->setText(QString::number(m_best->value()));
    New_Game();
}

blocs::~blocs() { delete m_best; }

void blocs::onUnload()
{
    tmrFall->setEnabled(false);
    tmrAnimate_Ending->setEnabled(false);
}

void blocs::New_Game()
{
    Randomize();
    m_game.newGame();
    // The level is not reset by newGame here, so the interval follows the current level.
    tmrFall->setInterval(FallingBlocks::kFallTableMs[std::clamp(m_game.level, 1, 9)]);
    tmrFall->setEnabled(true);
    cmdPause->setText(shell::traduit(this, QStringLiteral("Pause")));
    // Stops an ending animation still running when the button restarts the game.
    tmrAnimate_Ending->setEnabled(false);
    afterMove();
}

void blocs::afterMove()
{
    for (const std::string& sound : m_game.sounds)
        shell::play_sound(QString::fromStdString(sound));
    m_game.sounds.clear();
    // Labels change only when the score did; lhsc is updated only when offer reports a new best.
    if (m_game.score != m_shownScore) {
        m_shownScore = m_game.score;
        lblScore->setText(QString::number(m_shownScore));
        if (m_best->offer(m_shownScore))
            lhsc->setText(QString::number(m_best->value()));
    }
    paintBoard();
}

void blocs::fallTick()
{
    m_game.fallTick();
    // On game over, falling stops and the ending animation takes over. Otherwise the model sets
    // the next interval.
    if (m_game.over) {
        tmrFall->setEnabled(false);
        tmrAnimate_Ending->setEnabled(true);
    } else {
        tmrFall->setInterval(m_game.fallIntervalMs());
    }
    afterMove();
}

void blocs::endingTick()
{
    // pauseOrContinue can re-enable tmrFall during the ending, so it is turned off again at every
    // ending tick.
    tmrFall->setEnabled(false);
    // A true result means the animation is finished, and a new game starts at once.
    if (m_game.endingTick()) {
        tmrAnimate_Ending->setEnabled(false);
        New_Game();
        return;
    }
    paintBoard();
}

void blocs::pauseOrContinue()
{
    // The pause state is simply whether the fall timer is enabled.
    const bool running = tmrFall->isEnabled();
    tmrFall->setEnabled(!running);
    cmdPause->setText(running ? shell::traduit(this, QStringLiteral("Continuer")) : shell::traduit(this, QStringLiteral("Pause")));
}

void blocs::boardMouseMove(double x)
{
    if (!tmrFall->isEnabled())
        return;
    m_game.steer(x);
    paintBoard();
}

void blocs::boardMouseDown(int button)
{
    if (!tmrFall->isEnabled())
        return;
    // The left button rotates; any other button drops the piece.
    if (button == Qt::LeftButton)
        m_game.rotate();
    else
        m_game.drop();
    afterMove();
}

void blocs::paintBoard()
{
    // While the game is over, grid rows 1 to endingRows are painted blank and the falling piece is
    // not drawn.
    const bool ending = m_game.over;
    TetrisBoard->cls();
    for (int r = 1; r <= FallingBlocks::kRows; ++r)
        for (int c = 1; c <= FallingBlocks::kColumns; ++c) {
            // The grid is 1-based: cell (r, c) has its top left at ((c - 1) * kCell, (r - 1) *
            // kCell).
            const double x = kCell * (c - 1), y = kCell * (r - 1);
            const int type = m_game.grid[r][c];
            if (type != 0 && !(ending && r <= m_game.endingRows)) {
                paintBlock(TetrisBoard, x, y, kCell, kPieceColours[std::clamp(type, 1, 7)]);
            } else {
                TetrisBoard->box(x, y, x + kCell, y + kCell, kBlankEdge, true);
                // A blank cell is its edge colour with the blank fill inset by 15 twips.
                TetrisBoard->box(x + 15, y + 15, x + kCell - 15, y + kCell - 15, kBlank, true);
            }
        }
    if (!ending)
        for (const BlockPos& b : m_game.blocks)
            if (b.y >= 1)
                paintBlock(TetrisBoard, kCell * (b.x - 1), kCell * (b.y - 1), kCell,
                           kPieceColours[std::clamp(m_game.blockType, 1, 7)]);

    // The next piece, centred in its box.
    Next_Picture->setBackColour(platform::fromQColor(palette().color(QPalette::Window)));
    const auto shape = FallingBlocks::creation(m_game.nextType, 0);
    // The bounding box of rotation 0 of the next piece, found from the min and max block positions
    // starting at 9 and -9.
    int minX = 9, maxX = -9, minY = 9, maxY = -9;
    for (const BlockPos& b : shape) {
        minX = std::min(minX, b.x);
        maxX = std::max(maxX, b.x);
        minY = std::min(minY, b.y);
        maxY = std::max(maxY, b.y);
    }
    // Centres the box. For example, a piece 4 cells wide and 1 high gives left (1500 - 960) / 2 =
    // 270 and top (1020 - 240) / 2 = 390.
    const double left = (kPreviewWidth - kPreviewCell * (maxX - minX + 1)) / 2.0;
    const double top = (kPreviewHeight - kPreviewCell * (maxY - minY + 1)) / 2.0;
    for (const BlockPos& b : shape)
        paintBlock(Next_Picture, left + kPreviewCell * (b.x - minX), top + kPreviewCell * (b.y - minY), kPreviewCell,
                   kPieceColours[std::clamp(m_game.nextType, 1, 7)]);
}

}  // namespace games
