"""Where each picture lies in textures/city.png."""
from lib.palette import AMBER, BLUE, CYAN, GOLD, GREEN, MAGENTA, ORANGE, RED, ROSE, VIOLET

SIZE = 2048
BAYS, FLOORS = 8, 12  # windows in one facade tile

NAMES = ("ROADBLADE", "NIGHT MARKET", "CENTRAL STATION", "HARBOUR 7", "LUNA PARK", "EAST TUNNEL", "NOVA ARENA",
         "HOTEL PALMA", "ROAD WORKS", "NO BARRIERS", "OLD TOWN", "HELIX FUELS")

# kind: (left, top, width, height, pictures in a row, pictures)
_SHELVES = {
    "facade": (0, 0, 256, 576, 8, 8),
    "shop": (0, 576, 512, 192, 4, 8),
    "billboard": (0, 960, 512, 256, 4, 8),
    "banner": (0, 1472, 80, 288, 12, 12),
    "direction": (960, 1472, 320, 144, 2, 4),
    "container": (1600, 1472, 448, 144, 1, 1),
    "tiles": (1600, 1616, 448, 144, 1, 1),
    "name": (0, 1760, 512, 96, 4, len(NAMES)),  # fills the foot of the sheet at 12
}

BANNERS = (("HOTEL", MAGENTA), ("BAR", CYAN), ("SUSHI", RED), ("CLUB", VIOLET), ("OPEN", GREEN), ("TEA", GOLD),
           ("DISCO", CYAN), ("TAXI", AMBER), ("KINO", MAGENTA), ("EAT", ORANGE), ("GAMES", BLUE), ("SPA", ROSE))


def count(kind):
    return _SHELVES[kind][5]


def pixels(kind, index=0):
    """Left, top, width and height of a picture."""
    left, top, width, height, in_row, _ = _SHELVES[kind]
    left, top = left + index % in_row * width, top + index // in_row * height
    if left + width > SIZE or top + height > SIZE:
        raise ValueError(f"picture {index} of {kind} would lie off the {SIZE}-pixel sheet: lay out _SHELVES again")
    return left, top, width, height


def uv(kind, index=0):
    """Left, top, right and bottom of a picture, drawn in a little so that its neighbours do not bleed."""
    left, top, width, height = pixels(kind, index)
    return tuple(edge / SIZE for edge in (left + 1.5, top + 1.5, left + width - 1.5, top + height - 1.5))
