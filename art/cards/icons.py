"""The cards' emblems, as embossed greys that a ramp turns into metal."""
import numpy as np

from lib.cards.paint import Drafter, bevel, blur, grow, ngon, placed, save, star

DRAFTER = Drafter(320, units=100)
fill, stroke = DRAFTER.fill, DRAFTER.stroke
X, Y = DRAFTER.grid()
BRIGHT, MID, DEEP = 0.8, 0.6, 0.34


def sword(turn, x=50, y=50, scale=1):
    """An emblem is a list of (mask, tone), from the back to the front."""

    def part(points):
        return fill(placed(points, x, y, turn, scale))

    wraps = sum(part([(-4, at), (4, at + 2), (4, at + 4), (-4, at + 2)]) for at in (27, 33, 39))
    return [(part([(-4, 22), (4, 22), (4, 48), (0, 51), (-4, 48)]) - wraps, MID),
            (part([(-5, 20), (-6, -12), (-4, -38), (6, -54), (6, -12), (5, 20)]), BRIGHT),
            (part([(-14, 21), (-10, 17), (10, 17), (14, 21), (10, 25), (-10, 25)]), MID)]


def throwing_star(x, y, scale, turn):
    blade = [(-13, -9), (-7, -26), (9, -44), (7, -22), (13, -9), (0, 4)]
    body = fill(*(placed(blade, x, y, turn + 90 * i, scale) for i in range(4)), ngon(x, y, 17 * scale))
    hole = fill(ngon(x, y, 6 * scale))
    return [(body - hole, BRIGHT), (fill(ngon(x, y, 12 * scale)) - hole, MID)]


def wrench():
    def part(points):
        return fill(placed(points, 50, 50, 45))

    metal = part(ngon(0, -27, 21)) + part([(-7, -15), (7, -15), (8, 36), (-8, 36)]) + part(ngon(0, 37, 12))
    jaw = part([(-9, -55), (9, -55), (9, -27), (0, -21), (-9, -27)])
    return [(metal.clip(0, 1) - jaw - part(ngon(0, 37, 5.5, 6)), BRIGHT),
            (part([(-2, -4), (2, -4), (2, 22), (-2, 22)]), DEEP)]


def magnet():
    radius = np.hypot(X - 50, np.maximum(Y - 53, 0))
    horseshoe = ((36 - radius) * 3).clip(0, 1) * ((radius - 14) * 3).clip(0, 1)
    return [(horseshoe * (Y > 33), MID), (horseshoe * (Y > 14) * (Y < 31), 0.88)]


def shield():
    outline = [(0, -42), (15, -34), (35, -31), (34, 2), (27, 20), (15, 33), (0, 43)]
    outline += [(-x, y) for x, y in reversed(outline)]
    cross = fill([(44, 30), (56, 30), (56, 66), (44, 66)], [(32, 42), (68, 42), (68, 54), (32, 54)])
    return [(fill(placed(outline, 50, 50)), BRIGHT), (fill(placed(outline, 50, 49, scale=0.76)), DEEP), (cross, 0.9)]


BOLT = [(12, -44), (-27, 7), (-4, 7), (-13, 44), (27, -11), (4, -11)]
ICONS = {
    "energy": [(fill(ngon(50, 50, 34)) - fill(ngon(50, 50, 27)), MID), (fill(placed(BOLT, 50, 50)), BRIGHT)],
    "wrench": wrench(),
    "katana": sword(42),
    "katana2": sword(-42, scale=0.95) + sword(42, scale=0.95),
    "magnet": magnet(),
    "shield": shield(),
    "shuriken": throwing_star(50, 50, 1, 12),
    "shurikens": throwing_star(29, 33, 0.52, 30) + throwing_star(71, 33, 0.52, 5) + throwing_star(50, 64, 0.68, 18),
    "special": [(fill(star(50, 50, (35, 16), 4, 45)), MID), (fill(star(50, 50, (46, 14), 4)), BRIGHT),
                (fill(ngon(50, 50, 7, 4)), 1)],
    "stud": [(fill(ngon(50, 50, 42, 6)), BRIGHT), (fill(ngon(50, 50, 30, 6)), 0.48), (fill(ngon(50, 50, 17, 6)), 0.85)],
}

for name, parts in ICONS.items():
    layer = DRAFTER.layer()
    silhouette = grow(sum(mask.clip(0, 1) for mask, _ in parts), 8)
    layer.add(np.roll(blur(silhouette, 5), 6, axis=0) * 0.55, 0).add(silhouette, 0.02)
    sheen = (50 - Y) / 330 + 0.07 * np.tanh((96 - X * 0.6 - Y * 1.3) * 0.8)
    for mask, tone in parts:
        mask = mask.clip(0, 1)
        layer.add(grow(mask, 3), 0.06).add(mask, tone - 0.06 + sheen + bevel(mask, 3.5) * 0.42)
    save(f"cards/icons/{name}", layer.pixels())
