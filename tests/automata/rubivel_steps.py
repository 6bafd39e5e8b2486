# Reference generations of the red-cell puzzle with scipy's convolve2d (zero outside the board).
# Each input line: birth death birth_at_least death_at_least and 100 digits 0/1 (row by row);
# each output line: the 100 digits of the next generation.
import sys

import numpy as np
from scipy.signal import convolve2d

kernel = np.ones((3, 3), int)
kernel[1, 1] = 0
for line in sys.stdin:
    birth, death, birth_min, death_min, cells = line.split()
    birth, death = float(birth), float(death)
    board = np.array([int(c) for c in cells]).reshape(10, 10)
    n = convolve2d(board, kernel, mode="same", boundary="fill", fillvalue=0)
    born = (board == 0) & ((n >= birth) if birth_min == "1" else (n == birth))
    dies = (board == 1) & ((n >= death) if death_min == "1" else (n == death))
    nxt = np.where(born, 1, np.where(dies, 0, board))
    print("".join(str(v) for v in nxt.ravel()))
