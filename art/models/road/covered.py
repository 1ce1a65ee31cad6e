"""The road pieces with something overhead all the way: tunnel, station and the arena's gates of light."""
import math

from lib.city import atlas
from lib.city.buildings import band, district, storeys, tower
from lib.city.furniture import SODIUM, arch, beam, cable, flare, ribbon, train
from lib.city.piece import EDGE, LENGTH, SIDES, Piece, spaced
from lib.city.roadway import PAINT, asphalt, barrier, floor, ground, railing, reflection, sweep
from lib.city.signs import billboard, board, name_board, picture
from lib.city.yard import floodlight
from lib.mesh import join
from lib.palette import (BLACK, CHROME, CONCRETE, COOL, CYAN, GOLD, GREEN, GUNMETAL, MAGENTA, STEEL, VIOLET, WARM,
                         WHITE, dim, glowing, mix, rgb)
from lib.shapes import BACK, FRONT, UP, block, box, circle, halo, lathe, panel, polygon, sheet, tube


def portal(profile, width, height, z, facing, colour):
    """A wall across the road with the tunnel's mouth in it."""
    outline = [*profile, (0, height), (width, height), (width, 0)]
    return sheet([(x, y, z) for x, y in outline], colour, facing).paired()


def mouth(lining, opening, lining_z, portal_z, colours, picture):
    """The splayed edge of a tunnel's mouth, from the end of its lining out to the opening in the portal, in the
    lining's colours; its first band carries the lining's picture."""
    faces = []
    for i, (a, b, c, d, colour) in enumerate(zip(lining, lining[1:], opening, opening[1:], colours)):
        inward = (-(a[0] + b[0]) / 2, 7 - (a[1] + b[1]) / 2, portal_z - lining_z)
        material, (left, top, right, bottom) = ("City", atlas.uv(picture)) if i == 0 else ("Lit", (0, 0, 0, 0))
        faces += [
            polygon([(*a, lining_z), (*b, lining_z), (*d, portal_z)], colour, inward, material,
                    [(right, bottom), (right, top), (left, top)]),
            polygon([(*a, lining_z), (*d, portal_z), (*c, portal_z)], colour, inward, material,
                    [(right, bottom), (left, top), (left, bottom)])
        ]
    return join(faces).two_sided()


def exit_sign(wall, y, z):
    """A lit green exit sign in a casing, flush on the tunnel's sloping wall ((x, y) at its foot and at its top)."""
    (foot_x, foot_y), (top_x, top_y) = wall
    lean = math.degrees(math.atan2(top_x - foot_x, top_y - foot_y))
    figure = join(
        polygon([(a, b, -0.03) for a, b in outline], glowing(WHITE), BACK)
        for outline in ([(-0.5, -0.2), (-0.15, 0.25), (0.05, 0.2), (-0.3, -0.25)], [(-0.05, 0.05), (0.3, 0.05),
                                                                                     (0.3, -0.05), (-0.05, -0.05)],
                        [(0.35, 0.3), (0.45, 0.3), (0.45, 0.2), (0.35, 0.2)]))
    sign = (panel(1.4, 0.7, glowing(GREEN)).move(z=-0.02) + figure + box((1.6, 0.9, 0.2), GUNMETAL, (0, 0, 0.1))
            + halo(2.6, 1.6, dim(GREEN, 0.45)).move(z=-0.06))
    x = foot_x + (top_x - foot_x) * (y - foot_y) / (top_y - foot_y)
    return sign.turn(y=90).turn(z=-lean).move(x - 0.05, y, z)


def tunnel():
    piece = Piece("tunnel", (0.22, 0.19, 0.30))
    rng, start, end = piece.rng, 12, 188
    # Wide at the height of the ride's eye, so that it passes the walls, their ribs and the mouths with room to spare.
    profile = [(19.1, 0), (21, 7), (20.8, 8), (19, 14), (13.5, 19.3), (6, 21.2), (0, 21.5)]
    # The mouths open wider still, so that the portals' faces stay well out of the way.
    opening, splay = [(x * 1.2, y) for x, y in profile], 5
    colours = [WHITE, glowing(dim(CYAN, 0.7)), CONCRETE, CONCRETE, dim(CONCRETE, 0.6), dim(CONCRETE, 0.6)]
    lining = (sweep(profile[:2], WHITE, start + splay, end - splay, 11, "tiles")
              + sweep(profile[1:], colours[1:], start + splay, end - splay, 11))
    mouths = (mouth(profile, opening, start + splay, start, colours, "tiles")
              + mouth(profile, opening, end - splay, end, colours, "tiles"))
    piece.add(asphalt(centre=PAINT), (barrier(SODIUM, height=1.3) + lining + mouths + ground(19)).paired(),
              portal(opening, 64, 30, start, BACK, CONCRETE), portal(opening, 64, 30, end, FRONT, CONCRETE),
              ribbon([(x * 1.04, y * 1.04) for x, y in opening], 0.8, glowing(SODIUM), start - 0.2).paired(),
              name_board("EAST TUNNEL", 26).move(0, 26, start - 0.8), storeys(rng, (-64, 64), (30, 66), (start, end),
                                                                              6),
              billboard(5, 30).move(-42, 17, start - 0.8),
              billboard(0, 30).move(42, 17, start - 0.8))
    for x in (30, 60):
        buttress = box((3.6, 30, 4), WHITE, (x, 15, start - 1), (0.8, 0.5)).without(UP, FRONT)
        piece.add((buttress + flare((x, 5, start - 3.2), SODIUM, 8)).paired())
    piece.add(band((-64, 64), 29.6, (start, end), glowing(SODIUM), 0.5))
    for side in SIDES:
        piece.light((side * 27, 6, start - 12), SODIUM, 24, 0.7)
    for i, z in enumerate(spaced(22, start, end)):
        lamp = block((12.2, 13.6), (17.6, 18), (z - 3.5, z + 3.5), glowing(mix(SODIUM, WHITE, 0.5))).without(UP)
        piece.add((lamp + halo(9, 6, dim(SODIUM, 0.6)).move(12.6, 17.2, z - 3.6) + reflection(11, z, SODIUM, 5, 22)
                   + ribbon(profile[1:], 0.7, dim(CONCRETE, 0.55), z + 11)).paired())
        for side in SIDES:
            piece.light((side * 11, 11, z), SODIUM, 19, 1.0)
        if i % 3 == 1:
            fan = lathe([(0, 0), (1.3, -0.5), (1.3, -3), (1.6, -3), (1.6, 3)], 8, lambda band, _: BLACK
                        if band < 2 else CHROME, "z")
            piece.add(fan.move(3.4, 19, z).paired(), exit_sign(profile[:2], 4.4, z).paired())
    district(piece, inner=68)
    piece.save()


def clock(y, z):
    face = polygon([(a, b, -0.3) for a, b in circle(3, 14)], glowing(WARM), BACK) + lathe([(3.5, -0.2),
                                                                                           (3.5, 0.4)], 14, GOLD, "z")
    hands = join(
        panel(0.3, length, BLACK).move(0, length / 2, -0.4).turn(z=angle) for length, angle in ((2.6, -55), (1.8, 50)))
    return (face + hands).move(0, y, z)


def station():
    """The road runs between two platforms, under a vault of iron and glass."""
    piece = Piece("station", (0.25, 0.22, 0.36))
    start, end, iron = 16, 184, (*rgb(0xD8B878)[:3], 0.7)
    vault = arch(42, 36, 10, 6)
    glass = sweep(vault, [glowing(mix(rgb(0x2C3C80), rgb(0x181C50), i / 5)) for i in range(6)], start, end, 200)
    purlins = join(cable([(x - 0.3, y - 0.3, start), (x - 0.3, y - 0.3, end)], 0.25, iron) for x, y in vault[1:-1])
    platform = (sweep([(EDGE, 0.5), (20, 0.5), (20, 1.6), (27, 1.6), (27.8, 1.6)],
                      [CONCRETE, CONCRETE, rgb(0xB0A0A8), glowing(dim(GOLD, 0.7))])
                + sweep([(42, 0), (42, 10)], (*rgb(0xD89878)[:3], 0.6), start, end, 21, "tiles"))
    pylons = block((42, 52), (0, 30), (start - 4, start + 6),
                   (*rgb(0xC89078)[:3], 0.7)) + lathe([(8, 30), (0, 42)], 4, STEEL).move(47, 0, start + 1)
    piece.add(asphalt(), (railing(iron) + glass + purlins + platform + pylons + ground(27)).paired(),
              name_board("CENTRAL STATION", 36).move(0, 21.5, start - 1), clock(29, start - 0.6),
              beam((-35, 21.5, start), (35, 21.5, start), 0.6, iron),
              train(3, MAGENTA).move(-31.5, 0.6, 44),
              train(2, CYAN).move(31.5, 0.6, 84))
    piece.add(join(cable([(0, 24, start), (x, y, start)], 0.25, iron) for x, y in vault[3:]).paired(),
              ribbon(vault, 0.5, glowing(WARM), start - 0.2).paired())
    for i in range(8):
        z = start + 24 * i
        piece.add((ribbon(vault, 2, iron, z) + beam((23, 1.6, z), (23, 31, z), 0.5, iron)).paired())
        if i:
            piece.add((cable([(13, 34, z), (13, 19, z)], 0.08, GUNMETAL) + flare(
                (13, 18.5, z), WARM, 10) + reflection(12, z, WARM, 5, 24)).paired())
            for side in SIDES:
                piece.light((side * 20, 12, z - 3), WARM, 23, 0.7)
        if i < 7:
            piece.add(*(picture("billboard" if i % 2 else "shop", (i + side) % 8, 17, 8).turn(y=90 * side)
                        .move(side * 41.8, 5, z + 12) for side in SIDES))
        if i % 2:
            piece.add(*(board("direction", (i // 2 + side) % 4, 7).move(side * 24.2, 9, z - 1.2) for side in SIDES),
                      block((22.2, 23.8), (1.6, 2.8), (z + 8, z + 14), rgb(0xA9584A)).paired())
    district(piece)
    piece.save()


def arena():
    """Hexagonal gates that run through the colours, beside a stadium."""
    piece = Piece("arena", (0.22, 0.20, 0.42))
    # The legs stand well out from the barriers, so that a ride along either edge passes through a gate's middle and
    # its frame and glow go by at the side of the view rather than across it.
    gate = [(29, 0), (34, 11), (20, 27), (0, 27)]
    piece.add(asphalt(centre=PAINT), (barrier(VIOLET) + floor((EDGE, 44),
                                                              (0, LENGTH), 0.5, CONCRETE, 20) + ground(44)).paired(),
              name_board("NOVA ARENA", 28).move(0, 29.5, 12))
    for i, z in enumerate(spaced(22)):
        colour = mix(CYAN, MAGENTA, 1 - abs(i - 4) / 4)
        frame = tube([(x + 0.6, y + 0.5, z + 1) for x, y in gate], 0.9, GUNMETAL, 8, caps=False).smooth()
        sheen = join(
            polygon([(*a, z - 0.3), (*b, z - 0.3), (b[0] * 0.87, b[1] * 0.87,
                                                    z - 0.3), (a[0] * 0.87, a[1] * 0.87,
                                                               z - 0.3)], [dim(colour, 0.45)] * 2
                    + [dim(colour, 0)] * 2, BACK, "Neon") for a, b in zip(gate, gate[1:]))
        piece.add((frame + ribbon(gate, 0.8, glowing(mix(colour, WHITE, 0.25)), z - 0.2) + sheen).paired(),
                  reflection(0, z, colour, 40, 9))
        for side in SIDES:
            piece.light((side * 24, 8, z), colour, 19, 0.7)
    bands = (CONCRETE, glowing(WARM), CONCRETE, glowing(VIOLET), WHITE, glowing(CYAN), STEEL)
    bowl = lathe([(44, 0), (45, 5), (46, 9), (51, 20), (52, 22), (58, 36), (58, 37), (40, 42)], 16,
                 lambda band, _: bands[band], caps=False)
    ribs = beam((0, 0, -50), (0, 44, -62), 0.9, WHITE, 3).radial(16)
    piece.add((bowl + ribs).scale(1, 1, 1.45).move(98, 0, 104))
    for z, lean in ((60, 14), (104, -12), (150, 24)):
        shaft = polygon([(-1, 0, 0), (-9, 150, 0), (9, 150, 0), (1, 0, 0)],
                        [dim(COOL, share) for share in (0.4, 0, 0, 0.4)], BACK, "Neon")
        piece.add(shaft.turn(z=lean).move(70, 38, z))
    for z in (40, 160):
        floodlight(piece, -34, z, height=30)
    piece.add(billboard(5, 40, legs=12).turn(y=-25).move(-56, 22, 90), tower(piece.rng, (-84, -48), (150, 190), 70))
    district(piece, (-1,), 86)
    piece.save()


for make in (tunnel, station, arena):
    make()
