"""Flat shapes with smooth edges, for the interface's sprites. Coordinates run right and down."""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from lib.output import output_path

OVERSAMPLING = 6


def ring_points(centre, radii, count, turn=0.0):
    """Points round a centre, the first at the top. `radii` are used in turn, so two of them make a star."""
    angles = [math.radians(turn + 360 * i / count) for i in range(count)]
    return [(centre[0] + radii[i % len(radii)] * math.sin(a), centre[1] - radii[i % len(radii)] * math.cos(a))
            for i, a in enumerate(angles)]


def arc_points(centre, radius, start, end):
    """Clockwise from `start` to `end` degrees, counted from the top."""
    angles = np.radians(np.linspace(start, end, 48))
    return [(centre[0] + radius * math.sin(a), centre[1] - radius * math.cos(a)) for a in angles]


def turned(points, degrees, centre=(50, 50)):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return [(centre[0] + (x - centre[0]) * c - (y - centre[1]) * s,
             centre[1] + (x - centre[0]) * s + (y - centre[1]) * c) for x, y in points]


def mirrored(half, axis=50):
    """A whole outline from its left or right half."""
    return list(half) + [(2 * axis - x, y) for x, y in reversed(half)]


def corners(left, top, right, bottom, cut=0, small_cut=None):
    """A box with its top left and bottom right corners cut by `cut`, and the other two by `small_cut`."""
    small = cut if small_cut is None else small_cut
    return [(left + cut, top), (right - small, top), (right, top + small), (right, bottom - cut),
            (right - cut, bottom), (left + small, bottom), (left, bottom - small), (left, top + cut)]


class Stencil:
    """A coverage mask. Each shape is added to it, or with `ink=0` cut out of it."""

    def __init__(self, width, height, units=None):
        self.size = (width, height)
        self.scale = OVERSAMPLING * width / (units or width)
        self.image = Image.new("L", (width * OVERSAMPLING, height * OVERSAMPLING))

    def fill(self, points, ink=1.0):
        ImageDraw.Draw(self.image).polygon([(x * self.scale, y * self.scale) for x, y in points], round(255 * ink))
        return self

    def box(self, left, top, right, bottom, cut=0, ink=1.0):
        return self.fill(corners(left, top, right, bottom, cut), ink)

    def disc(self, centre, radius, ink=1.0):
        return self.fill(ring_points(centre, [radius], 96), ink)

    def stroke(self, points, width, ink=1.0):
        """An open line with mitred joints and square ends."""
        points = np.array(points, float)
        steps = np.diff(points, axis=0)
        normals = steps[:, ::-1] * (1, -1) / np.linalg.norm(steps, axis=1)[:, None]
        before, after = np.vstack([normals[:1], normals]), np.vstack([normals, normals[-1:]])
        mitres = (before + after) / (1 + (before * after).sum(axis=1))[:, None] * width / 2
        return self.fill([*(points + mitres), *(points - mitres)[::-1]], ink)

    def coverage(self, blur=0):
        """From 0 to 1, by row and column."""
        image = self.image.resize(self.size, Image.BOX)
        return np.asarray(image.filter(ImageFilter.GaussianBlur(blur)) if blur else image) / 255


def save_sprite(name, *layers):
    """Saves layers of (coverage, colour), the first at the back. A pair of colours is a blend from top to bottom."""
    height, width = layers[0][0].shape
    down = np.linspace(0, 1, height)[:, None, None]
    rgb, alpha = None, np.zeros((height, width, 1))
    for coverage, colour in layers:
        top, bottom = np.array(colour if len(colour) == 2 else (colour, colour))
        paint = np.broadcast_to(top + (bottom - top) * down, (height, width, 4))
        own = coverage[..., None] * paint[..., 3:]
        alpha = own + alpha * (1 - own)
        # Clear pixels keep a colour, or filtering would darken the edges.
        rgb = paint[..., :3] if rgb is None else rgb + (paint[..., :3] - rgb) * own / np.maximum(alpha, 1e-6)
    pixels = (np.dstack([rgb, alpha]).clip(0, 1) * 255).round().astype(np.uint8)
    Image.fromarray(pixels, "RGBA").save(output_path(f"sprites/{name}.png"))
