"""The shapes of particles and trails: white, with the shape in the alpha channel."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from lib.output import output_path

SIZE = 128
x, y = np.meshgrid(np.linspace(-1, 1, SIZE), np.linspace(1, -1, SIZE))
radius = np.hypot(x, y)


def ramp(values, start, end):
    """Eases from 0 at start to 1 at end."""
    t = np.clip((values - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def clouds():
    """Billowing noise between 0 and 1."""
    random = np.random.default_rng(7)
    layers = [np.asarray(Image.fromarray(random.random((cells, cells), np.float32)).resize((SIZE, SIZE), Image.BICUBIC))
              / cells**0.7 for cells in (5, 10, 20)]
    total = sum(layers)
    return (total - total.min()) / np.ptp(total)


def slash():
    """A crescent over the top, whose sharp head is at the left and whose tail fades to the right."""
    along = np.clip(np.arctan2(y, x) / np.pi, 0, 1)
    thickness = 0.02 + 0.42 * np.sin(np.pi * along**1.8)
    return ramp(radius, 0.94 - thickness, 0.94) ** 1.5 * ramp(radius, 0.98, 0.94) * ramp(along, 0, 0.6) * ramp(along, 1, 0.95)


def star():
    rays = np.exp(-28 * np.abs(x)) + np.exp(-28 * np.abs(y))
    return (rays + 1.4 * np.exp(-16 * radius**2)) * ramp(radius, 1, 0.1)


def drawn(*lines, width=0):
    """Filled outlines, or strokes of that width, in a soft glow. Points run from -1 to 1."""
    image = Image.new("L", (SIZE * 2, SIZE * 2))
    for line in lines:
        points = [((1 + px) * SIZE, (1 - py) * SIZE) for px, py in line]
        if width:
            ImageDraw.Draw(image).line(points, 255, round(width * SIZE), "curve")
        else:
            ImageDraw.Draw(image).polygon(points, 255)
    image = image.resize((SIZE, SIZE), Image.LANCZOS)
    return np.maximum(np.asarray(image), 0.7 * np.asarray(image.filter(ImageFilter.GaussianBlur(5)))) / 255


def polar(length, degrees):
    return length * np.sin(np.radians(degrees)), length * np.cos(np.radians(degrees))


def flake():
    arms = range(0, 360, 60)
    return drawn(*([(0, 0), polar(0.82, a)] for a in arms),
                 *([polar(0.68, a - 20), polar(0.45, a), polar(0.68, a + 20)] for a in arms), width=0.11)


SHAPES = {
    "soft": ramp(radius, 1, 0.05),
    "shadow": ramp((x**4 + y**4) ** 0.25, 1, 0.5),
    "smoke": ramp(radius + 0.45 * (0.7 - clouds()), 0.9, 0.25) * (0.55 + 0.45 * clouds()) * ramp(radius, 1, 0.85),
    "ring": ramp(radius, 0.6, 0.92) ** 3 * ramp(radius, 1, 0.92),
    "slash": slash(),
    "star": star(),
    "streak": ramp(np.abs(y), 1, 0),
    "arc": drawn([(0, 0.9), (0.22, 0.5), (-0.2, 0.28), (0.25, -0.1), (-0.18, -0.42), (0.05, -0.9)],
                 [(-0.2, 0.28), (-0.45, -0.05), (-0.4, -0.3)], width=0.07),
    "bolt": drawn([(0.3, 0.85), (-0.5, -0.12), (-0.06, -0.12), (-0.3, -0.85), (0.5, 0.16), (0.06, 0.16)]),
    "bubble": ramp(radius, 0.95, 0.85) * (0.3 + 0.7 * ramp(radius, 0.5, 0.85) + ramp(np.hypot(x + 0.3, y - 0.3), 0.25, 0.1)),
    "chunk": drawn([polar(length, 52 * i) for i, length in enumerate((0.8, 0.6, 0.85, 0.7, 0.5, 0.82, 0.66))]) ** 3,
    "cross": drawn([(-0.7, 0), (0.7, 0)], [(0, -0.7), (0, 0.7)], width=0.44),
    "flake": flake(),
    "hexagon": drawn([polar(0.8, a) for a in range(0, 360, 60)]) - 0.45 * drawn([polar(0.48, a) for a in range(0, 360, 60)]),
    "shuriken": drawn([polar(length, a + turn) for a in range(0, 360, 90) for length, turn in ((0.88, 12), (0.3, 45))]),
}

for name, alpha in SHAPES.items():
    image = Image.new("RGBA", (SIZE, SIZE), "white")
    image.putalpha(Image.fromarray((alpha.clip(0, 1) * 255).round().astype(np.uint8)))
    image.save(output_path(f"textures/effects/{name}.png"))
