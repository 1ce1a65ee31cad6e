"""What stands beside and over the road: lamps, trees, gantries, girders and trains."""
import math

from lib.city.piece import EDGE, SIDES, on_side, spaced
from lib.city.roadway import reflection
from lib.city.signs import board
from lib.mesh import join
from lib.palette import (AMBER, BLACK, CONCRETE, COOL, GLASS, GREEN, GUNMETAL, LEAF, RED, STEEL, WARM, WHITE, WOOD, dim,
                         glowing, mix, rgb)
from lib.shapes import BACK, UP, ball, block, box, extrude, halo, hull, lathe, panel, polygon, sheet, tube
from lib.space import vec

SODIUM = rgb(0xFFAC58)


def beam(a, b, radius, colour, sides=4):
    return tube([a, b], radius, colour, sides, caps=False)


def cable(path, radius, colour):
    return tube(path, radius, colour, 3, caps=False)


def sag(a, b, drop, steps=8):
    """Points along a line that hangs between two others."""
    return [vec(mix(a, b, i / steps)) - (0, drop * 4 * i / steps * (1 - i / steps), 0) for i in range(steps + 1)]


def girder(a, b, depth, colour, bays, radius=0.3):
    """A flat lattice: a chord from a to b, another offset by the vector `depth`, and a zigzag between."""
    a, b, depth = vec(a), vec(b), vec(depth)
    zigzag = [a + (b - a) * i / bays + depth * (i % 2) for i in range(bays + 1)]
    return (beam(a, b, radius, colour) + beam(a + depth, b + depth, radius, colour)
            + join(beam(p, q, radius * 0.7, colour, 3) for p, q in zip(zigzag, zigzag[1:])))


def flare(at, colour, size):
    """A small lamp seen from afar: a bright core in a halo."""
    core = panel(size / 9, size / 9, glowing(mix(colour, WHITE, 0.6))).turn(z=45)
    return (core + halo(size, size, dim(colour, 0.8)).move(z=-0.2)).move(*at)


def barrier_end(near, far, nose=0):
    """Where the barrier on the right meets the open edge: a plinth from `near` to `far` along the road, with a board of
    chevrons that points oncoming riders back to the road, and a warning light high enough to be seen from afar. Where
    the barrier begins again, its plinth slants out over `nose` along the road, so that a bike glances off it."""
    width, x, y = 4.4, EDGE + 3.1, 3.2
    z = near + nose * (x - EDGE) / width - 0.05
    chevron = [(-0.55, 0), (0.25, 0.75), (0.65, 0.75), (-0.15, 0), (0.65, -0.75), (0.25, -0.75)]
    arrows = join(sheet([(x + dx + ax, y + ay, z - 0.03) for ax, ay in chevron], glowing(AMBER), BACK)
                  for dx in (-0.6, 0.6))
    sign = panel(2.6, 2.4, glowing(BLACK)).move(x, y, z) + box((2.8, 2.6, 0.3), GUNMETAL, (x, y, z + 0.16))
    outline = [(EDGE, near), (EDGE + width, near + nose), (EDGE + width, far), (EDGE, far)]
    plinth = extrude(outline, -2.5, 1.9, CONCRETE, "y")
    middle = (near + far + nose) / 2
    mast = beam((x, 1.9, middle), (x, 12, middle), 0.22, BLACK)
    return plinth + sign + arrows + mast + flare((x, 12.6, z - 0.25), AMBER, 5)


def street_lamp(piece, side, z, colour):
    """A tall lamp that leans over the outer lane."""
    pole = tube([(EDGE + 2.2, 0, z), (EDGE + 2.2, 14, z), (EDGE - 0.5, 16.6, z), (EDGE - 4, 17.2, z)],
                (0.36, 0.24, 0.2, 0.2), STEEL, 4, caps=False)
    head = box((3, 0.45, 1.3), glowing(mix(colour, WHITE, 0.6)), (EDGE - 5, 17, z)).without(UP)
    piece.add(on_side(side, pole + head + halo(10, 7, dim(colour, 0.8)).move(EDGE - 5, 16.8, z - 0.9)),
              reflection(side * (EDGE - 6), z, colour))
    piece.light((side * (EDGE - 6), 11, z), colour, 24, 0.72)


def street_lamps(piece, colour=SODIUM, sides=SIDES):
    for side in sides:
        for z in spaced(50):
            street_lamp(piece, side, z, colour)


def globe_lamp(piece, x, z, colour=WARM):
    piece.add(beam((x, 0, z), (x, 8, z), 0.2, GUNMETAL, 3),
              ball(0.85, glowing(mix(colour, WHITE, 0.5)), (x, 8.6, z), 6, 3),
              halo(5, 5, dim(colour, 0.7)).move(x, 8.6, z - 1))
    piece.light((x * 0.85, 8, z), colour, 21, 0.8)


def tree(rng, x, z, size=1.0, leaves=LEAF):
    crowns = (ball(radius, dim(leaves, rng.uniform(0.85, 1.25)), sides=5,
                   bands=3).turn(rng.uniform(-25, 25), rng.uniform(0, 72)).move(*at)
              for radius, at in ((4.4, (0, 10.5, 0)), (3, (2.2, 8, -1.6))))
    whole = tube([(0, 0, 0), (0.2, 8, 0)], (0.6, 0.35), dim(WOOD, 0.7), 3, caps=False) + join(crowns)
    return whole.turn(y=rng.uniform(0, 360)).scale(size).move(x, 0, z)


def fir(rng, x, z, size=1.0):
    profile = [(0.5, 0), (0.5, 3), (4.4, 3), (1.8, 9), (3.2, 9), (0, 18)]
    return lathe(profile, 5, dim(LEAF, rng.uniform(0.6, 0.9)),
                 caps=False).turn(y=rng.uniform(0, 72)).scale(size).move(x, 0, z)


def palm(rng, x, z):
    height = rng.uniform(15, 20)
    spine, tip, width = (3.6, 1.7, 0), (7.4, -1.8, 0), vec((0, -0.7, 1.2))
    frond = join(polygon([(0, 0, 0), spine, tip, spine + width * (1, 1, flip)], dim(LEAF, 1.1 + 0.25 * flip))
                 for flip in SIDES).two_sided()
    trunk = tube([(0, 0, 0), (0.2, height * 0.5, 0), (1.5, height, 0)], (0.6, 0.42, 0.3), WOOD, 4, caps=False)
    return (trunk + frond.radial(6).move(1.5, height, 0)).turn(y=rng.uniform(0, 360)).move(x, 0, z)


def gantry(z, *signs, colour=STEEL):
    """A lattice across the road; its signs hang side by side."""
    legs = beam((EDGE + 2.4, 0, z), (EDGE + 2.4, 22, z), 0.55, colour).paired()
    span = girder((-EDGE - 2.4, 19, z), (EDGE + 2.4, 19, z), (0, 2.6, 0), colour, 12, 0.25)
    return legs + span + join(sign.move(x, 20.5, z - 1.1) for sign, x in zip(signs, spaced(34 / len(signs), -17, 17)))


def direction_gantry(rng, z):
    return gantry(z, *(board("direction", index, 13) for index in rng.sample(range(4), 2)))


def traffic_lights(z):
    arm = tube([(EDGE + 2.2, 0, z), (EDGE + 2.2, 17, z), (EDGE, 18.5, z), (3.5, 18.5, z)], 0.3, GUNMETAL, 4, caps=False)
    heads = join(box((3.6, 1.4, 0.8), GUNMETAL, (x, 18.4, z - 0.5)) + flare((x + 1.1, 18.4, z - 1), GREEN, 5.5)
                 + reflection(x, z, dim(GREEN, 0.6), 3) for x in (4.5, 13.5))
    return (arm + heads).paired()


def arch(half_width, height, spring=0, steps=8):
    """The right half of an elliptical arch as (x, y), from its foot at height `spring` to its crown."""
    return [(half_width * math.cos(a), spring + (height - spring) * math.sin(a))
            for a in (math.pi / 2 * i / steps for i in range(steps + 1))]


def ribbon(profile, width, colour, z):
    """A flat band that follows an (x, y) profile on its inner side and faces oncoming riders."""
    centre = vec((0, profile[0][1]))
    inner = [point + (centre - point) * width / math.dist(point, centre) for point in vec(profile)]
    return join(polygon([(*a, z), (*b, z), (*d, z), (*c, z)], colour, BACK)
                for a, b, c, d in zip(profile, profile[1:], inner, inner[1:]))


def train(cars, stripe, length=30):
    """A streamlined train that stands on y = 0, with its nose at z = 0 and the rest beyond."""
    body = [(2.2, 0), (2.9, 1.2), (2.9, 2.2), (2.9, 3.2), (2.7, 5), (1.7, 6.4)]
    strips = (GUNMETAL, GUNMETAL, glowing(stripe), WHITE, GLASS, WHITE, WHITE)
    nose = [(0, [(x * 0.55, 0.4 + y * 0.3) for x, y in body]), (3, [(x * 0.9, y * 0.7) for x, y in body]), (8, body)]
    parts = [hull(nose, lambda band, strip: GLASS if band == 1 and strip > 4 else strips[strip]),
             flare((1.1, 1.7, -0.2), COOL, 5).paired()]
    for start in (8 + car * length for car in range(cars)):
        parts.append(hull([(start, body), (start + length - 0.8, body)], lambda _, strip: strips[strip]))
        parts += (polygon([(2.95, 3.4, z - 1.6), (2.78, 4.9, z - 1.6), (2.78, 4.9, z + 1.6), (2.95, 3.4, z + 1.6)],
                          glowing(WARM), (1, 0, 0)).paired() for z in spaced(5, start + 1, start + length - 2))
    return join(parts)


def chimney(x, z, height, radius):
    """A stack with warning bands and a beacon."""
    profile = [(radius * (1 - 0.4 * share), height * share) for share in (0, 0.7, 0.8, 0.9, 1)]
    stack = lathe(profile, 7, lambda band, _: RED if band % 2 else WHITE, caps=False).smooth(60)
    return (stack + flare((0, height, -radius), RED, 9)).move(x, 0, z)


def pier(x, z, depth, colour, width=5):
    return block((x - width / 2, x + width / 2), (-depth, -1), (z - 2.5, z + 2.5),
                 colour).without(UP).fade(-depth, 0, 0.4)
