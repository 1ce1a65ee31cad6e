"""Asphalt for the road's whole width, repeating along it: grain, patches, and the polish of tyres in four lanes."""
import numpy as np
from PIL import Image

from lib.output import output_path

SIZE = 512
rng = np.random.default_rng(3)


def noise(across, along):
    """Seamless noise whose features are about so many pixels wide and long."""
    fx, fy = np.meshgrid(np.fft.fftfreq(SIZE) * across, np.fft.fftfreq(SIZE) * along)
    field = np.fft.ifft2(np.fft.fft2(rng.normal(size=(SIZE, SIZE))) * np.exp(-4 * (fx**2 + fy**2))).real
    return field / field.std()


in_lane = np.arange(SIZE) / SIZE * 4 % 1
tyre_tracks = np.exp(-(((abs(in_lane - 0.5) - 0.19) / 0.07) ** 2))
shade = 0.58 + 0.014 * noise(1, 1.5) + 0.012 * noise(5, 120) + 0.012 * noise(50, 70)
shade -= tyre_tracks * (0.045 + 0.012 * noise(12, 160))
shade -= 0.04 * np.clip(noise(60, 110) * 4 - 4, 0, 1)
Image.fromarray((shade.clip(0, 1) * 255).astype(np.uint8)).convert("RGB").save(output_path("textures/road.png"))
