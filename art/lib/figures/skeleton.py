"""The one skeleton of every rider: where its joints are while it stands on y = 0 with its arms hanging."""
from lib.space import vec

HIPS, SPINE, CHEST, HEAD = vec((0, 1.8, 0)), vec((0, 1.96, 0)), vec((0, 2.3, 0)), vec((0, 2.9, 0.01))
SKULL = HEAD + (0, 0.22, 0.03)  # the middle of a helmet
STREAMER = SKULL + (0, 0.06, -0.3)  # hair or a ribbon, which trails along -z
STREAMER_TIP = STREAMER + (0, 0, -0.55)
SHOULDERS, BACK = vec((0, 2.72, 0)), vec((0, 2.5, -0.24))

# The right side; the left is its mirror image.
SHOULDER, HIP = vec((0.4, 2.71, 0)), vec((0.19, 1.74, 0))
UPPER_ARM, FOREARM, THIGH, SHIN = 0.6, 0.54, 0.8, 0.78
ELBOW, KNEE = SHOULDER - (0, UPPER_ARM, 0), HIP - (0, THIGH, 0)
WRIST, ANKLE = ELBOW - (0, FOREARM, 0), KNEE - (0, SHIN, 0)
FIST = vec((0, -0.11, 0))  # from the wrist to what the hand holds
SOLE = vec((0, -0.16, 0.2))  # from the ankle to under the ball of the foot
BLADE_TILT = 125  # degrees about x from upright: a held blade points forward and a little along the fingers
