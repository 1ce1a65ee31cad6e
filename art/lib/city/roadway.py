"""The road itself and what runs along it: asphalt, markings, barriers, pavements, ground and water."""
import math

import numpy as np

from lib.city import atlas
from lib.city.piece import EDGE, HORIZON, LENGTH, SIDES, on_side, spaced
from lib.mesh import join
from lib.palette import AMBER, CHROME, CONCRETE, CYAN, MAGENTA, WARM, dim, glowing, rgb
from lib.shapes import BACK, FRONT, UP, block, halo, light_pool, panel, polygon, sheet

PAVEMENT = 0.5  # its height
FRONTAGE = 27  # from the middle of the road to the shop fronts
PAVING = rgb(0x77749A)
EARTH = rgb(0x45456A)
WATER = glowing(rgb(0x14245C))
# Road paint throws back more light than anything else does.
PAINT = (1.55, 1.6, 1.35, 1)
YELLOW_PAINT = (1.5, 1.2, 0.55, 1)


def _stretches(start, end, step):
    cuts = np.linspace(start, end, max(1, round((end - start) / step)) + 1)
    return list(zip(cuts, cuts[1:]))


def flat(x, z, y, colour):
    """A level rectangle, given by its (from, to) in x and z."""
    return polygon([(x[0], y, z[0]), (x[0], y, z[1]), (x[1], y, z[1]), (x[1], y, z[0])], colour, UP)


def floor(x, z, y, colour, step=12.5):
    """A level rectangle in cells small enough to show pools of light."""
    return join(flat(across, along, y, colour) for across in _stretches(*x, step) for along in _stretches(*z, step))


def sweep(profile, colours, start=0, end=LENGTH, step=12.5, picture=None):
    """An open (x, y) profile drawn along the right of the road. Rising parts face the road; outward parts face up."""
    colours = colours if isinstance(colours, list) else [colours] * len(profile)
    left, top, right, bottom = atlas.uv(picture) if picture else (0, 0, 0, 0)
    return join(polygon([(ax, ay, near), (bx, by, near), (bx, by, far), (ax, ay, far)], colour, (ay - by, bx - ax, 0),
                        "City" if picture else "Lit", [(right, bottom), (right, top), (left, top), (left, bottom)])
                for (ax, ay), (bx, by), colour in zip(profile, profile[1:], colours)
                for near, far in _stretches(start, end, step))


def asphalt(start=0, end=LENGTH, centre=YELLOW_PAINT):
    """Four marked lanes."""
    cells = ([(left, 0, near), (left, 0, far), (right, 0, far), (right, 0, near)]
             for left, right in _stretches(-EDGE, EDGE, 6) for near, far in _stretches(start, end, 8.33))
    surface = join(polygon(cell, (1, 1, 1, 1), UP, "Road", [(x / (2 * EDGE) + 0.5, z / 50) for x, _, z in cell])
                   for cell in cells)
    dashes = join(flat((8.8, 9.2), (z - 3.5, z + 3.5), 0.03, PAINT) for z in spaced(20, start, end))
    lines = (join(flat((0.2, 0.42), (z - 5.5, z + 5.5), 0.03, centre) for z in spaced(20, start, end))
             + sweep([(16.9, 0.03), (17.25, 0.03)], PAINT, start, end, 25))
    return surface + (dashes + lines).paired()


def zebra(z):
    return join(flat((x - 0.8, x + 0.8), (z - 3.5, z + 3.5), 0.05, PAINT) for x in spaced(3.2, -16, 16))


def arrows(z):
    outline = [(-0.3, -5), (0.3, -5), (0.3, 1), (1.1, 1), (0, 6), (-1.1, 1), (-0.3, 1)]
    return join(sheet([(lane + x, 0.03, z + along) for x, along in outline], PAINT, UP)
                for lane in (4.5, 13.5)).paired()


def _post_face(x, y, z, colour):
    return polygon([(x[0], y[0], z), (x[0], y[1], z), (x[1], y[1], z), (x[1], y[0], z)], colour, BACK)


def barrier(neon, start=0, end=LENGTH, colour=CONCRETE, height=1.7):
    """A low wall with a strip of light, for the right of the road."""
    profile = [(EDGE, 0), (EDGE + 0.3, height - 0.3), (EDGE + 0.3, height), (EDGE + 1.1, height), (EDGE + 1.1, 0)]
    return (sweep(profile[:2], colour, start, end) + sweep(profile[1:], [glowing(neon), colour, colour], start, end, 50)
            + polygon([(x, y, start) for x, y in profile], colour, BACK)
            + polygon([(x, y, end) for x, y in profile], colour, FRONT))


def railing(colour=(*CHROME[:3], 0.8), start=0, end=LENGTH):
    """A kerb with a two-bar fence, for the right of the road."""
    kerb = sweep([(EDGE, 0), (EDGE, PAVEMENT)], dim(CONCRETE, 1.3), start, end, 25)
    bars = join(sweep([(EDGE + 0.2, y), (EDGE + 0.2, y + 0.25), (EDGE + 0.5, y + 0.25)], colour, start, end, 25)
                for y in (1.3, 2.3))
    return kerb + bars + join(
        _post_face((EDGE + 0.2, EDGE + 0.55), (0, 2.5), z, colour) for z in spaced(6.25, start, end))


def hazard_kerb(start, end):
    """The flush, striped lip of a side that has no barrier."""
    stripes = (flat((EDGE - 1.8, EDGE), along, 0.06, glowing(dim(AMBER, 0.1 + 0.9 * (i % 2))))
               for i, along in enumerate(_stretches(start, end, 4)))
    return join(stripes) + sweep([(EDGE, 0.06), (EDGE, -2.5)], CONCRETE, start, end, 40)


def pavement(start=0, end=LENGTH, outer=FRONTAGE + 4, colour=PAVING):
    return sweep([(EDGE, PAVEMENT), (outer, PAVEMENT)], colour, start, end)


def ground(inner=FRONTAGE + 4, colour=EARTH, y=PAVEMENT):
    return flat((inner, HORIZON), (0, LENGTH), y, colour)


def embankments(depth):
    """The walls at both ends of a piece that lies lower than its neighbours, for the right of the road."""
    top, foot = (glowing(dim(rgb(0x504478), shade)) for shade in (1, 0.5))
    panels = join(
        panel(HORIZON / 14, depth, [foot, top, top, foot], "City", atlas.uv("tiles")).move(x, -depth / 2 - 0.1)
        for x in spaced(HORIZON / 14, 0, HORIZON))
    wall = panels + block((EDGE + 1, HORIZON), (-0.2, 1.6), (-0.8, 0), CONCRETE)
    return wall.move(z=LENGTH) + wall.scale(1, 1, -1)


def water(piece, depth, sides=SIDES):
    """A river or basin, streaked with the lights of its far bank."""
    for side in sides:
        piece.add(on_side(side, flat((0, HORIZON), (0, LENGTH), -depth, WATER) + embankments(depth)))
        for x in spaced(14, 24, 234):
            colour, length = piece.rng.choice((WARM, WARM, CYAN, MAGENTA)), piece.rng.uniform(130, 220)
            # A streak points at the eye, which is on the road, some way back.
            streak = light_pool(piece.rng.uniform(5, 8), length, dim(colour, 0.75)).move(z=-length * 0.3)
            piece.add(streak.turn(y=side * math.degrees(math.atan2(x, LENGTH))).move(side * x, 0.3 - depth, LENGTH),
                      halo(7, 7, colour).move(side * x, 1, LENGTH - 1.5))


def reflection(x, z, colour, width=5, length=44):
    """The streak that a light leaves on the wet road in front of it."""
    length = min(length, 2 * z)
    return light_pool(width, length, dim(colour, 0.36)).move(x, 0.08, max(z - length * 0.3, length / 2))
