"""The shapes of particles and trails: white, with the shape in the alpha channel."""
import numpy as np
from PIL import Image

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


SHAPES = {
    "soft": ramp(radius, 1, 0.05),
    "shadow": ramp((x**4 + y**4) ** 0.25, 1, 0.5),
    "smoke": ramp(radius + 0.45 * (0.7 - clouds()), 0.9, 0.25) * (0.55 + 0.45 * clouds()) * ramp(radius, 1, 0.85),
    "ring": ramp(radius, 0.6, 0.92) ** 3 * ramp(radius, 1, 0.92),
    "slash": slash(),
    "star": star(),
    "streak": ramp(np.abs(y), 1, 0),
}

for name, alpha in SHAPES.items():
    image = Image.new("RGBA", (SIZE, SIZE), "white")
    image.putalpha(Image.fromarray((alpha.clip(0, 1) * 255).round().astype(np.uint8)))
    image.save(output_path(f"textures/effects/{name}.png"))
