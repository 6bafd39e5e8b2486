// "TicTacToe 5": five in a row on 15 x 15 against the computer. The user (blue) moves first;
// a click on an empty cell places the user's stone, then the computer's answer runs as a
// step of its own, with the board disabled and the hourglass pointer meanwhile. A line of
// five shows a disc of the winner's colour; a full board ends the game with none.
#pragma once

#include "games/five.h"
#include "shell/ui/tool_window.h"

class QPushButton;

namespace platform {
class Canvas;
class StepRunner;
}

namespace games {

class tictac : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit tictac(QWidget* parent = nullptr);

    platform::Canvas* Board;    // the board, user scale of 15 x 15 cells
    QPushButton* ExitButton;    // "OFF"
    QPushButton* NewButton;     // new game
    platform::Canvas* gagne;    // the winner's disc, hidden until a win

    five::Game& game() { return m_game; }
    // The computer's answer waiting for its turn of the event loop.
    bool thinking() const;
    // Runs a waiting answer now (tests).
    void finishReply();
    // Times a click landed on a taken cell (each one beeps).
    int beeps() const { return m_beeps; }

    void NewButton_Click();
    // The user's move at the last mouse press on the board (ClickX, ClickY in board units).
    void Board_Click();
    void DrawBoard();

protected:
    void onUnload() override;

private:
    void computerMove();
    void endOfTurn();

    five::Game m_game;
    platform::StepRunner* m_reply;
    double ClickX = 0;
    double ClickY = 0;
    int m_beeps = 0;
};

}  // namespace games
