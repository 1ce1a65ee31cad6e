"""The two poses that all others start from."""
from lib.figures.pose import Pose
from lib.space import vec
from lib.vehicles import bike_parts

GRIP, FOOTREST = vec(bike_parts.GRIP) - bike_parts.SEAT, vec(bike_parts.FOOTREST) - bike_parts.SEAT

# With the root on the ground.
STAND = Pose(hips=(0, 1.78, 0), pelvis=(0, 0, 0), spine=(0, 0, 0), head=(0, 0, 0), tumble=(0, 0, 0), droop=68,
             hand=(0.54, 1.52, 0.1), elbow=(0.4, 0, -1), blade=(0, 0), aim=0,
             foot=(0.32, 0, 0.18), knee=(0.2, 0, 1), toe=(0, 12, 0))

# With the root on a bike's seat.
RIDE = STAND.but(hips=(0, 0.22, -0.06), pelvis=(22, 0, 0), spine=(22, 0, 0), head=(4, 0, 0), droop=2,
                 hand=GRIP, elbow=(1, -0.55, -0.4), blade=(30, 50), foot=FOOTREST, knee=(0.55, 0.1, 1), toe=(22, 8, 0))
