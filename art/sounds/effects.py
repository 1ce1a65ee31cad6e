"""Every sound effect. Those that repeat often come in several takes."""

import numpy as np

from lib.synth import (after, band, bell, decay, driven, gate, glide, hertz, mix, noise, roomy, save_effect, saw, sine,
                       square, sweep, times)

METAL = (1, 2.76, 4.07, 5.4, 8.93)


def whoosh(seconds, *cutoffs, seed=0):
    swell = np.sin(np.pi * (times(seconds) / seconds) ** 0.6) ** 2
    return sweep(noise(seconds, seed), glide(seconds, *cutoffs), 2.5, "band") * swell


def thud(seconds, start, end):
    return sine(seconds, glide(seconds, start, end, end)) * decay(seconds, seconds / 5)


def burst(seconds, low, high, seed=0):
    return band(noise(seconds, seed), low, high) * decay(seconds, seconds / 6)


def debris(seconds, count, low, high, seed, partials=METAL):
    """Small pieces landing, ever softer."""
    random = np.random.default_rng(seed)
    starts = np.sort(random.uniform(0.02, seconds, count))
    return mix(*(after(start, bell(0.15, random.uniform(low, high), 0.02, partials)) * (1.1 - start / seconds)
                 for start in starts))


def blast(seconds, seed):
    roar = sweep(noise(seconds, seed), glide(seconds, 5000, 700, 260, 110), 0.9) * decay(seconds, seconds / 4)
    return driven(mix(2.5 * roar, thud(seconds * 0.6, 110, 34)), 2.5)


def run(notes, gap, voice):
    return mix(*(after(i * gap, voice(hertz(note))) for i, note in enumerate(notes.split())))


def chime(frequency):
    return bell(0.6, frequency, 0.11)


def brass(frequency):
    return band(saw(0.7, frequency) + saw(0.7, frequency * 1.006), high=3500) * decay(0.7, 0.16, attack=0.01) * 0.5


def motor(seconds, *pitches):
    pitch = glide(seconds, *pitches)
    return band(driven(saw(seconds, pitch) + 0.7 * square(seconds, pitch / 2, 0.3), 2.5), high=1800)


def horn(seconds, frequency):
    return band(square(seconds, frequency, 0.4) + square(seconds, frequency * 1.26, 0.4), 350, 2400) * gate(seconds, 0.01)


for take, tune in enumerate((1, 1.12, 0.9), start=1):
    edge = saw(0.3, glide(0.3, 190 * tune, 330 * tune, 140 * tune)) * decay(0.3, 0.07, attack=0.05)
    save_effect(f"sword_swipe_{take}", mix(whoosh(0.3, 700 * tune, 4200 * tune, 900, seed=take), 0.3 * band(edge, high=1500)))
    save_effect(f"sword_hit_{take}", roomy(mix(0.6 * bell(0.4, 640 * tune, 0.07, METAL), 1.4 * burst(0.12, 1200, 9000, take),
                                               thud(0.2, 200, 70)), 0.4))
    save_effect(f"stud_{take}", run("B5 E6", 0.055, lambda f: bell(0.3, f * 2 ** ((take - 1) / 6), 0.05)))
    save_effect(f"car_impact_{take}", driven(mix(1.5 * thud(0.4, 130 * tune, 45), 2 * burst(0.35, 200, 2500, take),
                                                 0.2 * debris(0.5, 12, 1500, 2300, take)), 2))

save_effect("enemy_swipe", mix(whoosh(0.38, 350, 1900, 400), 0.2 * motor(0.38, 110, 170, 80) * decay(0.38, 0.1, 0.08)))
save_effect("enemy_hit", driven(mix(1.3 * thud(0.35, 170, 48), 0.5 * bell(0.35, 290, 0.05, METAL), 1.5 * burst(0.2, 400, 4000)), 3))
save_effect("enemy_warning", run("E5 Bb5", 0.09, lambda f: band(square(0.08, f), high=3500) * gate(0.08)))
save_effect("star_throw", mix(whoosh(0.35, 5500, 2200) * (1 + 0.7 * sine(0.35, 38)),
                              0.5 * sine(0.2, glide(0.2, 2400, 700)) * decay(0.2, 0.04)))
save_effect("star_hit", roomy(mix(0.5 * bell(0.25, 1450, 0.035, METAL), burst(0.08, 2500, 0), thud(0.14, 320, 110)), 0.3))

save_effect("health", roomy(run("C5 E5 G5 C6", 0.07, lambda f: sine(0.4, f) * decay(0.4, 0.09, attack=0.015))))
save_effect("ammo", mix(burst(0.05, 1500, 7000), after(0.08, burst(0.06, 700, 5000, 1)), after(0.09, 0.5 * bell(0.35, 1180, 0.06, METAL))))
save_effect("energy", roomy(sweep(saw(0.4, glide(0.4, 220, 880)), glide(0.4, 600, 7000), 4) * gate(0.4, 0.02, 0.15)
                            * (1 + 0.4 * sine(0.4, 28))))

save_effect("wall_impact", mix(thud(0.25, 120, 55), band(noise(0.45, 3), 1400, 4500) * decay(0.45, 0.1) * (1 + 0.6 * saw(0.45, 47))))
save_effect("barrel", mix(bell(0.6, 148, 0.11, (1, 1.59, 2.14, 2.65, 3.5)), burst(0.1, 300, 3000),
                          after(0.24, 0.4 * bell(0.4, 160, 0.07, (1, 1.59, 2.14)))))
save_effect("crate", mix(thud(0.16, 210, 90), 2 * burst(0.14, 500, 3200), 0.5 * debris(0.4, 9, 330, 800, 5, (1, 2.3))))
save_effect("cone", mix(thud(0.12, 420, 190), 0.8 * burst(0.05, 600, 2500), after(0.15, 0.35 * thud(0.1, 380, 210))))
save_effect("metal", mix(bell(0.7, 370, 0.12, METAL), 1.2 * burst(0.15, 500, 6000), 0.35 * debris(0.5, 6, 500, 1100, 6)))
save_effect("screech", band(saw(0.6, 980 * (1 + 0.6 * band(noise(0.6), high=70))) + 0.5 * noise(0.6, 1), 900, 3200) * gate(0.6, 0.05, 0.3))
save_effect("horn_1", mix(horn(0.13, 392), after(0.19, horn(0.34, 392))))
save_effect("horn_2", horn(0.55, 294))
save_effect("ramp", mix(thud(0.15, 140, 70), 0.5 * motor(0.8, 95, 230, 250, 190) * gate(0.8, 0.03, 0.4), whoosh(0.8, 500, 2600, 1500)))

save_effect("boost_start", roomy(mix(0.7 * bell(0.5, 900, 0.1, METAL), thud(0.5, 130, 40), 1.2 * whoosh(1.3, 300, 3000, 5000),
                                     0.6 * motor(1.3, 70, 210, 300, 330) * gate(1.3, 0.05, 0.6))))
save_effect("boost_end", mix(0.6 * motor(0.8, 300, 130, 60) * gate(0.8, 0.02, 0.5), whoosh(0.8, 3500, 300)))
save_effect("enemy_crash", mix(thud(0.3, 150, 50), 1.8 * burst(0.6, 500, 4200, 7), 0.3 * debris(0.8, 14, 500, 1900, 7),
                               0.3 * motor(0.7, 200, 50) * decay(0.7, 0.2)))
save_effect("enemy_explode", roomy(blast(1.1, 8), 0.8))
save_effect("player_death", roomy(mix(blast(2, 9), 0.2 * debris(1.5, 22, 400, 2000, 9),
                                      0.3 * motor(1.8, 260, 90, 30) * decay(1.8, 0.6)), 1.2, 0.35))

save_effect("ui_click", mix(bell(0.09, 1320, 0.014), 0.6 * thud(0.05, 520, 330)))
save_effect("ui_swipe", whoosh(0.22, 900, 3600, 2400))
save_effect("ui_achievement", roomy(mix(run("G5 C6 E6 G6", 0.09, chime), after(0.27, 0.6 * run("C4 G4 E5", 0, brass))), 0.9))
save_effect("ui_level_up", roomy(mix(run("D4 F#4 A4 D5", 0.1, brass), after(0.42, run("D4 A4 F#5 A5", 0, brass))), 1))
save_effect("ui_bag_tear", band(noise(0.45, 4), 1500, 8000) * (1 + saw(0.45, glide(0.45, 45, 130))) ** 2 * gate(0.45, 0.03, 0.1))
save_effect("ui_card_reveal", roomy(mix(whoosh(0.5, 600, 6000), after(0.3, 0.5 * run("A5 C#6 E6 G#6 B6", 0.045, chime))), 1.1, 0.4))
save_effect("bike_unlock", roomy(mix(burst(0.06, 900, 6000), after(0.1, 0.5 * run("E5 B5 E6", 0.08, chime)),
                                     after(0.2, 0.5 * motor(1.1, 55, 170, 90, 210, 70) * gate(1.1, 0.05, 0.3)))))
