// Peg solitaire on the 33-hole cross: the marbles, the jumps made, undo and redo.
#pragma once

#include <array>
#include <vector>

namespace games {

inline constexpr int kPegSide = 7;  // position k = 7 * row + column
inline constexpr int kPegPositions = kPegSide * kPegSide;
inline constexpr int kPegHoles = 33;
inline constexpr int kPegCentre = 24;

// True where the cross has a hole: column or row 2, 3 or 4.
bool peg_hole(int k);

struct PegJump {
    int from = 0;
    int to = 0;
    bool operator==(const PegJump&) const = default;
};

enum class PegDrop {
    Refused,       // nothing changes; the dragged marble goes back
    FirstRemoval,  // the first drop of a game removed a marble
    Jump,
    Won,           // a jump that leaves one marble
};

struct PegSolitaire {
    std::array<bool, kPegPositions> marble{};
    int marblesLeft = kPegHoles;  // 33 until the first drop
    int moveCount = 0;            // jumps made, the place in `moves`
    std::vector<PegJump> moves;   // jumps made, then those that can be redone

    PegSolitaire() { reset(); }

    // Every hole holds a marble; nothing recorded.
    void reset();
    // The marble at `from` dropped on the hole `to`. The first drop of a game removes the
    // marble dropped back on its own hole; later a jump of two over a marble into an empty
    // hole removes the marble jumped over and drops the jumps that could have been redone.
    PegDrop drop(int from, int to);
    bool canUndo() const { return moveCount > 0; }
    bool canRedo() const { return moveCount < static_cast<int>(moves.size()); }
    // False when there is nothing to undo or redo.
    bool undo();
    bool redo();
};

}  // namespace games
