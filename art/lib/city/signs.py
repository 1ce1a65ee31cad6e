"""Signs and billboards. Each is centred on the origin and faces oncoming riders; turn them, never mirror them."""
from lib.city import atlas
from lib.mesh import join
from lib.palette import GUNMETAL
from lib.shapes import BACK, DOWN, UP, block, box, panel

SELF_LIT = (1, 1, 1, 0)


def picture(kind, index, width, height, tint=SELF_LIT, share=1.0):
    """A picture from the atlas, or that `share` of it from the left."""
    left, top, right, bottom = atlas.uv(kind, index)
    return panel(width, height, tint, "City", (left, top, left + (right - left) * share, bottom))


def board(kind, index, width):
    """A picture in its own proportions, on a casing."""
    *_, across, down = atlas.pixels(kind)
    height = width * down / across
    return picture(kind, index, width, height) + box((width, height, 0.6), GUNMETAL, (0, 0, 0.3)).without(BACK)


def name_board(name, width):
    return board("name", atlas.NAMES.index(name), width)


def billboard(index, width, legs=0):
    posts = (block((x - 0.4, x + 0.4), (-width / 4 - legs, -width / 4), (0, 0.6), GUNMETAL).without(UP, DOWN)
             for x in (-width / 3, width / 3) if legs)
    return board("billboard", index, width) + join(posts)
