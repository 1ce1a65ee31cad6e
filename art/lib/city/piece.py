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
