"""Three gestures of the enemies and two of the player, each to the right and to the left."""
from lib.figures.clip import mirrored, save_keyed, shown
from lib.figures.stances import RIDE

TURNED = RIDE.but(spine=(4, 24, -4), head=(0, 65, 0), elbow_r=(0.5, -1, -0.2))
SWORDS = {"Left": ["SwordL"], "Right": ["SwordR"], "Both": ["SwordL", "SwordR"]}


def save_taunt(name, first, second, beats, swords=None):
    """Goes to and fro between two poses. `swords` is "One" or "Both" if the figure's own are out."""
    poses = [(first, second)[beat % 2] for beat in range(beats)]
    keys = [(0, RIDE), *((0.25 + 0.17 * i, pose) for i, pose in enumerate(poses)), (0.4 + 0.17 * beats, RIDE)]
    for side, side_keys in (("Right", keys), ("Left", mirrored(keys))):
        options = {}
        if swords:
            which, noun = ("Both", "Swords") if swords == "Both" else (side, "Sword")
            start, end = 0.1, round(keys[-1][0] - 0.15, 2)
            # The tracks put the swords away also when the taunt is cut short before its last event.
            options = {"events": [(start, f"Show{which}{noun}"), (end, f"Hide{which}{noun}")],
                       "tracks": shown(start, end, *SWORDS[which])}
        save_keyed(f"rider/Taunt{name}{side}", *side_keys, **options)


pointing = TURNED.but(hand_r=(1.35, 1.45, 0.35), blade_r=(80, 50), aim_r=1)
save_taunt("Point", pointing, pointing.but(hand_r=(1.55, 1.3, 0.35), blade_r=(80, 32)), 4, "One")

beckoning = TURNED.but(hand_r=(1.6, 1.15, 0.35))
save_taunt("Beckon", beckoning, beckoning.but(hand_r=(1.0, 1.65, 0.3), head=(-14, 65, 0)), 5)

clashing = RIDE.but(spine=(-14, 10, 0), head=(-8, 45, 0), hand=(0.85, 2.05, 0.3), elbow=(1, -0.5, 0), blade=(90, 72), aim=1)
save_taunt("Clash", clashing, clashing.but(hand=(0.45, 2.15, 0.4), blade=(90, 122)), 4, "Both")

pumping = RIDE.but(spine=(0, 8, 8), head=(-18, 15, 0), hand_r=(0.62, 2.4, 0.4), elbow_r=(1, -0.5, 0.3))
save_taunt("FistPump", pumping, pumping.but(spine=(10, 8, 0), hand_r=(0.75, 1.55, 0.6), head=(6, 15, 0)), 5)

waving = TURNED.but(spine=(0, 36, 0), head=(0, 105, 0), hand_r=(1.3, 1.85, -0.1))
save_taunt("Wave", waving, waving.but(hand_r=(0.55, 2.2, 0)), 5)
