"""Masks and layers for the pictures of cards. A mask is an array from 0 to 1; a layer has straight RGBA."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from lib.output import output_path
from lib.stencil import ring_points, turned

OVERSAMPLE = 3


class Drafter:
    """Draws smooth-edged masks, in units of which `units` fill the width. y runs down."""

    def __init__(self, width, height=None, units=None):
        self.size = (width, height or width)
        self.scale = OVERSAMPLE * width / (units or width)

    def _mask(self, draw):
        image = Image.new("L", tuple(side * OVERSAMPLE for side in self.size))
        draw(ImageDraw.Draw(image))
        return np.asarray(image.reduce(OVERSAMPLE), dtype=float) / 255

    def _scaled(self, points):
        return [(x * self.scale, y * self.scale) for x, y in points]

    def fill(self, *outlines):
        return self._mask(lambda pen: [pen.polygon(self._scaled(outline), fill=255) for outline in outlines])

    def stroke(self, width, *paths):
        thickness = round(width * self.scale)
        return self._mask(lambda pen: [pen.line(self._scaled(path), 255, thickness, "curve") for path in paths])

    def grid(self):
        """The x and the y of every pixel, in units."""
        step = OVERSAMPLE / self.scale
        return np.meshgrid(*((np.arange(side) + 0.5) * step for side in self.size))

    def layer(self):
        return Layer(*self.size)


class Layer:
    def __init__(self, width, height):
        self.premultiplied = np.zeros((height, width, 4))

    def add(self, mask, colour):
        """Paints over what is there. The colour is one colour, a grey, or a picture of either."""
        colour = np.asarray(colour, dtype=float)
        rgb = colour[..., None] if colour.ndim in (0, 2) else colour[..., :3]
        cover = mask.clip(0, 1)[..., None]
        self.premultiplied *= 1 - cover
        self.premultiplied[..., :3] += rgb.clip(0, 1) * cover
        self.premultiplied[..., 3:] += cover
        return self

    def pixels(self):
        alpha = self.premultiplied[..., 3:]
        return np.dstack((self.premultiplied[..., :3] / np.maximum(alpha, 1e-4), alpha))


def save(name, pixels):
    """Writes <name>.png from greys, RGB or RGBA."""
    Image.fromarray((pixels.clip(0, 1) * 255).round().astype(np.uint8)).save(output_path(f"{name}.png"))


def blur(mask, radius):
    image = Image.fromarray((mask.clip(0, 1) * 255).astype(np.uint8))
    return np.asarray(image.filter(ImageFilter.GaussianBlur(radius)), dtype=float) / 255


def grow(mask, radius):
    return ((blur(mask, radius * 0.7) - 0.05) * 12).clip(0, 1)


def bevel(mask, radius):
    """Light on the upper left edges of a shape and shade on the others, from about -1 to 1."""
    down, across = np.gradient(blur(mask, radius))
    return (down * 0.85 + across * 0.5) * radius * 2.5


def remap(greys, colours):
    """The colours are evenly spaced from black's to white's."""
    stops = np.linspace(0, 1, len(colours))
    return np.dstack([np.interp(greys, stops, [colour[channel] for colour in colours]) for channel in range(3)])


def ngon(x, y, radius, sides=48, turn=0):
    """With a corner at the top, before it is turned by that many degrees."""
    return star(x, y, [radius], sides, turn)


def star(x, y, radii, count, turn=0):
    return ring_points((x, y), radii, count * len(radii), turn)


def placed(points, x, y, turn=0, scale=1):
    """Points given round the origin, turned clockwise and moved."""
    return [(x + px * scale, y + py * scale) for px, py in turned(points, turn, (0, 0))]
