"""An independent numbers-game solver: the values each subset of tiles reaches with all its tiles
(positive intermediate results, the larger number first in - and /, exact division, values up
to 2E9). Each input line: target and six tiles. Prints the best distance and the shortest number
of operations reaching it (0 when a tile is as close as any computed value).
"""
import sys

LIMIT = 2_000_000_000


def solve(target, tiles):
    n = len(tiles)
    reach = {}
    for i, t in enumerate(tiles):
        reach[1 << i] = {t}
    for mask in range(1, 1 << n):
        if mask & (mask - 1) == 0:
            continue
        values = set()
        sub = (mask - 1) & mask
        while sub:
            other = mask ^ sub
            if sub < other:
                for x in reach[sub]:
                    for y in reach[other]:
                        hi, lo = (x, y) if x >= y else (y, x)
                        for v in (hi + lo, hi - lo, hi * lo, hi // lo if hi % lo == 0 else 0):
                            if 0 < v <= LIMIT:
                                values.add(v)
            sub = (sub - 1) & mask
        reach[mask] = values
    best, length = None, None
    for mask, values in reach.items():
        ops = bin(mask).count("1") - 1
        for v in values:
            d = abs(v - target)
            if best is None or d < best or (d == best and ops < length):
                best, length = d, ops
    return best, length


for line in sys.stdin:
    numbers = [int(x) for x in line.split()]
    if len(numbers) == 7:
        print(*solve(numbers[0], numbers[1:]))
