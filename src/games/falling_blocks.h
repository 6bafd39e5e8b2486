// Falling blocks on a board of 20 rows by 11 columns: the seven pieces, their shifts and turns,
// locking, full rows, the fall interval and the game-over sweep.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/uniform_source.h"

namespace games {

// A block of the falling piece: column 1..11, row 1..20; rows 0 and less lie above the board.
struct BlockPos {
    int x = 0;
    int y = 0;
    bool operator==(const BlockPos&) const = default;
};

class FallingBlocks {
public:
    static constexpr int kRows = 20;
    static constexpr int kColumns = 11;
    static constexpr int kSpawnColumn = 6;
    static constexpr int kCellTwips = 400;
    static constexpr int kRowPoints = 100;
    static constexpr int kMinFallMs = 10;
    static constexpr int kEndingTicks = 21;
    // Fall interval of levels 1..9, milliseconds.
    static constexpr std::array<int, 10> kFallTableMs{0, 700, 500, 300, 200, 150, 100, 75, 40, 10};

    explicit FallingBlocks(platform::UniformDraw draw);

    // grid[row][column], rows 1..20 and columns 1..11 (index 0 unused): 0 for an empty cell,
    // otherwise the type of the piece that locked there.
    std::array<std::array<int, kColumns + 1>, kRows + 1> grid{};
    int blockType = 1;        // 1..7; 7 is the square
    int orientation = 1;      // 1..4 (1..2 for types 1, 4, 5; 0 for the square)
    std::array<BlockPos, 4> blocks{};
    int nextType = 1;
    std::int64_t score = 0;
    int level = 1;            // 1..9
    bool over = false;        // a resting piece reached row 0: the ending sweep runs
    int endingRows = 0;       // rows the sweep has blanked so far
    // Sounds asked for since the window last took them, in order.
    std::vector<std::string> sounds;

    // Empty board, score 0, a first piece (types 5 and 6 less likely first) and the next one.
    void newGame();
    // The next piece becomes the falling one at the top; a new next piece is drawn.
    void createPiece();

    // A locked block at (column, row); cells above the board are free.
    bool locked(int column, int row) const;
    // The piece rests on the floor or on a locked block.
    bool collision() const;

    // One tick of the fall timer: the piece locks when it rests (or the game ends when it
    // rests with a block in row 0 or above), then falls one row; full rows go.
    void fallTick();
    int fallIntervalMs() const;

    // One column left or right; false when refused.
    bool shiftLeft();
    bool shiftRight();
    // Steering by the pointer's x on the board (twips): one column towards it when it lies
    // left or right of the piece.
    void steer(double pointerTwips);
    // A quarter turn; false when refused (the square never turns). Refused unless every cell
    // the turn newly occupies lies in columns 1..11, not below row 20 and off the locked blocks.
    bool rotate();
    // Drops the piece until it rests, and locks it unless it rests in row 0 or above.
    void drop();

    // Removes every full row (rows above move down, the top row is cleared); rows removed.
    int checkRows();

    // One step of the game-over sweep (one more row blanked); true on the step that ends it.
    bool endingTick();

    // The blocks of a new piece of `type` with the spawn column `column`.
    static std::array<BlockPos, 4> creation(int type, int column = kSpawnColumn);

private:
    int drawType() { return static_cast<int>(7 * m_draw()) + 1; }
    void lock();
    void fallOne();
    bool restsAboveBoard() const;

    platform::UniformDraw m_draw;
};

}  // namespace games
