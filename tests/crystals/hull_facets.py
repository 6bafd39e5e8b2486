"""Convex hulls of point sets with scipy's ConvexHull (Qhull).

Reads lines "form x y z" and prints, for each form in the order met:
  V form k      for each hull vertex (k is the point's 1-based number within its form)
  F form nx ny nz d   for each hull facet, outward unit normal n and n.p + d = 0 on it
"""
import sys

import numpy as np
from scipy.spatial import ConvexHull

forms = {}
for line in sys.stdin:
    parts = line.split()
    if len(parts) == 4:
        forms.setdefault(int(parts[0]), []).append([float(v) for v in parts[1:]])

for form, points in forms.items():
    hull = ConvexHull(np.array(points))
    for k in sorted(hull.vertices):
        print(f"V {form} {k + 1}")
    for eq in hull.equations:
        print(f"F {form} {eq[0]:.9f} {eq[1]:.9f} {eq[2]:.9f} {eq[3]:.9f}")
