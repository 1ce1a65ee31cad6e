"""The rider at the handlebars: cruising, pedalling, leaning and dazed."""
from lib.figures.clip import flutter, save_clip, wave
from lib.figures.stances import RIDE
from lib.space import vec
from lib.vehicles.bike_parts import CRANK, CRANK_RADIUS, SEAT


def cruise(time):
    return RIDE.but(spine=RIDE["spine"] + (1.5 * wave(time, 0.8), 0, wave(time, 1.6)), head=(4, 5 * wave(time, 1.6), 0))


def pedal(time):
    def foot(phase):
        return vec(CRANK) - SEAT + (0.45, 0.03 + CRANK_RADIUS * wave(time, 0.4, phase + 0.25),
                                    CRANK_RADIUS * wave(time, 0.4, phase))

    sway = wave(time, 0.4)
    return RIDE.but(foot_r=foot(0), foot_l=foot(0.5), knee=(0.25, 0.2, 1), toe_r=(14 - 12 * sway, 4, 0),
                    toe_l=(14 + 12 * sway, 4, 0), spine=(26, 5 * sway, -7 * sway), head=(4, 0, 2 * sway))


def lean(time):
    """Is scrubbed, from hanging off the left at 0 to hanging off the right at 1."""
    share = abs(time * 2 - 1)
    pose = RIDE.but(hips=RIDE["hips"] + vec((0.24, -0.03, 0)) * share, pelvis=(22, 8 * share, -10 * share),
                    spine=(22 + 14 * share, 6 * share, -16 * share), head=(4, 16 * share, 8 * share),
                    knee_r=(0.55 + 1.3 * share, 0.1, 1), elbow_r=(1, -0.55 - share, -0.4))
    return pose if time > 0.5 else pose.mirrored()


def dazed(time):
    side, ahead = wave(time, 0.9), wave(time, 0.9, 0.25)
    return RIDE.but(spine=(10 + 8 * ahead, 0, 16 * side), head=(18 + 18 * ahead, 0, 32 * side), elbow=(0.4, -1, -0.2))


save_clip("rider/Ride", 1.6, cruise, loop=True, rate=10, tracks=flutter(1.6, 0.2, 9))
save_clip("rider/Pedal", 0.4, pedal, loop=True, rate=40, tracks=flutter(0.4, 0.2, 9))
save_clip("rider/Lean", 1, lean, rate=12)
save_clip("rider/Stunned", 0.9, dazed, loop=True, rate=20)
