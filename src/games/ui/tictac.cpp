/*
 * Runs the five-in-a-row window on a canvas board whose user scale is five::kSide cells a side. A
 * press on the board stores its position in board units, and a left release inside the board plays
 * there through five::user_move. The computer's answer is handed to a StepRunner so that it runs
 * on a later turn of the event loop, and the runner's finished signal restores the pointer.
 * DrawBoard repaints the grid and stones from m_game after each move, endOfTurn enables the board
 * only while the game goes on and paints the winner's disc, and a new game stops any waiting
 * answer before it resets the state.
 */
#include "games/ui/tictac.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QPushButton>

#include "games/program_random.h"
#include "games/ui/new_game_icon.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/step_runner.h"

namespace games {

namespace {

constexpr platform::VbColour kUserColour = 0xFF0000;      // blue
constexpr platform::VbColour kComputerColour = 0x0000FF;  // red

}  // namespace

tictac::tictac(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("tictac"), QStringLiteral("TicTacToe 5"), shell::FormFlag::Game, parent)
{
    platform::setGeometryTwips(this, 0, 0, 5880, 5055);

    Board = new platform::Canvas(this);
    Board->setObjectName("Board");
    platform::setGeometryTwips(Board, 120, 120, 4935, 4815);
    Board->setBackColour(0xC0C0C0);
    // With a scale of 0..kSide both ways, one board unit is one cell, so cell (row, column) spans
    // [column, column+1) by [row, row+1) and its centre is at +0.5.
    Board->setUserScale(0, 0, five::kSide, five::kSide);

    ExitButton = new QPushButton(QStringLiteral("OFF"), this);
    ExitButton->setObjectName("ExitButton");
    platform::setGeometryTwips(ExitButton, 5220, 120, 555, 300);
    NewButton = new QPushButton(this);
    NewButton->setObjectName("NewButton");
    NewButton->setIcon(new_game_icon());
    platform::explainPicture(NewButton, QStringLiteral("Nouvelle partie"));
    platform::setGeometryTwips(NewButton, 5220, 900, 555, 300);

    gagne = new platform::Canvas(this);
    gagne->setObjectName("gagne");
    platform::setGeometryTwips(gagne, 5280, 1680, 375, 375);
    gagne->setScaleMode(platform::ScaleMode::Pixels);
    gagne->hide();

    m_reply = new platform::StepRunner(this);
    connect(m_reply, &platform::StepRunner::finished, this, [this] { unsetCursor(); });

    // Only the press position is kept: Board_Click plays at the press point, and the release point
    // only decides whether a click happens at all.
    connect(Board, &platform::Canvas::mouseDown, this, [this](int, int, double x, double y) {
        ClickX = x;
        ClickY = y;
    });
    // A release outside the board's scale, or with another button, plays nothing, so dragging off
    // the board cancels the move.
    connect(Board, &platform::Canvas::mouseUp, this, [this](int button, int, double x, double y) {
        if (button == Qt::LeftButton && x >= 0 && x < Board->scaleWidth() && y >= 0 && y < Board->scaleHeight())
            Board_Click();
    });
    connect(NewButton, &QPushButton::clicked, this, &tictac::NewButton_Click);
    connect(ExitButton, &QPushButton::clicked, this, &tictac::close);

    // The window opens on a fresh game, already drawn.
    NewButton_Click();
}

bool tictac::thinking() const { return m_reply->busy(); }

void tictac::finishReply() { m_reply->runToEnd(); }

void tictac::onUnload() { m_reply->stop(); }

void tictac::NewButton_Click()
{
    NewButton->setEnabled(false);
    // Stopping first matters: a queued computerMove would otherwise play on the game that the next
    // line resets.
    m_reply->stop();  // abandons a waiting answer
    gagne->hide();
    m_game = five::Game{};
    DrawBoard();
    NewButton->setEnabled(true);
    // Re-enabled because the previous game may have ended, or been cut off while waiting, with the
    // board disabled.
    Board->setEnabled(true);
}

void tictac::Board_Click()
{
    // Clicks are ignored after the end and while the computer's answer is waiting, so the user can
    // never move twice in a row.
    if (m_game.over || thinking())
        return;
    const auto index = [](double at, double size) {
        // Maps a coordinate to a cell index, e.g. at 7.9 on a size of 15 with kSide 15 gives
        // floor(7.9) = 7; the clamp keeps a press on the far edge (at == size) at BoardLast.
        return std::clamp(static_cast<int>(std::floor(at * five::kSide / size)), 0, five::BoardLast);
    };
    const int row = index(ClickY, Board->scaleHeight());
    const int column = index(ClickX, Board->scaleWidth());
    // A refused move (a taken cell) only beeps and counts; the turn stays with the user.
    if (!five::user_move(m_game, row, column)) {
        QApplication::beep();
        ++m_beeps;
        return;
    }
    DrawBoard();
    // The user's move can end the game by itself, in which case no answer is started.
    if (m_game.over) {
        endOfTurn();
        return;
    }
    Board->setEnabled(false);
    setCursor(Qt::WaitCursor);
    m_reply->start([this] {
        computerMove();
        return false;
    });
}

void tictac::computerMove()
{
    // The draw from program_draw is what five::computer_move is given for its choice.
    five::computer_move(m_game, program_draw());
    DrawBoard();
    endOfTurn();
}

void tictac::endOfTurn()
{
    Board->setEnabled(!m_game.over);
    // Winner 0 means no winner yet, or a game that ended on a full board, so gagne stays hidden.
    if (m_game.winner == 0)
        return;
    const platform::VbColour colour = m_game.winner == five::kUser ? kUserColour : kComputerColour;
    gagne->show();
    gagne->cls();
    gagne->setFillStyle(platform::FillStyle::Solid);
    gagne->setFillColour(colour);
    // The disc on gagne is drawn in pixels, half a board cell wide less 2, so it matches the
    // stones on the board.
    const double radius = Board->widthToPixels(0.5) - 2;
    gagne->circle(gagne->scaleWidth() / 2, gagne->scaleHeight() / 2, radius, colour);
}

void tictac::DrawBoard()
{
    Board->cls();
    // Only the inner lines k = 1..kSide-1 are drawn; the canvas edges serve as the outer frame.
    for (int k = 1; k < five::kSide; ++k) {
        Board->line(k, 0, k, five::kSide, 0x000000);
        Board->line(0, k, five::kSide, k, 0x000000);
    }
    // Half a cell less two pixels.
    const double radius = 0.5 - 2 * Board->scaleWidth() / Board->innerSize().width();
    Board->setFillStyle(platform::FillStyle::Solid);
    for (int k = 0; k < five::kCells; ++k) {
        const int who = m_game.Cells[static_cast<std::size_t>(k)];
        if (who == five::kEmpty)
            continue;
        const platform::VbColour colour = who == five::kUser ? kUserColour : kComputerColour;
        Board->setFillColour(colour);
        // Cells are stored row by row, e.g. with kSide 15, k = 17 is row 1, column 2, centred at
        // (2.5, 1.5).
        Board->circle(k % five::kSide + 0.5, k / five::kSide + 0.5, radius, colour);
    }
}

}  // namespace games
