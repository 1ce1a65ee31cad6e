"""The six riders, in rigid parts on the shared skeleton, and their helmets and armour as separate pieces."""
from typing import NamedTuple

from lib.figures import gear, skeleton
from lib.figures.gear import limb
from lib.gltf import Node, save_model
from lib.mesh import Mesh
from lib.palette import GUNMETAL, dim, rgb
from lib.shapes import BACK, FRONT, box, hull, polygon, tube
from lib.vehicles.bike_parts import ENEMY, ENEMY_INVERTED, PLAYER, PLAYER_INVERTED, Livery, rod

NOTHING = Mesh()


class Build(NamedTuple):
    """Widths, as factors."""

    chest: float = 1
    waist: float = 1
    limbs: float = 1


class Outfit(NamedTuple):
    livery: Livery
    suit: tuple  # what shows between the plates
    helmet: Mesh
    build: Build = Build()
    shoulders: Mesh = NOTHING
    back: Mesh = NOTHING
    streamer: float = 0  # its half width


def chest(outfit):
    livery, wide, waist = outfit.livery, outfit.build.chest, outfit.build.waist
    sections = ((2.22, 0.24 * waist, 0.17, 0), (2.5, 0.35 * wide, 0.25, 0.03), (2.74, 0.38 * wide, 0.2, 0),
                (2.86, 0.14, 0.12, 0))
    torso = limb(sections, lambda band, side: livery.trim if band == 0 and side in (1, 5) else livery.paint, 8)
    neck = limb(((2.82, 0.11, 0.11, 0), (3, 0.1, 0.1, 0.01)), outfit.suit, 5, False)

    def chevron(z, facing):
        return polygon([(0, 2.46, z), (0, 2.57, z), (0.2, 2.72, z * 0.95), (0.2, 2.61, z * 0.95)], livery.neon,
                       facing).paired()

    return torso + neck + chevron(-0.215, BACK) + chevron(0.27, FRONT)


def belly(outfit):
    waist = outfit.build.waist
    return limb(((1.86, 0.25 * waist, 0.17, 0), (2.1, 0.22 * waist, 0.16, 0), (2.38, 0.26 * waist, 0.17, 0)),
                lambda _, side: outfit.livery.trim if side == 7 else outfit.suit, 8, False)


def pelvis(outfit):
    waist = outfit.build.waist
    sections = ((1.6, 0.16, 0.13, 0), (1.78, 0.33, 0.23, -0.02), (1.93, 0.28 * waist, 0.2, 0),
                (1.99, 0.26 * waist, 0.19, 0))
    return limb(sections, lambda band, side: outfit.livery.neon if band == 2 and side >= 0 else outfit.suit, 8)


def arm(outfit):
    """The right upper arm, forearm and fist, each hanging from the origin."""
    livery, thick = outfit.livery, outfit.build.limbs
    upper = limb(((0.14, 0.04, 0.05, 0), (0.02, 0.15, 0.155, 0), (-0.2, 0.125, 0.13, 0), (-0.64, 0.085, 0.09, 0)),
                 lambda band, _: outfit.suit if band == 2 else livery.paint)
    fore = limb(((0.08, 0, 0, -0.03), (-0.08, 0.11, 0.12, 0), (-0.42, 0.085, 0.09, 0), (-0.52, 0.08, 0.085, 0)),
                lambda band, _: livery.neon if band == 2 else livery.paint, 5, False)
    fist = box((0.15, 0.23, 0.19), dim(GUNMETAL, 0.9), (0, -0.09, 0), (0.75, 0.7))
    return [part.scale(thick, 1, thick) for part in (upper, fore, fist)]


def leg(outfit):
    """The right thigh, shin and boot, each hanging from the origin."""
    livery, thick = outfit.livery, outfit.build.limbs
    thigh = limb(((0.1, 0.11, 0.13, 0), (-0.16, 0.18, 0.2, 0), (-0.84, 0.115, 0.125, 0)),
                 lambda _, side: livery.trim if side in (0, 1) else outfit.suit, caps=False)
    thigh += rod((0.18, -0.18, 0), (0.118, -0.72, 0), 0.025, livery.neon, 3)
    shin = limb(((0.13, 0, 0, 0.05), (0, 0.135, 0.16, 0.02), (-0.26, 0.13, 0.15, -0.02), (-0.76, 0.08, 0.095, 0)),
                livery.paint, caps=False)
    boot = hull([(z, [(width, -0.16), (width * 0.8, top)])
                 for z, width, top in ((-0.13, 0.085, 0.06), (0.1, 0.105, 0.05), (0.38, 0.07, -0.08))],
                lambda _, strip: livery.trim if strip else livery.neon).smooth(50)
    return [part.scale(thick, 1, thick) for part in (thigh, shin)] + [boot]


def limb_nodes(outfit, side, letter, word):
    """The arm and the leg of one side, -1 being the left."""
    mirror = (side, 1, 1)

    def chain(names, meshes, joints, children=()):
        for name, mesh, joint in reversed(list(zip(names, meshes, joints))):
            children = [Node(name + letter, mesh.move(*joint).scale(*mirror), joint * mirror, children)]
        return children[0]

    grip, tilt = (skeleton.WRIST + skeleton.FIST) * mirror, (skeleton.BLADE_TILT, 0, 0)
    sword = Node(f"Sword{letter}", gear.katana(outfit.livery.light).turn(*tilt).move(*grip), grip, turn=tilt)
    marker = Node(f"MarkerWeapon{word}", None, grip, [sword], tilt)
    return (chain(("UpperArm", "Forearm", "Hand"), arm(outfit), (skeleton.SHOULDER, skeleton.ELBOW, skeleton.WRIST),
                  [marker]),
            chain(("Thigh", "Shin", "Foot"), leg(outfit), (skeleton.HIP, skeleton.KNEE, skeleton.ANKLE)))


def streamer(outfit):
    root, tip, width = skeleton.STREAMER, skeleton.STREAMER_TIP, outfit.streamer
    near = far = None
    if width:
        colour = outfit.livery.neon
        near = tube([root + (0, 0, 0.06), (root + tip) / 2, tip], (width * 0.5, width, width * 0.8), dim(colour, 0.7),
                    4, False)
        far = tube([tip + (0, 0, 0.05), tip - (0, 0, 0.65)], (width * 0.8, 0), colour, 4, False)
    return Node("Streamer", None, root, [Node("StreamerBase", near, root, [Node("StreamerTip", far, tip)])])


def save_rider(name, outfit):
    arms, legs = zip(limb_nodes(outfit, -1, "L", "Left"), limb_nodes(outfit, 1, "R", "Right"))
    head = Node("Head", outfit.helmet.move(*skeleton.SKULL), skeleton.HEAD,
                [Node("MarkerHelmet", pivot=skeleton.SKULL), streamer(outfit)])
    worn = outfit.shoulders.move(*skeleton.SHOULDERS) + outfit.back.move(*skeleton.BACK)
    markers = [Node("MarkerShoulders", pivot=skeleton.SHOULDERS), Node("MarkerBack", pivot=skeleton.BACK)]
    upper = Node("Chest", chest(outfit) + worn, skeleton.CHEST, [head, *markers, *arms])
    spine = Node("Spine", belly(outfit), skeleton.SPINE, [upper])
    save_model(f"riders/{name}", Node("Hips", pelvis(outfit), skeleton.HIPS, [spine, *legs]))


NAVY, CHARCOAL = rgb(0x2A4470), rgb(0x34343F)
SLENDER, HEAVY = Build(0.92, 0.9, 0.92), Build(1.15, 1.25, 1.22)

RIDERS = {
    "female_player": Outfit(PLAYER, NAVY, gear.helmet_orrin(PLAYER), SLENDER, streamer=0.1),
    "pawnlet": Outfit(PLAYER_INVERTED, NAVY, gear.helmet_generic(PLAYER), back=gear.quiver(PLAYER)),
    "enemy_character_1": Outfit(ENEMY, CHARCOAL, gear.helmet_generic(ENEMY_INVERTED)),
    "enemy_character_2": Outfit(ENEMY, CHARCOAL, gear.helmet_kov(ENEMY), HEAVY, gear.armour_generic(ENEMY)),
    "enemy_character_3": Outfit(ENEMY_INVERTED, CHARCOAL, gear.helmet_vesperine(ENEMY_INVERTED), SLENDER,
                                gear.armour_vesperine(ENEMY_INVERTED)),
    "enemy_character_4": Outfit(ENEMY, CHARCOAL, gear.helmet_brimmed(ENEMY), back=gear.quiver(ENEMY), streamer=0.06),
}
GEAR = {
    "helmet_generic": gear.helmet_generic(ENEMY_INVERTED),
    "helmet_kov": gear.helmet_kov(ENEMY),
    "helmet_vesperine": gear.helmet_vesperine(ENEMY_INVERTED),
    "helmet_orrin": gear.helmet_orrin(PLAYER),
    "armour_generic": gear.armour_generic(ENEMY),
    "armour_vesperine": gear.armour_vesperine(ENEMY_INVERTED),
    "quiver": gear.quiver(ENEMY),
}

for name, outfit in RIDERS.items():
    save_rider(name, outfit)
for name, mesh in GEAR.items():
    # A little larger than life, to cover what the rider already wears.
    save_model(f"gear/{name}", Node("Gear", mesh.scale(1.08)))
