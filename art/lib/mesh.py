"""A mesh is a list of coloured polygons. Every operation returns a new mesh, so calls chain and parts can be reused."""
import math
from collections import defaultdict
from typing import NamedTuple, Optional

import numpy as np

from lib.space import rotation, unit, vec

ADDITIVE = ("Glow", "Neon")


def area_vector(points):
    """The normal of a polygon, as long as twice its area."""
    x = y = z = 0.0
    corners = points.tolist()
    for (ax, ay, az), (bx, by, bz) in zip(corners, corners[1:] + corners[:1]):
        x, y, z = x + ay * bz - az * by, y + az * bx - ax * bz, z + ax * by - ay * bx
    return np.array((x, y, z))


class Face(NamedTuple):
    """A polygon that is drawn as a fan from its first corner. Seen from its front, its corners run clockwise."""

    points: np.ndarray
    colours: np.ndarray
    material: str = "Lit"
    uvs: Optional[np.ndarray] = None
    normals: Optional[np.ndarray] = None  # none when flat

    @property
    def normal(self):
        return unit(area_vector(self.points))

    @property
    def centre(self):
        return self.points.mean(axis=0)

    def corner_normals(self):
        return np.tile(self.normal, (len(self.points), 1)) if self.normals is None else self.normals

    def reversed(self):
        order = [0, *range(len(self.points) - 1, 0, -1)]
        return Face(*(field[order] if isinstance(field, np.ndarray) else field for field in self))


class Mesh:
    def __init__(self, faces=()):
        self.faces = list(faces)

    def __add__(self, other):
        return Mesh(self.faces + other.faces)

    def triangle_count(self):
        return sum(len(face.points) - 2 for face in self.faces)

    def bounds(self):
        points = np.concatenate([face.points for face in self.faces])
        return points.min(axis=0), points.max(axis=0)

    def move(self, x=0, y=0, z=0):
        offset = vec((x, y, z))
        return Mesh(face._replace(points=face.points + offset) for face in self.faces)

    def turn(self, x=0, y=0, z=0, about=(0, 0, 0)):
        return self.move(*-vec(about)).transform(rotation(x, y, z)).move(*about)

    def scale(self, x, y=None, z=None):
        """By one factor, or by one for each axis. A negative factor mirrors."""
        return self.transform(np.diag(vec((x, x, x) if y is None else (x, y, z))))

    def transform(self, matrix):
        for_normals = np.linalg.inv(matrix)
        faces = (face._replace(points=face.points @ matrix.T,
                               normals=None if face.normals is None else unit(face.normals @ for_normals))
                 for face in self.faces)
        return Mesh(map(Face.reversed, faces) if np.linalg.det(matrix) < 0 else faces)

    def warp(self, function):
        """Moves every corner to function(x, y, z). Smooth afterwards, not before."""
        return Mesh(face._replace(points=vec([function(*point) for point in face.points]), normals=None)
                    for face in self.faces)

    def mirrored(self):
        """The mirror image across x = 0."""
        return self.scale(-1, 1, 1)

    def paired(self):
        """This and its mirror image."""
        return self + self.mirrored()

    def inside_out(self):
        return Mesh(face.reversed()._replace(normals=None) for face in self.faces)

    def two_sided(self):
        return self + self.inside_out()

    def along_z(self, positions):
        """A copy at each z."""
        return join(self.move(z=z) for z in positions)

    def radial(self, count, axis="y"):
        """Copies spread evenly round an axis."""
        return join(self.turn(**{axis: 360 * i / count}) for i in range(count))

    def without(self, *directions):
        """Drops the faces that look in these directions, such as an underside that nobody sees."""
        directions = unit(directions)
        return Mesh(face for face in self.faces if (directions @ face.normal).max() < 0.95)

    def paint(self, colour, where=None):
        """Recolours every face, or those for which where(face) holds."""
        return Mesh(face._replace(colours=np.tile(vec(colour), (len(face.points), 1)))
                    if where is None or where(face) else face for face in self.faces)

    def fade(self, low, high, dark=0.55):
        """Baked shading: lit surfaces darken from height `high` down to `dark` at height `low`."""

        def faded(face):
            share = np.clip((face.points[:, 1:2] - low) / (high - low), 0, 1)
            colours = face.colours.copy()
            colours[:, :3] *= 1 - (1 - dark) * (1 - share) * colours[:, 3:]
            return face._replace(colours=colours)

        return Mesh(face if face.material in ADDITIVE else faded(face) for face in self.faces)

    def material(self, name):
        return Mesh(face._replace(material=name) for face in self.faces)

    def smooth(self, angle=50):
        """Shares normals across the edges that bend by less than `angle`."""
        normals = [face.normal for face in self.faces]
        corners = [[tuple(point) for point in face.points.round(4).tolist()] for face in self.faces]
        meeting = defaultdict(list)
        for keys, normal in zip(corners, normals):
            for key in keys:
                meeting[key].append(normal)
        limit = math.cos(math.radians(angle))
        return Mesh(face._replace(normals=unit([sum((other for other in meeting[key] if other @ normal > limit),
                                                    normal * 1e-6) for key in keys]))
                    for face, keys, normal in zip(self.faces, corners, normals))


def join(meshes):
    return Mesh(face for mesh in meshes for face in mesh.faces)
