"""The road pieces of the city centre: avenue, boulevard, plaza, monorail and cutting."""
from lib.city.buildings import band, district, round_tower, shop_floor, storeys, street_row, tower
from lib.city.furniture import (SODIUM, beam, direction_gantry, flare, globe_lamp, palm, street_lamps, traffic_lights,
                                train, tree)
from lib.city.piece import EDGE, LENGTH, SIDES, Piece, on_side, spaced
from lib.city.roadway import (arrows, asphalt, barrier, floor, ground, pavement, railing, reflection, sweep, zebra)
from lib.city.signs import billboard, name_board, picture
from lib.mesh import join
from lib.palette import (BLUE, CHROME, CONCRETE, COOL, CYAN, GOLD, GUNMETAL, MAGENTA, ROSE, VIOLET, WARM, WHITE, dim,
                         glowing, rgb)
from lib.shapes import DOWN, UP, block, extrude, halo, lathe


def avenue():
    """Tall shop-lined blocks and a crossing with traffic lights."""
    piece = Piece("avenue")
    piece.add(asphalt(), (railing() + pavement() + ground()).paired(), zebra(90), zebra(112), arrows(68),
              traffic_lights(118))
    for side in SIDES:
        street_row(piece, side, (36, 96), 0, 90)
        street_row(piece, side, (36, 96), 112, LENGTH)
        piece.add(*(tree(piece.rng, side * 25, z, 0.8) for z in (8, 50, 150)))
    street_lamps(piece)
    district(piece)
    piece.save()


def boulevard():
    """Palms before pastel hotels that are outlined in neon."""
    piece = Piece("boulevard", (0.27, 0.21, 0.40))
    rng = piece.rng
    piece.add(asphalt(),
              (barrier(MAGENTA, height=1.2) + pavement(outer=36, colour=rgb(0xA8809C)) + ground(36)).paired())
    for side in SIDES:
        for i, z in enumerate(spaced(50)):
            neon = (CYAN, MAGENTA, ROSE, GOLD)[(i + side) % 4]
            x, span, height = (side * 36, side * 62), (z - 19, z + 19), rng.choice((27, 33, 39))
            shop_floor(piece, side, 36, 26, span)
            piece.add(storeys(rng, x, (9, height), span, rng.choice((4, 6))),
                      *(band(x, y, span, glowing(neon), 0.4, 0.4) for y in range(15, height + 1, 12)),
                      block((side * 33, side * 39), (9, height + 9), (z - 20, z - 18), rgb(0xE8B8D8)),
                      picture("banner", rng.choice((0, 3, 6, 11)), 5, 18).move(side * 36, height - 2, z - 20.1),
                      halo(16, 30, dim(neon, 0.3)).move(side * 35, height - 2, z - 20.5),
                      reflection(side * 13, z, neon, 7))
            globe_lamp(piece, side * 21.5, z, ROSE)
        for z in spaced(33):
            piece.add(palm(rng, side * 24, z + 4 * side))
            piece.light((side * 20, 12, z - 4), CYAN, 14, 0.9)
    piece.add(
        name_board("HOTEL PALMA", 36).turn(y=20).move(50, 48, 112), block((48, 52), (27, 45), (113, 114), GUNMETAL))
    district(piece, inner=84, heights=(40, 80))
    piece.save()


def plaza():
    """A square walled with screens, under a ring of them."""
    piece = Piece("plaza", (0.27, 0.23, 0.44))
    rng = piece.rng
    paving = floor((EDGE, 62), (0, LENGTH), 0.5, rgb(0x8A80B0), 20)
    piece.add(asphalt(), (barrier(VIOLET, height=1.2) + paving + ground(62)).paired(), zebra(30), zebra(170))
    for side in SIDES:
        for i, (z, front) in enumerate(((22, 36), (72, 48), (124, 40), (176, 28))):
            x, span, colour = (side * front, side *
                               (front + 34)), (z - 21, z + 21), (MAGENTA, CYAN, BLUE, ROSE)[(i + side) % 4]
            shop_floor(piece, side, front, 34, span)
            piece.add(tower(rng, x, span, rng.uniform(80, 130), 9, rng.choice((1, 3, 7))))
            for level, y in enumerate((19, 36, 53)[:2 + i % 2]):
                piece.add(billboard((i * 2 + level * 3 + side) % 8, 30).move(side * (front + 14), y, z - 22))
            piece.add(billboard((i * 3 + side + 5) % 8, 38).turn(y=90 * side).move(side * (front - 0.8), 23, z),
                      reflection(side * 11, z + 10, colour, 12, 56))
            piece.light((side * 20, 12, z), colour, 32, 0.75)
        for z in (48, 98, 148):
            column = lathe([(2.2, 0), (2.2, 1.5), (1.8, 1.5), (1.8, 13), (2.4, 13.5), (0, 15)], 6, GUNMETAL)
            piece.add(column.move(side * 24, 0, z),
                      picture("banner", rng.randrange(12), 3, 10.5).move(side * 24, 7.4, z - 1.9))
    screens = join(picture("billboard", i % 8, 15, 7.5).move(z=-28.2).turn(y=30 * i) for i in range(12))
    rim = join(lathe([(29.4, y), (29.4, y + 0.6)], 12, glowing(CYAN), caps=False).two_sided() for y in (-4.4, 3.8))
    inside = join(picture("billboard", (i + 4) % 8, 15, 7.5).move(z=28).turn(y=30 * i) for i in range(12))
    piece.add((screens + rim + inside).move(0, 28, 100), beam((29, 0, 100), (28.6, 25, 100), 1.3, CHROME).paired())
    district(piece, inner=92)
    piece.save()


def monorail():
    """Office towers, and two tracks on portals over the road, with a train on one."""
    piece = Piece("monorail", (0.20, 0.24, 0.42))
    rng = piece.rng
    piece.add(asphalt(), (barrier(CYAN) + pavement(outer=34) + ground(34)).paired(), arrows(100))
    portal = [(22, 0), (24.6, 0), (25.4, 19), (21, 23.5), (0, 23.5), (0, 21), (19.5, 21), (22.4, 17.5)]
    for z in spaced(40):
        piece.add((extrude(portal, z - 1, z + 1, CONCRETE) + block((3, 15), (20.6, 21), (z - 1.1, z), glowing(COOL))
                   + halo(20, 5, dim(COOL, 0.5)).move(9, 20.8, z - 1.3) + reflection(9, z, COOL, 7, 30)).paired())
        for side in SIDES:
            piece.light((side * 11, 12, z - 3), COOL, 23, 0.7)
    # The tracks swing in from between the towers, and out again.
    route = [(120, -2), (60, 2), (28, 10), (15, 20), (12, 40), (12, 160), (15, 180), (28, 190), (60, 198), (120, 202)]
    for (ax, az), (bx, bz) in zip(route, route[1:]):
        piece.add((beam((ax, 24.6, az), (bx, 24.6, bz), 1.6, WHITE)
                   + beam((ax, 23.3, az), (bx, 23.3, bz), 0.3, glowing(MAGENTA), 3)).paired())
    piece.add(train(3, MAGENTA).move(-12, 25.4, 50))
    for side in SIDES:
        for i, z in enumerate((44, 100, 156)):
            if (i + (side > 0)) % 2:
                piece.add(round_tower(rng, side * 52, z, 19, (0, 112), 1),
                          *(lathe([(19.8, y), (19.8, y + 0.8)], 10, glowing(CYAN), caps=False).move(side * 52, 0, z)
                            for y in (12, 60, 111)))
            else:
                shop_floor(piece, side, 34, 32, (z - 22, z + 22))
                piece.add(tower(rng, (side * 34, side * 66), (z - 22, z + 22), rng.uniform(70, 120), 9, 3))
    district(piece, inner=84)
    piece.save()


def cutting():
    """An expressway between tiled retaining walls, crossed by flyovers."""
    piece = Piece("cutting")
    rng = piece.rng
    walls = (sweep([(EDGE + 1.1, 0), (EDGE + 3.5, 12)], rgb(0x8C94C0), picture="tiles")
             + sweep([(EDGE + 3.5, 12), (EDGE + 3.5, 13), (64, 13)], [CONCRETE, CONCRETE], step=50))
    ends = join(
        extrude([(EDGE + 1.1, 0), (64, 0), (64, 13), (EDGE + 3.5, 13)], z, z + 0.3, CONCRETE)
        for z in (0, LENGTH - 0.3))
    piece.add(asphalt(), (barrier(WARM) + walls + ends + ground(64)).paired(), arrows(40), direction_gantry(rng, 30))
    for z, y, yaw, neon in ((85, 21, 14, MAGENTA), (135, 31, -22, CYAN), (172, 21, 6, VIOLET)):
        deck = extrude([(-5, 0), (5, 0), (8, 2), (8, 4), (-8, 4), (-8, 2)], -110, 110, CONCRETE, "x")
        trim = block((-110, 110), (2.2, 2.7), (-8.2, -8), glowing(neon))
        trim += block((-20, 20), (-0.3, 0), (-0.3, 0.3), glowing(neon)).without(UP).along_z((-4, 4))
        trim += halo(56, 7, dim(neon, 0.4)).move(0, 0, -8.4)
        legs = join(block((x - 1.5, x + 1.5), (-y, 0), (-3, 3), CONCRETE).without(UP, DOWN) for x in (-80, -28, 28, 80))
        lamps = join(
            beam((x, 4, -7), (x, 12, -7), 0.2, GUNMETAL, 3) + flare((x, 12, -7.3), WARM, 8)
            for x in spaced(24, -60, 60))
        piece.add((deck + trim + legs + lamps).turn(y=yaw).move(0, y, z), reflection(0, z, neon, 26, 30))
    for side in SIDES:
        for z in spaced(25):
            piece.add(on_side(side, flare((EDGE + 3, 9, z), WARM, 4.5)))
            piece.light((side * 14, 7, z), SODIUM, 17, 0.9)
        piece.add(*(tree(rng, side * 28, z).move(y=13) for z in (14, 40, 62, 112)))
    for i, z in enumerate(spaced(50)):
        side = SIDES[i % 2]
        piece.add(billboard(i * 2 + 1, 17).turn(x=11.3, y=90 * side).move(side * 20.5, 6.8, z))
    piece.add(billboard(3, 28, legs=9).turn(y=20).move(42, 29, 50))
    district(piece)
    piece.save()


for make in (avenue, boulevard, plaza, monorail, cutting):
    make()
