"""Sword swings, throws and the special move. They are posed for the right hand, and only move the upper body."""
from lib.figures.clip import keyed, mirrored, save_clip, save_keyed, shown, wave
from lib.figures.stances import RIDE

ARM = ("hand", "elbow", "blade", "aim")


def right(spine, head, hand, elbow, blade):
    return RIDE.but(spine=spine, head=head, hand_r=hand, elbow_r=elbow, blade_r=blade, aim_r=1)


def both(pose, pitch):
    """The right arm's pose on both sides, nearer in because the body cannot lean both ways."""
    arms = {name: pose[f"{name}_r"] for name in ARM}
    return pose.but(**{**arms, "hand": arms["hand"] * (0.85, 1, 1)}, spine=(pitch, 0, 0), head=(0, 0, 0))


RAISED = right((0, 24, 4), (0, 40, 0), (0.95, 1.95, -0.1), (1, -0.3, 0.3), (150, 58))
COILED = right((-2, 32, 6), (0, 50, 0), (0.95, 1.95, -0.3), (1, -0.3, 0.3), (165, 42))
CUT = [
    (0, COILED),
    (0.06, right((8, 36, -12), (4, 60, 0), (1.4, 1.0, -0.45), (0.3, -1, -0.3), (150, 6))),
    (0.13, right((20, 16, -30), (8, 60, -8), (1.95, 0.55, 0.35), (0, -0.6, -1), (95, -3))),
    (0.2, right((28, -14, -26), (8, 35, -6), (1.55, 0.5, 1.4), (0.7, -0.6, -0.6), (42, -4))),
    (0.28, right((30, -26, -14), (6, 15, 0), (0.95, 0.65, 1.75), (1, -0.5, -0.2), (8, 4))),
    (0.45, RIDE.but(blade_r=(10, 35), aim_r=1)),
]
PITCHES = (0, 8, 20, 28, 30, 22)
DOUBLE_CUT = [(time, both(pose, pitch)) for (time, pose), pitch in zip(CUT[:-1], PITCHES)] + [
    (CUT[-1][0], RIDE.but(blade=(10, 35), aim=1))]


def save_swing(name, wind_up, cut, sides):
    """The real swords are drawn only for the cut, so the wind-up shows the figure's own."""
    swords = ["SwordL" if side < 0 else "SwordR" for side in sides]
    save_keyed(f"rider/{name}BuildUp", *wind_up, tracks=shown(0, None, *swords))
    save_keyed(f"rider/{name}", *cut, rate=60, events=[(0.04, "TriggerSwipePfx", side) for side in sides])


WIND_UP = [(0, RAISED.but(hand_r=(0.9, 1.5, 0.4), blade_r=(100, 75))), (0.16, RAISED), (0.7, COILED)]
save_swing("SwipeRight", WIND_UP, CUT, [1])
save_swing("SwipeLeft", mirrored(WIND_UP), mirrored(CUT), [-1])
save_swing("SwipeBoth", [(time, both(pose, 0)) for time, pose in WIND_UP], DOUBLE_CUT, [-1, 1])

# The special move: the swords cross overhead, then scythe to and fro like wings.
CROSSED = RIDE.but(spine=(-6, 0, 0), head=(-12, 0, 0), hand=(0.35, 2.15, 0.45), elbow=(1, 0, 0), blade=(90, 125), aim=1)
SWEPT_BACK = RIDE.but(spine=(26, 0, 0), hand=(1.45, 0.75, 0), elbow=(0, -0.5, -1), blade=(128, 0), aim=1)
SWEPT_AHEAD = SWEPT_BACK.but(spine=(34, 0, 0), hand=(1.4, 0.55, 1.25), blade=(52, -5))
save_keyed("rider/SwipeSpecial", (0, both(RAISED, 4)), (0.12, CROSSED), (0.2, CROSSED),
           tracks=shown(0, None, "SwordL", "SwordR"))


def scythe(time):
    share = (1 - wave(time, 0.5, 0.25)) / 2
    pose = keyed((0, SWEPT_BACK), (1, SWEPT_AHEAD))(share)
    return pose.but(hand=pose["hand_r"] + (share * (1 - share), 0, 0))


save_clip("rider/SwipeSpecialSwipe", 0.5, scythe, loop=True, rate=40,
          events=[(0.03, "TriggerSwipePfx", side) for side in (-1, 1)])

# Throws. Stars fly from the right hand; mines, being the mirror image, from the left.
COCKED = right((4, 26, 4), (0, 0, 0), (0.85, 1.8, -0.25), (1, -0.3, 0.2), (160, 60))
RELEASES = {
    "Forward": right((30, -24, -4), (0, 0, 0), (0.45, 1.15, 1.95), (1, -0.6, 0), (0, 10)),
    "Back": right((6, 62, -6), (0, 125, 0), (0.85, 1.15, -1.15), (0.6, -1, 0), (175, 5)),
    "Left": right((20, -52, 10), (0, -70, 0), (-1.0, 1.25, 1.15), (0.2, -0.4, 1), (-80, 10)),
    "Right": right((12, 18, -18), (0, 75, 0), (1.85, 1.1, 0.4), (0, -1, -0.5), (85, 8)),
}
OPPOSITE = {"Left": "Right", "Right": "Left"}
COCKING = [(0, COCKED.but(hand_r=(0.85, 1.4, 0.45))), (0.15, COCKED), (0.6, COCKED.but(hand_r=(0.85, 1.85, -0.42)))]
save_keyed("rider/StarBuildUp", *COCKING)
save_keyed("rider/MineBuildUp", *mirrored(COCKING))
for direction, release in RELEASES.items():
    halfway = (COCKED["hand_r"] + release["hand_r"]) / 2 + (0.15, 0.3, 0.45 * (direction == "Left"))
    swinging = keyed((0, COCKED), (1, release))(0.5).but(hand_r=halfway, aim_r=0.5)
    follow = release.but(hand_r=release["hand_r"] - (0, 0.3, 0), aim_r=0.3)
    throw = [(0, COCKED), (0.05, swinging), (0.1, release), (0.2, follow), (0.38, RIDE)]
    if direction == "Back":
        # The hand comes home round the shoulder, not through it.
        throw.insert(-1, (0.29, RIDE.but(spine=(14, 30, 0), head=(0, 60, 0), hand_r=(1.35, 0.75, 0.2), elbow_r=(0, -1, -0.4))))
    options = {"rate": 60, "events": [(0.08, "SpawnProjectileEvent")]}
    save_keyed(f"rider/Star{direction}", *throw, **options)
    save_keyed(f"rider/Mine{OPPOSITE.get(direction, direction)}", *mirrored(throw), **options)
