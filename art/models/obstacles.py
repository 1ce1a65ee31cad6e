"""The nine obstacles. Each loose part is a node whose pivot is the middle of its bounds, ready for a box collider."""
from lib.gltf import Node, save_model
from lib.mesh import ADDITIVE, Mesh, join
from lib.palette import AMBER, BLACK, CONCRETE, GREEN, GUNMETAL, ORANGE, STEEL, WHITE, WOOD, dim, glowing, mix, rgb
from lib.shapes import BACK, DOWN, box, extrude, halo, lathe, light_pool, loft, panel, polygon, rectangle, tube

SIGNAL = glowing(AMBER)
REFLECTOR = (*WHITE[:3], 0.3)
HAZARD_PAINT = (*AMBER[:3], 0.5)  # half self-lit, to be seen from afar


def part(name, mesh, x=0, y=0, z=0, yaw=0):
    low, high = Mesh(face for face in mesh.faces if face.material not in ADDITIVE).bounds()
    middle = (low + high) / 2
    return Node(name, mesh.turn(y=yaw, about=middle).move(x, y, z), middle + (x, y, z), turn=(0, yaw, 0))


def save_obstacle(name, parts, width, depth=8, colour=AMBER):
    save_model(f"obstacles/{name}", *parts,
               Node("Underglow",
                    light_pool(width + 5, depth + 6, dim(colour, 0.3)).move(y=0.12)))


def beacon(x, y, z=0):
    lamp = lathe([(0.24, 0), (0.24, 0.35), (0.12, 0.5)], 5, glowing(mix(AMBER, WHITE, 0.4)))
    return (lamp + halo(2.8, 2.8, dim(AMBER, 0.85)).move(0, 0.25, -0.35)).move(x, y, z)


def stripes(width, height, count):
    """Slanted hazard stripes that face oncoming riders."""
    step, y = width / count, height / 2

    def edge(i, lean):
        return max(-width / 2, min(width / 2, -width / 2 + step * (i + lean)))

    return join(polygon([(edge(i, 0), -y, 0), (edge(i, 1), y, 0), (edge(i + 1, 1), y, 0), (edge(i + 1, 0), -y, 0)],
                        SIGNAL if i % 2 else BLACK, BACK) for i in range(-1, count))


def chevron(size, colour):
    """Points right, and faces oncoming riders."""
    return join(polygon([(-0.5 * size, flip * size * 0.6, 0), (-0.1 * size, flip * size * 0.6, 0), (0.5 * size, 0, 0),
                         (0.1 * size, 0, 0)], colour, BACK) for flip in (-1, 1))


def cone():
    orange = (*ORANGE[:3], 0.5)
    body = lathe([(0.52, 0.14), (0.37, 0.75), (0.26, 1.2), (0.1, 1.8)], 7, lambda band, _: REFLECTOR
                 if band == 1 else orange)
    return body.smooth(60) + box((1.25, 0.14, 1.25), BLACK, (0, 0.07, 0))


def cones(places):
    return [part(f"Cone{i}", cone(), x, 0, z) for i, (x, z) in enumerate(places, 1)]


def trestle(x, height):
    return tube([(x, 0, -0.7), (x, height, 0.12), (x, 0, 0.9)], 0.11, STEEL, 4)


def hurdle():
    plank = box((4.4, 0.7, 0.14), WHITE).without(BACK) + stripes(4.4, 0.7, 7).move(z=-0.07)
    return plank.move(0, 2, -0.15) + plank.move(0, 1, -0.5) + trestle(1.8, 2.4).paired() + beacon(1.8, 2.4)


def arrow_board():
    """Points right."""
    face = box((5.4, 2.4, 0.2), HAZARD_PAINT, (0, 2.9, -0.1)) + panel(5.1, 2.1, BLACK).move(0, 2.9, -0.22)
    arrows = join(chevron(1.45, SIGNAL).move(x, 2.9, -0.25) for x in (-1.6, 0, 1.6))
    return face + arrows + halo(8, 4.5, dim(AMBER, 0.3)).move(
        0, 2.9, -0.4) + (trestle(2.1, 2.4) + beacon(2.3, 4.1, -0.1)).paired()


def warning_sign():
    def triangle(size):
        return [(-size, -size * 0.58), (size, -size * 0.58), (0, size * 1.15)]

    plate = extrude(triangle(1.9), -0.2, -0.08, BLACK) + polygon([(x, y, -0.22)
                                                                  for x, y in triangle(1.55)], SIGNAL, BACK)
    mark = panel(0.34, 1.05, BLACK).move(0, 0.45, -0.25) + panel(0.34, 0.32, BLACK).move(0, -0.45, -0.25)
    return (plate + mark).move(y=2.6) + trestle(0.9, 2.2).paired() + beacon(0, 4.7, -0.1)


def concrete_block():
    outline = [(-0.9, 0), (0.9, 0), (0.9, 0.35), (0.4, 0.9), (0.4, 2), (-0.4, 2), (-0.4, 0.9), (-0.9, 0.35)]
    return extrude(outline, -1.9, 1.9, dim(CONCRETE, 1.3), "x").fade(0, 2) + stripes(3.8, 0.9, 5).move(0, 1.48, -0.42)


def crate(size, colour):
    half = size / 2
    side = (panel(size * 0.78, size * 0.78, dim(colour, 0.68)).move(z=-half - 0.01)
            + panel(size * 1.05, size * 0.13, colour).turn(z=45).move(z=-half - 0.03))
    label = panel(size * 0.26, size * 0.18, SIGNAL).move(size * 0.2, -size * 0.24, -half - 0.04)
    return (box((size,) * 3, colour) + side.radial(4) + side.turn(x=90) + label).move(y=half)


def box_pile():
    places = ((-2.1, 0, 0, 6), (0, 0, -0.2, -4), (2.1, 0, 0.1, 9), (-1.05, 1.9, 0, -8), (1.05, 1.9, 0, 5), (0, 3.8, 0,
                                                                                                            14))
    save_obstacle("boxpile", [part(f"Box{i}", crate(1.9, dim(mix(WOOD, AMBER, 0.35), 1 + 0.12 * (i % 3))), *place)
                              for i, place in enumerate(places, 1)], 6)


def diversion(name, way, with_cones):
    """Sends riders left (-1) or right (1): the hurdles stand on the side that is closed."""
    board = arrow_board() if way > 0 else arrow_board().mirrored()
    parts = [part("Board", board, way * 2.2), part("Hurdle", hurdle(), -way * 2.9, 0, -0.8)]
    if with_cones:
        parts += cones((way * (4.4 - i * 2.2), -2.5 - i * 2.4) for i in range(5))
    save_obstacle(name, parts, 10)


def ramp():
    """12 long and 7 wide, rising to 2.6. Its lights are green, because it is there to be ridden."""
    length, height = 12, 2.6
    wedge = extrude([(-6, 0), (6, 0), (6, height)], -3.5, 3.5, rgb(0x4A5474), "x").without(DOWN)
    arrows = join(
        chevron(3.4, glowing(GREEN)).turn(z=90).turn(x=90).scale(1.15, 1, 0.8).move(0, 0.04, z) for z in (-3.6, 0, 3.6))
    kerb = stripes(length, 0.55, 12).turn(z=90).turn(x=90).move(3.22, 0.04).paired()
    deck = (arrows + kerb).warp(lambda x, y, z: (x, y + (z / length + 0.5) * height, z))
    struts = tube([(3.52, 0, 0), (3.52, 1.8, 3), (3.52, 0, 3), (3.52, 2.45, 5.9), (3.52, 0, 5.9)], 0.1, HAZARD_PAINT, 3,
                  False)
    save_obstacle("ramp", [Node("Ramp", wedge + deck + (struts + beacon(3.3, height, 5.7)).paired())], 7, 12, GREEN)


def skip():
    levels = ((0, 4, 5), (2.2, 4.4, 7.6), (2.9, 4.5, 7.6), (2.9, 4.1, 7.2), (2.3, 4, 7.1))
    paint = (*rgb(0xE89418)[:3], 0.75)
    tub = loft([[(x, y, z) for x, z in rectangle(width, length)] for y, width, length in levels],
               lambda band, _: GUNMETAL if band == 3 else paint).fade(0, 2.5, 0.6)
    ribs = tube([(2.02, 0, 0), (2.27, 2.9, 0)], 0.16, dim(paint, 0.7), 4).along_z((-1.8, 0, 1.8)).paired()
    rubble = join(
        box(size, colour).turn(*turn).move(*at)
        for size, colour, turn, at in (((1.8, 1.2, 1.6), CONCRETE, (20, 30, 10),
                                        (-0.7, 2.7, -1.8)), ((1.5, 1.3, 2), STEEL, (-15, 70, 20), (0.8, 2.6, 0.2)),
                                       ((0.6, 0.16, 5), WOOD, (-16, 12, 0),
                                        (-0.9, 3.2, 1)), ((0.6, 0.16, 4), WOOD, (22, -20, 10), (1, 3.3, -1.4)),
                                       ((1.4, 1, 1.4), dim(CONCRETE, 0.8), (30, 10, 35), (0.2, 2.7, 2.3))))
    marks = stripes(4.4, 0.7, 7).move(0, 2.55, -3.83) + beacon(2, 2.9, -3.6).paired()
    save_obstacle("skip", [part("Skip", tub + ribs + rubble + marks)], 5, 9)


box_pile()
for letter, direction in (("l", -1), ("r", 1)):
    diversion(f"diversion_{letter}", direction, False)
    diversion(f"diversion_{letter}_cones", direction, True)
ramp()
save_obstacle("signblock", [part("Sign", warning_sign(), z=1.9), part("Block1", concrete_block(), -2),
                            part("Block2", concrete_block(), 2)], 8)
save_obstacle("signcones",
              [part("Sign", warning_sign()), *cones(((-3, 0), (-1.7, -2.2), (0, -4), (1.7, -2.2), (3, 0)))], 7)
skip()
