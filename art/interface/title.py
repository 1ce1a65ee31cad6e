"""The title's wordmark and road, the loading spinner and the tutorial's hand."""
import numpy as np

from lib.palette import CYAN, MAGENTA, mix, rgb
from lib.stencil import Stencil, arc_points, corners, save_sprite

WHITE = (1, 1, 1, 1)
NIGHT = rgb(0x0B0A24)

# Strokes on a grid 60 wide and 100 high.
BOWL = [(0, 0), (44, 0), (60, 16), (60, 38), (46, 52), (0, 52)]
STEM = [(0, -11), (0, 111)]
LETTERS = {
    "R": [STEM, BOWL, [(30, 52), (66, 116)]],
    "O": [[(30, 0), (60, 0), (60, 84), (44, 100), (0, 100), (0, 16), (16, 0), (31, 0)]],
    "A": [[(0, 111), (0, 22), (22, 0), (60, 0), (60, 111)], [(0, 62), (60, 62)]],
    "D": [STEM, [(0, 0), (40, 0), (60, 20), (60, 80), (40, 100), (0, 100)]],
    "B": [STEM, [(0, 0), (42, 0), (56, 14), (56, 36), (44, 48), (0, 48)],
          [(40, 48), (46, 48), (60, 62), (60, 86), (46, 100), (0, 100)]],
    "L": [[(0, -11), (0, 100), (68, 100)]],
    "E": [[(70, 0), (0, 0), (0, 100), (70, 100)], [(0, 50), (56, 50)]],
}


def word(text, first_place):
    mark = Stencil(1500, 420, units=1000)
    for place, letter in enumerate(text, first_place):
        for line in LETTERS[letter]:
            mark.stroke([(92 + place * 94 + x - 0.24 * y, 70 + y) for x, y in line], 22)
    mark.box(0, 181, 1000, 280, ink=0)
    return mark.fill([(0, 158), (1000, 96), (1000, 101), (0, 161)], ink=0)


def logo():
    road, blade = word("ROAD", 0), word("BLADE", 4)
    katana = Stencil(1500, 420, units=1000).fill([(232, 203), (960, 203), (915, 217), (229, 217)])
    katana.fill([(214, 192), (226, 192), (217, 228), (205, 228)])
    for x in range(60, 200, 28):
        katana.fill([(x + 4, 202), (x + 27, 202), (x + 23, 218), (x, 218)])
    save_sprite("title/logo", (road.coverage(18), CYAN), (blade.coverage(18), MAGENTA), (katana.coverage(10), CYAN),
                (np.clip((road.coverage(4) + blade.coverage(4)) * 6, 0, 1), NIGHT),
                (road.coverage(), (mix(CYAN, WHITE, 1), CYAN)), (blade.coverage(), (WHITE, MAGENTA)),
                (katana.coverage(), WHITE))


def road():
    """Seen from the saddle, running to the middle of the top edge."""
    def strip(stencil, left, right, near=1.0, far=0.0):
        return stencil.fill([(500 + x * depth, 200 * depth)
                             for x, depth in [(left, far), (right, far), (right, near), (left, near)]])

    surface, edges, dashes, rails = (Stencil(2000, 400, units=1000) for _ in range(4))
    strip(surface, -330, 330)
    for side in (-1, 1):
        strip(edges, side * 324, side * 336)
        for x in (560, 900, 1500):
            strip(rails, side * x, side * x * 1.02)
        for step in range(1, 24):
            strip(dashes, side * 106, side * 114, 1 / step, 1 / (step + 0.45))
    fade = np.linspace(0, 1, 400)[:, None] ** 0.5
    save_sprite("title/road", (surface.coverage(1) * fade, (rgb(0x4A1F6B), rgb(0x15123A))),
                (rails.coverage(6) * fade, MAGENTA), (rails.coverage() * fade * 0.8, MAGENTA),
                (edges.coverage(10) * fade, CYAN), (edges.coverage() * fade, CYAN),
                (dashes.coverage() * fade * 0.45, WHITE))


def spinner():
    arc = Stencil(192, 192, units=100)
    for degrees in range(0, 320, 4):
        arc.stroke(arc_points((50, 50), 43, degrees, degrees + 6)[::47], 8, ink=degrees / 320)
    save_sprite("title/spinner", (arc.coverage(), WHITE))


def hand():
    icon = Stencil(192, 192, units=100).fill(corners(36, 8, 50, 64, 4))
    for left, top in [(52, 38), (65, 42), (78, 47)]:
        icon.fill(corners(left, top, left + 11, 64, 3))
    icon.fill([(36, 58), (89, 58), (89, 76), (80, 93), (44, 93), (15, 62), (23, 54), (36, 65)])
    save_sprite("icons/hand", (np.clip(icon.coverage(3) * 6, 0, 1), NIGHT), (icon.coverage(), WHITE))


logo()
road()
spinner()
hand()
