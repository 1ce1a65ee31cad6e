"""The instruments of the game's music, and the looping song that they play in."""

from functools import cache

import numpy as np

from lib import synth as s


@cache
def kick():
    body = s.sine(0.32, 47 + 120 * 0.5 ** (s.times(0.32) / 0.016)) * s.decay(0.32, 0.07, attack=0.001)
    return s.driven(s.mix(body, 0.25 * s.band(s.noise(0.02), 1500) * s.decay(0.02, 0.004)), 1.8)


@cache
def snare():
    rattle = s.band(s.noise(0.3, 1), 900, 9000) * s.decay(0.3, 0.05)
    return s.normalised(s.mix(1.6 * rattle, s.sine(0.15, s.glide(0.15, 230, 170)) * s.decay(0.15, 0.03)))


@cache
def cymbal(half_life):
    return s.normalised(s.band(s.noise(half_life * 7, 2), 6500) * s.decay(half_life * 7, half_life))


@cache
def bass(frequency, seconds):
    bite = s.sweep(s.saw(seconds, frequency) + s.saw(seconds, frequency * 1.006, 0.2), s.glide(seconds, 2200, 500, 280), 1.5)
    return (0.45 * bite + 0.7 * s.sine(seconds, frequency)) * s.gate(seconds, 0.004, 0.02)


@cache
def pluck(frequency, seconds):
    return s.sweep(s.square(seconds, frequency, 0.3), s.glide(seconds, 5200, 1200, 500), 1.3) * s.decay(seconds, seconds / 3)


@cache
def pad(frequency, seconds):
    voices = sum(s.saw(seconds, frequency * 2 ** (cents / 1200), cents / 31) for cents in (-11, 0, 9))
    return s.band(voices, 160, 1500) * s.gate(seconds, 0.25, 0.4) / 3


@cache
def lead(frequency, seconds):
    t = s.times(seconds)
    pitch = frequency * (1 + 0.006 * np.clip(t / 0.3 - 0.5, 0, 1) * np.sin(2 * np.pi * 5.5 * t))
    voices = s.saw(seconds, pitch * 1.003) + s.saw(seconds, pitch * 0.997, 0.3) + 0.5 * s.square(seconds, pitch / 2)
    return s.band(voices, 200, 3400) * s.gate(seconds, 0.012, 0.06) * (0.7 + 0.3 * 0.5 ** (t / 0.1)) / 2


class Song:
    """Whatever rings past the end wraps round to the start, so the loop has no seam. Places are in beats."""

    def __init__(self, tempo, bars):
        self.beat = 60 / tempo
        self.size = round(bars * 4 * self.beat * s.RATE)
        self.tracks = {}

    def play(self, track, beat, sound, level=1.0):
        samples = self.tracks.setdefault(track, np.zeros(self.size))
        samples[(self._sample(beat) + np.arange(len(sound))) % self.size] += level * sound

    def pattern(self, track, bar, steps, sound):
        """One character for each sixteenth: x is a hit and o a soft one."""
        for step, mark in enumerate(steps):
            if mark in "xo":
                self.play(track, bar * 4 + step / 4, sound, 1 if mark == "x" else 0.45)

    def melody(self, track, bar, notes, instrument):
        """Notes are written "A4:1.5" with their length in beats; "-" is a rest."""
        beat = bar * 4
        for note, beats in (item.split(":") for item in notes.split()):
            if note != "-":
                self.play(track, beat, instrument(s.hertz(note), float(beats) * self.beat))
            beat += float(beats)

    def echo(self, track, beats, level):
        dry = self.tracks[track]
        self.tracks[track + " echo"] = sum(level**n * np.roll(dry, n * self._sample(beats)) for n in (1, 2, 3))

    def duck(self, tracks, depth):
        """Lets the kick through by dipping the tracks on every beat."""
        since_beat = np.arange(self.size) / s.RATE % self.beat
        dip = np.maximum(0.5 ** (since_beat / 0.07), np.clip(1 - (self.beat - since_beat) / 0.008, 0, 1))
        for track in tracks:
            self.tracks[track] *= 1 - depth * dip

    def mixdown(self, desk):
        """The desk gives each track its (level, pan from -1 to 1, reverberation)."""
        send = sum(self.tracks[track] * level * wet for track, (level, _, wet) in desk.items())
        sides = [sum(self.tracks[track] * level * np.sqrt((1 + side * pan) / 2) for track, (level, pan, _) in desk.items())
                 + s.reverberation(send, 2.2, seed=side + 1, size=self.size) for side in (-1, 1)]
        return s.driven(np.stack(sides, axis=1), 1.3)

    def _sample(self, beat):
        return round(beat * self.beat * s.RATE)
