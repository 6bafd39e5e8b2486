"""A complete peg-solitaire solution on the 33-hole cross, centre emptied first, by depth-first
search with a memory of dead positions. Positions are 7 * row + column; prints one jump a line
as "from to", ending with one marble left.
"""
import sys

sys.setrecursionlimit(10000)
HOLES = [k for k in range(49) if 2 <= k % 7 <= 4 or 2 <= k // 7 <= 4]
JUMPS = []
for k in HOLES:
    r, c = divmod(k, 7)
    for dr, dc in ((0, 2), (0, -2), (2, 0), (-2, 0)):
        rr, cc = r + dr, c + dc
        if 0 <= rr < 7 and 0 <= cc < 7 and (rr * 7 + cc) in HOLES:
            JUMPS.append((k, (r + dr // 2) * 7 + c + dc // 2, rr * 7 + cc))

dead = set()


def search(board, left, path):
    if left == 1:
        return True
    if board in dead:
        return False
    for f, m, t in JUMPS:
        if board >> f & 1 and board >> m & 1 and not board >> t & 1:
            path.append((f, t))
            if search(board & ~(1 << f) & ~(1 << m) | (1 << t), left - 1, path):
                return True
            path.pop()
    dead.add(board)
    return False


start = sum(1 << k for k in HOLES) & ~(1 << 24)
path = []
if search(start, 32, path):
    for f, t in path:
        print(f, t)
