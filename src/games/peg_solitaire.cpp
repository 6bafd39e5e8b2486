/*
 * Plays peg solitaire on a 7 x 7 grid where peg_hole picks the 33 holes of the cross. drop handles
 * both the first removal and later jumps. The moves vector with moveCount acts as an undo and redo
 * cursor: undo and redo step the count and replay or reverse a recorded jump, and a new jump cuts
 * off any jumps that could have been redone.
 */
#include "games/peg_solitaire.h"

#include <cstdlib>

namespace games {

bool peg_hole(int k)
{
    if (k < 0 || k >= kPegPositions)
        return false;
    const int row = k / kPegSide, column = k % kPegSide;
    // k 0 (row 0, column 0) is a corner and not a hole; k 24 (row 3, column 3) is the centre.
    return (column >= 2 && column <= 4) || (row >= 2 && row <= 4);
}

void PegSolitaire::reset()
{
    for (int k = 0; k < kPegPositions; ++k)
        marble[k] = peg_hole(k);
    marblesLeft = kPegHoles;
    moveCount = 0;
    moves.clear();
}

PegDrop PegSolitaire::drop(int from, int to)
{
    if (!peg_hole(from) || !peg_hole(to) || !marble[from])
        return PegDrop::Refused;
    // A full board means no drop has been made yet in this game.
    if (marblesLeft == kPegHoles) {
        if (to != from)
            return PegDrop::Refused;
        marble[to] = false;
        marblesLeft = kPegHoles - 1;
        moveCount = 0;
        return PegDrop::FirstRemoval;
    }
    const int dRow = to / kPegSide - from / kPegSide, dColumn = to % kPegSide - from % kPegSide;
    const bool twoApart = (dRow == 0 && std::abs(dColumn) == 2) || (dColumn == 0 && std::abs(dRow) == 2);
    // A jump of two in one row or one column puts the jumped hole at the average: from 10 to 24,
    // the middle is 17.
    const int middle = (from + to) / 2;
    if (!twoApart || marble[to] || !marble[middle])
        return PegDrop::Refused;
    // Cuts off the jumps that could have been redone before recording the new one.
    moves.resize(static_cast<std::size_t>(moveCount));
    moves.push_back({from, to});
    ++moveCount;
    marble[from] = marble[middle] = false;
    marble[to] = true;
    --marblesLeft;
    return marblesLeft == 1 ? PegDrop::Won : PegDrop::Jump;
}

bool PegSolitaire::undo()
{
    if (!canUndo())
        return false;
    const PegJump j = moves[static_cast<std::size_t>(moveCount - 1)];
    // Restores the marble that jumped and the one it jumped over, and empties the landing hole.
    marble[j.from] = marble[(j.from + j.to) / 2] = true;
    marble[j.to] = false;
    ++marblesLeft;
    --moveCount;
    return true;
}

bool PegSolitaire::redo()
{
    if (!canRedo())
        return false;
    const PegJump j = moves[static_cast<std::size_t>(moveCount)];
    marble[j.from] = marble[(j.from + j.to) / 2] = false;
    marble[j.to] = true;
    --marblesLeft;
    ++moveCount;
    return true;
}

}  // namespace games
