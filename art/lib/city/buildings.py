"""Buildings: walls hung with pictures from the atlas, and the rows and districts made of them."""
import math

from lib.city import atlas
from lib.city.piece import LENGTH, SIDES, spaced
from lib.city.roadway import FRONTAGE, flat, reflection
from lib.city.signs import billboard, picture
from lib.mesh import join
from lib.palette import CYAN, GUNMETAL, MAGENTA, RED, STEEL, VIOLET, WARM, dim, glowing, mix, rgb
from lib.shapes import DOWN, UP, block, box, halo, loft, polygon, tube

BAY, STOREY, SHOP_HEIGHT = 4, 6, 9
ROOF = rgb(0x4A4870)
NEONS = (CYAN, MAGENTA, VIOLET, CYAN, MAGENTA, WARM)
STREET_TINT, SKY_TINT = (1, 0.94, 1, 0), (0.72, 0.76, 0.98, 0)


def _runs(cells, most):
    """Cuts a number of cells into runs that fit one tile: (share at start, share at end, cells)."""
    return [(first / cells, min(cells, first + most) / cells, min(most, cells - first))
            for first in range(0, cells, most)]


def wall(rng, left, right, bottom, top, style, shade=1.0, scale=1.0):
    """Whole windows from `left` to `right`, which are (x, z) as seen from outside."""
    u0, v0, u1, v1 = atlas.uv("facade", style)
    du, dv = (u1 - u0) / atlas.BAYS, (v1 - v0) / atlas.FLOORS
    quads = []
    for a, b, bays in _runs(max(1, round(math.dist(left, right) / BAY / scale)), atlas.BAYS):
        (ax, az), (bx, bz) = mix(left, right, a), mix(left, right, b)
        for low, high, floors in _runs(max(1, round((top - bottom) / STOREY / scale)), atlas.FLOORS):
            u, v = u0 + du * rng.randint(0, atlas.BAYS - bays), v0 + dv * rng.randint(0, atlas.FLOORS - floors)
            y0, y1 = bottom + (top - bottom) * low, bottom + (top - bottom) * high
            below, above = (dim(mix(STREET_TINT, SKY_TINT, min(1, abs(y) / 90)), shade) for y in (y0, y1))
            quads.append(
                polygon([(ax, y0, az), (ax, y1, az), (bx, y1, bz), (bx, y0, bz)], [below, above, above, below],
                        material="City", uvs=[(u, v + dv * floors), (u, v), (u + du * bays, v),
                                              (u + du * bays, v + dv * floors)]))
    return join(quads)


def storeys(rng, x, y, z, style, scale=1.0):
    """A windowed box, given by its (from, to) on each axis."""
    (x0, x1), (z0, z1) = sorted(x), z
    corners = [(x0, z0), (x1, z0), (x1, z1), (x0, z1)]
    walls = (wall(rng, corners[i], corners[(i + 1) % 4], *y, style, (1, 0.74)[i % 2], scale) for i in range(4))
    return join(walls) + flat(x, z, y[1], ROOF)


def round_tower(rng, x, z, radius, y, style, sides=10):
    corners = [(x + radius * math.cos(a), z + radius * math.sin(a))
               for a in (2 * math.pi * i / sides for i in range(sides))]
    return join(wall(rng, corners[i - 1], corners[i], *y, style, 0.85 - 0.15 * math.sin(2 * math.pi * i / sides))
                for i in range(sides)) + polygon([(a, y[1], b) for a, b in corners], ROOF, UP)


def band(x, y, z, colour, height=0.6, out=0.25):
    """A cornice or a strip of neon round a box."""
    x0, x1 = sorted(x)
    return block((x0 - out, x1 + out), (y, y + height), (z[0] - out, z[1] + out), colour).without(UP, DOWN)


def mast(x, y, z, height):
    return (tube([(x, y, z), (x, y + height, z)], (0.6, 0.15), STEEL, 3, caps=False)
            + halo(5, 5, RED).move(x, y + height, z - 0.5))


def _inset(span, share):
    return mix(span, span[::-1], share)


def tower(rng, x, z, height, base=0, style=None, scale=1.0):
    """A building with one of several crowns."""
    style = rng.randrange(atlas.count("facade")) if style is None else style
    neon, crown = glowing(rng.choice(NEONS)), rng.randrange(5)
    middle_x, middle_z = sum(x) / 2, sum(z) / 2
    body = storeys(rng, x, (base, height), z, style, scale)
    if crown == 0:
        x, z, top = _inset(x, 0.2), _inset(z, 0.2), height + 18
        return body + storeys(rng, x, (height, top), z, style, scale) + band(x, top, z, neon, 1) + mast(
            middle_x, top, middle_z, 16)
    if crown == 1:
        cap = box((abs(x[1] - x[0]), 10, z[1] - z[0]), ROOF, (middle_x, height + 5, middle_z),
                  (0.3, 0.3)).without(UP, DOWN)
        return body + cap + band(x, height, z, neon, 0.8)
    if crown == 2:
        edges = join(
            block((a - 0.35, a + 0.35), (base, height), (z[0] - 0.35, z[0] + 0.35), neon).without(UP, DOWN) for a in x)
        return body + edges
    plant = block(_inset(x, 0.3), (height, height + 5), _inset(z, 0.3), ROOF).without(DOWN)
    return body + plant + band(x, height - 0.5, z, ROOF, 1.5, 0.5)


def gable(x, y, z, rise, colour, overhang=1.0):
    """A pitched roof whose ridge runs along the road."""
    x0, x1 = sorted(x)
    return loft([[(x0 - overhang, y, end), ((x0 + x1) / 2, y + rise, end), (x1 + overhang, y, end)]
                 for end in (z[0] - overhang, z[1] + overhang)], colour)


def shop_floor(piece, side, front, depth, z):
    """A ground floor with shops towards the road and round the corner, spilling light on the pavement."""
    rng, length = piece.rng, z[1] - z[0]
    x = (side * front, side * (front + depth))
    piece.add(block(x, (0, SHOP_HEIGHT + 0.6), z, ROOF).without((-side, 0, 0), (0, 0, -1), UP),
              band(x, SHOP_HEIGHT, z, ROOF, 0.8, 0.2))
    middles = spaced(24, *z)
    for middle in middles:
        shop = picture("shop", rng.randrange(8), length / len(middles), SHOP_HEIGHT)
        piece.add(shop.turn(y=90 * side).move(side * front, SHOP_HEIGHT / 2, middle))
        piece.light((side * (front - 3), 5, middle), rng.choice(NEONS), 17, 0.55)
    piece.add(picture("shop", rng.randrange(8), depth, SHOP_HEIGHT).move(sum(x) / 2, SHOP_HEIGHT / 2, z[0]))


def hanging_banner(piece, side, front, y, z, height=14):
    """An upright sign that sticks out from a wall, towards oncoming riders."""
    index, width = piece.rng.randrange(atlas.count("banner")), height * 0.28
    x, colour = side * (front - width / 2 - 0.4), atlas.BANNERS[index][1]
    piece.add(picture("banner", index, width, height).move(x, y, z),
              block((x - width / 2, side * front) if side > 0 else (side * front, x + width / 2),
                    (y - height / 2, y + height / 2), (z + 0.05, z + 0.7), GUNMETAL),
              picture("banner", index, width, height).turn(y=180).move(x, y, z + 0.75),
              halo(width * 3, height * 1.5, dim(colour, 0.35)).move(x, y, z - 0.3),
              reflection(side * 14.5, z, colour))


def street_row(piece, side, heights=(34, 80), start=0, end=LENGTH, styles=range(8), width=33):
    """Shops with storeys above, shoulder to shoulder along one side."""
    rng = piece.rng
    middles = spaced(width, start, end)
    half = (end - start) / len(middles) / 2
    for i, middle in enumerate(middles):
        front, depth = FRONTAGE + (3 if i % 2 == 0 else 0), 26
        x, z, height = (side * front, side *
                        (front + depth)), (middle - half + 0.6, middle + half - 0.6), rng.uniform(*heights)
        shop_floor(piece, side, front, depth, z)
        piece.add(tower(rng, x, z, height, SHOP_HEIGHT, rng.choice(styles)))
        if rng.random() < 0.8:
            hanging_banner(piece, side, front, rng.uniform(17, 21), middle + rng.uniform(-8, 8))
        if height < 45 and rng.random() < 0.6:
            piece.add(
                billboard(rng.randrange(8), 22, legs=5).turn(y=25 * side).move(side * (front + 11), height + 10.5,
                                                                               z[0] + 6))


def district(piece, sides=SIDES, inner=70, base=0, heights=(36, 96)):
    """The towers that stand behind whatever lines the road."""
    rng = piece.rng
    for side in sides:
        for x, rows in ((inner, (30, 100, 168)), (inner + 70, (24, 130))):
            for z in rows:
                near, half = x + rng.uniform(0, 14), rng.uniform(15, 21)
                piece.add(
                    tower(rng, (side * near, side * (near + 40)), (z - half, z + half), rng.uniform(*heights), base,
                          scale=1.25))


def hall(x, height, z, colour, light):
    """A shed with a band of lit windows under its roof."""
    return (block(x, (0, height), z, colour) + gable(x, height, z, 5, dim(colour, 0.7))
            + band(x, height - 3.5, z, glowing(light), 1.4, 0.1))
