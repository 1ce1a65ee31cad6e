"""Vectors and rotations in game space: x right, y up, z forward. Angles are degrees, applied z, then x, then y."""
import math

import numpy as np


def vec(values):
    return np.asarray(values, dtype=float)


def unit(vectors):
    """One vector or rows of vectors at length 1; zero stays zero."""
    vectors = vec(vectors)
    return vectors / np.maximum(np.sqrt((vectors * vectors).sum(axis=-1, keepdims=True)), 1e-12)


def cross(a, b):
    return np.array((a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]))


def quaternion(x=0, y=0, z=0):
    """The rotation as (x, y, z, w)."""
    sx, sy, sz = (math.sin(math.radians(angle) / 2) for angle in (x, y, z))
    cx, cy, cz = (math.cos(math.radians(angle) / 2) for angle in (x, y, z))
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)


def rotation(x=0, y=0, z=0):
    """The rotation as a matrix. Positive x dips the nose, positive y turns right, positive z leans left."""
    i, j, k, w = quaternion(x, y, z)
    return np.array(((1 - 2 * (j * j + k * k), 2 * (i * j - k * w), 2 * (i * k + j * w)),
                     (2 * (i * j + k * w), 1 - 2 * (i * i + k * k), 2 * (j * k - i * w)),
                     (2 * (i * k - j * w), 2 * (j * k + i * w), 1 - 2 * (i * i + j * j))))
