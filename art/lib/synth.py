"""A small synthesiser. A sound is a numpy array of samples at RATE: one column, or two for stereo."""

import subprocess
import wave

import numpy as np

from lib.output import output_path

RATE = 44100
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note, transpose=0):
    """The frequency of a note such as "A4", "F#2" or "Bb3"."""
    semitone = _SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone + transpose - 69) / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def glide(seconds, *values):
    """Passes through the values at equal intervals, on a scale of pitch."""
    t = times(seconds)
    return np.exp(np.interp(t, np.linspace(0, seconds, len(values)), np.log(values)))


def decay(seconds, half_life, attack=0.002):
    """A percussive envelope that starts and ends at 0."""
    return gate(seconds, attack, 0.01) * 0.5 ** (times(seconds) / half_life)


def gate(seconds, attack=0.005, release=0.03):
    t = times(seconds)
    return np.clip(t / attack, 0, 1) * np.clip((t[-1] - t) / release, 0, 1)


def _phase(seconds, frequency):
    step = np.broadcast_to(frequency / RATE, times(seconds).shape)
    return np.cumsum(step), step


def sine(seconds, frequency):
    return np.sin(2 * np.pi * _phase(seconds, frequency)[0])


def saw(seconds, frequency, offset=0.0):
    """With its jump rounded off, which keeps high notes from aliasing."""
    phase, step = _phase(seconds, frequency)
    phase = (phase + offset) % 1
    after, before = np.clip(1 - phase / step, 0, 1), np.clip(1 - (1 - phase) / step, 0, 1)
    return 2 * phase - 1 + after**2 - before**2


def square(seconds, frequency, width=0.5):
    return saw(seconds, frequency) - saw(seconds, frequency, width)


def noise(seconds, seed=0):
    return np.random.default_rng(seed).uniform(-1, 1, len(times(seconds)))


def bell(seconds, frequency, half_life, partials=(1, 2, 3.01)):
    """Higher partials are softer and die sooner. Uneven ones sound like metal."""
    return sum(sine(seconds, frequency * p) * decay(seconds, half_life / (1 + i * 0.5)) / (1 + i)
               for i, p in enumerate(partials))


def band(sound, low=0, high=0):
    """Keeps what lies between two frequencies; 0 leaves that side open."""
    size = 1 << (len(sound) + 1024).bit_length()
    f = np.fft.rfftfreq(size, 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / f) ** 4) * (1 + ((f / high) ** 4 if high else 0)))
    return np.fft.irfft(np.fft.rfft(sound, size) * gain, size)[: len(sound)]


def sweep(sound, cutoff, resonance=1.0, mode="low"):
    """A state-variable filter whose cutoff is given for each sample. Slow: meant for short sounds."""
    gains = np.tan(np.pi * np.minimum(cutoff, 18000) / RATE)
    result, s1, s2 = [], 0.0, 0.0
    for sample, g in zip(sound.tolist(), gains.tolist()):
        middle = (s1 + g * (sample - s2)) / (1 + g * (g + 1 / resonance))
        low = s2 + g * middle
        s1, s2 = 2 * middle - s1, 2 * low - s2
        result.append(low if mode == "low" else middle)
    return np.array(result)


def after(seconds, sound):
    return np.concatenate([np.zeros(round(seconds * RATE)), sound])


def mix(*sounds):
    result = np.zeros(max(map(len, sounds)))
    for sound in sounds:
        result[: len(sound)] += sound
    return result


def normalised(sound, peak=1.0):
    return sound * (peak / np.abs(sound).max())


def driven(sound, amount):
    return np.tanh(normalised(sound, amount))


def reverberation(sound, seconds, seed=0, size=None):
    """The echoes alone. With a size they wrap round, as a loop needs."""
    response = band(noise(seconds, seed), 250, 5500) * decay(seconds, seconds / 9, attack=0.02)
    size = size or len(sound) + len(response)
    spectrum = np.fft.rfft(sound, size) * np.fft.rfft(response / np.linalg.norm(response), size)
    return np.fft.irfft(spectrum, size)


def roomy(sound, seconds=0.5, amount=0.25):
    return mix(sound, amount * reverberation(sound, seconds))


def _pcm(sound):
    return np.round(sound * 32767).astype("<i2").tobytes()


def save_effect(name, sound):
    sound = band(sound, low=25)
    sound = normalised(sound * gate(len(sound) / RATE, 0.001, 0.02), 0.9)
    with wave.open(str(output_path(f"sounds/{name}.wav")), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(_pcm(sound))


def save_music(name, stereo):
    command = ["oggenc", "--quiet", "--raw", "--serial", "1", "--quality", "4", "-", "--output"]
    subprocess.run(command + [str(output_path(f"music/{name}.ogg"))], input=_pcm(normalised(stereo, 0.8)), check=True)
