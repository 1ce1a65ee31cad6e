"""The patterns behind the cards' emblems, in greys, and the ramps that colour both."""
import random

import numpy as np

from lib.cards.look import RAMPS
from lib.cards.paint import Drafter, blur, ngon, placed, remap, save, star

DRAFTER = Drafter(384, units=100)
fill, stroke = DRAFTER.fill, DRAFTER.stroke
X, Y = (axis - 50 for axis in DRAFTER.grid())
RADIUS, ANGLE = np.hypot(X, Y), np.arctan2(Y, X)
dice = random.Random(7)


def bands(phase, width=0.5):
    """Stripes that take that share of each unit of the phase."""
    slope = np.minimum(np.hypot(*np.gradient(phase)), 0.2) + 1e-4
    return ((width / 2 - abs(phase % 1 - 0.5)) / slope + 0.5).clip(0, 1)


def scattered(shape, sizes):
    """One in each cell of a jittered grid, leaving the middle to the emblem."""
    places = [(x + dice.uniform(-6, 6), y + dice.uniform(-6, 6)) for x in range(8, 100, 21) for y in range(8, 100, 21)]
    return sum(fill(shape(x, y, dice.uniform(*sizes))) * dice.uniform(0.4, 1)
               for x, y in places if np.hypot(x - 50, y - 50) > 22)


def cross(x, y, size):
    arm = [(-0.35, -0.35), (-0.35, -1), (0.35, -1)]
    return [point for turn in (0, 90, 180, 270) for point in placed(arm, x, y, turn, size)]


def lightning():
    bolts = [placed([(dice.uniform(-5, 5), -reach) for reach in range(8, 80, 8)], 50, 50, turn)
             for turn in range(15, 360, 40)]
    core = stroke(0.8, *bolts)
    return core * 1.2 + blur(core, 7) * 2.5


def streaks():
    starts = [(dice.uniform(-20, 90), y, dice.uniform(20, 55)) for y in range(-10, 130, 4)]
    return sum(fill([(x, y), (x + length, y - length * 0.35 - 1.1), (x + length, y - length * 0.35 + 1.1)]) *
               dice.uniform(0.4, 1.1) for x, y, length in starts)


def honeycomb():
    cells = [ngon(column * 13.86 + row % 2 * 6.93 + 1.5, row * 12 + 2, 8, 6) for row in range(10) for column in range(8)]
    return stroke(0.6, *(cell + cell[:1] for cell in cells)) * 0.7 + fill(*dice.sample(cells, 16)) * 0.3


PATTERNS = {
    "attraction": bands(np.log((np.hypot(X - 26, Y) + 1) / (np.hypot(X + 26, Y) + 1)) * 4, 0.3) * 0.8,
    "electric": lightning(),
    "energy": bands(ANGLE / np.pi * 4 + RADIUS / 22, 0.42) * 0.7,
    "healing": scattered(cross, (3.5, 8)),
    "impact": sum(fill(star(50, 50, (reach, reach * 0.55, reach * 0.8, reach * 0.5), 7, reach)) for reach in (78, 58, 42))
              * 0.36,
    "power": bands(ANGLE / np.pi * 8) * 0.7,
    "simple": honeycomb(),
    "speed": streaks(),
    "studs": scattered(lambda x, y, size: ngon(x, y, size, 6, dice.uniform(0, 60)), (4, 8.5)),
    "vibration": bands(RADIUS / 8 + np.sin(ANGLE * 12) * RADIUS / 300, 0.3) * 0.8,
    "virus": scattered(lambda x, y, size: star(x, y, (size, size, size * 0.62, size * 0.62), 9), (4, 10)),
}

for name, pattern in PATTERNS.items():
    light = np.exp(-(RADIUS / 42)**2)
    save(f"cards/backgrounds/{name}", 0.13 + light * 0.5 + pattern.clip(0, 1.6) * (0.2 + light * 0.16))

rows = {name: remap(np.tile(np.linspace(0, 1, 64), (4, 1)), ramp) for name, ramp in RAMPS.items()}
for name, row in rows.items():
    save(f"cards/ramps/{name}", row)
save("cards/ramps/all", np.vstack(list(rows.values())[::-1]))
