"""The parts that bikes share, and the nodes that every bike has. One rider pose fits them all."""
import math
from typing import NamedTuple

from lib.gltf import Node, save_model
from lib.mesh import Mesh, join
from lib.palette import (BLACK, CHROME, COOL, CRIMSON, CYAN, GUNMETAL, RED, RUBBER, STEEL, TEAL, WHITE, dim, glowing,
                         mix, rgb)
from lib.shapes import RIGHT, box, extrude, halo, hull, lathe, light_pool, loft, polygon, tube
from lib.space import vec

SEAT = (0, 1.5, -0.45)
GRIP = (0.55, 2.05, 0.85)
FOOTREST = (0.5, 0.65, -0.55)
CRANK, CRANK_RADIUS = (0, 0.65, -0.4), 0.24
BLADE_HINGE = (0.47, 0.4, 0.62)
VISOR = rgb(0x1E4A78)


class Livery(NamedTuple):
    paint: tuple
    trim: tuple
    light: tuple
    is_player: bool

    @property
    def neon(self):
        return glowing(self.light)

    @property
    def wheel_sides(self):
        """The player's bike is seen close up."""
        return 18 if self.is_player else 12


PLAYER = Livery(WHITE, TEAL, CYAN, True)
PLAYER_INVERTED = Livery(rgb(0x1CB4DC), WHITE, CYAN, True)
ENEMY = Livery(dim(CRIMSON, 1.15), dim(BLACK, 1.9), RED, False)
ENEMY_INVERTED = Livery(dim(BLACK, 2), CRIMSON, RED, False)


class Wheel(NamedTuple):
    mesh: Mesh
    axle: tuple


def rod(a, b, radius, colour, sides=4):
    return tube([a, b], radius, colour, sides, caps=False).smooth(100)


def pod(sections, lower, line, upper, top=None):
    """A rounded shell with a pinstripe. Each section is (z, bottom, top, half width)."""
    shape = ((0.55, 0), (1, 0.4), (1, 0.5), (0.8, 0.84), (0.3, 1))
    strips = (lower, lower, line, upper, upper, top or upper, lower)
    return hull([(z, [(width * x, low + (high - low) * y) for x, y in shape]) for z, low, high, width in sections],
                lambda _, strip: strips[strip]).smooth(38)


def plate(outline, x, colour, thickness=0.05):
    """A pair of side panels from a (z, y) outline."""
    return extrude(outline, x - thickness, x, colour, "x").paired()


def decal(outline, x, colour):
    """A flat, convex mark on both flanks, from a (z, y) outline."""
    return polygon([(x, y, z) for z, y in outline], colour, RIGHT).paired()


def wheel(livery, z, radius=0.65, width=0.36, spokes=5, tyre=0.2):
    """A tyre on a glowing rim. With no spokes it is hollow."""
    half, rim = width / 2, radius - tyre
    profile = [(rim - 0.06, -half * 0.7), (rim, -half), (radius, -half * 0.6)]
    profile += [(r, -x) for r, x in reversed(profile)] + profile[:1]
    bands = (livery.neon, RUBBER, dim(RUBBER, 1.4), RUBBER, livery.neon, GUNMETAL)
    mesh = lathe(profile, livery.wheel_sides, lambda band, _: bands[band], "x", caps=False).smooth(80)
    if spokes:
        blade = min(0.07, half * 0.25)
        spoke = polygon([(half * 0.5, 0, -blade), (0.01, rim, -blade * 0.6), (0.01, rim, blade * 0.6),
                         (half * 0.5, 0, blade)], CHROME, RIGHT)
        hub = lathe([(half * 0.9, 0.02), (0, half)], 6, STEEL, "x", caps=False)
        mesh += (spoke.radial(spokes, "x") + hub).paired()
    return Wheel(mesh.move(0, radius, z), (0, radius, z))


def mudguard(wheel_, start, end, width, colour, gap=0.08, skirt=0.14, steps=4):
    """An arc over a wheel between two angles, measured from straight up towards the front."""
    _, radius, z = wheel_.axle
    section = [(-width, gap - skirt), (-width * 0.6, gap), (width * 0.6, gap), (width, gap - skirt)]
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return loft([[(x, radius + (radius + out) * math.cos(a), z + (radius + out) * math.sin(a)) for x, out in section]
                 for a in angles], colour).smooth(40)


def fork(front, colour, head=(1.9, 0.92), spread=0.23, radius=0.06):
    foot, top = vec((spread, *front.axle[1:])), vec((spread, *head))
    return (rod(foot, top, radius, CHROME) + rod(foot, mix(foot, top, 0.4), radius * 1.45, colour)).paired()


def swingarm(rear, colour, spread=0.3):
    _, y, z = rear.axle
    return plate([(z - 0.12, y - 0.06), (-0.5, 0.55), (-0.5, 0.9), (z - 0.12, y + 0.08)], spread, colour, 0.08)


def handlebars(stem=(0.12, 1.88, 0.95), colour=GUNMETAL):
    x, y, z = GRIP
    bar = tube([(0, *stem[1:]), stem, (x - 0.16, y, z + 0.04)], 0.04, colour, 4, caps=False)
    grip = tube([(x - 0.16, y, z + 0.04), (x + 0.12, y, z - 0.03)], 0.058, RUBBER, 4)
    return (bar + grip).paired()


def footrests():
    x, y, z = FOOTREST
    return tube([(-x - 0.1, y - 0.04, z), (x + 0.1, y - 0.04, z)], 0.055, STEEL, 4)


def mirrors(foot, head, colour):
    glass = box((0.22, 0.12, 0.07), colour, head).paint(COOL, lambda face: face.normal[2] < -0.9)
    return (rod(foot, head, 0.02, GUNMETAL, 3) + glass).paired()


def saddle(back=-0.95, front=0.05, width=0.3, colour=RUBBER):
    top = SEAT[1]
    sections = ((back, top + 0.07, width), (SEAT[2], top, width), (front, top + 0.04, width * 0.6))
    return hull([(z, [(w, top - 0.2), (w, y - 0.07), (w * 0.6, y)]) for z, y, w in sections], colour).smooth(40)


def exhaust(path, radius, livery, colour=CHROME, sides=6):
    """A pipe whose mouth, at the end of the path, glows."""
    mouth = vec(path[-1])
    return tube(path, radius, colour, sides).smooth(70).paint(livery.neon,
                                                              lambda face: math.dist(face.centre, mouth) < 1e-3)


def cylinder(at, lean, width=0.5):
    """A finned engine cylinder."""
    profile = [(width / 2 * (0.75 if i % 2 else 1), i * 0.1) for i in range(5)] + [(width * 0.4, 0.52)]
    return lathe(profile, 6, lambda band, _: GUNMETAL if band % 2 else CHROME).turn(x=lean).move(*at)


def crankcase(livery, width=0.32):
    case = extrude([(-0.6, 0.42), (0.45, 0.36), (0.62, 0.6), (0.45, 0.88), (-0.6, 0.92)], -width, width, GUNMETAL, "x")
    cover = lathe([(0.21, width), (0.18, width + 0.07), (0.13, width + 0.07)], 8,
                  lambda band, side: livery.neon if band == 1 and side >= 0 else CHROME, "x")
    return case + cover.move(0, 0.64, -0.05).paired()


def round_lamp(at, radius, colour):
    lens = glowing(WHITE)
    return lathe([(radius * 0.4, -radius * 1.2), (radius, -radius * 0.4), (radius, 0), (0, radius * 0.3)], 8,
                 lambda band, _: lens if band == 2 else colour, "z").smooth(50).move(*at)


def spike(foot, tip, radius=0.07, colour=CHROME):
    return tube([foot, tip], (radius, 0), colour, 4, caps=False)


def belly(livery, back, front, floor, width):
    """What shows when a bike goes over, hung under height `floor` from z `back` to `front`: a keeled skid plate on two
    rails, the strip light that casts the underglow, and the side stand folded up on the left."""
    keel, end = floor - 0.08, min(0.2, (front - back) / 4)
    ring = [(width * 0.45, keel), (width, floor - 0.02), (width * 0.9, floor + 0.02)]
    tip = [(x * 0.6, y + 0.03) for x, y in ring]
    plate = hull([(back, tip), (back + end, ring), (front - end, ring), (front, tip)], GUNMETAL)
    rails = rod((width * 0.75, floor - 0.045, back + end), (width * 0.75, floor - 0.045, front - end), 0.025, CHROME)
    strip = box((0.07, 0.02, front - back - 2 * end), livery.neon, (0, keel - 0.005, (back + front) / 2))
    x = -max(width, 0.3)
    stand = rod((x, floor + 0.1, back + end), (x - 0.04, floor + 0.2, back - 0.45), 0.035, STEEL)
    stand += box((0.1, 0.04, 0.16), RUBBER, (x - 0.04, floor + 0.2, back - 0.48))
    return plate + rails.paired() + strip + stand


def _blade(livery):
    """The right blade, folded back along the flank."""
    steel = extrude([(-0.07, 0.1), (0.07, 0.1), (0.1, -1.5), (-0.07, -2.05)], -0.02, 0.02, CHROME, "y")
    edge = extrude([(0.07, 0), (0.13, -0.1), (0.17, -1.55), (-0.07, -2.25), (0.09, -1.5)], -0.025, 0.025, livery.neon,
                   "y")
    return (steel + edge + lathe([(0.12, -0.05), (0.12, 0.06)], 6, GUNMETAL)).move(*BLADE_HINGE)


def _pair(name, right, mesh=None):
    mesh = mesh or Mesh()
    return [Node(f"{name}Left", mesh.mirrored(), vec(right) * (-1, 1, 1)), Node(f"{name}Right", mesh, right)]


def save_bike(name, livery, parts, front, rear, exhaust_at, lamp_at, tail_at, extra=()):
    """Writes models/bikes/<name>.glb. Everything that leans is under Body; the light on the road is not."""
    tail_glow = halo(1.3, 0.9, dim(livery.light, 0.7)).move(*tail_at).move(z=-0.08)
    children = [Node(f"{end}Axle", pivot=one.axle, children=[Node(f"{end}Wheel", one.mesh, one.axle)])
                for end, one in (("Front", front), ("Rear", rear))]
    children += [
        Node("Seat", pivot=SEAT), *_pair("Grip", GRIP), *_pair("Foot", FOOTREST), *_pair("Exhaust", exhaust_at),
        Node("Lamp", pivot=lamp_at),
        Node("Tail", pivot=tail_at), *extra
    ]
    nodes = [Node("Body", join(parts).fade(0.2, 1.4, 0.7) + tail_glow, children=children),
             Node("Underglow", light_pool(3.4, 6.4, dim(livery.light, 0.36)).move(y=0.07))]
    if livery.is_player:
        nodes[0].children += _pair("Blade", BLADE_HINGE, _blade(livery))
        nodes.append(Node("Headlight", light_pool(8, 24, dim(COOL, 0.36)).move(0, 0.07, 13)))
    save_model(f"bikes/{name}", *nodes)
