"""The foil card and the blind bag, with the prints on their foil."""
import numpy as np
from PIL import Image, ImageDraw, ImageFont

from lib.cards.look import CORNER, HEIGHT, RAMPS, RARITIES, WIDTH
from lib.cards.paint import Drafter, bevel, blur, grow, ngon, placed, remap, save
from lib.gltf import MIRROR, VERTICES, Document, Node, save_model
from lib.mesh import join
from lib.palette import CYAN, GOLD, INDIGO, MAGENTA, NIGHT, ORANGE, VIOLET, WHITE
from lib.shapes import polygon
from lib.stencil import corners

FONT = "/usr/share/fonts/truetype/play/Play-Bold.ttf"
TOWARDS_CAMERA = (0, 0, -1)
PLAIN = (1, 1, 1, 1)
BAG_WIDTH, BAG_HEIGHT, SEAM = 480, 660, 34
CUT = 108  # below the top


def lettering(drafter, text, x, y, size):
    pixels = drafter.size[0] / drafter.grid()[0].max()
    image = Image.new("L", drafter.size)
    ImageDraw.Draw(image).text((x * pixels, y * pixels), text, 255, ImageFont.truetype(FONT, round(size * pixels)), "mm")
    return np.asarray(image, dtype=float) / 255


def emblem_print(drafter, middle):
    """Rays round a neon hexagon with a question mark."""
    x, y = drafter.grid()
    centre = x.max() / 2
    radius, angle = np.hypot(x - centre, y - middle), np.arctan2(y - middle, x - centre)
    rays = (np.sin(angle * 14) * radius / 8).clip(-1, 1) * 0.055
    layer = drafter.layer().add(np.ones_like(x), remap(0.14 + np.exp(-(radius / 230)**2) * 0.55 + rays, RAMPS["pink"]))
    core = drafter.fill(ngon(centre, middle, 118, 6))
    ring = drafter.fill(ngon(centre, middle, 132, 6)) - core
    mark = lettering(drafter, "?", centre, middle, 200)
    layer.add(core, remap(radius / 120, [INDIGO, NIGHT])).add(blur(ring, 14) * 1.6, CYAN)
    layer.add(ring, remap(0.55 + bevel(ring, 2) * 0.5, [CYAN, CYAN, WHITE]))
    return layer.add(blur(mark, 12) * 0.6, GOLD).add(mark, remap(0.72 + bevel(mark, 3) * 0.4, RAMPS["gold"]))


def card_back():
    drafter = Drafter(WIDTH, HEIGHT)
    border = 1 - drafter.fill(corners(13, 13, WIDTH - 13, HEIGHT - 13, CORNER - 7))
    return emblem_print(drafter, HEIGHT / 2).add(border, remap(0.6 + bevel(border, 2) * 0.4, RARITIES["uncommon"]))


def bag_print():
    drafter = Drafter(BAG_WIDTH * 3 // 2, BAG_HEIGHT * 3 // 2, BAG_WIDTH)
    x, y = drafter.grid()
    layer = emblem_print(drafter, 322)
    band = drafter.fill([(0, 510), (BAG_WIDTH, 490), (BAG_WIDTH, 574), (0, 594)])
    layer.add(grow(band, 7), CYAN).add(band, NIGHT)
    title = Image.fromarray((lettering(drafter, "ROADBLADE", 240, 542, 62) * 255).astype(np.uint8))
    layer.add(np.asarray(title.rotate(2.4, Image.BICUBIC, center=(360, 813))) / 255, WHITE)
    layer.add(y < CUT + 14, remap(x / BAG_WIDTH, [MAGENTA, VIOLET]) * 0.8)
    arrow = [(-12, -15), (0, -15), (14, 0), (0, 15), (-12, 15), (2, 0)]
    layer.add(drafter.fill(*(placed(arrow, at, 70) for at in range(60, 440, 45))) * (1.1 - x / 600), WHITE)
    layer.add((abs(y - CUT) < 3) * (x % 26 < 15), WHITE)
    seams = (y < SEAM) | (y > BAG_HEIGHT - SEAM)
    return layer.add(seams, remap(0.56 + 0.16 * np.sin(x * 2 * np.pi / 12), RAMPS["silver"]))


def card():
    """Lies face up with its top towards -z, which the card's resting rotation turns to the camera."""
    outline = corners(2, 2, WIDTH - 2, HEIGHT - 2, CORNER)
    uvs = [(x / WIDTH, y / HEIGHT) for x, y in outline]
    face, back = ([(WIDTH / 2 - x, level, y - HEIGHT / 2) for x, y in outline] for level in (4, -4))
    edges = [polygon([face[i - 1], face[i], back[i], back[i - 1]], PLAIN, np.add(face[i], back[i - 1]), "CardReverse",
                     [(0.015, 0.5)] * 4) for i in range(len(outline))]
    return join([polygon(face, PLAIN, (0, 1, 0), "CardFace", uvs),
                 polygon(back, PLAIN, (0, -1, 0), "CardReverse", [(1 - u, v) for u, v in uvs]), *edges])


def bag_point(column, down, columns):
    """On the front of the pouch, `down` from its top: puffed between the seams, creased towards them."""
    across = column / columns * 2 - 1
    along = np.clip((down - BAG_HEIGHT / 2) / (BAG_HEIGHT / 2 - SEAM), -1, 1)
    puff = (1 - along**4) * (1 - across**4)
    crease = np.sin(across * 13 + along * 5) * along**2 * 7 + np.sin(along * 11 + across * 3) * across**2 * 5
    tooth = (column % 2) * 9 * (int(down == 0) - int(down == BAG_HEIGHT))
    return (across * BAG_WIDTH / 2 * (1 - 0.05 * (1 - along**2)), BAG_HEIGHT / 2 - down - tooth, -puff * (62 + crease))


def bag_sheet(rows, columns=40):
    def corner(column, down):
        return bag_point(column, down, columns), (column / columns, down / BAG_HEIGHT)

    quads = [[corner(c, top), corner(c + 1, top), corner(c + 1, bottom), corner(c, bottom)]
             for top, bottom in zip(rows, rows[1:]) for c in range(columns)]
    return join(polygon([p for p, _ in quad], PLAIN, TOWARDS_CAMERA, "BlindBag", [uv for _, uv in quad])
                for quad in quads).smooth(60)


def inner_light(columns=20):
    """Hidden behind the strip, and drawn up with it."""
    def ray(column):
        return GOLD if column % 2 else ORANGE

    def post(column):
        x, y, _ = bag_point(column, CUT, columns)
        return [(x * 0.98, y - 30, 6), (x * 0.98, y + 2, 6)]

    return join(polygon(post(c) + post(c + 1)[::-1], [WHITE, ray(c), ray(c + 1), WHITE], TOWARDS_CAMERA,
                        "Neon") for c in range(columns))


def torn(points):
    """Where the vertices are once the strip has been peeled up from the left."""
    cut = BAG_HEIGHT / 2 - CUT
    x, y, _ = points.T
    loose = (0.5 - x / BAG_WIDTH).clip(0, 1)
    height = y - cut
    shift = np.stack((loose**2 * 70 + height * loose * 0.55, loose**1.7 * 165 - height * loose * 0.2, 0 * x), axis=1)
    return points + shift * (height > 0)[:, None]


class TearingDocument(Document):
    """Gives every mesh the blend shape of the tear."""

    def _primitive(self, faces, material):
        primitive = super()._primitive(faces, material)
        accessor = self.json["accessors"][primitive["attributes"]["POSITION"]]
        start = self.json["bufferViews"][accessor["bufferView"]]["byteOffset"]
        points = np.frombuffer(bytes(self.binary), "<f4", accessor["count"] * 3, start).reshape(-1, 3) * MIRROR
        return {**primitive, "targets": [{"POSITION": self.add_accessor((torn(points) - points) * MIRROR, VERTICES)}]}


save("cards/back", card_back().pixels())
save("cards/bag", bag_print().pixels())
save_model("cards/card", Node("Card", card()))

strip = bag_sheet([0, SEAM, 52, 70, 90, CUT - 0.01])
pouch = bag_sheet([*np.linspace(CUT + 0.01, BAG_HEIGHT - SEAM, 28), BAG_HEIGHT])
bag = TearingDocument()
bag.add_scene([Node("Bag", strip + pouch + inner_light())])
bag.save("models/cards/bag.glb")
