/*
 * Runs the falling-blocks game on the grid declared in the header. The fall timer calls fallTick.
 * It locks a resting piece, which writes the piece's type into grid while createPiece promotes
 * nextType, then moves the falling piece one row and clears full rows through checkRows. Between
 * ticks, shifts, steer, rotate and drop move the piece: rotate reads the offset table kTurns, and
 * the shifts read each shape's edge block. Events append sound names to `sounds` for the window to
 * take.
 */
#include "games/falling_blocks.h"

#include <algorithm>
#include <utility>

namespace games {

namespace {

// One entry of kTurns: the offsets that take the piece into orientation `to`. Types 1, 4 and 5
// alternate between 1 and 2, while types 2, 3 and 6 cycle 1→2→3→4→1. Each block's offsets over a
// cycle sum to zero, so a full cycle restores the shape. Type 0, index 0 and the square stay
// empty.
struct Turn {
    int to = 0;                        // orientation after the turn; 0: no turn
    std::array<BlockPos, 4> steps{};   // added to blocks 1..4
};

// kTurns[type][orientation]
constexpr Turn kTurns[8][5] = {
    {},
    {{}, {2, {{{-2, 1}, {-1, 0}, {0, -1}, {1, -2}}}}, {1, {{{2, -1}, {1, 0}, {0, 1}, {-1, 2}}}}},
    {{},
     {2, {{{0, 0}, {1, -1}, {-1, 0}, {-2, 1}}}},
     {3, {{{0, 0}, {0, 0}, {2, -1}, {2, -1}}}},
     {4, {{{0, 2}, {0, 0}, {-1, 1}, {-1, 1}}}},
     {1, {{{0, -2}, {-1, 1}, {0, 0}, {1, -1}}}}},
    {{},
     {2, {{{1, 1}, {0, 0}, {-1, -1}, {0, 2}}}},
     {3, {{{-1, -1}, {-1, -1}, {0, 0}, {0, -2}}}},
     {4, {{{2, 1}, {2, 1}, {0, 0}, {0, 0}}}},
     {1, {{{-2, -1}, {-1, 0}, {1, 1}, {0, 0}}}}},
    {{}, {2, {{{-1, -2}, {0, 0}, {-1, 0}, {0, 0}}}}, {1, {{{1, 2}, {0, 0}, {1, 0}, {0, 0}}}}},
    {{}, {2, {{{1, 0}, {0, 0}, {1, -2}, {0, 0}}}}, {1, {{{-1, 0}, {0, 0}, {-1, 2}, {0, 0}}}}},
    {{},
     {2, {{{1, 1}, {0, 0}, {0, 0}, {0, 0}}}},
     {3, {{{-1, -1}, {0, 0}, {0, 2}, {0, 0}}}},
     {4, {{{0, 0}, {-1, 1}, {0, -2}, {0, 0}}}},
     {1, {{{0, 0}, {1, -1}, {0, 0}, {0, 0}}}}},
    {},  // the square
};

// The block (0-based) whose column decides a shift.
int leftEdgeBlock(int type, int orientation)
{
    // Indices are 0-based into blocks; type 5 tests block 1, which creation places in column c −
    // 1.
    if (type == 3 && orientation == 4)
        return 2;
    return type == 5 ? 1 : 0;
}

int rightEdgeBlock(int type, int orientation)
{
    switch (type) {
    case 2: return orientation == 2 ? 1 : 3;
    case 5: return 2;
    case 6:
    case 7: return 1;
    default: return 3;
    }
}

}  // namespace

FallingBlocks::FallingBlocks(platform::UniformDraw draw) : m_draw(std::move(draw))
{
    // Gives the initial blockType its blocks before any newGame.
    blocks = creation(blockType);
}

std::array<BlockPos, 4> FallingBlocks::creation(int type, int c)
{
    switch (type) {
    // Every shape has its lowest block in row 0, just above the board, so a new piece enters row 1
    // on the next fallOne; any type outside 1..6 gets the square.
    case 1: return {{{c, -3}, {c, -2}, {c, -1}, {c, 0}}};
    case 2: return {{{c - 1, -1}, {c - 1, 0}, {c, 0}, {c + 1, 0}}};
    case 3: return {{{c - 1, 0}, {c, 0}, {c + 1, 0}, {c + 1, -1}}};
    case 4: return {{{c, 0}, {c, -1}, {c + 1, -2}, {c + 1, -1}}};
    case 5: return {{{c - 1, -2}, {c - 1, -1}, {c, 0}, {c, -1}}};
    case 6: return {{{c - 1, 0}, {c + 1, 0}, {c, -1}, {c, 0}}};
    default: return {{{c, -1}, {c + 1, -1}, {c, 0}, {c + 1, 0}}};
    }
}

void FallingBlocks::newGame()
{
    int first = drawType();
    // Types 5 and 6 are drawn again once, which lowers their chance as a first piece; the second
    // draw stands whatever it is.
    if (first > 4 && first != 7)
        first = drawType();
    nextType = first;
    createPiece();
    // The sound marks a visible score change, so a new game starting from 0 plays none.
    if (score != 0)
        sounds.emplace_back("WILDEEP.WAV");  // the score shown changes
    score = 0;
    for (auto& row : grid)
        row.fill(0);
    over = false;
    endingRows = 0;
}

void FallingBlocks::createPiece()
{
    sounds.emplace_back("BUMP.WAV");
    blockType = nextType;
    orientation = blockType == 7 ? 0 : 1;
    blocks = creation(blockType);
    nextType = drawType();
    // A single redraw on a repeat makes the same type twice in a row less likely without ruling it
    // out.
    if (nextType == blockType)
        nextType = drawType();
}

bool FallingBlocks::locked(int column, int row) const
{
    // Cells outside the grid count as free, including the rows above the board, so the grid is
    // never indexed out of range.
    if (row < 1 || row > kRows || column < 1 || column > kColumns)
        return false;
    return grid[row][column] != 0;
}

bool FallingBlocks::collision() const
{
    return std::any_of(blocks.begin(), blocks.end(), [this](const BlockPos& b) {
        // Blocks above row 0 are ignored. A block in row 20 rests on the floor, and the others
        // rest when row y + 1 is locked; a block in row 0 looks at row 1.
        return b.y >= 0 && (b.y >= kRows || locked(b.x, b.y + 1));
    });
}

bool FallingBlocks::restsAboveBoard() const
{
    return std::any_of(blocks.begin(), blocks.end(), [](const BlockPos& b) { return b.y <= 0; });
}

void FallingBlocks::lock()
{
    // Precondition: every block lies in rows 1..20, which callers ensure by testing
    // restsAboveBoard first.
    for (const BlockPos& b : blocks)
        grid[b.y][b.x] = blockType;
    createPiece();
}

void FallingBlocks::fallOne()
{
    for (BlockPos& b : blocks)
        ++b.y;
}

void FallingBlocks::fallTick()
{
    // The sound is queued even once the game is over.
    sounds.emplace_back("MOVE.WAV");
    if (over)
        return;
    if (collision()) {
        if (restsAboveBoard()) {
            over = true;
            endingRows = 0;
            return;
        }
        // lock() creates the next piece, so the fallOne below moves the new piece from row 0 into
        // row 1 in the same tick.
        lock();
    }
    fallOne();
    checkRows();
}

int FallingBlocks::fallIntervalMs() const
{
    // 64-bit arithmetic keeps large scores from overflowing. At level 1, score 15000 gives 700 −
    // 300 = 400 ms, and score 40000 gives −100, which is raised to 10.
    const std::int64_t ms = kFallTableMs[std::clamp(level, 1, 9)] - score / 50;
    return ms < kMinFallMs ? kMinFallMs : static_cast<int>(ms);
}

bool FallingBlocks::shiftLeft()
{
    for (const BlockPos& b : blocks)
        if (b.y > 0 && b.x > 1 && locked(b.x - 1, b.y))
            return false;
    // The shape's leftmost block must stay in column 1 or to its right.
    if (blocks[leftEdgeBlock(blockType, orientation)].x < 2)
        return false;
    for (BlockPos& b : blocks)
        --b.x;
    return true;
}

bool FallingBlocks::shiftRight()
{
    for (const BlockPos& b : blocks)
        if (b.y > 0 && b.x < kColumns && locked(b.x + 1, b.y))
            return false;
    if (blocks[rightEdgeBlock(blockType, orientation)].x >= kColumns)
        return false;
    for (BlockPos& b : blocks)
        ++b.x;
    return true;
}

void FallingBlocks::steer(double pointerTwips)
{
    double left = kColumns * kCellTwips, right = 0;
    for (const BlockPos& b : blocks) {
        // Column x spans twips 400(x − 1) to 400x. A piece in columns 5..7 spans 1600..2800, so a
        // pointer at 1000 shifts it left and a pointer inside that span does nothing.
        left = std::min(left, double(kCellTwips * (b.x - 1)));
        right = std::max(right, double(kCellTwips * b.x));
    }
    if (pointerTwips < left)
        shiftLeft();
    else if (pointerTwips > right)
        shiftRight();
}

bool FallingBlocks::rotate()
{
    // Guards the table index; the square (type 7) and orientation 0 are refused here.
    if (blockType < 1 || blockType > 6 || orientation < 1 || orientation > 4)
        return false;
    const Turn& turn = kTurns[blockType][orientation];
    if (turn.to == 0)
        return false;
    // The turn is built on a copy, so a refused turn leaves blocks untouched.
    std::array<BlockPos, 4> moved = blocks;
    for (int i = 0; i < 4; ++i) {
        moved[i].x += turn.steps[i].x;
        moved[i].y += turn.steps[i].y;
        const BlockPos& b = moved[i];
        // Only the cells the turn newly occupies are tested: a block that stays where it is
        // may lie on a locked block (a piece created onto the stack).
        if (std::find(blocks.begin(), blocks.end(), b) != blocks.end())
            continue;
        // Rows 0 and above stay allowed, since locked() reports them free.
        if (b.x < 1 || b.x > kColumns || b.y > kRows || locked(b.x, b.y))
            return false;
    }
    blocks = moved;
    orientation = turn.to;
    return true;
}

void FallingBlocks::drop()
{
    for (;;) {
        if (collision()) {
            // A piece that rests above the board is left unlocked; the next fallTick then ends the
            // game.
            if (!restsAboveBoard())
                lock();
            // Rows completed by this lock are removed by the next fallTick's checkRows.
            return;
        }
        fallOne();
        checkRows();
    }
}

int FallingBlocks::checkRows()
{
    int removed = 0;
    // Scanning top to bottom misses nothing. After a removal, row r holds the former row r − 1,
    // which was already found not full, and the scan goes on at r + 1.
    for (int r = 1; r <= kRows; ++r) {
        const auto& row = grid[r];
        if (std::any_of(row.begin() + 1, row.end(), [](int cell) { return cell == 0; }))
            continue;
        score += kRowPoints;
        sounds.emplace_back("WILDEEP.WAV");
        for (int a = r; a >= 2; --a)
            grid[a] = grid[a - 1];
        grid[1].fill(0);
        ++removed;
    }
    return removed;
}

bool FallingBlocks::endingTick()
{
    // Returns true on the 21st call, after which the count starts again from 0.
    if (++endingRows < kEndingTicks)
        return false;
    endingRows = 0;
    return true;
}

}  // namespace games
