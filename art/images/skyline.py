"""The far skyline, as light to add to the sky: the city's glow with towers cut out of it, their windows, and stars.

A tower adds nothing, so it has the very colour that the fog gives to the real buildings before it.
"""
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from lib.output import output_path
from lib.palette import COOL, CYAN, MAGENTA, RED, ROSE, WARM, WHITE, dim, to_bytes

WIDTH, HEIGHT, HORIZON = 2048, 512, 480
rng = random.Random(11)


def ink(colour, strength):
    return to_bytes(dim(colour, strength))[:3]


def glow():
    rise = (HORIZON - np.arange(HEIGHT)).clip(0)[:, None, None] / HORIZON
    turn = np.arange(WIDTH)[None, :, None] / WIDTH * 2 * np.pi
    clouds = 1 + 0.14 * np.sin(rise * 34 + 2 * np.sin(turn * 3) + np.sin(turn * 7)) * np.sin(turn * 2 + rise * 9)
    warm, cold = np.array((0.62, 0.16, 0.27)), np.array((0.12, 0.08, 0.30))
    return (warm * np.exp(-(rise / 0.36) ** 2) + cold * (1 - rise) ** 1.5) * clouds


def outline(width, height):
    """A tower from its bottom left corner, as (x, up)."""
    step, crown = width * 0.22, rng.randrange(5)
    tops = ([(0, height), (width, height)],
            [(0, height - 18), (width, height)],
            [(0, height - 16), (width / 2, height + 8), (width, height - 16)],
            [(0, height - 20), (step, height - 20), (step, height), (width - step, height), (width - step, height - 20),
             (width, height - 20)],
            [(0, height), (width / 2 - 2, height), (width / 2, height + 34), (width / 2 + 2, height), (width, height)])
    return [(0, -HEIGHT), *tops[crown], (width, -HEIGHT)]


def towers(shade, lights, heights, haze, brightness):
    """One rank of towers; `haze` is the share of the glow that still lies before them."""
    left = 0
    while left < WIDTH - 20:
        width = min(rng.randint(22, 46), WIDTH - left)
        height = rng.uniform(*heights) * (1.45 if rng.random() < 0.12 else 1)
        shape = [(left + x, HORIZON - up) for x, up in outline(width, height)]
        shade.polygon(shape, round(haze * 255))
        lights.polygon(shape, (0, 0, 0))
        colour = rng.choice((WARM, WARM, COOL, ROSE))
        for up in range(8, int(height) - 22, 7):
            for x in range(left + 3, left + width - 4, 5):
                if rng.random() < 0.36:
                    strength = brightness * rng.uniform(0.4, 1) * min(1, up / 60)
                    lights.rectangle((x, HORIZON - up, x + 2, HORIZON - up + 2), ink(colour, strength))
        if rng.random() < 0.3:
            lights.line(shape[1:-1], ink(rng.choice((CYAN, MAGENTA)), brightness), 2)
        elif height > heights[1] * 0.9:
            x, y = min(shape, key=lambda point: point[1])
            lights.ellipse((x - 2, y - 2, x + 2, y + 2), ink(RED, 0.9))
        left += width + rng.randint(-6, 12)


def skyline():
    shade, lights = Image.new("L", (WIDTH, HEIGHT), 255), Image.new("RGB", (WIDTH, HEIGHT))
    pens = ImageDraw.Draw(shade), ImageDraw.Draw(lights)
    for _ in range(260):
        pens[1].point((rng.randrange(WIDTH), rng.randrange(4, 280)), ink(WHITE, rng.uniform(0.3, 1)))
    for heights, haze, brightness in (((90, 150), 0.62, 0.22), ((65, 120), 0.3, 0.4), ((30, 80), 0, 0.55)):
        towers(*pens, heights, haze, brightness)
    soft = ImageFilter.GaussianBlur(0.5)
    to_ground = ((HORIZON - np.arange(HEIGHT)) / 40).clip(0, 1)[:, None, None]
    light = glow() * to_ground * np.asarray(shade.filter(soft))[..., None] + np.asarray(lights.filter(soft))
    return Image.fromarray(light.clip(0, 255).round().astype(np.uint8))


def moon():
    x, y = np.meshgrid(*[np.linspace(-1, 1, 256)] * 2)
    radius = np.hypot(x, y)
    face = 1 - 0.8 * radius
    for _ in range(14):
        face -= 0.11 * (np.hypot(x - rng.uniform(-0.25, 0.25), y - rng.uniform(-0.25, 0.25)) < rng.uniform(0.03, 0.1))
    disc = ((0.3 - radius) * 128).clip(0, 1)
    light = (disc * face)[..., None] * (0.8, 0.8, 0.55) + ((1 - radius).clip(0) ** 2)[..., None] * (0.26, 0.2, 0.4)
    return Image.fromarray((light.clip(0, 1) * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(0.8))


skyline().save(output_path("textures/skyline.png"))
moon().save(output_path("textures/moon.png"))
