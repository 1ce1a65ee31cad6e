"""The interface's icons, drawn on a square of 100 units. They are white, to be tinted; only the stud has colours."""
from lib.palette import AMBER, GOLD, mix, rgb
from lib.stencil import Stencil, arc_points, corners, mirrored, ring_points, save_sprite, turned

PLAIN = (1, 1, 1, 1)
MIDDLE = (50, 50)
HALF_TONE = 0.5


def new():
    return Stencil(160, 160, units=100)


def hexagon(radius):
    return ring_points(MIDDLE, [radius], 6)


def arrow(degrees):
    return new().stroke(turned([(20, 66), (50, 36), (80, 66)], degrees), 16)


def sword():
    icon = new().fill(turned([(46, -12), (58, 4), (58, 64), (43, 64), (43, -6)], 45))
    icon.stroke(turned([(52, 10), (52, 58)], 45), 2.5, ink=0)
    icon.fill(turned([(30, 67), (70, 67), (66, 76), (34, 76)], 45))
    return icon.fill(turned(corners(44, 79, 56, 108, 3), 45))


def gear():
    icon = new().disc(MIDDLE, 34)
    for degrees in range(0, 360, 45):
        icon.fill(turned([(43, 5), (57, 5), (61, 24), (39, 24)], degrees))
    return icon.fill(hexagon(18), ink=0)


def trophy():
    icon = new().fill(mirrored([(26, 9), (26, 42), (38, 58), (45, 61), (45, 73), (33, 77), (28, 91)]))
    for side in (1, -1):
        icon.stroke([(50 + side * x, y) for x, y in [(22, 20), (39, 20), (39, 36), (20, 50)]], 7)
    return icon.fill(ring_points((50, 32), [14, 6], 10), ink=0)


def missions():
    icon = new().disc(MIDDLE, 38).disc(MIDDLE, 28, ink=0).fill(ring_points(MIDDLE, [13], 4))
    for degrees in range(0, 360, 90):
        icon.stroke(turned([(50, 3), (50, 30)], degrees), 9)
    return icon


def cards():
    icon = new().fill(turned(corners(12, 18, 58, 84, 9, 2), -14), HALF_TONE)
    icon.fill(turned(corners(32, 10, 92, 92, 12, 4), 8), ink=0).fill(turned(corners(36, 14, 88, 88, 10, 2), 8))
    return icon.fill(turned([(66, 28), (49, 54), (60, 54), (57, 74), (75, 46), (64, 46)], 8), ink=0)


def bag():
    crimp = [(18 + 8 * i, 5 + 6 * (i % 2)) for i in range(9)]
    icon = new().fill([*crimp, (82, 20), (78, 50), (82, 80), *turned(crimp, 180), (18, 80), (22, 50), (18, 20)])
    icon.box(0, 18, 100, 21, ink=0).box(0, 79, 100, 82, ink=0)
    icon.stroke([*arc_points((50, 41), 10, -80, 150), (50, 54), (50, 60)], 7, ink=0)
    return icon.box(46, 65, 54, 73, ink=0)


def speaker():
    return new().fill([(6, 36), (24, 36), (48, 14), (48, 86), (24, 64), (6, 64)])


def phone(icon, degrees=0):
    icon.fill(turned(corners(31, 14, 69, 86, 6), degrees))
    return icon.fill(turned(corners(38, 23, 62, 72), degrees), ink=0)


def vibration():
    icon = phone(new())
    for side in (1, -1):
        icon.stroke([(50 + side * (29 + 10 * (i % 2)), 26 + 12 * i) for i in range(5)], 6)
    return icon


def tilt():
    icon = phone(new(), 28)
    for degrees in (0, 180):
        icon.stroke(turned(arc_points(MIDDLE, 41, -78, -36), degrees), 6)
        icon.fill(turned([(17, 9), (37, 8), (31, 27)], degrees))
    return icon


def skull():
    icon = new().fill(mirrored([(32, 7), (13, 24), (11, 56), (28, 71), (28, 92)]))
    for side in (1, -1):
        icon.fill([(50 + side * x, y) for x, y in [(7, 48), (29, 37), (28, 55), (14, 59)]], ink=0)
        icon.stroke([(50 + side * 8, 79), (50 + side * 8, 95)], 5, ink=0)
    return icon.fill([(50, 58), (57, 71), (43, 71)], ink=0)


def road():
    icon = new().fill([(34, 10), (66, 10), (96, 90), (4, 90)])
    for top, bottom in ((15, 27), (36, 54), (64, 91)):
        icon.fill(mirrored([(48.5 - top / 22, top), (48.5 - bottom / 22, bottom)]), ink=0)
    return icon


def bike():
    icon = new()
    for x in (20, 80):
        icon.disc((x, 63), 18).disc((x, 63), 10, ink=0)
    icon.fill([(4, 31), (34, 39), (46, 31), (62, 31), (66, 21), (88, 39), (68, 44), (58, 68), (42, 68), (34, 49)])
    return icon.stroke([(68, 36), (80, 63)], 6).stroke([(20, 63), (46, 60)], 6)


def lock(is_open=False):
    """An open lock's shackle is lifted, its right foot standing clear of the body."""
    bend, foot = (24, 28) if is_open else (31, 46)
    icon = new().stroke([(32, 46), *arc_points((50, bend), 18, -90, 90), (68, foot)], 10)
    icon.fill(corners(17, 43, 83, 93, 10, 2))
    return icon.disc((50, 63), 8, ink=0).box(46.5, 63, 53.5, 81, ink=0)


ICONS = {
    "sword": sword(),
    "star": new().fill([point for degrees in range(0, 360, 90)
                        for point in turned([(38, 38), (58, 1), (60, 30)], degrees)]).disc(MIDDLE, 8, ink=0),
    "special": new().fill([(62, 3), (17, 57), (44, 57), (36, 97), (83, 40), (55, 40)]),
    "heart": new().fill(mirrored([(50, 27), (37, 13), (20, 13), (6, 28), (6, 46), (50, 91)])),
    "pause": new().fill(corners(22, 14, 43, 86, 6, 0)).fill(corners(57, 14, 78, 86, 6, 0)),
    "play": new().fill([(25, 11), (89, 50), (25, 89)]),
    "back": new().stroke([(49, 18), (17, 50), (49, 82)], 14).box(22, 43, 90, 57),
    "gear": gear(),
    "trophy": trophy(),
    "missions": missions(),
    "cards": cards(),
    "bag": bag(),
    "podium": new().box(36, 42, 64, 90).box(5, 58, 32, 90).box(68, 68, 95, 90).fill(ring_points((50, 22), [18, 8], 10)),
    "lock": lock(),
    "unlock": lock(is_open=True),
    "tick": new().stroke([(12, 51), (38, 77), (89, 24)], 16),
    "cross": new().stroke([(19, 19), (81, 81)], 16).stroke([(81, 19), (19, 81)], 16),
    "plus": new().box(42, 14, 58, 86).box(14, 42, 86, 58),
    "retry": new().stroke(arc_points((50, 52), 33, 100, 405), 13).fill([(89, 10), (89, 46), (53, 44)]),
    "sound": speaker().stroke(arc_points((46, 50), 22, 45, 135), 8).stroke(arc_points((46, 50), 41, 42, 138), 8),
    "mute": speaker().stroke([(62, 35), (92, 65)], 9).stroke([(92, 35), (62, 65)], 9),
    "music": new().fill([(32, 19), (86, 7), (86, 70), (77, 70), (77, 28), (41, 36), (41, 79), (32, 79)])
                  .disc((26, 79), 15).disc((71, 70), 15),
    "vibration": vibration(),
    "tilt": tilt(),
    "arrow_up": arrow(0),
    "arrow_right": arrow(90),
    "arrow_down": arrow(180),
    "arrow_left": arrow(270),
    "skull": skull(),
    "road": road(),
    "bike": bike(),
    "home": new().fill(mirrored([(50, 8), (4, 50), (17, 50), (17, 90), (40, 90), (40, 62)])),
    "clock": new().disc(MIDDLE, 44).disc(MIDDLE, 34, ink=0).stroke([(50, 25), (50, 52), (68, 63)], 9),
    "info": new().fill(hexagon(47)).box(44, 44, 56, 74, ink=0).box(44, 26, 56, 38, ink=0),
    "rank": new().fill(ring_points((50, 54), [48, 22], 10)),
    "upgrade": new().stroke([(18, 50), (50, 22), (82, 50)], 15).stroke([(18, 82), (50, 54), (82, 82)], 15),
}

for name, stencil in ICONS.items():
    save_sprite(f"icons/{name}", (stencil.coverage(), PLAIN))

save_sprite("icons/stud", (new().fill(hexagon(48)).coverage(), (mix(GOLD, PLAIN, 0.55), AMBER)),
            (new().fill(hexagon(37)).coverage(), (rgb(0xB8660A), GOLD)),
            (new().fill(hexagon(31)).coverage(), (GOLD, AMBER)),
            (new().fill(hexagon(15)).coverage(), (rgb(0x8A4606), rgb(0xC9780F))))
