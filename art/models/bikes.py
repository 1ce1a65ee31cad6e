"""The six bikes of the player and the five of the enemies."""
from lib.gltf import Node
from lib.palette import BLACK, CHROME, GUNMETAL, RUBBER, STEEL, WHITE, WOOD, glowing
from lib.shapes import box, extrude, hull, lathe, loft, polygon, tube
from lib.vehicles.bike_parts import (BLADE_HINGE, CRANK, CRANK_RADIUS, ENEMY, ENEMY_INVERTED, PLAYER, PLAYER_INVERTED,
                                     VISOR, belly, crankcase, cylinder, decal, exhaust, footrests, fork, handlebars,
                                     mirrors, mudguard, plate, pod, rod, round_lamp, saddle, save_bike, spike, swingarm,
                                     wheel)

LENS = glowing(WHITE)


def windscreen(foot, top, width):
    """From (z, y) at its foot to (z, y) at its top."""
    (z0, y0), (z1, y1) = foot, top
    return hull([(z1, [(width, y0 - 0.02), (width * 0.55, y1)]), (z0, [(width * 0.6, y0 - 0.1), (width * 0.3, y0)])],
                VISOR).smooth(40)


def racer(livery, front, rear):
    """What the two faired racing bikes share: all but the tail."""
    paint, trim, neon = livery.paint, livery.trim, livery.neon
    return [
        pod([(0.72, 1.35, 1.92, 0.45), (1.25, 1.4, 1.93, 0.43), (1.75, 1.42, 1.72, 0.27), (2.08, 1.42, 1.5, 0.06)],
            trim, LENS, paint, trim),
        pod([(-0.2, 1.2, 1.52, 0.2), (0.12, 1.2, 1.83, 0.37), (0.55, 1.2, 1.88, 0.4), (0.85, 1.2, 1.75, 0.3)],
            GUNMETAL, trim, paint, trim),
        hull([(-0.75, [(0.2, 0.36), (0.26, 0.5), (0.22, 1.35)]), (0.2, [(0.26, 0.3), (0.36, 0.6), (0.34, 1.3)]),
              (0.75, [(0.22, 0.32), (0.36, 0.6), (0.36, 1.4)])], GUNMETAL),
        plate([(-0.15, 1.12), (0.42, 0.62), (0.78, 0.62), (0.88, 1.05), (1.35, 1.45), (0.6, 1.5)], 0.45, paint, 0.1),
        plate([(-0.7, 0.34), (0.85, 0.3), (0.78, 0.55), (-0.2, 0.55)], 0.38, trim, 0.12),
        decal([(0.16, 1.08), (0.24, 1.01), (0.95, 1.31), (1.05, 1.41)], 0.455, neon),
        decal([(0.42, 0.85), (0.52, 0.76), (0.74, 0.88), (0.77, 1.02)], 0.455, BLACK),
        windscreen((1.55, 1.85), (0.98, 2.22), 0.3), saddle(), handlebars(), footrests(), fork(front, trim),
        swingarm(rear, STEEL, 0.34), mudguard(front, -25, 55, 0.2, paint, steps=3),
        belly(livery, -0.7, 0.75, 0.32, 0.24)]


def sports_bike(name, livery):
    front, rear = wheel(livery, 1.45), wheel(livery, -1.42, width=0.52)
    parts = racer(livery, front, rear) + [
        pod([(-2.0, 1.76, 1.9, 0.17), (-1.5, 1.5, 1.86, 0.33), (-0.98, 1.28, 1.74, 0.36), (-0.85, 1.2, 1.45, 0.33),
             (-0.2, 1.05, 1.38, 0.26)], livery.trim, livery.neon, livery.paint, livery.trim),
        box((0.36, 0.1, 0.06), livery.neon, (0, 1.83, -2.02)),
        exhaust([(0.3, 0.62, -0.6), (0.42, 0.9, -1.05), (0.46, 1.25, -1.8)], (0.06, 0.12, 0.14), livery).paired(),
        mirrors((0.36, 1.82, 1.3), (0.6, 2.0, 1.25), livery.paint)]
    save_bike(name, livery, parts, front, rear, (0.46, 1.25, -1.8), (0, 1.55, 2.05), (0, 1.83, -2.05))


def wasp(name, livery):
    """A racer with a banded, stinging tail and swept wings."""
    front, rear = wheel(livery, 1.5, spokes=3), wheel(livery, -1.42, width=0.56, spokes=3)
    profile = [(0, -1.55), (0.14, -1.05), (0.27, -0.82), (0.29, -0.74), (0.38, -0.45), (0.38, -0.37), (0.3, 0),
               (0.12, 0.2)]
    bands = (CHROME, livery.trim, livery.neon, livery.paint, livery.neon, livery.trim, livery.paint)
    wing = extrude([(0, 0.3), (0.4, -0.35), (0.55, -1.1), (0, -0.35)], -0.02, 0.02, livery.trim, "y")
    wing += rod((0.4, 0, -0.35), (0.55, 0, -1.1), 0.035, livery.neon, 3)
    parts = racer(livery, front, rear) + [
        lathe(profile, 6, lambda band, _: bands[band], "z").turn(x=20).move(0, 1.52, -1.1),
        wing.turn(z=40).move(0.25, 1.7, -1.2).paired(),
        spike((0.3, 1.5, 1.5), (0.2, 1.3, 2.45), 0.1, livery.trim).paired(),
        spike((0.3, 1.85, 1.3), (0.55, 2.5, 1.0), 0.05, livery.neon).paired(),
        exhaust([(0.3, 0.55, -0.6), (0.48, 0.85, -1.7)], (0.07, 0.14), livery, GUNMETAL, 5).paired()]
    save_bike(name, livery, parts, front, rear, (0.48, 0.85, -1.7), (0, 1.55, 2.05), (0, 1.8, -2.1))


def cruiser(livery, front, rear):
    """What the two heavy V-twins share."""
    return [
        pod([(-0.15, 1.35, 1.52, 0.14), (0.2, 1.32, 1.76, 0.38), (0.6, 1.36, 1.88, 0.45), (0.9, 1.5, 1.8, 0.25)],
            livery.trim, livery.neon, livery.paint),
        crankcase(livery, 0.36),
        cylinder((0, 0.85, 0.2), 24, 0.6),
        cylinder((0, 0.85, -0.12), -24, 0.6),
        tube([(0.12, 1.7, 0.9), (0.22, 0.4, 0.68), (0.28, 0.38, -0.7), (0.3, 1.35, -0.75)], 0.055, BLACK, 3,
             False).paired(),
        saddle(-1.0, 0, 0.4),
        footrests(),
        handlebars((0.2, 1.85, 1.08), CHROME),
        swingarm(rear, GUNMETAL, 0.42),
        mudguard(rear, -80, 60, 0.42, livery.paint, 0.14, 0.26),
        fork(front, livery.trim, (1.9, 0.98), 0.29, 0.075)
    ]


def tourer(name, livery):
    front, rear = wheel(livery, 1.6, width=0.46, spokes=8), wheel(livery, -1.45, width=0.66, spokes=8)
    pannier = pod([(-2.1, 0.85, 1.3, 0.13), (-1.85, 0.76, 1.46, 0.2), (-1.15, 0.76, 1.5, 0.2),
                   (-0.95, 0.9, 1.42, 0.13)], livery.trim, livery.neon, livery.paint) + box(
                       (0.12, 0.3, 0.04), livery.neon, (0, 1.08, -2.11))
    parts = cruiser(livery, front, rear) + [
        pannier.move(x=0.56).paired(),
        mudguard(front, -75, 65, 0.3, livery.paint, 0.1, 0.26, 5),
        pod([(1.02, 1.6, 2.2, 0.66), (1.28, 1.56, 2.2, 0.56),
             (1.52, 1.62, 2.05, 0.26)], livery.trim, livery.neon, livery.paint),
        windscreen((1.36, 2.18), (1.05, 2.55), 0.42),
        round_lamp((0, 1.84, 1.6), 0.18, CHROME),
        round_lamp((0.42, 1.48, 1.4), 0.1, CHROME).paired(),
        box((0.66, 0.42, 0.3), RUBBER, (0, 1.7, -1.2), (0.8, 0.6), 0.06),
        box((0.5, 0.1, 0.1), livery.neon, (0, 1.25, -2.02)),
        exhaust([(0.32, 1.15, 0.45), (0.44, 0.58, 0.3), (0.5, 0.55, -1.0), (0.52, 0.58, -2.2)],
                (0.06, 0.07, 0.11, 0.13), livery).paired()
    ]
    save_bike(name, livery, parts, front, rear, (0.52, 0.58, -2.2), (0, 1.84, 1.65), (0, 1.25, -2.1))


def chopper(name, livery):
    """Long forks, horns, and stacks that point at the sky."""
    front, rear = wheel(livery, 1.8, 0.6, 0.3), wheel(livery, -1.45, 0.68, 0.74)
    horn = tube([(0.15, 1.8, 1.25), (0.55, 1.85, 1.4), (0.7, 2.05, 1.8)], (0.1, 0.08, 0), WHITE, 4, False).smooth(100)
    parts = cruiser(livery, front, rear) + [
        horn.paired(),
        belly(livery, -0.55, 0.55, 0.38, 0.3),
        round_lamp((0, 1.72, 1.45), 0.21, livery.trim),
        exhaust([(0.4, 0.7, -0.5), (0.58, 0.8, -1.3), (0.62, 1.3, -1.7), (0.68, 2.3, -2.0)],
                (0.08, 0.1, 0.11, 0.14), livery, sides=5).paired(),
        box((0.6, 0.14, 0.1), livery.neon, (0, 1.2, -2.12)), *(spike(
            (0, 1.4, -1.45), (0, 1.9, -1.45), 0.1).turn(x=angle, about=rear.axle) for angle in (15, -12, -39)),
        spike((0.3, 0.6, 1.8), (0.75, 0.6, 1.8), 0.1).paired()
    ]
    save_bike(name, livery, parts, front, rear, (0.68, 2.3, -2.0), (0, 1.72, 1.5), (0, 1.2, -2.18))


def naked(livery, front, rear):
    """What the two bikes with bare engines share."""
    frame = (tube([(0.1, 1.7, 0.92), (0.3, 1.25, 0.2), (0.3, 0.62, -0.6),
                   (0.26, 1.33, -0.85)], 0.05, livery.trim, 3, False) + rod(
                       (0.1, 1.6, 0.92), (0.24, 0.55, 0.6), 0.05, livery.trim, 3) + rod(
                           (0.3, 0.75, -1.3), (0.28, 1.38, -0.95), 0.065, livery.neon))
    return [frame.paired(), crankcase(livery), cylinder((0, 0.84, 0.15), 14, 0.68), handlebars(), footrests(),
            swingarm(rear, STEEL), fork(front, livery.trim), box((0.4, 0.45, 0.5), BLACK, (0, 1.12, -0.45)),
            belly(livery, -0.55, 0.5, 0.38, 0.28)]


def cafe_racer(name, livery):
    front, rear = wheel(livery, 1.42, spokes=10), wheel(livery, -1.38, width=0.44, spokes=10)
    parts = naked(livery, front, rear) + [
        pod([(-0.15, 1.36, 1.58, 0.18), (0.05, 1.34, 1.8, 0.33), (0.6, 1.36, 1.88, 0.4),
             (0.88, 1.45, 1.78, 0.24)], livery.paint, livery.neon, livery.paint, livery.trim),
        pod([(-1.75, 1.38, 1.56, 0.15), (-1.5, 1.35, 1.76, 0.3), (-1.15, 1.33, 1.86, 0.34),
             (-0.95, 1.33, 1.8, 0.32)], livery.paint, livery.neon, livery.paint, livery.trim),
        saddle(colour=WOOD),
        round_lamp((0, 1.72, 1.38), 0.24, CHROME),
        mudguard(front, -45, 35, 0.2, livery.paint, steps=3),
        windscreen((1.3, 1.98), (1.05, 2.22), 0.2),
        mirrors((0.36, 2.05, 0.9), (0.52, 2.38, 0.92), CHROME),
        lathe([(0.1, -1.82), (0.12, -1.72)], 8, livery.neon, "z").move(y=1.47),
        exhaust([(0.2, 1.2, 0.45), (0.3, 0.95, 0.74), (0.36, 0.52, 0.55), (0.42, 0.52, -0.8), (0.48, 0.85, -1.85)],
                (0.06, 0.06, 0.06, 0.07, 0.15), livery).paired()
    ]
    save_bike(name, livery, parts, front, rear, (0.48, 0.85, -1.85), (0, 1.72, 1.45), (0, 1.47, -1.84))


def scrambler(name, livery):
    """A dirt bike: a beak in front and a blade of a tail."""
    front, rear = wheel(livery, 1.5, 0.68, 0.3, 4), wheel(livery, -1.4, 0.66, 0.46, 4, 0.25)
    paint, trim, neon = livery.paint, livery.trim, livery.neon
    parts = naked(livery, front, rear) + [
        pod([(-0.1, 1.3, 1.52, 0.2), (0.45, 1.3, 1.82, 0.33), (0.88, 1.4, 1.78, 0.2)], trim, trim, paint),
        plate([(-0.1, 1.35), (0.55, 1.0), (1.05, 1.62), (0.5, 1.66)], 0.42, paint, 0.1),
        decal([(0.2, 1.36), (0.3, 1.3), (0.85, 1.52), (0.88, 1.6)], 0.425, neon),
        pod([(-2.2, 1.92, 1.98, 0.16), (-1.4, 1.5, 1.72, 0.34), (-0.7, 1.15, 1.45, 0.34)], trim, neon, paint),
        pod([(1.0, 1.5, 1.62, 0.22), (1.6, 1.58, 1.72, 0.24), (2.2, 1.5, 1.54, 0.05)], paint, paint, paint, trim),
        box((0.55, 0.6, 0.22), trim, (0, 1.98, 1.1), (0.7, 0.3)), box((0.4, 0.1, 0.1), LENS, (0, 1.88, 1.19)),
        saddle(width=0.26), box((0.34, 0.12, 0.1), neon, (0, 1.76, -2.08)),
        exhaust([(0.34, 1.05, -0.6), (0.46, 1.42, -1.75)], (0.08, 0.14), livery, STEEL, 5).paired()]
    save_bike(name, livery, parts, front, rear, (0.46, 1.42, -1.75), (0, 1.88, 1.25), (0, 1.82, -2.12))


def scooter(name, livery):
    front, rear = wheel(livery, 1.35, 0.46, 0.32, 4, 0.18), wheel(livery, -1.15, 0.46, 0.38, 4, 0.18)
    paint, trim, neon = livery.paint, livery.trim, livery.neon
    curve = ((0.5, 0.55, 0.5), (0.85, 0.84, 0.54), (1.4, 0.95, 0.5), (1.8, 0.9, 0.26))
    shield = [[(-w, y, z - 0.14), (-w * 0.8, y, z), (0, y, z + 0.17), (w * 0.8, y, z), (w, y, z - 0.14),
               (0, y, z - 0.06)] for y, z, w in curve]
    parts = [
        pod([(-1.85, 0.7, 1.0, 0.2), (-1.55, 0.55, 1.3, 0.48), (-1.0, 0.52, 1.38, 0.54), (-0.55, 0.55, 1.36, 0.34),
             (-0.05, 0.55, 1.34, 0.22)], trim, neon, paint),
        loft(shield, lambda _, side: trim if side > 3 else paint).smooth(50),
        tube([ring[4] for ring in shield], 0.03, neon, 3, False).paired(),
        box((1.16, 0.14, 1.45), trim, (0, 0.54, -0.1)),
        belly(livery, -0.75, 0.55, 0.47, 0.45),
        saddle(-1.35, 0, 0.33),
        mudguard(front, -70, 70, 0.27, paint, 0.16, 0.26),
        fork(front, GUNMETAL, (1.2, 1.0), 0.19),
        box((0.62, 0.24, 0.3), paint, (0, 2.0, 0.92), (0.8, 0.7), 0.05),
        rod((0, 1.7, 0.93), (0, 1.95, 0.92), 0.1, GUNMETAL),
        handlebars((0.2, 2.02, 0.92)),
        round_lamp((0, 2.02, 1.14), 0.16, CHROME),
        box((0.34, 0.14, 0.08), neon, (0, 0.95, -1.86)),
        exhaust([(0.32, 0.38, -0.8), (0.4, 0.48, -1.75)], (0.09, 0.12), livery, sides=5).paired()
    ]
    if livery.is_player:
        parts += [
            box((0.74, 0.5, 0.6), paint, (0, 1.78, -1.62), (0.85, 0.85), 0.09),
            box((0.5, 0.08, 0.04), neon, (0, 1.76, -1.91)),
            rod((0.2, 1.15, -1.6), (0.2, 1.56, -1.65), 0.035, CHROME).paired(),
            mirrors((0.28, 2.08, 0.92), (0.5, 2.48, 0.92), CHROME)
        ]
    else:
        parts += [
            plate([(-1.1, 1.25), (-1.65, 1.1), (-2.0, 1.95)], 0.42, trim),
            box((1.1, 0.06, 0.26), neon, (0, 1.92, -1.95)),
            *(spike((x, y, 0.98), (x * 1.4, y + 0.1, 1.45)).paired() for x, y in ((0.3, 1.5), (0.36, 1.22)))
        ]
    save_bike(name, livery, parts, front, rear, (0.4, 0.48, -1.75), (0, 2.02, 1.2), (0, 0.95, -1.92))


def bicycle(name, livery):
    front, rear = (wheel(livery, z, 0.66, 0.15, 7, 0.1) for z in (1.3, -1.4))
    post, head = (0, 1.3, -0.47), (0, 1.62, 0.95)
    stays = rod((0.12, 0.66, -1.4), post, 0.035, livery.trim) + rod((0.12, 0.66, -1.4), CRANK, 0.04, livery.trim)
    parts = [
        *(rod(a, b, radius, livery.paint, 5) for a, b, radius in ((post, head, 0.07), (CRANK, (0, 1.45, 1.0), 0.09),
                                                                  (CRANK, (0, 1.42, -0.48), 0.06))),
        rod((0, 0.98, -0.05), (0, 1.36, 0.62), 0.06, livery.neon),
        rod((0, 1.35, 1.04), (0, 1.92, 0.88), 0.075, livery.trim, 5),
        stays.paired(),
        fork(front, livery.paint, (1.42, 1.02), 0.11, 0.04),
        handlebars((0.14, 1.9, 0.9), CHROME),
        saddle(-0.72, -0.1, 0.2),
        round_lamp((0, 1.72, 1.18), 0.11, CHROME),
        mudguard(rear, -75, 30, 0.12, livery.paint, skirt=0.05),
        box((0.2, 0.14, 0.08), livery.neon, (0, 1.3, -1.92))
    ]
    if livery.is_player:
        booster = exhaust([(0.26, 1.28, -0.95), (0.26, 1.28, -1.15), (0.26, 1.28, -1.75), (0.26, 1.28, -1.95)],
                          (0.02, 0.14, 0.14, 0.09), livery, livery.paint)
        parts += [
            rod((0, 0.95, 0.2), BLADE_HINGE, 0.04, STEEL).paired(),
            booster.paired(),
            box((0.5, 0.05, 0.8), livery.trim, (0, 1.44, -1.45))
        ]
    else:
        parts += [
            rod((0.13, 0.66, -1.4), (0.2, 3.3, -1.9), 0.025, STEEL, 3),
            polygon([(0.2, 3.3, -1.9), (0.18, 2.75, -1.8), (0.7, 3.0, -2.6)], livery.neon).two_sided(),
            spike((0.06, 0.66, 1.3), (0.55, 0.66, 1.3)).paired(),
            spike((0.06, 0.66, -1.4), (0.55, 0.66, -1.4)).paired()
        ]
    pedal = rod((0.14, 0, 0), (0.3, CRANK_RADIUS, 0), 0.035, CHROME, 3)
    pedal += box((0.3, 0.05, 0.18), RUBBER, (0.45, CRANK_RADIUS, 0))
    crank = pedal + pedal.turn(z=180) + lathe([(0.24, 0.09), (0.24, 0.12)], 8, STEEL, "x")
    save_bike(name, livery, parts, front, rear, (0.26, 1.28, -1.95), (0, 1.72, 1.22), (0, 1.3, -1.98),
              [Node("Crank", crank.move(*CRANK), CRANK)])


def jet_bike(name, livery):
    """Hollow wheels under one long shell, pushed by two turbines."""
    front, rear = wheel(livery, 1.55, 0.68, 0.5, 0), wheel(livery, -1.45, 0.68, 0.62, 0)
    paint, trim, neon = livery.paint, GUNMETAL, livery.neon
    bands = (neon, GUNMETAL, GUNMETAL, neon, paint, CHROME, BLACK)
    turbine = lathe([(0, -0.75), (0.17, -0.85), (0.21, -0.95), (0.27, -0.55), (0.275, -0.45), (0.27, 0.2), (0.21, 0.38),
                     (0, 0.2)], 8, lambda band, _: bands[band], "z").smooth(40)
    fin = extrude([(0.1, 0.2), (-0.55, 0.2), (-0.95, 0.85), (-0.7, 0.85)], -0.025, 0.025, livery.trim, "x")
    fin += rod((0, 0.85, -0.68), (0, 0.85, -0.98), 0.04, neon)
    parts = [
        pod([(-0.8, 0.4, 1.36, 0.3), (-0.15, 0.3, 1.4, 0.34), (0.3, 0.3, 1.82, 0.42), (0.8, 0.4, 1.92, 0.46)], trim,
            neon, paint, livery.trim),
        pod([(0.7, 1.05, 1.93, 0.5), (1.35, 1.15, 1.85, 0.48), (2.0, 1.05, 1.48, 0.36), (2.5, 0.92, 1.02, 0.1)],
            livery.trim, LENS, paint, livery.trim),
        pod([(-2.1, 1.38, 1.55, 0.14), (-1.4, 1.25, 1.74, 0.36), (-0.95, 1.1, 1.68, 0.36), (-0.7, 1.0, 1.35, 0.3)],
            trim, neon, paint, livery.trim),
        windscreen((1.75, 1.68), (0.95, 2.2), 0.32),
        saddle(),
        handlebars(),
        footrests(), (turbine + fin.turn(z=-22)).move(0.55, 1.3, -1.4).paired(),
        belly(livery, -0.7, 0.7, 0.32, 0.3),
        box((0.24, 0.08, 0.05), neon, (0, 1.47, -2.12)),
        plate([(0.6, 0.45), (1.15, 0.3), (1.05, 0.75), (1.3, 1.2), (0.7, 1.2)], 0.33, trim),
        plate([(-0.6, 0.45), (-1.05, 0.3), (-0.95, 0.75), (-1.2, 1.2), (-0.6, 1.2)], 0.37, trim),
        extrude([(0.35, 1.95), (0.8, 1.45), (0.8, 1.25), (0.35, 1.4)], 1.3, 1.34, livery.trim, "y").paired()
    ]
    save_bike(name, livery, parts, front, rear, (0.55, 1.3, -2.35), (0, 1.1, 2.45), (0, 1.47, -2.16))


sports_bike("player_orrin", PLAYER)
tourer("player_large", PLAYER)
cafe_racer("player_medium", PLAYER_INVERTED)
scooter("player_small", PLAYER_INVERTED)
bicycle("player_push", PLAYER)
jet_bike("player_turbo", PLAYER)
chopper("enemy_large", ENEMY)
scrambler("enemy_medium", ENEMY)
scooter("enemy_small", ENEMY)
bicycle("enemy_push", ENEMY)
wasp("enemy_vesperine", ENEMY_INVERTED)
