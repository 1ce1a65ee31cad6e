"""The panels, buttons and trimmings of the interface kit, at one pixel to the canvas unit."""
import numpy as np

from lib.cards.look import CORNER as CARD_CORNER
from lib.palette import CYAN, MAGENTA, VIOLET, dim, mix, rgb
from lib.stencil import Stencil, corners, ring_points, save_sprite

PLAIN = (1, 1, 1, 1)
EDGE = rgb(0x5149B8)
SIZE = 128
SMALL = 52  # for shapes that get narrow: a middle slice that is squeezed blurs


def faded(colour, alpha):
    return (*colour[:3], alpha)


def shape(cut, inset=0.0, size=SIZE):
    """The kit's outline: two opposite corners cut. It stays a pixel inside the picture, so that its edges are smooth."""
    edge = inset + 1
    return Stencil(size, size).fill(corners(edge, edge, size - edge, size - edge, max(0, cut - 0.586 * inset), 0))


def outline(cut, width, inset=0.0, size=SIZE):
    return shape(cut, inset, size).coverage() - shape(cut, inset + width, size).coverage()


def at_corners(reach, size=SIZE):
    """Covers the two cut corners."""
    return Stencil(size, size).box(0, 0, reach, reach).box(size - reach, size - reach, size, size).coverage()


def button(name, top, bottom, edge, accent):
    foot = shape(26).box(0, 0, SIZE, SIZE - 11, ink=0).coverage()
    save_sprite(f"ui/{name}", (shape(26).coverage(), (top, bottom)), (foot, (0, 0, 0.1, 0.25)), (outline(26, 3), edge),
                (outline(26, 5) * at_corners(42), accent))


button("button_primary", mix(CYAN, PLAIN, 0.35), rgb(0x10A8F0), mix(CYAN, PLAIN, 0.6), PLAIN)
button("button_accent", mix(MAGENTA, PLAIN, 0.12), rgb(0xB0189A), mix(MAGENTA, PLAIN, 0.4), PLAIN)
button("button_secondary", rgb(0x302A7E), rgb(0x1A1650), mix(EDGE, CYAN, 0.2), CYAN)
save_sprite("ui/panel", (shape(34).coverage(), (faded(rgb(0x1B1750), 0.95), faded(rgb(0x0F0D30), 0.95))),
            (outline(34, 3), EDGE), (outline(34, 5) * at_corners(54), (CYAN, MAGENTA)))
save_sprite("ui/row", (shape(18).coverage(), (rgb(0x29246C), rgb(0x201C58))), (outline(18, 2), dim(EDGE, 0.8)))
save_sprite("ui/well", (shape(18, size=SMALL).coverage(), faded(rgb(0x08071E), 0.85)),
            (outline(18, 2, size=SMALL), EDGE))

# White, to be tinted.
save_sprite("ui/plate", (shape(18, size=SMALL).coverage(), PLAIN))
save_sprite("ui/outline", (outline(18, 3, size=SMALL), PLAIN))
halo = Stencil(192, 192).fill(corners(33, 33, 159, 159, 26, 0))
save_sprite("ui/glow", ((1.6 * halo.coverage(blur=11)).clip(0, 1) * (1 - halo.coverage()), PLAIN))
# A card has all four corners cut, so its glow follows them all, one unit outside the card.
card_halo = Stencil(192, 192).fill(corners(33, 33, 159, 159, CARD_CORNER))
save_sprite("ui/glow_card", ((1.6 * card_halo.coverage(blur=11)).clip(0, 1) * (1 - card_halo.coverage()), PLAIN))
brackets = outline(30, 5, inset=4) * (at_corners(58) + at_corners(34)[::-1])
save_sprite("ui/focus", (brackets + 0.35 * outline(30, 2, inset=5.5) * (1 - brackets), PLAIN))
save_sprite("ui/slant", (Stencil(64, 32).fill([(13, 1), (63, 1), (51, 31), (1, 31)]).coverage(), PLAIN))
save_sprite("ui/hexagon", (Stencil(128, 128).fill(ring_points((64, 64), [62], 6)).coverage(), PLAIN))
save_sprite("ui/disc", (Stencil(256, 256).disc((128, 128), 126).coverage(), PLAIN))
save_sprite("ui/ring", (Stencil(256, 256).disc((128, 128), 126).disc((128, 128), 114, ink=0).coverage(), PLAIN))

radius = np.hypot(*np.meshgrid(*[np.linspace(-1, 1, 256)] * 2))
save_sprite("ui/spot", (np.clip(1 - radius**2, 0, 1) ** 3, PLAIN))
rays = Stencil(256, 256)
for turn in range(0, 360, 30):
    rays.fill([(128, 128), *ring_points((128, 128), [140], 28, turn)[:2]])
save_sprite("ui/burst", (rays.coverage(blur=1) * np.clip(1 - radius, 0, 1), PLAIN))

slashes = Stencil(128, 64)
for index, ink in enumerate((1, 0.65, 0.35)):
    left = 2 + 36 * index
    slashes.fill([(left + 26, 2), (left + 48, 2), (left + 22, 62), (left, 62)], ink)
save_sprite("ui/slashes", (slashes.coverage(), PLAIN))


def floor():
    """A grid that runs to a glowing horizon."""
    width, height, horizon = 1024, 256, 96
    grid = Stencil(width, height)
    for lane in range(-30, 31):
        grid.stroke([(512 + lane * 18, horizon), (512 + lane * 130, height)], 1.1)
    for row in range(9):
        y = horizon + (height - horizon) * (row / 8.5) ** 2.2
        grid.stroke([(0, y), (width, y)], 1)
    y = np.arange(height)[:, None] - horizon
    across = 1 - 0.75 * np.linspace(-1, 1, width) ** 2
    haze = np.where(y < 0, (1 + y / horizon).clip(0, 1) ** 3, np.exp(-np.abs(y) / 22)) * across
    save_sprite("ui/floor", (haze, faded(MAGENTA, 0.3)),
                (grid.coverage() * (0.3 + y / 600) * across, faded(VIOLET, 0.6)))


floor()
