"""Sizes of same-colour groups by scipy.ndimage.label (4-connected). Each input line holds the 250
cell tags of a 25 x 10 grid (cell k in column k // 10, row k % 10; 'r', 'b', 'v' or '.').
Prints, per line, the size of the group holding each cell (0 for an empty cell).
"""
import sys

import numpy as np
from scipy import ndimage

for line in sys.stdin:
    tags = line.strip()
    if len(tags) != 250:
        continue
    grid = np.array(list(tags)).reshape(25, 10)  # [column, row]
    sizes = np.zeros(grid.shape, dtype=int)
    for colour in "rbv":
        labels, count = ndimage.label(grid == colour)  # the default structure is 4-connected
        counts = np.bincount(labels.ravel())
        mask = labels > 0
        sizes[mask] = counts[labels[mask]]
    print(" ".join(str(s) for s in sizes.ravel()))
