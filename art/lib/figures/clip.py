"""Turns timed poses into the game's animation clips."""
import json
import math

import numpy as np

from lib.figures.pose import Pose
from lib.output import output_path
from lib.space import vec


def keyed(*keys):
    """A motion through (time, pose) keys that starts and ends at rest and never overshoots."""
    times = vec([time for time, _ in keys])
    curves = {}
    for name in keys[0][1].values:
        values = vec([pose[name] for _, pose in keys]).reshape(len(keys), -1)
        rises = np.diff(values, axis=0) / np.diff(times)[:, None]
        product, total = rises[:-1] * rises[1:], rises[:-1] + rises[1:]
        slopes = np.zeros_like(values)
        np.divide(2 * product, total, out=slopes[1:-1], where=product > 0)
        curves[name] = values, slopes

    def motion(time):
        i = int(np.clip(np.searchsorted(times, time) - 1, 0, len(times) - 2))
        span = times[i + 1] - times[i]
        t = np.clip((time - times[i]) / span, 0, 1)
        return Pose(**{name: np.squeeze(values[i] + (values[i + 1] - values[i]) * t * t * (3 - 2 * t) +
                                        (slopes[i] * (1 - t) - slopes[i + 1] * t) * t * (1 - t) * span)
                       for name, (values, slopes) in curves.items()})

    return motion


def wave(time, period, phase=0):
    """A sine; `phase` is in periods."""
    return math.sin(2 * math.pi * (time / period + phase))


def _euler_near(matrix, previous):
    """Of all the Euler angles that give this rotation, the ones nearest to `previous`."""
    x = math.degrees(math.asin(np.clip(-matrix[1, 2], -1, 1)))
    y, z = math.degrees(math.atan2(matrix[0, 2], matrix[2, 2])), math.degrees(math.atan2(matrix[1, 0], matrix[1, 1]))
    if abs(x) > 89.99:
        # Looking straight up or down, y and z turn about the same axis.
        z = previous[2]
        y = math.degrees(math.atan2(-matrix[2, 0], matrix[0, 0])) + math.copysign(1, x) * z
    options = [previous + (vec(angles) - previous + 180) % 360 - 180 for angles in ((x, y, z), (180 - x, y + 180, z + 180))]
    return min(options, key=lambda angles: np.abs(angles - previous).sum())


def _track(times, values, digits):
    """Keys, without those that merely repeat their neighbours; one value if it never changes."""
    values = (vec(values).round(digits) + 0.0).tolist()
    if all(value == values[0] for value in values):
        return values[0]
    return [[round(time, 4), value] for i, (time, value) in enumerate(zip(times, values))
            if not 0 < i < len(values) - 1 or not values[i - 1] == value == values[i + 1]]


def save_clip(name, length, motion, loop=False, rate=30, events=(), tracks=None):
    """Writes clips/<name>.json from a function of time that gives a Pose. `tracks` are added as they are."""
    times = np.linspace(0, length, round(length * rate) + 1).tolist()
    poses = [motion(time) for time in times]
    turns = {}
    for pose in poses:
        for joint, matrix in pose.solve().items():
            angles = turns.setdefault(joint, [])
            angles.append(_euler_near(matrix, angles[-1] if angles else vec((0, 0, 0))))
    solved = {joint: {"rotation": _track(times, angles, 1)} for joint, angles in turns.items()}
    solved["Hips"]["position"] = _track(times, [pose["hips"] for pose in poses], 3)
    clip = {"class": "AnimationClip", "wrap": "Loop" if loop else "ClampForever", "ease": "Linear", "length": length,
            "tracks": {**solved, **(tracks or {})}, "events": list(events)}
    output_path(f"clips/{name}.json").write_text(json.dumps(clip, separators=(",", ":")))


def save_keyed(name, *keys, **options):
    save_clip(name, keys[-1][0], keyed(*keys), **options)


def mirrored(keys):
    return [(time, pose.mirrored()) for time, pose in keys]


def shown(start, end, *nodes):
    """Tracks that show these nodes between two times. With no end, they stay."""
    keys = ([[0, False]] if start else []) + [[start, True]] + ([[end, False]] if end else [])
    return {node: {"active": keys} for node in nodes}


def flutter(length, period, swing):
    """Tracks for a wave of `swing` degrees that runs down the streamer."""
    times = np.linspace(0, length, round(length / period * 8) + 1).tolist()
    return {node: {"rotation": _track(times, [(size * wave(time, period, lag), size * wave(time, period * 2, lag), 0)
                                              for time in times], 1)}
            for node, size, lag in (("StreamerBase", swing, 0), ("StreamerTip", swing * 2, -0.25))}
