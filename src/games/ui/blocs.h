// "Blocs": falling blocks steered with the mouse; the left button turns the piece, any other
// drops it; a full row scores 100; the level bar sets the fall speed, which grows with the score.
#pragma once

#include "games/falling_blocks.h"
#include "shell/ui/tool_window.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace platform {
class Canvas;
}

namespace games {

class BestScore;
class GameTimer;

class blocs : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit blocs(QWidget* parent = nullptr);
    ~blocs() override;

    platform::Canvas* TetrisBoard;   // the 20 x 11 cells and the falling piece
    platform::Canvas* Next_Picture;  // the next piece
    QLabel* lblScore;
    QLabel* lhsc;                    // best score
    QScrollBar* hs;                  // level 1..9
    QPushButton* cmdNewGame;
    QPushButton* cmdPause;           // "Pause" / "Continuer"
    QPushButton* cmdExit;            // "OFF"
    GameTimer* tmrFall;
    GameTimer* tmrAnimate_Ending;    // 50 ms

    FallingBlocks& game() { return m_game; }
    void New_Game();
    // Paints the board, the piece and the preview from the game.
    void paintBoard();

protected:
    void onUnload() override;

private:
    void fallTick();
    void endingTick();
    void pauseOrContinue();
    void boardMouseMove(double x);
    void boardMouseDown(int button);
    // Plays the game's sounds and shows its score.
    void afterMove();

    FallingBlocks m_game;
    BestScore* m_best;
    std::int64_t m_shownScore = 0;
};

}  // namespace games
