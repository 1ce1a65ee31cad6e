"""The game's colours, as (r, g, b, a) in display space. On a model, alpha 1 is lit and alpha 0 is self-lit."""


def rgb(code):
    """A colour from 0xRRGGBB."""
    return ((code >> 16) / 255, (code >> 8 & 255) / 255, (code & 255) / 255, 1.0)


def glowing(colour):
    """The same colour, shining by itself."""
    return (*colour[:3], 0.0)


def dim(colour, factor):
    return (*(min(1.0, channel * factor) for channel in colour[:3]), colour[3])


def mix(a, b, share):
    return tuple(x + (y - x) * share for x, y in zip(a, b))


def to_bytes(colour):
    """The colour as PIL wants it."""
    return tuple(round(channel * 255) for channel in colour)


# The night
NIGHT = rgb(0x0B0A24)
INDIGO = rgb(0x1D1A4A)
FOG = rgb(0x35245F)
VIOLET = rgb(0x8A4DFF)
MAGENTA = rgb(0xFF2FB4)
ROSE = rgb(0xFF9BD0)
WARM = rgb(0xFFCF87)
COOL = rgb(0xA8DCFF)

# Who is who: the player, enemies, hazards, money, health
CYAN = rgb(0x22E4FF)
TEAL = rgb(0x1096B8)
WHITE = rgb(0xF0F5FF)
RED = rgb(0xFF2A35)
CRIMSON = rgb(0xC4162A)
BLACK = rgb(0x1A1A22)
AMBER = rgb(0xFFAA1E)
ORANGE = rgb(0xFF6A1A)
GOLD = rgb(0xFFCC33)
GREEN = rgb(0x3DFF8A)
BLUE = rgb(0x2F6BFF)

# Stuff
CHROME = rgb(0xC3CCE0)
STEEL = rgb(0x7C86A3)
GUNMETAL = rgb(0x3C4256)
RUBBER = rgb(0x23242E)
GLASS = rgb(0x16264A)
CONCRETE = rgb(0x8D8CA6)
WOOD = rgb(0xA9784A)
LEAF = rgb(0x2E9470)
