"""The menu's music: 16 slow bars in D minor, the tune first on bells and then on the lead."""

from lib import band, synth as s

CHORDS = {"Dm": ("D2", "F3 A3 D4 E4"), "Bb": ("Bb1", "F3 A3 Bb3 D4"), "F": ("F1", "F3 A3 C4 E4"),
          "C": ("C2", "E3 G3 C4 D4"), "Gm": ("G1", "F3 G3 Bb3 D4"), "A": ("A1", "E3 A3 C#4 E4")}
HARMONY = "Dm Bb F C Dm Bb Gm A".split() * 2
TUNE = """A4:1.5 D5:0.5 E5:1 F5:1  D5:3 -:1  C5:1.5 A4:0.5 C5:1 F5:1  E5:2 G4:1 -:1
          A4:1.5 D5:0.5 E5:1 F5:1  A5:2 G5:1 F5:1  D5:1.5 Bb4:1.5 D5:1  C#5:2 E5:1.5 -:0.5"""

song = band.Song(tempo=100, bars=len(HARMONY))
for bar, name in enumerate(HARMONY):
    root, notes = CHORDS[name][0], CHORDS[name][1].split()
    song.pattern("kick", bar, "x.......x.o....." if bar < 8 else "x...x...x...x...", band.kick())
    song.pattern("snare", bar, "....x.......x.oo" if bar % 8 == 7 else "....x.......x...", band.snare())
    song.pattern("hat", bar, "o.x.o.x.o.x.o.xo", band.cymbal(0.015))
    for step in range(8):
        song.play("bass", bar * 4 + step / 2, band.bass(s.hertz(root, 12 if step == 7 else 0), song.beat / 2))
        note = notes[(0, 1, 2, 3, 2, 1, 3, 1)[step]]
        song.play("pluck", bar * 4 + step / 2, band.pluck(s.hertz(note, 12), song.beat))
    for note in notes:
        song.play("pad", bar * 4, band.pad(s.hertz(note), song.beat * 4.5))

song.melody("lead", 0, TUNE, lambda frequency, seconds: 0.8 * s.bell(seconds + 1, frequency, 0.3))
song.melody("lead", 8, TUNE, band.lead)
song.echo("lead", 0.75, 0.35)
song.echo("pluck", 0.75, 0.45)
song.duck(["bass", "pad"], 0.35)
s.save_music("menu", song.mixdown({
    "kick": (0.65, 0, 0), "snare": (0.36, 0, 0.6), "hat": (0.11, 0.3, 0.1), "bass": (0.4, 0, 0), "pad": (0.24, 0, 0.5),
    "pluck": (0.08, -0.5, 0.3), "pluck echo": (0.08, 0.7, 0.3), "lead": (0.28, 0.1, 0.45), "lead echo": (0.25, -0.6, 0.4)}))
