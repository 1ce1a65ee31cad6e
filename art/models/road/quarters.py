"""The low, lively road pieces: night market, old town and park."""
import math

from lib.city.buildings import district, street_row
from lib.city.furniture import beam, cable, fir, flare, globe_lamp, sag, tree
from lib.city.piece import EDGE, LENGTH, SIDES, Piece, on_side, spaced
from lib.city.roadway import asphalt, floor, ground, pavement, reflection, sweep, zebra
from lib.city.signs import name_board
from lib.mesh import join
from lib.palette import (CONCRETE, CRIMSON, CYAN, GOLD, GREEN, GUNMETAL, LEAF, MAGENTA, ORANGE, RED, ROSE, TEAL, VIOLET,
                         WARM, WHITE, WOOD, dim, glowing, mix, rgb)
from lib.shapes import BACK, DOWN, RIGHT, UP, block, box, circle, halo, lathe, loft, panel, polygon, rectangle, tube

LACQUER = (*rgb(0xE03C34)[:3], 0.7)
ROOF_TILES = rgb(0x4C8C98)


def lantern(at, colour, size=1.0):
    paper = lathe([(0.3, -0.8), (0.85, 0), (0.3, 0.8)], 4, lambda band, _: glowing(mix(colour, WARM, 0.5 - 0.4 * band)),
                  caps=False)
    return (paper.turn(y=45) + halo(4.6, 4.6, dim(colour, 0.55)).move(z=-0.9)).scale(size).move(*at)


def stall(rng, colour):
    """For the right of the road, round z = 0."""
    cloth = [(*shade[:3], 0.45) for shade in (colour, WHITE)]
    awning = join(
        sweep([(19.4, 5.4), (19.4, 6.1), (23, 8), (26, 6.4)], cloth[i % 2], 2.5 * i - 5, 2.5 * i - 2.5)
        for i in range(4))
    end = polygon([(19.4, 5.4, -5), (19.4, 6.1, -5), (23, 8, -5), (26, 6.4, -5), (26, 5.4, -5)], cloth[0], BACK)
    counter = block((20.2, 25), (0.5, 2.7), (-4.6, 4.6), WOOD).without(RIGHT)
    wares = join(
        lathe([(1.3, 2.7), (0, 3.9)], 4, glowing(dim(rng.choice((ORANGE, GREEN, GOLD,
                                                                 RED)), 0.8)), caps=False).move(21.6, 0, z)
        for z in (-3, 0, 3))
    posts = panel(0.25, 5, WOOD).move(20.2, 3, -4.7) + panel(0.25, 5, WOOD).move(20.2, 3, 4.7)
    return awning + end + counter + wares + posts + flare((21.5, 4.8, -4), WARM, 5.5)


def market():
    piece = Piece("market", (0.27, 0.20, 0.34))
    rng = piece.rng
    piece.add(asphalt(), (sweep([(EDGE, 0), (EDGE, 1.3), (19, 1.3)], WOOD) + pavement() + ground()).paired(),
              name_board("NIGHT MARKET", 30).move(0, 21, 9), beam((-21, 21, 10), (21, 21, 10), 0.5, LACQUER),
              beam((20.8, 0, 10), (20.8, 24, 10), 0.8, LACQUER).paired())
    for side in SIDES:
        street_row(piece, side, (21, 34), styles=(0, 2, 6), width=40)
        for z in spaced(26, 14, 196):
            piece.add(on_side(side, stall(rng, rng.choice((CRIMSON, TEAL, ORANGE, VIOLET))).move(1, 0, z + 3 * side)))
            piece.light((side * 16, 6, z), ORANGE, 16, 0.6)
    for i, z in enumerate(spaced(34, 22, 192)):
        line, colour = sag((-27, 22, z - 5), (27, 22, z + 5), 5), (RED, GOLD, MAGENTA)[i % 3]
        piece.add(cable(line[::2], 0.08, GUNMETAL), *(lantern(point - (0, 1, 0), colour) for point in line[1:-1]),
                  reflection(0, z, colour, 24, 26))
    district(piece, inner=84)
    piece.save()


def curved_roof(width, depth, rise):
    """Round the origin, with its eaves at y = 0 and a line of light under them."""
    levels = ((-0.4, 0.97), (0, 1), (rise * 0.3, 0.66), (rise, 0.3))
    return loft(
        [[(x, y, z)
          for x, z in rectangle(width - (1 - share) * min(width, depth), depth - (1 - share) * min(width, depth))]
         for y, share in levels], lambda band, side: glowing(GOLD) if band == 0 and side >= 0 else ROOF_TILES)


def pavilion(width, depth, floors):
    """Paper walls between red posts, under one roof for each floor."""
    parts = []
    for level in range(floors):
        w, d, y = width * (1 - 0.13 * level), depth * (1 - 0.13 * level), level * 10
        screens = panel(w * 0.2, 4, glowing(dim(WARM, 0.9)))
        front = join(screens.move(w * x, y + 5, -d / 2 - 0.1) for x in (-0.28, 0, 0.28))
        flank = join(screens.move(d * x, y + 5, -w / 2 - 0.1) for x in (-0.28, 0, 0.28)).turn(y=90)
        parts += [box((w, 9, d), LACQUER, (0, y + 4.5, 0)).without(UP, DOWN).fade(y + 9, y, 0.5), front, flank.paired(),
                  curved_roof(w + 8, d + 8, 5).move(y=y + 8.6)]
    return join(parts) + tube([(0, floors * 10 + 3, 0), (0, floors * 11.5 + 5, 0)], (0.6, 0), glowing(GOLD), 3, False)


def ceremonial_gate(z):
    post = tube([(21, 0, z), (20.4, 23, z)], 1.2, LACQUER, 6, False).smooth(70) + box((3.6, 2.6, 3.6), CONCRETE,
                                                                                      (21, 1.3, z), (0.8, 0.8))
    return ((post + lantern((12, 16.4, z), RED, 1.5)).paired() + block(
        (-24, 24), (18, 19.6), (z - 0.7, z + 0.7), LACQUER) + curved_roof(56, 8, 3.4).move(0, 23.4, z))


def old_town():
    piece = Piece("old_town", (0.26, 0.21, 0.38))
    rng = piece.rng
    wall = sweep([(EDGE, 0), (EDGE + 0.2, 2), (EDGE - 0.1, 2), (EDGE + 0.7, 2.7), (EDGE + 1.5, 2)],
                 [WHITE, ROOF_TILES, ROOF_TILES, ROOF_TILES], step=25)
    piece.add(asphalt(), (wall + pavement(outer=34) + ground(34)).paired(),
              name_board("OLD TOWN", 18).move(0, 21.3, 15))
    for z in (16, 100, 184):
        piece.add(ceremonial_gate(z), reflection(12, z, RED).paired())
        piece.light((0, 14, z - 6), ORANGE, 30, 0.5)
    for side in SIDES:
        for i, z in enumerate((42, 100, 158)):
            piece.add(
                pavilion(20, 20 if i == 1 + (side > 0) else 30, 5 if i == 1 +
                         (side > 0) else 1 + i % 2).move(side * 44, 0, z))
        for z in (34, 60, 80, 124, 146, 168):
            piece.add(tree(rng, side * rng.uniform(24, 28), z, rng.uniform(0.9, 1.2), (*ROSE[:3], 0.7)))
        for z in (48, 72, 134, 158):
            piece.add(lantern((side * 21, 3.5, z), ORANGE), beam((side * 21, 0.5, z), (side * 21, 2.7, z), 0.15, LACQUER))
            piece.light((side * 18, 6, z - 2), mix(ROSE, ORANGE, 0.4), 19, 0.7)
    district(piece, inner=110)
    piece.save()


def ferris_wheel(radius):
    """Faces oncoming riders, and stands on y = 0."""
    hub, rim = radius + 7, circle(radius, 16)
    parts = [
        cable([(x * share, y * share, 0) for x, y in rim + rim[:1]], 0.45, glowing(colour))
        for share, colour in ((1, MAGENTA), (0.6, VIOLET))
    ]
    for i, (x, y) in enumerate(rim):
        colour = (CYAN, GOLD)[i % 2]
        parts += [
            panel(0.4, radius, glowing(dim(CYAN, 0.8))).move(y=radius / 2).turn(z=math.degrees(math.atan2(-x, y))),
            box((3, 2.6, 3), glowing(dim(colour, 0.85)), (x, y - 2, 0), (0.7, 0.7)).without(UP),
            halo(9, 9, dim(colour, 0.4)).move(x, y - 2, -2)
        ]
    return (join(parts) + flare((0, 0, -2), ROSE, 24)).move(y=hub) + beam((radius * 0.4, 0, -2),
                                                                          (0, hub, -1), 0.9, WHITE).paired()


def park():
    piece = Piece("park", (0.20, 0.25, 0.40))
    rng = piece.rng
    hedge = sweep([(EDGE, 0), (EDGE + 0.1, 1.8), (EDGE + 0.8, 2.3), (EDGE + 2.2, 2.2)], dim(LEAF, 1.1))
    lawn = floor((EDGE + 2, 60), (0, LENGTH), 0.5, dim(LEAF, 0.8), 20) + ground(60, dim(LEAF, 0.8))
    piece.add(asphalt(), (hedge + lawn).paired(), zebra(100), ferris_wheel(32).turn(y=18).move(58, 0, 160))
    span = sag((-34, 0, 30), (34, 0, 30), -23, 12)
    piece.add(tube(span, 0.5, WHITE, 4, False), *(flare(point + (0, 0, -0.8), GOLD, 3.6) for point in span[1:-1]),
              name_board("LUNA PARK", 22).move(0, 20, 29))
    for side in SIDES:
        for z in spaced(40):
            globe_lamp(piece, side * 21.5, z, mix(WARM, GREEN, 0.15))
            piece.add(reflection(side * 15, z, WARM, 4, 30))
        for z in spaced(25):
            piece.add(
                tree(rng, side * rng.uniform(26, 31), z + rng.uniform(-5, 5),
                     rng.uniform(0.9, 1.4) * (0.7 if side > 0 and z > 80 else 1)))
        piece.add(*(fir(rng, side * rng.uniform(42, 70), z, rng.uniform(1, 1.7))
                    for z in spaced(22, 0, 190 if side < 0 else 90)))
    tent = lathe([(13, 0), (13, 7), (14.5, 7), (5, 13), (0, 21)], 12, lambda _, side:
                 (*(MAGENTA, WHITE)[side % 2][:3], 0.5), caps=False)
    piece.add(tent.move(-48, 0, 125), flare((-48, 22, 125), GOLD, 8))
    district(piece, inner=125)
    piece.save()


for make in (market, old_town, park):
    make()
