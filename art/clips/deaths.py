"""A thrown rider: the flight, and five ways to land. The root is where the rider comes down."""
from lib.figures.clip import save_clip, save_keyed, wave
from lib.figures.stances import STAND

# Poses are made upright with the hips at the origin, then tumbled and put in place.
SPREAD = STAND.but(hips=(0, 0, 0), hand=(1.35, 1.5, 0), elbow=(0.5, -1, -0.3), foot=(0.8, -1.55, 0.1), toe=(35, 25, 0))
LIMP = SPREAD.but(hand_l=(0.95, 0, 0), hand_r=(0.9, 1.6, 0), foot_l=(0.35, -1.7, 0.1), foot_r=(0.6, -1.2, 0.1),
                  knee_r=(1, 0, 0.2), head=(0, 55, 0))
CURLED = SPREAD.but(spine=(45, 0, 0), head=(60, 0, 0), hand=(0.3, 0.9, 0.9), foot=(0.25, -0.8, 0.3))


def flail(time):
    def limb(middle, phase):
        return middle + (0, 0.35 * wave(time, 0.5, phase), 0.55 * wave(time, 0.5, phase + 0.25))

    hand, foot = SPREAD["hand_r"] * 0.85, SPREAD["foot_r"] * 0.8
    return SPREAD.but(hand_r=limb(hand, 0), hand_l=limb(hand, 0.5), foot_r=limb(foot, 0.5), foot_l=limb(foot, 0),
                      spine=(-15, 0, 0), head=(-35, 0, 0), tumble=(65, 0, 8 * wave(time, 0.5)))


FLYING = SPREAD.carried((0, 0.6, 0), (65, 0, 0))
save_clip("rider/DeathInAir", 0.5, flail, loop=True)

splat = SPREAD.but(head=(0, 70, 0)).carried((0, 1.8, 0), (0, 0, 0))
save_keyed("rider/DeathWallSlide", (0, FLYING), (0.1, splat), (0.6, splat),
           (1.5, SPREAD.but(hand=(0.7, 2, 0.1), foot=(0.6, -0.9, -0.5)).carried((0, 1, 0), (0, 0, 6))),
           (2, LIMP.carried((0, 0.24, -0.9), (-90, 0, 0))))

draped = SPREAD.but(spine=(70, 0, 0), head=(95, 0, 0), hand=(0.45, 0.2, 1.9), foot=(0.3, -0.9, 1.4), knee=(0, 1, 1))
save_keyed("rider/DeathHang", (0, FLYING), *((0.25 + 0.35 * i, draped.carried((0, 0.25, 0), (80 + swing, 0, 0)))
                                            for i, swing in enumerate((22, -14, 8, -4, 0))))

save_keyed("rider/DeathRoll", (0, FLYING), (0.2, CURLED.carried((0, 0.9, 1.2), (170, 0, 0))),
           (0.5, CURLED.carried((0, 0.8, 3), (390, 0, 0))), (0.85, SPREAD.carried((0, 0.6, 4.5), (590, 0, 0))),
           (1.2, LIMP.carried((0, 0.24, 5), (630, 0, 0))))

save_keyed("rider/DeathSlide", (0, FLYING), (0.12, SPREAD.carried((0, 0.3, 1), (95, 0, 0))),
           (0.5, SPREAD.but(foot=(0.4, -0.9, -1), toe=(110, 0, 0)).carried((0, 0.45, 3.5), (105, 15, 0))),
           (1.2, LIMP.carried((0, 0.26, 5), (90, 30, 0))))

kicking = [SPREAD.but(hand=(0.5, 1.9, 0), foot_l=(0.45, -1.5, z), foot_r=(0.45, -1.5, -z)) for z in (0.7, -0.7)]
save_keyed("rider/DeathSkip", (0, FLYING),
           *((0.3 + 0.2 * i, kicking[i % 2].carried((0, 1.6, 0), (175, 0, 0))) for i in range(6)),
           (2, SPREAD.but(foot=(0.7, -0.9, -0.7)).carried((0, 1.4, 0), (170, 0, 0))))
