"""The working road pieces: building site and refinery."""
from lib.city.buildings import district, hall, storeys
from lib.city.furniture import beam, cable, chimney, flare, gantry, girder
from lib.city.piece import EDGE, LENGTH, SIDES, Piece, spaced
from lib.city.roadway import asphalt, barrier, floor, ground, reflection, sweep
from lib.city.signs import name_board
from lib.city.yard import container_stack, floodlight
from lib.mesh import join
from lib.palette import (AMBER, BLACK, CHROME, CONCRETE, COOL, GLASS, GOLD, GREEN, GUNMETAL, ORANGE, RED, STEEL, WARM,
                         WHITE, WOOD, dim, glowing, mix, rgb)
from lib.shapes import DOWN, UP, ball, block, box, halo, lathe, tube

MACHINE_YELLOW = (*GOLD[:3], 0.7)
PRIMER = (*rgb(0xD85838)[:3], 0.85)


def skeleton(floors):
    """The steel and slabs of an unfinished building, 24 by 40, round the origin."""
    columns = join(beam((x, 0, z), (x, floors * 8 + 6, z), 0.55, PRIMER) for x in (-11, 0, 11) for z in (-19, 0, 19))
    slabs = join(block((-12, 12), (y, y + 0.8), (-20, 20), CONCRETE) + flare((6 if y % 16 else -6, y - 1, -18), WARM, 6)
                 for y in range(8, floors * 8 + 1, 8))
    braces = join(beam((-11, y, -19), (0, y + 8, -19), 0.3, PRIMER, 3) for y in range(0, floors * 8, 16))
    return columns + slabs + braces.paired()


def tower_crane(height):
    """Its jib points along +x."""
    mast = girder((-1.5, 0, 0), (-1.5, height + 8, 0), (3, 0, 0), MACHINE_YELLOW, 12, 0.4)
    jib = girder((-14, height, 0), (52, height, 0), (0, 2.4, 0), MACHINE_YELLOW, 18, 0.32)
    load = cable([(36, height, 0), (36, height - 12, 0)], 0.12, CHROME) + box((14, 1, 1), PRIMER,
                                                                              (36, height - 12.5, 0))
    return (mast + jib + load + cable([(-13, height + 2.4, 0), (0, height + 8, 0),
                                       (34, height + 2.4, 0)], 0.14, CHROME) + box(
                                           (5, 4, 3), CONCRETE, (-11, height - 1.5, 0)) + box(
                                               (3, 3, 3), glowing(dim(WARM, 0.8)), (3.2, height - 1.8, 0)) + flare(
                                                   (52, height + 3, 0), RED, 7) + flare((0, height + 9, 0), RED, 7))


def digger():
    arm = tube([(0, 4, 1), (0, 11, 6), (0, 6, 12)], (0.8, 0.7, 0.4), MACHINE_YELLOW, 4)
    return (block((1.4, 3), (0.5, 2.4), (-4, 4), BLACK).paired() + box(
        (5.4, 2.4, 6.5), MACHINE_YELLOW, (0, 3.6, -0.8)) + box(
            (2.4, 2.6, 2.8), GLASS, (-1.4, 6, 0.8), (0.9, 0.7)) + arm + box((2.2, 2.2, 2), GUNMETAL, (0, 5, 11.6),
                                                                            (1, 0.4)))


def construction():
    piece = Piece("construction", (0.25, 0.22, 0.36))
    rng = piece.rng
    blocks = join(
        sweep([(EDGE, 0), (EDGE + 0.3, 1.9), (EDGE + 1, 1.9)], (*(ORANGE, WHITE)[i % 2][:3], 0.7), z - 4, z + 4)
        for i, z in enumerate(spaced(8)))
    beacons = join(flare((EDGE + 0.6, 2.1, z), AMBER, 2.8) for z in spaced(25))
    dirt = floor((EDGE + 1, 60), (0, LENGTH), 0.5, dim(WOOD, 0.8), 20) + ground(60, dim(WOOD, 0.6))
    piece.add(asphalt(), (blocks + beacons + dirt).paired(),
              gantry(12, name_board("ROAD WORKS", 26), colour=MACHINE_YELLOW),
              skeleton(5).move(40, 0, 62),
              skeleton(3).move(-39, 0, 92),
              skeleton(7).move(-42, 0, 168), storeys(rng, (30, 58), (0, 24), (140, 184), 3),
              skeleton(2).move(44, 24, 162),
              tower_crane(38).turn(y=-12).move(-27, 0, 58),
              tower_crane(46).turn(y=195).move(27, 0, 122),
              digger().turn(y=150).move(-28, 0, 34),
              digger().turn(y=-20).move(27, 0, 96),
              container_stack(rng, 2).move(28, 0.5, 26))
    for x, z, size in ((-30, 130, 8), (-46, 22, 11), (44, 108, 9)):
        piece.add(
            lathe([(size, 0), (size * 0.4, size * 0.6), (0, size * 0.75)], 6, mix(WOOD, GOLD, 0.3),
                  caps=False).move(x, 0, z))
    for i, z in enumerate(spaced(40)):
        side = SIDES[i % 2]
        floodlight(piece, side * 22, z, mix(WARM, WHITE, 0.3), 15)
        piece.add(reflection(side * 14, z, WARM))
    district(piece, inner=84)
    piece.save()


def tank(radius, height):
    profile = [(radius, 0), (radius, height * 0.7), (radius, height * 0.76), (radius, height),
               (0, height + radius * 0.25)]
    return lathe(profile, 10, lambda band, _: glowing(dim(GREEN, 0.8)) if band == 1 else CHROME, caps=False).smooth(40)


def gas_sphere(radius):
    legs = beam((radius * 0.9, 0, 0), (radius * 0.95, radius + 2, 0), 0.4, STEEL, 3).radial(5)
    return ball(radius, WHITE, (0, radius + 3, 0), 10, 6).smooth(60) + legs


def still(height):
    """A distillation column with lit galleries."""
    galleries = (lathe([(4.2, y), (4.2, y + 0.8)], 6, GUNMETAL) + flare((-2, y + 2, -4), WARM, 5)
                 for y in range(12, height, 12))
    return lathe([(2.8, 0), (2.8, height), (0, height + 2.5)], 6, CHROME, caps=False).smooth(70) + join(galleries)


def refinery():
    piece = Piece("refinery", (0.19, 0.25, 0.35))
    mains = join(
        tube([(x, y, 0), (x, y, LENGTH / 2), (x, y, LENGTH)], 0.9, colour, 5).smooth(80)
        for x, y, colour in ((21.5, 1.3, CHROME), (22.6, 2.9, PRIMER)))
    racks = block((23.6, 24.4), (0, 4.2), (-0.4, 0.4), GUNMETAL).without(UP, DOWN).along_z(spaced(25))
    piece.add(asphalt(), (barrier(GREEN) + mains + racks + floor((EDGE, 58),
                                                                 (0, LENGTH), 0.5, CONCRETE, 20) + ground(58)).paired(),
              name_board("HELIX FUELS", 24).move(0, 24.2, 27))
    for z in (30, 100, 170):
        for offset, radius, colour in ((0, 1.2, CHROME), (3.2, 0.8, MACHINE_YELLOW)):
            x, y = 25 + offset, 20 + offset * 0.8
            piece.add(
                tube([(x, 0, z + offset), (x, y - 3, z + offset), (x - 3, y, z + offset), (0, y, z + offset)], radius,
                     colour, 5, False).smooth(80).paired())
        piece.add((flare((10, 18.4, z - 1), mix(GREEN, COOL, 0.5), 8) + reflection(10, z, GREEN)).paired())
        for side in SIDES:
            piece.light((side * 16, 12, z - 7), mix(GREEN, COOL, 0.45), 29, 0.6)
    for mesh, x, z in ((tank(13, 18), -41, 22), (gas_sphere(11), -38, 66), (still(50), -32, 116), (still(38), -41, 128),
                       (tank(14, 24), -44, 172), (still(42), 33, 52), (tank(12, 16), 42, 78), (gas_sphere(10), 38, 128),
                       (gas_sphere(10), 38, 154)):
        piece.add(mesh.move(x, 0, z))
        piece.light((x * 0.6, 8, z - 16), WARM, 24, 0.7)
    flame = lathe([(0.6, 0), (2, 3), (0, 11)], 5, lambda band, _: glowing(
        (WARM, ORANGE)[band]), caps=False) + halo(34, 40, dim(ORANGE, 0.7)).move(0, 4, -2)
    piece.add(chimney(-66, 96, 76, 4.5), chimney(-72, 140, 66, 4), chimney(70, 110, 80, 5),
              beam((46, 0, 188), (46, 52, 188), 1, STEEL), flame.move(46, 52, 188),
              hall((62, 110), 22, (10, 70), STEEL, COOL), hall((-120, -66), 26, (10, 70), STEEL, WARM))
    district(piece, inner=140)
    piece.save()


for make in (construction, refinery):
    make()
