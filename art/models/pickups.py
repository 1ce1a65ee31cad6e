"""The four pickups: an emblem that spins (the node Spinner) over a ring of light in its own colour."""
import math

from lib.gltf import Node, save_model
from lib.mesh import join
from lib.palette import CHROME, CYAN, GOLD, GREEN, MAGENTA, WHITE, dim, glowing, mix
from lib.shapes import FRONT, box, extrude, halo, lathe, light_pool, loft, panel, polygon

HEIGHT = 2.1


def bright(colour):
    """Mostly self-lit, with enough shading left to show its facets."""
    return (*colour[:3], 0.45)


def save_pickup(name, emblem, colour):
    ring = lathe([(1.75, 0.14), (1.5, 0.16)], 12, dim(colour, 0.9), caps=False).material("Neon")
    aura = halo(6, 6, dim(colour, 0.55)).move(0, HEIGHT, 1.4) + light_pool(8, 8, dim(colour, 0.5)).move(y=0.12)
    save_model(f"pickups/{name}", Node("Spinner", emblem.move(y=HEIGHT), (0, HEIGHT, 0)),
               Node("Aura", aura + ring))


def both_faces(mesh):
    return mesh + mesh.turn(y=180)


def health():
    cross = panel(1.2, 0.4, glowing(GREEN)) + panel(0.4, 1.2, glowing(GREEN))
    handle = extrude([(-0.5, 0.8), (-0.4, 1.2), (0.4, 1.2), (0.5, 0.8), (0.32, 0.8), (0.28, 1.05), (-0.28, 1.05),
                      (-0.32, 0.8)], -0.1, 0.1, bright(GREEN))
    plate = panel(1.5, 1.4, glowing(dim(GREEN, 0.22))).move(z=-0.46) + cross.move(z=-0.48)
    return box((2.2, 1.75, 0.9), bright(WHITE), bevel=0.14) + both_faces(plate) + handle


def ammo():
    """A throwing star."""
    rim = [((1.5, 0.5)[i % 2] * math.sin(a), (1.5, 0.5)[i % 2] * math.cos(a), 0)
           for i, a in ((i, math.pi / 4 * i + 0.3 * (i % 2)) for i in range(8))]
    facets = join(
        polygon([rim[i - 1], rim[i], (0, 0, 0.3)],
                bright(CHROME) if i % 2 else glowing(CYAN), FRONT) for i in range(8))
    return facets + facets.scale(1, 1, -1) + lathe([(0.26, -0.32), (0.26, 0.32)], 8, glowing(WHITE), "z")


def energy():
    outline = [(0.55, 1.45), (-0.85, -0.2), (-0.1, -0.2), (-0.55, -1.45), (0.85, 0.3), (0.1, 0.3)]
    return loft([[(x, y, z) for x, y in outline] for z in (-0.22, 0.22)],
                lambda _, side: glowing(mix(MAGENTA, WHITE, 0.25)) if side < 0 else bright(mix(MAGENTA, WHITE, 0.75)))


def studs():
    """A gold hexagonal token with a raised boss."""
    half = [(0.4, 0.3), (0.56, 0.14), (0.92, 0.14), (1.02, 0.26), (1.2, 0.26), (1.32, 0.1)]
    shades = (0.85, 0.7, 0.85, 1.2, 1, 0.8, 1, 1.2, 0.85, 0.7, 0.85)
    return lathe(half + [(r, -z) for r, z in reversed(half)], 6, lambda band, side: glowing(mix(GOLD, WHITE, 0.5))
                 if side < 0 else bright(dim(GOLD, shades[band])), "z").turn(z=30)


for make, light in ((health, GREEN), (ammo, CYAN), (energy, MAGENTA), (studs, GOLD)):
    save_pickup(make.__name__, make(), light)
