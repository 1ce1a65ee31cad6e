"""The figure who waits behind the parked bikes, facing the camera."""
import math

from lib.figures.clip import flutter, keyed, save_clip, save_keyed, wave
from lib.figures.stances import RIDE, STAND
from lib.vehicles.bike_parts import SEAT

BAY_SPACING = 11
BIKE_AHEAD = 2.6  # from the valet to the middle of the bike, which faces the valet's left
RUN_TIME = 0.8
STRIDE, STANCE = BAY_SPACING / 2.5, 0.35  # the ground covered in two steps, and the share of it with a foot down

EASY = STAND.but(hips=(0.07, 1.76, 0), pelvis=(0, -6, 4), spine=(-2, 8, -7), head=(0, 0, 2), hand_r=(0.42, 1.98, 0.08),
                 elbow_r=(1, 0, -0.35), hand_l=(0.5, 1.5, 0.08), foot_r=(0.24, 0, 0.15), foot_l=(0.45, 0, 0.32))


def idle(time):
    breath = wave(time, 3)
    return EASY.but(hips=EASY["hips"] + (0.02 * breath, 0, 0), spine=EASY["spine"] + (1.6 * wave(time, 1.5), 0, breath),
                    head=(0, 7 * breath, 2), hand_l=EASY["hand_l"] + (0, 0, 0.04 * breath))


def save_fidget(name, *keys):
    save_keyed(f"valet/{name}", (0, EASY), *keys, (keys[-1][0] + 0.45, EASY), rate=20)


save_clip("valet/Idle", 3, idle, loop=True, rate=10, tracks=flutter(3, 1.5, 2))

reaching = STAND.but(spine=(-10, 0, 0), head=(-20, 0, 0), hand=(0.14, 3.85, -0.1), elbow=(1, 0, -0.2))
bending = reaching.but(hips=(-0.08, 1.78, 0), spine=(-6, 0, -24), head=(-8, 0, -24), hand_r=(0.75, 3.6, 0),
                       hand_l=(-0.5, 3.7, 0))
save_fidget("Stretch", (0.3, STAND.but(hand=(0.9, 2.6, 0.6), elbow=(1, -1, -0.3))), (0.65, reaching), (1.15, bending),
            (1.75, bending.mirrored()), (2.2, STAND.but(hand=(1.3, 2.6, 0.1), elbow=(0.5, -1, -0.5))))

peering = EASY.but(spine=(8, -25, -4), head=(-4, -55, 0), hand_l=(0.3, 3.16, 0.42), elbow_l=(1, -0.3, 0.2))
peering_back = peering.but(spine=(8, 28, -4), head=(-4, 50, 0), hand_l=(-0.28, 3.16, 0.5))
save_fidget("LookOut", (0.5, peering), (1.0, peering), (1.6, peering_back), (2.1, peering_back),
            (2.4, EASY.but(hand_l=(0.35, 2.4, 0.8))))

guard = STAND.but(hips=(0, 1.66, 0), pelvis=(4, 18, 0), spine=(8, 0, 0), head=(8, 0, 0), hand=(0.22, 2.65, 0.55),
                  elbow=(0.4, -1, 0), tumble=(0, -55, 0), foot_r=EASY["foot_r"], foot_l=EASY["foot_l"])
jab = guard.but(spine=(10, 22, 0), hand_l=(0.05, 2.7, 1.5))
punch = guard.but(pelvis=(4, -10, 0), spine=(12, -30, 0), hand_r=(0, 2.7, 1.55))
save_fidget("Spar", (0.35, guard), (0.5, jab), (0.65, guard), (0.8, jab), (0.95, guard), (1.12, punch), (1.45, guard))


def stride(gone):
    """Running on the spot, along +z, having gone so far: a foot on the ground goes back just as fast as the figure
    goes on, so that it stays where it was put."""

    def foot(offset):
        cycle = (gone / STRIDE + STANCE / 2 + offset) % 1
        if cycle < STANCE:
            reach, lift, toe = 1 - 2 * cycle / STANCE, 0, 15
        else:
            swung = (cycle - STANCE) / (1 - STANCE)
            reach, lift, toe = -math.cos(math.pi * swung), 0.7 * math.sin(math.pi * swung), 15 + 35 * math.sin(
                math.pi * swung)
        return reach, (0.2, lift, reach * STRIDE * STANCE / 2 + 0.05), (toe, 0, 0)

    (reach_r, foot_r, toe_r), (reach_l, foot_l, toe_l) = foot(0), foot(0.5)
    bob = math.cos(4 * math.pi * (gone / STRIDE))

    def hand(reach):
        return 0.42, 2.05 + 0.25 * reach, 0.5 + 0.6 * reach

    return STAND.but(hips=(0, 1.63 - 0.06 * bob, 0), pelvis=(16, -8 * reach_r, 0), spine=(8, 20 * reach_r, 0),
                     foot_r=foot_r, foot_l=foot_l, hand_r=hand(reach_l), hand_l=hand(reach_r), toe_r=toe_r, toe_l=toe_l,
                     elbow=(0.2, -0.3, -1), droop=12)


def run(way):
    """To the next bay along local x. It ends standing there, at the moment when the game moves the root up to it."""

    def motion(time):
        effort = min(1, time / 0.12, (RUN_TIME - time) / 0.16)
        gone = BAY_SPACING * (1 - math.cos(math.pi * time / RUN_TIME)) / 2
        pose = keyed((0, EASY), (1, stride(gone)))(effort)
        return pose.carried((way * gone, 0, 0), (0, way * 90 * effort, 0))

    return motion


# The valet faces the camera, so the camera's left is along the valet's +x.
for name, way in (("RunLeft", 1), ("RunRight", -1)):
    save_clip(f"valet/{name}", RUN_TIME, run(way), rate=60, events=[(RUN_TIME, "OnRunComplete")],
              tracks=flutter(RUN_TIME, 0.2, 10))

leap = RIDE.but(pelvis=(35, 0, 0), foot_r=(1.2, 0.3, -0.6), foot_l=(0.4, -0.9, -0.2))
save_keyed("valet/Mount", (0, EASY), (0.15, STAND.but(hips=(0, 1.35, 0), pelvis=(25, 0, 0), hand=(0.5, 1.4, -0.4))),
           (0.42, leap.carried((-SEAT[2], SEAT[1] + 1.1, BIKE_AHEAD * 0.6), (0, -55, 0))),
           (0.65, RIDE.carried((-SEAT[2], SEAT[1], BIKE_AHEAD), (0, -90, 0))))
