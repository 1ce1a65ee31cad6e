"""The city's atlas: facades, shop fronts, billboards and signs, all painted as they look at night."""
import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from lib.city import atlas
from lib.output import output_path
from lib.palette import (AMBER, BLUE, COOL, CYAN, GOLD, GREEN, MAGENTA, NIGHT, ORANGE, RED, ROSE, VIOLET, WARM, WHITE,
                         dim, mix, rgb, to_bytes)

rng = random.Random(7)
DARK_GLASS = rgb(0x11132E)


class Picture:
    """One cell of the atlas, with a second layer for what glows."""

    def __init__(self, kind, top, bottom=None):
        *_, self.width, self.height = atlas.pixels(kind)
        self.image = Image.new("RGB", (self.width, self.height))
        self.glow = Image.new("RGB", self.image.size)
        self.gradient(0, 0, self.width, self.height, top, bottom or top)

    def draw(self, shape, where, colour, glow=0, **options):
        for layer, ink in ((self.image, colour), (self.glow, dim(colour, glow))):
            key = "outline" if "width" in options and shape != "line" else "fill"
            getattr(ImageDraw.Draw(layer), shape)(where, **{key: to_bytes(ink)[:3]}, **options)

    def rect(self, x, y, width, height, colour, glow=0):
        self.draw("rectangle", (x, y, x + width - 1, y + height - 1), colour, glow)

    def disc(self, x, y, radius, colour, glow=0, **options):
        self.draw("ellipse", (x - radius, y - radius, x + radius, y + radius), colour, glow, **options)

    def gradient(self, x, y, width, height, top, bottom, glow=0):
        for row in range(height):
            self.rect(x, y + row, width, 1, mix(top, bottom, row / height), glow)

    def text(self, x, y, words, size, colour, glow=0, limit=None):
        font = ImageFont.truetype("DejaVuSans-Bold.ttf", size)
        if limit and font.getlength(words) > limit:
            font = font.font_variant(size=int(size * limit / font.getlength(words)))
        face = mix(colour, WHITE, 0.55) if glow else colour
        for layer, ink, stroke in ((self.image, face, 0), (self.glow, dim(colour, glow), 2 if glow else 0)):
            ImageDraw.Draw(layer).text((x, y), words, to_bytes(ink)[:3], font, anchor="mm", stroke_width=stroke)

    def frame(self, colour, inset=6, width=4, glow=1):
        self.draw("rounded_rectangle", (inset, inset, self.width - inset, self.height - inset), colour, glow,
                  radius=8, width=width)

    def finish(self):
        return ImageChops.screen(self.image, self.glow.filter(ImageFilter.GaussianBlur(5)))


# wall, window (x, y, width, height) in its 32 x 48 cell, lights, share lit, chance to match the window before
FACADES = (
    (0x2B2850, (7, 10, 18, 26), (WARM, WARM, AMBER), 0.42, 0.2),
    (0x1A2448, (1, 12, 30, 22), (COOL, COOL, CYAN), 0.42, 0.8),
    (0x40263F, (9, 9, 14, 28), (WARM, AMBER, ROSE), 0.45, 0.1),
    (0x151C40, (2, 3, 28, 41), (mix(BLUE, COOL, 0.3), COOL, WARM), 0.55, 0.5),
    (0x33245A, (4, 12, 24, 20), (ROSE, WARM, VIOLET), 0.42, 0.4),
    (0x1C3048, (10, 2, 12, 42), (COOL, WARM), 0.58, 0.3),
    (0x3A3560, (4, 8, 24, 28), (WARM, WARM, COOL), 0.5, 0.15),
    (0x201D40, (0, 16, 32, 14), (WARM, WARM, WHITE), 0.62, 0.6),
)


def facade(index):
    wall, (left, top, width, height), lights, share, habit = FACADES[index]
    wall = rgb(wall)
    picture = Picture("facade", wall)
    for floor in range(atlas.FLOORS):
        picture.rect(0, floor * 48 + 45, 256, 3, dim(wall, 0.7))
        light = None
        for bay in range(atlas.BAYS):
            if bay == 0 or rng.random() > habit:
                light = dim(rng.choice(lights), rng.uniform(0.6, 1)) if rng.random() < share else None
            x, y = bay * 32 + left, floor * 48 + top
            if light:
                picture.gradient(x, y, width, height, light, dim(light, 0.72), 0.3)
                picture.rect(x, y, width, rng.choice((1, 1, 5, 9)), dim(light, 0.55))
            else:
                picture.gradient(x, y, width, height, DARK_GLASS, mix(DARK_GLASS, VIOLET, rng.uniform(0.04, 0.14)))
            if width > 16:
                picture.rect(x + width // 2, y, 1, height, dim(wall, 0.8))
            picture.rect(x - 1, y + height, width + 2, 2, dim(wall, 1.45))
    return picture


SHOPS = (("NOODLES", ORANGE, WARM), ("ARCADE", MAGENTA, VIOLET), ("24H MART", GREEN, COOL), ("CAFE LUNE", GOLD, WARM),
         ("RECORDS", CYAN, BLUE), ("BAR 88", RED, ROSE), ("ROBOTICS", BLUE, COOL), ("FLOWERS", ROSE, WARM))


def shop(index):
    name, neon, inside = SHOPS[index]
    picture = Picture("shop", rgb(0x221E40), rgb(0x2E2850))
    picture.rect(20, 8, 472, 52, NIGHT)
    picture.text(256, 34, name, 44, neon, 1)
    picture.rect(20, 62, 472, 4, neon, 1)
    for pane in range(4):
        x, is_door = 24 + pane * 118, pane == index % 4
        picture.gradient(x, 76, 110, 112 if is_door else 92, inside, dim(inside, 0.5), 0.25)
        if is_door:
            picture.rect(x + 53, 76, 4, 112, NIGHT)
            continue
        for shelf in (112, 144):
            picture.rect(x, shelf, 110, 3, dim(inside, 0.3))
            for item in range(x + 5, x + 100, 15):
                tall = rng.randint(7, 20)
                picture.rect(item, shelf - tall, 10, tall, mix(dim(inside, 0.3), rng.choice((neon, NIGHT, WHITE)), 0.4))
        if rng.random() < 0.6:
            at = x + rng.randint(20, 90)
            picture.disc(at, 122, 8, DARK_GLASS)
            picture.draw("rounded_rectangle", (at - 13, 132, at + 13, 176), DARK_GLASS, radius=8)
    return picture


def sun(picture, colour):
    picture.disc(120, 128, 88, colour, 0.5)
    for i in range(5):
        picture.rect(28, 132 + i * 17, 184, 3 + i * 2, rgb(0x5A1468))


def bolt(picture, colour):
    picture.draw("polygon", [(150, 24), (60, 142), (112, 142), (88, 234), (186, 104), (130, 104)], colour, 0.8)


def eye(picture, colour):
    lids = [(120 + 96 * math.cos(a / 8 * math.pi), 128 + 56 * math.sin(a / 8 * math.pi) * abs(math.sin(a / 8 * math.pi))
             ** 0.5) for a in range(16)]
    picture.draw("polygon", lids, WHITE, 0.4)
    picture.disc(120, 128, 46, colour, 0.5)
    picture.disc(120, 128, 20, NIGHT)


def planet(picture, colour):
    picture.disc(120, 128, 62, colour, 0.5)
    picture.draw("ellipse", (16, 108, 224, 150), WHITE, 0.6, width=7)
    picture.draw("pieslice", (58, 66, 182, 190), colour, 0.5, start=180, end=360)


def bowl(picture, colour):
    picture.draw("pieslice", (32, 50, 208, 222), colour, 0.5, start=0, end=180)
    for x in (80, 120, 160):
        picture.draw("line", [(x + 9 * math.sin(y / 11), y) for y in range(40, 124, 4)], WHITE, 0.6, width=7)


def equaliser(picture, colour):
    for bar, levels in enumerate((4, 8, 6, 10, 7, 3)):
        for level in range(levels):
            picture.rect(32 + bar * 31, 206 - level * 19, 25, 14, mix(colour, MAGENTA, level / 9), 0.6)


def gem(picture, colour):
    picture.draw("polygon", [(70, 56), (170, 56), (212, 110), (120, 218), (28, 110)], colour, 0.6)
    picture.draw("line", [(28, 110), (212, 110), (156, 110), (120, 218), (84, 110), (120, 56), (156, 110)], WHITE, 0.6,
                 width=4)


def cat(picture, colour):
    picture.disc(120, 142, 74, colour, 0.4)
    for side in (-1, 1):
        picture.draw("polygon", [(120 + side * 72, 124), (120 + side * 70, 36), (120 + side * 14, 76)], colour, 0.4)
        picture.disc(120 + side * 30, 134, 12, NIGHT)
    picture.draw("polygon", [(108, 160), (132, 160), (120, 176)], MAGENTA)


BILLBOARDS = (("SOLAIRE", "ENDLESS SUMMER", sun, GOLD, 0x2A0F5E, 0xC8227E),
              ("ZAPP!", "STAY AWAKE", bolt, GOLD, 0x0B2A8A, 0x10A0D8),
              ("IRIS", "SEE MORE", eye, MAGENTA, 0x160B3C, 0x5A24C0),
              ("ORBITA", "FLY TONIGHT", planet, ORANGE, 0x080C30, 0x1C4AA0),
              ("RAMEN", "HOT ALL NIGHT", bowl, GOLD, 0xC01838, 0x5A0C30),
              ("PULSE", "104.4 FM", equaliser, CYAN, 0x0A0A2A, 0x27125C),
              ("LUMEN", "SHINE ON", gem, CYAN, 0x063A4A, 0x0A8A84),
              ("MIAO", "LUCKY SODA", cat, WHITE, 0xE0389C, 0x7A24C8))


def billboard(index):
    brand, slogan, emblem, colour, top, bottom = BILLBOARDS[index]
    picture = Picture("billboard", rgb(top), rgb(bottom))
    emblem(picture, colour)
    picture.text(362, 106, brand, 84, WHITE, 0.3, limit=256)
    picture.text(362, 176, slogan, 30, colour, limit=250)
    picture.frame(NIGHT, 0, 7, 0)
    return picture


def banner(index):
    word, colour = atlas.BANNERS[index]
    is_light_box = index % 4 == 1
    picture = Picture("banner", dim(colour, 0.9) if is_light_box else mix(NIGHT, colour, 0.12))
    picture.frame(WHITE if is_light_box else colour)
    for i, letter in enumerate(word):
        picture.text(40, 18 + 252 * (i + 0.5) / len(word), letter, 58 - 2 * len(word),
                     NIGHT if is_light_box else colour, 0 if is_light_box else 1)
    return picture


def direction(index):
    place, arrow = (("Downtown", "↑"), ("Harbour", "↗"), ("Old Town", "↖"), ("Skyway", "↑"))[index]
    picture = Picture("direction", *((rgb(0x0E7A66), rgb(0x0A4E4A)) if index % 2 else (rgb(0x1C48B0), rgb(0x142C78))))
    picture.frame(WHITE, glow=0)
    picture.text(160, 44, place, 46, WHITE)
    picture.text(160, 102, f"{arrow}  {3 + index * 4} km", 42, WHITE)
    return picture


def container(_):
    picture = Picture("container", dim(WHITE, 0.85))
    for x in range(10, 440, 16):
        picture.rect(x, 0, 6, 144, dim(WHITE, 0.58))
    picture.text(224, 72, "CARGO", 60, WHITE)
    picture.frame(dim(WHITE, 0.45), 0, 8, 0)
    return picture


def tiles(_):
    picture = Picture("tiles", dim(WHITE, 0.5))
    for x in range(0, 448, 56):
        for y in range(0, 144, 24):
            picture.rect(x + 1, y + 1, 54, 22, dim(WHITE, rng.uniform(0.8, 1)))
    return picture


def name(index):
    colour = (CYAN, ORANGE, WARM, CYAN, MAGENTA, AMBER, VIOLET, MAGENTA, AMBER, AMBER, GOLD, GREEN)[index]
    picture = Picture("name", mix(NIGHT, colour, 0.08))
    picture.frame(colour, width=3)
    picture.text(256, 48, atlas.NAMES[index], 64, colour, 0.9, limit=460)
    return picture


sheet = Image.new("RGB", (atlas.SIZE, atlas.SIZE))
for painter in (facade, shop, billboard, banner, direction, container, tiles, name):
    for number in range(atlas.count(painter.__name__)):
        sheet.paste(painter(number).finish(), atlas.pixels(painter.__name__, number)[:2])
sheet.save(output_path("textures/city.png"), compress_level=3)
