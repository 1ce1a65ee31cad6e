"""One length of road with its surroundings. Its lamps are baked into the vertices, so they cost the game nothing."""
import random

import numpy as np

from lib.gltf import Node, save_model
from lib.mesh import ADDITIVE, Mesh, join
from lib.space import unit, vec

LENGTH = 200
EDGE = 18  # from the middle of the road to its barriers
HORIZON = 420  # how far the ground reaches to each side
SIDES = (-1, 1)

NIGHT_AIR = (0.23, 0.22, 0.40)
SKY_LIGHT = vec((0.09, 0.10, 0.15))
MOONLIGHT = vec((0.13, 0.12, 0.17))
SEAM_LIGHT = vec((0.38, 0.37, 0.6))
TO_MOON = unit((0.45, 0.35, -0.8))

# Where the ride's eye goes, seen along the road: over a bike held against either barrier, in every camera of the ride.
EYE_REACH = ((-EDGE - 0.3, EDGE + 0.3), (4.2, 8.0))
EYE_LAG = 12  # how far the eye runs behind the bike
# How near to that a wall along the road may come, and anything else, so that nothing passes through the view.
WALL_CLEARANCE = 0.8
PROP_CLEARANCE = 1.2
WALL_RUN = 10  # the least length along the road of a face that counts as a wall
GLOW_REACH = 0.6  # the share of a halo's size that shows


def on_side(side, mesh):
    """A mesh built for the right of the road, put on the right (1) or mirrored to the left (-1)."""
    return mesh if side > 0 else mesh.mirrored()


def spaced(step, start=0, end=LENGTH):
    """The middles of equal stretches, each about `step` long."""
    count = max(1, round((end - start) / step))
    return [start + (end - start) * (i + 0.5) / count for i in range(count)]


class Piece:
    def __init__(self, name, ambient=NIGHT_AIR):
        self.name = name
        self.rng = random.Random(name)
        self._ambient = vec(ambient)
        self._meshes = []
        self._lights = []

    def add(self, *meshes):
        self._meshes += meshes

    def light(self, at, colour, reach, power=1.0):
        self._lights.append((vec(at), vec(colour[:3]) * power, reach))

    def save(self, *markers):
        faces = [face for face in join(self._meshes).faces if not self._rests_on_ground(face)]
        crowding = [face for face in faces if _in_the_eyes_way(face)]
        if crowding:
            places = "; ".join(f"{face.material} at {np.round(face.centre, 1).tolist()}" for face in crowding[:6])
            raise ValueError(f"{self.name}: {len(crowding)} faces come too near the ride's eye: {places}")
        # Nearest first, so that the depth test spares the pixels of what lies behind.
        faces.sort(key=lambda face: abs(face.centre[0]) * 2 + face.centre[2])
        save_model(f"road/{self.name}", Node("Scenery", self._bake(faces)), *markers)

    @staticmethod
    def _rests_on_ground(face):
        return -0.01 < face.centre[1] < 0.7 and face.normal[1] < -0.99

    def _bake(self, faces):
        points = np.vstack([face.points for face in faces])
        normals = np.vstack([face.corner_normals() for face in faces])
        light = (self._ambient + np.outer(normals[:, 1].clip(0), SKY_LIGHT)
                 + np.outer((normals @ TO_MOON).clip(0), MOONLIGHT))
        for at, colour, reach in self._lights:
            falloff = (1 - ((at - points) ** 2).sum(axis=1) / reach**2).clip(0) ** 2
            facing = (unit(at - points) * normals).sum(axis=1).clip(0)
            light += np.outer(falloff * (0.2 + 0.8 * facing), colour)
        # At both ends the road has the same plain light in every piece, so that no seam shows.
        from_end = np.minimum(abs(points[:, 2]), abs(LENGTH - points[:, 2]))
        plain = (1 - from_end / 20).clip(0) * (abs(points[:, 1]) < 0.1) * (abs(points[:, 0]) <= EDGE)
        light += (SEAM_LIGHT - light) * plain[:, None]
        baked, first = [], 0
        for face in faces:
            colours, last = face.colours.copy(), first + len(face.points)
            if face.material not in ADDITIVE:
                colours[:, :3] *= 1 + (light[first:last] - 1) * colours[:, 3:]
                colours[:, 3] = 0
            baked.append(face._replace(colours=colours))
            first = last
        return Mesh(baked)


def _in_the_eyes_way(face):
    """A wall along the road may come nearer than a prop; a halo counts by the part of it that shows. A plain sheet of
    light shows to its edges and looks the same from near as from far, so it must stay further off than it is broad:
    nearer, it fills the view as one flat pane."""
    (left, right), (low, high) = EYE_REACH
    points = face.points
    if points[:, 2].max() < -EYE_LAG or points[:, 2].min() > LENGTH + EYE_LAG:
        return False
    if face.material == "Glow":
        points = face.centre + (points - face.centre) * GLOW_REACH
    runs_along = abs(face.normal[2]) < 0.05 and np.ptp(points[:, 2]) >= WALL_RUN
    gap = WALL_CLEARANCE if runs_along else PROP_CLEARANCE
    if face.material == "Neon":
        gap = max(gap, _breadth(points))
    return _overlaps(points[:, :2], ((left - gap, right + gap), (low - gap, high + gap)))


def _breadth(points):
    """The least width of a flat convex face: across it from the edge that it lies along."""
    widths = []
    for a, b in zip(points, np.roll(points, -1, axis=0)):
        if np.allclose(a, b):
            continue
        along = unit(b - a)
        offsets = points - a
        widths.append(np.linalg.norm(offsets - np.outer(offsets @ along, along), axis=1).max())
    return min(widths)


def _overlaps(outline, box):
    """Whether an outline in the plane reaches into a box ((left, right), (low, high))."""
    (left, right), (low, high) = box
    if any(left < x < right and low < y < high for x, y in outline):
        return True
    corners = vec([(left, low), (left, high), (right, high), (right, low)])
    if len(outline) > 2 and any(_encloses(outline, corner) for corner in corners):
        return True
    return any(
        _cross(a, b, c, d) for a, b in zip(outline, np.roll(outline, -1, axis=0))
        for c, d in zip(corners, np.roll(corners, -1, axis=0)))


def _cross(a, b, c, d):
    def turn(p, q, r):
        return np.sign((q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]))

    return turn(a, b, c) * turn(a, b, d) < 0 and turn(c, d, a) * turn(c, d, b) < 0


def _encloses(outline, point):
    inside = False
    for (ax, ay), (bx, by) in zip(outline, np.roll(outline, -1, axis=0)):
        if (ay > point[1]) != (by > point[1]) and point[0] < ax + (point[1] - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside

