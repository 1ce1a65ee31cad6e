"""The first road piece: the showroom, whose six bays open on to the left of the road, and the street behind it."""
from lib.city.buildings import band, district, storeys, street_row
from lib.city.furniture import SODIUM, gantry, palm, street_lamp
from lib.city.piece import EDGE, HORIZON, LENGTH, Piece, spaced
from lib.city.roadway import PAINT, asphalt, flat, ground, pavement, railing
from lib.city.signs import name_board
from lib.gltf import Node
from lib.mesh import join
from lib.palette import CHROME, COOL, CYAN, GUNMETAL, INDIGO, MAGENTA, NIGHT, VIOLET, WHITE, dim, glowing, mix, rgb
from lib.shapes import BACK, DOWN, RIGHT, UP, block, circle, halo, lathe, light_pool, polygon

BAY_X, BAY_STEP = -25, 11
BAYS = [40 + BAY_STEP * i for i in range(6)]
OPENING = (18, 135)  # where the forecourt meets the road
WALL_X, CEILING = -32, 11
STONE = rgb(0x585C8C)
BEHIND = -120  # how far the street runs back, for cameras that look that way


def on_wall(mesh, y, z, out=0.1):
    """Hangs something that faces oncoming riders on the back wall instead."""
    return mesh.turn(y=-90).move(WALL_X + out, y, z)


def hexagon_ring(radius, width, colour):
    outer, inner = circle(radius, 6), circle(radius - width, 6)
    return join(
        polygon([(*outer[i - 1], 0), (*outer[i], 0), (*inner[i], 0), (*inner[i - 1], 0)], colour, BACK)
        for i in range(6))


def bay(z, accent):
    """A flush turntable before a glowing hexagon."""
    bands = (glowing(CYAN), glowing(dim(INDIGO, 0.9)), glowing(rgb(0x2C3468)))
    rings = [[(BAY_X + x, 0.03, z + along) for x, along in circle(radius, 32)] for radius in (3.3, 3.2, 2.85, 0)]
    table = join(polygon([outer[i - 1], outer[i], inner[i], inner[i - 1]][:3 if colour is bands[-1] else 4], colour, UP)
                 for outer, inner, colour in zip(rings, rings[1:], bands) for i in range(32))
    corners = circle(4.3, 6)
    screen = join(
        polygon([(0, 0, 0), (*corners[i - 1],
                             0), (*corners[i], 0)], [glowing(mix(accent, INDIGO, share))
                                                     for share in (0.45, 0.9, 0.9)], BACK) for i in range(6))
    return (table + on_wall(screen, 4.1, z)
            + on_wall(hexagon_ring(4.5, 0.2, glowing(mix(accent, WHITE, 0.3))), 4.1, z, 0.15)
            + on_wall(hexagon_ring(3.3, 0.06, glowing(dim(accent, 0.8))), 4.1, z, 0.15)
            + on_wall(halo(13, 12, dim(accent, 0.3)), 4.1, z, 0.3)
            + light_pool(7, 9, dim(accent, 0.4)).move(WALL_X + 2, 0.06, z)
            + lathe([(2.6, CEILING - 0.25), (2.6, CEILING)], 6, glowing(COOL)).move(BAY_X, 0, z))


def pilaster(z):
    return (block((WALL_X, WALL_X + 0.7), (0, CEILING), (z - 0.55, z + 0.55), STONE).without(UP) + block(
        (WALL_X + 0.7, WALL_X + 0.75), (0.8, CEILING - 1), (z - 0.07, z + 0.07), glowing(COOL)).without(UP, DOWN))


def showroom(piece):
    near, far = OPENING
    tiles = join(flat((x - 1.73, x + 1.73), (z - 2.76, z + 2.76), 0.01, dim(STONE, 1 + 0.1 * ((i + j) % 2)))
                 for i, x in enumerate(spaced(3.5, WALL_X, -EDGE)) for j, z in enumerate(spaced(5.5, near, far)))
    wall = join(
        polygon([(WALL_X, 0, z - 5.85), (WALL_X, CEILING, z - 5.85), (WALL_X, CEILING, z + 5.85), (
            WALL_X, 0, z + 5.85)], [glowing(shade) for shade in (INDIGO, NIGHT, NIGHT, INDIGO)], RIGHT)
        for z in spaced(11.7, near, far))
    canopy = ((-60, -20), (near, far))
    piece.add(tiles, flat((WALL_X, -EDGE), OPENING, -0.01, INDIGO), wall,
              *(pilaster(BAYS[0] + BAY_STEP * (i - 1.5)) for i in range(10)),
              block(canopy[0], (CEILING, CEILING + 2.4), canopy[1], STONE),
              band(canopy[0], CEILING, canopy[1], glowing(CYAN), 0.35, 0.1),
              block((-60, -EDGE - 1.6), (0, CEILING), (near - 1, near), STONE),
              block((-60, -EDGE - 1.6), (0, CEILING), (far, far + 1), STONE),
              storeys(piece.rng, (-60, -30), (CEILING + 2.4, 50), canopy[1], 1),
              name_board("ROADBLADE", 44).turn(y=-90).move(-21, 17.6, 67.5),
              name_board("ROADBLADE", 12).move(-25.5, 7, far - 0.7), flat((-HORIZON, -60), OPENING, 0.5, GUNMETAL))
    for i, z in enumerate(BAYS):
        piece.add(bay(z, (CYAN, VIOLET, MAGENTA)[i % 3]))
        piece.light((BAY_X + 2, 7, z), COOL, 12, 0.8)
    for z in (BAYS[0] - BAY_STEP, BAYS[-1] + BAY_STEP, BAYS[-1] + 2 * BAY_STEP):
        piece.add(lathe([(0.9, 0), (1.2, 1.3)], 6, CHROME).move(WALL_X + 2.5, 0, z),
                  palm(piece.rng, 0, 0).scale(0.24).move(WALL_X + 2.5, 0.4, z))
        piece.light((BAY_X - 2, 6, z), COOL, 11, 0.9)
    # Only beyond the bays' pictures: one beside a bay stands in the garage's top corner, half behind its panels.
    piece.add(on_wall(name_board("ROADBLADE", 9), 7, BAYS[-1] + 2 * BAY_STEP, 0.7))


def start_line(z):
    squares = join(flat((x - 1, x + 1), (z + 2 * row, z + 2 * row + 2), 0.05, PAINT)
                   for i, x in enumerate(spaced(2, -16, 16)) for row in range(3) if (i + row) % 2)
    return squares + gantry(z + 3, name_board("ROADBLADE", 28))


def start():
    piece = Piece("start")
    rng = piece.rng
    left = join(
        railing(start=a, end=b) + pavement(a, b) for a, b in ((BEHIND, OPENING[0] - 1), (OPENING[1] + 1, LENGTH)))
    piece.add(asphalt(), asphalt(BEHIND, 0), left.mirrored(), railing(start=BEHIND), pavement(BEHIND), ground(),
              start_line(150), flat((-HORIZON, -31), (OPENING[1], LENGTH), 0.5, GUNMETAL),
              storeys(rng, (-60, 60), (0, 70), (BEHIND - 30, BEHIND), 4))
    showroom(piece)
    street_row(piece, 1, start=BEHIND, width=40)
    street_row(piece, -1, start=BEHIND, end=OPENING[0] - 1, width=46)
    street_row(piece, -1, start=OPENING[1] + 2)
    for z in spaced(50, -100):
        street_lamp(piece, 1, z, SODIUM)
        if not OPENING[0] < z < OPENING[1]:
            street_lamp(piece, -1, z, SODIUM)
    district(piece)
    piece.save(*(Node(f"Bay{i}", pivot=(BAY_X, 0, z)) for i, z in enumerate(BAYS)))


start()
