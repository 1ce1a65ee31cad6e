"""The seven tricks of a jump. Each is struck quickly and kept alive until the landing blends it away."""
from lib.figures.clip import save_keyed
from lib.figures.stances import RIDE

RISEN = RIDE.but(hips=(0, 0.68, 0.1), pelvis=(40, 0, 0), spine=(18, 0, 0))
CROUCHED = RISEN.but(hips=(0, 1.05, -0.15), pelvis=(62, 0, 0), foot=(0.3, 0.1, -0.1), knee=(0.5, 0, 1))


def save_trick(name, through, pose, swayed):
    save_keyed(f"rider/Trick{name}", (0, RIDE), (0.18, through), (0.42, pose), (0.9, swayed), (1.4, pose),
               (1.9, swayed), (2.5, pose))


superman = RIDE.but(hips=(0, 1.35, -0.6), pelvis=(100, 0, 0), spine=(-8, 0, 0), head=(20, 0, 0), elbow=(1, 0.2, 0),
                    foot=(0.35, 1.85, -2.35), knee=(0.1, -1, 0), toe=(160, 0, 0))
save_trick("Superman", RISEN.but(foot=(0.8, 0, -0.9), knee=(0.4, -0.5, 1), toe=(80, 0, 0)), superman,
           superman.but(hips=(0, 1.55, -0.5), pelvis=(112, 0, 0), foot=(0.8, 2.35, -2.1)))

wings = RIDE.but(hips=(0, 0.82, 0.1), pelvis=(4, 0, 0), spine=(-14, 0, 0), head=(-22, 0, 0), hand=(1.6, 2.0, -0.1),
                 elbow=(0, -1, -0.6))
save_trick("NoHands", RISEN, wings, wings.but(spine=(-24, 0, 0), hand=(1.3, 2.5, -0.3)))

handstand = RIDE.but(hips=(0, 2.55, 0.85), pelvis=(168, 0, 0), spine=(-10, 0, 0), head=(100, 0, 0), elbow=(1, 0, -0.5),
                     foot=(0.25, 4.3, 0.7), knee=(0, -0.3, -1), toe=(230, 0, 0))
save_trick("Handstand", CROUCHED.but(hips=(0, 1.5, 0), pelvis=(100, 0, 0), foot=(0.4, 1.2, -1.1), knee=(0.3, -1, 0),
                                     toe=(120, 0, 0), head=(40, 0, 0)), handstand, handstand.but(foot=(1.35, 3.8, 0.75)))

kick = RIDE.but(hips=(0.6, 0.95, 0), pelvis=(45, -20, 48), spine=(10, 10, -22), head=(0, 25, 0),
                foot_r=(2.15, 1.6, -0.2), foot_l=(-2.1, 0.75, -0.35), knee_r=(0, 0.4, 1), knee_l=(0, 0.4, 1),
                toe_r=(30, 0, 90), toe_l=(30, 0, -90))
save_trick("SideKick", CROUCHED.but(foot_l=(0.1, 0.45, -0.7), foot_r=(0.9, 0.2, -0.4)), kick,
           kick.but(foot_r=(1.9, 2.05, -0.2), foot_l=(-2.2, 1.15, -0.35)))

splits = RIDE.but(hips=(0, 1.15, 0.3), pelvis=(30, 0, 0), spine=(34, 0, 0), elbow=(0.6, 0, -1), foot=(1.85, 1.65, 0.85),
                  knee=(0, 1, 0.2), toe=(-40, 70, 0))
save_trick("Splits", RISEN.but(foot=(1.1, -0.3, 0.1)), splits, splits.but(foot=(1.6, 2.1, 1.0)))

surfer = RIDE.but(hips=(0, 1.55, 0.05), pelvis=(8, 55, 0), spine=(8, -12, 0), head=(0, 0, 0), hand_l=(1.15, 2.45, 1.25),
                  hand_r=(1.35, 2.7, -0.8), elbow=(0, -1, -0.3), foot_l=(-0.1, 0.36, 0.85), foot_r=(0.15, 0.1, -0.5),
                  knee_l=(-0.5, 0, 1), knee_r=(1, 0, 0.3), toe_l=(0, -40, 0), toe_r=(0, 80, 0))
save_trick("Surfer", CROUCHED.but(hand_r=(1.3, 1.1, 0.7), elbow_r=(0, -1, -0.5)), surfer,
           surfer.but(hips=(0.05, 1.4, 0.05), spine=(14, -12, 12), hand_l=(1.2, 1.85, 1.2), hand_r=(1.2, 2.95, -0.7)))

tuck = RIDE.but(hips=(0, 2.3, -0.1), pelvis=(10, 0, 0), spine=(45, 0, 0), head=(60, 0, 0), hand=(0.36, 2.3, 0.8),
                elbow=(1, 0, -0.3), foot=(0.22, 1.7, 0.45), knee=(0.15, 1, 0.8), toe=(50, 0, 0))
save_keyed("rider/TrickBackflip", (0, RIDE), (0.14, CROUCHED), (0.34, tuck.but(tumble=(-80, 0, 0))),
           (0.62, tuck.but(tumble=(-290, 0, 0))), (0.82, CROUCHED.but(tumble=(-360, 0, 0))),
           (1.1, RISEN.but(tumble=(-360, 0, 0), spine=(-8, 0, 0), hand_r=(0.7, 2.7, 0.7))))
