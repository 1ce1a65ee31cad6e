"""What riders wear and hold. Each piece is built round the marker that carries it."""
from lib.mesh import Mesh, join
from lib.palette import BLACK, CHROME, GUNMETAL, ORANGE, WARM, WHITE, dim, glowing, mix
from lib.shapes import FRONT, box, circle, extrude, lathe, loft, polygon, tube
from lib.vehicles.bike_parts import spike

BLADE_START, BLADE_END = 0.3, 3.1  # along y from the grip


def limb(sections, colour, sides=6, caps=True):
    """An upright rounded solid. Each section is (y, half width, half depth, z)."""
    return loft([[(x, y, z + dz) for x, dz in circle(width, sides, depth)] for y, width, depth, z in sections], colour,
                caps).smooth(75)


def _visor(livery):
    """An enemy's is hotter than its other lights, to stand out from red paint."""
    return livery.neon if livery.is_player else glowing(mix(ORANGE, WARM, 0.45))


def _shell(livery, paint, stripe, chin):
    """A full-face helmet. Of its ten sides, 9 is the back and 4 the front."""
    sections = ((-0.27, 0.17, 0.22, 0.06), (-0.08, 0.25, 0.32, 0.03), (0.07, 0.26, 0.32, 0.01),
                (0.21, 0.19, 0.25, -0.02), (0.29, 0.06, 0.1, -0.03))

    def colour(band, side):
        if band == 1 and 2 <= side <= 6:
            return _visor(livery)
        if band == 0:
            return chin
        return stripe if side in (4, 9) or (side < 0 < band) else paint

    return limb(sections, colour, 10)


def helmet_orrin(livery):
    fin = extrude([(0.08, -0.06), (-0.2, -0.04), (-0.46, 0.2), (0, 0.08)], 0.24, 0.28, livery.neon, "x")
    return _shell(livery, livery.paint, livery.neon, livery.trim) + fin.paired()


def helmet_generic(livery):
    crest = extrude([(0.2, 0.2), (0.16, 0.48), (0.02, 0.34), (-0.1, 0.56), (-0.18, 0.32), (-0.42, 0.42), (-0.34, 0.18),
                     (-0.52, 0.1), (-0.25, 0)], -0.035, 0.035, livery.neon, "x")
    return _shell(livery, livery.paint, livery.trim, livery.trim) + crest


def helmet_kov(livery):
    """Horns, and a guard that flares over the neck."""
    horn = tube([(0.18, 0.14, 0.05), (0.48, 0.24, 0.08), (0.56, 0.66, 0.2)], (0.1, 0.08, 0), WHITE, 4, False)
    guard = lathe([(0.42, -0.2), (0.27, 0.04)], 8, livery.paint, caps=False)
    guard = Mesh(face for face in guard.faces if face.centre[2] < 0.1).two_sided().move(z=-0.03)
    return _shell(livery, livery.trim, livery.neon, GUNMETAL) + horn.smooth(100).paired() + guard


def helmet_vesperine(livery):
    """A wasp's head: feelers, and a long point behind."""
    feeler = tube([(0.1, 0.18, 0.2), (0.2, 0.55, 0.16), (0.42, 0.8, -0.3)], (0.04, 0.035, 0), livery.neon, 3, False)
    return (_shell(livery, livery.paint, livery.trim, livery.trim) + feeler.paired() +
            spike((0, 0.06, -0.15), (0, 0.26, -0.8), 0.22, livery.trim))


def helmet_brimmed(livery):
    hat = lathe([(0, 0.1), (0.66, 0.08), (0.6, 0.14), (0, 0.42)], 8,
                lambda band, _: (BLACK, livery.neon, livery.paint)[band], caps=False)
    return limb(((-0.27, 0.16, 0.2, 0.05), (-0.06, 0.23, 0.28, 0.02), (0.04, 0.23, 0.28, 0.02), (0.15, 0.2, 0.24, 0)),
                lambda band, side: _visor(livery) if band == 1 and 2 <= side <= 4 else livery.trim, 8) + hat


def armour_generic(livery):
    """Spiked plates over both shoulders."""
    plate = lathe([(0.3, -0.1), (0.29, -0.04), (0.2, 0.14), (0, 0.2)], 6,
                  lambda band, _: livery.paint if band else livery.neon, caps=False).smooth(40)
    return (plate + spike((0, 0.12, 0), (0, 0.52, 0), 0.09)).turn(z=-32).move(0.48, 0.04, 0).paired()


def armour_vesperine(livery):
    """Two pairs of blade-like wings."""

    def wing(length, angle):
        outline = [(0, 0, 0), (length * 0.6, 0.14, 0), (length, 0, 0), (length * 0.45, -0.1, 0)]
        shape = polygon(outline, [livery.trim, livery.trim, livery.neon, livery.neon], FRONT).two_sided()
        return shape.turn(z=angle).turn(y=28).move(0.12, -0.12, -0.24)

    return (wing(1.25, 32) + wing(0.85, -8) + spike((0.3, 0.02, 0), (0.78, 0.26, 0), 0.17, livery.trim)).paired()


def quiver(livery):
    case = lathe([(0.09, -0.5), (0.13, 0.3), (0.14, 0.4)], 5, lambda band, _: livery.neon if band else GUNMETAL)
    darts = join(spike((x, 0.4, 0), (x * 2.2, 0.85, 0), 0.05) for x in (-0.06, 0, 0.06))
    return (case + darts).turn(z=-28).move(z=-0.1)


def katana(light):
    """A slightly curved blade of light along y, its edge towards +z, in a faint glow."""
    core, edge = glowing(mix(light, WHITE, 0.8)), glowing(light)
    stations = ((BLADE_START, 0, 1), (1.7, -0.03, 1), (2.8, -0.13, 0.9), (BLADE_END, -0.24, 0))
    section = ((0, 0.09), (0.04, 0), (0, -0.06), (-0.04, 0))
    blade = loft([[(x * size, y, z + dz * size) for x, dz in section] for y, z, size in stations],
                 lambda _, side: core if side in (0, 3) else edge, caps=False)
    hilt = tube([(0, -0.24, 0), (0, BLADE_START, 0)], 0.06, GUNMETAL, 4) + box((0.16, 0.05, 0.28), CHROME,
                                                                               (0, BLADE_START, 0))
    bright, dark = dim(light, 0.6), (0, 0, 0, 1)
    glow = join(polygon([(0, y0, z0), (0, y1, z1), (x * w1, y1, z1 + z * w1), (x * w0, y0, z0 + z * w0)],
                        [bright, bright, dark, dark], material="Neon")
                for (y0, z0, w0), (y1, z1, w1) in zip(stations, stations[1:])
                for x, z in ((0.26, 0), (-0.26, 0), (0, 0.3), (0, -0.26)))
    return blade + hilt + glow


def star(light, radius=0.55):
    """Four hooked points that lie flat, to spin about y."""
    tip, heel, notch = (0.22 * radius, 0, radius), (0.34 * radius, 0, 0.34 * radius), (-0.34 * radius, 0, 0.34 * radius)
    hub = (0, 0.16 * radius, 0)
    top = (polygon([hub, notch, tip], glowing(light), (0, 1, 0)) +
           polygon([hub, tip, heel], glowing(mix(light, WHITE, 0.85)), (0, 1, 0))).radial(4)
    return top + top.scale(1, -1, 1)


def landmine(light):
    colours = (GUNMETAL, glowing(light), BLACK, glowing(mix(light, WHITE, 0.4)))
    body = lathe([(0.36, -0.16), (0.48, -0.05), (0.48, 0.05), (0.2, 0.2), (0, 0.28)], 8, lambda band, _: colours[band])
    prong = spike((0, 0.05, 0.38), (0, 0.22, 0.72), 0.08)
    return body + prong.radial(4)
