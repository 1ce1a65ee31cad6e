"""The solids and sheets that models are built from. All face outwards, whichever way their outlines run."""
import math

import numpy as np

from lib.mesh import Face, Mesh, area_vector, join
from lib.space import cross, unit, vec

UP, DOWN, LEFT, RIGHT, FRONT, BACK = (0, 1, 0), (0, -1, 0), (-1, 0, 0), (1, 0, 0), (0, 0, 1), (0, 0, -1)


def polygon(points, colour, facing=None, material="Lit", uvs=None):
    """One convex face, turned towards `facing` if given. `colour` is one colour, or one for each corner."""
    points = vec(points)
    face = Face(points, np.broadcast_to(vec(colour), (len(points), 4)), material, None if uvs is None else vec(uvs))
    return Mesh([face.reversed() if facing is not None and area_vector(points) @ vec(facing) < 0 else face])


def panel(width, height, colour, material="Lit", uv=(0, 0, 1, 1)):
    """An upright rectangle round the origin that looks back along -z. `uv` is left, top, right, bottom."""
    x, y = width / 2, height / 2
    left, top, right, bottom = uv
    return polygon([(-x, -y, 0), (-x, y, 0), (x, y, 0), (x, -y, 0)], colour, BACK, material,
                   [(left, bottom), (left, top), (right, top), (right, bottom)])


def circle(radius, sides, height=None):
    """The outline of a circle, or of an ellipse if it has a half `height`. It has a flat side at the bottom."""
    angles = (2 * math.pi * (i + 0.5) / sides for i in range(sides))
    return [(radius * math.sin(a), -(radius if height is None else height) * math.cos(a)) for a in angles]


def rectangle(width, height, bevel=0):
    """The outline of a rectangle round the origin, with its corners cut by `bevel`."""
    x, y = width / 2, height / 2
    half = [(x - bevel, -y), (x, bevel - y), (x, y - bevel), (x - bevel, y)] if bevel else [(x, -y), (x, y)]
    return half + [(-a, b) for a, b in reversed(half)]


def sheet(points, colour, facing=None):
    """A flat outline that may be concave, cut into triangles."""
    points = list(vec(points))
    normal = area_vector(vec(points))

    def turns(a, b, c):
        return cross(b - a, c - a) @ normal

    def is_ear(a, b, c):
        others = (p for p in points if p is not a and p is not b and p is not c)
        return turns(a, b, c) >= 0 and not any(min(turns(a, b, p), turns(b, c, p), turns(c, a, p)) > 0 for p in others)

    def corner(i):
        return points[i - 2], points[i - 1], points[i]

    pieces = []
    while len(points) > 3 and any(turns(*corner(i)) < -1e-9 for i in range(len(points))):
        ear = next(i for i in range(len(points)) if is_ear(*corner(i)))
        pieces.append(corner(ear))
        del points[ear - 1]
    return join(polygon(piece, colour, facing) for piece in [*pieces, points])


def loft(rings, colour, caps=True):
    """A skin over rings of equally many points. `colour` may be a function of (band, side); caps are side -1."""
    rings = vec(rings)
    paint = colour if callable(colour) else lambda band, side: colour
    count = rings.shape[1]
    skin = []
    for band, (near, far) in enumerate(zip(rings.tolist(), rings[1:].tolist())):
        for side in range(count):
            quad = [near[side], near[(side + 1) % count], far[(side + 1) % count], far[side]]
            corners = [p for i, p in enumerate(quad) if math.dist(p, quad[i - 1]) > 1e-7]
            if len(corners) > 2:
                skin += polygon(corners, paint(band, side)).faces
    ends = [face for ring, band in ((rings[0][::-1], 0), (rings[-1], len(rings) - 2))
            if np.abs(area_vector(ring)).max() > 1e-9 for face in sheet(ring, paint(band, -1)).faces]
    volume = sum(face.points[0] @ area_vector(face.points) for face in skin + ends)
    mesh = Mesh(skin + ends if caps else skin)
    return mesh.inside_out() if volume < 0 else mesh


def box(size, colour, at=(0, 0, 0), taper=(1, 1), bevel=0):
    """A box centred `at`. `taper` scales its top in x and z; `bevel` cuts every edge."""
    width, height, depth = size
    y = height / 2
    levels = [(-y, bevel), (bevel - y, 0), (y - bevel, 0), (y, bevel)] if bevel else [(-y, 0), (y, 0)]
    rings = []
    for level, inset in levels:
        sx, sz = (1 + (factor - 1) * (level + y) / height for factor in taper)
        outline = rectangle(width * sx - 2 * inset, depth * sz - 2 * inset, bevel * (0.5 if inset else 1))
        rings.append([(x + at[0], level + at[1], z + at[2]) for x, z in outline])
    return loft(rings, colour)


def block(x, y, z, colour):
    """A box given by its (from, to) on each axis."""
    return box([abs(b - a) for a, b in (x, y, z)], colour, [(a + b) / 2 for a, b in (x, y, z)])


def _place(axis, a, b, along):
    return {"x": (along, b, a), "y": (a, along, b), "z": (a, b, along)}[axis]


def extrude(outline, start, end, colour, axis="z", caps=True):
    """An outline drawn out along an axis. Its pairs are (z, y) for "x", (x, z) for "y" and (x, y) for "z"."""
    return loft([[_place(axis, a, b, along) for a, b in outline] for along in (start, end)], colour, caps)


def lathe(profile, sides, colour, axis="y", caps=True):
    """A profile of (radius, distance along the axis) spun round that axis."""
    return loft([[_place(axis, a, b, along) for a, b in circle(radius, sides)] for radius, along in profile],
                colour, caps)


def ball(radius, colour, at=(0, 0, 0), sides=8, bands=5):
    angles = (math.pi * i / bands for i in range(bands + 1))
    return lathe([(radius * math.sin(a), -radius * math.cos(a)) for a in angles], sides, colour).move(*at)


def tube(path, radius, colour, sides=5, caps=True):
    """A pipe through the points of `path`. `radius` is one number, or one for each point."""
    path = vec(path)
    steps = unit(np.diff(path, axis=0))
    tangents = unit(np.vstack((steps[:1], steps)) + np.vstack((steps, steps[-1:])))
    across = vec(RIGHT if abs(tangents[0][0]) < 0.9 else FRONT)
    rings = []
    for point, tangent, size in zip(path, tangents, np.broadcast_to(radius, len(path))):
        across = unit(across - tangent * (across @ tangent))
        upward = cross(tangent, across)
        rings.append([point + across * a + upward * b for a, b in circle(size, sides)])
    return loft(rings, colour, caps)


def hull(sections, colour, caps=True):
    """A body that is the same left and right. Each section is (z, [(x, y), ...]): its right half, bottom to top.

    `colour` may be a function of (band, strip): strip 0 is the underside, the last is the top, and -1 the two ends.
    """
    count = len(sections[0][1])

    def paint(band, side):
        strip = -1 if side < 0 else side + 1 if side < count else 2 * count - 1 - side
        return colour(band, strip) if callable(colour) else colour

    return loft([[(x, y, z) for x, y in half] + [(-x, y, z) for x, y in reversed(half)] for z, half in sections],
                paint, caps)


def halo(width, height, colour):
    """A soft additive glow that looks back along -z."""
    return panel(width, height, colour, "Glow")


def light_pool(width, length, colour):
    """A soft additive glow that lies on the ground."""
    return halo(width, length, colour).turn(x=90)
