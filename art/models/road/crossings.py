"""The road pieces that leave the ground: two bridges, the viaduct and the docks."""
from lib.city.buildings import district, hall, storeys, tower
from lib.city.furniture import SODIUM, barrier_end, beam, cable, flare, gantry, girder, pier, sag, train
from lib.city.piece import EDGE, HORIZON, LENGTH, SIDES, Piece, on_side, spaced
from lib.city.roadway import (EARTH, asphalt, barrier, embankments, flat, floor, ground, hazard_kerb, pavement, railing,
                              reflection, sweep, water)
from lib.city.signs import billboard, name_board
from lib.city.yard import container_stack, floodlight
from lib.mesh import join
from lib.palette import (AMBER, CONCRETE, COOL, CRIMSON, CYAN, GUNMETAL, MAGENTA, RED, STEEL, WARM, WHITE, dim, glowing,
                         rgb)
from lib.shapes import DOWN, UP, block, box, extrude, hull


def deck(outer):
    """The right edge and underside of a raised road."""
    return sweep([(outer, 0.5), (outer, -2.5), (0, -4)], dim(CONCRETE, 0.8), step=100)


def ship(length, colour):
    """A hull that floats at y = 0 with its bow towards -z, and a lit bridge at its stern."""
    beam_, height = length / 9, length / 7
    sections = [(length * z, [(beam_ * width * 0.7, 0), (beam_ * width, height * rise * 0.8),
                              (beam_ * width, height * rise)])
                for z, width, rise in ((-0.5, 0.05, 1.25), (-0.33, 1, 1.05), (0.42, 1, 1), (0.5, 0.8, 1))]
    house = box((beam_ * 1.6, height, length / 8), WHITE, (0, height * 1.5, length * 0.36))
    windows = box((beam_ * 1.64, height / 7, length / 7.8), glowing(WARM),
                  (0, height * 1.75, length * 0.36)).without(UP, DOWN)
    return (hull(sections, lambda _, strip:
                 (colour, colour, WHITE, GUNMETAL)[strip] if strip >= 0 else colour) + house + windows + flare(
                     (0, height * 2.3, length * 0.3), WARM, 9))


def suspension_bridge():
    piece = Piece("bridge", (0.23, 0.25, 0.45))
    paint, x, top = (*rgb(0xF05890)[:3], 0.7), 24.5, 58
    piece.add(asphalt(), (barrier(CYAN) + pavement(outer=26.5) + deck(26.5)).paired())
    water(piece, 12)
    for z in (50, 150):
        leg = box((4.4, top + 24, 5.5), paint, (x + 0.5, top / 2 - 10, z), (0.65, 0.65)).fade(-22, 30, 0.5)
        strip = block((x + 0.25, x + 0.75), (3, top), (z - 2.6, z - 1.7), glowing(CYAN)).without(UP, DOWN)
        ties = join(
            extrude([(0, y), (14, y - 0.8), (x, y - 5), (x, y + 3), (0, y + 3)], z - 1.4, z + 1.4, paint)
            for y in (26, 42, 56))
        for side in SIDES:
            piece.light((side * 10, 30, z - 16), WHITE, 46, 0.9)
        piece.add((leg + strip + ties + flare((x, top + 3, z), RED, 9) + reflection(13, z, MAGENTA, 9)).paired())
    line = sag((x, 1, 0), (x, top, 50), 6, 4)[:-1] + sag((x, top, 50), (x, top, 150), 48, 12)[:-1] + sag(
        (x, top, 150), (x, 1, 200), 6, 4)
    hangers = join(
        cable([point, (x, 0, point[2])], 0.13, glowing(dim(COOL, 0.6))) + flare(point + (0, 0.9, 0), COOL, 4.5)
        for point in line[1:-1] if point[1] < top)
    piece.add((cable(line, 0.4, glowing(dim(CYAN, 0.85))) + hangers).paired())
    for side in SIDES:
        for z in spaced(50):
            piece.light((side * 15, 8, z), COOL, 24, 0.5)
    piece.add(ship(48, CRIMSON).turn(y=70).move(-105, -12, 140), ship(34, STEEL).turn(y=-60).move(85, -12, 120))
    piece.save()


def iron_bridge():
    """A box of girders over the railway."""
    piece = Piece("iron_bridge", (0.24, 0.25, 0.42))
    # The trusses stand well back from the railing: a camera at the road's edge would else ride among their beams.
    paint, x, top, depth = (*rgb(0x48C0B8)[:3], 0.7), 24.5, 23, 14
    piece.add(asphalt(), (railing(paint) + pavement(outer=25.5) + deck(25.5) + embankments(depth)).paired(),
              flat((-HORIZON, HORIZON), (0, LENGTH), -depth, EARTH))
    panels = spaced(25)
    truss = join(beam((x, 0, z + way * 12.5), (x, top, z), 0.55, paint) for z in panels for way in SIDES)
    piece.add((truss + beam((x, top, panels[0]), (x, top, panels[-1]), 0.9, paint)).paired())
    for i, z in enumerate(panels):
        piece.add(girder((-x, top, z), (x, top, z), (0, -2.6, 0), paint, 8, 0.35),
                  beam((x, top - 8, z - 4), (13, top - 2.6, z), 0.35, paint).paired())
        if i:
            piece.add(beam((x, top, z - 25), (-x, top, z), 0.35, paint, 3).paired())
        piece.add(flare((8, top - 3.3, z - 0.5), WARM, 7).paired())
        if i % 2:
            piece.add(reflection(8, z, WARM).paired())
            piece.light((0, 12, z - 12), WARM, 30, 0.5)
    for z in spaced(16, 60, 190):
        piece.add(flat((-HORIZON, HORIZON), (z - 1.5, z + 1.5), 0.2 - depth, STEEL))
    piece.add(train(2, AMBER).turn(y=-90).move(-40, -depth, 133), train(2, CYAN).turn(y=90).move(45, -depth, 166))
    district(piece, inner=150, base=-depth)
    piece.save()


def viaduct():
    """High over the roofs, with no barriers between z = 40 and z = 160. Below each open edge lies a street far down,
    with no roof in the way of a bike that goes over, so that a fall is one long drop."""
    piece = Piece("viaduct")
    rng, depth = piece.rng, 70
    edge = (barrier(AMBER, 0, 40) + hazard_kerb(40, 160) + barrier(AMBER, 166, LENGTH) + barrier_end(37, 40)
            + barrier_end(160, 167, 6))
    underside = sweep([(EDGE, -2.5), (5, -5), (0, -5)], CONCRETE, step=100)
    piece.add(asphalt(), (edge + underside + embankments(depth)).paired(),
              gantry(14, name_board("NO BARRIERS", 28)), flat((-HORIZON, HORIZON), (0, LENGTH), -depth, dim(EARTH,
                                                                                                            0.6)),
              *(pier(0, z, depth, CONCRETE, 9) for z in spaced(66)))
    for side in SIDES:
        for z in spaced(20, 40, 160):
            piece.add(flare((side * (EDGE - 0.3), 0.5, z), AMBER, 2.6))
            piece.light((side * 17, 4, z), AMBER, 13, 0.6)
        # The street down there, lit so that its depth shows.
        piece.add(on_side(side, floor((4, 90), (0, LENGTH), 0.1 - depth, dim(EARTH, 0.9))))
        for z in spaced(25, 0, LENGTH):
            piece.add(flare((side * 44, 1.2 - depth, z), SODIUM, 5))
            piece.light((side * 44, 8 - depth, z), SODIUM, 22, 0.8)
        # Far enough out for the fastest bike to reach the street first: a long block walls the street in, and the
        # towers and billboards stand on it.
        piece.add(storeys(rng, (side * 90, side * 118), (-depth, -46), (0, LENGTH), rng.randrange(8)))
        for z in spaced(46, 8, 192):
            height = rng.uniform(-34, -14) + rng.uniform(0, 34)
            piece.add(tower(rng, (side * 90, side * 118), (z - 16, z + 16), height, -46))
        piece.add(billboard(rng.randrange(8), 30, legs=50).turn(y=25 * side).move(side * 104, 12, 100 + 46 * side))
        # The end walls are the backs of buildings.
        piece.add(
            *(storeys(rng, (side * x, side * (x + 60)), (-depth, -2), (LENGTH - 4, LENGTH - 1), rng.randrange(8), 1.3)
              for x in (2, 64, 126)))
    district(piece, inner=120, base=-depth, heights=(-10, 70))
    piece.save()


def quay_crane(z):
    """Straddles the road and reaches out over the ship."""
    paint = (*rgb(0xF07830)[:3], 0.8)
    frame = (beam((-23, 0, 0), (-23, 34, 0), 1.2, paint) + beam((25, -9, 0), (25, 34, 0), 1.2, paint)
             + beam((-23, 22, 0), (25, 22, 0), 0.9, paint) + beam((-23, 22, 0), (1, 34, 0), 0.6, paint)
             + beam((25, 22, 0), (1, 34, 0), 0.6, paint) + beam((25, 34, 0), (22, 54, 0), 0.7, paint))
    stays = cable([(-34, 37, 0), (22, 54, 0), (78, 37, 0)], 0.25, STEEL)
    load = cable([(70, 34, 0), (70, 22, 0)], 0.2, STEEL) + box((7, 4, 6), WHITE, (40, 31.5, 0)) + flare(
        (40, 31.5, -3.2), WARM, 7)
    lamps = join(flare((x, 20.6, -6.2), COOL, 8) for x in (-9, 9)) + flare((22, 55, 0), RED, 8)
    return (frame.along_z((-5, 5)) + girder((-36, 34, 0), (82, 34, 0),
                                            (0, 3.5, 0), paint, 18, 0.6) + stays + load + lamps).move(z=z)


def docks():
    """Containers on the left; on the right a barrier runs along the quay, over the water."""
    piece = Piece("docks", (0.21, 0.24, 0.42))
    rng, depth = piece.rng, 9
    quay = barrier(COOL) + sweep([(EDGE + 1.1, 0), (EDGE + 1.1, -depth)], CONCRETE, step=100)
    piece.add(asphalt(), quay, (barrier(COOL) + floor((EDGE, 58),
                                                      (0, LENGTH), 0.5, CONCRETE, 20) + ground(58)).mirrored(),
              gantry(10, name_board("HARBOUR 7", 26)),
              ship(130, (*CRIMSON[:3], 0.7)).move(70, -depth - 5, 122))
    water(piece, depth, (1,))
    for z in (70, 135):
        piece.add(quay_crane(z), reflection(9, z, COOL).paired())
        piece.light((0, 14, z - 6), COOL, 34, 0.55)
    for z in spaced(24, 14, 196):
        piece.add(
            container_stack(rng, rng.randint(1, 3)).move(-29, 0.5, z),
            container_stack(rng, rng.randint(2, 4)).turn(y=90).move(-44, 0.5, z))
    for z in (80, 96, 112, 128):
        piece.add(container_stack(rng, rng.randint(1, 3)).turn(y=90).move(70, 4.6, z + 12))
    for z in (36, 104, 172):
        floodlight(piece, -22, z)
    piece.light((40, 18, 90), WARM, 70, 0.8)
    piece.add(hall((-100, -62), 24, (30, 170), STEEL, WARM))
    district(piece, (-1,), 115)
    piece.save()


for make in (suspension_bridge, iron_bridge, viaduct, docks):
    make()
