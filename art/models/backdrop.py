"""The skyline and the moon, on a ring round the rider.

The game keeps the model's origin LEAD ahead of the rider and turns it to face them, so the ring's middle is at +z.
"""
import math

from lib.gltf import Node, save_model
from lib.mesh import join
from lib.shapes import panel, polygon

LEAD, HALF_WIDTH = 480, 700
BOTTOM, TOP = -12, 300
REPEATS, PANELS = 3, 8  # of the picture round the ring; in each repeat


def ring_point(corner, y):
    angle = 2 * math.pi * (corner / PANELS - 0.5) / REPEATS
    return HALF_WIDTH * math.sin(angle), y, LEAD * math.cos(angle)


def skyline():
    edge = 0.004  # keeps the top and bottom rows from wrapping into each other
    return join(polygon([ring_point(i, BOTTOM), ring_point(i, TOP), ring_point(i + 1, TOP), ring_point(i + 1, BOTTOM)],
                        (1, 1, 1, 1), material="Skyline",
                        uvs=[(left, 1 - edge), (left, edge), (left + 1 / PANELS, edge), (left + 1 / PANELS, 1 - edge)])
                for i in range(REPEATS * PANELS) for left in [i % PANELS / PANELS])


moon = panel(120, 120, (1, 1, 1, 1), "Moon").move(40, 165, LEAD - 20)
save_model("backdrop", Node("Skyline", (skyline() + moon).turn(y=180).move(z=LEAD)))
