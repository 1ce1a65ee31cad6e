"""A pose says where the hands and feet are; solving it gives the turn of every joint."""
import math

import numpy as np

from lib.figures import skeleton
from lib.space import cross, rotation, unit, vec

POSITIONS, ANGLES = ("hips",), ("pelvis", "spine", "head", "tumble")
PAIRED = ("hand", "elbow", "blade", "aim", "foot", "knee", "toe")


class Pose:
    """Values in the space of the figure's root. Those of a limb end in _l or _r, or in neither to set both, and count
    x outwards, so that the same numbers suit either side.

    hips: a position. pelvis, head: Euler angles. spine: the chest's angles from the pelvis.
    hand, foot: where the fist and the ball of the foot are. elbow, knee: the way that joint points.
    blade: the bearing (0 ahead, 90 outwards) and elevation of what the hand holds. aim: how far the wrist obeys that.
    toe: the foot's Euler angles. tumble: Euler angles that turn the finished figure about its hips.
    droop: the degrees by which the streamer hangs below straight behind.
    """

    def __init__(self, **values):
        self.values = {}
        for name, value in values.items():
            for key in (f"{name}_l", f"{name}_r") if name in PAIRED else (name,):
                self.values[key] = vec(value)

    def __getitem__(self, name):
        return self.values[name]

    def but(self, **changes):
        return Pose(**{**self.values, **Pose(**changes).values})

    def mirrored(self):
        swapped = {f"{name}_{a}": self[f"{name}_{b}"] for name in PAIRED for a, b in ("lr", "rl")}
        return self.but(**swapped, **{name: self[name] * (-1, 1, 1) for name in POSITIONS},
                        **{name: self[name] * (1, -1, -1) for name in ANGLES})

    def carried(self, offset, tumble):
        """The whole figure moved, and turned about its hips."""
        limbs = {f"{limb}_{side}": self[f"{limb}_{side}"] + vec(offset) * (sign, 1, 1) for limb in ("hand", "foot")
                 for side, sign in (("l", -1), ("r", 1))}
        return self.but(hips=self["hips"] + offset, tumble=tumble, **limbs)

    def solve(self):
        """The local rotation matrix of each joint."""
        pelvis, half = rotation(*self["pelvis"]), rotation(*self["spine"] / 2)
        chest, head = pelvis @ rotation(*self["spine"]), rotation(*self["head"])
        chest_at = (self["hips"] + pelvis @ (skeleton.SPINE - skeleton.HIPS) +
                    pelvis @ half @ (skeleton.CHEST - skeleton.SPINE))
        joints = {"Hips": rotation(*self["tumble"]) @ pelvis, "Spine": half, "Chest": (pelvis @ half).T @ chest,
                  "Head": chest.T @ head, "Streamer": head.T @ rotation(-self["droop"])}
        for side, mirror in (("l", vec((-1, 1, 1))), ("r", vec((1, 1, 1)))):
            shoulder = chest_at + chest @ (skeleton.SHOULDER * mirror - skeleton.CHEST)
            hip = self["hips"] + pelvis @ (skeleton.HIP * mirror - skeleton.HIPS)
            for names, parent, turns in ((("UpperArm", "Forearm", "Hand"), chest, self._arm(side, mirror, shoulder)),
                                         (("Thigh", "Shin", "Foot"), pelvis, self._leg(side, mirror, hip))):
                for name, above, turn in zip(names, (parent, *turns), turns):
                    joints[name + side.upper()] = above.T @ turn
        return joints

    def _arm(self, side, mirror, shoulder):
        bearing, elevation = self[f"blade_{side}"]
        wanted = rotation(-elevation, bearing)[:, 2] * mirror
        fist = self[f"hand_{side}"] * mirror
        wrist = fist
        # Where the wrist must be depends on how the hand is turned, and the reverse.
        for _ in range(3):
            upper, lower = _reach(wrist - shoulder, self[f"elbow_{side}"] * mirror, skeleton.UPPER_ARM,
                                  skeleton.FOREARM, -1)
            relaxed = lower @ rotation(skeleton.BLADE_TILT)[:, 1]
            hand = _swing(relaxed, wanted, self[f"aim_{side}"]) @ lower
            wrist = fist - hand @ skeleton.FIST
        return upper, lower, hand

    def _leg(self, side, mirror, hip):
        foot = rotation(*self[f"toe_{side}"] * (1, mirror[0], mirror[0]))
        ankle = self[f"foot_{side}"] * mirror - foot @ skeleton.SOLE
        return *_reach(ankle - hip, self[f"knee_{side}"] * mirror, skeleton.THIGH, skeleton.SHIN, 1), foot


def _reach(offset, pole, first, second, front):
    """The turns of two bones that span `offset`, bent towards `pole`, which is along their local z times `front`."""
    along = unit(offset)
    span = np.clip(np.linalg.norm(offset), 0.2, (first + second) * 0.998)
    out = unit(pole - along * (pole @ along))
    forward = (first**2 - second**2 + span**2) / (2 * span)
    joint = along * forward + out * math.sqrt(max(first**2 - forward**2, 0))
    hinge = cross(-along, out * front)
    return [np.column_stack((hinge, up, cross(hinge, up))) for up in (unit(-joint), unit(joint - along * span))]


def _swing(start, end, share):
    """That share of the shortest rotation from one direction to another."""
    x, y, z = unit(cross(start, end))
    angle = math.acos(np.clip(start @ end, -1, 1)) * share
    skew = np.array(((0, -z, y), (z, 0, -x), (-y, x, 0)))
    return np.eye(3) + math.sin(angle) * skew + (1 - math.cos(angle)) * skew @ skew
