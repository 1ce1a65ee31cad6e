"""The soft spot that every halo and pool of light is drawn with."""
import numpy as np
from PIL import Image

from lib.output import output_path

axis = np.linspace(-1, 1, 128)
radius = np.hypot(*np.meshgrid(axis, axis))
brightness = np.clip(1 - radius**2, 0, 1) ** 2 * (0.45 + 0.55 * np.exp(-9 * radius**2))
Image.fromarray((brightness * 255).round().astype(np.uint8)).convert("RGBA").save(output_path("textures/glow.png"))
