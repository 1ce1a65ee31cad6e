"""The measures and colours that flat cards, the foil card and their shaders share."""
from lib.palette import rgb

WIDTH, HEIGHT, CORNER = 400, 560, 21


def _ramp(*codes):
    return [rgb(code) for code in codes]


# From shadow to highlight, in the order of the cards' colour indices: five for icons, five for backgrounds.
RAMPS = {
    "bronze": _ramp(0x140A14, 0x6B3018, 0xC4702F, 0xF5B070, 0xFFF1DC),
    "silver": _ramp(0x0B0D20, 0x46527A, 0x93A3C8, 0xD5E2F7, 0xFFFFFF),
    "gold": _ramp(0x190C10, 0x8A4E0A, 0xE8A317, 0xFFDD55, 0xFFFCE0),
    "rose": _ramp(0x190620, 0x8A1668, 0xF03CB0, 0xFF9BD0, 0xFFF0FA),
    "dark": _ramp(0x05050C, 0x1A1A2C, 0x33354F, 0x62678C, 0xC3CCE0),
    "blue": _ramp(0x080A2E, 0x10297A, 0x146BD6, 0x22C4FF, 0xD6FBFF),
    "green": _ramp(0x04161F, 0x07463F, 0x0F8F5C, 0x3DE88A, 0xE2FFD9),
    "red": _ramp(0x1A0620, 0x640C30, 0xC41A38, 0xFF6A3A, 0xFFE6B8),
    "yellow": _ramp(0x1F0C1E, 0x66280F, 0xC26A0C, 0xFFB81E, 0xFFF8CF),
    "pink": _ramp(0x100830, 0x3C1482, 0x8C26C9, 0xFF4FC4, 0xFFE3F6),
}

# The metal of the frame, from the commonest rarity to the rarest.
RARITIES = {
    "common": RAMPS["bronze"],
    "uncommon": RAMPS["silver"],
    "rare": RAMPS["gold"],
    "legendary": _ramp(0x14063A, 0x6A1FD0, 0xFF2FB4, 0x7FE9FF, 0xFFFFFF),
}
