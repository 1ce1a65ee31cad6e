"""The four rarities' frames on one sheet, the foil that they reflect, and the parts of an equip slot."""
import numpy as np

from lib.cards.look import CORNER, HEIGHT, RARITIES, WIDTH
from lib.cards.paint import Drafter, bevel, blur, grow, ngon, remap, save, star
from lib.palette import CYAN, INDIGO, NIGHT, STEEL, TEAL, WHITE, dim, mix, rgb
from lib.stencil import corners


def card_frame(rank, ramp):
    drafter = Drafter(WIDTH * 3 // 2, HEIGHT * 3 // 2, WIDTH)
    fill, (x, y) = drafter.fill, drafter.grid()
    outline = fill(corners(1, 1, WIDTH - 1, HEIGHT - 1, CORNER))
    inner = fill(corners(13, 13, WIDTH - 13, HEIGHT - 13, CORNER - 7))
    window = inner * (y < 340)
    sheen = 0.56 + 0.17 * np.sin((x * 0.8 + y) / 58)
    layer = drafter.layer()

    def metal(mask):
        layer.add(grow(mask, 3) * outline, NIGHT).add(mask, remap(sheen + bevel(mask, 2.5) * 0.5, ramp))

    layer.add(window * blur(1 - window, 14) * 0.9, NIGHT)
    layer.add(inner - window, remap(np.interp(y, (340, HEIGHT), (1, 0.1)), [NIGHT, mix(INDIGO, ramp[1], 0.2)]))
    metal(outline - inner)
    wings = [[(side, top), (side + way * 13, top + 13), (side + way * 13, top + 29), (side, top + 42)]
             for side, way in ((10, 1), (WIDTH - 10, -1)) for top in range(250, 250 - 50 * rank, -50)]
    if wings:
        metal(fill(*wings))
    metal(fill([(2, 346), (26, 312), (374, 312), (398, 346), (374, 380), (26, 380)]))
    layer.add(fill([(11, 346), (30, 318), (370, 318), (389, 346), (370, 374), (30, 374)]),
              remap(np.interp(y, (318, 374), (0.17, 0.02)), ramp))
    metal(fill(ngon(56, 60, 46, 6)))
    layer.add(fill(ngon(56, 60, 37, 6)), remap(np.interp(y, (20, 100), (0.17, 0.02)), ramp))
    for pip in range(rank + 1):
        metal(fill(star(WIDTH / 2 + (pip - rank / 2) * 36, 522, (15, 7), 5)))
    return layer.pixels()


def foil(ramp):
    """A cube map: slanted bands of light in the metal's colours."""
    u, v = np.meshgrid(*[np.linspace(-1, 1, 64)] * 2)
    one = np.ones_like(u)
    faces = [(one, -v, -u), (-one, -v, u), (u, one, v), (u, -one, -v), (u, -v, one), (-u, -v, -one)]
    slant = np.hstack([(x * 0.9 + y * 0.7 + z * 0.2) / np.sqrt(x * x + y * y + z * z) for x, y, z in faces])
    light = np.sin(slant * 11).clip(0, 1)**4 * 0.8 + np.sin(slant * 29 + 1).clip(0, 1)**6 * 0.25
    return remap(light, ramp) * light.clip(0, 1)[..., None]**0.5


save("cards/frames", np.hstack([card_frame(rank, ramp) for rank, ramp in enumerate(RARITIES.values())]))
for name, ramp in RARITIES.items():
    save(f"cards/foil/{name}", foil(ramp))

SLOT = Drafter(240, units=160)
X, Y = SLOT.grid()
OUTER, INNER = SLOT.fill(corners(6, 6, 154, 154, 13)), SLOT.fill(corners(13, 13, 147, 147, 9))
DULL = rgb(0x4A4E7A)


def slot_part(name, *coats):
    layer = SLOT.layer()
    for mask, colour in coats:
        layer.add(mask, colour)
    save(f"cards/slot/{name}", layer.pixels())


def rim(mask, low, high):
    return mask, remap(np.interp(Y, (0, 160), (0.85, 0.3)) + bevel(mask, 2) * 0.4, [low, high])


def badge(low, high):
    return rim(SLOT.fill(ngon(80, 80, 78, 6)), low, high), (SLOT.fill(ngon(80, 80, 64, 6)), NIGHT)


WELL = remap(np.interp(Y, (0, 160), (0, 1)), [NIGHT, INDIGO])
slot_part("filled", (INNER * blur(1 - INNER, 8), NIGHT), rim(OUTER - INNER, TEAL, WHITE))
slot_part("empty", (OUTER * 0.92, WELL), rim(OUTER - INNER, dim(TEAL, 0.6), CYAN))
slot_part("locked", (OUTER, WELL), (INNER * ((X + Y) % 20 < 8) * 0.12, STEEL), rim(OUTER - INNER, INDIGO, DULL))
slot_part("vacant", (SLOT.fill(ngon(80, 80, 62, 6)) * 0.5, 0))
slot_part("shade", (SLOT.fill(corners(0, 0, 160, 160, 14)), WHITE))
slot_part("ring", (OUTER - SLOT.fill(corners(9, 9, 151, 151, 11.3)), WHITE))
slot_part("level_active", *badge(TEAL, WHITE))
slot_part("level_inactive", *badge(INDIGO, STEEL))
slot_part("plus", (SLOT.fill(corners(66, 16, 94, 144, 5), corners(16, 66, 144, 94, 5)), WHITE))
slot_part("glow", (np.exp(-(np.hypot(X - 80, Y - 80) / 38)**2), WHITE))
for frame in range(8):
    slot_part(f"sheen{frame}", (INNER * np.exp(-((X + Y + 40 - frame * 57) / 26)**2), WHITE))
