"""What stands in docks, works and building sites."""
from lib.city.furniture import beam, flare
from lib.city.signs import picture
from lib.mesh import join
from lib.palette import COOL, GUNMETAL, STEEL, dim, rgb
from lib.shapes import UP, box, polygon

CONTAINER_PAINTS = tuple(map(rgb, (0xE8503C, 0x3C8CF0, 0xF0B030, 0x38C090, 0xE0E0F0, 0xC048B0)))


def container(colour):
    """Lies along z, on y = 0."""
    paint = (*colour[:3], 0.75)
    flank = picture("container", 0, 18, 5.6, paint).move(z=-2.8).turn(y=90)
    end = picture("container", 0, 5.6, 5.6, paint, share=0.22).move(z=-9)
    lid = polygon([(-2.8, 2.8, -9), (-2.8, 2.8, 9), (2.8, 2.8, 9), (2.8, 2.8, -9)], dim(paint, 0.8), UP)
    return ((flank + end).radial(2) + lid).move(y=2.8)


def container_stack(rng, height):
    return join(
        container(rng.choice(CONTAINER_PAINTS)).move(0, 5.6 * level, rng.uniform(-1, 1)) for level in range(height))


def floodlight(piece, x, z, colour=COOL, height=19):
    piece.add(beam((x, 0, z), (x, height, z), 0.3, STEEL, 3), box((4.4, 1.6, 0.5), GUNMETAL, (x, height, z)),
              *(flare((x + offset, height, z - 0.4), colour, 8) for offset in (-1.2, 1.2)))
    piece.light((x * 0.7, 12, z - 4), colour, 28, 0.75)
