"""Solvability of 8 x 8 sliding-tile layouts by the inversion rule, read on the transposed board.

Each input line holds the 64 tile numbers at positions 1..64 (positions run down the screen
columns, tile 64 is the hole). Reading the positions in order walks the screen columns, so the
transposed board has the goal order row by row with the hole last. For an even width a layout is
solvable when the inversions of the tiles (hole left out) plus the hole's row counted from the
bottom (from 1) make an odd number. Prints 1 or 0 per line.
"""
import sys

for line in sys.stdin:
    tiles = [int(t) for t in line.split()]
    if len(tiles) != 64:
        continue
    hole_index = tiles.index(64)
    seq = [t for t in tiles if t != 64]
    inversions = sum(1 for i in range(len(seq)) for j in range(i + 1, len(seq)) if seq[i] > seq[j])
    # On the transposed board a screen column is a row: row index from the top is hole_index // 8.
    row_from_bottom = 8 - hole_index // 8
    print(1 if (inversions + row_from_bottom) % 2 == 1 else 0)
