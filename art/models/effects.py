"""The meshes of effects. They cost far fewer pixels than a square with the same picture on it."""
import math

from lib.gltf import Node, save_model
from lib.mesh import join
from lib.palette import GOLD, WHITE, dim, glowing, mix, rgb
from lib.shapes import circle, lathe, polygon, sheet


def sweep(steps=12, degrees=85):
    """The wake of a blade, 1 across, in the xy plane: its head is at -x and its tail curls over +y."""

    def rib(step):
        along = step / steps
        angle, strength = math.radians(180 - degrees * along), min(1, step + 0.3) * (1 - along)
        radii = (0.2 + 0.24 * along, 0.44 + 0.04 * along, 0.485, 0.5)
        return [((radius * math.cos(angle), radius * math.sin(angle), 0), dim(WHITE, shine * strength))
                for radius, shine in zip(radii, (0, 0.7, 1, 0))]

    return join(polygon(*zip(near[i], near[i + 1], far[i + 1], far[i]), material="Neon")
                for near, far in ((rib(step), rib(step + 1)) for step in range(steps)) for i in range(3))


def dizzy():
    """Three stars that stand round a head."""
    outline = [(x * size, y * size, 0) for (x, y), size in zip(circle(1, 10), (0.17, 0.38) * 5)]
    star = sheet(outline, glowing(mix(GOLD, WHITE, 0.25))).turn(z=-18)
    return star.two_sided().move(z=0.85).radial(3)


def icicles():
    """Crystals that have grown from the shoulders, round the middle of a helmet."""
    tints = (glowing(rgb(0xD8F6FF)), glowing(rgb(0x7CC8FF)))
    crystal = lathe([(0.07, 0), (0.15, 0.55), (0, 0.9)], 4, lambda _, side: tints[side % 2], caps=False)
    return join(crystal.scale(size).turn(pitch, 0, roll).move(x, -0.4, -0.3)
                for size, pitch, roll, x in ((1, -20, -40, 0.3), (0.7, -30, -80, 0.35), (0.8, -65, -20, 0.12))).paired()


save_model("effects/sweep", Node("Sweep", sweep()))
save_model("effects/dizzy", Node("Stars", dizzy()))
save_model("effects/icicles", Node("Crystals", icicles()))
