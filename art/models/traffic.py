"""The seven vehicles of the traffic. They are mostly seen from behind, so that is where the detail goes."""
import json

from lib.city.signs import picture
from lib.gltf import Node, save_model
from lib.mesh import join
from lib.output import output_path
from lib.palette import (AMBER, BLACK, CHROME, COOL, GOLD, GREEN, GUNMETAL, MAGENTA, RED, RUBBER, STEEL, VIOLET, WARM,
                         WHITE, WOOD, dim, glowing, rgb)
from lib.shapes import (DOWN, FRONT, RIGHT, ball, block, box, extrude, halo, hull, lathe, light_pool, panel,
                        polygon, tube)

WINDOW = rgb(0x24407A)
# Seconds for a wheel to turn once: slower than it would roll, for five spokes that turn further than a fifth of a turn
# between frames seem to stand or to turn back.
TURN = 0.4


def tyre(radius, width, rim):
    """A wheel for the right side, round the origin: spokes over a dark dish, so that it can be seen to turn."""
    profile = [(radius, -width), (radius, -0.08), (radius * 0.68, 0), (radius * 0.55, 0), (0, -0.06)]
    wheel = lathe(profile, 10, lambda band, side: RUBBER
                  if side < 0 else (RUBBER, RUBBER, rim, GUNMETAL)[band], "x").smooth(40)
    blade = radius * 0.1
    spoke = polygon([(0.0, radius * 0.08, 0), (0.01, radius * 0.6, -blade), (0.01, radius * 0.6, blade)], rim, RIGHT)
    return wheel + spoke.radial(5, "x")


def save_spin(name, wheels):
    """clips/traffic/<name>: every wheel rolling forwards, for as long as the vehicle is out."""
    turn = [[0, [0, 0, 0]], [TURN, [360, 0, 0]]]
    clip = {"class": "AnimationClip", "wrap": "Loop", "ease": "Linear", "tracks": {
        wheel: {"rotation": turn} for wheel in wheels}}
    output_path(f"clips/traffic/{name}.json").write_text(json.dumps(clip, separators=(",", ":")))


def shell(sections, colour, skirt=GUNMETAL, floor=0.45):
    """A car's body below its windows. Each section is (z, top, half width)."""
    return hull([(z, [(w - 0.12, floor), (w, floor + 0.3), (w, top - 0.3), (w - 0.28, top)]) for z, top, w in sections],
                lambda _, strip: skirt if strip in (0, 1) else colour).smooth(30)


def cabin(z, sill, roof, width, colour):
    """Windows and a roof. `z` is the foot and top of the rear window, then the top and foot of the windscreen."""
    narrow = width - 0.35
    low, high = [(width, sill), (width - 0.05, sill + 0.02)], [(width, sill), (narrow, roof)]
    glass = hull(list(zip(z, (low, high, high, low))), lambda band, strip: colour
                 if band == 1 and strip == 2 else WINDOW)
    middle = (z[1] + z[2]) / 2
    pillars = (tube([(width - 0.04, sill, foot), (narrow - 0.03, roof - 0.03, top)], 0.1, colour, 3, False)
               for foot, top in ((z[0], z[1]), (middle, middle), (z[3], z[2])))
    return glass.without(DOWN) + join(pillars).paired()


def rear_patch(x, y, z, width, height, colour):
    return panel(width, height, colour).move(x, y, z - 0.02)


def front_patch(x, y, z, width, height, colour):
    return rear_patch(-x, y, -z, width, height, colour).turn(y=180)


def side_patch(x, y, z, colour):
    """On both flanks; `y` and `z` are (from, to)."""
    return polygon([(x + 0.02, a, b) for a, b in ((y[0], z[0]), (y[1], z[0]), (y[1], z[1]), (y[0], z[1]))], colour,
                   RIGHT).paired()


def lamps(x, y, back, front, size=(0.8, 0.3), colour=RED):
    """Tail lamps with their glow, headlamps and a number plate."""
    tail = rear_patch(x, y, back - 0.02, *size, glowing(colour)) + halo(2.4, 1.8, dim(colour, 0.7)).move(
        x, y, back - 0.3)
    head = front_patch(x, min(y, 1.4) - 0.2, front + 0.02, 0.7, 0.28, glowing(WHITE))
    return (tail + head).paired() + rear_patch(0, min(y, 1.7) - 0.4, back - 0.02, 0.9, 0.3, glowing(dim(WARM, 0.8)))


def bumpers(width, back, front, colour=GUNMETAL):
    return join(block((-width, width), (0.45, 0.85), (z - 0.18, z + 0.18), colour) for z in (back, front))


def save_vehicle(name, parts, track, axles, radius, glow=None, rim=CHROME, width=0.55, single_front=False):
    """Wheels are numbered from the rear axle forwards."""
    body = join(parts)
    low, high = body.bounds()
    right, wheels = tyre(radius, width, rim), []
    for number, z in enumerate(axles, 1):
        places = {"Left": (right.mirrored(), -track), "Right": (right, track)}
        if single_front and number == len(axles):
            places = {"Middle": (right.move(x=width / 2), 0)}
        else:
            arch = [(track - 0.04, radius * (1 + 1.18 * up), z + radius * 1.18 * along)
                    for along, up in ((-1, -0.3), (-0.9, 0.5), (-0.4, 1), (0.4, 1), (0.9, 0.5), (1, -0.3))]
            body += polygon(arch, BLACK, RIGHT).paired()
        wheels += (Node(f"Wheel{side}{number}", mesh.move(x, radius, z), (x, radius, z))
                   for side, (mesh, x) in places.items())
    pool = light_pool(track * 4.4, (high[2] - low[2])
                      * 1.5, dim(glow, 0.7)) if glow else light_pool(6, 7, dim(RED, 0.25)).move(z=low[2] - 1)
    save_spin(name, [wheel.name for wheel in wheels])
    save_model(f"traffic/{name}", Node("Body", body.fade(0.3, 2, 0.7), children=wheels),
               Node("Underglow", pool.move(y=0.12) + light_pool(8, 16, dim(WARM, 0.25)).move(0, 0.12, high[2] + 7)))


def car():
    """A city cab."""
    paint = rgb(0xE8C440)
    checks = (side_patch(1.85, (1.2 + 0.17 * (i % 2), 1.37 + 0.17 * (i % 2)), (-1.3 + i * 0.33, -0.97 + i * 0.33),
                         BLACK) for i in range(8))
    save_vehicle("car", [
        shell([(-3.9, 1.75, 1.7), (-3.3, 1.9, 1.85), (1.7, 1.9, 1.85), (3.3, 1.72, 1.85), (3.9, 1.45, 1.65)], paint),
        cabin((-2.7, -1.8, 0.6, 1.75), 1.88, 3.0, 1.6, paint), bumpers(1.72, -3.85, 3.85), lamps(1.15, 1.4, -3.9, 3.9),
        box((1.1, 0.36, 0.45), glowing(WARM), (0, 3.18, -0.5), (0.8, 0.6)), front_patch(0, 1.12, 3.9, 1.3, 0.35, BLACK),
        box((0.35, 0.22, 0.15), paint, (1.85, 2.05, 1.3)).paired(), *checks], 1.92, (-2.35, 2.45), 0.68)


def van():
    paint = rgb(0x4FB890)
    outline = [(1.8, 0.5), (1.95, 0.9), (1.95, 2.3), (1.8, 4.0), (1.45, 4.3)]
    bonnet = [(x * 0.97, min(y, 2.1 + y * 0.05)) for x, y in outline]
    strips = (GUNMETAL, GUNMETAL, paint, WHITE, WHITE, WHITE, paint)
    body = hull([(-4.3, outline), (1.9, outline), (3.2, bonnet),
                 (4.3, [(x * 0.9, min(y, 1.75 + y * 0.03)) for x, y in outline])], lambda band, strip: WINDOW
                if band == 1 and strip in (3, 5) else paint if band == 2 and strip > 1 else strips[strip])
    ladder = (tube([(0.7, 4.6, -4.2), (0.7, 4.6, 1.5)], 0.08, CHROME, 3).paired()
              + block((-1.4, 1.4), (4.3, 4.52), (-0.08, 0.08), GUNMETAL).along_z((-3.4, -1.3, 0.8)))
    cab_window = polygon([(1.95, 2.5, 0.3), (1.85, 3.7, 0.3), (1.85, 3.7, 1.75), (1.95, 2.5, 1.75)], WINDOW, RIGHT)
    save_vehicle("van", [
        body.smooth(25), ladder,
        cab_window.paired(),
        bumpers(1.85, -4.3, 4.25),
        lamps(1.62, 1.7, -4.3, 4.3, (0.35, 0.95)),
        rear_patch(0.78, 3.2, -4.3, 1.25, 1.05, WINDOW).paired(),
        rear_patch(0, 2.5, -4.3, 0.07, 3.2, BLACK),
        rear_patch(0, 4.05, -4.31, 0.9, 0.14, glowing(RED)),
        front_patch(0, 1.25, 4.3, 1.8, 0.5, BLACK),
        box((0.3, 0.5, 0.15), BLACK, (2.1, 2.7, 2.1)).paired()
    ], 2.02, (-2.6, 2.7), 0.75)


def flank_pictures(index, x, y, z, width):
    return join(
        picture("billboard", index, width, width
                / 2, (0.85, 0.85, 0.85, 0)).move(z=-x - 0.03).turn(y=yaw).move(0, y, z) for yaw in (90, -90))


def bus():
    paint = rgb(0x3C62D8)
    outline = [(2.2, 0.55), (2.35, 0.9), (2.35, 2.5), (2.35, 2.8), (2.35, 5.2), (1.9, 5.9)]
    ends = [(x - 0.2, min(y, 5.7)) for x, y in outline]
    strips = (GUNMETAL, GUNMETAL, paint, WHITE, BLACK, WHITE, WHITE, paint)
    windows = (side_patch(2.35, (3.1, 4.9), (z, z + 1.75), glowing(dim(WARM, 0.9))) for z in range(-7, 7, 2))
    riders = (side_patch(2.37, y, (z - half, z + half), WINDOW) for z in (-6.2, -2.1, 0, 3.9)
              for y, half in (((3.1, 3.7), 0.36), ((3.7, 4.2), 0.2)))
    save_vehicle("bus", [
        hull([(-8, ends), (-7.6, outline), (7.5, outline),
              (8, ends)], lambda _, strip: strips[strip]), *windows, *riders,
        bumpers(2.2, -8, 8),
        lamps(1.8, 1.9, -8, 8, (0.42, 1.2)),
        rear_patch(0, 4.5, -8, 3.6, 1.1, glowing(dim(WARM, 0.8))),
        picture("billboard", 1, 2.9, 1.45).move(0, 2.8, -8.03),
        rear_patch(0, 5.35, -8, 1.6, 0.32, glowing(AMBER)),
        front_patch(0, 3.6, 8, 3.9, 2.3, WINDOW),
        front_patch(0, 5.15, 8, 2.8, 0.45, glowing(AMBER)),
        box((2.6, 0.5, 3.2), STEEL, (0, 6.1, 0), (0.85, 0.9)).along_z((-4, 3)),
        box((0.3, 0.8, 0.2), BLACK, (2.6, 4.2, 7.7)).paired()
    ], 2.42, (-4.6, 4.9), 0.95, width=0.7)


def truck():
    paint = rgb(0xE0702A)
    cab = extrude([(3.5, 0.8), (7, 0.8), (7, 2.9), (6.5, 4.9), (5.6, 5.1), (3.5, 6.2)], -2.1, 2.1, paint, "x")
    screen = polygon([(-1.85, 3.1, 6.98), (-1.85, 4.7, 6.58), (1.85, 4.7, 6.58), (1.85, 3.1, 6.98)], WINDOW, FRONT)
    chevrons = (rear_patch(-1.95 + 0.65 * i, 1.95, -7, 0.65, 0.4,
                           glowing(AMBER) if i % 2 == 0 else BLACK) for i in range(7))
    save_vehicle("truck", [
        cab, screen,
        side_patch(2.1, (3.1, 4.5), (4.9, 6.4), WINDOW),
        front_patch(0, 2.1, 7, 2.6, 1.1, BLACK),
        box((4.7, 4.9, 10.2), rgb(0xC8CCE0), (0, 4.15, -1.9), bevel=0.08),
        block((-2.1, 2.1), (0.7, 1.7), (-7, 3.5), GUNMETAL),
        flank_pictures(4, 2.35, 4.2, -1.9, 8.4),
        bumpers(2.2, -6.95, 7),
        lamps(1.6, 1.3, -7, 7, (0.9, 0.4)), *chevrons,
        rear_patch(0, 4.35, -7, 0.1, 4.3, BLACK), *(rear_patch(x, 4.35, -7, 0.1, 4.1, STEEL).paired()
                                                    for x in (0.5, 1.5)),
        *(rear_patch(x, 6.35, -7.01, 0.3, 0.18, glowing(AMBER)).paired() for x in (0.3, 2)),
        tube([(2.2, 1.5, 3.4), (2.2, 6.7, 3.4)], 0.18, CHROME, 4).paired()
    ], 2.2, (-5, -2.8, 5.2), 0.95, width=0.8)


def tuctuc():
    """A three-wheeled cab with a fringe of lights."""
    paint, canvas = rgb(0x22A868), rgb(0xF0D050)
    roof = hull([(z, [(w, y - 0.35), (w - 0.1, y - 0.1), (w - 0.45, y)])
                 for z, y, w in ((-2.5, 3.65, 1.4), (-1.9, 3.9, 1.45), (0.9, 3.9, 1.35), (1.9, 3.65, 1.0))], canvas)
    posts = join(
        tube([(x, 1.3, z), (x, 3.5, z - lean)], 0.07, CHROME, 3, False)
        for x, z, lean in ((1.3, -0.3, 0), (0.9, 2, 0.3)))
    limbs = (tube([(0.42, 2.45, 0.3), (0.5, 2.05, 0.8), (0.4, 2.15, 1.45)], 0.12, VIOLET, 3)
             + tube([(0.2, 1.6, 0.2), (0.3, 1.65, 0.95), (0.3, 1, 1.05)], 0.17, BLACK, 3))
    driver = (box((0.65, 1.1, 0.45), VIOLET, (0, 2.05, 0.25), (1.3, 0.9)) + limbs.paired()
              + ball(0.3, WOOD, (0, 2.88, 0.3), 6, 4) + box((1, 0.5, 0.8), BLACK, (0, 1.25, 0.2)))
    bulbs = (rear_patch(-1.2 + 0.4 * i, 3.35, -2.52, 0.2, 0.2, glowing((MAGENTA, GOLD, COOL)[i % 3])) for i in range(7))
    save_vehicle("tuctuc", [
        shell([(-2.5, 1.9, 1.3), (-2.1, 2, 1.42), (-0.7, 2, 1.42), (-0.4, 1.0, 1.42), (1.3, 1.0, 1.1), (1.5, 2.1, 1.05),
               (2.1, 2.1, 0.9), (2.5, 1.7, 0.5)], paint, floor=0.4),
        roof.smooth(35),
        posts.paired(),
        block((-1.32, 1.32), (1.9, 3.55), (-2.45, -1.7), canvas).without(DOWN),
        rear_patch(0, 2.65, -2.45, 1.6, 0.75, WINDOW), *bulbs,
        lamps(0.95, 1.4, -2.5, 2.0, (0.35, 0.5)),
        polygon([(-0.88, 2.1, 2), (-0.88, 3.4, 1.72), (0.88, 3.4, 1.72), (0.88, 2.1, 2)], WINDOW).two_sided(),
        front_patch(0, 1.35, 2.5, 0.45, 0.4, glowing(WHITE)), driver
    ], 1.5, (-1.5, 2.2), 0.55, width=0.4, single_front=True)


def neon_coupe():
    """A low wedge with a wing."""
    paint, neon = rgb(0x7A38D0), glowing(MAGENTA)
    wing = block((-1.9, 1.9), (2.3, 2.42), (-4.1, -3.3), BLACK) + block((1.2, 1.32), (1.6, 2.3),
                                                                        (-3.8, -3.4), BLACK).paired()
    save_vehicle("neon_car_1", [
        shell([(-4, 1.65, 1.85), (-2.6, 1.78, 2), (1.2, 1.55, 1.95), (2.9, 1.45, 2),
               (4.2, 0.95, 1.6)], paint, neon, 0.3),
        cabin((-3.2, -1.1, 0.3, 2.0), 1.52, 2.45, 1.55, paint), wing,
        rear_patch(0, 2.36, -4.1, 3.8, 0.12, neon),
        lamps(0.9, 1.25, -4, 4.2, (1.7, 0.16), MAGENTA).warp(lambda x, y, z: (x, y - 0.35 * (z > 0), z)),
        rear_patch(0, 0.5, -4, 3.2, 0.36, BLACK),
        rear_patch(1.1, 0.52, -4.02, 0.5, 0.18, glowing(COOL)).paired()
    ], 2.07, (-2.4, 2.5), 0.62, MAGENTA, neon)


def neon_cruiser():
    """A long, finned low-rider."""
    paint, neon = rgb(0xB8C4E8), glowing(GREEN)
    fin = extrude([(-0.8, 1.7), (-4.3, 1.5), (-4.7, 2.7)], 1.55, 1.85, paint, "x")
    fin += tube([(1.7, 1.78, -0.8), (1.7, 2.74, -4.7), (1.7, 1.5, -4.34)], 0.09, neon, 3, False)
    save_vehicle("neon_car_2", [
        shell([(-4.4, 1.55, 1.85), (-3.6, 1.72, 1.95), (3.6, 1.72, 1.95), (4.4, 1.5, 1.8)], paint, neon, 0.3),
        fin.paired(),
        cabin((-2.3, -1.3, 0.5, 1.4), 1.7, 2.65, 1.55, GUNMETAL),
        bumpers(1.9, -4.4, 4.4, CHROME),
        lamps(1.25, 1.25, -4.4, 4.4, (0.7, 0.26)),
        side_patch(1.95, (1.28, 1.38), (-1.6, 1.9), CHROME),
        front_patch(0, 1.1, 4.4, 1.6, 0.35, CHROME),
        box((0.9, 0.4, 1.2), CHROME, (0, 1.9, 2.6), (0.9, 0.7))
    ], 2.02, (-2.6, 2.8), 0.62, GREEN, neon)


for make in (car, van, bus, truck, tuctuc, neon_coupe, neon_cruiser):
    make()
